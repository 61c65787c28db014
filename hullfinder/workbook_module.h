#pragma once

// Hullfinder writes workbooks through a module of its own, beside the
// program, loaded at the first workbook saved: the workbook library and what
// it needs (libxlsxwriter, minizip, libcrypto) would otherwise be mapped and
// bound at every start, for a save that most starts never make. The module
// is shipcard/workbook.cpp, the code Hulltable links directly, behind one
// entry point.

#include "shipcard/workbook.h"

#include <QString>

#include <string>
#include <vector>

namespace hullfinder {

// The module's file, beside the program.
inline constexpr char kWorkbookModuleFile[] = "hullfinder-workbook.so";
// The environment variable naming another module file instead, for tests.
inline constexpr char kWorkbookModuleVariable[] = "HULLFINDER_WORKBOOK_MODULE";

// The entry point, by name and type: fills `bytes` with
// shipcard::WorkbookBytes(sheets), or `error` with why not. The module
// passes C++ values, so it works only with the program of its own build:
// `version` is the program's version, and a module of another one refuses.
enum class WorkbookOutcome : int {
    Made,
    Failed,       // `error` is the workbook's WorkbookError
    OtherRelease, // `error` says the two versions
};
inline constexpr char kWorkbookEntryName[] = "hullfinder_workbook_bytes";
extern "C" {
using WorkbookEntry = WorkbookOutcome (*)(const char* version,
                                          const std::vector<shipcard::NamedSheet>& sheets,
                                          std::string& bytes, std::string& error);
}

// The module's path: HULLFINDER_WORKBOOK_MODULE when set, else
// kWorkbookModuleFile in the program's folder.
QString WorkbookModulePath();

// The workbook of `sheets`, as shipcard::WorkbookBytes makes it, through the
// module at `modulePath`, or a shipcard::WorkbookError naming the module and
// the cause: it cannot be loaded, it lacks the entry point or it is of
// another release; or the workbook's own WorkbookError.
std::string WorkbookBytesThroughModule(const QString& modulePath,
                                       const std::vector<shipcard::NamedSheet>& sheets);

} // namespace hullfinder
