/*
 * Adds to the size hints of labels and check boxes the extra pixels a caption takes once its
 * mnemonic is underlined. The caption becomes the text shown plus the mnemonic's index in it; that
 * text is laid out with and without the underline, and the difference is the widening.
 * CaptionShown and MnemonicIndex must read "&" alike, since the index from one is applied to the
 * string from the other.
 */
#include "formkit/whole_text.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace formkit {

namespace {

int NaturalWidth(const QFont& font, const QString& text,
                 const QList<QTextLayout::FormatRange>& formats) {
    QTextLayout layout(text, font);
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return 0;
    }
    // Far wider than a caption, so the line does not wrap and its natural width covers the whole
    // text.
    line.setLineWidth(1e6);
    const qreal width = line.naturalTextWidth();
    layout.endLayout();
    return static_cast<int>(std::ceil(width));
}

// The size hint of a widget that shows `caption` in `font`, widened by what
// the mnemonic's underline costs.
QSize Widened(QSize hint, const QFont& font, const QString& caption) {
    hint.rwidth() += WidthLostToMnemonic(font, caption);
    return hint;
}

} // namespace

QString CaptionShown(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype at = 0; at < caption.size(); ++at) {
        // A trailing "&" has nothing to mark and stays: "A&&B&" gives "A&B&".
        if (caption[at] == QLatin1Char('&') && at + 1 < caption.size()) {
            ++at;
        }
        shown.append(caption[at]);
    }
    return shown;
}

int MnemonicIndex(const QString& caption) {
    int shown = 0;
    for (qsizetype at = 0; at < caption.size(); ++at, ++shown) {
        // Both characters of a pair count as one shown: "R&&D &x" gives 4, the place of x in "R&D
        // x".
        if (caption[at] == QLatin1Char('&') && at + 1 < caption.size()) {
            ++at;
            if (caption[at] != QLatin1Char('&')) {
                return shown;
            }
        }
    }
    return -1;
}

int DrawnWidth(const QFont& font, const QString& caption) {
    const int mnemonic = MnemonicIndex(caption);
    QList<QTextLayout::FormatRange> formats;
    if (mnemonic >= 0) {
        QTextLayout::FormatRange underline;
        underline.start = mnemonic;
        underline.length = 1;
        underline.format.setFontUnderline(true);
        formats.append(underline);
    }
    return NaturalWidth(font, CaptionShown(caption), formats);
}

int MeasuredWidth(const QFont& font, const QString& caption) {
    return NaturalWidth(font, CaptionShown(caption), {});
}

int WidthLostToMnemonic(const QFont& font, const QString& caption) {
    if (caption.contains(QLatin1Char('\n')) || MnemonicIndex(caption) < 0) {
        return 0;
    }
    // Losing kerning can also narrow the text; the hint must not shrink for that.
    return std::max(0, DrawnWidth(font, caption) - MeasuredWidth(font, caption));
}

// A label's "&" marks a mnemonic only once it has a buddy; a rich text or
// wrapped label is laid out as a document, which measures what it draws.
bool WholeLabel::drawsMnemonic() const {
    return buddy() != nullptr && textFormat() != Qt::RichText && !wordWrap();
}

QSize WholeLabel::sizeHint() const {
    return drawsMnemonic() ? Widened(QLabel::sizeHint(), font(), text()) : QLabel::sizeHint();
}

// A layout may shrink the label to this size, so it needs the same widening.
QSize WholeLabel::minimumSizeHint() const {
    return drawsMnemonic() ? Widened(QLabel::minimumSizeHint(), font(), text())
                           : QLabel::minimumSizeHint();
}

// A check box needs no buddy for its mnemonic, so only the caption decides.
QSize WholeCheckBox::sizeHint() const {
    return Widened(QCheckBox::sizeHint(), font(), text());
}

QSize WholeCheckBox::minimumSizeHint() const {
    return Widened(QCheckBox::minimumSizeHint(), font(), text());
}

} // namespace formkit
