#pragma once

// Cell tables as an Office Open XML workbook (.xlsx), one sheet each.

#include "shipcard/cell_table.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace shipcard {

struct NamedSheet {
    std::string name; // the sheet's tab
    shipcard::CellTable table;
};

// The workbook could not be made: what went wrong, for a one-line message.
class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Office Open XML reads `_xHHHH_` in a text (four hex digits) as the
// character HHHH. So that a text holding such letters reads back as written,
// `_x005F_` (an escaped "_") stands in place of the "_" that begins each of
// them: "A_x000D_B" becomes "A_x005F_x000D_B", which reads as "A_x000D_B".
QString EscapeCodeLookalikes(const QString& text);

// The bytes of a workbook holding the sheets in order. On each: the heading
// row bold and frozen, an autofilter over the heading and every row, each
// column as wide as its longest text (between 6 and 80 characters). Text
// cells (headings too) are strings whatever they hold, never formulas, and
// read back exactly as given; number cells are numbers. A workbook that came
// out cut short (a scratch file that could not be written whole) is a
// WorkbookError naming the part, like every error the library reports. The
// workbook is assembled in memory, and the library's scratch files (in
// TMPDIR, else /tmp) lose their names the moment they are made, while the
// signals that end a program wait: no file is left anywhere.
std::string WorkbookBytes(const std::vector<NamedSheet>& sheets);

} // namespace shipcard
