// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "FakeWindow.h"

#include "ControlTable.h"
#include "Error.h"
#include "EventBindings.h"
#include "SpawnTable.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace bramur::test {

namespace {

// A slot counts as one through its row in the spawn table; a control without such a row starts
// visible and has no picture entry.
bool isPictureSlot(Control control)
{
    return std::ranges::any_of(spawnTable, [control](const SpawnRow& row) { return row.slot == control; });
}

} // namespace

// `game` is the first member, so it is built before the maps below exist. Its constructor may keep
// the reference to this window but must not call through it.
FakeWindow::FakeWindow(GameState& state)
    : game(state, *this)
{
    // Fills the maps from the control table, timers switched off. Later lookups use `at`, so a
    // control of the wrong kind throws instead of gaining an entry.
    for (const ControlFacts& row : controlTable) {
        if (row.kind == ControlKind::Timer)
            timers[row.control] = {false, row.interval, 0};
        if (row.kind == ControlKind::Label)
            captions[row.control] = row.caption;
        visible[row.control] = !isPictureSlot(row.control);
        if (isPictureSlot(row.control))
            pictures[row.control] = "initial";
    }
}

void FakeWindow::setTimerEnabled(Control timer, bool enabled)
{
    Timer& t = timers.at(timer);
    // Comes before the check for resources: enabling a running timer keeps its beat and cannot
    // fail.
    if (t.enabled == enabled)
        return;
    // Thrown before anything changes, so the timer stays off.
    if (enabled && timersWithoutResources.contains(timer))
        throw Error("Not enough timers available");
    t.enabled = enabled;
    if (enabled)
        t.due = now + t.interval;
}

std::uint32_t FakeWindow::timerInterval(Control timer) const
{
    return timers.at(timer).interval;
}

void FakeWindow::setTimerInterval(Control timer, std::uint32_t milliseconds)
{
    Timer& t = timers.at(timer);
    // Setting the interval it already has does not restart the period.
    if (t.interval == milliseconds)
        return;
    t.interval = milliseconds;
    if (t.enabled)
        t.due = now + t.interval;
}

void FakeWindow::setVisible(Control control, bool isVisible)
{
    visible.at(control) = isVisible;
}

void FakeWindow::setCaption(Control label, std::string_view text)
{
    captions.at(label) = std::string(text);
}

void FakeWindow::loadPicture(Control slot, std::string_view fileName)
{
    // Time passes for failing loads as well, and the slot keeps its old picture then. This jump
    // inside a handler is what makes other ticks late.
    now += loadDuration;
    if (const auto failure = failingFiles.find(std::string(fileName)); failure != failingFiles.end())
        throw Error(failure->second);
    pictures.at(slot) = std::string(fileName);
}

int FakeWindow::randomDraw()
{
    // `deliver` catches `Error` alone, so this reaches the test instead of becoming a report.
    if (draws.empty())
        throw std::logic_error("the test scripted no draw for this spawn tick");
    const int draw = draws.front();
    draws.pop_front();
    return draw;
}

void FakeWindow::create()
{
    deliver(scenePicture, &Game::FormCreate);
}

void FakeWindow::click(Control control)
{
    if (!visible.at(control))
        return;
    for (const EventBinding& binding : eventBindings) {
        if (binding.kind == EventKind::Click && binding.source == control)
            deliver(control, binding.handler);
    }
}

bool FakeWindow::isRunning() const
{
    // Both timers must be on or off together; either one alone would give no clear answer.
    if (isEnabled(spawnTimer) != isEnabled(clockTimer))
        throw std::logic_error("spawn timer and clock disagree about the phase");
    return isEnabled(spawnTimer);
}

void FakeWindow::runUntil(std::int64_t time)
{
    for (;;) {
        const EventBinding* next = nullptr;
        for (const EventBinding& binding : eventBindings) {
            if (binding.kind != EventKind::Timer)
                continue;
            const Timer& t = timers.at(binding.source);
            // The strict comparison lets the earlier binding win when two are due at once. An
            // interval of 0 is left out, as the loop that advances `due` would not end.
            if (t.enabled && t.interval > 0 && (!next || t.due < timers.at(next->source).due))
                next = &binding;
        }
        if (!next || std::max(timers.at(next->source).due, now) > time)
            break;

        Timer& t = timers.at(next->source);
        // With an interval of 1000, a tick due at 1000 and a clock already at 3500, one tick is
        // recorded at 3500 and `due` moves on to 4000.
        now = std::max(now, t.due);
        // Past beats collapse into this one tick; the next is the first beat
        // after it. The handler may still restart the period.
        while (t.due <= now)
            t.due += t.interval;
        ticks[next->source].push_back(now);
        deliver(next->source, next->handler);
    }
    // A slow handler may have carried the clock past `time`; it must not run backwards.
    now = std::max(now, time);
}

std::optional<std::int64_t> FakeWindow::nextTickTime() const
{
    std::optional<std::int64_t> next;
    for (const auto& [control, t] : timers) {
        if (t.enabled && t.interval > 0 && (!next || t.due < *next))
            next = t.due;
    }
    // An overdue tick comes at the present time, not at the moment it was due.
    if (next)
        next = std::max(*next, now);
    return next;
}

void FakeWindow::runUntilTickOf(Control timer)
{
    const std::size_t before = ticks[timer].size();
    while (ticks[timer].size() == before) {
        const auto next = nextTickTime();
        if (!next)
            throw std::logic_error("no timer is running");
        // Other timers' ticks up to that moment are delivered too, so their handlers may change
        // which tick comes next.
        runUntil(*next);
    }
}

void FakeWindow::scriptDraws(std::initializer_list<int> rolls)
{
    // A roll of 1 to 17 is queued as a draw of 0 to 16.
    for (int roll : rolls)
        draws.push_back(roll - 1);
}

void FakeWindow::failLoadsOf(const std::string& fileName, const std::string& message)
{
    failingFiles[fileName] = message;
}

void FakeWindow::failEnablingOf(Control timer)
{
    timersWithoutResources.insert(timer);
}

std::vector<Control> FakeWindow::visibleOrdinarySlots() const
{
    std::vector<Control> shown;
    for (Control slot : ordinarySlots) {
        if (visible.at(slot))
            shown.push_back(slot);
    }
    return shown;
}

std::vector<std::int64_t> FakeWindow::tickTimes(Control timer) const
{
    const auto found = ticks.find(timer);
    // `find` leaves the map unchanged, so a timer that has not ticked gives an empty list.
    return found == ticks.end() ? std::vector<std::int64_t>{} : found->second;
}

void FakeWindow::deliver(Control source, void (Game::*handler)(Control))
{
    try {
        (game.*handler)(source);
    } catch (const Error& error) {
        reports.emplace_back(error.what());
    }
}

} // namespace bramur::test
