// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ControlRoles.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace bramur {

struct SpawnRow {
    Control slot;
    std::string_view pictureFile;
};

inline constexpr std::array<Control, 4> ordinarySlots{houseMiddleSlot, houseTopLeftSlot, houseTopRightSlot, kioskSlot};
inline constexpr std::array<std::string_view, 4> ordinaryFaces{"f1.ico", "f2.ico", "f5.ico", "f4.ico"};

inline constexpr std::string_view specialFirstLook = "f3.ico";
inline constexpr std::string_view specialSecondLook = "f3b.ico";

namespace detail {

constexpr auto makeSpawnTable()
{
    std::array<SpawnRow, ordinarySlots.size() * ordinaryFaces.size() + 1> rows{};
    std::size_t next = 0;
    for (Control slot : ordinarySlots) {
        for (std::string_view face : ordinaryFaces)
            rows[next++] = {slot, face};
    }
    rows[next] = {specialSlot, specialFirstLook};
    return rows;
}

} // namespace detail

// Row r - 1 is what a roll of r brings: rolls 1 to 16 put one of the four
// faces into one of the four ordinary slots, roll 17 the special figure.
inline constexpr auto spawnTable = detail::makeSpawnTable();

inline constexpr int specialRoll = static_cast<int>(spawnTable.size());

} // namespace bramur
