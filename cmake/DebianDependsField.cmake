# SPDX-License-Identifier: MIT
# ormic_debian_depends(OUT SHLIBDEPS LIBC_MINIMUM [PINNED...]): the Depends
# field of a .deb from the answer of dpkg-shlibdeps ("shlibs:Depends=a, b
# (>= 1)"), with libc6 raised to LIBC_MINIMUM (when not empty) in the one
# entry it has: a lower libc6 version goes up, an unversioned libc6 gets the
# minimum, and a missing one is added. Each PINNED entry ("libormic1 (=
# 1.0-1)", the package's own libraries at exactly its version) comes first
# and takes the place of any entry of the same package in the answer. Every
# other entry stays as it was, in order.
function(ormic_debian_depends out shlibdeps minimum)
  string(REGEX REPLACE "^[^=]*Depends=" "" depends "${shlibdeps}")
  string(STRIP "${depends}" depends)
  string(REGEX REPLACE " *, *" ";" depends "${depends}")
  set(pinned_names "")
  foreach(entry IN LISTS ARGN)
    string(REGEX REPLACE "[ (].*" "" name "${entry}")
    list(APPEND pinned_names "${name}")
  endforeach()
  set(fields "")
  set(have_libc OFF)
  foreach(dependency IN LISTS depends)
    string(REGEX REPLACE "[ (].*" "" name "${dependency}")
    # list(FIND), not IN_LIST: CPack runs this without the project's policies.
    list(FIND pinned_names "${name}" pinned_at)
    if(name STREQUAL "" OR pinned_at GREATER -1)
      continue()
    endif()
    if(dependency MATCHES "^libc6( |\\(|$)")
      if(have_libc)
        continue()  # a second libc6 entry would only repeat the first
      endif()
      set(have_libc ON)
      if(minimum)
        if(NOT dependency MATCHES "^libc6 \\(>= ([^)]+)\\)$" OR CMAKE_MATCH_1 VERSION_LESS minimum)
          set(dependency "libc6 (>= ${minimum})")
        endif()
      endif()
    endif()
    list(APPEND fields "${dependency}")
  endforeach()
  if(minimum AND NOT have_libc)
    list(PREPEND fields "libc6 (>= ${minimum})")
  endif()
  if(ARGN)
    list(PREPEND fields ${ARGN})
  endif()
  list(JOIN fields ", " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()
