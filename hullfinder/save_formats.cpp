/*
 * Keeps the one list of save formats and finds the format a chosen file name means. A format is
 * known elsewhere by its index in that list, which ChooseSave returns with the final path.
 * FilterOf's text serves both to offer a format and to recognise it again.
 */
#include "hullfinder/save_formats.h"

#include "hullfinder/catalogue_export.h"
#include "hullfinder/workbook_module.h"

#include <QDate>

namespace hullfinder {

namespace {

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

} // namespace

const std::vector<SaveFormat>& SaveFormats() {
    static const std::vector<SaveFormat> formats = {
        {QStringLiteral("Workbook"), QStringLiteral("xlsx"),
         [](const RowsToSave& rows) {
             return WorkbookBytesThroughModule(WorkbookModulePath(), {{"Hulls", rows.table}});
         }},
        {QStringLiteral("CSV"), QStringLiteral("csv"),
         [](const RowsToSave& rows) { return Utf8(shipcard::CsvText(rows.table)); }},
        {QStringLiteral("TSV"), QStringLiteral("tsv"),
         [](const RowsToSave& rows) { return Utf8(shipcard::TsvText(rows.table)); }},
        {QStringLiteral("Web page"), QStringLiteral("html"),
         [](const RowsToSave& rows) {
             // The date is read at each save, not when the list is first built.
             return CataloguePageBytes(
                 PageOfRows(rows, QDate::currentDate().toString(Qt::ISODate)));
         }},
    };
    return formats;
}

QString FilterOf(const SaveFormat& format) {
    return format.name + QStringLiteral(" (*.") + format.extension + u')';
}

SaveChoice ChooseSave(const QString& path, const QString& filter) {
    const std::vector<SaveFormat>& formats = SaveFormats();
    for (std::size_t format = 0; format < formats.size(); ++format) {
        // The extension wins over the filter: "fleet.CSV" is saved as CSV under the Workbook
        // filter too, its name unchanged.
        if (path.endsWith(u'.' + formats[format].extension, Qt::CaseInsensitive)) {
            return {format, path};
        }
    }
    std::size_t chosen = 0;
    for (std::size_t format = 0; format < formats.size(); ++format) {
        if (FilterOf(formats[format]) == filter) {
            chosen = format;
        }
    }
    // An unknown ending is kept: "hulls.txt" under the CSV filter becomes "hulls.txt.csv".
    return {chosen, path + u'.' + formats[chosen].extension};
}

} // namespace hullfinder
