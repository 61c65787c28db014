/*
 * Joins the program's arguments into one text and reads the hull number at its start, leaving
 * number reading, rounding and range check to gamedata.
 */
#include "HULLCARD/hull_argument.h"

#include "gamedata/leading_number.h"

namespace hullcard {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimSpacesAndTabs(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string CommandLineText(int argc, const char* const* argv) {
    std::string text;
    // Starts at 1 because argv[0] is not an argument; "47" and "xyz" become "47 xyz".
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            text.push_back(' ');
        }
        text += argv[i];
    }
    return text;
}

std::int16_t ParseHullArgument(std::string_view text) {
    return gamedata::RoundToInt16(gamedata::ReadLeadingNumber(TrimSpacesAndTabs(text)),
                                  "the hull number");
}

} // namespace hullcard
