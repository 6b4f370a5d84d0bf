# SPDX-License-Identifier: MIT
# Run by CPack on the staged files before it builds the packages. For each
# .deb it does what debhelper would: strips the programs' and the shared
# libraries' notes, compresses the manual pages (the reproducible way,
# gzip -n), and puts /usr/share/doc/PACKAGE/copyright in Debian's
# machine-readable format (in place of the plain LICENSE) and the compressed
# Debian changelog.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/DebianStaging.cmake)
set(source "${CPACK_ORMIC_SOURCE_DIR}")

# copyright: the MIT license text is the Expat license in Debian's terms.
file(READ "${source}/LICENSE" license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${license}")
set(holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" terms "${license}")
string(STRIP "${terms}" terms)
string(REGEX REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REGEX REPLACE "\n" "\n " terms "${terms}")
file(READ "${source}/data/debian/changelog" changelog)
string(REPLACE "@MAINTAINER@" "${CPACK_ORMIC_MAINTAINER}" changelog "${changelog}")

ormic_deb_components(packages)
foreach(entry IN LISTS packages)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 1 package)
  list(GET entry 2 root)
  if(NOT IS_DIRECTORY "${root}")
    message(FATAL_ERROR "DebianDocs.cmake: nothing staged for ${package} in ${root}")
  endif()

  # CPack has stripped the programs and libraries; dh_strip also drops the
  # compiler's notes.
  file(GLOB binaries "${root}/bin/*" "${root}/lib/*.so.*" "${root}/lib/*/*.so.*")
  foreach(binary IN LISTS binaries)
    if(IS_SYMLINK "${binary}")
      continue()
    endif()
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${binary}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "strip ${binary} failed")
    endif()
  endforeach()

  file(GLOB pages "${root}/share/man/man*/*.[0-9]")
  foreach(page IN LISTS pages)
    execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "gzip ${page} failed")
    endif()
  endforeach()

  set(doc "${root}/share/doc/${package}")
  file(MAKE_DIRECTORY "${doc}")
  file(REMOVE "${doc}/LICENSE")
  file(WRITE "${doc}/copyright"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Ormic
Upstream-Contact: ${CPACK_ORMIC_MAINTAINER}
Source: ${CPACK_ORMIC_HOMEPAGE}

Files: *
Copyright: ${holder}
License: Expat

License: Expat
 ${terms}
")
  file(WRITE "${doc}/changelog.Debian" "${changelog}")
  execute_process(COMMAND gzip -9nf "${doc}/changelog.Debian" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip changelog.Debian failed")
  endif()
  file(CHMOD "${doc}/copyright" "${doc}/changelog.Debian.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
