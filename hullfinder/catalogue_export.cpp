#include "hullfinder/catalogue_export.h"

#include "formkit/failure.h"
#include "gamedata/game_data_error.h"
#include "gamedata/paths.h"
#include "hullfinder/picture_shelf.h"
#include "shipcard/card_picture.h"
#include "shipcard/game_picture.h"
#include "shipcard/png_writer.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <thread>

namespace hullfinder {

namespace {

// A hull's picture as read, or why it could not be.
struct ReadPicture {
    QPixmap picture;
    QString failure;
};

ReadPicture ReadHullPicture(const std::string& pictureDir, std::int16_t number) {
    try {
        return {shipcard::LoadPicture(gamedata::PicturePath(pictureDir, number)), {}};
    } catch (const gamedata::GameDataError& error) {
        // The picture by its path in the game folder: the page tells no one
        // where the player keeps it, and stays the same wherever it lies.
        std::string message = error.what();
        const std::string gameFolder =
            std::filesystem::path(pictureDir).parent_path().parent_path().string() + "/";
        if (message.starts_with(gameFolder)) {
            message.erase(0, gameFolder.size());
        }
        return {{}, formkit::ReportText(message)};
    }
}

// The small picture beside a name, as small as the table's, as PNG; none
// for no picture.
struct Thumbnail {
    QByteArray png;
    QSize size;
};

Thumbnail ThumbnailOf(const QPixmap& picture) {
    if (picture.isNull()) {
        return {};
    }
    const QImage full = picture.toImage();
    const QImage small = full.height() <= kSmallPictureHeight
                             ? full
                             : full.scaledToHeight(kSmallPictureHeight, Qt::SmoothTransformation);
    return {shipcard::PngBytes(small), small.size()};
}

// The race names as the race choice offers them: trimmed, [race 1-11].
std::array<QString, gamedata::kRaceCount + 1> RaceNamesOnPage(const gamedata::RaceNameList& names) {
    std::array<QString, gamedata::kRaceCount + 1> onPage{};
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        onPage[static_cast<std::size_t>(race)] =
            QString::fromStdU16String(names[static_cast<std::size_t>(race)]).trimmed();
    }
    return onPage;
}

QString ProgramName() {
    return QStringLiteral("Hullfinder " SHIPCARD_VERSION);
}

} // namespace

std::vector<HullOnPage> HullsOnPage(const std::vector<shipcard::CardContent>& cards,
                                    const std::string& pictureDir) {
    const shipcard::CardPainter painter;
    std::map<std::int16_t, Thumbnail> thumbnails;
    std::vector<HullOnPage> hulls;
    hulls.reserve(cards.size());
    // The cards are painted here, where the widgets live, and deflated into
    // PNG meanwhile on as many threads as the machine runs at once, a few
    // cards in hand at most: deflating took two thirds of the page's time
    // (docs/benchmarks.md).
    const std::size_t inHand = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<QByteArray>> cardPngs;
    cardPngs.reserve(cards.size());
    for (const shipcard::CardContent& card : cards) {
        // Read for each card, not kept: one hull's picture in memory at a
        // time, however large the game's pictures are.
        const ReadPicture picture = ReadHullPicture(pictureDir, card.picture);
        auto thumbnail = thumbnails.find(card.picture);
        if (thumbnail == thumbnails.end()) {
            thumbnail = thumbnails.emplace(card.picture, ThumbnailOf(picture.picture)).first;
        }
        const QImage painted = painter.paint(card, picture.picture);
        if (cardPngs.size() >= inHand) {
            cardPngs[cardPngs.size() - inHand].wait();
        }
        cardPngs.push_back(
            // On a thread of its own; here, when no thread can be had.
            std::async(std::launch::async | std::launch::deferred,
                       [painted] { return shipcard::PngBytes(painted); }));
        hulls.push_back({card,
                         {},
                         painted.size(),
                         thumbnail->second.png,
                         thumbnail->second.size,
                         picture.failure});
    }
    for (std::size_t i = 0; i < hulls.size(); ++i) {
        hulls[i].cardPng = cardPngs[i].get();
    }
    return hulls;
}

CataloguePage WholeCataloguePage(const shipcard::HullCards& catalogue,
                                 const std::string& pictureDir, const QString& gameFolderName,
                                 const QString& date) {
    CataloguePage page;
    page.gameFolderName = gameFolderName;
    page.program = ProgramName();
    page.date = date;
    // The columns Hullfinder's table opens with, sorted as it opens.
    for (const ColumnId column : TableColumns()) {
        if (ShownAtFirst(column)) {
            page.columns.push_back(column);
        }
    }
    page.sortedBy = 0;
    page.raceNames = RaceNamesOnPage(shipcard::ShortRaceNames(catalogue));
    page.hulls = HullsOnPage(catalogue.cards, pictureDir);
    return page;
}

CataloguePage PageOfRows(const RowsToSave& rows, const QString& date) {
    CataloguePage page;
    page.gameFolderName = rows.gameFolderName;
    page.program = ProgramName();
    page.date = date;
    page.columns = rows.columns;
    page.sortedBy = rows.sortedBy;
    page.descending = rows.descending;
    page.raceNames = RaceNamesOnPage(rows.raceNames);
    page.hulls = HullsOnPage(rows.cards, rows.pictureDir);
    return page;
}

QString GameFolderName(const std::string& gameFolder) {
    const std::filesystem::path folder(gameFolder);
    std::string name = folder.filename().string();
    if (name.empty()) {
        name = folder.parent_path().filename().string();
    }
    if (name.empty()) {
        name = gameFolder;
    }
    return QString::fromStdString(name);
}

} // namespace hullfinder
