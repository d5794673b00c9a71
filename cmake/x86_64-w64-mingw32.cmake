# Cross build for 64-bit Windows with Debian's mingw-w64 (POSIX threads
# variant); the programs run here under Wine. Linked statically so that no
# compiler run-time DLLs need to lie beside them.
include(${CMAKE_CURRENT_LIST_DIR}/x86_64-w64-mingw32-compilers.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
find_program(BLOCKCALC_WINE64 wine64 PATHS /usr/lib/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BLOCKCALC_WINE64})
# MinGW's long double is the x87 format, but MSVC's is a double: build the
# software model, as an MSVC build would, so that this is the path tested.
set(BLOCKCALC_SOFTWARE_EXTENDED ON CACHE BOOL "" FORCE)
