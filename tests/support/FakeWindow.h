// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Control.h"
#include "Game.h"
#include "GameState.h"
#include "WindowOperations.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace bramur {

// Names controls in test output.
inline void PrintTo(Control control, std::ostream* out)
{
    *out << controlName(control);
}

} // namespace bramur

namespace bramur::test {

// The window as the game sees it, on a simulated clock of whole
// milliseconds, so a whole round runs in a moment and every tick time is
// exact. It owns a Game over the given state and delivers ticks and clicks
// to it the way the real window does: each handler inside a catch-all that
// records the error's message as a report.
//
// Timers follow the real ones: the first tick one full interval after
// enabling; a new interval on a running timer restarts its period; enabling
// a running timer keeps its beat; a tick that comes late (behind a slow
// handler) is delivered once and not made up, and the beat goes on.
class FakeWindow : public WindowOperations {
public:
    struct Timer {
        bool enabled = false;
        std::uint32_t interval = 0;
        std::int64_t due = 0;
    };

    explicit FakeWindow(GameState& state);

    // WindowOperations
    void setTimerEnabled(Control timer, bool enabled) override;
    std::uint32_t timerInterval(Control timer) const override;
    void setTimerInterval(Control timer, std::uint32_t milliseconds) override;
    void setVisible(Control control, bool visible) override;
    void setCaption(Control label, std::string_view text) override;
    void loadPicture(Control slot, std::string_view fileName) override;
    int randomDraw() override;

    // Runs FormCreate, as the window does once it is built.
    void create();

    // A click as a player makes it: on a hidden slot it reaches nothing.
    void click(Control control);

    // Delivers every tick that falls due up to the given time, in order.
    void runUntil(std::int64_t time);
    void runFor(std::int64_t duration) { runUntil(now + duration); }
    // When the next tick of any running timer will be delivered.
    std::optional<std::int64_t> nextTickTime() const;
    // Delivers ticks until the given timer has ticked once more.
    void runUntilTickOf(Control timer);

    // Scripting
    void scriptDraws(std::initializer_list<int> rolls); // rolls 1..17
    void failLoadsOf(const std::string& fileName, const std::string& message);
    void failEnablingOf(Control timer);
    std::size_t drawsLeft() const { return draws.size(); }

    // Observation
    bool isEnabled(Control timer) const { return timers.at(timer).enabled; }
    bool isRunning() const;
    bool isVisible(Control control) const { return visible.at(control); }
    const std::string& caption(Control label) const { return captions.at(label); }
    const std::string& picture(Control slot) const { return pictures.at(slot); }
    std::vector<Control> visibleOrdinarySlots() const;

    Game game;
    std::int64_t now = 0;
    std::int64_t loadDuration = 0; // simulated time each picture load takes
    std::vector<std::string> reports;
    std::vector<std::int64_t> tickTimes(Control timer) const;

private:
    void deliver(Control source, void (Game::*handler)(Control));

    std::map<Control, Timer> timers;
    std::map<Control, bool> visible;
    std::map<Control, std::string> captions;
    std::map<Control, std::string> pictures;
    std::map<std::string, std::string> failingFiles;
    std::set<Control> timersWithoutResources;
    std::deque<int> draws;
    std::map<Control, std::vector<std::int64_t>> ticks;
};

} // namespace bramur::test
