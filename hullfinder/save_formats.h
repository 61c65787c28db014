#pragma once

// The formats Ctrl+S saves the rows on show in, each one entry of a list:
// its name, its file name extension, and the bytes of a file of it.

#include "hullfinder/rows_to_save.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace hullfinder {

struct SaveFormat {
    QString name;      // as the file dialog offers it: "Workbook"
    QString extension; // without the dot: "xlsx"
    // The whole file; may throw a std::runtime_error naming what failed.
    std::function<std::string(const RowsToSave&)> bytes;
};

// Every format offered, the first the one offered first: "Workbook" (one
// sheet, Hulls, as Hulltable's), "CSV" and "TSV" (UTF-8, as Hulltable
// writes them), and "Web page" (Hullfinder --html's page of those rows and
// their cards, dated today; needs a QApplication).
const std::vector<SaveFormat>& SaveFormats();

// The file dialog's filter for a format: "Workbook (*.xlsx)".
QString FilterOf(const SaveFormat& format);

struct SaveChoice {
    std::size_t format = 0; // in SaveFormats()
    QString path;
};

// What a name chosen in the file dialog, under the filter `filter`, saves:
// a name ending in a format's extension (whatever its letter case) in that
// format, as named; any other name in the filter's format (the first format
// when the filter is none of them), with the extension added.
SaveChoice ChooseSave(const QString& path, const QString& filter);

} // namespace hullfinder
