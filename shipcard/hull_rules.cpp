/*
 * Supplies what a card says of a hull beyond its raw record: fixed facts looked up by hull number,
 * and texts made from the record's counts. A number with no entry of its own falls through to a
 * default, so a new hull needs an edit here only where it differs from that default. The functions
 * work from their arguments and constants alone and keep no state, so they can be called in any
 * order.
 */
#include "shipcard/hull_rules.h"

#include <algorithm>
#include <array>

namespace shipcard {

namespace {

// Hulls that carry a cloaking device; the hull file has no field for it.
constexpr std::array<int, 17> kCloakingHulls = {21, 22, 25, 26, 27, 28, 29, 31, 32,
                                                33, 36, 38, 43, 44, 45, 46, 47};

} // namespace

// A number not in the list, 0 and negatives included, gives false. The array's size is fixed at
// 17: with fewer entries the rest would be filled with 0 and hull 0 would count as cloaking, so
// change the size along with the list.
bool HasCloak(int hullNumber) {
    return std::find(kCloakingHulls.begin(), kCloakingHulls.end(), hullNumber) !=
           kCloakingHulls.end();
}

// The notes keep the game's own wording, blanks and lone carriage returns
// (a CR with no line feed) as they have always been shown.
QString SpecialText(int hullNumber) {
    switch (hullNumber) {
    case 3:
        return QStringLiteral("Will make planets warmer until climate type 50 is reached.");
    case 7:
        return QStringLiteral(
            "The Loki emits a tachyon pulse that causes all cloaked ships within 10 light years of "
            "its' position to come out of cloak. Cloaked ships within 10 LY of a Loki before or "
            "after the ship movement phase will uncloak. "
            "Cloaked Federation and Lizard ships are completely immune to the effects of the "
            "Loki.");
    case 8:
        return QStringLiteral("Will make a planet cooler until climate type 50 is reached.");
    case 9:
    case 84:
        return QStringLiteral("Ship has a Bio-Scanner");
    case 39:
    case 41:
        return QStringLiteral("Ship has glory device.");
    case 44:
    case 45:
    case 46:
        return QStringLiteral("Ship has gravitonic accelerator. "
                              "\r"
                              "Most ships travel 81 light years at warp 9, but a ship with a "
                              "GRAVITONIC Accelerator will travel 162 light years at warp 9.");
    case 51:
    case 77:
    case 87:
        return QStringLiteral(
            "Hyper jump ship "
            "\r"
            "Friendly code HYP  will cause a hyperdrive equipped starship to initiate hyper jump "
            "if it has a warp setting and a waypoint beyond 21 light years.");
    case 56:
        return QStringLiteral("Can make Warp Chunnels");
    case 64:
        return QStringLiteral(
            "Will make any planet turn into a hot boiling pool of rock and desert (temp 100).");
    case 96:
        return QStringLiteral("Ship has a Bio-Scanner "
                              "\r"
                              "Ship has a Ram Scoop which will produce 2 KT of Neutronium per "
                              "light year traveled by the starship. ");
    case 97:
        return QStringLiteral(
            "Will convert minerals into Neutronium. It will do this at a rate of one unit of fuel "
            "per unit of any other mineral that in placed in the starships cargo holds.");
    case 104:
        return QStringLiteral("Can convert minerals plus supplies to neutronic fuel (neutronium).");
    case 105:
        return QStringLiteral("Can convert supply units into minerals.");
    default:
        // A null QString, which also counts as empty, so a hull without a note gets a blank one.
        return {};
    }
}

// Ask here rather than read record.Picture, which keeps its stored value even for hulls 104 and
// 105.
std::int16_t HullPictureNumber(int hullNumber, const gamedata::HullRecord& record) {
    // The last two hulls have pictures of their own, whatever their records say.
    if (hullNumber == 104) {
        return 152;
    }
    if (hullNumber == 105) {
        return 153;
    }
    return record.Picture;
}

QString FigureText(std::int16_t value) {
    return QString::number(value);
}

// No blank follows the colon, so 4 beams give "Beam Weapons :4"; a zero or negative count gives a
// null QString.
QString BeamLine(const gamedata::HullRecord& record) {
    return record.BeamWeapons > 0
               ? QStringLiteral("Beam Weapons :") + FigureText(record.BeamWeapons)
               : QString();
}

// Bays win over tubes: 6 bays and 2 tubes give "Fighter Bays :6" and the tubes go unmentioned. The
// three blanks in the tubes caption bring it to 14 characters, the length of the other captions.
QString TorpLine(const gamedata::HullRecord& record) {
    if (record.FighterBays > 0) {
        return QStringLiteral("Fighter Bays :") + FigureText(record.FighterBays);
    }
    if (record.TorpTubes > 0) {
        return QStringLiteral("Torp Tubes   :") + FigureText(record.TorpTubes);
    }
    return {};
}

} // namespace shipcard
