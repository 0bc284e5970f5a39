# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a MIME database of XML alone in DIR with TOOL (update-mime-database),
# which must take it without a word, and checks that a file named *.iqpack
# has its type there, with its icon.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/mime/packages)
file(COPY ${XML} DESTINATION ${DIR}/mime/packages)
# Searched there alone, so that the tool has nothing to say about where it is.
set(ENV{XDG_DATA_HOME} ${DIR})
set(ENV{XDG_DATA_DIRS} ${DIR})
execute_process(COMMAND ${TOOL} ${DIR}/mime RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_VARIABLE said)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "${TOOL} ${DIR}/mime gave ${status}: ${said}")
endif()
file(READ ${DIR}/mime/globs2 globs)
file(READ ${DIR}/mime/icons icons)
if(NOT globs MATCHES "application/x-instrument-quiz-pack:\\*\\.iqpack\n"
   OR NOT icons MATCHES "application/x-instrument-quiz-pack:application-x-instrument-quiz-pack\n")
    message(FATAL_ERROR "*.iqpack has no type or icon of its own:\n${globs}\n${icons}")
endif()
