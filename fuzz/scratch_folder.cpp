/*
 * Gives a fuzz target one private temporary folder per process and writes each input into it as a
 * file. The folder is made on first use and removed by an exit handler. Errors abort the process,
 * which skips exit handlers and so leaves the folder behind.
 */
#include "scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz scratch folder: %s\n", what.c_str());
    std::abort();
}

std::string MakeFolder() {
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    if (error) {
        Fail("no temporary folder: " + error.message());
    }
    // mkdtemp replaces the X's in place, so the string then holds the real name. The slash added
    // on return lets callers append a relative path directly.
    std::string pattern = (temp / "shipcard-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        Fail("cannot make a folder in " + temp.string());
    }
    return pattern + "/";
}

// Constructed before RemoveFolder is registered, so it still lives when the
// exit handlers run.
const std::string& Folder() {
    static const std::string folder = MakeFolder();
    return folder;
}

void RemoveFolder() {
    // With an error code, a failed removal is ignored instead of throwing inside an exit handler.
    std::error_code error;
    fs::remove_all(Folder(), error);
}

} // namespace

const std::string& ScratchDataDir() {
    // A static initialiser runs once, so repeated calls register a single handler.
    static const bool registered = [] {
        Folder();
        return std::atexit(RemoveFolder) == 0;
    }();
    if (!registered) {
        Fail("cannot register the clean-up at exit");
    }
    return Folder();
}

void WriteScratchFile(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    const fs::path path = ScratchDataDir() + relative;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Truncating keeps the tail of a longer earlier input out of a shorter one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing before the check flushes the buffer, so a write that fails only then is noticed too.
    out.close();
    if (error || !out) {
        Fail("cannot write " + path.string());
    }
}

} // namespace fuzz
