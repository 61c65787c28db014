#pragma once

// A check that a workbook came out whole: the workbook library writes each
// part to a scratch file without looking whether the writes succeeded, so a
// full scratch folder gives an archive of parts cut short that the library
// calls a success.

#include <string>
#include <string_view>

namespace shipcard {

// Empty when `archive` is a zip archive whose every member inflates to the
// size and checksum its entry gives and whose every XML part (.xml, .rels) is
// well-formed to its end, with the parts a workbook of `sheetCount` sheets
// needs among them; otherwise what is wrong, naming the part
// ("its part xl/worksheets/sheet1.xml is cut short").
std::string WorkbookFault(std::string_view archive, int sheetCount);

} // namespace shipcard
