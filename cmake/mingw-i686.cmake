# Cross-build for 32-bit Windows with Debian's MinGW-w64 toolchain
# (g++-mingw-w64-i686-posix: the POSIX-threads flavour, which gives the
# C++ standard library its threads and atomics).
#
#   cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
#
# The build makes Pictorel.dll with its import library; the test programs
# are Windows programs too and run under wine (see tests/CMakeLists.txt).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(PICTOREL_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${PICTOREL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PICTOREL_MINGW_TRIPLE}-g++-posix)
# For the reference LAPACK that goes into the DLL (scripts/windows-lapack).
set(CMAKE_Fortran_COMPILER ${PICTOREL_MINGW_TRIPLE}-gfortran-posix)
set(CMAKE_RC_COMPILER ${PICTOREL_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${PICTOREL_MINGW_TRIPLE}-ar CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${PICTOREL_MINGW_TRIPLE}-ranlib CACHE FILEPATH "Ranlib")
set(CMAKE_OBJDUMP ${PICTOREL_MINGW_TRIPLE}-objdump CACHE FILEPATH "Object dumper")

# Libraries and headers come from the MinGW sysroot only, never from the
# host; programs (cmake, wine) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${PICTOREL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
