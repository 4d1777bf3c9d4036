# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# The defences Debian builds every package with (dpkg-buildflags with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all), as defaults for every build of
# the game, whoever makes it: ./play, ./check, the packages, a distribution
# building from the source tarball. The game parses the face files in its
# folder, which players replace with their own.
#
# They go in front of CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS, so what a
# packager gives there comes later on the command line and wins: a
# -fno-stack-clash-protection, a -fcf-protection=none, a -Wl,-z,lazy or a
# -U_FORTIFY_SOURCE. BRAMUR_HARDENING=OFF adds none of them, PIE included,
# and leaves every defence to the distribution's flags and compiler.
option(BRAMUR_HARDENING "Build with Debian's hardening flags in front of the packager's own" ON)
if(NOT BRAMUR_HARDENING)
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

# A position-independent program, so that address space randomisation
# moves the program's own code too.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()

if(WIN32)
    # Windows grows the stack one guard page at a time, so GCC probes every
    # page of a large frame or alloca there anyway (___chkstk_ms) and emits
    # the same code with -fstack-clash-protection as without it; and Windows
    # has no indirect branch tracking for -fcf-protection's marks.
    set(hardening_flags -fstack-protector-strong -Wformat -Werror=format-security)
    # The PE loader's defences: the program moved anywhere in the 64-bit
    # address space, and no code run from its data.
    set(hardening_link_flags -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
    # The stack protector's guard and check from MinGW-w64's own runtime,
    # found before GCC's libssp: it ends the program as Windows expects of a
    # stack cookie failure (a fast fail), and no libssp-0.dll has to ship.
    string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -lmingwex")
else()
    set(hardening_flags -fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
    # Relocations read-only once the loader has resolved them all at start-up.
    set(hardening_link_flags -Wl,-z,relro -Wl,-z,now)
endif()

# Control-flow protection: CET on x86, branch protection on Arm. The linker
# marks the program for CET only when every object in it is marked, the C
# library's start-up files too; on Debian 12 and 13 they are not, and the
# program runs without it.
if(NOT WIN32)
    foreach(flag IN ITEMS -fcf-protection -mbranch-protection=standard)
        string(MAKE_C_IDENTIFIER "bramur_has${flag}" supported)
        check_cxx_compiler_flag(${flag} ${supported})
        if(${supported})
            list(APPEND hardening_flags ${flag})
            break()
        endif()
    endforeach()
endif()

# _FORTIFY_SOURCE checks the C library's calls against the sizes the
# optimiser knows, so only an optimised build has it. AddressSanitizer checks
# every access on its own, and its runtime does not intercept the checked
# calls (__memcpy_chk and the like) that fortification puts in place of the
# plain ones, so under it an overflow there would go unreported: the
# sanitized build and the fuzzer go without. A compiler or flags that define
# it already keep their level.
set(CMAKE_REQUIRED_FLAGS -O2)
check_cxx_source_compiles("
#ifdef _FORTIFY_SOURCE
#error defined
#endif
int main() { return 0; }" bramur_fortify_undefined)
unset(CMAKE_REQUIRED_FLAGS)
# The definitions come before every flag on the command line, so a
# packager's -U_FORTIFY_SOURCE or other level wins over this one too.
if(bramur_fortify_undefined AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address" AND NOT BRAMUR_FUZZ)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()

# In this folder's scope and below, not in the cache: the cache keeps the
# packager's flags as given.
list(JOIN hardening_flags " " hardening_flags)
list(JOIN hardening_link_flags " " hardening_link_flags)
string(STRIP "${hardening_flags} ${CMAKE_CXX_FLAGS}" CMAKE_CXX_FLAGS)
string(STRIP "${hardening_link_flags} ${CMAKE_EXE_LINKER_FLAGS}" CMAKE_EXE_LINKER_FLAGS)
