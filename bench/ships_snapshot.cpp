/*
 * Copies the state of a loaded Ships window, both its public fields and what its widgets show, and
 * puts it on a newly built window. The card part is handed to the card snapshot's own pair of
 * functions. Each value taken has its counterpart on the setting side, so the two functions must
 * change together.
 */
#include "ships_snapshot.h"

#include "formkit/form_layout.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace bench {

namespace {

std::vector<QString> EntriesOf(const QListWidget* list) {
    std::vector<QString> entries;
    for (int row = 0; row < list->count(); ++row) {
        entries.push_back(list->item(row)->text());
    }
    return entries;
}

void SelectFirstQuietly(QListWidget* list) {
    // Blocks the signals only until the function returns; afterwards the list reports selections
    // again.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(0);
}

} // namespace

ShipsSnapshot TakeSnapshot(const ships::frmShipsList& window) {
    ShipsSnapshot values;
    values.banner = window.elements().lblCopyright->text();
    values.dataDir = window.DataDir;
    values.bitmapDir = window.BitmapDir;
    values.raceEntries = EntriesOf(window.lstRace);
    values.hullNames = window.HullNames;
    values.raceHulls = window.RaceHulls;
    values.currentRace = window.CurrentRace;
    values.simPicture = window.imgSim->pixmap();
    values.simName = window.imgSim->accessibleName();
    values.racePicture = window.imgRace->pixmap();
    values.raceName = window.imgRace->accessibleName();
    values.shipEntries = EntriesOf(window.lstShips);
    values.currentHull = window.CurrentHull;
    values.hull = window.Hull;
    values.card = TakeSnapshot(window.card(), window.Shown);
    return values;
}

void LoadFromMemory(ships::frmShipsList& window, const ShipsSnapshot& values) {
    window.elements().lblCopyright->setText(values.banner);
    window.DataDir = values.dataDir;
    window.BitmapDir = values.bitmapDir;
    // The race list is not cleared first, so the window must be new: a second call would append
    // every race again.
    for (const QString& entry : values.raceEntries) {
        window.lstRace->addItem(entry);
    }
    window.HullNames = values.hullNames;
    window.RaceHulls = values.raceHulls;
    // The selected row is always the first and is not part of the snapshot. As no handler runs,
    // the current race, the pictures and the ship list have to be set by hand below.
    SelectFirstQuietly(window.lstRace);

    window.CurrentRace = values.currentRace;
    formkit::ShowPicture(window.imgSim, values.simPicture);
    window.imgSim->setAccessibleName(values.simName);
    formkit::ShowPicture(window.imgRace, values.racePicture);
    window.imgRace->setAccessibleName(values.raceName);
    window.lstShips->clear();
    for (const QString& entry : values.shipEntries) {
        window.lstShips->addItem(entry);
    }
    SelectFirstQuietly(window.lstShips);

    window.CurrentHull = values.currentHull;
    window.Hull = values.hull;
    ShowFromMemory(window.card(), values.card);
}

} // namespace bench
