# SPDX-License-Identifier: MIT
# Tests of a Windows cross build: GoogleTest compiled from Debian's sources
# with the cross compiler, and the test programs run under Wine through a
# small wrapper that keeps a Wine prefix of its own inside the build folder.
include_guard(GLOBAL)

set(ORMIC_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources built with the cross compiler")
if(NOT EXISTS ${ORMIC_GTEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources at ${ORMIC_GTEST_SOURCE} (Debian package googletest)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${ORMIC_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(t gtest gtest_main gmock gmock_main)
  # GoogleTest's own code is not held to this project's warning rules.
  target_compile_options(${t} PRIVATE -w)
  if(NOT TARGET GTest::${t})
    add_library(GTest::${t} ALIAS ${t})
  endif()
endforeach()

# Test lists are read when CTest runs, not after each link: the emulator
# then starts once per test program, outside the parallel build.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(ORMIC_WINE wine REQUIRED)
  set(ORMIC_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                  WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh CACHE FILEPATH "Runs the Windows test programs" FORCE)
endif()

# Listing a test program's cases starts Wine, which takes longer than the
# five seconds CTest allows by default while other programs start too.
include(GoogleTest)
function(gtest_discover_tests target)
  _gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 ${ARGN})
endfunction()
