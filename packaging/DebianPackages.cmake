# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# Run by cpack once it has made a generator's packages (CPACK_PACKAGE_FILES),
# before it copies them out: packs each Debian package again with dpkg-deb,
# in place, as Debian packs its own. CPack's DEB generator gives the members
# of the outer archive the modes of its scratch files, which follow the
# umask of the build; dpkg-deb gives every member the same, owned by root,
# and every file is dated SOURCE_DATE_EPOCH, which CPackOptions.cmake sets.
#
# Each package's Installed-Size is counted again, and the debug symbol
# package is mended on the way:
#
# - Its md5sums name each file by its path in CPack's staging folder rather
#   than in the package, which dpkg --verify and debsums cannot use, and
#   which holds the build folder's path.
# - It has no documents. Debian's dbgsym packages point
#   usr/share/doc/<package>-dbgsym at the documents of the package they
#   serve, which they depend on.
# - Package-Type: ddeb is Ubuntu's mark for the separate archive its debug
#   packages go to; Debian's dbgsym packages are plain .deb files, and name
#   the source they come from, which is the served package's.
# - The debug file keeps the program's executable mode; Debian's are 0644.

function(mend_debug_package tree served)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/usr/*)
    list(SORT files)
    set(sums "")
    foreach(name IN LISTS files)
        file(CHMOD ${tree}/${name} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        file(MD5 ${tree}/${name} sum)
        string(APPEND sums "${sum}  ${name}\n")
    endforeach()
    file(WRITE ${tree}/DEBIAN/md5sums "${sums}")

    file(READ ${tree}/DEBIAN/control control)
    string(REGEX REPLACE "\nPackage-Type: [^\n]*" "" control "${control}")
    string(REGEX REPLACE "\n(Package: [^\n]*)" "\n\\1\nSource: ${served}" control "${control}")
    file(WRITE ${tree}/DEBIAN/control "${control}")

    file(MAKE_DIRECTORY ${tree}/usr/share/doc)
    file(CREATE_LINK ${served} ${tree}/usr/share/doc/${served}-dbgsym SYMBOLIC)
endfunction()

# Installed-Size as dpkg-gencontrol counts it: each file's size in KiB,
# rounded up, and one for each folder and link. CPack counts the blocks the
# staged files take, which differ from one file system to another.
function(count_installed_size tree)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
    set(kibibytes 0)
    foreach(name IN LISTS entries)
        if(name MATCHES "^DEBIAN(/|$)")
            continue()
        elseif(IS_SYMLINK ${tree}/${name} OR IS_DIRECTORY ${tree}/${name})
            math(EXPR kibibytes "${kibibytes} + 1")
        else()
            file(SIZE ${tree}/${name} bytes)
            math(EXPR kibibytes "${kibibytes} + (${bytes} + 1023) / 1024")
        endif()
    endforeach()
    file(READ ${tree}/DEBIAN/control control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+" "\nInstalled-Size: ${kibibytes}" control "${control}")
    file(WRITE ${tree}/DEBIAN/control "${control}")
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.d?deb$")
        continue()
    endif()
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/repacked)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    if(package MATCHES "/([^/_]+)-dbgsym_[^/]*\\.ddeb$")
        mend_debug_package(${tree} ${CMAKE_MATCH_1})
    endif()
    count_installed_size(${tree})
    # The folders that dpkg-deb and CPack's debug step make follow the umask.
    execute_process(COMMAND find ${tree} -type d -exec chmod 0755 {} + COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND find ${tree} -exec touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${package}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
