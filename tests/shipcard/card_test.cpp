// The ship card: what ShowShip and ClearCard put into a window's elements.

#include "formkit/failure.h"
#include "formkit/form_layout.h"
#include "formkit/look.h"
#include "gamedata/game_data_error.h"
#include "gamedata/race_hull_table.h"
#include "shipcard/card_elements.h"
#include "shipcard/show_ship.h"

#include "game_folder.h"

#include <QLabel>
#include <QPalette>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <optional>
#include <vector>

namespace {

// Shows hulls on an off-screen window and checks what ends up in its labels and picture box. A
// typical test writes a temporary game folder, changes the hulls, pictures or race names it cares
// about, calls ShowShip on a CardForm and reads the widgets back. The files must be written before
// the call, since the card is filled from that folder, while the race slots are passed in as a
// table. Several tests put a wrong state into the form first, or show two hulls in a row, so a
// widget that ShowShip forgets to set is noticed. Failures are expected as a thrown GameDataError,
// and anything sent to the failure reporter fails the running test.
constexpr QRgb kLightGreen = qRgb(0, 255, 0);
constexpr QRgb kGrey = qRgb(128, 128, 128);

// Where the fixture window puts its picture box, in pixels.
constexpr QPoint kPictureCorner(30, 45);

// A window holding every element of the card, laid out by its own table.
class CardForm : public QWidget {
public:
    // Builds the widgets and stores their pointers in card. Positions and sizes are given in units
    // of 15 to a pixel, so a label height of 255 is 17 pixels. With withNumber false,
    // card.lblNumber is not assigned here, and most tests use that form, so ShowShip has to work
    // for a window that has no such label.
    explicit CardForm(bool withNumber) {
        using formkit::Face;
        using shipcard::CardElements;
        // Pairs an object name with the member that receives the label, so one loop can create
        // them all. figures() finds its label by these names, so a name changed here must be
        // changed in figures_data() too. Name and member differ in one place: the member notes is
        // created as "lblNotes".
        const std::pair<const char*, QLabel * CardElements::*> labels[] = {
            {"lblHull", &CardElements::lblHull},     {"lblMass", &CardElements::lblMass},
            {"lblCargo", &CardElements::lblCargo},   {"lblFuel", &CardElements::lblFuel},
            {"lblEngine", &CardElements::lblEngine}, {"lblTech", &CardElements::lblTech},
            {"lblCrew", &CardElements::lblCrew},     {"lblCost", &CardElements::lblCost},
            {"lblEleD", &CardElements::lblEleD},     {"lblEleT", &CardElements::lblEleT},
            {"lblEleM", &CardElements::lblEleM},     {"lblBeam", &CardElements::lblBeam},
            {"lblTorp", &CardElements::lblTorp},     {"lblCloak", &CardElements::lblCloak},
            {"lblNotes", &CardElements::notes}};
        int top = 0;
        for (const auto& [name, member] : labels) {
            // Stacks the labels in one column, each starting where the one before it ends: 0, 255,
            // 510 and so on.
            card.*member = formkit::AddLabel(
                this, {name, {3000, top, 3000, 255}, formkit::kGreen, Face::Serif});
            top += 255;
        }
        // Race numbers index lblRace directly, so the loop starts at 1 and element 0 is not set.
        // Tests that walk the races must use the same bounds.
        for (int race = 1; race <= 11; ++race) {
            card.lblRace[static_cast<std::size_t>(race)] =
                formkit::AddLabel(this, {shipcard::RaceLabelName(race),
                                         {6000, race * 255, 1800, 255},
                                         formkit::kGreen,
                                         Face::Serif});
        }
        if (withNumber) {
            card.lblNumber = formkit::AddLabel(
                this, {"lblNumber", {0, 0, 900, 255}, formkit::kGreen, Face::Serif});
        }
        // Multiplying by 15 turns the pixel corner (30, 45) into (450, 675). pictureAtItsOwnSize()
        // expects the box back at the pixel corner. The starting size, 1815 by 1455, is 121 by 97
        // pixels, and ShowShip is expected to replace it with the size of the picture.
        card.imgShip = formkit::AddPictureBox(
            this, "imgShip", {kPictureCorner.x() * 15, kPictureCorner.y() * 15, 1815, 1455});
    }

    // Tests declare their form const and still change its widgets, because const here fixes the
    // pointers and not the labels they point to.
    shipcard::CardElements card;
};

// Copies the slots one by one into the type ShowShip takes. Both sides count races from 1 to 11
// and slots from 1 to 20, so no index is shifted, and whatever the fixture holds at index 0 is
// left behind.
gamedata::RaceHullTable RaceTable(const fixture::RaceSlots& raceSlots) {
    gamedata::RaceHullTable table;
    for (int race = 1; race <= 11; ++race) {
        for (int slot = 1; slot <= 20; ++slot) {
            table.Hulls[race][slot] = raceSlots[race][slot];
        }
    }
    return table;
}

// The race slots for tests that do not vary them. In these slots race 5 holds hull 45 and race 3
// holds hull 30, which nextHullLeavesNothingOfTheLast() relies on.
gamedata::RaceHullTable StandardTable() {
    return RaceTable(fixture::StandardRaceSlots());
}

// The standard game with some hulls replaced.
void WriteGame(const fixture::GameFolder& game,
               const std::vector<std::pair<int, fixture::Hull>>& replaced) {
    // The standard files go first, because the replaced pictures and the hull list are then
    // written over them. In the other order the standard game would undo the replacements.
    game.writeStandardGame();
    std::vector<fixture::Hull> hulls = fixture::StandardHulls();
    for (const auto& [n, hull] : replaced) {
        // Hull numbers count from 1 and the vector from 0, so hull 12 is element 11. There is no
        // range check: n must be the number of a standard hull, and 0 would index far outside the
        // vector.
        hulls[static_cast<std::size_t>(n - 1)] = hull;
        // Writes the picture the new record names, so that ShowShip finds a file for it. Hull 12
        // in figures(), for example, asks for picture 61.
        game.writePicture("BMP", hull.picture);
    }
    // The whole list is written again, as the changes above were made in memory.
    game.writeHulls(hulls);
}

// Turns a thrown GameDataError into a value the test can examine, and an empty optional means that
// ShowShip returned normally. Exceptions of other types are not caught here and go on to the
// caller.
std::optional<gamedata::GameDataError> ShowShipError(const CardForm& form,
                                                     const fixture::GameFolder& game, int hull) {
    try {
        shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"),
                           static_cast<std::int16_t>(hull), StandardTable());
    } catch (const gamedata::GameDataError& error) {
        return error;
    }
    return std::nullopt;
}

// Reads the colour from the label's palette, so nothing has to be painted. QColor::rgb() gives an
// opaque value, as qRgb() does, which is why the result can be compared directly with the
// constants above.
QRgb TextColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText).rgb();
}

// Hull names are expected at a fixed width of 30 characters, and this supplies the padding: "STAR
// WEAVER" has 11 characters and needs 19 blanks.
QString Blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

} // namespace

// Qt Test calls the private slots by name: initTestCase() once at the start, then init() and
// cleanup() around each test, or around each data row where a test has them. A slot ending in
// _data fills the table for the test it is named after.
class CardTest : public QObject {
    Q_OBJECT

    QStringList reports;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void figures_data();
    void figures();
    void hullName_data();
    void hullName();
    void weaponLines_data();
    void weaponLines();
    void nextHullLeavesNothingOfTheLast();
    void cloakNotice_data();
    void cloakNotice();
    void notes_data();
    void notes();

    void pictureAtItsOwnSize_data();
    void pictureAtItsOwnSize();
    void missingPictureHidesTheBox();
    void numberLabelShowsThePictureNumber();

    void raceColours_data();
    void raceColours();
    void raceNamesReadOnEveryCall();

    void clearCard();
    void hullOutsideTheFile();
};

// The reporter stays installed for the whole run and appends to the reports member, which init()
// empties and cleanup() checks.
void CardTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    // The card throws; it never reports. A report here is a fault.
    formkit::SetFailureReporter(
        [this](const QString&, const QString& message) { reports << message; });
}

// Clears the stored failure and the collected messages, so that a report from one data row is not
// blamed on the next.
void CardTest::init() {
    formkit::ClearFailure();
    reports.clear();
}

// Runs after each row, so a test body needs no check of its own for reports. The comparison with
// an empty list also prints the first message that should not be there.
void CardTest::cleanup() {
    QCOMPARE(reports, QStringList());
}

// The expected texts include both ends of the 16-bit range, -32768 and 32767, as well as -1 and 0.
// Figures are therefore shown as plain signed numbers: a negative value is not blanked as it is
// for weapons, and zero is shown as "0".
void CardTest::figures_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");

    // Every field of the record holds its own value, so a field read from
    // the wrong place shows on the wrong label.
    QTest::newRow("mass") << "lblMass"
                          << "412";
    QTest::newRow("cargo room") << "lblCargo"
                                << "260";
    QTest::newRow("fuel tank") << "lblFuel"
                               << "-1";
    QTest::newRow("engines") << "lblEngine"
                             << "3";
    QTest::newRow("tech level") << "lblTech"
                                << "7";
    QTest::newRow("crew size") << "lblCrew"
                               << "32767";
    QTest::newRow("hull cost") << "lblCost"
                               << "-32768";
    QTest::newRow("duranium") << "lblEleD"
                              << "91";
    QTest::newRow("tritanium") << "lblEleT"
                               << "37";
    QTest::newRow("molybdenum") << "lblEleM"
                                << "0";
}

// The same hull is written for every row, and the row only chooses which label to look at.
void CardTest::figures() {
    QFETCH(QString, label);
    QFETCH(QString, expected);

    fixture::Hull hull;
    hull.name = "STAR WEAVER";
    hull.picture = 61;
    // No row expects 555 on a label. It is checked in the returned record, where it would expose
    // fields read at a shifted place.
    hull.unused = 555;
    hull.tritanium = 37;
    hull.duranium = 91;
    hull.molybdenum = 0;
    hull.fuelTank = -1;
    hull.crewSize = 32767;
    hull.engines = 3;
    hull.mass = 412;
    hull.techLevel = 7;
    hull.cargoRoom = 260;
    hull.hullCost = -32768;
    const fixture::GameFolder game;
    WriteGame(game, {{12, hull}});
    const CardForm form(false);

    // Copies the record out of the returned object, which is a temporary that ends with this
    // statement.
    const gamedata::HullRecord shown =
        shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"), 12, StandardTable())
            .hull;

    // The lookup gives null when no label has that name. QVERIFY then leaves the test, so the text
    // is not read through a null pointer.
    const auto* target = form.findChild<QLabel*>(label);
    QVERIFY(target != nullptr);
    QCOMPARE(target->text(), expected);
    // The record handed back is the one read.
    QCOMPARE(int{shown.Duranium}, 91);
    // Tritanium and duranium hold different values, 37 and 91, so swapping the two fields would
    // fail here as well as on the labels.
    QCOMPARE(int{shown.Tritanium}, 37);
    QCOMPARE(int{shown.Unused}, 555);
}

// Covers what happens to the name between file and label. Blanks at either end survive, so the
// expected texts are padded to 30 characters: "  DRIFT" is 7 long and gets 23. A name of exactly
// 30 characters gets none. The single byte C9 in the file must appear as the one letter U+00C9.
void CardTest::hullName_data() {
    QTest::addColumn<int>("hull");
    QTest::addColumn<QByteArray>("nameInFile");
    QTest::addColumn<QString>("expected");

    QTest::newRow("trailing blanks kept")
        << 12 << QByteArray("STAR WEAVER") << "STAR WEAVER" + Blanks(19);
    QTest::newRow("leading blanks kept") << 12 << QByteArray("  DRIFT") << "  DRIFT" + Blanks(23);
    QTest::newRow("thirty characters")
        << 12 << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    QTest::newRow("single-byte accented letter")
        << 12 << QByteArray("CAF\xC9 RUNNER") << QString::fromUtf8("CAF\u00C9 RUNNER") + Blanks(19);
    // For this hull and hull 65 the card shows another name than the file holds. The new names are
    // padded to 30 as well: 24 characters plus 6 blanks here, 19 plus 11 for hull 65.
    QTest::newRow("hull 88 named anew")
        << 88 << QByteArray("GUARDIAN CLASS DESTROXER") << "GUARDIAN CLASS DESTROYER" + Blanks(6);
    QTest::newRow("hull 65 named anew")
        << 65 << QByteArray("TOPAS") << "TOPAZ CLASS GUNBOAT" + Blanks(11);
}

void CardTest::hullName() {
    QFETCH(int, hull);
    QFETCH(QByteArray, nameInFile);
    QFETCH(QString, expected);

    fixture::Hull record = fixture::StandardHull(hull);
    // Takes the bytes over unchanged. Going through a Unicode string and UTF-8 would make two
    // bytes of the accented letter, and the row would no longer test a single-byte name.
    record.name = nameInFile.toStdString();
    const fixture::GameFolder game;
    WriteGame(game, {{hull, record}});
    const CardForm form(false);

    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"),
                       static_cast<std::int16_t>(hull), StandardTable());

    // Compares the untrimmed text, so a lost or extra blank at the end fails.
    QCOMPARE(form.card.lblHull->text(), expected);
}

// The three captions have the same length up to and including the colon, 14 characters, which is
// why "Torp Tubes" is followed by three blanks. Beams have a line to themselves, while bays and
// tubes share the other one.
void CardTest::weaponLines_data() {
    QTest::addColumn<int>("beams");
    QTest::addColumn<int>("bays");
    QTest::addColumn<int>("tubes");
    QTest::addColumn<QString>("beamLine");
    QTest::addColumn<QString>("torpLine");

    QTest::newRow("beams only") << 3 << 0 << 0 << "Beam Weapons :3"
                                << "";
    QTest::newRow("ten beams") << 10 << 0 << 0 << "Beam Weapons :10"
                               << "";
    QTest::newRow("no weapons") << 0 << 0 << 0 << ""
                                << "";
    // A line appears for a count above zero, not merely for one other than zero, so -2 beams give
    // an empty text and not "Beam Weapons :-2".
    QTest::newRow("negative counts show nothing") << -2 << -1 << -3 << ""
                                                  << "";
    QTest::newRow("tubes") << 0 << 0 << 5 << ""
                           << "Torp Tubes   :5";
    QTest::newRow("bays") << 0 << 4 << 0 << ""
                          << "Fighter Bays :4";
    // With 4 bays and 8 tubes the shared line shows the bays, and the tubes are not mentioned. The
    // beam line is not affected by that choice.
    QTest::newRow("bays win over tubes") << 6 << 4 << 8 << "Beam Weapons :6"
                                         << "Fighter Bays :4";
    // Bays take the shared line when their count is positive. A count of -1 must not claim it, or
    // the 2 tubes would go unseen.
    QTest::newRow("negative bays leave the tubes") << 0 << -1 << 2 << ""
                                                   << "Torp Tubes   :2";
    QTest::newRow("one of each kind") << 1 << 0 << 1 << "Beam Weapons :1"
                                      << "Torp Tubes   :1";
}

void CardTest::weaponLines() {
    QFETCH(int, beams);
    QFETCH(int, bays);
    QFETCH(int, tubes);
    QFETCH(QString, beamLine);
    QFETCH(QString, torpLine);

    // Starts from a complete standard record and changes the three weapon counts, so the rest of
    // the card has ordinary data to show.
    fixture::Hull hull = fixture::StandardHull(20);
    hull.beamWeapons = static_cast<std::int16_t>(beams);
    hull.fighterBays = static_cast<std::int16_t>(bays);
    hull.torpTubes = static_cast<std::int16_t>(tubes);
    const fixture::GameFolder game;
    WriteGame(game, {{20, hull}});
    const CardForm form(false);

    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"), 20, StandardTable());

    QCOMPARE(form.card.lblBeam->text(), beamLine);
    QCOMPARE(form.card.lblTorp->text(), torpLine);
}

// Shows two hulls in turn on the same form. The first call fills optional parts of the card and
// the second must empty them again, which a test with a fresh form for each hull could not show.
void CardTest::nextHullLeavesNothingOfTheLast() {
    // Hull 45: weapons of both kinds, a note and a cloak; hull 30: none of them.
    fixture::Hull armed = fixture::StandardHull(45);
    armed.beamWeapons = 8;
    armed.fighterBays = 0;
    armed.torpTubes = 4;
    fixture::Hull bare = fixture::StandardHull(30);
    bare.beamWeapons = 0;
    bare.fighterBays = 0;
    bare.torpTubes = 0;
    const fixture::GameFolder game;
    WriteGame(game, {{45, armed}, {30, bare}});
    const CardForm form(true);

    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"), 45, StandardTable());
    QCOMPARE(form.card.lblBeam->text(), QStringLiteral("Beam Weapons :8"));
    QCOMPARE(form.card.lblTorp->text(), QStringLiteral("Torp Tubes   :4"));
    // Asks isHidden() and not isVisible(), because the form itself is never shown and its children
    // would count as invisible whatever ShowShip did.
    QVERIFY(!form.card.lblCloak->isHidden());
    QVERIFY(!form.card.notes->text().isEmpty());
    // The first half proves that these parts were really set. Without it the checks after the
    // second call could pass on a card that was never filled.
    QCOMPARE(TextColour(form.card.lblRace[5]), kLightGreen);

    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"), 30, StandardTable());
    QCOMPARE(form.card.lblBeam->text(), QString());
    QCOMPARE(form.card.lblTorp->text(), QString());
    QVERIFY(form.card.lblCloak->isHidden());
    QCOMPARE(form.card.notes->text(), QString());
    QCOMPARE(form.card.lblHull->text(), "HULL 30" + Blanks(23));
    // Figures must be replaced too. By the standard numbering, hull 30 has mass 6030 and picture
    // 230.
    QCOMPARE(form.card.lblMass->text(), QStringLiteral("6030"));
    QCOMPARE(form.card.lblNumber->text(), QStringLiteral("230"));
    // Colour has to change in both directions: race 5 goes back to grey and race 3 turns green.
    QCOMPARE(TextColour(form.card.lblRace[5]), kGrey);
    QCOMPARE(TextColour(form.card.lblRace[3]), kLightGreen);
    // The box must follow the new picture's size and not keep the one set for hull 45.
    QCOMPARE(form.card.imgShip->size(),
             QSize(fixture::PictureWidth(230), fixture::PictureHeight(230)));
}

// Several rows without the notice are direct neighbours of hulls that have it, such as 23, 34 and
// 48, so a range test or a number off by one would fail. Hull 45, cloaked as well, is checked in
// nextHullLeavesNothingOfTheLast().
void CardTest::cloakNotice_data() {
    QTest::addColumn<int>("hull");
    QTest::addColumn<bool>("cloaked");

    QTest::newRow("21") << 21 << true;
    QTest::newRow("22") << 22 << true;
    QTest::newRow("33") << 33 << true;
    QTest::newRow("47") << 47 << true;
    QTest::newRow("23") << 23 << false;
    QTest::newRow("30") << 30 << false;
    QTest::newRow("34") << 34 << false;
    QTest::newRow("48") << 48 << false;
    QTest::newRow("105") << 105 << false;
    QTest::newRow("1") << 1 << false;
}

void CardTest::cloakNotice() {
    QFETCH(int, hull);
    QFETCH(bool, cloaked);

    const fixture::GameFolder game;
    game.writeStandardGame();
    const CardForm form(false);
    // The notice starts out the other way, so a card that never touches it fails.
    form.card.lblCloak->setHidden(cloaked);

    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"),
                       static_cast<std::int16_t>(hull), StandardTable());

    // For hull 21 the label was hidden beforehand and must now be shown. For hull 23 it was
    // showing and must now be hidden.
    QCOMPARE(!form.card.lblCloak->isHidden(), cloaked);
}

// The texts are compared character by character, including the blank before a carriage return and
// the blank that ends the note of hull 96. Tidying the wording or spacing here breaks the match
// with the card.
void CardTest::notes_data() {
    QTest::addColumn<int>("hull");
    QTest::addColumn<QString>("expected");

    // Held in a variable because hulls 44, 45 and 46 share it, as 51, 77 and 87 share the next
    // one.
    const QString gravitonic = QStringLiteral(
        "Ship has gravitonic accelerator. \rMost ships travel 81 light years at warp 9, but a ship "
        "with a GRAVITONIC Accelerator will travel 162 light years at warp 9.");
    const QString hyperJump =
        QStringLiteral("Hyper jump ship \rFriendly code HYP  will cause a hyperdrive equipped "
                       "starship to initiate "
                       "hyper jump if it has a warp setting and a waypoint beyond 21 light years.");

    QTest::newRow("3") << 3 << "Will make planets warmer until climate type 50 is reached.";
    QTest::newRow("7")
        << 7
        << "The Loki emits a tachyon pulse that causes all cloaked ships within 10 "
           "light years of its' position to come out of cloak. Cloaked ships within "
           "10 LY of a Loki before or after the ship movement phase will uncloak. "
           "Cloaked Federation and Lizard ships are completely immune to the effects "
           "of the Loki.";
    QTest::newRow("8") << 8 << "Will make a planet cooler until climate type 50 is reached.";
    QTest::newRow("9") << 9 << "Ship has a Bio-Scanner";
    QTest::newRow("84") << 84 << "Ship has a Bio-Scanner";
    QTest::newRow("39") << 39 << "Ship has glory device.";
    QTest::newRow("41") << 41 << "Ship has glory device.";
    QTest::newRow("44") << 44 << gravitonic;
    QTest::newRow("45") << 45 << gravitonic;
    QTest::newRow("46") << 46 << gravitonic;
    QTest::newRow("51") << 51 << hyperJump;
    QTest::newRow("77") << 77 << hyperJump;
    QTest::newRow("87") << 87 << hyperJump;
    QTest::newRow("56") << 56 << "Can make Warp Chunnels";
    QTest::newRow("64") << 64
                        << "Will make any planet turn into a hot boiling pool of rock and desert "
                           "(temp 100).";
    // This note has two parts, joined by a blank and a carriage return. The first part is the
    // whole note of hulls 9 and 84.
    QTest::newRow("96")
        << 96
        << "Ship has a Bio-Scanner \rShip has a Ram Scoop which will produce 2 KT of "
           "Neutronium per light year traveled by the starship. ";
    QTest::newRow("97")
        << 97
        << "Will convert minerals into Neutronium. It will do this at a rate of one "
           "unit of fuel per unit of any other mineral that in placed in the "
           "starships cargo holds.";
    QTest::newRow("104") << 104
                         << "Can convert minerals plus supplies to neutronic fuel (neutronium).";
    QTest::newRow("105") << 105 << "Can convert supply units into minerals.";
    // Many of these numbers lie right beside a hull with a note, such as 40 between 39 and 41, or
    // 52 after 51. Hull 47 has a cloak and still no note.
    for (const int plain : {1, 2, 4, 10, 40, 42, 43, 47, 52, 85, 95, 98, 103}) {
        QTest::addRow("%d has no note", plain) << plain << QString();
    }
}

void CardTest::notes() {
    QFETCH(int, hull);
    QFETCH(QString, expected);

    const fixture::GameFolder game;
    game.writeStandardGame();
    const CardForm form(false);
    // Leaves old text in the label, so the rows without a note pass only if ShowShip empties it.
    form.card.notes->setText(QStringLiteral("a note left from before"));

    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"),
                       static_cast<std::int16_t>(hull), StandardTable());

    QCOMPARE(form.card.notes->text(), expected);
    // A lone carriage return, never a line feed.
    QVERIFY(!form.card.notes->text().contains(QLatin1Char('\n')));
}

// Standard hull n names picture 200 + n, so hull 47 gives 247. Hulls 104 and 105 depart from this:
// the card shows 152 and 153 for them.
void CardTest::pictureAtItsOwnSize_data() {
    QTest::addColumn<int>("hull");
    QTest::addColumn<int>("picture");

    QTest::newRow("47 shows its record's picture") << 47 << 247;
    QTest::newRow("1 shows its record's picture") << 1 << 201;
    QTest::newRow("103 shows its record's picture") << 103 << 303;
    QTest::newRow("104 shows picture 152") << 104 << 152;
    QTest::newRow("105 shows picture 153") << 105 << 153;
}

void CardTest::pictureAtItsOwnSize() {
    QFETCH(int, hull);
    QFETCH(int, picture);

    const fixture::GameFolder game;
    game.writeStandardGame();
    const CardForm form(false);
    // Hidden first, so that ShowShip has to make the box visible again, as it must after
    // ClearCard() or a missing picture.
    form.card.imgShip->hide();

    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"),
                       static_cast<std::int16_t>(hull), StandardTable());

    // The standard pictures all differ in size, so the size tells which was shown.
    QCOMPARE(form.card.imgShip->geometry(),
             QRect(kPictureCorner,
                   QSize(fixture::PictureWidth(picture), fixture::PictureHeight(picture))));
    QVERIFY(!form.card.imgShip->isHidden());
    // Checks the pixmap as well as the box, since a picture scaled to fit would pass on the box
    // alone. The colour wraps at 256: picture 303 is painted with red 47, and picture 247 with red
    // 247.
    const QPixmap shown = form.card.imgShip->pixmap();
    QCOMPARE(shown.size(), QSize(fixture::PictureWidth(picture), fixture::PictureHeight(picture)));
    // writePicture paints picture n in red n % 256.
    QCOMPARE(qRed(shown.toImage().pixel(0, 0)), picture % 256);
}

// Hull 46 is shown first, so the box is visible with a picture in it when the next one fails.
// Otherwise the test could not tell hiding the box from never showing it.
void CardTest::missingPictureHidesTheBox() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    // Hull 47 uses picture 247, and the file name is made from that number. Hull 46 keeps its own
    // file.
    game.remove("BMP/KAV247.BMP");
    const CardForm form(false);
    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"), 46, StandardTable());
    QVERIFY(!form.card.imgShip->isHidden());

    const auto error = ShowShipError(form, game, 47);

    // Must come before the error is used, as reading an empty optional is undefined.
    QVERIFY(error.has_value());
    // The message has to name the full path of the file that could not be found, and the whole
    // message is printed if it does not.
    QVERIFY2(QString::fromStdString(error->what())
                 .contains(QString::fromStdString(game.pathOf("BMP/KAV247.BMP"))),
             error->what());
    QVERIFY(form.card.imgShip->isHidden());
}

// The label shows the number of the picture on display, not the hull number: 152 for hull 104.
// Hull 47 follows on the same form, so the text must also be replaced.
void CardTest::numberLabelShowsThePictureNumber() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    const CardForm form(true);

    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"), 104, StandardTable());
    QCOMPARE(form.card.lblNumber->text(), QStringLiteral("152"));

    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"), 47, StandardTable());
    QCOMPARE(form.card.lblNumber->text(), QStringLiteral("247"));
}

// A QPoint serves as a pair here, with x as the race and y as the slot. The rows include the first
// and the last slot of the table, where a loop with wrong bounds would miss the hull, and a hull
// listed twice by one race.
void CardTest::raceColours_data() {
    QTest::addColumn<int>("hull");
    QTest::addColumn<QList<QPoint>>("places"); // (race, slot) pairs holding the hull
    QTest::addColumn<QList<int>>("builders");

    QTest::newRow("races 4 and 9") << 47 << QList<QPoint>{{4, 7}, {9, 12}} << QList<int>{4, 9};
    QTest::newRow("no race") << 47 << QList<QPoint>{} << QList<int>{};
    QTest::newRow("first slot of race 1") << 47 << QList<QPoint>{{1, 1}} << QList<int>{1};
    QTest::newRow("last slot of race 11") << 47 << QList<QPoint>{{11, 20}} << QList<int>{11};
    QTest::newRow("twice in one race") << 60 << QList<QPoint>{{6, 2}, {6, 19}} << QList<int>{6};
    QTest::newRow("every race") << 3
                                << QList<QPoint>{{1, 5}, {2, 5}, {3, 5}, {4, 5},  {5, 5}, {6, 5},
                                                 {7, 5}, {8, 5}, {9, 5}, {10, 5}, {11, 5}}
                                << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
}

void CardTest::raceColours() {
    QFETCH(int, hull);
    QFETCH(QList<QPoint>, places);
    QFETCH(QList<int>, builders);

    // Every other slot holds a neighbouring hull number, its negative or 0.
    fixture::RaceSlots table{};
    for (int race = 1; race <= 11; ++race) {
        for (int slot = 1; slot <= 20; ++slot) {
            // Values that must not count as a match. For hull 47 they are 46, 48, -47, 0 and 147,
            // and race 1, slot 1 takes the one at index 2, which is -47. They would catch a
            // comparison that ignores the sign or accepts a near number.
            const int noise[] = {hull - 1, hull + 1, -hull, 0, hull + 100};
            table[race][slot] = static_cast<std::int16_t>(noise[(race + slot) % 5]);
        }
    }
    // Runs after the filling, so the wanted places overwrite whatever was put there.
    for (const QPoint& place : places) {
        table[place.x()][place.y()] = static_cast<std::int16_t>(hull);
    }
    const fixture::GameFolder game;
    game.writeStandardGame();
    const CardForm form(false);

    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"),
                       static_cast<std::int16_t>(hull), RaceTable(table));

    const QSet<int> green(builders.begin(), builders.end());
    for (int race = 1; race <= 11; ++race) {
        const QLabel* label = form.card.lblRace[static_cast<std::size_t>(race)];
        // The name must be there whether or not the race builds the hull, as only the colour tells
        // them apart.
        QCOMPARE(label->text(), QStringLiteral("Race %1").arg(race));
        QCOMPARE(TextColour(label), green.contains(race) ? kLightGreen : kGrey);
    }
}

// The names are read from the file again for each call. The list counts from 0 and the labels from
// 1, so shortNames[0] belongs to race 1 and shortNames[10] to race 11. Blanks around a short name
// are removed, unlike those of a hull name, and the long name is not used.
void CardTest::raceNamesReadOnEveryCall() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    fixture::RaceNames names = fixture::StandardRaceNames();
    names.shortNames[0] = "   Velari   ";
    names.shortNames[10] = "Quonn";
    names.longNames[0] = "Not the short name";
    game.writeRaceNames(names);
    const CardForm form(false);

    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"), 47, StandardTable());
    QCOMPARE(form.card.lblRace[1]->text(), QStringLiteral("Velari"));
    QCOMPARE(form.card.lblRace[11]->text(), QStringLiteral("Quonn"));

    names.shortNames[0] = "Ostrem";
    names.shortNames[10] = "Kethari Two";
    // Changes the file between two calls on the same form. Names kept from the first call would
    // show up in the checks below.
    game.writeRaceNames(names);
    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"), 47, StandardTable());
    QCOMPARE(form.card.lblRace[1]->text(), QStringLiteral("Ostrem"));
    QCOMPARE(form.card.lblRace[11]->text(), QStringLiteral("Kethari Two"));
    QCOMPARE(form.card.lblRace[5]->text(), QStringLiteral("Race 5"));
}

// Fills the card with a hull that uses nearly all of its parts, then expects ClearCard to undo it
// while the race names remain.
void CardTest::clearCard() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    const CardForm form(true);
    // Hull 45: figures, weapons, a note, a cloak, a picture and race 5 in green.
    shipcard::ShowShip(form.card, game.dataDir(), game.pathOf("BMP/"), 45, StandardTable());
    QCOMPARE(TextColour(form.card.lblRace[5]), kLightGreen);
    // Renaming race 5, element 4, after the hull was shown proves that ClearCard reads the names
    // itself and does not just leave the old texts standing.
    fixture::RaceNames names = fixture::StandardRaceNames();
    names.shortNames[4] = "Renamed";
    game.writeRaceNames(names);

    shipcard::ClearCard(form.card, game.dataDir());

    // The cloak label is not in this list because it is hidden and not emptied. The object name in
    // the message tells which label still had text.
    for (const QLabel* label :
         {form.card.lblHull, form.card.lblMass, form.card.lblCargo, form.card.lblFuel,
          form.card.lblEngine, form.card.lblTech, form.card.lblCrew, form.card.lblCost,
          form.card.lblEleD, form.card.lblEleT, form.card.lblEleM, form.card.lblBeam,
          form.card.lblTorp, form.card.notes, form.card.lblNumber}) {
        QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
    }
    QVERIFY(form.card.imgShip->isHidden());
    // Hiding the box is not enough: the old picture must be dropped from it as well.
    QVERIFY(form.card.imgShip->pixmap().isNull());
    QVERIFY(form.card.lblCloak->isHidden());
    for (int race = 1; race <= 11; ++race) {
        const QLabel* label = form.card.lblRace[static_cast<std::size_t>(race)];
        QCOMPARE(label->text(),
                 race == 5 ? QStringLiteral("Renamed") : QStringLiteral("Race %1").arg(race));
        // All races turn grey, race 5 included, as no hull is left for them to build.
        QCOMPARE(TextColour(label), kGrey);
    }
}

// Hull 105 is still shown in other tests, so 106 is the first number past the end. The error must
// carry the path of the hull file, which tells it apart from a missing picture.
void CardTest::hullOutsideTheFile() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    const CardForm form(false);

    const auto error = ShowShipError(form, game, 106);

    QVERIFY(error.has_value());
    QCOMPARE(error->path(), game.pathOf("HULLSPEC.DAT"));
}

// Creates a QApplication before the tests run, which the widgets need.
QTEST_MAIN(CardTest)
#include "card_test.moc"
