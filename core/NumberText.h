// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace bramur {

// Decimal text of a signed 32-bit integer: leading minus for negatives,
// no grouping.
std::string numberText(std::int32_t value);

} // namespace bramur
