# Cross compilation for 64-bit Windows. The -posix compilers are the ones with std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
# Without the compilers, CMake would cache empty flags for the build type, and a later configure
# would build without optimisation; stop before anything is cached.
foreach(compiler ${CMAKE_C_COMPILER} ${CMAKE_CXX_COMPILER})
  unset(ZT_FOUND_COMPILER)
  find_program(ZT_FOUND_COMPILER ${compiler} NO_CACHE)
  if(NOT ZT_FOUND_COMPILER)
    message(FATAL_ERROR "${compiler} is not installed; 'make deps' installs it.")
  endif()
endforeach()
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

find_program(ZT_CCACHE ccache)
if(ZT_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${ZT_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ZT_CCACHE})
endif()
