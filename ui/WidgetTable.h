// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ControlTable.h"
#include "GameFonts.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <array>
#include <cstdint>

class QWidget;

namespace bramur {

struct FontSpec {
    FontRole role;
    int pixelSize;
    QFont::Weight weight;
};

inline constexpr FontSpec labelFont{FontRole::Sans, 19, QFont::Bold};
inline constexpr FontSpec smallLabelFont{FontRole::Sans, 16, QFont::Bold};
inline constexpr FontSpec buttonFont{FontRole::Heavy, 16, QFont::Black};

// A row of the control table as the toolkit takes it.
struct WidgetSpec {
    Control control;
    ControlKind kind;
    QRect geometry;
    bool visible;
    const char* caption;
    const FontSpec* font;
    bool blackText;
    Qt::Alignment textLayout;
    std::uint32_t interval;
};

namespace detail {

constexpr const FontSpec* fontOf(TextStyle style)
{
    switch (style) {
    case TextStyle::Label:
        return &labelFont;
    case TextStyle::SmallLabel:
        return &smallLabelFont;
    case TextStyle::Button:
        return &buttonFont;
    case TextStyle::None:
        break;
    }
    return nullptr;
}

constexpr Qt::Alignment textLayoutOf(const ControlFacts& row)
{
    if (row.kind != ControlKind::Label)
        return {};
    return row.textPlace == TextPlace::Middle ? Qt::AlignVCenter : Qt::AlignTop;
}

constexpr auto makeWidgetTable()
{
    std::array<WidgetSpec, controlCount> roster{};
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const ControlFacts& row = controlTable[i];
        const Rect& place = row.geometry;
        roster[i] = {row.control, row.kind, QRect(place.x, place.y, place.width, place.height), row.visible,
            row.caption, fontOf(row.style), row.blackText, textLayoutOf(row), row.interval};
    }
    return roster;
}

} // namespace detail

// The control table with the toolkit's rectangles, fonts and alignments.
inline constexpr auto widgetTable = detail::makeWidgetTable();

QFont fontOf(const WidgetSpec& row);
// The text colour the row keeps whatever the desktop's colours; invalid
// where the row takes the desktop's.
QColor ownTextColour(const WidgetSpec& row);
// Gives a label or a plain button the font and text colour of its row.
void applyTextSettings(QWidget* widget, const WidgetSpec& row);

} // namespace bramur
