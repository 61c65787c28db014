#pragma once

// A file of /sys whose size, as the file system gives it, is more than it
// really holds (sysfs gives every attribute the size of a page), for tests of
// files that end before their size says. Header only.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

namespace fixture {

struct OverstatedFile {
    std::string path;
    std::uintmax_t claimed = 0; // the size the file system gives
    std::string content;        // fewer than 60 bytes, none of them a BMP mark
};

// The first such file this system has, or nothing.
inline std::optional<OverstatedFile> FindOverstatedFile() {
    for (const char* path : {"/sys/devices/system/cpu/online", "/sys/devices/system/cpu/possible",
                             "/sys/class/net/lo/address",
                             "/sys/kernel/mm/transparent_hugepage/enabled", "/sys/power/state"}) {
        std::error_code error;
        const std::uintmax_t claimed = std::filesystem::file_size(path, error);
        std::ifstream in(path, std::ios::binary);
        if (error || !in) {
            continue;
        }
        const std::string content{std::istreambuf_iterator<char>(in), {}};
        if (!content.empty() && content.size() < 60 && claimed > content.size() &&
            !content.starts_with("BM")) {
            return OverstatedFile{path, claimed, content};
        }
    }
    return std::nullopt;
}

} // namespace fixture
