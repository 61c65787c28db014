/*
 * Builds the card's widgets from a table of label rows and a placing rule for the race column.
 * Each table row pairs a label's name, place, colour, font and caption with the CardElements
 * member that is to hold it; a null member marks a fixed caption that no member keeps.
 * AddHullcardCard creates the picture box, the table's labels and the race labels in that order,
 * and the struct it returns is how the painting code reaches them. Places are left, top, width and
 * height in twips, 1440 to the inch.
 */
#include "shipcard/hullcard_card.h"

#include "formkit/look.h"
#include "shipcard/card_captions.h"
#include "shipcard/card_colours.h"

#include <QLabel>

namespace shipcard {

namespace {

using formkit::Face;
using formkit::LabelRow;
using formkit::Twips;

// Spans 2520 to 4335 across and 120 to 1575 down, which clears the figure column ending at 1440 +
// 855 = 2295 and the hull's name starting at 1680.
constexpr Twips kImgShip{2520, 120, 1815, 1455};

// clang-format off
constexpr formkit::BoundLabelRow<CardElements> kLabels[] = {
    {{"lblBeam",   {120, 360, 2295, 255},   formkit::kGreen,  Face::LargeSerif}, &CardElements::lblBeam},
    {{"lblTorp",   {120, 720, 2295, 255},   formkit::kGreen,  Face::LargeSerif}, &CardElements::lblTorp},
    {{"Label2",    {120, 1200, 1215, 255},  formkit::kSilver, Face::Serif, caption::kMass}, nullptr},
    {{"lblMass",   {1440, 1200, 855, 255},  formkit::kGreen,  Face::Serif}, &CardElements::lblMass},
    {{"Label5",    {120, 1440, 1215, 255},  formkit::kSilver, Face::Serif, caption::kCargo}, nullptr},
    {{"lblCargo",  {1440, 1440, 855, 255},  formkit::kGreen,  Face::Serif}, &CardElements::lblCargo},
    {{"Label6",    {120, 1680, 1215, 255},  formkit::kSilver, Face::Serif, caption::kFuel}, nullptr},
    {{"lblFuel",   {1440, 1680, 855, 255},  formkit::kGreen,  Face::Serif}, &CardElements::lblFuel},
    {{"lblHull",   {2760, 1680, 3855, 255}, formkit::kYellow, Face::Serif}, &CardElements::lblHull},
    {{"Label7",    {120, 1920, 1215, 255},  formkit::kSilver, Face::Serif, caption::kEngines}, nullptr},
    {{"lblEngine", {1440, 1920, 855, 255},  formkit::kGreen,  Face::Serif}, &CardElements::lblEngine},
    {{"Label9",    {120, 2160, 1215, 255},  formkit::kSilver, Face::Serif, caption::kTech}, nullptr},
    {{"lblTech",   {1440, 2160, 855, 255},  formkit::kGreen,  Face::Serif}, &CardElements::lblTech},
    {{"Label10",   {120, 2400, 1215, 255},  formkit::kSilver, Face::Serif, caption::kCrew}, nullptr},
    {{"lblCrew",   {1440, 2400, 855, 255},  formkit::kGreen,  Face::Serif}, &CardElements::lblCrew},
    {{"Label11",   {120, 2640, 1215, 255},  formkit::kSilver, Face::Serif, caption::kCost}, nullptr},
    {{"lblCost",   {1440, 2640, 855, 255},  formkit::kGreen,  Face::Serif}, &CardElements::lblCost},
    {{"Label8",    {1320, 3360, 2295, 255}, formkit::kBlue,   Face::Serif, caption::kOres, Qt::AlignHCenter}, nullptr},
    {{"Label1",    {1320, 3600, 1335, 255}, formkit::kSilver, Face::Serif, caption::kDuranium}, nullptr},
    {{"lblEleD",   {2760, 3600, 855, 255},  formkit::kGreen,  Face::Serif}, &CardElements::lblEleD},
    {{"Label3",    {1320, 3840, 1335, 255}, formkit::kSilver, Face::Serif, caption::kTritanium}, nullptr},
    {{"lblEleT",   {2760, 3840, 855, 255},  formkit::kGreen,  Face::Serif}, &CardElements::lblEleT},
    {{"Label4",    {1320, 4080, 1335, 255}, formkit::kSilver, Face::Serif, caption::kMolybdenum}, nullptr},
    {{"lblEleM",   {2760, 4080, 855, 255},  formkit::kGreen,  Face::Serif}, &CardElements::lblEleM},
    {{"lblCloak",  {1320, 4440, 2415, 255}, formkit::kRed,    Face::Serif, caption::kCloak}, &CardElements::lblCloak},
    {{"lblInfo",   {240, 4800, 6375, 1095}, formkit::kYellow, Face::WindowDefault, "", Qt::AlignLeft, true}, &CardElements::notes},
};
// clang-format on

// The eleven race labels stand in one column, race 1 at the top.
LabelRow RaceLabel(int race) {
    // Race 1 stands at 2040 and race 11 at 2040 + 10 * 240 = 4440, ending at 4695, just above the
    // note at 4800; a wider step would run into the note. PaintCard later sets the name and the
    // colour.
    return {RaceLabelName(race),
            {4560, 2040 + (race - 1) * 240, 1815, 255},
            kNotAvailable,
            Face::Serif};
}

} // namespace

CardElements AddHullcardCard(QWidget* form) {
    // No label is made here for lblNumber; PaintHeading tests it for null, so a window that shows
    // the picture number has to set it.
    CardElements card;
    card.imgShip = formkit::AddPictureBox(form, "imgShip", kImgShip);
    // Stays hidden until ShowCardPicture has a picture to put in it.
    card.imgShip->hide();
    formkit::AddLabels(form, kLabels, card);
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        // Stored under the race's own number, so this loop leaves index 0 alone.
        card.lblRace[static_cast<std::size_t>(race)] = formkit::AddLabel(form, RaceLabel(race));
    }
    return card;
}

} // namespace shipcard
