# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# The release date as the time every release artefact carries: the seconds
# since 1970 that SOURCE_DATE_EPOCH holds (BRAMUR_RELEASE_EPOCH), and the
# date in the forms the packages' changelogs write it.

# Days since 1970-01-01 in the proleptic Gregorian calendar, counting years
# from March so that the leap day comes last.
function(bramur_date_epoch iso out)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-0*([0-9]+)-0*([0-9]+)$" matched "${iso}")
    if(NOT matched)
        message(FATAL_ERROR "not a date: ${iso}")
    endif()
    set(year ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(day ${CMAKE_MATCH_3})
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR seconds "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
    set(${out} ${seconds} PARENT_SCOPE)
endfunction()

bramur_date_epoch(${BRAMUR_RELEASE_DATE} BRAMUR_RELEASE_EPOCH)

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
