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

// The bytes of a workbook holding the sheets in order. On each: the heading
// row bold and frozen, an autofilter over the heading and every row, each
// column as wide as its longest text (between 6 and 80 characters). Text
// cells are strings whatever they hold, never formulas; number cells are
// numbers. The workbook is assembled in memory, and the library's scratch
// files (in TMPDIR, else /tmp) lose their names the moment they are made,
// while the signals that end a program wait: no file is left anywhere.
std::string WorkbookBytes(const std::vector<NamedSheet>& sheets);

} // namespace shipcard
