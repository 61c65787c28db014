/*
 * Builds a throwaway game folder, puts damage into it and judges what a program run there does.
 * Paths given to Game are relative to the game, and the stored prefix places them in the temporary
 * root or in a subfolder of it. A test makes a Game, applies its fault, installs the program and
 * then calls RunAndCheck. That order matters: the first snapshot is taken inside RunAndCheck, so
 * neither the fault nor the copied program counts as a change made by the run.
 */
#include "bad_game.h"

#include "folder_snapshot.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>

namespace badinput {

namespace fs = std::filesystem;

// writeStandardGame takes no folder, so a game in a subfolder is written piece by piece through
// the prefix: with "my game", the hull file lands at "my game/HULLSPEC.DAT".
Game::Game(std::string subfolder)
    : prefix_(subfolder.empty() ? std::string() : std::move(subfolder) + "/") {
    if (prefix_.empty()) {
        root_.writeStandardGame();
        return;
    }
    write("HULLSPEC.DAT", fixture::HullFileBytes(fixture::StandardHulls()));
    write("TRUEHULL.DAT", fixture::RaceSlotsBytes(fixture::StandardRaceSlots()));
    write("RACE.NM", fixture::RaceNamesBytes(fixture::StandardRaceNames()));
    for (const int n : fixture::StandardPictureNumbers()) {
        root_.writePicture(prefix_ + "BMP", n);
    }
}

// Cuts off the last character unseen, so pathOf(prefix_) has to end in a separator, for an empty
// prefix as well.
std::string Game::folder() const {
    const std::string path = root_.pathOf(prefix_);
    return path.substr(0, path.size() - 1);
}

// Throws if the folder does not exist, as canonical resolves only real paths.
std::string Game::realFolder() const {
    return fs::canonical(folder()).string();
}

std::string Game::pathOf(const std::string& relative) const {
    return root_.pathOf(prefix_ + relative);
}

void Game::write(const std::string& relative, const std::vector<std::byte>& bytes) const {
    root_.write(prefix_ + relative, bytes);
}

void Game::remove(const std::string& relative) const {
    root_.remove(prefix_ + relative);
}

// A file that cannot be opened gives an empty vector, the same as an empty file; no error is
// raised.
std::vector<std::byte> Game::bytesOf(const std::string& relative) const {
    std::ifstream in(pathOf(relative), std::ios::binary);
    const std::vector<char> chars{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    std::vector<std::byte> bytes;
    for (const char c : chars) {
        bytes.push_back(static_cast<std::byte>(c));
    }
    return bytes;
}

void Game::cut(const std::string& relative, std::size_t size) const {
    std::vector<std::byte> bytes = bytesOf(relative);
    // resize would otherwise pad a short file with zeros, and the row would test a different
    // fault. A file of exactly `size` bytes passes and keeps its content.
    if (bytes.size() < size) {
        throw std::runtime_error("cannot cut " + relative + ": it is shorter already");
    }
    bytes.resize(size);
    write(relative, bytes);
}

void Game::extend(const std::string& relative, std::uintmax_t size) const {
    // The file must exist, or resize_file throws; a `size` below the present length shortens it
    // instead.
    fs::resize_file(pathOf(relative), size);
}

void Game::makeFolder(const std::string& relative) const {
    // The file has to go first, because a folder cannot be created over it.
    remove(relative);
    fs::create_directories(pathOf(relative));
}

void Game::makeSymlink(const std::string& relative, const std::string& target) const {
    remove(relative);
    // The target is stored as given and resolved from the link's own folder, so a link in the game
    // folder whose target is its own name loops.
    fs::create_symlink(target, pathOf(relative));
}

void Game::makeFifo(const std::string& relative) const {
    remove(relative);
    // mkfifo refuses a name already in use, hence the removal before it.
    if (::mkfifo(pathOf(relative).c_str(), 0644) != 0) {
        throw std::runtime_error("cannot make a FIFO " + relative);
    }
}

void Game::makeUnreadable(const std::string& relative) const {
    fs::permissions(pathOf(relative), fs::perms::none);
}

std::string Game::install(const QString& program) const {
    const std::string name = program.toStdString();
    fs::copy_file(BuiltProgram(program), pathOf(name), fs::copy_options::overwrite_existing);
    return pathOf(name);
}

std::string BuiltProgram(const QString& program) {
    if (program == QLatin1String("Ships")) {
        return SHIPS_PROGRAM;
    }
    if (program == QLatin1String("Hullcard")) {
        return HULLCARD_PROGRAM;
    }
    throw std::invalid_argument("no such program: " + program.toStdString());
}

std::vector<std::byte> RandomBytes(std::size_t count) {
    std::vector<std::byte> bytes;
    // Xorshift maps 0 to 0, so the state must start nonzero or each byte would be zero. The fixed
    // start gives the same bytes on every run, and a shorter request is a prefix of a longer one,
    // save for the first byte rule below.
    std::uint32_t state = 0x2545F491;
    for (std::size_t i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes.push_back(static_cast<std::byte>(state & 0xFF));
    }
    if (!bytes.empty() && bytes[0] == std::byte{'B'}) {
        bytes[0] = std::byte{'X'};
    }
    return bytes;
}

std::vector<std::byte> BmpClaiming(std::int32_t width, std::int32_t height) {
    std::vector<std::byte> bytes = fixture::BmpBytes(12, 10, 200, 100, 50);
    // Overwrites the little-endian width at offset 18 and height at offset 22, lowest byte first:
    // 40000 is 0x9C40 and becomes 40 9C 00 00. Going through unsigned lets negative sizes be
    // written as their two's complement bytes.
    for (int i = 0; i < 4; ++i) {
        const auto w = static_cast<std::uint32_t>(width);
        const auto h = static_cast<std::uint32_t>(height);
        bytes[static_cast<std::size_t>(18 + i)] = static_cast<std::byte>((w >> (8 * i)) & 0xFF);
        bytes[static_cast<std::size_t>(22 + i)] = static_cast<std::byte>((h >> (8 * i)) & 0xFF);
    }
    return bytes;
}

QString FailureLine(const QString& program, const Game& game, const QString& file,
                    const QString& reason) {
    return program + QStringLiteral(": ") + QString::fromStdString(game.realFolder()) + u'/' +
           file + QStringLiteral(": ") + reason;
}

QString RunAndCheck(const Game& game, const QString& program, const RunSettings& settings,
                    const Expectation& expected, const std::string& runPath) {
    const std::string path = runPath.empty() ? game.pathOf(program.toStdString()) : runPath;
    const Snapshot before = TakeSnapshot(game.folder());
    // Works on a copy, so expectWindow follows from the expectation whatever the caller had set.
    RunSettings run = settings;
    run.expectWindow = expected.kind == Expectation::Kind::Window;
    const RunResult result = RunProgram(path, run);

    QString problem;
    switch (expected.kind) {
    case Expectation::Kind::Window:
        problem = CheckWindow(result);
        break;
    case Expectation::Kind::SilentEnd:
        problem = CheckSilentEnd(result);
        break;
    case Expectation::Kind::Mentions:
        problem = CheckFailureMentions(result, program, expected.fragment);
        break;
    case Expectation::Kind::Failure: {
        QStringList lines;
        for (const QString& reason : expected.reasons) {
            lines.append(FailureLine(program, game, expected.file, reason));
        }
        problem = CheckFailure(result, lines);
        break;
    }
    }
    // Compared even when the run already failed its check, so that one report carries both
    // problems.
    const QString changes = SnapshotDifference(before, TakeSnapshot(game.folder()));
    if (!changes.isEmpty()) {
        problem += QStringLiteral("\nthe run changed the game folder:\n") + changes;
    }
    return problem;
}

} // namespace badinput
