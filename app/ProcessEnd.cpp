// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "ProcessEnd.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define BRAMUR_LEAK_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define BRAMUR_LEAK_SANITIZER 1
#endif
#endif

#ifdef BRAMUR_LEAK_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace bramur {

void endProcessAfterEventLoop(int code)
{
#ifdef BRAMUR_LEAK_SANITIZER
    // Has to run before _Exit, which skips the check LeakSanitizer would make at a normal exit.
    __lsan_do_leak_check();
#endif
    // _Exit need not flush stdio; null covers every open output stream.
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace bramur
