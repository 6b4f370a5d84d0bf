# SPDX-License-Identifier: MIT
# What both mingw-w64 tool-chain files share; ORMIC_MINGW_TRIPLET names the target.
set(CMAKE_SYSTEM_NAME Windows)
if(ORMIC_MINGW_TRIPLET MATCHES "^x86_64")
  set(CMAKE_SYSTEM_PROCESSOR x86_64)
else()
  set(CMAKE_SYSTEM_PROCESSOR x86)
endif()

set(CMAKE_C_COMPILER ${ORMIC_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORMIC_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORMIC_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ORMIC_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static C and C++ run-times and winpthread: nothing but system DLLs at run
# time. What these link into the programs (winpthreads, the mingw-w64
# run-time with gdtoa, libstdc++ with fast_float and Ryu, libgcc) is listed,
# with the notices its licences ask for, in data/windows/THIRD-PARTY-NOTICES.txt,
# which the Windows zip carries (cmake/PackagingWindows.cmake).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# The same for a DLL (ormic.dll): it runs on a bare Windows beside the
# programs, with no run-time DLL to ship.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
