#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace gamedata {

// The game files hold signed 16-bit integers, least significant byte first,
// whatever the byte order of the machine reading them.
inline std::int16_t Le16(std::span<const std::byte> bytes, std::size_t offset) {
    const auto low = std::to_integer<std::uint16_t>(bytes[offset]);
    const auto high = std::to_integer<std::uint16_t>(bytes[offset + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
}

} // namespace gamedata
