#include "hullfinder/catalogue_export.h"

#include "formkit/failure.h"
#include "gamedata/game_data_error.h"
#include "gamedata/paths.h"
#include "hullfinder/picture_shelf.h"
#include "hullfinder/png_workers.h"
#include "shipcard/card_picture.h"
#include "shipcard/game_picture.h"
#include "shipcard/png_writer.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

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

Thumbnail ThumbnailOf(const QImage& full, shipcard::PngWriter& writer) {
    const QImage small = full.height() <= kSmallPictureHeight
                             ? full
                             : full.scaledToHeight(kSmallPictureHeight, Qt::SmoothTransformation);
    return {writer.write(small), small.size()};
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
    std::vector<HullOnPage> hulls;
    hulls.reserve(cards.size());
    // Each written by a worker where it stands, and read once all are written.
    std::vector<QByteArray> cardPngs(cards.size());
    std::vector<QByteArray> cardPngsBase64(cards.size());
    std::map<std::int16_t, std::unique_ptr<Thumbnail>> thumbnails;
    std::vector<const Thumbnail*> thumbnailOfHull;
    {
        // The cards are painted here, where the widgets live, and written as
        // PNG meanwhile by the workers, which hand each canvas back to paint
        // the next card on: deflating took two thirds of the page's time,
        // and fresh memory for each card a good part of the rest
        // (docs/benchmarks.md).
        PngWorkers workers(PngWorkers::WritersForThisMachine(), painter.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const shipcard::CardContent& card = cards[i];
            // Read for each card, not kept: one hull's picture in memory at
            // a time, however large the game's pictures are.
            const ReadPicture picture = ReadHullPicture(pictureDir, card.picture);
            auto [thumbnail, isNew] = thumbnails.try_emplace(card.picture);
            if (isNew) {
                thumbnail->second = std::make_unique<Thumbnail>();
                if (!picture.picture.isNull()) {
                    workers.run([full = picture.picture.toImage(),
                                 &small = *thumbnail->second](shipcard::PngWriter& writer) {
                        small = ThumbnailOf(full, writer);
                    });
                }
            }
            thumbnailOfHull.push_back(thumbnail->second.get());
            QImage canvas = workers.canvas();
            painter.paint(card, picture.picture, canvas);
            hulls.push_back({card, {}, canvas.size(), {}, {}, picture.failure, {}});
            workers.run([&workers, &png = cardPngs[i], &base64 = cardPngsBase64[i],
                         painted = std::move(canvas)](shipcard::PngWriter& writer) mutable {
                png = writer.write(painted);
                workers.handBack(std::move(painted));
                base64 = png.toBase64();
            });
        }
        workers.finish();
    }
    for (std::size_t i = 0; i < hulls.size(); ++i) {
        hulls[i].cardPng = std::move(cardPngs[i]);
        hulls[i].cardPngBase64 = std::move(cardPngsBase64[i]);
        hulls[i].thumbnailPng = thumbnailOfHull[i]->png;
        hulls[i].thumbnailSize = thumbnailOfHull[i]->size;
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
