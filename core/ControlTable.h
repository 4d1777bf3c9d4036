// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Control.h"

#include <array>
#include <cstdint>

namespace bramur {

enum class ControlKind { Picture, Label, Button, Timer };

// How a caption is lettered; the window turns each into a font.
enum class TextStyle { None, Label, SmallLabel, Button };
enum class TextPlace { Top, Middle };

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlFacts {
    Control control;
    ControlKind kind;
    // For labels only the top-left corner is fixed: they size themselves
    // to their captions.
    Rect geometry{};
    bool visible = true;
    const char* caption = "";
    TextStyle style = TextStyle::None;
    bool blackText = false; // else the style's own text colour
    TextPlace textPlace = TextPlace::Top;
    std::uint32_t interval = 0; // timers only
};

inline constexpr int clientWidth = 800;
inline constexpr int clientHeight = 600;
// The outer top-left corner of the window, frame and all, where it opens.
inline constexpr int windowLeft = 15;
inline constexpr int windowTop = 105;

namespace detail {

constexpr ControlFacts picture(Control control, Rect place, bool visible)
{
    return {.control = control, .kind = ControlKind::Picture, .geometry = place, .visible = visible};
}

// Every label is lettered in black: it stands on the painted scene, whatever
// the desktop's colours.
constexpr ControlFacts label(
    Control control, Rect place, const char* caption, TextStyle style, TextPlace textPlace = TextPlace::Top)
{
    return {.control = control,
        .kind = ControlKind::Label,
        .geometry = place,
        .caption = caption,
        .style = style,
        .blackText = true,
        .textPlace = textPlace};
}

constexpr ControlFacts button(Control control, Rect place, const char* caption, bool blackText = false)
{
    return {.control = control,
        .kind = ControlKind::Button,
        .geometry = place,
        .caption = caption,
        .style = TextStyle::Button,
        .blackText = blackText};
}

constexpr ControlFacts timer(Control control, std::uint32_t interval)
{
    return {.control = control, .kind = ControlKind::Timer, .visible = false, .interval = interval};
}

} // namespace detail

// The window's controls in the order they are created, which for pictures
// and labels is also their stacking order, bottom up; the buttons lie above
// them all.
inline constexpr std::array<ControlFacts, controlCount> controlTable{{
    detail::picture(Control::Image1, {0, 0, clientWidth, clientHeight}, /*visible=*/true),
    detail::picture(Control::Image2, {392, 318, 65, 65}, /*visible=*/false),
    detail::picture(Control::Image3, {280, 208, 65, 65}, /*visible=*/false),
    detail::picture(Control::Image4, {480, 224, 65, 65}, /*visible=*/false),
    detail::picture(Control::Image5, {176, 336, 65, 100}, /*visible=*/false),
    detail::picture(Control::Image6, {48, 352, 65, 65}, /*visible=*/false),
    detail::label(Control::Label1, {112, 8, 11, 22}, "0", TextStyle::Label),
    detail::label(Control::Label2, {112, 48, 11, 22}, "0", TextStyle::Label),
    detail::label(Control::Label3, {16, 8, 55, 22}, "Очки:", TextStyle::Label),
    detail::label(Control::Label4, {16, 48, 68, 22}, "Время:", TextStyle::Label),
    detail::label(Control::Label5, {176, 440, 5, 22}, "", TextStyle::Label),
    detail::label(Control::Label6, {184, 312, 4, 19}, "", TextStyle::SmallLabel, TextPlace::Middle),
    detail::label(Control::Label7, {440, 56, 4, 19}, "", TextStyle::SmallLabel),
    detail::button(Control::Button1, {672, 16, 91, 25}, "ВЫХОД"),
    detail::button(Control::Button2, {208, 16, 75, 25}, "СТАРТ"),
    detail::button(Control::Button3, {320, 16, 81, 25}, "ПАУЗА"),
    detail::button(Control::Button4, {440, 16, 81, 25}, "СТОП", /*blackText=*/true),
    detail::timer(Control::Timer1, 1200),
    detail::timer(Control::Timer2, 1000),
    detail::timer(Control::Timer4, 1000),
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < controlTable.size(); ++i) {
            if (controlTable[i].control != static_cast<Control>(i))
                return false;
        }
        return true;
    }(),
    "a control's row stands at its place in Control");

constexpr const ControlFacts& factsOf(Control control)
{
    return controlTable[static_cast<std::size_t>(control)];
}

constexpr Rect placeOf(Control control)
{
    return factsOf(control).geometry;
}

// The buttons in their focus order.
inline constexpr std::array<Control, 4> tabOrder{
    Control::Button1, Control::Button2, Control::Button3, Control::Button4};

} // namespace bramur
