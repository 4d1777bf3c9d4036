# SPDX-FileCopyrightText: 2027 The Брамур developers
#
# SPDX-License-Identifier: MIT

# At install time: the face files the game's face table names, and the page
# made from index.html.in with the facts' title, window size and faces.
if(NOT EXISTS "${facts_file}")
    message(FATAL_ERROR "No facts in ${facts_file}: scripts/build-web writes them from core/facts")
endif()
file(READ "${facts_file}" facts)
string(JSON BRAMUR_TITLE GET "${facts}" title)
string(JSON BRAMUR_WIDTH GET "${facts}" client_size 0)
string(JSON BRAMUR_HEIGHT GET "${facts}" client_size 1)
string(JSON count LENGTH "${facts}" faces)
math(EXPR last "${count} - 1")
set(names)
foreach(index RANGE ${last})
    string(JSON face GET "${facts}" faces ${index} file)
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE FILE FILES "${assets}/${face}")
    list(APPEND names "\"${face}\"")
endforeach()
list(JOIN names ", " BRAMUR_FACES)
set(BRAMUR_ICONS)
foreach(icon IN LISTS icons)
    cmake_path(GET icon FILENAME name)
    if(name MATCHES "^sight-([0-9]+)\\.png$")
        string(APPEND BRAMUR_ICONS
            "    <link rel=\"icon\" type=\"image/png\" sizes=\"${CMAKE_MATCH_1}x${CMAKE_MATCH_1}\" href=\"${name}\">\n")
    endif()
endforeach()
configure_file("${page}" "${CMAKE_INSTALL_PREFIX}/index.html" @ONLY)
message(STATUS "Installing: ${CMAKE_INSTALL_PREFIX}/index.html")
