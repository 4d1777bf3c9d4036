// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "AccessibleLabel.h"

#include "ControlRoles.h"
#include "TLabel.h"

#include <array>
#include <string_view>

namespace bramur {

namespace {

// Each pair is read in both directions by relations: from the number to its caption and from the
// caption to its number.
struct CaptionedValue {
    Control value;
    Control caption;
};

// The numbers and the words in front of them.
const std::array<CaptionedValue, 2> captionedValues{{
    {scoreLabel, scoreCaption},
    {secondsLabel, secondsCaption},
}};

// Passes the length along, because a string_view need not end in a zero.
QString nameOf(Control control)
{
    const std::string_view name = controlName(control);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

AccessibleLabel::AccessibleLabel(TLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QString AccessibleLabel::caption() const
{
    return static_cast<const TLabel*>(object())->text();
}

// A name set on the widget wins; the caption stands in only while that name is empty.
QString AccessibleLabel::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return caption();
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleLabel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Added to the widget's own state, so an empty label counts as invisible even while the widget
    // is shown.
    if (caption().isEmpty())
        state.invisible = true;
    return state;
}

// Matches this label by object name against both sides of each pair. Asked on scoreLabel, it adds
// scoreCaption as Label; asked on scoreCaption, it adds scoreLabel as Labelled.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleLabel::relations(QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    const QString name = object()->objectName();
    for (const CaptionedValue& pair : captionedValues) {
        // Qt reads a pair as "the interface is <relation> of this one".
        if ((match & QAccessible::Label) && name == nameOf(pair.value))
            found.append({sibling(pair.caption), QAccessible::Label});
        if ((match & QAccessible::Labelled) && name == nameOf(pair.caption))
            found.append({sibling(pair.value), QAccessible::Labelled});
    }
    // sibling gives null when the parent or the other label is absent, and such entries must not
    // reach the caller.
    found.removeIf([](const auto& relation) { return relation.first == nullptr; });
    return found;
}

// Searches only the parent's direct children, by object name.
QAccessibleInterface* AccessibleLabel::sibling(Control control) const
{
    QWidget* parent = widget()->parentWidget();
    if (!parent)
        return nullptr;
    auto* label = parent->findChild<TLabel*>(nameOf(control), Qt::FindDirectChildrenOnly);
    return label ? QAccessible::queryAccessibleInterface(label) : nullptr;
}

} // namespace bramur
