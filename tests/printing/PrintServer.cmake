# Printing, on print servers of the tests' own (scripts/print-queue.sh),
# which run as whoever runs the tests. Each server is started by its setup
# test, stopped by its cleanup test, and reached through a link in the build
# folder; the tests run through the script, which points them at it. When a
# server cannot run on this machine, the script says why and exits with 77:
# its tests are reported as skipped, never as passed.
#
# Included from tests/ so that the services' tests and the window's tests
# share one server of each kind.
find_package(Cups REQUIRED)

# Reads the jobs that reached the tests' print server.
add_library(capture_printer STATIC ${CMAKE_CURRENT_LIST_DIR}/CapturePrinter.cpp)
target_include_directories(capture_printer PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(capture_printer PUBLIC Qt6::PrintSupport GTest::gtest Cups::Cups)

set(print_queue bash ${PROJECT_SOURCE_DIR}/scripts/print-queue.sh)
set(print_server ${CMAKE_CURRENT_BINARY_DIR}/print-server)
set(print_server_without_default ${CMAKE_CURRENT_BINARY_DIR}/print-server-without-default)
# The tests reach only their own server, whatever the machine's settings say;
# the print library's own leaks are not reported as the tests'.
set(print_environment_changes
    "PRINTER=unset:" "LPDEST=unset:" "CUPS_SERVER=unset:" "QT_QPA_PLATFORM=set:offscreen"
    "LSAN_OPTIONS=set:suppressions=${CMAKE_CURRENT_LIST_DIR}/leak-suppressions.txt")

add_test(NAME print_server_start COMMAND ${print_queue} start ${print_server})
add_test(NAME print_server_stop COMMAND ${print_queue} stop ${print_server})
add_test(NAME print_server_without_default_start
    COMMAND ${print_queue} start-without-default ${print_server_without_default})
add_test(NAME print_server_without_default_stop
    COMMAND ${print_queue} stop ${print_server_without_default})
set_tests_properties(print_server_start print_server_without_default_start PROPERTIES
    SKIP_RETURN_CODE 77)
set_tests_properties(print_server_start PROPERTIES FIXTURES_SETUP PrintServer)
set_tests_properties(print_server_stop PROPERTIES FIXTURES_CLEANUP PrintServer)
set_tests_properties(print_server_without_default_start PROPERTIES
    FIXTURES_SETUP PrintServerWithoutDefault)
set_tests_properties(print_server_without_default_stop PROPERTIES
    FIXTURES_CLEANUP PrintServerWithoutDefault)

# print_test(NAME SERVER FIXTURE PROGRAM GTEST_FILTER)
function(print_test name server fixture program filter)
    add_test(NAME ${name}
        COMMAND ${print_queue} run ${server} $<TARGET_FILE:${program}> --gtest_filter=${filter})
    set_tests_properties(${name} PROPERTIES
        FIXTURES_REQUIRED ${fixture}
        RESOURCE_LOCK ${fixture}
        SKIP_RETURN_CODE 77
        ENVIRONMENT_MODIFICATION "${print_environment_changes}")
endfunction()
