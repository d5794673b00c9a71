# The packages: `cmake --build build --target package` writes, on Linux, the
# Debian package blockcalc_<version>_<architecture>.deb (its library
# dependencies come from dpkg-shlibdeps, package dpkg-dev) and, in a Windows
# build, the installer blockcalc-<version>-win64.exe (NSIS) and a portable
# ZIP of the same files, into the build folder.

set(CPACK_PACKAGE_NAME blockcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The blockcalc authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for walls of aerated-concrete blocks")
set(CPACK_PACKAGE_DESCRIPTION
"A desktop calculator (in Russian) for the enclosing walls of a building made
of aerated-concrete blocks. From the building's size or total wall area, its
gables, windows and doors, and a block from a catalogue of 32 or typed by
hand, it reports the areas, the number of blocks with their weight, volume
and price, the mortar, the rows, the masonry mesh, the total weight and the
load on the foundation, and prints the report.
The package also holds blockcalc-report, which gives the same report from
the command line, one run or many estimates from JSON lines.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
    include(cmake/WindowsInstaller.cmake)
    include(CPack)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The blockcalc authors <blockcalc@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BLOCKCALC_SITE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's face, Tahoma, is taken from there when it is installed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS fonts-wine)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
