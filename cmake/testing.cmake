# pt_add_test(NAME source... [LIBS lib...] [OFFSCREEN_ONLY]) builds one Qt Test program and
# registers it with CTest, headless and with a fixed locale. PT_DATA_DIR names the data folder the
# build generated. CTest's time-out is the one that counts: Qt Test's own (five minutes a test
# function) is raised to it, for a long data-driven function on a slow machine.
#
# In a folder that sets PT_TEST_ON_XCB, the program is registered a second time as NAME_xcb: on
# Qt's xcb platform, on an X server of its own with a window manager (tools/with-x11.sh), where
# windows are mapped, exposed and repainted as on a desktop. Those twins carry the label "xcb".
# OFFSCREEN_ONLY keeps a test off the X server; say why where it is used.
set(PT_TEST_ENVIRONMENT
    "LANG=C.UTF-8;LC_ALL=C.UTF-8;QTEST_FUNCTION_TIMEOUT=900000;PT_SOURCE_DIR=${CMAKE_SOURCE_DIR};PT_DATA_DIR=${PT_DATA_DIR};ASAN_OPTIONS=detect_leaks=0:halt_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")

function(pt_add_test name)
    cmake_parse_arguments(ARG "OFFSCREEN_ONLY" "" "LIBS" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ptapp Qt6::Test pt_testsupport ${ARG_LIBS})
    add_dependencies(${name} pt-data)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${PT_TEST_ENVIRONMENT}"
        LABELS offscreen
        TIMEOUT 900)
    if(PT_TEST_ON_XCB AND NOT ARG_OFFSCREEN_ONLY)
        add_test(NAME ${name}_xcb COMMAND bash ${CMAKE_SOURCE_DIR}/tools/with-x11.sh $<TARGET_FILE:${name}>)
        set_tests_properties(${name}_xcb PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=xcb;${PT_TEST_ENVIRONMENT}"
            LABELS xcb
            TIMEOUT 900)
    endif()
endfunction()
