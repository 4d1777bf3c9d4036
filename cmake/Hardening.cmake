# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# The defences Debian builds every package with (dpkg-buildflags with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all), for every build of the game,
# whoever makes it: ./play, ./check, the packages, a distribution building
# from the source tarball. The game parses the face files in its folder,
# which players replace with their own. Flags given in CMAKE_CXX_FLAGS come
# after these on the command line, so a packager's own choice wins.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

# A position-independent program, so that address space randomisation
# moves the program's own code too.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()

add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
# Relocations read-only once the loader has resolved them all at start-up.
add_link_options(LINKER:-z,relro LINKER:-z,now)

# Control-flow protection: CET on x86, branch protection on Arm.
foreach(flag IN ITEMS -fcf-protection -mbranch-protection=standard)
    string(MAKE_C_IDENTIFIER "bramur_has${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
        add_compile_options(${flag})
        break()
    endif()
endforeach()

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
if(bramur_fortify_undefined AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address" AND NOT BRAMUR_FUZZ)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
