# SPDX-FileCopyrightText: 2027 The Брамур developers
#
# SPDX-License-Identifier: MIT

# The licences a folder for players carries, and where its Qt came from.

# Debian's copyright files and the licence texts they refer to.
set(BRAMUR_DEBIAN_DOCS /usr/share/doc)
set(BRAMUR_COMMON_LICENSES /usr/share/common-licenses)
# What every such folder holds: the game's, Qt's and the two caption
# fonts' licences, as "SOURCE|NAME".
set(BRAMUR_SHARED_LICENCES
    "${PROJECT_SOURCE_DIR}/LICENSE|Bramur-MIT.txt"
    "${BRAMUR_DEBIAN_DOCS}/qt6-base-dev/copyright|Qt-copyright.txt"
    "${BRAMUR_COMMON_LICENSES}/LGPL-3|LGPL-3.0.txt"
    "${BRAMUR_COMMON_LICENSES}/GPL-3|GPL-3.0.txt"
    "${BRAMUR_DEBIAN_DOCS}/fonts-liberation/copyright|LiberationSans.txt"
    "${BRAMUR_DEBIAN_DOCS}/fonts-roboto-unhinted/copyright|Roboto.txt"
    "${BRAMUR_COMMON_LICENSES}/Apache-2.0|Apache-2.0.txt")

# Installs each "SOURCE|NAME" given into DESTINATION, named NAME.
function(bramur_install_licences destination)
    foreach(licence IN LISTS ARGN)
        string(REPLACE "|" ";" licence "${licence}")
        list(GET licence 0 source)
        list(GET licence 1 name)
        install(FILES ${source} DESTINATION ${destination} RENAME ${name})
    endforeach()
endfunction()

# Reads the qt6-base source version and the configure line that our Qt
# build script recorded in INPUTS beside the Qt it built, into
# qt_source_version and qt_configure.
function(bramur_read_qt_inputs inputs)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inputs})
    file(STRINGS ${inputs} source REGEX "^qt6-base ")
    file(STRINGS ${inputs} configure REGEX "^configure ")
    if(NOT source MATCHES "^qt6-base ([^ ]+)$" OR NOT configure)
        message(FATAL_ERROR "${inputs} names no qt6-base source or no configure line")
    endif()
    set(qt_source_version ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(qt_configure "${configure}" PARENT_SCOPE)
endfunction()
