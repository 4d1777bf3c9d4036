// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>

namespace bramur {

// An error raised by a window operation. Handlers never catch it: it ends
// the handler at the failing step and whoever called the handler reports
// its message.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bramur
