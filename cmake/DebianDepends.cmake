# SPDX-License-Identifier: MIT
# Run by CPack on the staged files before it builds the .deb: the Depends
# field from dpkg-shlibdeps, with the C library's lowest version raised to
# CPACK_ORMIC_LIBC_MINIMUM when that is set. dpkg-shlibdeps goes by the
# symbols a program uses and cannot see a need the C library tells by a
# version of its own (the packed relative relocations' GLIBC_ABI_DT_RELR);
# naming libc6 a second time beside its answer would give the package two
# libc6 dependencies, so the one it gives is raised instead. CPack's own
# dpkg-shlibdeps run is turned off (Packaging.cmake) and this field is all.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB programs "${root}/bin/*")
if(NOT programs)
  message(FATAL_ERROR "DebianDepends.cmake: no staged programs in ${root}/bin")
endif()

find_program(ORMIC_SHLIBDEPS dpkg-shlibdeps REQUIRED)
# dpkg-shlibdeps wants to run where a debian/control is; an empty one does.
set(work "${CPACK_TEMPORARY_DIRECTORY}/../ormic-shlibdeps")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/debian")
file(TOUCH "${work}/debian/control")
execute_process(COMMAND ${ORMIC_SHLIBDEPS} --ignore-missing-info -O ${programs}
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE shlibdeps ERROR_VARIABLE shlibdeps_error RESULT_VARIABLE rc
  OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${work}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${shlibdeps_error}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/DebianDependsField.cmake)
ormic_debian_depends(CPACK_DEBIAN_PACKAGE_DEPENDS "${shlibdeps}" "${CPACK_ORMIC_LIBC_MINIMUM}")
message(STATUS "Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
