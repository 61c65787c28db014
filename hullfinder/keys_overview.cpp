/*
 * Builds the help on keys, search and marks as one HTML document and shows it in a dialog.
 * WindowKeys and CompareKeys hold the keys as plain text, KeysTable turns each list into a table,
 * and KeysOverviewHtml joins the tables with prose written directly as HTML. The dialog's
 * constructor loads the result once into a text browser. Nothing here reads the program's state,
 * so the text has to be kept in step with the behaviour by hand.
 */
#include "hullfinder/keys_overview.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace hullfinder {

namespace {

// Caption, keys and descriptions come in as plain text and are escaped here, so callers must not
// escape them first: an ampersand already written as an entity would show as the entity. An empty
// list gives a table of headings alone.
QString KeysTable(const QString& caption, const std::vector<KeyHelp>& keys) {
    QString html =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">"
                       "<caption>%1</caption>"
                       "<tr><th align=\"left\">Key</th><th align=\"left\">Does</th></tr>")
            .arg(caption.toHtmlEscaped());
    for (const KeyHelp& key : keys) {
        // The form of arg with two texts fills both places in one pass. Chained calls would search
        // the first text too, and a %2 within it would be replaced.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(key.keys.toHtmlEscaped(), key.does.toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

} // namespace

// These entries only describe: adding one binds no key, and a key changed where it is bound must
// be changed here too. The Alt letters R, B, L, T, C, S, Y and O all differ; a new one should as
// well, since Qt treats a shortcut shared by two controls of a window as ambiguous. The limit of
// two to eight hulls is typed out as well and has to follow the one compareSelected keeps.
std::vector<KeyHelp> WindowKeys() {
    return {
        {QStringLiteral("F1"), QStringLiteral("this overview; Esc closes it")},
        {QStringLiteral("F9"), QStringLiteral("hide or show the card")},
        {QStringLiteral("Ctrl+F"), QStringLiteral("to the search field, its text selected")},
        {QStringLiteral("Esc"), QStringLiteral("in the search field: empty it")},
        {QStringLiteral("Ctrl+Shift+Backspace"), QStringLiteral("clear every filter")},
        {QStringLiteral("Tab, Shift+Tab"),
         QStringLiteral("through the search, the filters, the sort, the buttons and the "
                        "table")},
        {QStringLiteral("Alt+R"),
         QStringLiteral("to the races: the arrows move, Space checks or clears a race")},
        {QStringLiteral("Alt+B"),
         QStringLiteral("Built by: any of the races checked, or all of them")},
        {QStringLiteral("Alt+L"), QStringLiteral("Cloaking device only: on or off")},
        {QStringLiteral("Alt+T"), QStringLiteral("to Tech level up to")},
        {QStringLiteral("Alt+C"), QStringLiteral("Compare, as Ctrl+Return")},
        {QStringLiteral("Alt+S"),
         QStringLiteral("Sort by: the column and order the table is sorted by")},
        {QStringLiteral("Alt+Y"),
         QStringLiteral("then by: a second sort for rows the first finds equal (as "
                        "Shift+click on a heading)")},
        {QStringLiteral("Up, Down, Page Up, Page Down, Home, End"),
         QStringLiteral("move through the table; the card follows")},
        {QStringLiteral("Shift+arrows, Ctrl+click, Shift+click"),
         QStringLiteral("choose several hulls; the count beside the filters says how many")},
        {QStringLiteral("Ctrl+Return, Ctrl+Enter"),
         QStringLiteral("compare the chosen hulls, two to eight")},
        {QStringLiteral("Alt+O"),
         QStringLiteral("the Columns menu: hide or show a column (a right click on a "
                        "heading opens it too)")},
        {QStringLiteral("Ctrl+C"),
         QStringLiteral("copy the current hull's card, as text, as a table and as a picture")},
        {QStringLiteral("Ctrl+Shift+C"),
         QStringLiteral("copy the rows on show, as sorted and filtered, for a spreadsheet")},
        {QStringLiteral("Ctrl+S"),
         QStringLiteral("save the rows on show, as sorted and filtered, with the columns on "
                        "show, as a workbook, CSV, TSV or a web page")},
        {QStringLiteral("F5"),
         QStringLiteral("read the game files again (Hullfinder also does so by itself when "
                        "they change)")},
    };
}

// Kept apart from WindowKeys because the same key can do something else here: Ctrl+C copies the
// comparison, where in the main window it copies the current hull's card.
std::vector<KeyHelp> CompareKeys() {
    return {
        {QStringLiteral("Ctrl+C"),
         QStringLiteral("copy the comparison: every figure a number, the marks in a column "
                        "of their own")},
        {QStringLiteral("Alt+D"), QStringLiteral("show only the rows whose hulls differ, or all")},
        {QStringLiteral("Esc"), QStringLiteral("close the compare window")},
    };
}

// The order is that of the page: the main window's keys, sorting, search, columns, then compare.
// The tags opened in the first literal are closed by the last one, so a section added between them
// needs to close only its own.
QString KeysOverviewHtml() {
    QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                  "<title>Hullfinder keys</title></head><body>"
                                  "<h1>Hullfinder keys</h1>");
    html += KeysTable(QStringLiteral("The table's window"), WindowKeys());
    html += QStringLiteral(
        "<p>Clicking a column's heading sorts by it; clicking again reverses the order. "
        "Shift+click on another heading sorts the rows it leaves tied by that column too "
        "(marked \u00b2 on its heading); again reverses that order.</p>");
    // This prose does not pass through toHtmlEscaped, so comparison signs in the examples are
    // written as entities; a bare less-than sign could be read as the start of a tag. The column
    // names in the examples have to stay names the search knows, or a reader who copies one gets a
    // part that cannot be read.
    html += QStringLiteral(
        "<h2>Search</h2>"
        "<p>The search keeps the hulls that match every part typed, in any order, without "
        "regard to letter case or accents:</p><ul>"
        "<li>a word: the name or the special note holds it (<code>scout</code>); "
        "\"several words\" in double quotes: held as one;</li>"
        "<li>a column, a comparison and a number: <code>cargo&gt;=200</code>, "
        "<code>beams&lt;=4</code>, <code>mass&lt;500</code>, <code>cost&gt;100</code>, "
        "<code>tech=5</code>; blanks around the comparison are allowed;</li>"
        "<li>a range: <code>tech 3-6</code> or <code>tech=3-6</code>, both ends "
        "included;</li>"
        "<li>a number alone: that hull number (<code>34</code>, <code>20-29</code>).</li>"
        "</ul><p>A column is named by its heading or its short heading (<code>dur</code>, "
        "<code>Trit.</code>, <code>ore</code>, <code>cost/cargo</code>, <code>races</code>); "
        "<code>builders=1</code> keeps the hulls one race builds. A part that cannot be read "
        "marks the field, and the line beneath it says what was not understood.</p>");
    // Promises that the choice of columns ends with the run; storing it between runs would make
    // this paragraph untrue.
    html += QStringLiteral("<h2>Columns</h2>"
                           "<p>Alt+O, or a right click on a heading, hides and shows columns; "
                           "the Name column always stays. The choice lasts until Hullfinder "
                           "ends: Hullfinder keeps no settings, so the next run opens with "
                           "the columns it always opens with.</p>");
    html += QStringLiteral("<h2>Compare</h2>");
    html += KeysTable(QStringLiteral("The compare window"), CompareKeys());
    // As the text has it, costs of 10, 30 and 30 give the low mark to the first hull and the high
    // mark to both others, while 20, 20 and 20 give no marks.
    html += QStringLiteral(
        "<p>In each row of figures, \u25b2 marks the highest value and \u25bc the lowest "
        "(every hull that has it), in bold and in colour; a row where every hull has the same "
        "value marks none. The marks say highest and lowest, not best and worst: a high "
        "cost or mass is high too.</p>");
    return html + QStringLiteral("</body></html>");
}

// Escape needs no code here: QDialog rejects itself on that key, which closes the window.
KeysOverview::KeysOverview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("keysOverview"));
    setWindowTitle(QStringLiteral("Hullfinder keys"));
    // The dialog is the parent and deletes the browser with itself, so text() is valid as long as
    // the dialog lives.
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("keys"));
    // No label stands beside the browser, so a screen reader takes its name from here.
    text_->setAccessibleName(QStringLiteral("Hullfinder keys"));
    // Otherwise a click on a link would make the browser load its target in place of the overview.
    text_->setOpenLinks(false);
    // The browser reads only the part of HTML that Qt's rich text supports, so a tag new to
    // KeysOverviewHtml has to be one of those to show here.
    text_->setHtml(KeysOverviewHtml());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(text_);
    // A starting size only: the window can be resized, and the browser scrolls what does not fit.
    resize(640, 640);
}

} // namespace hullfinder
