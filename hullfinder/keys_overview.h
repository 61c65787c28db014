#pragma once

// F1: every key of Hullfinder, the search's syntax and the Compare marks,
// in a window of text that a screen reader reads line by line.

#include <QDialog>
#include <QString>

#include <vector>

class QTextBrowser;

namespace hullfinder {

struct KeyHelp {
    QString keys; // as the keyboard names them: "Ctrl+S"; several joined by ", "
    QString does;
};

// The main window's keys, in the order the overview lists them.
std::vector<KeyHelp> WindowKeys();
// The compare window's keys.
std::vector<KeyHelp> CompareKeys();

// The whole overview as an HTML document: the keys, how the search reads
// what is typed, what the Compare marks say, and that a choice of columns
// lasts for the run.
QString KeysOverviewHtml();

// The window titled "Hullfinder keys"; Escape closes it.
class KeysOverview : public QDialog {
    Q_OBJECT

public:
    explicit KeysOverview(QWidget* parent = nullptr);
    QTextBrowser* text() const { return text_; }

private:
    QTextBrowser* text_ = nullptr;
};

} // namespace hullfinder
