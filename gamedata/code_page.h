#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace gamedata {

// Names in the game files are single-byte text in the Windows-1252 code page
// (the desktop code page of the systems the game was made for). Each byte
// becomes one character; the five bytes that code page leaves undefined keep
// their own value, as Windows itself converts them.
std::u16string DecodeWindows1252(std::span<const std::byte> bytes);

// A name of the game files (a hull's, a race's): Windows-1252, except that a
// NUL byte reads as a blank. Some editors pad names with NULs instead of
// blanks; read so, such a name is the blank-padded one, nothing after a NUL
// is lost, and no NUL reaches a card, a table or the clipboard.
std::u16string DecodeGameName(std::span<const std::byte> bytes);

// Removes spaces (and nothing else) from both ends.
std::u16string TrimSpaces(const std::u16string& text);

} // namespace gamedata
