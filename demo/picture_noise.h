#pragma once

#include <cstdint>

namespace demo {

// Repeatable pseudo-random numbers for the pictures: the same seed and salt
// always give the same value, on every machine, so every run writes the same
// bytes.
inline std::uint32_t PictureNoise(int seed, int salt) {
    std::uint32_t x = static_cast<std::uint32_t>(seed) * 0x9E3779B1u;
    x ^= (static_cast<std::uint32_t>(salt) + 0x7F4A7C15u) * 0x85EBCA77u;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    return x;
}

// A value in low..high, both included.
inline int PictureNoiseIn(int seed, int salt, int low, int high) {
    const auto span = static_cast<std::uint32_t>(high - low + 1);
    return low + static_cast<int>(PictureNoise(seed, salt) % span);
}

} // namespace demo
