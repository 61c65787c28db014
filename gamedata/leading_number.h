#pragma once

#include <cstdint>
#include <string_view>

namespace gamedata {

// The number a text begins with, read the way the game's tools read numbers
// typed or stored as text: an optional sign, digits, and an optional point
// with more digits. Text that does not begin with a number reads as 0;
// whatever follows the number is ignored. Exponents, hexadecimal prefixes and
// blanks inside the number are not part of it ("1e3" reads 1, "0x10" reads 0,
// "4 7" reads 4). Digits must come before the point (".6" reads 0). Leading
// blanks are not skipped.
struct LeadingNumber {
    double value = 0;
    std::string_view text; // the characters that formed the number
};
LeadingNumber ReadLeadingNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives
// 2, 3.5 gives 4). A result outside -32768 to 32767 is an overflow: a
// GameDataError that names `what` and the number's text.
std::int16_t RoundToInt16(const LeadingNumber& number, std::string_view what);

} // namespace gamedata
