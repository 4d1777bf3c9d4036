// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace bramur {

// Ends the process with the given code once the event loop has ended,
// without tearing down the toolkit's connection to the display server.
//
// On Wayland, Qt's teardown joins the threads that read from the
// compositor, and a thread can be left waiting on a read that the other
// gave up on: the window is gone, but the process never ends. Nothing of
// the game's needs the teardown, and the system closes the connection.
// Where LeakSanitizer is built in, it looks for leaks first, as it would
// have at the end of the process. In a web page, main returning would leave
// the program running, unseen, and the page would not hear of its end.
[[noreturn]] void endProcessAfterEventLoop(int code);

} // namespace bramur
