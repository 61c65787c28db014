// The workbook module's entry point (hullfinder/workbook_module.h): the only
// symbol the module exports.

#include "hullfinder/workbook_module.h"

#include <cstring>
#include <exception>

extern "C" __attribute__((visibility("default"))) hullfinder::WorkbookOutcome
hullfinder_workbook_bytes(const char* version, const std::vector<shipcard::NamedSheet>& sheets,
                          std::string& bytes, std::string& error) {
    using hullfinder::WorkbookOutcome;
    // Checks at build time that the definition has the entry point's type.
    [[maybe_unused]] constexpr hullfinder::WorkbookEntry kEntry = &hullfinder_workbook_bytes;
    if (std::strcmp(version, SHIPCARD_VERSION) != 0) {
        error = std::string("is of version ") + SHIPCARD_VERSION + ", Hullfinder of version " +
                version + ": install both of one release";
        return WorkbookOutcome::OtherRelease;
    }
    try {
        bytes = shipcard::WorkbookBytes(sheets);
        return WorkbookOutcome::Made;
    } catch (const std::exception& failure) {
        error = failure.what();
        return WorkbookOutcome::Failed;
    }
}
