# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# Run at install time, after the page: the web app's manifest, the service
# worker that keeps the game for playing offline, and release.json, the
# digest of every file the page loads and the release's name made of them
# all, so that any change to any file makes a new release.

# The prefix may be given relative to where the install runs.
file(REAL_PATH "${CMAKE_INSTALL_PREFIX}" site BASE_DIRECTORY "$ENV{PWD}")
file(INSTALL DESTINATION "${site}" TYPE FILE FILES "${web}/service-worker.js" "${web}/offline.js")

set(BRAMUR_MANIFEST_ICONS)
foreach(icon IN LISTS icons)
    cmake_path(GET icon FILENAME name)
    if(name MATCHES "^sight-([0-9]+)\\.png$")
        list(APPEND BRAMUR_MANIFEST_ICONS
            "        { \"src\": \"${name}\", \"sizes\": \"${CMAKE_MATCH_1}x${CMAKE_MATCH_1}\", \"type\": \"image/png\" }")
    elseif(name MATCHES "\\.svg$")
        list(APPEND BRAMUR_MANIFEST_ICONS
            "        { \"src\": \"${name}\", \"sizes\": \"any\", \"type\": \"image/svg+xml\" }")
    endif()
endforeach()
list(JOIN BRAMUR_MANIFEST_ICONS ",\n" BRAMUR_MANIFEST_ICONS)
configure_file("${web}/manifest.webmanifest.in" "${site}/manifest.webmanifest" @ONLY)

# The browser keeps the service worker itself, and the list is the answer;
# the licences' folder is for reading, not for playing.
file(GLOB files LIST_DIRECTORIES false RELATIVE "${site}" "${site}/*")
list(REMOVE_ITEM files service-worker.js release.json)
list(SORT files)
set(entries)
set(digests)
foreach(name IN LISTS files)
    file(SHA256 "${site}/${name}" digest)
    list(APPEND entries "        \"${name}\": \"${digest}\"")
    string(APPEND digests "${digest}  ${name}\n")
endforeach()
string(SHA256 release "${digests}")
string(SUBSTRING "${release}" 0 16 release)
list(JOIN entries ",\n" entries)
file(WRITE "${site}/release.json" "{\n    \"release\": \"${release}\",\n    \"files\": {\n${entries}\n    }\n}\n")
message(STATUS "Installing: ${site}/release.json, release ${release}")
