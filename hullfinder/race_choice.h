#pragma once

#include "gamedata/race_names.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QListWidget;

namespace hullfinder {

// The race filter: any number of races checked in one list (one stop in
// the tab order; the arrows move, Space checks), and whether a hull must be
// built by any of them or by all of them. None checked keeps every hull.
class RaceChoice : public QWidget {
    Q_OBJECT

public:
    explicit RaceChoice(QWidget* parent = nullptr);

    // The races by the names the card shows, blanks trimmed; the checks stay.
    void setRaceNames(const gamedata::RaceNameList& names);

    // The races checked, 1-11 in race order.
    std::vector<int> races() const;
    void setRaces(const std::vector<int>& races);
    // True for "built by all of them".
    bool allOfThem() const;
    void setAllOfThem(bool all);

    QListWidget* list() const { return list_; }
    QComboBox* match() const { return match_; }

signals:
    // A race checked or cleared, or the match changed.
    void changed();

private:
    // Eleven races in two columns.
    static constexpr int kRowsOfRaces = 6;
    void fitHeight();

    QListWidget* list_ = nullptr;
    QComboBox* match_ = nullptr;
};

} // namespace hullfinder
