# SPDX-License-Identifier: GPL-3.0-or-later
# Every command line that the engine tool cannot read gets one line on stderr that says what is
# wrong and where the usage is, nothing on stdout, and exit code 2.   -DTOOL=path
string(ASCII 27 escape)
string(ASCII 155 csi)  # the C1 control that starts an escape sequence, as an 8-bit terminal reads it
string(ASCII 194 155 csi_utf8)  # the same control in UTF-8
string(ASCII 195 128 letter)  # a letter (A grave) whose second byte is in the C1 range
set(cases
    ""
    "frobnicate"
    "perft"
    "perft|x"
    "perft|22"
    "perft|3|4"
    "perft|3|--fast"
    "search"
    "search|--depth"
    "search|--depth|0"
    "search|--depth|3|--first|red"
    "search|--depth|3|--colour|black"
    "selfplay|--depth|3|--times|yes"
    "search|--depth|3|--times"
    "selfplay|--depth|3|--no-count"
    "search|--depth|3|--threads|0"
    "bench|--depth|9"
    "bench|--threads"
    "search|--level|grandmaster"
    "search|--level|11"
    "search|--level|master|--time|0"
    "search|--level|master|--time|1s"
    "search|--depth|3|--level|expert"
    "selfplay|--level|master|--no-count"
    "match|--a|master|--b|expert"
    "match|--a|master|--b|expert|--openings|/nonexistent/openings.txt"
    "match|--a|master|--b|0|--openings|x"
    "openings|--plies|0"
    "openings|--count"
    # Text from the command line reaches the message escaped: the line stays one line and the
    # terminal gets no escape sequence.
    "search|--depth|3|--first|bl\nack${escape}[2J"
    "frob\nnicate"
    "a${csi}31m"
    "a${csi_utf8}31m"
    "${letter}${csi}")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" args "${case}")
  execute_process(COMMAND ${TOOL} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "\n" breaks "${err}")
  list(LENGTH breaks lines)
  string(FIND "${err}" "; try 'vantrel-engine --help'\n" hint)
  string(FIND "${err}" "${escape}" raw)
  string(FIND "${err}" "${csi}" raw_c1)
  if(NOT code EQUAL 2 OR NOT out STREQUAL "" OR NOT lines EQUAL 1 OR hint EQUAL -1 OR NOT raw EQUAL -1
     OR NOT raw_c1 EQUAL -1)
    message(SEND_ERROR "'${case}': exit code ${code}, ${lines} lines on stderr:\n${err}\nstdout:\n${out}")
  endif()
endforeach()
# Other UTF-8 text is echoed as it is, even where one of its bytes looks like a C1 control.
execute_process(COMMAND ${TOOL} "${letter}${csi}" ERROR_VARIABLE err)
string(FIND "${err}" "'${letter}\\x9b'" whole)
if(whole EQUAL -1)
  message(SEND_ERROR "a letter beside a C1 byte is not echoed as it is:\n${err}")
endif()
