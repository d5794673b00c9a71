# The Windows installer (NSIS, Debian's package nsis) and a portable ZIP of
# the same files. The programs are linked statically, Qt included, so the two
# executables and the licence are everything they hold.
set(BLOCKCALC_WINDOWS_TITLE "Калькулятор газобетонных блоков")

set(CPACK_GENERATOR NSIS ZIP)
# The values reach the installer's script as written here: backslashes and
# dollar signs are the script's own.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_FILE_NAME blockcalc-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY blockcalc)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY blockcalc)
# The Start-menu entry: the window program under the window's title.
set(CPACK_PACKAGE_EXECUTABLES blockcalc ${BLOCKCALC_WINDOWS_TITLE})

set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME ${BLOCKCALC_WINDOWS_TITLE})
set(CPACK_NSIS_DISPLAY_NAME ${BLOCKCALC_WINDOWS_TITLE})
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\blockcalc.exe")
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

# Estimates (*.blockcalc) open in the window on a double click: the extension
# names a file type whose "open" command starts the program with the file,
# shown with the program's icon. The uninstaller removes both again.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  WriteRegStr SHCTX "Software\Classes\.blockcalc" "" "blockcalc.estimate"
  WriteRegStr SHCTX "Software\Classes\.blockcalc" "Content Type" "application/x-blockcalc-estimate"
  WriteRegStr SHCTX "Software\Classes\blockcalc.estimate" "" "Расчёт газобетонных блоков"
  WriteRegStr SHCTX "Software\Classes\blockcalc.estimate\DefaultIcon" "" "$INSTDIR\bin\blockcalc.exe,0"
  WriteRegStr SHCTX "Software\Classes\blockcalc.estimate\shell\open\command" "" '"$INSTDIR\bin\blockcalc.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=])
# The installer keeps its folder under Software\<vendor>\blockcalc, which
# the uninstaller removes; the vendor's key goes too, unless something else
# of the vendor's lives there.
set(vendor_key "Software\\${CPACK_PACKAGE_VENDOR}")
string(CONCAT CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  DeleteRegKey SHCTX "Software\Classes\.blockcalc"
  DeleteRegKey SHCTX "Software\Classes\blockcalc.estimate"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=]
    "  DeleteRegKey SHCTX \"${vendor_key}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"\n"
    "  DeleteRegKey /ifempty SHCTX \"${vendor_key}\"\n")
