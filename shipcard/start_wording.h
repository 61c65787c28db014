#pragma once

#include <exception>
#include <string>

namespace shipcard {

// A failure of either window while it starts, as the user reads it: a game
// data error with the remedy that fits a start (gamedata::AtStart), anything
// else by its message. The formkit::StartWording of both programs.
std::string WordAtStart(const std::exception& error);

} // namespace shipcard
