# The version data every executable carries, made from the project's version:
# the file version is the project's version; the product version names the
# release (build number 0). On Windows it is the executable's version
# resource; elsewhere it is compiled in (services/ExecutableVersionData.cpp.in).
set(BLOCKCALC_COMPANY_NAME "Quendor")
set(BLOCKCALC_PRODUCT_NAME "")
set(BLOCKCALC_PRODUCT_VERSION_TEXT
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
# One translation: Russian (0419) in code page 1251 (04E3).
set(version_language 0419)
set(version_code_page 04E3)
set(BLOCKCALC_VERSION_LANGUAGE 0x${version_language})
set(BLOCKCALC_VERSION_CODE_PAGE 0x${version_code_page})
set(BLOCKCALC_VERSION_TABLE_KEY ${version_language}${version_code_page})

if(WIN32)
    set(BLOCKCALC_VERSION_RESOURCE ${PROJECT_BINARY_DIR}/ExecutableVersionResource.rc)
    configure_file(${PROJECT_SOURCE_DIR}/services/ExecutableVersionResource.rc.in
        ${BLOCKCALC_VERSION_RESOURCE} @ONLY)
endif()

# Gives a Windows executable its version resource; elsewhere does nothing.
function(blockcalc_add_version_resource target)
    if(WIN32)
        target_sources(${target} PRIVATE ${BLOCKCALC_VERSION_RESOURCE})
    endif()
endfunction()
