# vesk_library(<name> DEPS <libs...>): one static library from every .cpp below the
# calling folder.
function(vesk_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    else()
        # A folder whose first sources are still to come.
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# Test files and generated sources build as unity batches: a test file pays seconds for the
# GoogleTest headers, a batch pays them once. Every file-local name of a test file therefore
# lives in a namespace named after the file.
option(VESK_UNITY "Build test targets and generated sources as unity batches" ON)
set(VESK_UNITY_BATCH_SIZE 12 CACHE STRING "Sources per unity batch")
function(vesk_unity target)
    if(VESK_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VESK_UNITY_BATCH_SIZE})
    endif()
endfunction()

# vesk_test(<name> DIR <folder below tests/> DEPS <libs...> [SHARDS <n>]): one test
# executable from every .cpp below tests/<folder>. SHARDS overrides the count taken from the
# number of sources, for executables whose tests are slow (stand-in servers and databases).
function(vesk_test name)
    cmake_parse_arguments(ARG "" "DIR;SHARDS" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} tests_support GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE VESK_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
    vesk_unity(${name})
    if(ARG_SHARDS)
        vesk_add_test_shards(${name} SHARDS ${ARG_SHARDS})
    else()
        vesk_add_test_shards(${name} SOURCES ${sources})
    endif()
endfunction()

# vesk_add_test_shards(<target> SOURCES <sources...> | SHARDS <n>): registers a test
# executable with CTest as a few shards, each one process that runs every
# GTEST_TOTAL_SHARDS-th test. One process per test would start a sanitizer binary for every
# single test; one process per executable would leave cores idle. The count grows with the
# executable's number of test sources (one shard per VESK_TEST_SOURCES_PER_SHARD begun) and
# stays within 1..VESK_TEST_MAX_SHARDS. GoogleTest prints the failing tests' names at the end
# of a shard's output.
set(VESK_TEST_SOURCES_PER_SHARD 16 CACHE STRING "Test sources per CTest shard")
set(VESK_TEST_MAX_SHARDS 16 CACHE STRING "Most CTest shards per test executable")
function(vesk_add_test_shards name)
    cmake_parse_arguments(ARG "" "SHARDS" "SOURCES" ${ARGN})
    if(ARG_SHARDS)
        set(shards ${ARG_SHARDS})
    else()
        list(LENGTH ARG_SOURCES count)
        math(EXPR shards "(${count} + ${VESK_TEST_SOURCES_PER_SHARD} - 1) / ${VESK_TEST_SOURCES_PER_SHARD}")
    endif()
    if(shards LESS 1)
        set(shards 1)
    elseif(shards GREATER VESK_TEST_MAX_SHARDS)
        set(shards ${VESK_TEST_MAX_SHARDS})
    endif()
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
        set(test_name ${name}/${index})
        add_test(NAME ${test_name} COMMAND ${name} --gtest_color=no)
        # One image worker thread: the leak checker dies beside OpenMP workers and dlopened clients.
        set_tests_properties(${test_name} PROPERTIES
            ENVIRONMENT "TZ=Europe/Berlin;MAGICK_THREAD_LIMIT=1;OMP_NUM_THREADS=1;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
            # A shard that ran no test at all would hide a broken executable or sharding.
            FAIL_REGULAR_EXPRESSION "\\[==========\\] 0 tests from 0 test suites ran")
    endforeach()
endfunction()
