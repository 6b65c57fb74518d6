# Toolchain for the 32-bit Windows build on Linux: Debian's mingw-w64 for i686 with POSIX threads,
# and Wine to run what it builds (ctest runs each test program through it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(LQ_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${LQ_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LQ_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${LQ_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${LQ_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(LQ_WINE wine)
if(LQ_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LQ_WINE})
endif()
