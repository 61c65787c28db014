#pragma once

#include "gamedata/hull_record.h"
#include "gamedata/race_hull_table.h"
#include "shipcard/card_content.h"
#include "shipcard/card_elements.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>

class QPushButton;

namespace hullcard {

// The one window of Hullcard: the ship card of the hull named on the command
// line, closed with its picture button or the G key.
class frmHullcard : public QWidget {
    Q_OBJECT

public:
    // `programFolder` is where the game files lie; `commandLine` the text
    // after the program name.
    frmHullcard(std::string programFolder, std::string commandLine, QWidget* parent = nullptr);

    void Form_Load();
    void Form_KeyDown(int KeyCode, int Shift);
    void cmdAction_Click(int Index);

    const shipcard::CardElements& card() const { return card_; }

    std::string DataDir;
    std::string BitmapDir;
    std::int16_t CurrentHull = 0;
    gamedata::HullRecord Hull;
    gamedata::RaceHullTable RaceHulls;
    shipcard::CardContent Shown; // the card on show

protected:
    // Every key reaches the window before the element that has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string programFolder_;
    std::string commandLine_;
    shipcard::CardElements card_;
    QPushButton* cmdAction0_ = nullptr;
    // The key press on its way up from element to parent, and its last stop;
    // only compared, never read.
    const QEvent* keyInFlight_ = nullptr;
    QPointer<QWidget> lastStop_;
};

} // namespace hullcard
