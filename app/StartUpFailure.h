// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace bramur {

// The last resort, for a program too broken to show its window: the reason
// in a modal box captioned with the application's title, with the error
// icon and one OK button. Returns, once the box is dismissed, the code the
// process ends with.
int reportStartUpFailure(const QString& message);

} // namespace bramur
