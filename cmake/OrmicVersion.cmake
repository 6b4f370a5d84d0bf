# SPDX-License-Identifier: MIT
# The libraries' version, read from include/ormic/version.h (the one place
# it is written): ORMIC_LIB_VERSION ("1.0.0") and ORMIC_LIB_VERSION_MAJOR.
# The project's own version (the programs' --version) must agree with it in
# major and minor.
file(STRINGS ${PROJECT_SOURCE_DIR}/include/ormic/version.h ormic_version_lines
     REGEX "^#define ORMIC_VERSION_(MAJOR|MINOR|PATCH) [0-9]+$")
foreach(part MAJOR MINOR PATCH)
  set(ormic_version_${part} "")
  foreach(line IN LISTS ormic_version_lines)
    if(line MATCHES "^#define ORMIC_VERSION_${part} ([0-9]+)$")
      set(ormic_version_${part} ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(ormic_version_${part} STREQUAL "")
    message(FATAL_ERROR "include/ormic/version.h defines no ORMIC_VERSION_${part}")
  endif()
endforeach()
set(ORMIC_LIB_VERSION_MAJOR ${ormic_version_MAJOR})
set(ORMIC_LIB_VERSION ${ormic_version_MAJOR}.${ormic_version_MINOR}.${ormic_version_PATCH})
if(NOT "${ormic_version_MAJOR}.${ormic_version_MINOR}" VERSION_EQUAL "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
  message(FATAL_ERROR "include/ormic/version.h (${ORMIC_LIB_VERSION}) and the project (${PROJECT_VERSION}) differ")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/include/ormic/version.h ormic_version_string
     REGEX "^#define ORMIC_VERSION_STRING \"${ORMIC_LIB_VERSION}\"$")
if(NOT ormic_version_string)
  message(FATAL_ERROR "ORMIC_VERSION_STRING in include/ormic/version.h is not \"${ORMIC_LIB_VERSION}\"")
endif()
