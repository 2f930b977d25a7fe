# vesk_generated_sources(<target> <out> <generator> ARGS <args>... INPUTS <files>... FAILURE <text>
# COMMENT <text>): the files a table-driven generator writes into <out>, compiled by <target>. The
# generator names them with --list at configure time, so that a bad table stops the configure
# ("<FAILURE>:" and what the generator said), and writes them at build time whenever an input, the
# generator or a module it shares changes. <target> sees <out>/include.
include_guard(GLOBAL)

function(vesk_generated_sources target out generator)
    cmake_parse_arguments(PARSE_ARGV 3 gen "" "FAILURE;COMMENT" "ARGS;INPUTS")
    set(command ${generator} ${gen_ARGS} --out ${out})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${gen_INPUTS} ${generator})
    execute_process(COMMAND ${Python3_EXECUTABLE} ${command} --list
                    OUTPUT_VARIABLE outputs ERROR_VARIABLE errors RESULT_VARIABLE result
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${gen_FAILURE}:\n${errors}")
    endif()
    string(REPLACE "\n" ";" outputs "${outputs}")
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${Python3_EXECUTABLE} ${command}
        DEPENDS ${gen_INPUTS} ${generator} ${CMAKE_SOURCE_DIR}/tools/classindex.py
                ${CMAKE_SOURCE_DIR}/tools/genfiles.py ${CMAKE_SOURCE_DIR}/tools/resultrule.py
        COMMENT "${gen_COMMENT}"
        VERBATIM)
    set(sources ${outputs})
    list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${out}/include)
    vesk_unity(${target})
endfunction()

# vesk_module_receivers(<target> [LIST <module.list>] <module class>...): the member
# CreateListedReceivers of each module named, made from the receiver rows of the module.list
# beside the calling CMakeLists, or of the one LIST names (tools/receivers_gen.py); the module's
# Init calls it.
function(vesk_module_receivers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LIST" "")
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    if(arg_LIST)
        set(list ${arg_LIST})
    else()
        set(list ${CMAKE_CURRENT_SOURCE_DIR}/module.list)
    endif()
    get_filename_component(folder ${list} DIRECTORY)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
    vesk_generated_sources(${target} ${CMAKE_CURRENT_BINARY_DIR}/receivers ${CMAKE_SOURCE_DIR}/tools/receivers_gen.py
        ARGS --root ${CMAKE_SOURCE_DIR} --file ${list} --modules ${arg_UNPARSED_ARGUMENTS}
        INPUTS ${list} ${headers} ${CMAKE_SOURCE_DIR}/tools/startup_gen.py
        FAILURE "The receiver rows of ${list} are not valid"
        COMMENT "Generating the receivers of ${arg_UNPARSED_ARGUMENTS}")
endfunction()
