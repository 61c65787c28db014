#pragma once

// The hulls of a game folder as the catalogue page holds them: each card
// painted as Hullcard paints it, and the small picture beside its name.

#include "hullfinder/catalogue_page.h"
#include "hullfinder/rows_to_save.h"
#include "shipcard/hull_cards.h"

#include <string>
#include <vector>

namespace hullfinder {

// Each card painted with its hull's picture from `pictureDir` (read for that
// card alone, the small pictures once per picture number); a picture that
// cannot be read leaves the card without it and the row without its small
// picture, and is named under the card. Needs a QApplication.
std::vector<HullOnPage> HullsOnPage(const std::vector<shipcard::CardContent>& cards,
                                    const std::string& pictureDir);

// The page of every hull of a catalogue, in hull order, with the columns
// Hullfinder's table opens with (Hull first), sorted by hull number. `date`
// may be empty: no date line.
CataloguePage WholeCataloguePage(const shipcard::HullCards& catalogue,
                                 const std::string& pictureDir, const QString& gameFolderName,
                                 const QString& date);

// The page of the rows Ctrl+S saves, in their order and columns.
CataloguePage PageOfRows(const RowsToSave& rows, const QString& date);

// The name of the game folder, as the window's title and the page show it:
// its last component, trailing slashes aside.
QString GameFolderName(const std::string& gameFolder);

} // namespace hullfinder
