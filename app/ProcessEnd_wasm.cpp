// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

// In the page, main returning ends nothing while Qt's timers and listeners
// keep the runtime alive: the end is forced, which tells the page's loader,
// and the page says that the game has ended. Qt's exec() does not return at
// all there: it gives the stack to the browser for good. The end of its
// loop is taken from aboutToQuit instead, with quit()'s code, the only one
// the game ends the loop with.
//
// That forced end is the only one. A runtime built to exit ends itself
// after any callback that finds nothing holding it, and Qt's loop, once
// given to the browser, does not always hold it: a game left alone would
// end by itself between two of Qt's timers. So the game holds its runtime
// from the start.
#include "ProcessEnd.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include <emscripten.h>
#include <emscripten/eventloop.h>

namespace bramur {

void endProcessAfterEventLoop(int code)
{
    std::fflush(nullptr);
    emscripten_force_exit(code);
}

} // namespace bramur

namespace {

void endWithEventLoop()
{
    emscripten_runtime_keepalive_push();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { bramur::endProcessAfterEventLoop(EXIT_SUCCESS); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(endWithEventLoop)
