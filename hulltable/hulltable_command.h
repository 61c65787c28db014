#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hulltable {

// What one run of Hulltable writes, and its exit status.
struct Outcome {
    int status = 0;
    // Standard output: the whole table (text or workbook), or the help or version text.
    std::string output;
    std::string errors; // standard error: one line when something is wrong
};

inline constexpr int kBadFolderStatus = 1;
inline constexpr int kUsageStatus = 2;

// Hulltable [--tsv | --xlsx] [GAMEFOLDER]: every hull's card as one table,
// CSV, tab-separated or a workbook, from GAMEFOLDER or else from the
// program's own folder (`programFolder` is asked only then). The whole table
// is built before anything is written, so a failure writes nothing to
// standard output. The workbook, being binary, is refused when
// `outputIsTerminal`. `arguments` are the command-line arguments after the
// program name.
Outcome RunHulltable(const std::vector<std::string>& arguments, const std::string& version,
                     const std::function<std::string()>& programFolder, bool outputIsTerminal);

} // namespace hulltable
