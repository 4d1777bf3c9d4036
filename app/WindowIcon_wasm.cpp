// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The page names its own icons, and the window in it has no title bar to
// show one: Qt would only encode the gun-sight as a PNG for a bar nobody
// sees, on the way to the first frame.
#include "WindowIcon.h"

namespace bramur {

void setWindowIcon(double /*devicePixelRatio*/) {}

} // namespace bramur
