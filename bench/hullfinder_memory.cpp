// hullfinder_memory [RELOADS [COMPARES]]: Hullfinder's memory as it is used
// for long. The window on the demo game, shown (offscreen), reloads its game
// folder RELOADS times (4000 unless given), then compares one pair of hulls
// COMPARES times (300), then COMPARES other pairs, each time two other hulls,
// until every hull has been compared. Prints the resident memory after the
// first reload and after the last, after the first comparison and after the
// last of each kind, and each last one's ratio to its first.

#include "long_use_window.h"

#include "hullfinder/hullfinder_window.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The process's resident memory in KiB, from the kernel's own account.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CompareRows(hullfinder::HullfinderWindow& window, int first) {
    QTableView* table = window.table();
    const int rows = table->model()->rowCount();
    QItemSelectionModel* selection = table->selectionModel();
    const QModelIndex a = table->model()->index(first % rows, 0);
    const QModelIndex b = table->model()->index((first * 7 + 1) % rows, 0);
    selection->select(a, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selection->select(b, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    window.compareSelected();
    Settle();
}

void Print(const char* what, long first, long last) {
    std::printf("%-12s first %8ld KiB  last %8ld KiB  x first %.3f\n", what, first, last,
                static_cast<double>(last) / static_cast<double>(first));
}

} // namespace

int main(int argc, char** argv) {
    const int reloads = argc > 1 ? std::atoi(argv[1]) : 4000;
    const int compares = argc > 2 ? std::atoi(argv[2]) : 300;
    QApplication app(argc, argv);
    const auto shown = bench::ShowHullfinderForLongUse();
    hullfinder::HullfinderWindow& window = *shown;
    Settle();

    window.reload();
    Settle();
    const long firstReload = ResidentKiB();
    for (int reload = 1; reload < reloads; ++reload) {
        window.reload();
        Settle();
    }
    const long lastReload = ResidentKiB();

    CompareRows(window, 0);
    const long firstCompare = ResidentKiB();
    for (int compare = 1; compare < compares; ++compare) {
        CompareRows(window, 0);
    }
    const long lastSamePair = ResidentKiB();
    for (int compare = 1; compare < compares; ++compare) {
        CompareRows(window, compare);
    }
    const long lastOtherPairs = ResidentKiB();

    Print("reloads", firstReload, lastReload);
    Print("same pair", firstCompare, lastSamePair);
    Print("other pairs", firstCompare, lastOtherPairs);
    return window.failureBar()->isVisible() ? 1 : 0;
}
