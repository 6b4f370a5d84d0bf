# SPDX-License-Identifier: MIT
# Cross build for 32-bit Windows (i686) with Debian's mingw-w64 (posix threads).
set(ORMIC_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
# Double arithmetic in SSE2 registers, as on x86-64: x87 registers would
# keep excess precision, so that, for example, 1e308 * 10 would not overflow
# until stored and results could differ in the last digit.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
