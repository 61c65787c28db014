#include "shipcard/card_elements.h"

#include <QLabel>
#include <QWidget>

#include <stdexcept>

namespace shipcard {

namespace {

QLabel* Find(const QWidget* form, const char* name) {
    auto* label = form->findChild<QLabel*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    if (label == nullptr) {
        throw std::logic_error(std::string("the window has no card element ") + name);
    }
    return label;
}

} // namespace

const char* RaceLabelName(int race) {
    static constexpr std::array<const char*, gamedata::kRaceCount + 1> kNames = {
        "",           "lblRace(1)", "lblRace(2)", "lblRace(3)", "lblRace(4)",  "lblRace(5)",
        "lblRace(6)", "lblRace(7)", "lblRace(8)", "lblRace(9)", "lblRace(10)", "lblRace(11)"};
    return kNames.at(static_cast<std::size_t>(race));
}

CardElements FindCardElements(const QWidget* form, const char* notesLabel,
                              const char* numberLabel) {
    CardElements card;
    card.lblHull = Find(form, "lblHull");
    card.lblMass = Find(form, "lblMass");
    card.lblCargo = Find(form, "lblCargo");
    card.lblFuel = Find(form, "lblFuel");
    card.lblEngine = Find(form, "lblEngine");
    card.lblTech = Find(form, "lblTech");
    card.lblCrew = Find(form, "lblCrew");
    card.lblCost = Find(form, "lblCost");
    card.lblEleD = Find(form, "lblEleD");
    card.lblEleT = Find(form, "lblEleT");
    card.lblEleM = Find(form, "lblEleM");
    card.lblBeam = Find(form, "lblBeam");
    card.lblTorp = Find(form, "lblTorp");
    card.lblCloak = Find(form, "lblCloak");
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        card.lblRace[static_cast<std::size_t>(race)] = Find(form, RaceLabelName(race));
    }
    card.imgShip = Find(form, "imgShip");
    card.notes = Find(form, notesLabel);
    card.lblNumber = numberLabel != nullptr ? Find(form, numberLabel) : nullptr;
    return card;
}

} // namespace shipcard
