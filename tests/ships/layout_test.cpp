// Every element of the Ships window against its element table, written out
// row by row from the window's layout: name, box in twips, text colour, font,
// fixed caption, alignment and word wrap; and the card's elements are the
// ones of those names.

#include "SHIPS/frmShipsList.h"

#include "element_rows.h"

#include "formkit/look.h"

#include <QTest>

namespace {

// clang-format off
const rows::Element kBeforeRaces[] = {
    {"imgRace", rows::kPicture, {60, 60, 1695, 1335}, rows::kNoColour, rows::kNoFont, nullptr, false, rows::kEitherWrap},
    {"imgSim", rows::kPicture, {1860, 60, 1575, 1335}, rows::kNoColour, rows::kNoFont, nullptr, false, rows::kEitherWrap},
    {"lstShips", rows::kList, {5460, 60, 3975, 3960}, rows::kGreen, rows::kWindowDefault, nullptr, false, rows::kEitherWrap},
    {"lblBeam", rows::kLabel, {3660, 780, 1755, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"lblTorp", rows::kLabel, {3660, 1140, 1755, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"lblHull", rows::kLabel, {1560, 1500, 3855, 255}, rows::kYellow, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label2", rows::kLabel, {60, 1800, 1215, 255}, rows::kSilver, rows::kTnr975, "Mass              :", false, rows::kNoWrap},
    {"lblMass", rows::kLabel, {1320, 1800, 675, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"lblNumber", rows::kLabel, {4140, 1800, 1275, 255}, rows::kGreen, rows::kWindowDefault, nullptr, false, rows::kNoWrap},
    {"imgShip", rows::kPicture, {2100, 1920, 1815, 1455}, rows::kNoColour, rows::kNoFont, nullptr, false, rows::kEitherWrap},
    {"Label5", rows::kLabel, {60, 2040, 1215, 255}, rows::kSilver, rows::kTnr975, "Cargo Room :", false, rows::kNoWrap},
    {"lblCargo", rows::kLabel, {1320, 2040, 675, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label6", rows::kLabel, {60, 2280, 1215, 255}, rows::kSilver, rows::kTnr975, "Fuel Tank     :", false, rows::kNoWrap},
    {"lblFuel", rows::kLabel, {1320, 2280, 675, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label7", rows::kLabel, {60, 2520, 1215, 255}, rows::kSilver, rows::kTnr975, "Engines         :", false, rows::kNoWrap},
    {"lblEngine", rows::kLabel, {1320, 2520, 675, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label9", rows::kLabel, {60, 2760, 1215, 255}, rows::kSilver, rows::kTnr975, "Tech Level    :", false, rows::kNoWrap},
    {"lblTech", rows::kLabel, {1320, 2760, 675, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label10", rows::kLabel, {60, 3000, 1215, 255}, rows::kSilver, rows::kTnr975, "Crew Size     :", false, rows::kNoWrap},
    {"lblCrew", rows::kLabel, {1320, 3000, 675, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label11", rows::kLabel, {60, 3240, 1215, 255}, rows::kSilver, rows::kTnr975, "Hull Cost      :", false, rows::kNoWrap},
    {"lblCost", rows::kLabel, {1320, 3240, 675, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label8", rows::kLabel, {1980, 3480, 2115, 255}, rows::kBlue, rows::kTnr975, "[ Ore Needed To Build ]", true, rows::kNoWrap},
    {"Label1", rows::kLabel, {1980, 3720, 1335, 255}, rows::kSilver, rows::kTnr975, "Duranium :", false, rows::kNoWrap},
    {"lblEleD", rows::kLabel, {3360, 3720, 735, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label3", rows::kLabel, {1980, 3960, 1335, 255}, rows::kSilver, rows::kTnr975, "Tritanium :", false, rows::kNoWrap},
    {"lblEleT", rows::kLabel, {3360, 3960, 735, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
    {"Label4", rows::kLabel, {1980, 4200, 1335, 255}, rows::kSilver, rows::kTnr975, "Molybdenum :", false, rows::kNoWrap},
    {"lblEleM", rows::kLabel, {3360, 4200, 735, 255}, rows::kGreen, rows::kTnr975, nullptr, false, rows::kNoWrap},
};
// The second part of the table, in the same column order as the first. A null caption means the
// row fixes no text, as for labels filled in later. The boxes depend on one another: lblCopyright
// starts at 4020, exactly where lstShips ends (60 + 3960), and shares its left edge and width, so
// moving one means moving the other.
const rows::Element kAfterRaces[] = {
    {"lstRace", rows::kList, {60, 3540, 1455, 2400}, rows::kGreen, rows::kWindowDefault, nullptr, false, rows::kEitherWrap},
    {"lblCopyright", rows::kLabel, {5460, 4020, 3975, 735}, rows::kYellow, rows::kWindowDefault, nullptr, true, rows::kEitherWrap},
    {"lblCloak", rows::kLabel, {1680, 4500, 2415, 255}, rows::kRed, rows::kTnr975, "{ Ship Has Cloaking Device }", false, rows::kNoWrap},
    {"lblDetail", rows::kLabel, {1560, 4800, 7815, 1155}, rows::kYellow, rows::kWindowDefault, nullptr, false, rows::kWraps},
};
// clang-format on

} // namespace

// The table test looks elements up by name, and the card test ties the card's pointers to those
// names; together they show that the card writes into the boxes the table describes. Each run
// builds its own window, so no row sees changes left by another.
class ShipsLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the font substitutes are in place before
    // the first window is built and its fonts are compared.
    void initTestCase() { formkit::InstallFontSubstitutes(); }
    void element_data();
    void element();
    void cardElementsAreTheNamedOnes();
};

void ShipsLayoutTest::element_data() {
    // Columns have to exist before the first row is added, so this call must stay ahead of
    // AddTable.
    rows::AddColumns();
    // Both arrays are passed whole, so an element added to either one needs no change here.
    rows::AddTable(kBeforeRaces, 4140, 2100, 1275, kAfterRaces);
}

void ShipsLayoutTest::element() {
    // The folder is meant not to exist: the window has to come up without game data, and what is
    // checked is the layout it is built with, not anything loaded. A new window is built for each
    // row.
    const ships::frmShipsList form("/nonexistent-folder");
    // Only the window is passed; the expected values are those of the row Qt Test is currently
    // running.
    rows::CheckElement(&form);
}

// The table test would still pass if two card pointers were swapped, say fuel and cargo, because
// it goes by object name alone. This test catches that.
void ShipsLayoutTest::cardElementsAreTheNamedOnes() {
    const ships::frmShipsList form("/nonexistent-folder");
    // A reference into the window, so it is valid only as long as `form` lives.
    const shipcard::CardElements& card = form.card();
    // The pairs must be kept in step with the card's fields: an element left out here is not
    // compared with its name. Field and object name are the same except for `notes`, which is the
    // label called lblDetail. The picture box is a QLabel too and fits the same list. lblCopyright
    // is taken from the window's own elements, not from the card.
    const std::pair<const QLabel*, const char*> elements[] = {
        {card.lblHull, "lblHull"},     {card.lblMass, "lblMass"},
        {card.lblCargo, "lblCargo"},   {card.lblFuel, "lblFuel"},
        {card.lblEngine, "lblEngine"}, {card.lblTech, "lblTech"},
        {card.lblCrew, "lblCrew"},     {card.lblCost, "lblCost"},
        {card.lblEleD, "lblEleD"},     {card.lblEleT, "lblEleT"},
        {card.lblEleM, "lblEleM"},     {card.lblBeam, "lblBeam"},
        {card.lblTorp, "lblTorp"},     {card.lblCloak, "lblCloak"},
        {card.imgShip, "imgShip"},     {card.notes, "lblDetail"},
        {card.lblNumber, "lblNumber"}, {form.elements().lblCopyright, "lblCopyright"},
    };
    rows::CheckCardElements(&form, card, elements);
}

// The window is a widget, so a full GUI application must exist before any test builds one; this
// macro creates it and then runs the slots.
QTEST_MAIN(ShipsLayoutTest)
#include "layout_test.moc"
