#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hullcard {

// The command-line text after the program name: the arguments joined by blanks.
std::string CommandLineText(int argc, const char* const* argv);

// The hull number in the command line: blanks and tabs at both ends removed,
// then the leading number, rounded halves to even ("47xyz" gives 47, "2.5"
// gives 2, "abc" gives 0). A number outside -32768 to 32767 is an overflow:
// a GameDataError.
std::int16_t ParseHullArgument(std::string_view text);

} // namespace hullcard
