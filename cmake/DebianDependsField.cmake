# SPDX-License-Identifier: MIT
# ormic_debian_depends(OUT SHLIBDEPS LIBC_MINIMUM): the Depends field of the
# .deb from the answer of dpkg-shlibdeps ("shlibs:Depends=a, b (>= 1)"),
# with libc6 raised to LIBC_MINIMUM (when not empty) in the one entry it
# has: a lower libc6 version goes up, an unversioned libc6 gets the minimum,
# and a missing one is added. Every other entry stays as it was, in order.
function(ormic_debian_depends out shlibdeps minimum)
  string(REGEX REPLACE "^[^=]*Depends=" "" depends "${shlibdeps}")
  string(STRIP "${depends}" depends)
  string(REGEX REPLACE " *, *" ";" depends "${depends}")
  set(fields "")
  set(have_libc OFF)
  foreach(dependency IN LISTS depends)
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
  list(JOIN fields ", " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()
