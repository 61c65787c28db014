#include "hullfinder/workbook_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace hullfinder {

namespace {

// dlerror()'s text, without the path it begins with when the message names
// the module already.
std::string LoaderCause(const std::string& path) {
    const char* error = ::dlerror();
    std::string cause = error == nullptr ? std::string("unknown error") : std::string(error);
    const std::string named = path + ": ";
    if (cause.starts_with(named)) {
        cause.erase(0, named.size());
    }
    return cause;
}

} // namespace

QString WorkbookModulePath() {
    const QString chosen = qEnvironmentVariable(kWorkbookModuleVariable);
    if (!chosen.isEmpty()) {
        return chosen;
    }
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QLatin1String(kWorkbookModuleFile));
}

std::string WorkbookBytesThroughModule(const QString& modulePath,
                                       const std::vector<shipcard::NamedSheet>& sheets) {
    const std::string path = QFile::encodeName(modulePath).toStdString();
    const std::string shown = QDir::toNativeSeparators(modulePath).toLocal8Bit().toStdString();
    // Kept loaded for the rest of the run (libcrypto cannot be unloaded
    // anyway); a later save loads it again, which only counts the handle.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        throw shipcard::WorkbookError("the workbook module " + shown +
                                      " cannot be loaded: " + LoaderCause(path));
    }
    void* entry = ::dlsym(module, kWorkbookEntryName);
    if (entry == nullptr) {
        throw shipcard::WorkbookError("the workbook module " + shown + " lacks its entry point " +
                                      kWorkbookEntryName);
    }
    std::string bytes;
    std::string error;
    switch (reinterpret_cast<WorkbookEntry>(entry)(SHIPCARD_VERSION, sheets, bytes, error)) {
    case WorkbookOutcome::Made:
        return bytes;
    case WorkbookOutcome::OtherRelease:
        throw shipcard::WorkbookError("the workbook module " + shown + " " + error);
    case WorkbookOutcome::Failed:
        break;
    }
    throw shipcard::WorkbookError(error);
}

} // namespace hullfinder
