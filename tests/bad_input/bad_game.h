#pragma once

// A good test game with one fault put in, one of the built programs copied
// in, and the check of one run against what the row expects.

#include "game_folder.h"
#include "run_program.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace badinput {

// The standard game of the fixture (105 hulls, the race table, the race names
// and every picture in "BMP"), in a fresh temporary folder or in a subfolder
// of one, whose name may hold blanks, quotes or any other character.
class Game {
public:
    explicit Game(std::string subfolder = {});

    // The game folder without a trailing separator, and as the file system
    // names it once every symlink on the way is resolved.
    std::string folder() const;
    std::string realFolder() const;
    std::string pathOf(const std::string& relative) const;

    void write(const std::string& relative, const std::vector<std::byte>& bytes) const;
    void remove(const std::string& relative) const;
    std::vector<std::byte> bytesOf(const std::string& relative) const;
    // Keeps the first `size` bytes.
    void cut(const std::string& relative, std::size_t size) const;
    // Makes the file `size` bytes long with a hole of zeros at its end.
    void extend(const std::string& relative, std::uintmax_t size) const;
    // Puts an empty folder, a symlink or a FIFO in the place of a file.
    void makeFolder(const std::string& relative) const;
    void makeSymlink(const std::string& relative, const std::string& target) const;
    void makeFifo(const std::string& relative) const;
    // Takes every permission away (chmod 000).
    void makeUnreadable(const std::string& relative) const;

    // Copies the built program ("Ships" or "Hullcard") into the game folder
    // and returns its path there.
    std::string install(const QString& program) const;

private:
    fixture::GameFolder root_;
    std::string prefix_; // "" or the subfolder with a trailing separator
};

// The built programs, by name.
std::string BuiltProgram(const QString& program);

// `count` bytes of a fixed pseudo-random sequence that starts with no BMP mark.
std::vector<std::byte> RandomBytes(std::size_t count);
// A good 24-bit BMP whose header claims `width` x `height` pixels; the pixel
// bytes are those of a small picture.
std::vector<std::byte> BmpClaiming(std::int32_t width, std::int32_t height);

// What a row expects of its run.
struct Expectation {
    enum class Kind { Window, Failure, Mentions, SilentEnd };
    Kind kind = Kind::Window;
    QString file;        // Failure: the file named, relative to the game folder
    QStringList reasons; // Failure: the reason, or any one of these
    QString fragment;    // Mentions: a text the one line holds

    static Expectation Window() { return {}; }
    static Expectation SilentEnd() { return {Kind::SilentEnd, {}, {}, {}}; }
    static Expectation Failure(const QString& file, const QStringList& reasons) {
        return {Kind::Failure, file, reasons, {}};
    }
    static Expectation Mentions(const QString& fragment) {
        return {Kind::Mentions, {}, {}, fragment};
    }
};

// The reason for a missing data file: the programs belong in the game folder.
inline const QString kNotFoundHere =
    QStringLiteral("file not found; the programs read the game's files from their own folder, "
                   "so they belong in the game folder");

// The fault of a row, put into the good game before the program is copied in.
struct Fault {
    std::function<void(const Game&)> apply;
};

// "<program>: <the game's real folder>/<file>: <reason>".
QString FailureLine(const QString& program, const Game& game, const QString& file,
                    const QString& reason);

// Takes a snapshot of the game folder, runs the program (the copy installed
// in the game, or `runPath` when given), checks the run against `expected`
// and the folder against the snapshot. Empty when all is as expected.
QString RunAndCheck(const Game& game, const QString& program, const RunSettings& settings,
                    const Expectation& expected, const std::string& runPath = {});

} // namespace badinput

Q_DECLARE_METATYPE(badinput::Expectation)
Q_DECLARE_METATYPE(badinput::Fault)
