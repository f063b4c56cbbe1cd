// Numbers as text the same way on every standard library: the shortest text that reads
// back as the same float, and strict reading of a decimal number.
#pragma once

#include <cstddef>
#include <system_error>

namespace ww {

// Writes the shortest text that reads back as `value`, in fixed or exponent form,
// whichever is shorter (fixed on a tie): exactly what std::to_chars(first, last, value)
// writes. Returns the end of the text, or nullptr if it does not fit in [first, last).
char* writeShortest(char* first, char* last, float value);

// The same text built from the shortest digits alone, for standard libraries without
// float std::to_chars. Exposed so that the two can be compared where both exist.
char* writeShortestFromDigits(char* first, char* last, float value);

struct ReadResult {
    const char* ptr;  // the first character not read
    std::errc ec;     // invalid_argument when nothing was read, result_out_of_range
};

// Reads a decimal number at the start of [first, last) as std::from_chars does: an
// optional '-', no leading space or '+', no hexadecimal. Out of range leaves `out` alone.
ReadResult readNumber(const char* first, const char* last, double& out);
ReadResult readNumber(const char* first, const char* last, float& out);

// The same reading over strtod, for standard libraries without float std::from_chars;
// exposed, like writeShortestFromDigits, to compare the two.
ReadResult readNumberWithStrtod(const char* first, const char* last, double& out);
ReadResult readNumberWithStrtod(const char* first, const char* last, float& out);

}  // namespace ww
