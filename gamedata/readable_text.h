#pragma once

#include <string>
#include <string_view>

namespace gamedata {

// Text of a message as a user can read and search for it on a terminal or in
// a dialog: UTF-8 shows as it is; a byte that is not part of valid UTF-8, and
// a control character (a line break or an escape in a folder name), shows as
// \x and two hex digits, so the message stays one line, no terminal escape
// sequence reaches the terminal, and a path is named byte for byte. Every
// program's failure messages go through this one function.
std::string ReadableText(std::string_view bytes);

} // namespace gamedata
