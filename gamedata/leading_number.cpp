/*
 * Parses the number at the start of a text and rounds it to 16 bits. ReadLeadingNumber scans by
 * hand to find where the number ends, then converts just that stretch. RoundToInt16 takes the
 * result and throws when it does not fit. The text in a LeadingNumber is a view of the caller's
 * characters, which must outlive it.
 */
#include "gamedata/leading_number.h"

#include "gamedata/game_data_error.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace gamedata {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

LeadingNumber ReadLeadingNumber(std::string_view text) {
    std::size_t end = 0;
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        ++end;
    }
    // from_chars accepts no plus sign, so the sign stays out of the converted stretch and is
    // applied at the end.
    const std::size_t magnitudeStart = end;
    std::size_t digits = 0;
    for (; end < text.size() && IsDigit(text[end]); ++end) {
        ++digits;
    }
    // The point and its digits count only after a digit: ".6" begins with no number.
    if (digits > 0 && end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
        for (++end; end < text.size() && IsDigit(text[end]); ++end) {
            ++digits;
        }
    }
    // A lone sign also ends here, as value 0 with empty text.
    if (digits == 0) {
        return {};
    }
    double magnitude = 0;
    const auto result = std::from_chars(text.data() + magnitudeStart, text.data() + end, magnitude,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        magnitude = std::numeric_limits<double>::infinity();
    }
    // For "-12.5x" end is 5, so the text is "-12.5", sign included.
    return {negative ? -magnitude : magnitude, text.substr(0, end)};
}

std::int16_t RoundToInt16(const LeadingNumber& number, std::string_view what) {
    static const std::string kRange = std::to_string(std::numeric_limits<std::int16_t>::min()) +
                                      " to " +
                                      std::to_string(std::numeric_limits<std::int16_t>::max());
    // The default rounding mode takes halves to the even neighbour.
    const double rounded = std::nearbyint(number.value);
    // Negating the in-range test makes NaN fail too. 32767.5 rounds to 32768 and is refused;
    // -32768.5 rounds to -32768 and passes.
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max())) {
        throw gamedata::GameDataError(ErrorKind::OutOfRange, {},
                                      "overflow: " + std::string(what) + " " +
                                          std::string(number.text) + " lies outside " + kRange);
    }
    return static_cast<std::int16_t>(rounded);
}

} // namespace gamedata
