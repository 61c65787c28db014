#include "gamedata/name_case.h"

#include "gamedata/paths.h"

#include <algorithm>
#include <dirent.h>
#include <map>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace gamedata {

namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// A file, folder or symlink (dangling or not) of that name.
bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The names `folder` holds; empty when it cannot be listed.
std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

// The listings kept while a ListingsKept lives, by folder, and how many live.
std::optional<std::map<std::string, std::vector<std::string>>> gKept;
int gKeepers = 0;

// The names `folder` holds: listed into `fresh`, or while listings are kept,
// from the folder's first listing.
const std::vector<std::string>& NamesIn(const std::string& folder,
                                        std::vector<std::string>& fresh) {
    if (!gKept) {
        fresh = ListFolder(folder);
        return fresh;
    }
    const auto [kept, notYetListed] = gKept->try_emplace(folder);
    if (notYetListed) {
        kept->second = ListFolder(folder);
    }
    return kept->second;
}

// The smallest name in byte order of those in `folder` that differ from
// `name` only in letter case; the name itself when it has appeared since it
// was tried; empty when there is none or the folder cannot be listed.
std::string SmallestOtherSpelling(const std::string& folder, const std::string& name) {
    std::vector<std::string> fresh;
    std::string best;
    for (const std::string& candidate : NamesIn(folder, fresh)) {
        if (candidate == name) {
            return name;
        }
        if (SameIgnoringCase(candidate, name) && (best.empty() || candidate < best)) {
            best = candidate;
        }
    }
    return best;
}

// The spelling of `name` in `folder` (which is empty or ends in a
// separator): as asked, in capitals, in lower case, else from a listing.
// A spelling already found absent (`absent`, or an earlier one of the
// three) is not tried again: each try is a system call, and Hulltable makes
// 105 reads of one file.
std::string SpellingIn(const std::string& folder, const std::string& name,
                       const std::string& absent) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), UpperAscii);
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
    const std::string spellings[] = {name, upper, lower};
    for (const std::string& spelling : spellings) {
        const bool triedBefore =
            spelling == absent || std::find(spellings, &spelling, spelling) != &spelling;
        if (!triedBefore && Exists(folder + spelling)) {
            return spelling;
        }
    }
    return SmallestOtherSpelling(folder, name);
}

} // namespace

std::string ResolveNameCase(const std::string& path) {
    // The last part of the path, and the separators after it.
    const std::size_t last = path.find_last_not_of(kSeparator);
    if (last == std::string::npos || Exists(path)) {
        return path;
    }
    const std::size_t start = path.find_last_of(kSeparator, last) + 1; // 0 when none
    const std::string name = path.substr(start, last + 1 - start);
    const std::string asked = path.substr(0, start);
    const std::string folder = start == 0 ? std::string() : ResolveNameCase(asked);
    // The whole path was just found absent: its last part as asked, when its
    // folder is as asked too and no separator follows.
    const std::string absent = folder == asked && last + 1 == path.size() ? name : std::string();
    const std::string found = name == "." || name == ".." ? name : SpellingIn(folder, name, absent);
    return folder + (found.empty() ? name : found) + path.substr(last + 1);
}

ListingsKept::ListingsKept() {
    if (gKeepers++ == 0) {
        gKept.emplace();
    }
}

ListingsKept::~ListingsKept() {
    if (--gKeepers == 0) {
        gKept.reset();
    }
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return SameIgnoringCase(a, b);
}

} // namespace gamedata
