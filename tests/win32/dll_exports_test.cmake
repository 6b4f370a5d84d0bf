# SPDX-License-Identifier: MIT
# Fails unless the names ormic.dll exports (objdump -p, its export name
# table) are exactly the functions its headers document: the ones marked
# ORMIC_WIN32_API in ormic/ormic_win32.h and ORMIC_EVAL_EXPORT in
# ormic/evaluate.h; and unless its .def file lists that same set. Nothing
# of the components, the platform or the run-time libraries may leak out,
# no name may carry a stdcall "@N", and nothing documented may go missing.
#   cmake -DOBJDUMP=objdump -DLIBRARY=ormic.dll -DINCLUDE=include -DDEF=ormic.def -P dll_exports_test.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}")
endif()
# The name table: "[Ordinal/Name Pointer] Table" (newer binutils may say
# "[Ordinal/Name Pointer] Table -- Ordinal Base 1"), then "[   N] NAME" lines
# up to the first empty one.
string(REPLACE "\n" ";" lines "${listing}")
set(exported "")
set(in_table FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "\\[Ordinal/Name Pointer\\] Table")
    set(in_table TRUE)
  elseif(in_table AND line MATCHES "^\t\\[ *[0-9]+\\] +([^ ]+)$")
    list(APPEND exported ${CMAKE_MATCH_1})
  elseif(in_table AND line STREQUAL "")
    set(in_table FALSE)
  endif()
endforeach()

# The documented functions, read from the headers' declarations.
file(READ ${INCLUDE}/ormic/ormic_win32.h control_header)
file(READ ${INCLUDE}/ormic/evaluate.h eval_header)
string(REGEX MATCHALL "ORMIC_WIN32_API [A-Za-z_ *]+ WINAPI ([A-Za-z_]+)\\(" control_decls "${control_header}")
string(REGEX MATCHALL "ORMIC_EVAL_EXPORT [a-z_ *]+ ORMIC_EVAL_CALL ([a-z_]+)\\(" eval_decls "${eval_header}")
set(documented "")
foreach(decl IN LISTS control_decls eval_decls)
  string(REGEX REPLACE ".* ([A-Za-z_]+)\\($" "\\1" name "${decl}")
  list(APPEND documented ${name})
endforeach()

# The .def file's EXPORTS section.
file(STRINGS ${DEF} def_lines)
set(defined "")
set(in_exports FALSE)
foreach(line IN LISTS def_lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "EXPORTS")
    set(in_exports TRUE)
  elseif(in_exports AND line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)$")
    list(APPEND defined ${CMAKE_MATCH_1})
  endif()
endforeach()

foreach(set_name exported documented defined)
  list(SORT ${set_name})
  list(REMOVE_DUPLICATES ${set_name})
endforeach()
list(LENGTH documented count)
if(count LESS 12)
  message(FATAL_ERROR "only ${count} documented functions read from the headers: ${documented}")
endif()
foreach(other exported defined)
  if(NOT "${${other}}" STREQUAL "${documented}")
    message(FATAL_ERROR "${other}: ${${other}}\ndocumented: ${documented}")
  endif()
endforeach()
message(STATUS "${count} functions exported, exactly the documented ones: ${exported}")
