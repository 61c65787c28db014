// listing_phases PROGRAM FOLDER: the program's own start (ships, hullcard or
// hullfinder) on FOLDER, through formkit::RunProgram, and then what a player
// does next, each step marked for a trace of the system calls
// (listings_test.sh): before each step it asks for a file named
// "STEP.listing-phase" that never exists, so the trace shows where a step
// begins. The start ends once the window has been painted; the steps are
// Ships's card changes (each race, each hull of its list), Hullfinder's
// reload and card changes, and the rows a filter brings into view. Ends with
// the start's status when the start fails.

#include "HULLCARD/modStartup.h"
#include "SHIPS/frmShipsList.h"
#include "SHIPS/modStartup.h"
#include "formkit/program_start.h"
#include "hullfinder/hullfinder_start.h"
#include "hullfinder/hullfinder_window.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

// Marks the start of a step in the trace.
void Mark(const std::string& step) {
    const std::string name = step + ".listing-phase";
    [[maybe_unused]] const int absent = ::access(name.c_str(), F_OK);
}

// Handles every event posted so far, the repaints among them.
void Settle(QWidget& window) {
    window.repaint();
    QCoreApplication::processEvents();
}

void ShipsSteps(ships::frmShipsList& form) {
    for (int race = 0; race < form.lstRace->count(); ++race) {
        Mark("race-" + std::to_string(race + 1));
        form.lstRace->setCurrentRow(race);
        Settle(form);
        for (int hull = 1; hull < form.lstShips->count(); ++hull) {
            Mark("race-" + std::to_string(race + 1) + "-hull-" + std::to_string(hull + 1));
            form.lstShips->setCurrentRow(hull);
            Settle(form);
        }
    }
}

void HullfinderSteps(hullfinder::HullfinderWindow& window) {
    Mark("reload");
    window.reload();
    Settle(window);
    QTableView* table = window.table();
    for (int row = 1; row < table->model()->rowCount(); row += 17) {
        Mark("card-" + std::to_string(row + 1));
        table->setCurrentIndex(table->model()->index(row, 0));
        Settle(window);
    }
    Mark("filter");
    window.search()->setText(QStringLiteral("e"));
    Settle(window);
    Mark("scrolled");
    table->scrollToBottom();
    Settle(window);
}

// Runs `steps` once the window's first expose has been handled (the quit is
// queued behind it), then ends the event loop.
class AfterFirstFrame : public QObject {
public:
    explicit AfterFirstFrame(std::function<void()> steps) : steps_(std::move(steps)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            begin();
        }
        return false;
    }
    void begin() {
        if (started_) {
            return;
        }
        started_ = true;
        QTimer::singleShot(0, qApp, [this] {
            Mark("start-ended");
            steps_();
            Mark("steps-ended");
            QCoreApplication::exit(0);
        });
    }

private:
    std::function<void()> steps_;
    bool started_ = false;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ships|hullcard|hullfinder FOLDER\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const std::string folder = argv[2];
    const auto given = [folder] { return folder; };
    formkit::ProgramStart start;
    std::function<void(QWidget&)> steps;
    if (program == "ships") {
        start = ships::ShipsStart(given);
        steps = [](QWidget& window) { ShipsSteps(static_cast<ships::frmShipsList&>(window)); };
    } else if (program == "hullcard") {
        start = hullcard::HullcardStart("45", given);
        steps = [](QWidget&) {};
    } else if (program == "hullfinder") {
        start = hullfinder::HullfinderStart({folder}, given);
        steps = [](QWidget& window) {
            HullfinderSteps(static_cast<hullfinder::HullfinderWindow&>(window));
        };
    } else {
        std::fprintf(stderr, "%s: no program %s\n", argv[0], argv[1]);
        return 2;
    }
    std::unique_ptr<AfterFirstFrame> afterFirstFrame;
    start.showMainWindow = [show = start.showMainWindow, steps,
                            &afterFirstFrame](const std::string& gameFolder) {
        std::unique_ptr<QWidget> window = show(gameFolder);
        QWindow* handle = window->windowHandle();
        if (handle != nullptr) {
            QWidget& shown = *window;
            afterFirstFrame = std::make_unique<AfterFirstFrame>([&shown, steps] { steps(shown); });
            handle->installEventFilter(afterFirstFrame.get());
            if (handle->isExposed()) {
                afterFirstFrame->begin();
            }
        }
        // A window that never comes up ends the run instead of hanging it.
        QTimer::singleShot(60'000, qApp, [] { QCoreApplication::exit(3); });
        return window;
    };
    return formkit::RunProgram(argc, argv, start);
}
