#pragma once

// Waiting until a folder's listing would be trusted by the letter-case
// lookup, for tests that count listings or need a trusted index to start
// from. Header only: whoever includes it links the file layer.

#include "gamedata/name_case.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fixture {

inline std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// Waits until a listing of each of `folders` made now would be trusted for
// later lookups (ListingCanBeTrusted): until the file system's timestamp
// granularity has passed since each last changed. False when one is missing
// or never settles within twenty seconds. Nothing is timed: this only makes
// the state a test starts from.
inline bool WaitUntilSettled(const std::vector<std::string>& folders) {
    for (int round = 0; round < 2000; ++round) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        bool settled = true;
        for (const std::string& folder : folders) {
            struct stat info {};
            if (::stat(folder.c_str(), &info) != 0) {
                return false;
            }
            const bool wholeSeconds = info.st_ctim.tv_nsec == 0 && info.st_mtim.tv_nsec == 0;
            settled = settled && gamedata::ListingCanBeTrusted(
                                     Nanoseconds(now), Nanoseconds(info.st_ctim), wholeSeconds);
        }
        if (settled) {
            return true;
        }
        const timespec pause{0, 10'000'000};
        ::nanosleep(&pause, nullptr);
    }
    return false;
}

} // namespace fixture
