# SPDX-License-Identifier: MIT
# CPack: a .deb for Debian 12 and its derivatives, and a .tar.gz of the
# installed tree. scripts/package.sh makes both from a clean build; by hand:
#   cpack --config <build>/CPackConfig.cmake -G DEB   (or -G TGZ)
set(ORMIC_PACKAGE_MAINTAINER "The Ormic developers <ormic@example.org>" CACHE STRING
    "Maintainer of the .deb (name and mail address)")

set(CPACK_PACKAGE_NAME ormic)
set(CPACK_PACKAGE_VENDOR "The Ormic developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ORMIC_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${ORMIC_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop calculator with drop-down keypads for amount fields")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_FILE_NAME ormic-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary above this and indents it as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ormic's window holds three amount fields. The button at the right end of
each field drops down a calculator keypad under it; the keypad collects
digits, operators and parentheses, and its equals key evaluates them and
writes the result into the field. A wrong expression is reported with the
column and line of the error.

The package also holds ormic-eval, which evaluates expressions on the
command line exactly as the keypad does.")
# dpkg-shlibdeps finds the libraries the programs link with (libqt6gui6
# brings the X11 platform plugin). What is loaded at run time it cannot see:
# the Wayland platform plugin, and a font to draw the text with. It runs in
# DebianDepends.cmake, which also raises the C library's version where
# dpkg-shlibdeps cannot see the need: a program linked with packed relative
# relocations needs a C library that reads them, which it tells by a version
# of its own (GLIBC_ABI_DT_RELR, glibc 2.36).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
if(ORMIC_LINKER_PACKS_RELOCATIONS)
  set(CPACK_ORMIC_LIBC_MINIMUM 2.36)
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core")
# What dh_compress and dh_installdocs do for a Debian package: compressed
# manual pages, the copyright file in Debian's format, the Debian changelog;
# and the Depends field that dh_shlibdeps would give.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianDocs.cmake ${CMAKE_SOURCE_DIR}/cmake/DebianDepends.cmake)
set(CPACK_ORMIC_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_ORMIC_HOMEPAGE ${ORMIC_HOMEPAGE})
set(CPACK_ORMIC_MAINTAINER ${ORMIC_PACKAGE_MAINTAINER})

# The program's package holds the program alone: the widget library's files
# (components lib and dev) belong to packages of their own.
# (Quadruplets: build folder, project, component, folder in the package.)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};programs;/")
include(CPack)
