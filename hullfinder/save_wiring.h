#pragma once

// Ctrl+S in Hullfinder's window: the file dialog, and the save of the rows
// on show with what the notice says of it.

#include "hullfinder/rows_to_save.h"

#include <QString>

#include <cstddef>
#include <functional>

class QFileDialog;
class QWidget;

namespace hullfinder {

// The dialog "Save the rows on show": one name filter per format, the
// extension added following the filter chosen, opening on the documents
// folder (the home folder without one) with the name "hulls.xlsx". The name
// chosen goes to `save` as ChooseSave reads it, through
// formkit::RunKeepingOn.
QFileDialog* NewSaveDialog(QWidget* parent,
                           std::function<void(const QString& path, std::size_t format)> save);

// What came of a save.
struct SaveOutcome {
    bool saved = false;
    QString notice; // "Saved 3 hulls to … (CSV)." or "Not saved: …"
};

// Writes `rows` in SaveFormats()[format] as the file `path`, whole or not
// at all.
SaveOutcome SaveRows(const RowsToSave& rows, const QString& path, std::size_t format);

} // namespace hullfinder
