# zlib (the link's compression) and the QR code generator (the link's QR
# code), as targets blockcalc::zlib and blockcalc::qrcodegen. A native Linux
# build takes Debian's packages (zlib1g-dev, libqrcodegencpp-dev), a Windows
# build mingw's zlib (libz-mingw-w64-dev). Where a platform has no package
# (the QR library for mingw, both for WebAssembly and aarch64), the library
# is compiled here from its source folder, an unpacked Debian source package
# that scripts/third-party-sources.sh fetches: BLOCKCALC_THIRD_PARTY_SOURCES
# lists such folders, each recognised by what it holds.
set(BLOCKCALC_THIRD_PARTY_SOURCES "" CACHE STRING
    "Source folders of zlib and the QR code generator to compile instead of the installed libraries (a list)")

set(zlibSource "")
set(qrcodegenSource "")
foreach(folder IN LISTS BLOCKCALC_THIRD_PARTY_SOURCES)
    if(EXISTS ${folder}/zlib.h AND EXISTS ${folder}/inflate.c)
        set(zlibSource ${folder})
    elseif(EXISTS ${folder}/cpp/qrcodegen.cpp)
        set(qrcodegenSource ${folder}/cpp)
    else()
        message(FATAL_ERROR "${folder} holds neither zlib's nor the QR code generator's sources")
    endif()
endforeach()

if(zlibSource)
    enable_language(C)
    # The library itself, without its gzip file functions.
    set(zlibFiles adler32.c crc32.c deflate.c infback.c inffast.c inflate.c inftrees.c trees.c zutil.c)
    list(TRANSFORM zlibFiles PREPEND ${zlibSource}/)
    add_library(blockcalc_zlib STATIC ${zlibFiles})
    target_include_directories(blockcalc_zlib SYSTEM PUBLIC ${zlibSource})
    # Its own code, not ours: its warnings are not ours to mend.
    target_compile_options(blockcalc_zlib PRIVATE -w)
    add_library(blockcalc::zlib ALIAS blockcalc_zlib)
else()
    # A Windows program carries zlib inside rather than a DLL beside it.
    if(WIN32)
        set(ZLIB_USE_STATIC_LIBS ON)
    endif()
    find_package(ZLIB REQUIRED)
    add_library(blockcalc::zlib ALIAS ZLIB::ZLIB)
endif()

if(qrcodegenSource)
    add_library(blockcalc_qrcodegen STATIC ${qrcodegenSource}/qrcodegen.cpp)
    target_include_directories(blockcalc_qrcodegen SYSTEM PUBLIC ${qrcodegenSource})
    target_compile_options(blockcalc_qrcodegen PRIVATE -w)
    add_library(blockcalc::qrcodegen ALIAS blockcalc_qrcodegen)
else()
    find_path(BLOCKCALC_QRCODEGEN_INCLUDE_DIR qrcodegen.hpp PATH_SUFFIXES qrcodegen REQUIRED)
    # The static library, so that the programs need no library beyond Qt's.
    find_library(BLOCKCALC_QRCODEGEN_LIBRARY NAMES libqrcodegencpp.a qrcodegencpp REQUIRED)
    add_library(blockcalc_qrcodegen INTERFACE)
    target_include_directories(blockcalc_qrcodegen SYSTEM INTERFACE ${BLOCKCALC_QRCODEGEN_INCLUDE_DIR})
    target_link_libraries(blockcalc_qrcodegen INTERFACE ${BLOCKCALC_QRCODEGEN_LIBRARY})
    add_library(blockcalc::qrcodegen ALIAS blockcalc_qrcodegen)
endif()
