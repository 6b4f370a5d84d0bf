# SPDX-License-Identifier: MIT
# Embeds a file's bytes into a target at build time:
#
#   ormic_embed(TARGET <target> FILE <path> SYMBOL <symbol>)
#
# generates embedded/<symbol>.h declaring
#   extern const unsigned char <symbol>[];
#   extern const size_t <symbol>_size;
# and a source defining them from the file's current contents (rebuilt when
# the file changes), adds the source to <target> and the folder holding
# embedded/ to its include path, so its code writes
#   #include "embedded/<symbol>.h"
# Call it in the directory that defines <target>. Run as a script
# (cmake -P) this file does the conversion itself.
if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${INPUT}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  if(size EQUAL 0)
    set(bytes "0")  # an array may not be empty; _size stays 0
  else()
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "((0x..,){16})" "\\1\n  " bytes "${bytes}")
  endif()
  file(WRITE "${OUTPUT}.tmp"
    "// Generated at build time from ${INPUT}; do not edit.\n"
    "#include \"embedded/${SYMBOL}.h\"\n\n"
    "extern const unsigned char ${SYMBOL}[] = {\n  ${bytes}\n};\n"
    "extern const size_t ${SYMBOL}_size = ${size};\n")
  file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
  return()
endif()

# Set on every include: variables are per directory, the function is global.
set(ORMIC_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_FILE})
include_guard(GLOBAL)

function(ormic_embed)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;FILE;SYMBOL" "")
  if(NOT arg_TARGET OR NOT arg_FILE OR NOT arg_SYMBOL)
    message(FATAL_ERROR "ormic_embed: TARGET, FILE and SYMBOL are all required")
  endif()
  if(NOT arg_SYMBOL MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "ormic_embed: SYMBOL '${arg_SYMBOL}' is not a C++ identifier")
  endif()
  get_filename_component(input "${arg_FILE}" ABSOLUTE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  set(header ${dir}/${arg_SYMBOL}.h)
  set(source ${dir}/${arg_SYMBOL}.cpp)
  file(MAKE_DIRECTORY ${dir})
  file(CONFIGURE OUTPUT ${header} CONTENT
"// Generated: the bytes of ${input}.
#pragma once

#include <cstddef>

extern const unsigned char ${arg_SYMBOL}[];
extern const size_t ${arg_SYMBOL}_size;
")
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${source} -DSYMBOL=${arg_SYMBOL}
            -P ${ORMIC_EMBED_SCRIPT}
    DEPENDS ${input} ${ORMIC_EMBED_SCRIPT}
    COMMENT "Embedding ${arg_FILE} as ${arg_SYMBOL}"
    VERBATIM)
  target_sources(${arg_TARGET} PRIVATE ${source} ${header})
  target_include_directories(${arg_TARGET} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
