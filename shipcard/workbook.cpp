#include "shipcard/workbook.h"

#include "shipcard/termination_signals_held.h"

#include "shipcard/workbook_check.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace shipcard {

namespace {

constexpr double kNarrowest = 6;
constexpr double kWidest = 80; // a long note runs on under the next cells
constexpr double kMargin = 2;

std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// A part of the workbook of 105 hulls takes at most a few hundred KiB.
constexpr unsigned long long kLittleRoom = 1024 * 1024;

// ", which had only 20 KiB free": the room left in the scratch folder before
// the workbook was begun, for the message on a part cut short, when it was
// little; empty when it was more or cannot be told.
std::string LittleRoomLeft(const std::string& folder) {
    struct statvfs room {};
    if (::statvfs(folder.c_str(), &room) != 0) {
        return {};
    }
    const unsigned long long bytes = static_cast<unsigned long long>(room.f_bavail) * room.f_frsize;
    if (bytes >= kLittleRoom) {
        return {};
    }
    return ", which had only " + std::to_string(bytes / 1024) + " KiB free";
}

// A file that lives in memory only, closed with the object.
class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("workbook", MFD_CLOEXEC)) {
        if (fd_ < 0) {
            throw WorkbookError(SystemError("cannot make room for the workbook in memory"));
        }
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { ::close(fd_); }

    // A name that opens this same file, for a library that wants a path.
    std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

    std::string ReadAll() const {
        std::string bytes;
        char buffer[65536];
        for (off_t offset = 0;;) {
            const ssize_t got = ::pread(fd_, buffer, sizeof buffer, offset);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                throw WorkbookError(SystemError("cannot read the workbook back from memory"));
            }
            if (got == 0) {
                return bytes;
            }
            bytes.append(buffer, static_cast<std::size_t>(got));
            offset += got;
        }
    }

private:
    int fd_;
};

// The library prints its own "[ERROR]" lines on standard error, naming its
// sources and the memory file's /proc name; while the object lives they go
// nowhere, and the one message of a failure says what went wrong instead.
class LibraryMessagesSilenced {
public:
    LibraryMessagesSilenced() : saved_(::dup(STDERR_FILENO)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0) {
            ::dup2(nowhere, STDERR_FILENO);
        }
        if (nowhere >= 0) {
            ::close(nowhere);
        }
    }
    LibraryMessagesSilenced(const LibraryMessagesSilenced&) = delete;
    LibraryMessagesSilenced& operator=(const LibraryMessagesSilenced&) = delete;
    ~LibraryMessagesSilenced() {
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }

private:
    int saved_;
};

// Width in characters of the column's longest text, heading included.
double ColumnWidth(const shipcard::CellTable& table, std::size_t column) {
    qsizetype longest = 0;
    if (column < static_cast<std::size_t>(table.headings.size())) {
        longest = table.headings[static_cast<qsizetype>(column)].size();
    }
    for (const shipcard::CellRow& row : table.rows) {
        if (column < row.size()) {
            longest = std::max(longest, row[column].text.size());
        }
    }
    return std::clamp(static_cast<double>(longest) + kMargin, kNarrowest, kWidest);
}

std::size_t ColumnCount(const shipcard::CellTable& table) {
    std::size_t columns = static_cast<std::size_t>(table.headings.size());
    for (const shipcard::CellRow& row : table.rows) {
        columns = std::max(columns, row.size());
    }
    return columns;
}

// Keeps the first error of a series of library calls.
class FirstError {
public:
    void operator()(lxw_error error) {
        if (first_ == LXW_NO_ERROR) {
            first_ = error;
        }
    }
    lxw_error first() const { return first_; }

private:
    lxw_error first_ = LXW_NO_ERROR;
};

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// True when `text` holds _xHHHH_ at `at`.
bool IsCodeAt(const QString& text, qsizetype at) {
    constexpr qsizetype kLength = 7; // _xHHHH_
    if (at + kLength > text.size() || text[at] != u'_' || text[at + 1] != u'x' ||
        text[at + kLength - 1] != u'_') {
        return false;
    }
    for (qsizetype i = at + 2; i < at + kLength - 1; ++i) {
        if (!IsHexDigit(text[i])) {
            return false;
        }
    }
    return true;
}

void WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const shipcard::Cell& cell,
               lxw_format* format, FirstError& error) {
    if (cell.isNumber) {
        error(worksheet_write_number(sheet, row, column, cell.number, format));
    } else {
        // Always a string cell: nothing a name begins with makes it a formula.
        error(worksheet_write_string(sheet, row, column,
                                     EscapeCodeLookalikes(cell.text).toUtf8().constData(), format));
    }
}

void WriteSheet(lxw_workbook* workbook, const NamedSheet& named, lxw_format* bold,
                FirstError& error) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, named.name.c_str());
    if (sheet == nullptr) {
        throw WorkbookError("cannot add the sheet " + named.name);
    }
    const shipcard::CellTable& table = named.table;
    for (qsizetype column = 0; column < table.headings.size(); ++column) {
        WriteCell(sheet, 0, static_cast<lxw_col_t>(column),
                  shipcard::Cell::Text(table.headings[column]), bold, error);
    }
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        for (std::size_t column = 0; column < table.rows[row].size(); ++column) {
            WriteCell(sheet, static_cast<lxw_row_t>(row + 1), static_cast<lxw_col_t>(column),
                      table.rows[row][column], nullptr, error);
        }
    }
    const std::size_t columns = ColumnCount(table);
    for (std::size_t column = 0; column < columns; ++column) {
        error(worksheet_set_column(sheet, static_cast<lxw_col_t>(column),
                                   static_cast<lxw_col_t>(column), ColumnWidth(table, column),
                                   nullptr));
    }
    worksheet_freeze_panes(sheet, 1, 0);
    if (columns > 0) {
        error(worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(table.rows.size()),
                                   static_cast<lxw_col_t>(columns - 1)));
    }
}

} // namespace

QString EscapeCodeLookalikes(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Each lookalike on its own, overlapping ones too: in "_x0041_x0042_"
        // both underscores that begin one are escaped.
        if (IsCodeAt(text, at)) {
            escaped += QLatin1String("_x005F");
        }
        escaped += text[at];
    }
    return escaped;
}

std::string WorkbookBytes(const std::vector<NamedSheet>& sheets) {
    const MemoryFile file;
    // The library assembles the parts in scratch files of its own, which it
    // removes from their folder as soon as it has opened them; no signal
    // ends the program between the two.
    const TerminationSignalsHeld held;
    const LibraryMessagesSilenced silenced;
    lxw_workbook_options options{};
    const char* scratch = std::getenv("TMPDIR");
    std::string scratchFolder = scratch != nullptr && *scratch != '\0' ? scratch : "/tmp";
    options.tmpdir = scratchFolder.data();
    const std::string roomBefore = LittleRoomLeft(scratchFolder);
    lxw_workbook* workbook = workbook_new_opt(file.path().c_str(), &options);
    if (workbook == nullptr) {
        throw WorkbookError("cannot start the workbook");
    }
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    FirstError error;
    try {
        for (const NamedSheet& sheet : sheets) {
            WriteSheet(workbook, sheet, bold, error);
        }
    } catch (...) {
        workbook_close(workbook);
        throw;
    }
    errno = 0;
    const lxw_error closing = workbook_close(workbook);
    const int closingErrno = errno; // what the library met, when it says it was the system
    error(closing);
    if (error.first() != LXW_NO_ERROR) {
        std::string message =
            std::string("cannot make the workbook: ") + lxw_strerror(error.first());
        if (error.first() == closing && closingErrno != 0) {
            message += std::string(" (") + std::strerror(closingErrno) + ")";
        }
        throw WorkbookError(message);
    }
    std::string bytes = file.ReadAll();
    // The library does not see a scratch file's writes fail (a full
    // folder): it packs what was written and reports success.
    const std::string fault = WorkbookFault(bytes, static_cast<int>(sheets.size()));
    if (!fault.empty()) {
        throw WorkbookError("cannot make the workbook: " + fault +
                            ": the workbook library could not write all of it to a scratch file "
                            "in " +
                            scratchFolder + roomBefore + " (TMPDIR names the scratch folder)");
    }
    return bytes;
}

} // namespace shipcard
