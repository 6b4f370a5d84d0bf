# SPDX-License-Identifier: MIT
# cmake -P: the .deb's Depends field made from dpkg-shlibdeps' answer and
# the C library's lowest version (cmake/DebianDependsField.cmake). Each case
# is "shlibdeps answer|minimum|expected field".
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/DebianDependsField.cmake)

set(cases
  # The duplicate that a fixed libc6 entry beside dpkg-shlibdeps' own gave:
  # one libc6, raised to the version the packed relocations need.
  "shlibs:Depends=libc6 (>= 2.34), libgcc-s1 (>= 3.0), libqt6core6 (>= 6.4.0)|2.36|libc6 (>= 2.36), libgcc-s1 (>= 3.0), libqt6core6 (>= 6.4.0)"
  # A libc6 newer than the minimum keeps its own version.
  "shlibs:Depends=libc6 (>= 2.38), libstdc++6 (>= 12)|2.36|libc6 (>= 2.38), libstdc++6 (>= 12)"
  # Versions compare as versions, not as text: 2.4 is older than 2.36.
  "shlibs:Depends=libc6 (>= 2.4)|2.36|libc6 (>= 2.36)"
  # No minimum (a linker without packed relocations): the answer as it is.
  "shlibs:Depends=libc6 (>= 2.34), libfontconfig1 (>= 2.12.6)||libc6 (>= 2.34), libfontconfig1 (>= 2.12.6)"
  # An unversioned libc6 gets the minimum in its place, not a second entry.
  "shlibs:Depends=libqt6widgets6, libc6|2.36|libqt6widgets6, libc6 (>= 2.36)"
  # No libc6 at all: the minimum comes first.
  "shlibs:Depends=libqt6gui6 (>= 6.4.0)|2.36|libc6 (>= 2.36), libqt6gui6 (>= 6.4.0)"
  # A package whose name only begins with libc6 is another package.
  "shlibs:Depends=libc6-dev-bin, libc6 (>= 2.34)|2.36|libc6-dev-bin, libc6 (>= 2.36)"
  # The programs' package: its own library pinned first, one libc6.
  "shlibs:Depends=libc6 (>= 2.34), libqt6core6 (>= 6.4.0)|2.36|libormic1 (= 1.0-1), libc6 (>= 2.36), libqt6core6 (>= 6.4.0)|libormic1 (= 1.0-1)"
  # dpkg-shlibdeps' own entry for the library gives way to the pinned one.
  "shlibs:Depends=libc6 (>= 2.34), libormic1 (>= 1.0)||libormic1 (= 1.0-1), libc6 (>= 2.34)|libormic1 (= 1.0-1)"
  # The development package: nothing from dpkg-shlibdeps, only the library.
  "||libormic1 (= 1.0-1)|libormic1 (= 1.0-1)"
)

set(failed 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 answer)
  list(GET parts 1 minimum)
  list(GET parts 2 want)
  set(pinned "")
  list(LENGTH parts fields)
  if(fields GREATER 3)
    list(GET parts 3 pinned)
  endif()
  ormic_debian_depends(got "${answer}" "${minimum}" ${pinned})
  if(NOT got STREQUAL want)
    message(SEND_ERROR "'${answer}' with minimum '${minimum}':\n  got  '${got}'\n  want '${want}'")
    math(EXPR failed "${failed} + 1")
  endif()
  # Whatever the case, no package is named twice.
  string(REGEX REPLACE " *\\([^)]*\\)" "" names "${got}")
  string(REPLACE ", " ";" names "${names}")
  set(unique ${names})
  list(REMOVE_DUPLICATES unique)
  list(LENGTH names n)
  list(LENGTH unique u)
  if(NOT n EQUAL u)
    message(SEND_ERROR "'${got}' names a package twice")
    math(EXPR failed "${failed} + 1")
  endif()
endforeach()
list(LENGTH cases total)
if(failed)
  message(FATAL_ERROR "${failed} of ${total} Depends cases failed")
endif()
message(STATUS "${total} Depends cases passed")
