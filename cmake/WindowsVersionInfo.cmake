# SPDX-License-Identifier: MIT
# ormic_version_resource(TARGET DESCRIPTION): gives a Windows program its
# version resource (what Explorer's Details tab and GetFileVersionInfo show):
# product Ormic, the project's version, the company, and the copyright line
# of LICENSE, so that the resource never tells another year or holder than
# the license does.
include_guard(GLOBAL)
set(ORMIC_COMPANY "Vexa" CACHE STRING "The company named in the Windows programs' version resource")

set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)

function(ormic_version_resource target description)
  file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE ormic_copyright_line REGEX "^Copyright " LIMIT_COUNT 1)
  if(NOT ormic_copyright_line)
    message(FATAL_ERROR "LICENSE has no Copyright line for the version resource")
  endif()
  # A resource script's string is in double quotes, with a doubled quote
  # for a quote inside it.
  foreach(name description ORMIC_COMPANY ormic_copyright_line)
    string(REPLACE "\"" "\"\"" rc_${name} "${${name}}")
  endforeach()
  set(rc_file_name $<TARGET_FILE_NAME:${target}>)
  foreach(part MAJOR MINOR PATCH TWEAK)
    set(rc_${part} ${PROJECT_VERSION_${part}})
    if("${rc_${part}}" STREQUAL "")
      set(rc_${part} 0)
    endif()
  endforeach()
  set(rc_version "${PROJECT_VERSION}")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${CMAKE_SOURCE_DIR}/resources/versioninfo.rc.in ${script}.in @ONLY)
  # The file name is the target's, known only at generation time.
  file(GENERATE OUTPUT ${script} INPUT ${script}.in)
  target_sources(${target} PRIVATE ${script})
endfunction()
