# The Windows installer (NSIS, Debian's package nsis) and a portable ZIP of
# the same files. The programs are linked statically, Qt included, so the two
# executables and the licence are everything they hold.
set(BLOCKCALC_WINDOWS_TITLE "Калькулятор газобетонных блоков")

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME blockcalc-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY blockcalc)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY blockcalc)
# The Start-menu entry: the window program under the window's title.
set(CPACK_PACKAGE_EXECUTABLES blockcalc ${BLOCKCALC_WINDOWS_TITLE})

set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME ${BLOCKCALC_WINDOWS_TITLE})
set(CPACK_NSIS_DISPLAY_NAME ${BLOCKCALC_WINDOWS_TITLE})
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\blockcalc.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/icons/${BLOCKCALC_APP_ID}.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/icons/${BLOCKCALC_APP_ID}.ico)
set(CPACK_NSIS_URL_INFO_ABOUT ${BLOCKCALC_SITE_URL})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer: the programs are 64-bit, a 32-bit installer would see
# the 32-bit Program Files, and Wine without its 32-bit part could not run it.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# The script, with the Russian title, is UTF-8. (CPack puts a dash before
# every list item that has none, so the option and its value are one item.)
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8")

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
