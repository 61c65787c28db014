/*
 * Turns a shape name into a renaming function and a count of extra files, then copies the demo
 * game under the renamed names and adds that many empty files to the game folder and to its
 * picture folder. The same renaming function serves folder, game files, pictures and extra files,
 * so one shape never mixes letter cases. Failures leave as exceptions, and what was written before
 * one stays on disk.
 */
#include "game_shapes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bench {

namespace fs = std::filesystem;

namespace {

std::string AsIs(std::string name) {
    return name;
}

std::string Lower(std::string name) {
    // The unsigned char matters: std::tolower is undefined for the negative values a plain char
    // can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// "KAV12.BMP" -> "Kav12.Bmp": each run of letters capitalised.
std::string Capitalised(std::string name) {
    // True at the start and after any character that is not a letter, so "RACE.NM" becomes
    // "Race.Nm": the dot makes the N a first letter again.
    bool first = true;
    for (char& c : name) {
        const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
        if (letter) {
            c = static_cast<char>(first ? std::toupper(static_cast<unsigned char>(c))
                                        : std::tolower(static_cast<unsigned char>(c)));
        }
        first = !letter;
    }
    return name;
}

struct ShapeRule {
    std::string (*rename)(std::string);
    int others;
};

ShapeRule RuleOf(const std::string& shape) {
    if (shape == "exact") {
        return {AsIs, 0};
    }
    // "lower-2000" splits into the kind "lower" and the count 2000. A missing count, trailing
    // characters as in "lower-20x", or a negative number leaves a value below zero, which ends in
    // the exception below.
    const std::size_t dash = shape.find('-');
    const std::string kind = shape.substr(0, dash);
    int others = -1;
    if (dash != std::string::npos) {
        const char* end = shape.data() + shape.size();
        const auto [stop, error] = std::from_chars(shape.data() + dash + 1, end, others);
        others = error == std::errc() && stop == end ? others : -1;
    }
    if (others >= 0 && (kind == "capitals" || kind == "lower" || kind == "mixed")) {
        return {kind == "capitals" ? AsIs : kind == "lower" ? Lower : Capitalised, others};
    }
    throw std::invalid_argument("no game shape " + shape);
}

void Touch(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The other files of a player's folder, none of them a name the programs
// look for: turn and result files, saves, logs, and pictures of numbers the
// programs never show.
void WriteOthers(const fs::path& folder, const fs::path& pictures, int count,
                 std::string (*rename)(std::string)) {
    static const char* const kPatterns[] = {"TURN%d.TRN", "RESULT%d.RST", "SAVE%d.DAT",
                                            "PLAYER%d.LOG"};
    char name[64];
    for (int n = 0; n < count; ++n) {
        // The four patterns take turns: n = 0 gives TURN0.TRN, 3 gives PLAYER3.LOG, 4 gives
        // TURN4.TRN. As n is part of each name, no two are equal.
        std::snprintf(name, sizeof name, kPatterns[n % 4], n);
        Touch(folder / rename(name));
        std::snprintf(name, sizeof name, "KAV%d.BMP", 1000 + n);
        Touch(pictures / rename(name));
    }
}

} // namespace

void WriteGameShape(const std::string& demoFolder, const std::string& folder,
                    const std::string& shape) {
    // Comes before any folder is made, so an unknown shape leaves nothing on disk.
    const ShapeRule rule = RuleOf(shape);
    const fs::path target(folder);
    if (!fs::create_directory(target)) {
        throw std::runtime_error(folder + " exists already");
    }
    const fs::path pictures = target / rule.rename("BMP");
    fs::create_directory(pictures);
    for (const char* file : {"HULLSPEC.DAT", "TRUEHULL.DAT", "RACE.NM"}) {
        fs::copy_file(fs::path(demoFolder) / file, target / rule.rename(file));
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(demoFolder) / "BMP")) {
        // copy_file refuses to overwrite, so two pictures whose names become equal once renamed
        // would throw.
        fs::copy_file(entry.path(), pictures / rule.rename(entry.path().filename().string()));
    }
    WriteOthers(target, pictures, rule.others, rule.rename);
}

} // namespace bench
