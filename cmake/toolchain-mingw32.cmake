# SPDX-License-Identifier: MIT
# Cross build for 32-bit Windows (i686) with Debian's mingw-w64 (posix threads).
set(ORMIC_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
