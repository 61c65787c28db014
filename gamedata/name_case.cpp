#include "gamedata/name_case.h"

#include "gamedata/paths.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace gamedata {

namespace fs = std::filesystem;

namespace {

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// The entry of `folder` that names `component` in another letter case.
std::optional<std::string> FindInFolder(const fs::path& folder, const std::string& component) {
    std::optional<std::string> best;
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    for (const fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
        std::string name = entries->path().filename().string();
        if (SameNameIgnoringCase(name, component) && (!best || name < *best)) {
            best = std::move(name);
        }
    }
    return best;
}

} // namespace

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

std::string ResolveNameCase(const std::string& path) {
    if (path.empty() || Exists(path)) {
        return path;
    }
    fs::path resolved = path.front() == kSeparator ? fs::path("/") : fs::path();
    std::size_t start = 0;
    while (start < path.size()) {
        const std::size_t componentStart = start;
        std::size_t end = path.find(kSeparator, start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string component = path.substr(start, end - start);
        start = end + 1;
        if (component.empty()) {
            continue;
        }
        if (component == "." || component == ".." || Exists(resolved / component)) {
            resolved /= component;
            continue;
        }
        const std::optional<std::string> match = FindInFolder(resolved, component);
        if (!match) {
            // Nothing further exists: the rest stays as asked, after the part
            // that was found as it really is named.
            resolved /= path.substr(componentStart);
            return resolved.string();
        }
        resolved /= *match;
    }
    std::string result = resolved.string();
    if (path.back() == kSeparator && (result.empty() || result.back() != kSeparator)) {
        result.push_back(kSeparator);
    }
    return result;
}

} // namespace gamedata
