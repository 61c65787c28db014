#include "game_shapes.h"

#include "bench_env.h"

#include "gamedata/name_case.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

namespace bench {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// "KAV12.BMP" -> "Kav12.Bmp": each run of letters capitalised.
std::string Capitalised(std::string name) {
    bool first = true;
    for (char& c : name) {
        const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
        if (letter) {
            c = static_cast<char>(first ? std::toupper(static_cast<unsigned char>(c))
                                        : std::tolower(static_cast<unsigned char>(c)));
        }
        first = !letter;
    }
    return name;
}

struct ShapeRule {
    std::string (*rename)(std::string);
    const char* pictureFolder;
    int others;
};

ShapeRule RuleOf(const std::string& shape) {
    static const std::map<std::string, ShapeRule> rules = {
        {"a", {[](std::string name) { return name; }, "BMP", 0}},
        {"b", {Lower, "bmp", 0}},
        {"c", {Lower, "bmp", 600}},
        {"d", {Lower, "bmp", 3000}},
        {"e", {[](std::string name) { return name; }, "BMP", 3000}},
        {"f", {Capitalised, "bmp", 0}},
    };
    const auto found = rules.find(shape);
    if (found == rules.end()) {
        throw std::invalid_argument("no game shape " + shape);
    }
    return found->second;
}

void Touch(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The other files of a player's folder, none of them a name the programs
// look for: turn and result files, saves, logs, and pictures of numbers the
// programs never show, in the case the folder's own names have.
void WriteOthers(const fs::path& folder, const fs::path& pictures, int count,
                 std::string (*rename)(std::string)) {
    static const char* const kPatterns[] = {"TURN%d.TRN", "RESULT%d.RST", "SAVE%d.DAT",
                                            "PLAYER%d.LOG"};
    char name[64];
    for (int n = 0; n < count; ++n) {
        std::snprintf(name, sizeof name, kPatterns[n % 4], n);
        Touch(folder / rename(name));
        std::snprintf(name, sizeof name, "KAV%d.BMP", 1000 + n);
        Touch(pictures / rename(name));
    }
}

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

bool Settled(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return false;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const bool wholeSeconds = info.st_ctim.tv_nsec == 0 && info.st_mtim.tv_nsec == 0;
    return gamedata::ListingCanBeTrusted(Nanoseconds(now), Nanoseconds(info.st_ctim), wholeSeconds);
}

class ShapeFolders {
public:
    ShapeFolders() {
        std::string pattern = (fs::temp_directory_path() / "game-shapes-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        root_ = pattern;
        for (const GameShape& shape : kGameShapes) {
            const std::string folder = (root_ / shape.name).string();
            WriteGameShape(DemoFolder(), folder, shape.name);
            folders_[shape.name] = folder;
        }
        if (!WaitUntilSettled(root_.string())) {
            throw std::runtime_error("the game shapes never settle");
        }
    }
    ~ShapeFolders() {
        std::error_code error;
        fs::remove_all(root_, error);
    }
    ShapeFolders(const ShapeFolders&) = delete;
    ShapeFolders& operator=(const ShapeFolders&) = delete;

    const std::string& folder(const std::string& shape) const {
        const auto found = folders_.find(shape);
        if (found == folders_.end()) {
            throw std::invalid_argument("no game shape " + shape);
        }
        return found->second;
    }

private:
    fs::path root_;
    std::map<std::string, std::string> folders_;
};

} // namespace

void WriteGameShape(const std::string& demoFolder, const std::string& folder,
                    const std::string& shape) {
    const ShapeRule rule = RuleOf(shape);
    const fs::path target(folder);
    if (!fs::create_directory(target)) {
        throw std::runtime_error(folder + " exists already");
    }
    const fs::path pictures = target / rule.pictureFolder;
    fs::create_directory(pictures);
    for (const char* file : {"HULLSPEC.DAT", "TRUEHULL.DAT", "RACE.NM"}) {
        fs::copy_file(fs::path(demoFolder) / file, target / rule.rename(file));
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(demoFolder) / "BMP")) {
        fs::copy_file(entry.path(), pictures / rule.rename(entry.path().filename().string()));
    }
    WriteOthers(target, pictures, rule.others, rule.rename);
}

bool WaitUntilSettled(const std::string& folder) {
    std::vector<std::string> folders = {folder};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path().string());
        }
    }
    for (int round = 0; round < 2000; ++round) {
        if (std::all_of(folders.begin(), folders.end(), Settled)) {
            return true;
        }
        const timespec pause{0, 10'000'000};
        ::nanosleep(&pause, nullptr);
    }
    return false;
}

const std::string& GameShapeFolder(const std::string& shape) {
    static const ShapeFolders folders;
    return folders.folder(shape);
}

} // namespace bench
