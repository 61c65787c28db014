#pragma once

#include "SHIPS/ships_layout.h"
#include "gamedata/hull_record.h"
#include "gamedata/race_hull_table.h"
#include "shipcard/card_content.h"
#include "shipcard/card_elements.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace ships {

// The one window of Ships: the eleven races, the hulls the chosen race can
// build, and the ship card of the chosen hull.
class frmShipsList : public QWidget {
    Q_OBJECT

public:
    explicit frmShipsList(std::string programFolder, QWidget* parent = nullptr);

    void Form_Load();
    void lstRace_Click();
    void ShowRace();
    void lstShips_Click();

    // Ctrl+C: the card on show, as plain text, as an HTML table and as a
    // picture of the card's elements as painted, without the lists and the
    // banner.
    void CopyCardToClipboard() const;
    // Ctrl+Shift+C: the Hulls sheet of every hull's card, read afresh, as
    // tab-separated text and as an HTML table.
    void CopyHullSheetToClipboard() const;

    // The card's elements and the banner.
    const ShipsElements& elements() const { return elements_; }
    const shipcard::CardElements& card() const { return elements_; }

    std::string DataDir;
    std::string BitmapDir;
    std::int16_t CurrentRace = 0;
    std::int16_t CurrentHull = 0;
    gamedata::HullRecord Hull;
    std::array<QString, gamedata::kHullCount + 1> HullNames; // by hull number; 0 stays empty
    gamedata::RaceHullTable RaceHulls;
    shipcard::CardContent Shown; // the card on show

    QListWidget* lstRace = nullptr;
    QListWidget* lstShips = nullptr;
    QLabel* imgRace = nullptr;
    QLabel* imgSim = nullptr;

private:
    std::string programFolder_;
    ShipsElements elements_;
    std::vector<const QWidget*> cardParts_; // every element of the card, captions included
};

// The selected entry's index, or -1 when nothing is selected.
int SelectedIndex(const QListWidget* list);

} // namespace ships
