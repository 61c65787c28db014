/*
 * Builds a window of stock Qt widgets filled from the demo tables and hands it over ready to show.
 * BareHullfinderWindow makes the filter row, takes the table's model from Hulls, sorts it and
 * sizes the columns, then sets the card from Card beside it. Hulls asks Builders for its last
 * column, and Card places its texts through CardLabel. No signal is connected here, so typing in
 * the filters leaves the rows as they are, and choosing another row leaves the card on hull 1.
 */
#include "bare_hullfinder_window.h"

#include "demo/demo_hulls.h"
#include "demo/demo_races.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace bench {

namespace {

// In pixels. The scaled pictures, the icon size, the row height and the room for a picture in the
// name column all follow from it.
constexpr int kThumbnailHeight = 20;

// The card's colours and fonts, as the game paints it.
constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kGrey = qRgb(128, 128, 128);

// Takes a fraction of a point because the card uses 9.75 and 8.25, which the whole-number
// setPointSize could not hold.
QFont CardFont(double points) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// A label of the card at its place in twips (15 to a pixel).
QLabel* CardLabel(QWidget* card, const QString& text, int left, int top, int width, QRgb colour,
                  double points = 9.75) {
    auto* label = new QLabel(text, card);
    // Adding 7 before the whole-number division rounds to the nearest pixel: 127 twips give 134 /
    // 15 = 8, and 128 give 135 / 15 = 9. The height is 17 pixels whatever the font size.
    label->setGeometry((left + 7) / 15, (top + 7) / 15, (width + 7) / 15, 17);
    label->setFont(CardFont(points));
    // By default a QLabel guesses whether its text is rich text; this shows any markup characters
    // as they stand.
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// The card has no layout: its labels stand at fixed places, so its size is fixed too. The parent
// owns the card, and the card owns its labels.
QWidget* Card(QWidget* parent, const QString& bitmapDir) {
    const demo::DemoHull& hull = demo::DemoHulls()[0];
    auto* card = new QWidget(parent);
    card->setFixedSize(459, 405);
    QPalette black = card->palette();
    black.setColor(QPalette::Window, Qt::black);
    card->setPalette(black);
    // A plain child widget does not paint its own background unless told to; without this the
    // black of the palette would not show.
    card->setAutoFillBackground(true);
    auto* picture = new QLabel(card);
    picture->setPixmap(QPixmap(bitmapDir + QStringLiteral("KAV%1.BMP").arg(hull.Picture), "BMP"));
    picture->move(168, 8);
    // No layout sizes this label, so it must take the picture's size itself, and can do so only
    // once the pixmap is set.
    picture->adjustSize();
    CardLabel(card, QString(), 120, 360, 2295, kGreen, 12);
    CardLabel(card, QString(), 120, 720, 2295, kGreen, 12);
    const std::pair<const char*, int> figures[] = {
        {"Mass              :", hull.Mass},  {"Cargo Room :", hull.CargoRoom},
        {"Fuel Tank     :", hull.FuelTank},  {"Engines         :", hull.Engines},
        {"Tech Level    :", hull.TechLevel}, {"Crew Size     :", hull.CrewSize},
        {"Hull Cost      :", hull.HullCost}};
    // Rows are 240 twips, or 16 pixels, apart: the first at 1200 / 15 = 80, the next at 96, the
    // seventh at 176. The labels are 17 pixels high, so neighbours overlap by one.
    int top = 1200;
    for (const auto& [caption, value] : figures) {
        CardLabel(card, QString::fromLatin1(caption), 120, top, 1215, kSilver);
        CardLabel(card, QString::number(value), 1440, top, 855, kGreen);
        top += 240;
    }
    CardLabel(card, QString::fromLatin1(hull.Name), 2760, 1680, 3855, kYellow);
    CardLabel(card, QStringLiteral("[ Ore Needed To Build ]"), 1320, 3360, 2295, kBlue)
        ->setAlignment(Qt::AlignHCenter);
    const std::pair<const char*, int> ores[] = {{"Duranium :", hull.Duranium},
                                                {"Tritanium :", hull.Tritanium},
                                                {"Molybdenum :", hull.Molybdenum}};
    top = 3600;
    for (const auto& [caption, value] : ores) {
        CardLabel(card, QString::fromLatin1(caption), 1320, top, 1335, kSilver);
        CardLabel(card, QString::number(value), 2760, top, 855, kGreen);
        top += 240;
    }
    CardLabel(card, QString(), 1320, 4440, 2415, kGreen);
    auto* notes = CardLabel(card, QString(), 240, 4800, 6375, kYellow, 8.25);
    notes->setWordWrap(true);
    // The first race is green and the others grey by position alone; the colour is not looked up
    // in the races' hull lists as Builders does. The names go down from pixel 136 in steps of 16.
    for (int race = 0; race < demo::kRaceCount; ++race) {
        CardLabel(card, QString::fromLatin1(demo::DemoRaces()[race].ShortName), 4560,
                  2040 + race * 240, 1815, race == 0 ? kGreen : kGrey);
    }
    return card;
}

// The names of the races whose slots hold hull `number`, separated by commas.
QString Builders(int number) {
    QStringList names;
    for (const demo::DemoRace& race : demo::DemoRaces()) {
        // A race is named once even if several of its slots hold the hull. A hull that no race
        // holds gives an empty text.
        if (std::find(race.Hulls.begin(), race.Hulls.end(), number) != race.Hulls.end()) {
            names << QString::fromLatin1(race.ShortName).trimmed();
        }
    }
    return names.join(QStringLiteral(", "));
}

// The order in which a row is filled must match the headings: number, name, thirteen figures, two
// empty cells and the builders make the 18 columns. The parent owns the model, and the model owns
// the items.
QStandardItemModel* Hulls(QObject* parent, const QString& bitmapDir) {
    const QStringList headings = {
        QStringLiteral("Hull"),  QStringLiteral("Name"),    QStringLiteral("Mass"),
        QStringLiteral("Cargo"), QStringLiteral("Fuel"),    QStringLiteral("Eng."),
        QStringLiteral("Tech"),  QStringLiteral("Crew"),    QStringLiteral("Cost"),
        QStringLiteral("Dur."),  QStringLiteral("Trit."),   QStringLiteral("Moly."),
        QStringLiteral("Beams"), QStringLiteral("Tubes"),   QStringLiteral("Bays"),
        QStringLiteral("Cloak"), QStringLiteral("Special"), QStringLiteral("Builders")};
    auto* model = new QStandardItemModel(0, static_cast<int>(headings.size()), parent);
    model->setHorizontalHeaderLabels(headings);
    int number = 0;
    for (const demo::DemoHull& hull : demo::DemoHulls()) {
        // The tables carry no hull number here: it is the place in DemoHulls counted from 1, the
        // same number Builders looks for in the races' slots.
        ++number;
        QList<QStandardItem*> row;
        const auto figure = [&row](int value) {
            auto* item = new QStandardItem;
            // Stored as a number, not as text, so that sorting puts 9 before 10.
            item->setData(value, Qt::DisplayRole);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row << item;
        };
        figure(number);
        auto* name = new QStandardItem(QString::fromLatin1(hull.Name).trimmed());
        const QPixmap full(bitmapDir + QStringLiteral("KAV%1.BMP").arg(hull.Picture), "BMP");
        // A picture that could not be read leaves the name without one, and the row is still
        // added.
        if (!full.isNull()) {
            name->setData(full.scaledToHeight(kThumbnailHeight, Qt::SmoothTransformation),
                          Qt::DecorationRole);
        }
        row << name;
        for (const int value :
             {hull.Mass, hull.CargoRoom, hull.FuelTank, hull.Engines, hull.TechLevel, hull.CrewSize,
              hull.HullCost, hull.Duranium, hull.Tritanium, hull.Molybdenum, hull.BeamWeapons,
              hull.TorpTubes, hull.FighterBays}) {
            figure(value);
        }
        // The empty cells need items too: the column sizing in BareHullfinderWindow calls text()
        // on each cell's item without a null check.
        row << new QStandardItem(QString()) << new QStandardItem(QString())
            << new QStandardItem(Builders(number));
        model->appendRow(row);
    }
    return model;
}

} // namespace

// Needs a running QApplication. The file names are joined straight onto bitmapDir, so it must end
// with a separator. The caller owns the window, and the window its widgets.
std::unique_ptr<QWidget> BareHullfinderWindow(const QString& bitmapDir) {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Hullfinder \u2013 demo-game"));

    auto* search = new QLineEdit(window.get());
    search->setPlaceholderText(QStringLiteral("Search names and special notes"));
    auto* raceLabel = new QLabel(QStringLiteral("&Race"), window.get());
    auto* race = new QComboBox(window.get());
    race->addItem(QStringLiteral("Every race"));
    for (const demo::DemoRace& each : demo::DemoRaces()) {
        race->addItem(QString::fromLatin1(each.ShortName).trimmed());
    }
    // The buddy makes the & in the label a shortcut, so that Alt+R moves the focus to the box.
    raceLabel->setBuddy(race);
    auto* cloak = new QCheckBox(QStringLiteral("C&loaking device only"), window.get());
    auto* techLabel = new QLabel(QStringLiteral("&Tech level up to"), window.get());
    auto* tech = new QSpinBox(window.get());
    tech->setRange(1, 10);
    tech->setValue(10);
    techLabel->setBuddy(tech);
    auto* count = new QLabel(QStringLiteral("105 of 105 hulls"), window.get());
    auto* compare = new QPushButton(QStringLiteral("&Compare"), window.get());
    compare->setEnabled(false);

    auto* table = new QTableView(window.get());
    // setModel does not take ownership, so the table is made the model's parent and deletes it.
    QStandardItemModel* hulls = Hulls(table, bitmapDir);
    table->setModel(hulls);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSortingEnabled(true);
    // Turning sorting on sorts at once by whatever the header's indicator says. This call settles
    // it as hull number ascending, which the choice of row 0 below relies on.
    table->sortByColumn(0, Qt::AscendingOrder);
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    table->setIconSize(QSize(2 * kThumbnailHeight, kThumbnailHeight));
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With a font 15 pixels high the picture decides and a row is 20 + 4 = 24 pixels; with one of
    // 23 the text decides and it is 27.
    table->verticalHeader()->setDefaultSectionSize(
        std::max(table->fontMetrics().height(), kThumbnailHeight) + 4);
    // Each column as wide as its longest text, the long texts narrower.
    const QFontMetrics metrics(table->font());
    for (int column = 0; column < hulls->columnCount(); ++column) {
        QString longest = hulls->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < hulls->rowCount(); ++row) {
            const QString text = hulls->item(row, column)->text();
            // Longest means most characters, so just one text per column is measured in pixels. On
            // a tie the earlier one stays, starting with the heading.
            if (text.size() > longest.size()) {
                longest = text;
            }
        }
        int width = metrics.horizontalAdvance(longest) + 12;
        if (column == 1) {
            // Adds room for the picture: a text of 50 pixels gives 62 + 44 = 106, while one of 90
            // would give 146 and is held to 120.
            width = std::min(width + 2 * kThumbnailHeight + 4, 120);
        } else if (column >= 16) {
            width = std::min(width, 64);
        }
        table->horizontalHeader()->resizeSection(column, width);
    }
    table->setCurrentIndex(hulls->index(0, 0));
    table->selectRow(0);

    auto* filters = new QHBoxLayout;
    // Spare width is shared about two to one to one between the search box, the race box and the
    // gap before the button.
    filters->addWidget(search, 2);
    filters->addSpacing(8);
    filters->addWidget(raceLabel);
    filters->addWidget(race, 1);
    filters->addSpacing(8);
    filters->addWidget(cloak);
    filters->addSpacing(8);
    filters->addWidget(techLabel);
    filters->addWidget(tech);
    filters->addSpacing(8);
    filters->addWidget(count);
    filters->addStretch(1);
    filters->addWidget(compare);
    auto* cardColumn = new QVBoxLayout;
    cardColumn->addWidget(Card(window.get(), bitmapDir));
    // Takes up the height left below the fixed-size card, keeping it at the top.
    cardColumn->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(table, 1);
    body->addLayout(cardColumn);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(filters);
    layout->addLayout(body, 1);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Each side is limited on its own: with 1280 by 1000 available the window becomes 1280 by 720.
    window->resize(QSize(1366, 720).boundedTo(screen.size()));
    return window;
}

} // namespace bench
