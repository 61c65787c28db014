#pragma once

// Small helpers shared by the tests of the file layer.

#include "gamedata/game_data_error.h"
#include "gamedata/race_names.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace checks {

// A race name kind by its number, which may be none of the three.
inline gamedata::RaceNameKind Kind(int number) {
    return static_cast<gamedata::RaceNameKind>(number);
}

inline QString Q(const std::u16string& text) {
    return QString::fromStdU16String(text);
}
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Raw bytes from a QByteArray, so `_data` rows can hold file contents.
inline std::vector<std::byte> Bytes(const QByteArray& raw) {
    std::vector<std::byte> out;
    for (const char c : raw) {
        out.push_back(static_cast<std::byte>(c));
    }
    return out;
}

inline std::vector<std::byte> Filled(std::size_t size, char value) {
    return std::vector<std::byte>(size, static_cast<std::byte>(value));
}

// The GameDataError `call` throws, or nothing when it returns normally. Any
// other exception escapes and fails the test.
template <typename Call> std::optional<gamedata::GameDataError> ErrorOf(Call&& call) {
    try {
        call();
    } catch (const gamedata::GameDataError& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace checks
