#pragma once

// Labels and check boxes as wide as their text is drawn. A mnemonic's
// letter is drawn underlined, as a piece of its own, so the kerning between
// it and its neighbours is lost: "&Tech level up to" in DejaVu Sans at 10
// points is drawn 2 pixels wider than Qt measures it (whose size hints
// measure the text as one piece), and its last letter was cut.

#include <QCheckBox>
#include <QLabel>

class QFont;

namespace formkit {

// The text shown for a caption with a mnemonic: "&&" is an ampersand, a
// lone "&" marks the next character and is not shown.
QString CaptionShown(const QString& caption);

// Where the mnemonic's character stands in CaptionShown(caption), or -1.
int MnemonicIndex(const QString& caption);

// The width of a one-line caption as drawn with its mnemonic underlined,
// and as measured in one piece, in pixels rounded up.
int DrawnWidth(const QFont& font, const QString& caption);
int MeasuredWidth(const QFont& font, const QString& caption);

// What a caption's widget must add to its size hint to hold its text whole.
int WidthLostToMnemonic(const QFont& font, const QString& caption);

// A label whose size hints hold its text whole as drawn.
class WholeLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool drawsMnemonic() const;
};

// A check box whose size hints hold its text whole as drawn.
class WholeCheckBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace formkit
