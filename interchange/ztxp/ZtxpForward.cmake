# ztxpforward_generate(<target> <interface header> <forwarder name>): the pass-through base of a
# driver interface and the declarations its implementations include (tools/ztxpforward_gen.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
function(ztxpforward_generate target header name)
    set(generator ${CMAKE_SOURCE_DIR}/tools/ztxpforward_gen.py)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/ztxpforward_${name})
    set(command ${generator} --header ${header} --name ${name} --out ${out})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header} ${generator})
    execute_process(COMMAND ${Python3_EXECUTABLE} ${command} --list
                    OUTPUT_VARIABLE outputs ERROR_VARIABLE errors RESULT_VARIABLE result
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The driver interface ${header} cannot be read:\n${errors}")
    endif()
    string(REPLACE "\n" ";" outputs "${outputs}")
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${Python3_EXECUTABLE} ${command}
        DEPENDS ${header} ${generator} ${CMAKE_SOURCE_DIR}/tools/classindex.py
            ${CMAKE_SOURCE_DIR}/tools/genfiles.py
        COMMENT "Generating ${name}"
        VERBATIM)
    set(sources ${outputs})
    list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${out}/include)
    vesk_unity(${target})
endfunction()
