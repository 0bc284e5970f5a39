# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails the build when the pictures the maker wrote differ from the list the
# build derived from the picture table (its byproducts).
# -DQRC=<pictures.qrc> -DEXPECTED=<file holding the list>
file(READ ${QRC} qrc)
string(REGEX MATCHALL "<file>[^<]+</file>" entries "${qrc}")
get_filename_component(dir ${QRC} DIRECTORY)
set(written)
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "</?file>" "" name "${entry}")
    list(APPEND written ${dir}/${name})
endforeach()
file(READ ${EXPECTED} expected)
list(SORT written)
list(SORT expected)
if(NOT written STREQUAL expected)
    message(FATAL_ERROR "The pictures made are not those the build expects from the picture table.\n"
                        "Made: ${written}\nExpected: ${expected}")
endif()
