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

// The window's controls in the order they are created, which for pictures
// and labels is also their stacking order, bottom up; the buttons lie above
// them all.
inline constexpr std::array<ControlFacts, controlCount> controlTable{{
    {.control = Control::Image1, .kind = ControlKind::Picture, .geometry = {0, 0, clientWidth, clientHeight}},
    {.control = Control::Image2, .kind = ControlKind::Picture, .geometry = {392, 318, 65, 65}, .visible = false},
    {.control = Control::Image3, .kind = ControlKind::Picture, .geometry = {280, 208, 65, 65}, .visible = false},
    {.control = Control::Image4, .kind = ControlKind::Picture, .geometry = {480, 224, 65, 65}, .visible = false},
    {.control = Control::Image5, .kind = ControlKind::Picture, .geometry = {176, 336, 65, 100}, .visible = false},
    {.control = Control::Image6, .kind = ControlKind::Picture, .geometry = {48, 352, 65, 65}, .visible = false},
    {.control = Control::Label1, .kind = ControlKind::Label, .geometry = {112, 8, 11, 22}, .caption = "0", .style = TextStyle::Label, .blackText = true},
    {.control = Control::Label2, .kind = ControlKind::Label, .geometry = {112, 48, 11, 22}, .caption = "0", .style = TextStyle::Label, .blackText = true},
    {.control = Control::Label3, .kind = ControlKind::Label, .geometry = {16, 8, 55, 22}, .caption = "Очки:", .style = TextStyle::Label, .blackText = true},
    {.control = Control::Label4, .kind = ControlKind::Label, .geometry = {16, 48, 68, 22}, .caption = "Время:", .style = TextStyle::Label, .blackText = true},
    {.control = Control::Label5, .kind = ControlKind::Label, .geometry = {176, 440, 5, 22}, .style = TextStyle::Label, .blackText = true},
    {.control = Control::Label6, .kind = ControlKind::Label, .geometry = {184, 312, 4, 19}, .style = TextStyle::SmallLabel, .blackText = true, .textPlace = TextPlace::Middle},
    {.control = Control::Label7, .kind = ControlKind::Label, .geometry = {440, 56, 4, 19}, .style = TextStyle::SmallLabel, .blackText = true},
    {.control = Control::Button1, .kind = ControlKind::Button, .geometry = {672, 16, 91, 25}, .caption = "ВЫХОД", .style = TextStyle::Button},
    {.control = Control::Button2, .kind = ControlKind::Button, .geometry = {208, 16, 75, 25}, .caption = "СТАРТ", .style = TextStyle::Button},
    {.control = Control::Button3, .kind = ControlKind::Button, .geometry = {320, 16, 81, 25}, .caption = "ПАУЗА", .style = TextStyle::Button},
    {.control = Control::Button4, .kind = ControlKind::Button, .geometry = {440, 16, 81, 25}, .caption = "СТОП", .style = TextStyle::Button, .blackText = true},
    {.control = Control::Timer1, .kind = ControlKind::Timer, .visible = false, .interval = 1200},
    {.control = Control::Timer2, .kind = ControlKind::Timer, .visible = false, .interval = 1000},
    {.control = Control::Timer4, .kind = ControlKind::Timer, .visible = false, .interval = 1000},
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
inline constexpr std::array<Control, 4> tabOrder{Control::Button1, Control::Button2, Control::Button3, Control::Button4};

} // namespace bramur
