#pragma once

#include "Control.h"

#include <array>
#include <string_view>

namespace bramur {

struct SpawnRow {
    Control slot;
    std::string_view pictureFile;
};

inline constexpr std::string_view specialFirstLook = "f3.ico";
inline constexpr std::string_view specialSecondLook = "f3b.ico";

// Row r - 1 is what a roll of r brings: rolls 1 to 16 put one of the four
// faces into one of the four ordinary slots, roll 17 the special figure.
inline constexpr std::array<SpawnRow, 17> spawnTable{{
    {Control::Image2, "f1.ico"},
    {Control::Image2, "f2.ico"},
    {Control::Image2, "f5.ico"},
    {Control::Image2, "f4.ico"},
    {Control::Image3, "f1.ico"},
    {Control::Image3, "f2.ico"},
    {Control::Image3, "f5.ico"},
    {Control::Image3, "f4.ico"},
    {Control::Image4, "f1.ico"},
    {Control::Image4, "f2.ico"},
    {Control::Image4, "f5.ico"},
    {Control::Image4, "f4.ico"},
    {Control::Image6, "f1.ico"},
    {Control::Image6, "f2.ico"},
    {Control::Image6, "f5.ico"},
    {Control::Image6, "f4.ico"},
    {Control::Image5, specialFirstLook},
}};

inline constexpr int specialRoll = 17;

inline constexpr std::array<Control, 4> ordinarySlots{
    Control::Image2, Control::Image3, Control::Image4, Control::Image6};

} // namespace bramur
