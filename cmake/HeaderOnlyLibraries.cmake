# Boost (headers only), nlohmann-json and, for the tests, GoogleTest. A native build takes the
# installed packages. A cross build cannot put the host's /usr/include on its
# include path (the host's C library headers would shadow the target's), so
# the header-only libraries are reached through a folder of links to just
# their own header trees, and GoogleTest is built from its sources with the
# cross compiler.
set(BLOCKCALC_HOST_INCLUDE_DIR "/usr/include" CACHE PATH
    "Where the header-only libraries' headers are installed on the build machine")

if(CMAKE_CROSSCOMPILING)
    set(linkFolder ${CMAKE_BINARY_DIR}/host-headers)
    file(MAKE_DIRECTORY ${linkFolder})
    foreach(tree boost nlohmann)
        if(NOT EXISTS ${linkFolder}/${tree})
            file(CREATE_LINK ${BLOCKCALC_HOST_INCLUDE_DIR}/${tree} ${linkFolder}/${tree} SYMBOLIC)
        endif()
    endforeach()
    set(BLOCKCALC_BOOST_INCLUDE_DIR ${linkFolder})

    add_library(blockcalc_host_headers INTERFACE)
    target_include_directories(blockcalc_host_headers SYSTEM INTERFACE ${linkFolder})
    add_library(Boost::headers ALIAS blockcalc_host_headers)
    add_library(nlohmann_json::nlohmann_json ALIAS blockcalc_host_headers)

    set(BLOCKCALC_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest's sources")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    # Its build defines the targets GTest::gtest and GTest::gtest_main itself.
    if(BUILD_TESTING)
        add_subdirectory(${BLOCKCALC_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    endif()
else()
    find_package(Boost REQUIRED)
    if(BUILD_TESTING)
        find_package(GTest REQUIRED)
    endif()
    find_package(nlohmann_json 3 REQUIRED)
    get_target_property(BLOCKCALC_BOOST_INCLUDE_DIR Boost::headers INTERFACE_INCLUDE_DIRECTORIES)
endif()
