# SPDX-License-Identifier: MIT
# Lists the tests of every program in PROGRAMS ("|"-separated), run under
# EMULATOR when one is given, and fails when
# a parameterised case is shown as a dump of its bytes ("N-byte object <..>")
# instead of by its name: give the case's struct a PrintTo.
string(REPLACE "|" ";" programs "${PROGRAMS}")
set(bad "")
foreach(program IN LISTS programs)
  # A cross build's programs run under its emulator (EMULATOR, empty otherwise).
  execute_process(COMMAND ${EMULATOR} ${program} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests failed (${rc})")
  endif()
  string(REGEX MATCHALL "[^\n]*-byte object <[^\n]*" dumps "${listing}")
  foreach(line IN LISTS dumps)
    get_filename_component(name ${program} NAME)
    string(SUBSTRING "${line}" 0 100 line)
    string(APPEND bad "  ${name}: ${line}\n")
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "parameterised cases printed as bytes:\n${bad}")
endif()
message(STATUS "every parameterised case prints its name")
