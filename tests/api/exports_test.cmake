# SPDX-License-Identifier: MIT
# Fails unless the dynamic symbols the library defines (nm -D
# --defined-only) are exactly the names listed in EXPECTED: nothing of the
# evaluator, the frame or the C++ library may leak out, and nothing of the
# interface may go missing.
#   cmake -DNM=nm -DLIBRARY=libormic-eval.so.1 -DEXPECTED=exports.txt -P exports_test.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(exported "")
foreach(line IN LISTS lines)
  # "ADDRESS TYPE NAME"; the name may carry a symbol version ("@@V").
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] ([^ @]+)")
    list(APPEND exported ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT exported)
file(STRINGS ${EXPECTED} expected)
list(SORT expected)
set(extra ${exported})
list(REMOVE_ITEM extra ${expected})
set(missing ${expected})
if(exported)
  list(REMOVE_ITEM missing ${exported})
endif()
list(LENGTH exported count)
if(extra OR missing)
  message(FATAL_ERROR "exported but not listed: ${extra}\nlisted but not exported: ${missing}")
endif()
message(STATUS "${count} symbols exported, all of the interface")
