# SPDX-License-Identifier: MIT
# CPack for a Windows build: ormic-1.0-win64.zip (ormic-1.0-win32.zip from
# the 32-bit build), one folder holding ormic.exe, ormic-eval.exe, the
# license, a readme for Windows users and the notices of the run-time
# libraries linked into the programs, the texts with CR LF line ends.
# scripts/build-windows.sh makes it; by hand: cpack --config <build>/CPackConfig.cmake
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(ormic_windows_arch win64)
else()
  set(ormic_windows_arch win32)
endif()

# The texts are kept with LF line ends in the tree and written out with
# CR LF, which every Windows editor shows as lines.
set(ormic_windows_docs ${CMAKE_BINARY_DIR}/windows-docs)
# The programs are linked statically (cmake/mingw-common.cmake) with
# winpthreads, the mingw-w64 run-time and GCC's run-time libraries; the
# licences of some of their parts ask for their notices in every binary
# copy, and THIRD-PARTY-NOTICES.txt carries them. A library added to the
# static link needs its notice there (tests/win32/package_check.sh checks
# the parts it can recognise in the programs).
foreach(pair "LICENSE=LICENSE.txt" "data/windows/README.txt=README.txt"
             "data/windows/THIRD-PARTY-NOTICES.txt=THIRD-PARTY-NOTICES.txt")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${source})
  file(READ ${CMAKE_SOURCE_DIR}/${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${ormic_windows_docs}/${target}.new "${text}")
  # Rewritten only when changed, so that a re-configure rebuilds nothing.
  file(COPY_FILE ${ormic_windows_docs}/${target}.new ${ormic_windows_docs}/${target} ONLY_IF_DIFFERENT)
  file(REMOVE ${ormic_windows_docs}/${target}.new)
  install(FILES ${ormic_windows_docs}/${target} DESTINATION .)
endforeach()

set(CPACK_PACKAGE_NAME ormic)
set(CPACK_PACKAGE_VENDOR "The Ormic developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop calculator with drop-down keypads for amount fields")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME ormic-${PROJECT_VERSION}-${ormic_windows_arch})
# The zip unpacks into one folder of that name.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The programs as built carry their debugging information; the zip's do not.
set(CPACK_STRIP_FILES ON)

include(CPack)
