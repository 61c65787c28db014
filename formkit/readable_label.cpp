/*
 * Gives a plain-text label an accessible interface through which its words can be read apart from
 * its name. The first label built registers a factory with Qt, which calls it when a label's
 * interface is wanted; the object made there stores no text and asks the label on each call. When
 * the text changes, setReadableText sends two events once the new text is in place.
 */
#include "formkit/readable_label.h"

#include <QAccessibleWidget>

namespace formkit {

namespace {

// What screen readers get of a ReadableLabel: its role, its name, its whole
// text as description and as text to read by character, word or line.
class ReadableLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadableLabelAccessible(ReadableLabel* label)
        : QAccessibleWidget(label, label->accessibleRole()) {}

    // The cast moves the pointer to the second base before it becomes void*; a plain this would
    // point at the wrong base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return shown();
        }
        return QAccessibleWidget::text(t);
    }

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The end offset is exclusive: 2 and 5 give the three characters at 2, 3 and 4.
    QString text(int startOffset, int endOffset) const override {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString shown() const { return static_cast<const QLabel*>(widget())->text(); }
};

// Null for other objects lets Qt go on to its other factories.
QAccessibleInterface* ReadableLabelFactory(const QString&, QObject* object) {
    if (auto* label = qobject_cast<ReadableLabel*>(object)) {
        return new ReadableLabelAccessible(label);
    }
    return nullptr;
}

} // namespace

ReadableLabel::ReadableLabel(const QString& accessibleName, QAccessible::Role role, QWidget* parent)
    : SteadyLabel(parent), role_(role) {
    static const bool installed = [] {
        QAccessible::installFactory(ReadableLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setTextFormat(Qt::PlainText);
    setAccessibleName(accessibleName);
}

void ReadableLabel::setReadableText(const QString& text) {
    // Copied before setText, because the update event below needs the old text too.
    const QString before = this->text();
    setText(text);
    if (before == text) {
        return;
    }
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    // Reported as a replacement from offset 0: "ab" changed to "abc" counts as "ab" removed and
    // "abc" inserted.
    QAccessibleTextUpdateEvent update(this, 0, before, text);
    QAccessible::updateAccessibility(&update);
}

} // namespace formkit
