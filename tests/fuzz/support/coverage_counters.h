// Clearing the coverage counters libFuzzer reads after each input.
#pragma once

namespace ww::fuzz {

// Forgets every edge covered so far in this input: work that runs the same way for every
// input tells the fuzzer nothing, and each edge it leaves costs libFuzzer a look after
// every input. Does nothing in a build without the counters.
void forgetCoverageSoFar();

}  // namespace ww::fuzz
