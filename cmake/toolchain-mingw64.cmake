# SPDX-License-Identifier: MIT
# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads).
# Programs link statically, so they run with no DLLs beside them; the tests
# run under Wine (see cmake/CrossTesting.cmake).
set(ORMIC_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
