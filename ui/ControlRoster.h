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
    QRect geometry{};
    bool visible = true;
    const char* caption = "";
    const FontSpec* font = nullptr;
    bool blackText = false; // else the style's own text colour
    Qt::Alignment textLayout{};
    std::uint32_t interval = 0; // timers only
};

// The window's controls in the order they are created, which for pictures
// and labels is also their stacking order, bottom up; the buttons lie above
// them all.
inline const std::array<ControlSpec, controlCount> controlRoster{{
    {.control = Control::Image1, .kind = ControlKind::Picture, .geometry = {0, 0, 800, 600}},
    {.control = Control::Image2, .kind = ControlKind::Picture, .geometry = {392, 318, 65, 65}, .visible = false},
    {.control = Control::Image3, .kind = ControlKind::Picture, .geometry = {280, 208, 65, 65}, .visible = false},
    {.control = Control::Image4, .kind = ControlKind::Picture, .geometry = {480, 224, 65, 65}, .visible = false},
    {.control = Control::Image5, .kind = ControlKind::Picture, .geometry = {176, 336, 65, 100}, .visible = false},
    {.control = Control::Image6, .kind = ControlKind::Picture, .geometry = {48, 352, 65, 65}, .visible = false},
    {.control = Control::Label1, .kind = ControlKind::Label, .geometry = {112, 8, 11, 22}, .caption = "0", .font = &labelFont, .blackText = true, .textLayout = Qt::AlignTop},
    {.control = Control::Label2, .kind = ControlKind::Label, .geometry = {112, 48, 11, 22}, .caption = "0", .font = &labelFont, .blackText = true, .textLayout = Qt::AlignTop},
    {.control = Control::Label3, .kind = ControlKind::Label, .geometry = {16, 8, 55, 22}, .caption = "Очки:", .font = &labelFont, .blackText = true, .textLayout = Qt::AlignTop},
    {.control = Control::Label4, .kind = ControlKind::Label, .geometry = {16, 48, 68, 22}, .caption = "Время:", .font = &labelFont, .blackText = true, .textLayout = Qt::AlignTop},
    {.control = Control::Label5, .kind = ControlKind::Label, .geometry = {176, 440, 5, 22}, .font = &labelFont, .blackText = true, .textLayout = Qt::AlignTop},
    {.control = Control::Label6, .kind = ControlKind::Label, .geometry = {184, 312, 4, 19}, .font = &smallLabelFont, .blackText = true, .textLayout = Qt::AlignVCenter},
    {.control = Control::Label7, .kind = ControlKind::Label, .geometry = {440, 56, 4, 19}, .font = &smallLabelFont, .blackText = true, .textLayout = Qt::AlignTop},
    {.control = Control::Button1, .kind = ControlKind::Button, .geometry = {672, 16, 91, 25}, .caption = "ВЫХОД", .font = &buttonFont},
    {.control = Control::Button2, .kind = ControlKind::Button, .geometry = {208, 16, 75, 25}, .caption = "СТАРТ", .font = &buttonFont},
    {.control = Control::Button3, .kind = ControlKind::Button, .geometry = {320, 16, 81, 25}, .caption = "ПАУЗА", .font = &buttonFont},
    {.control = Control::Button4, .kind = ControlKind::Button, .geometry = {440, 16, 81, 25}, .caption = "СТОП", .font = &buttonFont, .blackText = true},
    {.control = Control::Timer1, .kind = ControlKind::Timer, .visible = false, .interval = 1200},
    {.control = Control::Timer2, .kind = ControlKind::Timer, .visible = false, .interval = 1000},
    {.control = Control::Timer4, .kind = ControlKind::Timer, .visible = false, .interval = 1000},
}};

// Gives a label or a button the font and text colour of its row.
void applyTextSettings(QWidget* widget, const ControlSpec& row);

// The buttons in their focus order.
inline constexpr std::array<Control, 4> tabOrder{Control::Button1, Control::Button2, Control::Button3, Control::Button4};

} // namespace bramur
