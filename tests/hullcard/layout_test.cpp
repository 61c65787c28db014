// Every element of the Hullcard window against its element table, written
// out row by row from the window's layout: name, box in twips, text colour,
// font, fixed caption, alignment and word wrap; and the card's elements are
// the ones of those names.

#include "HULLCARD/frmHullcard.h"

#include "element_rows.h"

#include "formkit/look.h"

#include <QTest>

namespace {

// clang-format off
const rows::Element kBeforeRaces[] = {
    {"cmdAction(0)", rows::kButton, {5940, 180, 795, 555}, rows::kNoColour, rows::kNoFont, nullptr, false, rows::kEitherWrap},
    {"imgShip", rows::kPicture, {2520, 120, 1815, 1455}, rows::kNoColour, rows::kNoFont, nullptr, false, rows::kEitherWrap},
    {"lblBeam", rows::kLabel, {120, 360, 2295, 255}, rows::kGreen, rows::kTnr12, nullptr, false, rows::kNoWrap},
    {"lblTorp", rows::kLabel, {120, 720, 2295, 255}, rows::kGreen, rows::kTnr12, nullptr, false, rows::kNoWrap},
    {"Label2", rows::kLabel, {120, 1200, 1215, 255}, rows::kSilver, rows::kTnr975, "Mass              :", false, rows::kNoWrap},
    {"lblMass", rows::kLabel, {1440, 1200, 855, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label5", rows::kLabel, {120, 1440, 1215, 255}, rows::kSilver, rows::kTnr975, "Cargo Room :", false, rows::kNoWrap},
    {"lblCargo", rows::kLabel, {1440, 1440, 855, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label6", rows::kLabel, {120, 1680, 1215, 255}, rows::kSilver, rows::kTnr975, "Fuel Tank     :", false, rows::kNoWrap},
    {"lblFuel", rows::kLabel, {1440, 1680, 855, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"lblHull", rows::kLabel, {2760, 1680, 3855, 255}, rows::kYellow, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label7", rows::kLabel, {120, 1920, 1215, 255}, rows::kSilver, rows::kTnr975, "Engines         :", false, rows::kNoWrap},
    {"lblEngine", rows::kLabel, {1440, 1920, 855, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label9", rows::kLabel, {120, 2160, 1215, 255}, rows::kSilver, rows::kTnr975, "Tech Level    :", false, rows::kNoWrap},
    {"lblTech", rows::kLabel, {1440, 2160, 855, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label10", rows::kLabel, {120, 2400, 1215, 255}, rows::kSilver, rows::kTnr975, "Crew Size     :", false, rows::kNoWrap},
    {"lblCrew", rows::kLabel, {1440, 2400, 855, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label11", rows::kLabel, {120, 2640, 1215, 255}, rows::kSilver, rows::kTnr975, "Hull Cost      :", false, rows::kNoWrap},
    {"lblCost", rows::kLabel, {1440, 2640, 855, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label8", rows::kLabel, {1320, 3360, 2295, 255}, rows::kBlue, rows::kTnr975, "[ Ore Needed To Build ]", true, rows::kNoWrap},
    {"Label1", rows::kLabel, {1320, 3600, 1335, 255}, rows::kSilver, rows::kTnr975, "Duranium :", false, rows::kNoWrap},
    {"lblEleD", rows::kLabel, {2760, 3600, 855, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label3", rows::kLabel, {1320, 3840, 1335, 255}, rows::kSilver, rows::kTnr975, "Tritanium :", false, rows::kNoWrap},
    {"lblEleT", rows::kLabel, {2760, 3840, 855, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label4", rows::kLabel, {1320, 4080, 1335, 255}, rows::kSilver, rows::kTnr975, "Molybdenum :", false, rows::kNoWrap},
    {"lblEleM", rows::kLabel, {2760, 4080, 855, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"lblCloak", rows::kLabel, {1320, 4440, 2415, 255}, rows::kRed, rows::kTnr975, "{ Ship Has Cloaking Device }", false, rows::kNoWrap},
};
// The element that follows the race labels. It is the only one listed with word wrap and the
// window's default font: its box is 1095 twips high, where the other labels listed have one line
// of 255. A null caption means that the row gives no fixed text to compare.
const rows::Element kAfterRaces[] = {
    {"lblInfo", rows::kLabel, {240, 4800, 6375, 1095}, rows::kYellow, rows::kWindowDefault, nullptr, false, rows::kWraps},
};
// clang-format on

} // namespace

// Builds the real window and compares it with the tables above. The element test makes one pass
// per table row, and the last test checks that the pointers the window hands out in its card lead
// to the elements of the expected names. The window gets a folder that does not exist, so the
// layout has to be complete without any game data.
class HullcardLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before any other test. The substitutes have to be in place before a
    // window is built, since the rows also compare fonts.
    void initTestCase() { formkit::InstallFontSubstitutes(); }
    void element_data();
    void element();
    void cardElementsAreTheNamedOnes();
};

// The columns must exist before the first row is added, so AddColumns comes first. The rows before
// and after the race labels are passed separately, with the numbers for the race labels between
// them.
void HullcardLayoutTest::element_data() {
    rows::AddColumns();
    rows::AddTable(kBeforeRaces, 4560, 2040, 1815, kAfterRaces);
}

void HullcardLayoutTest::element() {
    // A fresh window for each row, so that no row depends on what an earlier one did.
    const hullcard::frmHullcard form("/nonexistent-folder", "47");
    // Only the window is passed, because the expected values come from the current row of the test
    // table.
    rows::CheckElement(&form);
}

void HullcardLayoutTest::cardElementsAreTheNamedOnes() {
    const hullcard::frmHullcard form("/nonexistent-folder", "47");
    const shipcard::CardElements& card = form.card();
    // CardElements has a place for a number label that this window does not fill. Code that works
    // on a card must therefore allow for a null pointer here.
    QCOMPARE(card.lblNumber, nullptr);
    // Pairs each pointer with the object name it must lead to. Two pointers of the same type that
    // were swapped by mistake would compile, and only a check by name shows it.
    const std::pair<const QLabel*, const char*> elements[] = {
        {card.lblHull, "lblHull"}, {card.lblMass, "lblMass"},     {card.lblCargo, "lblCargo"},
        {card.lblFuel, "lblFuel"}, {card.lblEngine, "lblEngine"}, {card.lblTech, "lblTech"},
        {card.lblCrew, "lblCrew"}, {card.lblCost, "lblCost"},     {card.lblEleD, "lblEleD"},
        {card.lblEleT, "lblEleT"}, {card.lblEleM, "lblEleM"},     {card.lblBeam, "lblBeam"},
        {card.lblTorp, "lblTorp"}, {card.lblCloak, "lblCloak"},   {card.imgShip, "imgShip"},
        {card.notes, "lblInfo"},
    };
    rows::CheckCardElements(&form, card, elements);
}

// Widgets need a QApplication, which this macro makes, so the main without a GUI used by other
// tests would not do.
QTEST_MAIN(HullcardLayoutTest)
#include "layout_test.moc"
