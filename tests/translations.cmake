# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations are whole and up to date: every entry of each .ts file in
# TS_DIR is translated, none is left over from texts the program no longer
# says, and lupdate, run on the sources (SOURCES, split by "|") into a copy, finds nothing
# new and nothing gone. English holds its plurals alone. Run with LUPDATE.
set(work ${WORK_DIR}/translations-check)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
# SOURCES: the files the program translates, as the build lists them.
string(REPLACE "|" ";" sources "${SOURCES}")
set(faults)
foreach(language ru en)
    set(ts ${TS_DIR}/instrument-quiz_${language}.ts)
    file(READ ${ts} given)
    foreach(mark unfinished obsolete vanished)
        if(given MATCHES "type=\"${mark}\"")
            list(APPEND faults "${ts} has ${mark} entries")
        endif()
    endforeach()
    set(options -locations none)
    if(language STREQUAL "en")
        list(APPEND options -pluralonly)
    endif()
    file(COPY ${ts} DESTINATION ${work})
    execute_process(COMMAND ${LUPDATE} ${options} ${sources} -ts ${work}/instrument-quiz_${language}.ts
                    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT status EQUAL 0)
        list(APPEND faults "lupdate failed on ${ts}: ${said}")
    endif()
    file(READ ${work}/instrument-quiz_${language}.ts updated)
    foreach(mark unfinished obsolete vanished)
        if(updated MATCHES "type=\"${mark}\"")
            string(REGEX MATCHALL "<source>[^<]*</source>\n *<translation type=\"${mark}\"" which "${updated}")
            list(APPEND faults "lupdate finds ${mark} texts for ${ts}: ${which}")
        endif()
    endforeach()
endforeach()
if(faults)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "${faults}\nRun the update_translations target and translate what it marks.")
endif()
message(STATUS "The translations are whole and up to date")
