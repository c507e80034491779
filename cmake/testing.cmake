# pt_add_test(NAME source... [LIBS lib...]) builds one Qt Test program and registers it with CTest,
# headless and with a fixed locale. PT_DATA_DIR names the data folder the build generated.
function(pt_add_test name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ptui Qt6::Test pt_testsupport ${ARG_LIBS})
    add_dependencies(${name} pt-data)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;PT_SOURCE_DIR=${CMAKE_SOURCE_DIR};PT_DATA_DIR=${PT_DATA_DIR};ASAN_OPTIONS=detect_leaks=0:halt_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
        TIMEOUT 900)
endfunction()
