# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the built-in quiz as a pack into DIR, afresh, with PROGRAM --export-pack.
file(REMOVE_RECURSE ${DIR})
execute_process(COMMAND ${PROGRAM} --export-pack ${DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --export-pack ${DIR} failed: ${status}")
endif()
