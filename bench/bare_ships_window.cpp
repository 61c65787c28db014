#include "bare_ships_window.h"

#include "bare_ships_elements.h"

#include "demo/demo_hulls.h"
#include "demo/demo_races.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

#include <algorithm>

namespace bench {

namespace {

using namespace bare;

QString HullName(const demo::DemoHull& hull) {
    return QString::fromLatin1(hull.Name).leftJustified(30, u' ');
}

QPixmap Picture(const QString& bitmapDir, int number) {
    return QPixmap(bitmapDir + QStringLiteral("KAV%1.BMP").arg(number), "BMP");
}

void SetText(QWidget* window, const char* name, const QString& text) {
    window->findChild<QLabel*>(QString::fromUtf8(name))->setText(text);
}

// The card of hull `number`, as Ships fills it.
void FillCard(QWidget* window, int number, const demo::DemoHull& hull) {
    SetText(window, "lblNumber", QString::number(hull.Picture));
    SetText(window, "lblHull", HullName(hull));
    SetText(window, "lblBeam",
            hull.BeamWeapons > 0 ? QStringLiteral("Beam Weapons :%1").arg(hull.BeamWeapons)
                                 : QString());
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
        const bool builds =
            std::find(raceSlots.begin(), raceSlots.end(), number) != raceSlots.end();
        auto* label = window->findChild<QLabel*>(QStringLiteral("lblRace(%1)").arg(race + 1));
        label->setText(QString::fromLatin1(races[race].ShortName));
        Colour(label, builds ? kGreen : kGrey);
    }
    window->findChild<QLabel*>(QStringLiteral("lblCloak"))->hide();
}

} // namespace

std::unique_ptr<QWidget> BareShipsWindow(const QString& bitmapDir) {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window);
    window->setWindowTitle(QStringLiteral("Ships"));
    Colour(window.get(), Qt::white);
    window->setFont(FontOf(Sans));

    const demo::DemoRace& race = demo::DemoRaces().front();
    Show(AddPictureBox(window.get(), 60, 60), Picture(bitmapDir, race.Pictures[1]));
    Show(AddPictureBox(window.get(), 1860, 60), Picture(bitmapDir, race.Pictures[0]));
    QListWidget* ships = AddList(window.get(), Pixels(5460, 60, 3975, 3960));
    QLabel* shipPicture = AddPictureBox(window.get(), 2100, 1920);
    for (const Row& row : ShipsLabelRows()) {
        AddLabel(window.get(), row);
    }
    for (int r = 1; r <= demo::kRaceCount; ++r) {
        const Row row{"", 4140, 2100 + (r - 1) * 240, 1275, 255, kGrey, Serif};
        AddLabel(window.get(), row)->setObjectName(QStringLiteral("lblRace(%1)").arg(r));
    }
    QListWidget* races = AddList(window.get(), Pixels(60, 3540, 1455, 2400));

    SetText(window.get(), "lblCopyright",
            QStringLiteral("Orbenar Version 3.5 SHIPS Display\r\n"
                           "Ship card companions, written anew in C++ and Qt\r\n"
                           "Copyright (C) 2026 the ship card team"));
    for (const demo::DemoRace& each : demo::DemoRaces()) {
        races->addItem(QString::fromLatin1(each.ShortName));
    }
    races->setCurrentRow(0);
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
    const demo::DemoHull& shown = demo::DemoHulls()[static_cast<std::size_t>(firstHull - 1)];
    FillCard(window.get(), firstHull, shown);
    Show(shipPicture, Picture(bitmapDir, shown.Picture));

    const QRect client = Pixels(1185, 615, 9480, 6045);
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    window->setGeometry(QRect(origin + client.topLeft(), client.size()));
    window->setFixedSize(client.size());
    return window;
}

} // namespace bench
