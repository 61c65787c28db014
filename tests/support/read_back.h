#pragma once

// Tables read back by readers nobody here wrote (Python's csv, openpyxl,
// sqlite3, LibreOffice), through read_back.py, for the spreadsheet tests.

#include <QJsonArray>
#include <QString>
#include <QStringList>

namespace readback {

struct Reading {
    bool ok = false;      // the reader read the file
    bool skipped = false; // the reader is not installed (LibreOffice only)
    QString problem;      // what went wrong, when not ok
    QJsonArray result;    // rows, or sheets; see read_back.py
};

// read_back.py MODE FILE [FILTER]: csv, tsv and sqlite give rows of strings;
// xlsx, and soffice (LibreOffice opens FILE with the import FILTER), give
// sheets of cells.
Reading ReadBack(const QString& mode, const QString& file, const QString& filter = {});

// Writes bytes to a new file in `folder`, named `name`; its path.
QString WriteFile(const QString& folder, const QString& name, const QByteArray& bytes);

// A cell of a sheet: "text", "number", "formula", "bool", "date" or "empty",
// then its value, whether it is bold, and its type's colour ("#rrggbb", or
// empty for the sheet's own).
struct SheetCell {
    QString kind;
    QJsonValue value;
    bool bold = false;
    QString colour;
};
SheetCell CellAt(const QJsonObject& sheet, int row, int column); // both from 0

// A sheet's rows of cells as the texts a CSV reader would give: numbers in
// their shortest decimal form, empty cells empty.
QList<QStringList> SheetTexts(const QJsonObject& sheet);

} // namespace readback
