/*
 * Fills, shows and hides the window's message lines, and words its counts. The Show functions set
 * a line's text and visibility first and call Alert after, so that a screen reader finds the new
 * text in place. The Widest functions give sample texts to measure, built with the same wording
 * helpers as the real ones, so a changed wording reaches both.
 */
#include "hullfinder/window_notices.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace hullfinder {

namespace {

void Alert(QObject* line) {
    QAccessibleEvent alert(line, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString CountOf(const QString& shown, int all) {
    return QStringLiteral("%1 of %2 hulls").arg(shown).arg(all);
}

QString ChosenOf(const QString& chosen) {
    return QStringLiteral("%1 chosen").arg(chosen);
}

// As many of each digit as `number` has: the widest number of as many
// digits is among them, whatever the font's digits.
QStringList EachDigitAsLongAs(int number) {
    // For 105 this is three digits, giving "000", "111" and so on to "999".
    const auto digits = static_cast<qsizetype>(QString::number(number).size());
    QStringList numbers;
    for (char digit = '0'; digit <= '9'; ++digit) {
        numbers.append(QString(digits, QLatin1Char(digit)));
    }
    return numbers;
}

} // namespace

QLabel* NewNoticeLine(QWidget* parent, const QString& objectName, const QString& accessibleName) {
    auto* line = new QLabel(parent);
    line->setObjectName(objectName);
    line->setAccessibleName(accessibleName);
    line->setWordWrap(true);
    line->setTextFormat(Qt::PlainText);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    line->hide();
    return line;
}

void ShowNotice(QLabel* notice, const QString& text) {
    notice->setText(text);
    notice->show();
    Alert(notice);
}

void ShowEmptyNotice(QLabel* notice, QWidget* clearButton, bool empty,
                     const std::function<QString()>& textOf) {
    // textOf is called only when there is something to say.
    if (empty) {
        notice->setText(textOf());
    }
    // A line already on view takes a new text without a second alert; only its coming up is told.
    if (empty != notice->isVisible()) {
        notice->setVisible(empty);
        clearButton->setVisible(empty);
        if (empty) {
            Alert(notice);
        }
    }
}

void ShowSearchProblems(QLineEdit* search, QLineEdit* problemLine, const QPalette& palette,
                        const QString& problems) {
    // Nothing to do when text and visibility already agree with the problems, which spares a
    // repeated alert for the same text. isHidden() asks for the line's own state, whether or not
    // its window is on view.
    if (problems == problemLine->text() && problems.isEmpty() == problemLine->isHidden()) {
        return;
    }
    search->setAccessibleDescription(problems);
    // Starts from the palette passed in, not from the field's present one, so that repeated
    // problems do not deepen the red.
    QPalette marked = palette;
    if (!problems.isEmpty()) {
        const QColor base = marked.color(QPalette::Base);
        const QColor warning(Qt::red);
        // Three parts base to one part red: a white base becomes red 1, green 0.75, blue 0.75.
        marked.setColor(QPalette::Base,
                        QColor::fromRgbF(0.75F * base.redF() + 0.25F * warning.redF(),
                                         0.75F * base.greenF() + 0.25F * warning.greenF(),
                                         0.75F * base.blueF() + 0.25F * warning.blueF()));
    }
    search->setPalette(marked);
    search->setProperty("unreadable", !problems.isEmpty());
    problemLine->setText(problems);
    // setText leaves the cursor at the end, which would show the tail of a long text.
    problemLine->setCursorPosition(0);
    problemLine->setVisible(!problems.isEmpty());
    if (!problems.isEmpty()) {
        Alert(problemLine);
    }
}

QString CountText(int shown, int all) {
    return CountOf(QString::number(shown), all);
}

QStringList WidestCountTexts(int all) {
    QStringList texts;
    for (const QString& shown : EachDigitAsLongAs(all)) {
        texts.append(CountOf(shown, all));
    }
    return texts;
}

QString ChosenText(int chosen) {
    return chosen == 0 ? QStringLiteral("none chosen") : ChosenOf(QString::number(chosen));
}

QStringList WidestChosenTexts(int all) {
    // The text for zero has no digits, so the digit patterns do not cover it and it is listed by
    // itself.
    QStringList texts = {ChosenText(0)};
    for (const QString& chosen : EachDigitAsLongAs(all)) {
        texts.append(ChosenOf(chosen));
    }
    return texts;
}

} // namespace hullfinder
