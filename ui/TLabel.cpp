// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "TLabel.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>

namespace bramur {

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
    // Otherwise Qt would guess the format, and a caption that looks like markup would be rendered
    // as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // With no margin or indent the text needs just the size fitToCaption measures.
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void TLabel::setCaption(const QString& caption)
{
    if (caption == text())
        return;
    // Read before setText replaces the old caption; a change from "5" to "6" then raises no event.
    const bool wasEmpty = text().isEmpty();
    setText(caption);
    fitToCaption();
    // Screen readers pass over an empty label; tell them it came or went.
    if (wasEmpty != caption.isEmpty() && isVisible()) {
        QAccessibleEvent event(this, caption.isEmpty() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A new font changes the text's measure, so the size is taken again even when the caption
    // stays.
    if (event->type() == QEvent::FontChange)
        fitToCaption();
}

void TLabel::fitToCaption()
{
    const QFontMetrics metrics(font());
    // The blank keeps an empty label from shrinking to zero width.
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    resize(metrics.horizontalAdvance(measured), metrics.height());
}

} // namespace bramur
