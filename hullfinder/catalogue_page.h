#pragma once

// The hull catalogue as one web page: every hull's card as a picture, the
// table with Hullfinder's columns, and the few lines of script that sort and
// search it, all inside one HTML file that loads nothing from anywhere else.

#include "hullfinder/hull_columns.h"
#include "shipcard/card_content.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <array>
#include <string>
#include <vector>

namespace hullfinder {

// One hull's row and card: the card as a value, the card as painted (PNG)
// and the small picture beside its name (PNG; empty when there is none).
struct HullOnPage {
    shipcard::CardContent card;
    QByteArray cardPng;
    QSize cardSize;
    QByteArray thumbnailPng;
    QSize thumbnailSize;
    QString pictureFailure; // why the card has no picture of the hull, or empty
    // The card's PNG in base64 when made beside it (off the thread that
    // writes the page, docs/benchmarks.md); empty: made as the page is written.
    QByteArray cardPngBase64;
};

struct CataloguePage {
    QString gameFolderName;        // the game folder's own name
    QString program;               // the program and its version, "Hullfinder 1.0.0"
    QString date;                  // the day it was made, "2027-01-02"; empty: no date line
    std::vector<ColumnId> columns; // from shipcard/hull_columns.h, in order
    int sortedBy = -1; // the index in `columns` of the column the rows are sorted by, or -1
    bool descending = false;
    std::array<QString, gamedata::kRaceCount + 1> raceNames{}; // [race 1-11], for the race choice
    std::vector<HullOnPage> hulls;                             // the rows, in order
};

// The page as UTF-8 text. The same page gives the same text, byte for byte.
// Every text from the game files is written as text, whatever it holds; a
// Content-Security-Policy allows the page's own style and script (by their
// hashes) and data: pictures, and nothing else.
std::string CataloguePageBytes(const CataloguePage& page);
// The same page as a QString.
QString CataloguePageText(const CataloguePage& page);

// A text as HTML element content or attribute value (in double quotes):
// markup characters as references, control characters as numeric
// references, NUL as U+FFFD, since no HTML reader keeps one.
QString PageText(const QString& text);

} // namespace hullfinder
