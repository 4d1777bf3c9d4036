// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace bramur {

// Gives the application's windows the gun-sight, drawn for the given
// pixel ratio, where the platform shows a window's icon. Throws Error when
// a built-in icon cannot be read. Needs the application object.
void setWindowIcon(double devicePixelRatio);

} // namespace bramur
