/*
 * Composes the game's pictures from the shared shapes and saves them as numbered BMP files. Each
 * picture is built in memory: a plain background, the stars or emblem, then the picture number on
 * top. The size and look of hull and race pictures are derived from the picture and race numbers,
 * so nothing has to be stored for them. WriteAllPictures makes the whole set and passes one set of
 * used numbers through every save, so two pictures can't end up in the same file.
 */
#include "demo/pictures.h"

#include "demo/demo_hulls.h"
#include "demo/demo_races.h"
#include "demo/indexed_bmp.h"
#include "demo/picture_noise.h"
#include "demo/picture_shapes.h"
#include "demo/pixel_font.h"

#include <QPainter>
#include <QString>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace demo {

namespace {

constexpr int kTitlePicture = 1;
constexpr int kHullPicturesOf104And105[] = {152, 153};

QImage BlankPicture(int width, int height, const QColor& background) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

// The picture number in the top left corner, over a dark shadow.
void DrawPictureNumber(QPainter& painter, int pictureNumber, int scale) {
    const std::string text = std::to_string(pictureNumber);
    // The shadow must come first, or it would cover part of the digits.
    DrawPixelText(painter, QPoint(3, 3), text, scale, Qt::black);
    DrawPixelText(painter, QPoint(2, 2), text, scale, QColor(255, 250, 200));
}

void SavePicture(const QImage& image, const std::filesystem::path& bmpFolder, int pictureNumber,
                 std::set<int>& written) {
    // The number is claimed before saving, so a repeat throws and leaves the first file as it was.
    if (!written.insert(pictureNumber).second) {
        throw std::logic_error("picture " + std::to_string(pictureNumber) + " made twice");
    }
    const std::filesystem::path path = bmpFolder / ("KAV" + std::to_string(pictureNumber) + ".BMP");
    SaveIndexedBmp(image, QString::fromStdString(path.string()));
}

} // namespace

QImage HullPicture(int pictureNumber) {
    const int width = PictureNoiseIn(pictureNumber, 1, 60, 120);
    // The height is 45-85% of the width, then clamped: 60 at 45% gives 27 and is raised to 40, 120
    // at 85% gives 102 and is cut to 96.
    const int height = std::clamp(width * PictureNoiseIn(pictureNumber, 2, 45, 85) / 100, 40, 96);
    const int hue = PictureNoiseIn(pictureNumber, 3, 0, 359);

    QImage image = BlankPicture(width, height, QColor::fromHsv((hue + 200) % 360, 150, 34));
    QPainter painter(&image);
    DrawStarfield(painter, image.rect(), pictureNumber);
    // The wider left margin holds the exhaust, which reaches 6% of the ship's length behind the
    // stern: at width 100 that is about 5 of the 10 pixels.
    DrawStarship(painter, image.rect().adjusted(width / 10, height / 8, -width / 14, -height / 8),
                 pictureNumber);
    DrawPictureNumber(painter, pictureNumber, width >= 100 ? 2 : 1);
    return image;
}

QImage RacePicture(int pictureNumber, int race, bool seal) {
    const int width = PictureNoiseIn(pictureNumber, 1, 60, 110);
    const int height = PictureNoiseIn(pictureNumber, 2, 50, 88);
    // Steps of 33 degrees keep all eleven races apart; race 11 wraps from 363 to 3.
    const int hue = race * 33 % 360;
    // Race 1 gets 4 points, race 4 gets 7 and race 5 is back to 3.
    const int points = 3 + race % 5;

    QImage image = BlankPicture(width, height, QColor::fromHsv(hue, 120, seal ? 40 : 70));
    QPainter painter(&image);
    if (seal) {
        DrawStarfield(painter, image.rect(), pictureNumber);
        DrawSealEmblem(painter, image.rect(), hue, points);
    } else {
        DrawShieldEmblem(painter, image.rect(), hue, points);
    }
    DrawPictureNumber(painter, pictureNumber, 1);
    return image;
}

QImage TitlePicture() {
    constexpr int kWidth = 320;
    constexpr int kHeight = 200;
    QImage image = BlankPicture(kWidth, kHeight, QColor(6, 8, 24));
    QPainter painter(&image);
    DrawStarfield(painter, image.rect(), kTitlePicture);
    // The area starts left of the image, so the ring's end is cut off while the planet, from x =
    // 10 to 130, stays whole.
    DrawRingedPlanet(painter, QRect(-30, 90, 200, 130), 28);
    DrawStarship(painter, QRect(170, 96, 120, 50), 7);
    DrawStarship(painter, QRect(220, 150, 70, 30), 11);

    const std::string_view title = "DEMO GAME";
    // The title is 212 pixels wide at scale 4, so it starts at x = 54; this shadow copy goes 2
    // pixels right and down.
    DrawPixelText(painter, QPoint((kWidth - PixelTextWidth(title, 4)) / 2 + 2, 26), title, 4,
                  QColor(60, 20, 10));
    DrawPixelText(painter, QPoint((kWidth - PixelTextWidth(title, 4)) / 2, 24), title, 4,
                  QColor(255, 200, 60));
    const std::string_view subtitle = "105 HULLS - 11 RACES";
    DrawPixelText(painter, QPoint((kWidth - PixelTextWidth(subtitle, 2)) / 2, 66), subtitle, 2,
                  QColor(170, 200, 255));
    DrawPictureNumber(painter, kTitlePicture, 1);
    return image;
}

void WriteAllPictures(const std::filesystem::path& bmpFolder) {
    std::set<int> written;
    SavePicture(TitlePicture(), bmpFolder, kTitlePicture, written);

    const auto& races = DemoRaces();
    for (int race = 1; race <= kRaceCount; ++race) {
        // Races count from 1, the array from 0. The first picture is the shield, the second the
        // seal.
        const auto& pictures = races[race - 1].Pictures;
        SavePicture(RacePicture(pictures[0], race, false), bmpFolder, pictures[0], written);
        SavePicture(RacePicture(pictures[1], race, true), bmpFolder, pictures[1], written);
    }

    for (const int number : kHullPicturesOf104And105) {
        SavePicture(HullPicture(number), bmpFolder, number, written);
    }
    // Every hull needs a picture number of its own, different from those used above, or
    // SavePicture throws.
    for (const DemoHull& hull : DemoHulls()) {
        SavePicture(HullPicture(hull.Picture), bmpFolder, hull.Picture, written);
    }
}

} // namespace demo
