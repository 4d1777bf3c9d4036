// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Control.h"
#include "FaceFiles.h"
#include "GameState.h"
#include "TForm1.h"

#include <cstddef>
#include <string>

namespace bramur::bench {

// The real window, shown on the headless platform, over its own state, in
// a directory of faces. Its draws put every face into every slot in turn,
// the special figure included, so each spawn tick changes what it shows.
// An error a handler reports is kept, so the benchmark can fail with it.
class ShownForm {
public:
    ShownForm();

    // A tick as the timer's timeout runs it, through the window's binding.
    void tick(Control timer);

    // What the event loop does after a handler: the window paints what the
    // handler made dirty. Timers are left alone so no extra tick comes in.
    static void paintPending();

    TForm1& window() { return form; }
    const std::string& reportedError() const { return failure; }

private:
    void report(const QString& message);
    int draw();
    bool isExposed() const;

    FaceFiles faces;
    GameState state{};
    std::size_t next = 0;
    std::string failure;
    TForm1 form;
};

} // namespace bramur::bench
