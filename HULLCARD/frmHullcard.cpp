#include "HULLCARD/frmHullcard.h"

#include "HULLCARD/hull_argument.h"
#include "HULLCARD/virtual_key.h"
#include "formkit/failure.h"
#include "formkit/form_layout.h"
#include "formkit/frame.h"
#include "formkit/icons.h"
#include "gamedata/paths.h"
#include "shipcard/card_captions.h"
#include "shipcard/card_colours.h"
#include "shipcard/show_ship.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace hullcard {

namespace {

using formkit::Face;
using formkit::LabelRow;
using formkit::Twips;
using shipcard::CardElements;
namespace caption = shipcard::caption;

constexpr Twips kClientArea{0, 0, 6885, 6075};
constexpr Twips kCmdAction{5940, 180, 795, 555};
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
    return {shipcard::RaceLabelName(race),
            {4560, 2040 + (race - 1) * 240, 1815, 255},
            shipcard::kNotAvailable,
            Face::Serif};
}

} // namespace

frmHullcard::frmHullcard(std::string programFolder, std::string commandLine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      programFolder_(std::move(programFolder)), commandLine_(std::move(commandLine)) {
    setObjectName(QStringLiteral("frmHullcard"));
    setWindowTitle(QStringLiteral("Hullcard"));
    setWindowIcon(formkit::HullcardIcon());
    formkit::PaintForm(this);
    formkit::KeepFrame(this, formkit::Frame::CaptionOnly);

    cmdAction0_ = new QPushButton(this);
    cmdAction0_->setObjectName(QStringLiteral("cmdAction(0)"));
    cmdAction0_->setGeometry(formkit::ToPixels(kCmdAction));
    cmdAction0_->setIcon(formkit::CloseButtonPicture());
    cmdAction0_->setIconSize(QSize(32, 32));
    cmdAction0_->setAccessibleName(QStringLiteral("Close"));
    connect(cmdAction0_, &QPushButton::clicked, this,
            [this] { formkit::RunHandler([this] { cmdAction_Click(0); }); });

    card_.imgShip = formkit::AddPictureBox(this, "imgShip", kImgShip);
    card_.imgShip->hide();
    formkit::AddLabels(this, kLabels, card_);
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        card_.lblRace[static_cast<std::size_t>(race)] = formkit::AddLabel(this, RaceLabel(race));
    }
    // The hull picture takes its own size and may reach over the button; the
    // button stays on top and takes its clicks.
    cmdAction0_->raise();

    const QRect client = formkit::ToPixels(kClientArea);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client.size(), screen));
    qApp->installEventFilter(this);
}

void frmHullcard::Form_Load() {
    DataDir = gamedata::DataDirOf(programFolder_);
    BitmapDir = gamedata::BitmapDirOf(DataDir, "bmp");
    CurrentHull = ParseHullArgument(commandLine_);
    RaceHulls = gamedata::ReadRaceHullTable(DataDir);
    shipcard::ShownShip shown =
        shipcard::ShowShip(card_, DataDir, BitmapDir, CurrentHull, RaceHulls);
    Hull = std::move(shown.hull);
    Shown = std::move(shown.card);
}

void frmHullcard::Form_KeyDown(int KeyCode, int /*Shift*/) {
    if (IsCloseKey(KeyCode)) {
        close();
    }
}

void frmHullcard::cmdAction_Click(int /*Index*/) {
    close();
}

bool frmHullcard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        keyInFlight_ = nullptr; // a press never climbs past its own release
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    // A key goes to one element first (the focus element, or the window when
    // sent to it) and climbs to its parents while they ignore it, the same
    // event at every stop; only its first stop, inside this window, counts.
    auto* stop = qobject_cast<QWidget*>(watched);
    const bool climbing = event == keyInFlight_ && lastStop_ != nullptr && stop != nullptr &&
                          stop == lastStop_->parentWidget();
    keyInFlight_ = event;
    lastStop_ = stop;
    if (climbing || stop == nullptr || stop->window() != this) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    formkit::RunHandler(
        [&] { Form_KeyDown(VirtualKeyCode(KeyPressOf(*key)), ShiftState(key->modifiers())); });
    return false; // the element with the focus still gets the key
}

} // namespace hullcard
