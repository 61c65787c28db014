#include "gamedata/name_case.h"

#include "gamedata/paths.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <functional>
#include <limits>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace gamedata {

namespace {

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

// FNV-1a of the folded name: every case variant of a name hashes alike.
std::uint32_t FoldedHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(FoldAscii(c))) * 16777619u;
    }
    return hash;
}

// Nanoseconds since the epoch, held at the ends of the range rather than
// overflowing (a stamp far in the future stays in the future).
std::int64_t Nanoseconds(const timespec& time) {
    constexpr std::int64_t kPerSecond = 1'000'000'000;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    const auto seconds = static_cast<std::int64_t>(time.tv_sec);
    if (seconds > kMax / kPerSecond - 1) {
        return kMax;
    }
    if (seconds < kMin / kPerSecond + 1) {
        return kMin;
    }
    return seconds * kPerSecond + static_cast<std::int64_t>(time.tv_nsec);
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Stamps of whole seconds: a file system that keeps no finer time.
bool WholeSeconds(const struct stat& info) {
    return info.st_ctim.tv_nsec == 0 && info.st_mtim.tv_nsec == 0;
}

// What trying a folder's names one by one found, kept under the same rule as
// a listing: while the folder is the same, unchanged, and the answers were
// not found within the timestamp granularity of its last change.
class ProbedAnswers {
public:
    bool TrustedFor(const struct stat& info) const {
        return trusted_ && info.st_dev == device_ && info.st_ino == inode_ &&
               SameTime(info.st_ctim, changed_);
    }

    void Restart(const struct stat& info, bool trusted) {
        device_ = info.st_dev;
        inode_ = info.st_ino;
        changed_ = info.st_ctim;
        trusted_ = trusted;
        answers_.clear();
    }

    // The name found for `asked`, empty when there is none; null when
    // `asked` has not been tried.
    const std::string* Find(std::string_view asked) const {
        for (const auto& [name, found] : answers_) {
            if (name == asked) {
                return &found;
            }
        }
        return nullptr;
    }

    const std::string& Add(std::string_view asked, std::string found) {
        answers_.emplace_back(std::string(asked), std::move(found));
        return answers_.back().second;
    }

    std::size_t Count() const { return answers_.size(); }

private:
    dev_t device_ = 0;
    ino_t inode_ = 0;
    timespec changed_{};
    bool trusted_ = false;
    std::vector<std::pair<std::string, std::string>> answers_;
};

// The names of one folder, found by their folded form in constant time: an
// open-addressing table over one buffer of names, so a listing takes no
// allocation per entry, and a rebuild reuses the memory of the last one.
class FolderIndex {
public:
    // True while the folder `info` describes is the one listed, unchanged
    // since, and the listing was trusted.
    bool TrustedFor(const struct stat& info) const {
        return trusted_ && info.st_dev == device_ && info.st_ino == inode_ &&
               SameTime(info.st_ctim, changed_);
    }

    // Lists `folder`, open as `dir`, which `info` describes.
    void Rebuild(DIR* dir, const struct stat& info, bool trusted) {
        device_ = info.st_dev;
        inode_ = info.st_ino;
        changed_ = info.st_ctim;
        names_.clear();
        starts_.clear();
        bool complete = true;
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(dir);
            if (entry == nullptr) {
                complete = errno == 0;
                break;
            }
            const std::string_view name(entry->d_name);
            if (name == "." || name == "..") {
                continue;
            }
            starts_.push_back(static_cast<std::uint32_t>(names_.size()));
            names_.append(name);
        }
        starts_.push_back(static_cast<std::uint32_t>(names_.size()));
        std::size_t capacity = 16;
        while (capacity < 2 * starts_.size()) {
            capacity *= 2;
        }
        slots_.assign(capacity, Slot{});
        const std::size_t mask = capacity - 1;
        for (std::uint32_t entry = 0; entry + 1 < starts_.size(); ++entry) {
            const std::uint32_t hash = FoldedHash(NameOf(entry));
            std::size_t at = hash & mask;
            while (slots_[at].entry != 0) {
                at = (at + 1) & mask;
            }
            slots_[at] = {hash, entry + 1};
        }
        // A listing cut short by an error serves this lookup only.
        trusted_ = trusted && complete;
    }

    // The entry that names `name`: the name itself when it is there, else the
    // smallest in byte order of those that differ only in letter case, else
    // the empty name.
    std::string_view Find(std::string_view name) const {
        const std::uint32_t hash = FoldedHash(name);
        const std::size_t mask = slots_.size() - 1;
        std::string_view best;
        for (std::size_t at = hash & mask; slots_[at].entry != 0; at = (at + 1) & mask) {
            if (slots_[at].hash != hash) {
                continue;
            }
            const std::string_view candidate = NameOf(slots_[at].entry - 1);
            if (!SameIgnoringCase(candidate, name)) {
                continue;
            }
            if (candidate == name) {
                return candidate;
            }
            if (best.empty() || candidate < best) {
                best = candidate;
            }
        }
        return best;
    }

    std::uint64_t lastUse = 0;

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t entry = 0; // entry number + 1; 0 for a free slot
    };

    std::string_view NameOf(std::uint32_t entry) const {
        return std::string_view(names_).substr(starts_[entry], starts_[entry + 1] - starts_[entry]);
    }

    dev_t device_ = 0;
    ino_t inode_ = 0;
    timespec changed_{};
    bool trusted_ = false;
    std::string names_;
    std::vector<std::uint32_t> starts_; // where each name starts, and the end of the last
    std::vector<Slot> slots_;
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

template <typename Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// Everything remembered between lookups: names only.
class NameIndexes {
public:
    std::string Resolve(const std::string& path) {
        if (path.empty()) {
            return path;
        }
        const std::lock_guard lock(mutex_);
        if (!otherCase_.contains(path)) {
            struct stat info {};
            if (::lstat(path.c_str(), &info) == 0) {
                return path;
            }
        }
        return WalkAndRemember(path);
    }

    FirstTry FirstTryOf(const std::string& path) {
        const std::lock_guard lock(mutex_);
        if (!otherCase_.contains(path)) {
            return {path, false};
        }
        return {WalkAndRemember(path), true};
    }

    std::size_t Listings(const std::string& folder) {
        const std::lock_guard lock(mutex_);
        const auto found = listings_.find(folder);
        return found == listings_.end() ? 0 : found->second;
    }

    ListingClock SetClock(ListingClock clock) {
        const std::lock_guard lock(mutex_);
        const ListingClock previous = clock_;
        clock_ = clock == nullptr ? RealClock : clock;
        return previous;
    }

    std::size_t AllListings() {
        const std::lock_guard lock(mutex_);
        std::size_t all = 0;
        for (const auto& [folder, count] : listings_) {
            all += count;
        }
        return all;
    }

    void Forget() {
        const std::lock_guard lock(mutex_);
        indexes_.clear();
        probed_.clear();
        bases_.clear();
        otherCase_.clear();
        listings_.clear();
    }

private:
    // At most this many folders keep an index, and this many paths and
    // folders a remembered answer; a program reads from two folders.
    static constexpr std::size_t kMaxIndexes = 64;
    static constexpr std::size_t kMaxRemembered = 4096;

    std::string WalkAndRemember(const std::string& path) {
        std::string result = Walk(path);
        if (otherCase_.size() >= kMaxRemembered) {
            otherCase_.clear();
        }
        if (result != path) {
            otherCase_.insert(path);
        } else {
            otherCase_.erase(path);
        }
        return result;
    }

    std::string Walk(const std::string& path) {
        const std::size_t lastSeparator = path.rfind(kSeparator);
        const std::size_t folderEnd = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
        const std::string_view askedFolder(path.data(), folderEnd);
        auto remembered = bases_.find(askedFolder);
        if (remembered != bases_.end()) {
            std::string result = path;
            if (WalkFrom(remembered->second, result)) {
                return result;
            }
            // The folder it started in is gone: look for the deepest one again.
            bases_.erase(remembered);
        }
        const std::size_t base = DeepestExistingFolder(askedFolder);
        if (bases_.size() >= kMaxRemembered) {
            bases_.clear();
        }
        bases_.emplace(std::string(askedFolder), base);
        std::string result = path;
        WalkFrom(base, result);
        return result;
    }

    // Resolves the components of `path` after its first `base` characters,
    // in place; false when the folder at `base` could not be listed, so the
    // walk did not start.
    bool WalkFrom(std::size_t base, std::string& path) {
        std::size_t start = base;
        bool first = true;
        while (start < path.size()) {
            std::size_t end = path.find(kSeparator, start);
            if (end == std::string::npos) {
                end = path.size();
            }
            const std::string_view component(path.data() + start, end - start);
            if (!component.empty() && component != "." && component != "..") {
                const Step step = StepInto(std::string_view(path.data(), start),
                                           std::string_view(path.data(), end));
                if (step.kind == Step::Kind::NoFolder) {
                    return !first;
                }
                first = false;
                if (step.kind == Step::Kind::Unlisted) {
                    return true;
                }
                if (step.kind == Step::Kind::Indexed || step.kind == Step::Kind::Probed) {
                    const std::string_view match = step.kind == Step::Kind::Indexed
                                                       ? step.index->Find(component)
                                                       : step.probed;
                    if (match.empty()) {
                        return true;
                    }
                    // Case variants have the same length: only letters change.
                    std::copy(match.begin(), match.end(),
                              path.begin() + static_cast<std::ptrdiff_t>(start));
                }
            }
            start = end + 1;
        }
        return true;
    }

    // The length of the longest prefix of `folder` (which ends in a
    // separator, or is empty for the working folder) that is a folder as
    // spelled.
    std::size_t DeepestExistingFolder(std::string_view folder) {
        for (std::size_t length = folder.size(); length > 0; --length) {
            if (folder[length - 1] != kSeparator) {
                continue;
            }
            scratch_.assign(folder.substr(0, length));
            struct stat info {};
            if (::stat(scratch_.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
                return length;
            }
        }
        return 0;
    }

    // One step of a walk: into `folder` (which ends in a separator, or is
    // empty for the working folder), for the name that ends `asked`.
    struct Step {
        enum class Kind {
            NoFolder, // `folder` is no folder
            AsAsked,  // the name is there as asked
            Unlisted, // the folder cannot be listed
            Indexed,  // the name is to be found in `index`
            Probed,   // the name is `probed` (empty: none)
        };
        Kind kind = Kind::NoFolder;
        const FolderIndex* index = nullptr;
        std::string_view probed;
    };

    // The index of `folder` while it is trusted; otherwise a name there as
    // asked is taken without listing the folder (an exact name wins, so no
    // listing could change the answer), and only a name that is not there
    // as asked has the folder listed again.
    Step StepInto(std::string_view folder, std::string_view asked) {
        scratch_.assign(folder.empty() ? std::string_view(".") : folder);
        struct stat info {};
        if (::stat(scratch_.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            return {};
        }
        auto found = indexes_.find(folder);
        if (found != indexes_.end() && found->second.TrustedFor(info)) {
            found->second.lastUse = ++uses_;
            return {Step::Kind::Indexed, &found->second, {}};
        }
        auto answers = probed_.find(folder);
        const bool answersHold = answers != probed_.end() && answers->second.TrustedFor(info);
        const std::string_view name = asked.substr(folder.size());
        if (answersHold) {
            if (const std::string* answer = answers->second.Find(name)) {
                return {Step::Kind::Probed, nullptr, *answer};
            }
        }
        scratch_.assign(asked);
        struct stat entry {};
        if (::lstat(scratch_.c_str(), &entry) == 0) {
            return {Step::Kind::AsAsked, nullptr, {}};
        }
        if (WorthProbing(folder, info, name, answersHold ? answers->second.Count() : 0)) {
            const bool trusted =
                ListingCanBeTrusted(clock_(), Nanoseconds(info.st_ctim), WholeSeconds(info));
            if (answers == probed_.end()) {
                if (probed_.size() >= kMaxIndexes) {
                    probed_.clear();
                }
                answers = probed_.emplace(std::string(folder), ProbedAnswers{}).first;
            }
            if (!answersHold) {
                answers->second.Restart(info, trusted);
            }
            return {Step::Kind::Probed, nullptr, answers->second.Add(name, Probe(folder, name))};
        }
        scratch_.assign(folder.empty() ? std::string_view(".") : folder);
        DIR* dir = ::opendir(scratch_.c_str());
        if (dir == nullptr) {
            return {Step::Kind::Unlisted, nullptr, {}};
        }
        struct stat listed {};
        if (::fstat(::dirfd(dir), &listed) != 0) {
            listed = info;
        }
        const bool trusted =
            ListingCanBeTrusted(clock_(), Nanoseconds(listed.st_ctim), WholeSeconds(listed));
        if (found == indexes_.end()) {
            if (indexes_.size() >= kMaxIndexes) {
                indexes_.erase(std::min_element(indexes_.begin(), indexes_.end(),
                                                [](const auto& a, const auto& b) {
                                                    return a.second.lastUse < b.second.lastUse;
                                                }));
            }
            found = indexes_.emplace(std::string(folder), FolderIndex{}).first;
        }
        found->second.Rebuild(dir, listed, trusted);
        ::closedir(dir);
        found->second.lastUse = ++uses_;
        ++listings_[std::string(folder)];
        return {Step::Kind::Indexed, &found->second, {}};
    }

    // Whether `name`, not there as asked in `folder`, is better found by
    // trying its case variants one by one than by listing the folder: in a
    // large folder (thousands of names cost a millisecond or more to list),
    // for a name of a few letters (at most 64 variants to try), and only
    // for the first few names asked there since the folder last changed, so
    // a folder asked for many names is still listed once.
    bool WorthProbing(std::string_view folder, const struct stat& info, std::string_view name,
                      std::size_t probedSoFar) {
        constexpr std::ptrdiff_t kMaxLetters = 6;
        constexpr std::size_t kMaxNames = 4;
        constexpr off_t kLargeFolder = 16 * 1024;
        if (info.st_size < kLargeFolder || probedSoFar >= kMaxNames ||
            std::count_if(name.begin(), name.end(), IsAsciiLetter) > kMaxLetters) {
            return false;
        }
        // A folder that cannot be listed finds no variant either way.
        scratch_.assign(folder.empty() ? std::string_view(".") : folder);
        return ::access(scratch_.c_str(), R_OK) == 0;
    }

    // The first of `name`'s case variants in byte order that `folder` holds
    // (the name itself is known not to be there), or the empty name. Upper
    // case letters come before lower case ones, so counting up with one bit
    // for each letter, the first letter the highest, with 1 for lower case,
    // tries the variants in byte order.
    std::string Probe(std::string_view folder, std::string_view name) {
        std::vector<std::size_t> letters;
        for (std::size_t at = 0; at < name.size(); ++at) {
            if (IsAsciiLetter(name[at])) {
                letters.push_back(at);
            }
        }
        scratch_.assign(folder);
        scratch_.append(name);
        const std::size_t start = folder.size();
        const std::size_t count = letters.size();
        for (std::size_t variant = 0; variant < (std::size_t{1} << count); ++variant) {
            for (std::size_t i = 0; i < count; ++i) {
                const char c = name[letters[i]];
                const bool lower = ((variant >> (count - 1 - i)) & 1) != 0;
                scratch_[start + letters[i]] = lower ? FoldAscii(c) : UpperAscii(c);
            }
            if (std::string_view(scratch_).substr(start) == name) {
                continue;
            }
            struct stat entry {};
            if (::lstat(scratch_.c_str(), &entry) == 0) {
                return scratch_.substr(start);
            }
        }
        return {};
    }

    static std::int64_t RealClock() {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return Nanoseconds(now);
    }

    std::mutex mutex_;
    ListingClock clock_ = RealClock;
    TextMap<FolderIndex> indexes_;              // by the folder as spelled on disk
    TextMap<ProbedAnswers> probed_;             // the same, for folders not listed
    TextMap<std::size_t> bases_;                // asked folder: where its walk starts
    std::unordered_set<std::string> otherCase_; // paths last found in another case
    TextMap<std::size_t> listings_;
    std::uint64_t uses_ = 0;
    std::string scratch_;
};

NameIndexes& Indexes() {
    static NameIndexes indexes;
    return indexes;
}

} // namespace

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return SameIgnoringCase(a, b);
}

bool ListingCanBeTrusted(std::int64_t listedAt, std::int64_t changedAt, bool wholeSeconds) {
    // Sub-second stamps come from the kernel's coarse clock, a tick (up to
    // 10 ms) behind, in steps of up to 10 ms; whole-second stamps may step
    // by two seconds.
    constexpr std::uint64_t kFineMargin = 50'000'000;
    constexpr std::uint64_t kWholeSecondMargin = 3'000'000'000;
    if (changedAt > listedAt) {
        return false;
    }
    const std::uint64_t since =
        static_cast<std::uint64_t>(listedAt) - static_cast<std::uint64_t>(changedAt);
    return since >= (wholeSeconds ? kWholeSecondMargin : kFineMargin);
}

std::string ResolveNameCase(const std::string& path) {
    return Indexes().Resolve(path);
}

FirstTry FirstPathToTry(const std::string& path) {
    return Indexes().FirstTryOf(path);
}

std::size_t FolderListings(const std::string& folder) {
    return Indexes().Listings(folder);
}

ListingClock SetListingClock(ListingClock clock) {
    return Indexes().SetClock(clock);
}

std::size_t AllFolderListings() {
    return Indexes().AllListings();
}

void ForgetNameIndexes() {
    Indexes().Forget();
}

} // namespace gamedata
