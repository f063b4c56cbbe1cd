// Clearing the coverage counters libFuzzer reads after each input.
//
// Compiled without coverage of its own: in a file the compiler instruments, a declaration
// of these names takes the place of the compiler's, and the counters are never handed to
// libFuzzer at all.
#include "coverage_counters.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The counters' section, one byte per edge; the linker names its ends. Weak: a program
// without the section has nothing to clear.
extern "C" {
__attribute__((weak)) extern std::uint8_t __start___sancov_cntrs[];
__attribute__((weak)) extern std::uint8_t __stop___sancov_cntrs[];
}

namespace ww::fuzz {

void forgetCoverageSoFar() {
    if (__start___sancov_cntrs != nullptr && __stop___sancov_cntrs != nullptr) {
        std::memset(__start___sancov_cntrs, 0,
                    static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs));
    }
}

}  // namespace ww::fuzz
