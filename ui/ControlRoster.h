#pragma once

#include "Control.h"

#include <QFont>
#include <QRect>

class QWidget;

#include <array>
#include <cstdint>

namespace bramur {

enum class ControlKind { Picture, Label, Button, Timer };

struct FontSpec {
    const char* family;
    int pixelSize;
    QFont::Weight weight;
};

// Liberation Sans has the metrics of Arial, which the layout was drawn
// with, and Cyrillic. Roboto Black stands in for Arial Black.
inline constexpr FontSpec labelFont{"Liberation Sans", 19, QFont::Bold};
inline constexpr FontSpec smallLabelFont{"Liberation Sans", 16, QFont::Bold};
inline constexpr FontSpec buttonFont{"Roboto", 16, QFont::Black};

struct ControlSpec {
    Control control;
    ControlKind kind;
    // For labels only the top-left corner is fixed: they size themselves
    // to their captions.
    QRect geometry;
    bool visible;
    const char* caption;
    const FontSpec* font;
    bool blackText; // else the style's own text colour
    Qt::Alignment textLayout;
    std::uint32_t interval; // timers only
};

// The window's controls in the order they are created, which for pictures
// and labels is also their stacking order, bottom up; the buttons lie above
// them all.
inline const std::array<ControlSpec, controlCount> controlRoster{{
    {Control::Image1, ControlKind::Picture, {0, 0, 800, 600}, true, "", nullptr, false, {}, 0},
    {Control::Image2, ControlKind::Picture, {392, 318, 65, 65}, false, "", nullptr, false, {}, 0},
    {Control::Image3, ControlKind::Picture, {280, 208, 65, 65}, false, "", nullptr, false, {}, 0},
    {Control::Image4, ControlKind::Picture, {480, 224, 65, 65}, false, "", nullptr, false, {}, 0},
    {Control::Image5, ControlKind::Picture, {176, 336, 65, 100}, false, "", nullptr, false, {}, 0},
    {Control::Image6, ControlKind::Picture, {48, 352, 65, 65}, false, "", nullptr, false, {}, 0},
    {Control::Label1, ControlKind::Label, {112, 8, 11, 22}, true, "0", &labelFont, true, Qt::AlignTop, 0},
    {Control::Label2, ControlKind::Label, {112, 48, 11, 22}, true, "0", &labelFont, true, Qt::AlignTop, 0},
    {Control::Label3, ControlKind::Label, {16, 8, 55, 22}, true, "Очки:", &labelFont, true, Qt::AlignTop, 0},
    {Control::Label4, ControlKind::Label, {16, 48, 68, 22}, true, "Время:", &labelFont, true, Qt::AlignTop, 0},
    {Control::Label5, ControlKind::Label, {176, 440, 5, 22}, true, "", &labelFont, true, Qt::AlignTop, 0},
    {Control::Label6, ControlKind::Label, {184, 312, 4, 19}, true, "", &smallLabelFont, true, Qt::AlignVCenter, 0},
    {Control::Label7, ControlKind::Label, {440, 56, 4, 19}, true, "", &smallLabelFont, true, Qt::AlignTop, 0},
    {Control::Button1, ControlKind::Button, {672, 16, 91, 25}, true, "ВЫХОД", &buttonFont, false, {}, 0},
    {Control::Button2, ControlKind::Button, {208, 16, 75, 25}, true, "СТАРТ", &buttonFont, false, {}, 0},
    {Control::Button3, ControlKind::Button, {320, 16, 81, 25}, true, "ПАУЗА", &buttonFont, false, {}, 0},
    {Control::Button4, ControlKind::Button, {440, 16, 81, 25}, true, "СТОП", &buttonFont, true, {}, 0},
    {Control::Timer1, ControlKind::Timer, {}, false, "", nullptr, false, {}, 1200},
    {Control::Timer2, ControlKind::Timer, {}, false, "", nullptr, false, {}, 1000},
    {Control::Timer4, ControlKind::Timer, {}, false, "", nullptr, false, {}, 1000},
}};

// Gives a label or a button the font and text colour of its row.
void applyTextSettings(QWidget* widget, const ControlSpec& row);

// The buttons in their focus order.
inline constexpr std::array<Control, 4> tabOrder{Control::Button1, Control::Button2, Control::Button3, Control::Button4};

} // namespace bramur
