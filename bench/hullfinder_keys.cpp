// hullfinder_keys [--rows N] [--rounds R] [--only ours|stock] [--grab PREFIX]:
// what a player waits for in Hullfinder's table, from the event to the table
// repainted on the screen, in the window at its opening size (1366 by 720)
// under a real X server (hullfinder_keys.sh runs it under Xvfb): a filter
// keystroke (a letter typed into the search, or taken back), a sort click on
// a heading, and a selection change (Down in the table). Each is timed from
// the event's delivery until every event it caused has been handled (the
// filter, the deferred layout, the repaint) and the X server has answered a
// request sent after the repainted pixels: so the pixels are on its screen.
//
// Each round times every action once with the table's own delegate
// ("ours") and once with Qt's stock QStyledItemDelegate ("stock"), in a
// random order, and prints each one's median, 10th and 90th percentile and
// the ratios of ours to stock. A keystroke that completes a condition of
// the search ("cargo>=200 beams<=4 tech 3-" and a digit, then taken back)
// is timed too, and set against the plain keystroke of the same run. With
// --rows the table shows N rows instead of the game's 105: the demo game's
// cards, repeated under numbered names. --only times one delegate alone,
// for a profile of it (callgrind counts each action's function apart).
// --grab writes PREFIX-ours.png and PREFIX-stock.png, the window as each
// paints it.

#include "long_use_window.h"

#include "hullfinder/hull_list_model.h"
#include "hullfinder/hullfinder_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Counts the table's paints, to tell when the events a step caused have
// all been handled.
class PaintCount : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// A request the X server answers only after every request sent before it.
void WaitForTheServer() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return; // offscreen, for the smoke run
    }
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection != nullptr) {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}

// Handles events until two passes in a row paint nothing more, then waits
// for the server.
void Settle(const PaintCount& count) {
    for (int idle = 0; idle < 2;) {
        const int before = count.paints;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        idle = count.paints == before ? idle + 1 : 0;
    }
    WaitForTheServer();
}

void Key(QWidget* to, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &release);
}

void Click(QWidget* on, QPoint at) {
    const QPointF local(at);
    const QPointF global(on->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(on, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(on, &release);
}

// The demo game's cards, repeated under numbered names, `rows` of them.
std::vector<shipcard::CardContent> ManyCards(const std::vector<shipcard::CardContent>& game,
                                             int rows) {
    std::vector<shipcard::CardContent> cards;
    for (int row = 0; row < rows; ++row) {
        shipcard::CardContent card = game[static_cast<std::size_t>(row) % game.size()];
        card.hull = static_cast<std::int16_t>(row % 30000 + 1);
        card.name += QStringLiteral(" ") + QString::number(row + 1);
        cards.push_back(std::move(card));
    }
    return cards;
}

// Each action timed in milliseconds from its event to the screen; each in a
// function of its own, so that a profile (callgrind) counts each apart.
double Milliseconds(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

[[gnu::noinline]] double TimedKeystroke(QWidget* search, int key, const QString& text,
                                        const PaintCount& count) {
    QElapsedTimer clock;
    clock.start();
    Key(search, key, text);
    Settle(count);
    return Milliseconds(clock);
}

// The digit that completes the search's last condition, or its taking back
// (Backspace): apart from TimedKeystroke, so that a profile tells a plain
// keystroke's cost from this one's.
[[gnu::noinline]] double TimedConditionKeystroke(QLineEdit* search,
                                                 const std::pair<int, QString>* digit,
                                                 const PaintCount& count) {
    QElapsedTimer clock;
    clock.start();
    if (digit != nullptr) {
        Key(search, digit->first, digit->second);
    } else {
        Key(search, Qt::Key_Backspace);
    }
    Settle(count);
    return Milliseconds(clock);
}

[[gnu::noinline]] double TimedSortClick(QHeaderView* header, int section, const PaintCount& count) {
    const QPoint heading(header->sectionViewportPosition(section) +
                             header->sectionSize(section) / 2,
                         header->height() / 2);
    QElapsedTimer clock;
    clock.start();
    Click(header->viewport(), heading);
    Settle(count);
    return Milliseconds(clock);
}

[[gnu::noinline]] double TimedSelectionChange(QTableView* table, int key, const PaintCount& count) {
    QElapsedTimer clock;
    clock.start();
    Key(table, key);
    Settle(count);
    return Milliseconds(clock);
}

struct Figures {
    double median = 0, p10 = 0, p90 = 0;
};

Figures FiguresOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const auto at = [&times](double share) {
        return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    };
    return {at(0.5), at(0.1), at(0.9)};
}

} // namespace

int main(int argc, char** argv) {
    int rows = 0;
    int rounds = 100;
    std::string grab;
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rows") == 0) {
            rows = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--rounds") == 0) {
            rounds = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--only") == 0) {
            only = argv[i + 1];
        } else if (std::strcmp(argv[i], "--grab") == 0) {
            grab = argv[i + 1];
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hullfinder"));
    const auto shown = bench::ShowHullfinderForLongUse();
    hullfinder::HullfinderWindow& window = *shown;
    QTableView* table = window.table();
    PaintCount count;
    table->viewport()->installEventFilter(&count);
    QElapsedTimer waited;
    waited.start();
    while ((window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) &&
           waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Once shown, the window watches the picture folder and reads the game
    // again: the many cards come after that.
    while (window.picturesAwaitWatch() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (rows > 0) {
        window.hulls()->setCards(ManyCards(window.hulls()->cards(), rows));
    }
    Settle(count);

    QAbstractItemDelegate* ours = table->itemDelegate();
    QStyledItemDelegate stock;
    const std::map<std::string, QAbstractItemDelegate*> delegates = {{"ours", ours},
                                                                     {"stock", &stock}};
    // The stock delegate within the table's own grid; ours paints the grid.
    const auto Use = [&](const std::string& name) {
        table->setItemDelegate(delegates.at(name));
        table->setShowGrid(name == "stock");
    };
    if (!grab.empty()) {
        for (const char* name : {"ours", "stock"}) {
            Use(name);
            Settle(count);
            window.grab().save(QString::fromStdString(grab + "-" + name + ".png"));
        }
    }

    // Letters that keep more or fewer of the rows on show.
    const std::vector<std::pair<int, QString>> typing = {
        {Qt::Key_K, QStringLiteral("k")}, {Qt::Key_T, QStringLiteral("t")},
        {Qt::Key_W, QStringLiteral("w")}, {Qt::Key_G, QStringLiteral("g")},
        {Qt::Key_H, QStringLiteral("h")}, {Qt::Key_M, QStringLiteral("m")}};
    // Digits that complete the last condition of kConditions.
    const QString kConditions = QStringLiteral("cargo>=200 beams<=4 tech 3-");
    const std::vector<std::pair<int, QString>> digits = {{Qt::Key_6, QStringLiteral("6")},
                                                         {Qt::Key_5, QStringLiteral("5")},
                                                         {Qt::Key_4, QStringLiteral("4")}};
    QHeaderView* header = table->horizontalHeader();
    const std::vector<int> sortedBy = {1, 2, 0};
    std::map<std::string, std::vector<double>> times;
    std::mt19937 order(20270102);
    std::vector<std::string> names = {"ours", "stock"};
    if (only == "ours" || only == "stock") {
        names = {only};
    }
    int step = 0;
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(names.begin(), names.end(), order);
        for (const std::string& name : names) {
            Use(name);
            Settle(count);
            // A letter typed into the empty search, then taken back.
            const auto& [key, text] = typing[static_cast<std::size_t>(step) % typing.size()];
            times[name + " keystroke"].push_back(TimedKeystroke(window.search(), key, text, count));
            times[name + " keystroke"].push_back(
                TimedKeystroke(window.search(), Qt::Key_Backspace, {}, count));
            // The conditions typed but their last digit, untimed; the digit
            // and its taking back, timed.
            window.search()->setText(kConditions);
            Settle(count);
            const auto& digit = digits[static_cast<std::size_t>(step) % digits.size()];
            times[name + " condition"].push_back(
                TimedConditionKeystroke(window.search(), &digit, count));
            times[name + " condition"].push_back(
                TimedConditionKeystroke(window.search(), nullptr, count));
            window.search()->clear();
            Settle(count);
            const int section = sortedBy[static_cast<std::size_t>(step % 3)];
            times[name + " sort"].push_back(TimedSortClick(header, section, count));
            times[name + " selection"].push_back(
                TimedSelectionChange(table, step % 8 < 4 ? Qt::Key_Down : Qt::Key_Up, count));
        }
        ++step;
    }
    Use("ours");

    std::printf("%d rows, %d rounds, %s\n", window.hulls()->rowCount(), rounds,
                qPrintable(QGuiApplication::platformName()));
    std::printf("%-16s %10s %10s %10s %10s %10s\n", "action", "median ms", "x stock", "p10 ms",
                "x stock", "p90 ms");
    for (const char* action : {"keystroke", "condition", "sort", "selection"}) {
        for (const char* name : {"ours", "stock"}) {
            if (times[std::string(name) + " " + action].empty()) {
                continue;
            }
            const Figures figures = FiguresOf(times[std::string(name) + " " + action]);
            const Figures base =
                FiguresOf(times[(names.size() > 1 ? std::string("stock") : std::string(name)) +
                                " " + action]);
            std::printf("%-16s %10.2f %10.2f %10.2f %10.2f %10.2f\n",
                        (std::string(name) + " " + action).c_str(), figures.median,
                        figures.median / base.median, figures.p10, figures.p10 / base.p10,
                        figures.p90);
        }
    }
    const std::string mine = names.size() > 1 ? "ours" : names.front();
    const Figures plain = FiguresOf(times[mine + " keystroke"]);
    const Figures condition = FiguresOf(times[mine + " condition"]);
    std::printf("condition / plain keystroke (%s): median %.2f, p90 %.2f\n", mine.c_str(),
                condition.median / plain.median, condition.p90 / plain.p90);
    return 0;
}
