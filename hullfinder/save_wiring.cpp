/*
 * Builds the save dialog and carries out a save, the two sharing a path and an index into
 * SaveFormats(). The dialog gives that pair to its callback once a name is chosen; SaveRows takes
 * such a pair, makes the bytes, writes the file and words the result as a notice.
 */
#include "hullfinder/save_wiring.h"

#include "formkit/failure.h"
#include "hullfinder/save_formats.h"
#include "hullfinder/saved_file.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace hullfinder {

QFileDialog* NewSaveDialog(QWidget* parent,
                           std::function<void(const QString& path, std::size_t format)> save) {
    const std::vector<SaveFormat>& formats = SaveFormats();
    auto* dialog = new QFileDialog(parent, QStringLiteral("Save the rows on show"));
    dialog->setObjectName(QStringLiteral("saveDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const SaveFormat& format : formats) {
        filters << FilterOf(format);
    }
    dialog->setNameFilters(filters);
    // filterSelected comes only when the user picks a filter, so the first format's suffix is set
    // here.
    dialog->setDefaultSuffix(formats.front().extension);
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                     [dialog, formats](const QString& filter) {
                         for (const SaveFormat& format : formats) {
                             if (FilterOf(format) == filter) {
                                 dialog->setDefaultSuffix(format.extension);
                             }
                         }
                     });
    // With the dialog as context the connection ends with it, so the captured pointer is not used
    // after its deletion.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [dialog, save = std::move(save)](const QString& path) {
                         formkit::RunKeepingOn([&] {
                             const SaveChoice choice =
                                 ChooseSave(path, dialog->selectedNameFilter());
                             save(choice.path, choice.format);
                         });
                     });
    // First the documents folder, then where the last file went.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The platform may name a documents folder that does not exist.
    if (!QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    dialog->setDirectory(folder);
    dialog->selectFile(QStringLiteral("hulls.") + formats.front().extension);
    return dialog;
}

SaveOutcome SaveRows(const RowsToSave& rows, const QString& path, std::size_t format) {
    // An index outside the list throws std::out_of_range here, before the try, and so reaches the
    // caller instead of becoming a notice.
    const SaveFormat& saved = SaveFormats().at(format);
    try {
        // The bytes are complete before SaveWholeFile starts, so a format that fails leaves a file
        // already at `path` untouched.
        SaveWholeFile(QFile::encodeName(path).toStdString(), saved.bytes(rows));
    } catch (const std::runtime_error& error) {
        return {false, QStringLiteral("Not saved: ") + QString::fromLocal8Bit(error.what())};
    }
    const auto count = static_cast<int>(rows.table.rows.size());
    // The path and the format's name go in together in one arg() call: a path holding "%4" would
    // otherwise have the name put into it.
    return {true, QStringLiteral("Saved %1 %2 to %3 (%4).")
                      .arg(count)
                      .arg(count == 1 ? QStringLiteral("hull") : QStringLiteral("hulls"))
                      .arg(QDir::toNativeSeparators(path), saved.name)};
}

} // namespace hullfinder
