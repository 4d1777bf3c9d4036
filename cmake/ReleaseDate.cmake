# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# The release date as the time every release artefact carries: the seconds
# since 1970 that SOURCE_DATE_EPOCH holds (BRAMUR_RELEASE_EPOCH), and the
# date in the forms the packages' changelogs write it.

# Midnight at the start of the release date, in UTC.
execute_process(COMMAND date --utc --date=${BRAMUR_RELEASE_DATE} +%s
    OUTPUT_VARIABLE BRAMUR_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# The release date in a string(TIMESTAMP) format, in UTC: string(TIMESTAMP)
# reads the time from SOURCE_DATE_EPOCH when it is set.
function(bramur_release_date format out)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(saved "$ENV{SOURCE_DATE_EPOCH}")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${BRAMUR_RELEASE_EPOCH})
    string(TIMESTAMP text "${format}" UTC)
    if(DEFINED saved)
        set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    else()
        unset(ENV{SOURCE_DATE_EPOCH})
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
