# SPDX-License-Identifier: MIT
# Runs tools/make_icons.py into a scratch folder and compares every file it
# writes with the committed one in resources/.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${PYTHON} ${SOURCE}/tools/make_icons.py --out ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tools/make_icons.py failed (${rc})")
endif()
file(GLOB made RELATIVE ${WORK} ${WORK}/*)
list(LENGTH made count)
if(count LESS 14)
  message(FATAL_ERROR "the generator wrote only ${count} files")
endif()
foreach(name IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${SOURCE}/resources/${name}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "resources/${name} differs from what tools/make_icons.py draws; run it and commit")
  endif()
endforeach()
message(STATUS "all ${count} pictures match the generator")
