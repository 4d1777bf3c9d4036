// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "GameFonts.h"

#include <QString>

// The family a caption of the role must come out in on this platform, as
// the font system reports the face it picked.
QString expectedFamily(bramur::FontRole role);
