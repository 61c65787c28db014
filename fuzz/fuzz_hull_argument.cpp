// The input is the command-line text of Hullcard, read as the hull number.

#include "HULLCARD/hull_argument.h"

#include "gamedata/game_data_error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// One to four digits and nothing else: a plain hull number.
bool IsPlainNumber(std::string_view text) {
    return !text.empty() && text.size() <= 4 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::int16_t hull = 0;
    try {
        hull = hullcard::ParseHullArgument(text);
    } catch (const gamedata::GameDataError& error) {
        Check(std::string_view(error.what()).starts_with("overflow"));
        return 0;
    }
    if (IsPlainNumber(text)) {
        Check(hull == std::stoi(std::string(text)));
    }
    // A number read back from its own decimal text comes out the same.
    Check(hullcard::ParseHullArgument(std::to_string(hull)) == hull);
    return 0;
}
