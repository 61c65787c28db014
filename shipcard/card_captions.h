/*
 * Holds the card's captions as compile-time C strings, with the blanks before the colons as part
 * of the text; the clipboard text and table take only kCloak from here and spell their other
 * captions themselves, without padding or brackets.
 */
#pragma once

// The fixed captions beside the card's figures, the same on every window.

namespace shipcard::caption {

inline constexpr const char* kMass = "Mass              :";
inline constexpr const char* kCargo = "Cargo Room :";
inline constexpr const char* kFuel = "Fuel Tank     :";
inline constexpr const char* kEngines = "Engines         :";
inline constexpr const char* kTech = "Tech Level    :";
inline constexpr const char* kCrew = "Crew Size     :";
inline constexpr const char* kCost = "Hull Cost      :";
inline constexpr const char* kOres = "[ Ore Needed To Build ]";
inline constexpr const char* kDuranium = "Duranium :";
inline constexpr const char* kTritanium = "Tritanium :";
inline constexpr const char* kMolybdenum = "Molybdenum :";
inline constexpr const char* kCloak = "{ Ship Has Cloaking Device }";

} // namespace shipcard::caption
