/*
 * Builds a complete window from the demo tables and the layout constants, already filled for the
 * first race and its first hull. BareShipsWindow makes the widgets, fills both lists, and then has
 * FillCard write the card. The two steps are tied together by object names: SetText and FillCard
 * find their labels by name, so every label must be made and named before a text is set. The
 * window owns its child widgets, and the caller owns the window. A QApplication must exist first,
 * since widgets, pixmaps and the screen lookup need it.
 */
#include "bare_ships_window.h"

#include "SHIPS/ships_layout.h"
#include "demo/demo_hulls.h"
#include "demo/demo_races.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace bench {

namespace {

using formkit::Face;
using formkit::Twips;
namespace layout = ships::layout;

// The window's pieces made with Qt calls alone, in the same fonts, colours
// and sizes as Ships's own; only the element table and the colour values
// are shared, no code.

QRect Pixels(const Twips& box) {
    // Adding 7 before the division rounds values from zero up to the nearest pixel: 37 twips give
    // 44 / 15 = 2, and 38 give 45 / 15 = 3.
    const auto px = [](int twips) { return (twips + 7) / 15; };
    return {px(box.left), px(box.top), px(box.width), px(box.height)};
}

void Colour(QWidget* widget, QRgb text) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::black);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    widget->setPalette(palette);
    // A child label paints no background of its own by default; this makes it fill itself with the
    // Window colour set above.
    widget->setAutoFillBackground(true);
}

QFont PlainFont(Face face) {
    QFont font(face == Face::WindowDefault ? QStringLiteral("Liberation Sans")
                                           : QStringLiteral("Liberation Serif"));
    // WindowDefault gets 8.25 points and Serif 9.75; a face that is neither gets 12 points, in
    // Liberation Serif.
    font.setPointSizeF(face == Face::WindowDefault ? 8.25 : face == Face::Serif ? 9.75 : 12);
    font.setBold(true);
    return font;
}

QLabel* AddPlainLabel(QWidget* window, const formkit::LabelRow& row) {
    auto* label = new QLabel(QString::fromUtf8(row.caption), window);
    label->setObjectName(QString::fromUtf8(row.name));
    label->setGeometry(Pixels(row.box));
    label->setFont(PlainFont(row.face));
    label->setAlignment(row.alignment | Qt::AlignTop);
    label->setWordWrap(row.wordWrap);
    // Keeps Qt from examining the text and showing it as rich text if it looks like markup.
    label->setTextFormat(Qt::PlainText);
    if (row.wordWrap) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // This order matters, because setTextInteractionFlags itself changes the focus policy to
        // click focus.
        label->setFocusPolicy(Qt::NoFocus);
    }
    Colour(label, row.colour);
    return label;
}

QLabel* AddPlainPictureBox(QWidget* window, const Twips& box) {
    auto* picture = new QLabel(window);
    // Only the corner of the box counts here; the size stays zero until Show takes it from the
    // picture.
    picture->setGeometry(Pixels({box.left, box.top, 0, 0}));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

void Show(QLabel* box, const QPixmap& picture) {
    box->setPixmap(picture);
    box->resize(picture.size());
}

QListWidget* AddPlainList(QWidget* window, const Twips& box) {
    auto* list = new QListWidget(window);
    list->setGeometry(Pixels(box));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view measure one item and use that size for the others; it holds because the rows
    // are single lines in one font.
    list->setUniformItemSizes(true);
    Colour(list, formkit::kGreen);
    return list;
}

// Pads with spaces to 30 characters, so a name of 9 gets 21 spaces. A longer name is not cut.
QString HullName(const demo::DemoHull& hull) {
    return QString::fromLatin1(hull.Name).leftJustified(30, u' ');
}

// The folder must end in a slash, since the file name is appended directly. Number 7 gives
// KAV7.BMP, with no leading zeros. A file that cannot be loaded gives a null pixmap.
QPixmap Picture(const QString& bitmapDir, int number) {
    return QPixmap(bitmapDir + QStringLiteral("KAV%1.BMP").arg(number), "BMP");
}

// Needs a QLabel of this name to be in the window already, because the result of the search is
// used at once.
void SetText(QWidget* window, const char* name, const QString& text) {
    window->findChild<QLabel*>(QString::fromUtf8(name))->setText(text);
}

// The card of hull `number`, as Ships fills it.
void FillCard(QWidget* window, int number, const demo::DemoHull& hull) {
    // Shows the picture number, not the hull number passed in as `number`.
    SetText(window, "lblNumber", QString::number(hull.Picture));
    SetText(window, "lblHull", HullName(hull));
    SetText(window, "lblBeam",
            hull.BeamWeapons > 0 ? QStringLiteral("Beam Weapons :%1").arg(hull.BeamWeapons)
                                 : QString());
    // Fighter bays win over torpedo tubes: 3 bays and 2 tubes show only the bays. With neither,
    // the text is empty.
    SetText(window, "lblTorp",
            hull.FighterBays > 0 ? QStringLiteral("Fighter Bays :%1").arg(hull.FighterBays)
            : hull.TorpTubes > 0 ? QStringLiteral("Torp Tubes   :%1").arg(hull.TorpTubes)
                                 : QString());
    const std::pair<const char*, int> figures[] = {
        {"lblMass", hull.Mass},      {"lblCargo", hull.CargoRoom}, {"lblFuel", hull.FuelTank},
        {"lblEngine", hull.Engines}, {"lblTech", hull.TechLevel},  {"lblCrew", hull.CrewSize},
        {"lblCost", hull.HullCost},  {"lblEleD", hull.Duranium},   {"lblEleT", hull.Tritanium},
        {"lblEleM", hull.Molybdenum}};
    for (const auto& [name, value] : figures) {
        SetText(window, name, QString::number(value));
    }
    const auto& races = demo::DemoRaces();
    for (std::size_t race = 0; race < races.size(); ++race) {
        const auto& raceSlots = races[race].Hulls;
        // A race builds the hull if the number stands in one of its slots. Races count from 0 here
        // but from 1 in the label names, so index 0 goes to lblRace(1).
        const bool builds =
            std::find(raceSlots.begin(), raceSlots.end(), number) != raceSlots.end();
        auto* label = window->findChild<QLabel*>(QStringLiteral("lblRace(%1)").arg(race + 1));
        label->setText(QString::fromLatin1(races[race].ShortName));
        Colour(label, builds ? shipcard::kAvailable : shipcard::kNotAvailable);
    }
    // A child hidden explicitly stays hidden when its window is shown later.
    window->findChild<QLabel*>(QStringLiteral("lblCloak"))->hide();
}

} // namespace

std::unique_ptr<QWidget> BareShipsWindow(const QString& bitmapDir) {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window);
    window->setWindowTitle(QStringLiteral("Ships"));
    Colour(window.get(), Qt::white);
    window->setFont(PlainFont(Face::WindowDefault));

    const demo::DemoRace& race = demo::DemoRaces().front();
    // Pictures[1] is the race picture and Pictures[0] the sim one, so the indexes run against the
    // order of these two lines.
    Show(AddPlainPictureBox(window.get(), layout::kImgRace), Picture(bitmapDir, race.Pictures[1]));
    Show(AddPlainPictureBox(window.get(), layout::kImgSim), Picture(bitmapDir, race.Pictures[0]));
    QListWidget* ships = AddPlainList(window.get(), layout::kLstShips);
    QLabel* shipPicture = AddPlainPictureBox(window.get(), layout::kImgShip);
    for (const auto& row : layout::kLabels) {
        AddPlainLabel(window.get(), row.label);
    }
    for (int r = 1; r <= demo::kRaceCount; ++r) {
        const formkit::LabelRow row{"", layout::RaceLabelBox(r), layout::kRaceLabelColour,
                                    layout::kRaceLabelFace};
        // The row carries an empty name, so the label gets its real one here; FillCard looks it up
        // by exactly this text.
        AddPlainLabel(window.get(), row)->setObjectName(QStringLiteral("lblRace(%1)").arg(r));
    }
    QListWidget* races = AddPlainList(window.get(), layout::kLstRace);

    SetText(window.get(), "lblCopyright", layout::kBanner);
    for (const demo::DemoRace& each : demo::DemoRaces()) {
        races->addItem(QString::fromLatin1(each.ShortName));
    }
    races->setCurrentRow(0);
    // Zero means that no filled slot has been met yet. Empty slots get no list row but still
    // count: slots holding 5, 0, 9 give rows starting (01) and (03), and firstHull stays 5.
    int firstHull = 0;
    for (int slot = 1; slot <= demo::kSlotCount; ++slot) {
        const int number = race.Hulls[static_cast<std::size_t>(slot - 1)];
        if (number > 0) {
            const demo::DemoHull& hull = demo::DemoHulls()[static_cast<std::size_t>(number - 1)];
            ships->addItem(QStringLiteral("(%1) ").arg(slot, 2, 10, QLatin1Char('0')) +
                           HullName(hull));
            firstHull = firstHull == 0 ? number : firstHull;
        }
    }
    ships->setCurrentRow(0);
    // Relies on the first race having at least one filled slot, so that firstHull is 1 or more and
    // the index is valid.
    const demo::DemoHull& shown = demo::DemoHulls()[static_cast<std::size_t>(firstHull - 1)];
    FillCard(window.get(), firstHull, shown);
    Show(shipPicture, Picture(bitmapDir, shown.Picture));

    const QRect client = Pixels(layout::kClientArea);
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    // The layout's position is relative to the primary screen, whose corner need not be at 0, 0.
    // setGeometry places the area inside the window frame.
    window->setGeometry(QRect(origin + client.topLeft(), client.size()));
    window->setFixedSize(client.size());
    return window;
}

} // namespace bench
