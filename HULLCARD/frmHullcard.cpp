#include "HULLCARD/frmHullcard.h"

#include "HULLCARD/hull_argument.h"
#include "HULLCARD/hullcard_identity.h"
#include "HULLCARD/virtual_key.h"
#include "formkit/failure.h"
#include "formkit/form_layout.h"
#include "formkit/frame.h"
#include "gamedata/paths.h"
#include "shipcard/hullcard_card.h"
#include "shipcard/show_ship.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace hullcard {

namespace {

constexpr formkit::Twips kCmdAction{5940, 180, 795, 555};

} // namespace

frmHullcard::frmHullcard(std::string programFolder, std::string commandLine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      programFolder_(std::move(programFolder)), commandLine_(std::move(commandLine)) {
    setObjectName(QStringLiteral("frmHullcard"));
    setWindowTitle(QStringLiteral("Hullcard"));
    setWindowIcon(HullcardIcon());
    formkit::PaintForm(this);
    formkit::KeepFrame(this, formkit::Frame::CaptionOnly);

    cmdAction0_ = new QPushButton(this);
    cmdAction0_->setObjectName(QStringLiteral("cmdAction(0)"));
    cmdAction0_->setGeometry(formkit::ToPixels(kCmdAction));
    cmdAction0_->setIcon(CloseButtonPicture());
    cmdAction0_->setIconSize(QSize(32, 32));
    cmdAction0_->setAccessibleName(QStringLiteral("Close"));
    connect(cmdAction0_, &QPushButton::clicked, this,
            [this] { formkit::RunHandler([this] { cmdAction_Click(0); }); });

    card_ = shipcard::AddHullcardCard(this);
    // The hull picture takes its own size and may reach over the button; the
    // button stays on top and takes its clicks.
    cmdAction0_->raise();

    const QRect client = formkit::ToPixels(shipcard::kHullcardCardArea);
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
