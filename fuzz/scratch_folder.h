#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A game folder of this fuzzing process's own, made on first use under the
// system's temporary folder (TMPDIR) and removed, with all it holds, when the
// process exits. Nothing is written anywhere else.

// The folder with one trailing separator, as DataDir.
const std::string& ScratchDataDir();

// Replaces the file `relative` (folders included) in the scratch folder with
// the bytes. A file that cannot be written ends the process: the fuzzer
// could no longer test anything.
void WriteScratchFile(const std::string& relative, const std::uint8_t* data, std::size_t size);

} // namespace fuzz
