// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Control.h"
#include "Game.h"
#include "SpawnTable.h"

#include <array>
#include <cstddef>

namespace bramur {

enum class EventKind { Click, Timer };

struct EventBinding {
    Control source;
    EventKind kind;
    void (Game::*handler)(Control sender);
};

namespace detail {

inline constexpr std::array<EventBinding, 7> bindingsBesideOrdinarySlots{{
    {Control::Image5, EventKind::Click, &Game::Image5Click},
    {Control::Button2, EventKind::Click, &Game::Button2Click},
    {Control::Button3, EventKind::Click, &Game::Button3Click},
    {Control::Button4, EventKind::Click, &Game::Button4Click},
    {Control::Timer1, EventKind::Timer, &Game::Timer1Timer},
    {Control::Timer2, EventKind::Timer, &Game::Timer2Timer},
    {Control::Timer4, EventKind::Timer, &Game::Timer4Timer},
}};

constexpr auto makeEventBindings()
{
    std::array<EventBinding, ordinarySlots.size() + bindingsBesideOrdinarySlots.size()> all{};
    std::size_t next = 0;
    for (Control slot : ordinarySlots)
        all[next++] = {slot, EventKind::Click, &Game::Image2Click};
    for (const EventBinding& binding : bindingsBesideOrdinarySlots)
        all[next++] = binding;
    return all;
}

} // namespace detail

// Every event that reaches the game's rules, for the real window and the
// simulated one alike. Timers that fall due at the same moment are served
// in this order.
inline constexpr auto eventBindings = detail::makeEventBindings();

} // namespace bramur
