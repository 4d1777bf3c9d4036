# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# Writes the source tarball: the files git tracks in SOURCE, under one
# folder TOP, and after them MANIFEST, the list of those files, one a line,
# which the checks read where there is no git (scripts/source-files);
# xz-compressed into OUTPUT. The same commit gives the same bytes whoever
# makes it, wherever and whenever: the files in git's order, owned by root,
# dated SOURCE_DATE_EPOCH or else EPOCH (the release date), with no times
# of access or change in the headers. Their modes are the working tree's,
# made plain: readable by all and writable by the owner alone, executable
# by all where the owner may execute it (0755 or 0644), whatever the umask
# gave the files a checkout wrote.
#
#   cmake -D SOURCE=DIR -D TOP=NAME -D OUTPUT=FILE -D EPOCH=SECONDS -P SourceTarball.cmake
foreach(required IN ITEMS SOURCE TOP OUTPUT EPOCH)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "SourceTarball.cmake needs -D ${required}=...")
    endif()
endforeach()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(EPOCH $ENV{SOURCE_DATE_EPOCH})
endif()

# One name a line, unquoted: no tracked name holds a line break.
set(listing ${OUTPUT}.files)
file(REMOVE_RECURSE ${listing})
file(MAKE_DIRECTORY ${listing})
execute_process(
    COMMAND git -C ${SOURCE} -c core.quotePath=off ls-files
    OUTPUT_FILE ${listing}/MANIFEST
    COMMAND_ERROR_IS_FATAL ANY)
file(SIZE ${listing}/MANIFEST manifest_size)
if(manifest_size EQUAL 0)
    message(FATAL_ERROR "git tracks no file in ${SOURCE}")
endif()

execute_process(
    COMMAND tar --create --directory=${SOURCE} --verbatim-files-from --files-from=${listing}/MANIFEST
        --directory=${listing} MANIFEST --transform=flags=r\;s|^|${TOP}/|
        --format=pax --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime
        --mtime=@${EPOCH} --owner=0 --group=0 --numeric-owner --mode=u+rw,go=u,go-w
    COMMAND xz -9 --threads=1
    OUTPUT_FILE ${OUTPUT}.part
    RESULTS_VARIABLE results)
file(REMOVE_RECURSE ${listing})
foreach(result IN LISTS results)
    if(NOT result EQUAL 0)
        file(REMOVE ${OUTPUT}.part)
        message(FATAL_ERROR "making ${OUTPUT} failed: ${results}")
    endif()
endforeach()
file(RENAME ${OUTPUT}.part ${OUTPUT})
