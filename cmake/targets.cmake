# Every folder with a CMakeLists.txt is one target, named for its path and made of the sources under it.

# One precompiled header serves all targets, so all must see the same definitions.
add_compile_definitions(QT_NO_KEYWORDS QT_GUI_LIB QT_WIDGETS_LIB)
link_libraries(Qt6::Core)
# Qt Test would define the checkout's path, which the compiler cache cannot share.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
get_target_property(qt_includes Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
include_directories(SYSTEM ${qt_includes} ${Qt6Core_INCLUDE_DIRS} ${Qt6Gui_INCLUDE_DIRS})
include_directories(${PROJECT_SOURCE_DIR}/src)

function(zepir_precompile target header)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
    # Copied and named without a path, so that the compiler cache sees the same input in every checkout.
    configure_file(${PROJECT_SOURCE_DIR}/cmake/${header} ${PROJECT_BINARY_DIR}/precompiled/${header} COPYONLY)
    target_precompile_headers(${target} PRIVATE <${header}>)
    # The compiled header differs from checkout to checkout; the cache tells precompiled headers apart by this sum instead.
    file(SHA1 ${PROJECT_SOURCE_DIR}/cmake/precompiled.h base_sum)
    file(SHA1 ${PROJECT_SOURCE_DIR}/cmake/${header} own_sum)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
         CONTENT "${base_sum} ${own_sum} Qt ${Qt6_VERSION} GTest ${GTest_VERSION}")
endfunction()
include_directories(${PROJECT_BINARY_DIR}/precompiled)
zepir_precompile(precompiled precompiled.h)
if(ZEPIR_TESTS)
    zepir_precompile(precompiled_test precompiled_test.h)
    target_link_libraries(precompiled_test PRIVATE GTest::gmock)
endif()

# Everything under data/ is compiled into the programs as ":/data/...".
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/data/*)
add_library(zepir_data OBJECT)
qt_add_resources(zepir_data data PREFIX / FILES ${data_files})

function(zepir_folder_target root out)
    file(RELATIVE_PATH path ${root} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name ${path})
    set(${out} ${name} PARENT_SCOPE)
endfunction()

# Gives a target the sources under the current folder, but for those of targets nested in it, and its libraries.
function(zepir_fill target header)
    cmake_parse_arguments(arg "MOC" "" "DEPENDS;TABLES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    file(GLOB_RECURSE nested CONFIGURE_DEPENDS CMakeLists.txt)
    list(REMOVE_ITEM nested ${CMAKE_CURRENT_LIST_FILE})
    foreach(list_file IN LISTS nested)
        get_filename_component(folder ${list_file} DIRECTORY)
        file(GLOB_RECURSE foreign ${folder}/*)
        list(REMOVE_ITEM sources ${foreign})
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ${arg_MOC} LINKER_LANGUAGE CXX)
    target_precompile_headers(${target} REUSE_FROM ${header})
    if(arg_TABLES)
        zepir_add_tables(${target} ${arg_TABLES})
    endif()

    foreach(library IN LISTS arg_DEPENDS)
        if(library MATCHES "^(platform|framework|practice|sibling|support)/")
            string(REPLACE "/" "_" library ${library})
            # Folders are added from the bottom up, so this is what refuses a cycle.
            if(NOT TARGET ${library})
                message(FATAL_ERROR "${target} cannot link ${library}, which does not lie below it")
            endif()
        endif()
        target_link_libraries(${target} PUBLIC ${library})
    endforeach()
endfunction()

# Shared under the sanitizers, where each test program would otherwise carry its own instrumented copy of the code.
if(ZEPIR_SHARED_LIBRARIES)
    set(zepir_library_kind SHARED)
else()
    set(zepir_library_kind STATIC)
endif()

# zepir_library([MOC] [TABLES practice/*.tables ...] DEPENDS platform/core Qt6::Widgets ...) in a folder under src/.
function(zepir_library)
    zepir_folder_target(${PROJECT_SOURCE_DIR}/src target)
    add_library(${target} ${zepir_library_kind})
    zepir_fill(${target} precompiled ${ARGN})
endfunction()

# zepir_support(DEPENDS ...) in a folder under tests/support/; others link it as support/<folder>.
function(zepir_support)
    zepir_folder_target(${PROJECT_SOURCE_DIR}/tests target)
    add_library(${target} ${zepir_library_kind})
    zepir_fill(${target} precompiled_test ${ARGN})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PUBLIC GTest::gmock)
endfunction()

# zepir_test([TIMEOUT seconds] DEPENDS ...) in a folder under tests/. Each test runs in a process of its own; the
# limit only catches a hang, and leaves room for the tests that wait on the disk of a busy machine.
function(zepir_test)
    cmake_parse_arguments(arg "" "TIMEOUT" "" ${ARGN})
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 600)
    endif()
    zepir_folder_target(${PROJECT_SOURCE_DIR}/tests name)
    add_executable(test_${name})
    zepir_fill(test_${name} precompiled_test ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(test_${name} PRIVATE support_main zepir_data)
    gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT ${arg_TIMEOUT})
endfunction()

# Puts Qt's libraries first among those that a program loads: each symbol bound at its start is sought through them
# in this order, and most are Qt's.
function(zepir_load_qt_first target)
    target_link_options(${target} PRIVATE $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
endfunction()

# zepir_bench(DEPENDS ...) in bench/<prefix>/, which measures the figures named <prefix>.*.
function(zepir_bench)
    zepir_folder_target(${PROJECT_SOURCE_DIR}/bench name)
    add_executable(bench_${name} EXCLUDE_FROM_ALL)
    zepir_fill(bench_${name} precompiled_test ${ARGN})
    target_link_libraries(bench_${name} PRIVATE bench_support zepir_data)
    zepir_load_qt_first(bench_${name})
    add_dependencies(benchmarks bench_${name})
endfunction()

# Adds every folder under the current one that is a target, but for those under the folder `except`.
function(zepir_add_folders except)
    file(GLOB_RECURSE list_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(FILTER list_files EXCLUDE REGEX "^(${except}/|CMakeLists.txt)")
    foreach(list_file IN LISTS list_files)
        get_filename_component(folder ${list_file} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Adds the given folders in their order.
function(zepir_add_layers)
    foreach(folder IN LISTS ARGN)
        file(GLOB present CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
        if(present)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()
