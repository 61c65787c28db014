#pragma once

// The element table of Ships's window: every element's name and box in twips
// from the client area's top left, and each label's colour, font and fixed
// caption. frmShipsList builds its window from it, and so does the
// benchmarks' bare Qt copy of the window.

#include "formkit/form_layout.h"
#include "formkit/look.h"
#include "shipcard/card_captions.h"
#include "shipcard/card_colours.h"
#include "shipcard/card_elements.h"

#include <QString>

class QLabel;

namespace ships {

// The window's elements that its code fills: the card's, and the banner.
struct ShipsElements : shipcard::CardElements {
    QLabel* lblCopyright = nullptr;
};

namespace layout {

using formkit::Face;
using formkit::Twips;
namespace caption = shipcard::caption;

inline constexpr Twips kClientArea{1185, 615, 9480, 6045};
inline constexpr Twips kImgRace{60, 60, 1695, 1335};
inline constexpr Twips kImgSim{1860, 60, 1575, 1335};
inline constexpr Twips kImgShip{2100, 1920, 1815, 1455};
inline constexpr Twips kLstShips{5460, 60, 3975, 3960};
inline constexpr Twips kLstRace{60, 3540, 1455, 2400};

// The labels but the race labels, in the order the window makes them.
// clang-format off
inline constexpr formkit::BoundLabelRow<ShipsElements> kLabels[] = {
    {{"lblBeam",      {3660, 780, 1755, 255},  formkit::kGreen,  Face::Serif}, &ShipsElements::lblBeam},
    {{"lblTorp",      {3660, 1140, 1755, 255}, formkit::kGreen,  Face::Serif}, &ShipsElements::lblTorp},
    {{"lblHull",      {1560, 1500, 3855, 255}, formkit::kYellow, Face::Serif}, &ShipsElements::lblHull},
    {{"Label2",       {60, 1800, 1215, 255},   formkit::kSilver, Face::Serif, caption::kMass}, nullptr},
    {{"lblMass",      {1320, 1800, 675, 255},  formkit::kGreen,  Face::Serif}, &ShipsElements::lblMass},
    {{"lblNumber",    {4140, 1800, 1275, 255}, formkit::kGreen,  Face::WindowDefault}, &ShipsElements::lblNumber},
    {{"Label5",       {60, 2040, 1215, 255},   formkit::kSilver, Face::Serif, caption::kCargo}, nullptr},
    {{"lblCargo",     {1320, 2040, 675, 255},  formkit::kGreen,  Face::Serif}, &ShipsElements::lblCargo},
    {{"Label6",       {60, 2280, 1215, 255},   formkit::kSilver, Face::Serif, caption::kFuel}, nullptr},
    {{"lblFuel",      {1320, 2280, 675, 255},  formkit::kGreen,  Face::Serif}, &ShipsElements::lblFuel},
    {{"Label7",       {60, 2520, 1215, 255},   formkit::kSilver, Face::Serif, caption::kEngines}, nullptr},
    {{"lblEngine",    {1320, 2520, 675, 255},  formkit::kGreen,  Face::Serif}, &ShipsElements::lblEngine},
    {{"Label9",       {60, 2760, 1215, 255},   formkit::kSilver, Face::Serif, caption::kTech}, nullptr},
    {{"lblTech",      {1320, 2760, 675, 255},  formkit::kGreen,  Face::Serif}, &ShipsElements::lblTech},
    {{"Label10",      {60, 3000, 1215, 255},   formkit::kSilver, Face::Serif, caption::kCrew}, nullptr},
    {{"lblCrew",      {1320, 3000, 675, 255},  formkit::kGreen,  Face::Serif}, &ShipsElements::lblCrew},
    {{"Label11",      {60, 3240, 1215, 255},   formkit::kSilver, Face::Serif, caption::kCost}, nullptr},
    {{"lblCost",      {1320, 3240, 675, 255},  formkit::kGreen,  Face::Serif}, &ShipsElements::lblCost},
    {{"Label8",       {1980, 3480, 2115, 255}, formkit::kBlue,   Face::Serif, caption::kOres, Qt::AlignHCenter}, nullptr},
    {{"Label1",       {1980, 3720, 1335, 255}, formkit::kSilver, Face::Serif, caption::kDuranium}, nullptr},
    {{"lblEleD",      {3360, 3720, 735, 255},  formkit::kGreen,  Face::Serif}, &ShipsElements::lblEleD},
    {{"Label3",       {1980, 3960, 1335, 255}, formkit::kSilver, Face::Serif, caption::kTritanium}, nullptr},
    {{"lblEleT",      {3360, 3960, 735, 255},  formkit::kGreen,  Face::Serif}, &ShipsElements::lblEleT},
    {{"Label4",       {1980, 4200, 1335, 255}, formkit::kSilver, Face::Serif, caption::kMolybdenum}, nullptr},
    {{"lblEleM",      {3360, 4200, 735, 255},  formkit::kGreen,  Face::Serif}, &ShipsElements::lblEleM},
    {{"lblCopyright", {5460, 4020, 3975, 735}, formkit::kYellow, Face::WindowDefault, "", Qt::AlignHCenter, true}, &ShipsElements::lblCopyright},
    {{"lblCloak",     {1680, 4500, 2415, 255}, formkit::kRed,    Face::Serif, caption::kCloak}, &ShipsElements::lblCloak},
    {{"lblDetail",    {1560, 4800, 7815, 1155}, formkit::kYellow, Face::WindowDefault, "", Qt::AlignLeft, true}, &ShipsElements::notes},
};
// clang-format on

// The eleven race labels stand in one column, race 1 at the top, grey until
// the card colours them.
constexpr Twips RaceLabelBox(int race) {
    return {4140, 2100 + (race - 1) * 240, 1275, 255};
}
inline constexpr QRgb kRaceLabelColour = shipcard::kNotAvailable;
inline constexpr Face kRaceLabelFace = Face::Serif;

inline const QString kBanner = QStringLiteral("Orbenar Version 3.5 SHIPS Display\r\n"
                                              "Ship card companions, written anew in C++ and Qt\r\n"
                                              "Copyright (C) 2026 the ship card team");

} // namespace layout

} // namespace ships
