#!/usr/bin/env python3
"""Reads a table file back with readers nobody here wrote, for the tests.

    read_back.py csv FILE          Python's csv module, excel dialect
    read_back.py tsv FILE          Python's csv module, excel-tab dialect
    read_back.py sqlite FILE       sqlite3's own .import of tab-separated text
    read_back.py xlsx FILE         openpyxl, cell by cell
    read_back.py soffice FILE FILTER
                                   LibreOffice opens FILE with the import filter
                                   FILTER (as --infilter takes it) and saves it
                                   as a workbook, which openpyxl then reads

Prints JSON on standard output: for csv, tsv and sqlite a list of rows, each a
list of strings; for xlsx and soffice a list of sheets, each with its name,
frozen cell, autofilter range, column widths by letter, and rows of cells
[kind, value, bold, colour], kind one of "text", "number", "formula",
"bool", "date" or "empty", colour "#rrggbb" or null. Exits with 77 when LibreOffice is not installed, 1 when
anything else fails.
"""

import csv
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

# Against a hang only: a first start of LibreOffice makes its profile.
LIBREOFFICE_SECONDS = 240


def fail(message):
    print("read_back.py: " + message, file=sys.stderr)
    sys.exit(1)


def read_separated(path, dialect):
    with open(path, newline="", encoding="utf-8") as table:
        return list(csv.reader(table, dialect=dialect))


def read_sqlite(path):
    sqlite = shutil.which("sqlite3")
    if sqlite is None:
        fail("sqlite3 is not installed")
    with open(path, newline="", encoding="utf-8") as table:
        first = next(csv.reader(table, dialect="excel-tab"), [])
    columns = ", ".join("c%d" % (i + 1) for i in range(len(first)))
    # A table made first takes every line, the heading too, as a row.
    script = "\n".join([
        ".mode tabs",
        "CREATE TABLE t(%s);" % columns,
        ".import '%s' t" % path.replace("'", "''"),
        ".mode json",
        "SELECT * FROM t ORDER BY rowid;",
    ]) + "\n"
    done = subprocess.run([sqlite, ":memory:"], input=script.encode("utf-8"),
                          capture_output=True, check=False)
    if done.returncode != 0 or done.stderr:
        fail("sqlite3 failed: " + done.stderr.decode("utf-8", "replace"))
    text = done.stdout.decode("utf-8")
    rows = json.loads(text) if text.strip() else []
    return [[row["c%d" % (i + 1)] for i in range(len(first))] for row in rows]


def colour_of(cell):
    colour = cell.font.color
    if colour is None or colour.type != "rgb" or not isinstance(colour.rgb, str):
        return None
    return "#" + colour.rgb[-6:].lower()


def cell_of(cell):
    value = cell.value
    if value is None:
        return ["empty", None, bool(cell.font.b), colour_of(cell)]
    kinds = {"s": "text", "n": "number", "f": "formula", "b": "bool", "d": "date"}
    kind = kinds.get(cell.data_type, cell.data_type)
    if kind == "date":
        value = value.isoformat()
    return [kind, value, bool(cell.font.b), colour_of(cell)]


def read_xlsx(path):
    try:
        import openpyxl
    except ImportError:
        fail("Python's openpyxl is not installed (Debian: python3-openpyxl)")
    book = openpyxl.load_workbook(path)
    sheets = []
    for sheet in book.worksheets:
        sheets.append({
            "name": sheet.title,
            "freeze": sheet.freeze_panes,
            "filter": sheet.auto_filter.ref,
            "widths": {letter: dimension.width
                       for letter, dimension in sheet.column_dimensions.items()},
            "rows": [[cell_of(cell) for cell in row] for row in sheet.iter_rows()],
        })
    return sheets


def read_through_libreoffice(path, import_filter):
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if soffice is None:
        print("read_back.py: LibreOffice (soffice) is not installed", file=sys.stderr)
        sys.exit(77)
    with tempfile.TemporaryDirectory() as scratch:
        # A profile of its own, so that runs at the same moment never share one,
        # and a session of its own, so that a time limit ends every process
        # LibreOffice started, not only the first.
        profile = "file://" + os.path.join(scratch, "profile")
        office = subprocess.Popen(
            [soffice, "-env:UserInstallation=" + profile, "--headless", "--norestore",
             "--infilter=" + import_filter, "--convert-to", "xlsx:Calc MS Excel 2007 XML",
             "--outdir", os.path.join(scratch, "out"), path],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
        try:
            output, _ = office.communicate(timeout=LIBREOFFICE_SECONDS)
        except subprocess.TimeoutExpired:
            os.killpg(office.pid, signal.SIGKILL)
            office.communicate()
            fail("LibreOffice did not convert %s within %d seconds" % (path, LIBREOFFICE_SECONDS))
        done = subprocess.CompletedProcess(office.args, office.returncode, output, b"")
        converted = os.path.join(scratch, "out",
                                 os.path.splitext(os.path.basename(path))[0] + ".xlsx")
        if done.returncode != 0 or not os.path.exists(converted):
            fail("LibreOffice did not convert %s: %s" %
                 (path, (done.stdout + done.stderr).decode("utf-8", "replace")))
        return read_xlsx(converted)


def main(arguments):
    if len(arguments) < 2:
        fail("usage: read_back.py csv|tsv|sqlite|xlsx FILE, or soffice FILE FILTER")
    mode, path = arguments[0], arguments[1]
    if mode == "csv":
        result = read_separated(path, "excel")
    elif mode == "tsv":
        result = read_separated(path, "excel-tab")
    elif mode == "sqlite":
        result = read_sqlite(path)
    elif mode == "xlsx":
        result = read_xlsx(path)
    elif mode == "soffice" and len(arguments) == 3:
        result = read_through_libreoffice(path, arguments[2])
    else:
        fail("unknown mode " + " ".join(arguments))
    json.dump(result, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1:])
