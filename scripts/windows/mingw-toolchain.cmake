# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the POSIX thread model, which
# std::thread and std::mutex need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(DUNO_MINGW_HOST x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DUNO_MINGW_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DUNO_MINGW_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${DUNO_MINGW_HOST}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${DUNO_MINGW_HOST})
# The prefix that scripts/windows/deps.sh fills.
if(DUNO_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${DUNO_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One self-contained executable: the compiler's runtime and winpthreads linked in, so no DLL
# has to travel with the program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# GCC 12 warns falsely about std::string copies (-Wrestrict) in this configuration.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")
# -O2 rather than CMake's -O3: the same code the tests run, built in less time on CI's cores.
set(CMAKE_C_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")
# A release executable without its symbol table (it carries no debug information anyway).
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
