# SPDX-License-Identifier: MIT
# Run by CPack on the staged files before it builds a package. For the .deb
# it does what debhelper would: strips the programs' notes, compresses the
# manual pages (the reproducible way, gzip -n), and replaces the plain
# LICENSE by /usr/share/doc/ormic/copyright in Debian's machine-readable
# format and the compressed Debian changelog.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${root}/bin")
  message(FATAL_ERROR "DebianDocs.cmake: no staged programs in ${root}")
endif()
set(doc "${root}/share/doc/ormic")
set(source "${CPACK_ORMIC_SOURCE_DIR}")

# CPack has stripped the programs; dh_strip also drops the compiler's notes.
file(GLOB programs "${root}/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${program}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip ${program} failed")
  endif()
endforeach()

file(GLOB pages "${root}/share/man/man*/*.[0-9]")
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${page} failed")
  endif()
endforeach()

# copyright: the MIT license text is the Expat license in Debian's terms.
file(READ "${source}/LICENSE" license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${license}")
set(holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" terms "${license}")
string(STRIP "${terms}" terms)
string(REGEX REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REGEX REPLACE "\n" "\n " terms "${terms}")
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

file(READ "${source}/data/debian/changelog" changelog)
string(REPLACE "@MAINTAINER@" "${CPACK_ORMIC_MAINTAINER}" changelog "${changelog}")
file(WRITE "${doc}/changelog.Debian" "${changelog}")
execute_process(COMMAND gzip -9nf "${doc}/changelog.Debian" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip changelog.Debian failed")
endif()
file(CHMOD "${doc}/copyright" "${doc}/changelog.Debian.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
