#include "formkit/plain_tool_tip.h"

namespace formkit {

QString PlainToolTip(const QString& text) {
    if (text.isEmpty()) {
        return {}; // no tool tip at all
    }
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace formkit
