# SPDX-License-Identifier: MIT
# Run by CPack on the staged files before it builds the .deb packages: the
# Depends field of each from dpkg-shlibdeps over its programs and
# libraries (the packages that use libormic1 depend on it at exactly their
# version), with the C library's lowest version raised to
# CPACK_ORMIC_LIBC_MINIMUM when that is set. dpkg-shlibdeps goes by the
# symbols a program uses and cannot see a need the C library tells by a
# version of its own (the packed relative relocations' GLIBC_ABI_DT_RELR);
# naming libc6 a second time beside its answer would give the package two
# libc6 dependencies, so the one it gives is raised instead. CPack's own
# dpkg-shlibdeps run is turned off (Packaging.cmake) and this field is all.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/DebianStaging.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DebianDependsField.cmake)
find_program(ORMIC_SHLIBDEPS dpkg-shlibdeps REQUIRED)

# The staged shared libraries, where dpkg-shlibdeps finds what the programs
# link with (their package is pinned instead of looked up).
ormic_deb_components(packages)
set(library_dirs "")
foreach(entry IN LISTS packages)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 2 root)
  file(GLOB libraries "${root}/lib/*.so.*" "${root}/lib/*/*.so.*")
  foreach(library IN LISTS libraries)
    get_filename_component(dir "${library}" DIRECTORY)
    list(APPEND library_dirs "-l${dir}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES library_dirs)

foreach(entry IN LISTS packages)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 component)
  list(GET entry 1 package)
  list(GET entry 2 root)
  file(GLOB binaries "${root}/bin/*" "${root}/lib/*.so.*" "${root}/lib/*/*.so.*")
  list(FILTER binaries EXCLUDE REGEX "\\.so$")
  # Plugins (the Qt Designer one) are shared objects without a version.
  file(GLOB_RECURSE plugins "${root}/lib/*.so")
  list(FILTER plugins INCLUDE REGEX "/plugins/")
  list(APPEND binaries ${plugins})
  set(pinned "")
  if(NOT package STREQUAL CPACK_DEBIAN_LIB_PACKAGE_NAME AND CPACK_DEB_COMPONENT_INSTALL)
    set(pinned "${CPACK_ORMIC_LIB_PACKAGE}")
  endif()
  # The widget's header includes Qt's: its development files come along.
  if(EXISTS "${root}/include/ormic/amountedit.h")
    list(APPEND pinned "qt6-base-dev")
  endif()
  set(shlibdeps "")
  if(binaries)
    # dpkg-shlibdeps wants to run where a debian/control is; an empty one does.
    set(work "${CPACK_TEMPORARY_DIRECTORY}/../ormic-shlibdeps")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}/debian")
    file(TOUCH "${work}/debian/control")
    execute_process(COMMAND ${ORMIC_SHLIBDEPS} --ignore-missing-info ${library_dirs} -O ${binaries}
      WORKING_DIRECTORY "${work}"
      OUTPUT_VARIABLE shlibdeps ERROR_VARIABLE shlibdeps_error RESULT_VARIABLE rc
      OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REMOVE_RECURSE "${work}")
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "dpkg-shlibdeps failed for ${package}: ${shlibdeps_error}")
    endif()
  elseif(NOT pinned)
    message(FATAL_ERROR "DebianDepends.cmake: ${package} has no programs or libraries in ${root}")
  endif()
  if(shlibdeps STREQUAL "")
    set(minimum "")  # nothing compiled in this package: no C library needed of its own
  else()
    set(minimum "${CPACK_ORMIC_LIBC_MINIMUM}")
  endif()
  ormic_debian_depends(depends "${shlibdeps}" "${minimum}" ${pinned})
  if(component STREQUAL "")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
  else()
    set(CPACK_DEBIAN_${component}_PACKAGE_DEPENDS "${depends}")
  endif()
  message(STATUS "${package} Depends: ${depends}")
endforeach()
