# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# The same source gives the same bytes wherever its tree lies and whatever
# its build folder is called: the debug information, __FILE__ and the build
# id name the tree as "." and the build folder as "./build", as
# dpkg-buildflags maps the tree. GCC takes the last map that matches and
# Clang the longest, so the build folder's map comes last for both.
add_compile_options(
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=./build
    # __DATE__ and __TIME__ would carry the build's time.
    -Wdate-time
)
