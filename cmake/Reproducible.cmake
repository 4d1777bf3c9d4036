# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# The same source gives the same bytes wherever its tree lies and whatever
# its build folder is called: the debug information, __FILE__ and so the
# build id name the tree /usr/src/<name>-<version>, where unpacking the
# source tarball in /usr/src puts it, and the build folder its build/, so
# that a debugger finds the sources there. GCC takes the last map that
# matches and Clang the longest, so the build folder's comes last. Clang's
# coverage mapping takes the shortest, and llvm-cov must find the sources
# where they are: scripts/fuzz-coverage builds without the maps.
option(BRAMUR_MAP_PATHS "Name the source tree /usr/src/<name>-<version> in what the compiler writes" ON)
if(BRAMUR_MAP_PATHS)
    set(mapped_tree /usr/src/${PROJECT_NAME}-${PROJECT_VERSION})
    add_compile_options(
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=${mapped_tree}
        -ffile-prefix-map=${PROJECT_BINARY_DIR}=${mapped_tree}/build)
endif()
# __DATE__ and __TIME__ would carry the build's time.
add_compile_options(-Wdate-time)
