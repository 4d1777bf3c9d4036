# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# Writes the source tarball: the files git tracks in SOURCE, under one
# folder TOP, xz-compressed into OUTPUT. The same commit gives the same bytes
# whoever makes it, wherever and whenever: the files in git's order, owned by
# root, their modes read from git's executable bit alone, dated
# SOURCE_DATE_EPOCH or else EPOCH (the release date), with no times of access
# or change in the headers.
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

execute_process(
    COMMAND git -C ${SOURCE} ls-files -z
    COMMAND tar --create --directory=${SOURCE} --null --files-from=- --transform=flags=r\;s|^|${TOP}/|
        --format=pax --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime
        --mtime=@${EPOCH} --owner=0 --group=0 --numeric-owner --mode=u+rw,go=u,go-w
    COMMAND xz -9 --threads=1
    OUTPUT_FILE ${OUTPUT}.part
    RESULTS_VARIABLE results)
foreach(result IN LISTS results)
    if(NOT result EQUAL 0)
        file(REMOVE ${OUTPUT}.part)
        message(FATAL_ERROR "making ${OUTPUT} failed: ${results}")
    endif()
endforeach()
file(RENAME ${OUTPUT}.part ${OUTPUT})
