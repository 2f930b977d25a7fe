# ztxpbox_generate(<target> <part>): the part of the box property tables's output that
# <target> compiles (tools/ztxpbox_gen.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZTXPBOX_TABLE ${CMAKE_CURRENT_LIST_DIR}/boxes/XpBoxProps.table)
set(ZTXPBOX_COLORS ${CMAKE_CURRENT_LIST_DIR}/colors/XpColorAttrs.table)
set(ZTXPBOX_IDS ${CMAKE_SOURCE_DIR}/interchange/xp/attributes/XpAttributeIds.table)
function(ztxpbox_generate target part)
    set(generator ${CMAKE_SOURCE_DIR}/tools/ztxpbox_gen.py)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/ztxpbox_${part})
    set(command ${generator} --table ${ZTXPBOX_TABLE} --colors ${ZTXPBOX_COLORS} --ids ${ZTXPBOX_IDS} --part ${part} --out ${out})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZTXPBOX_TABLE} ${ZTXPBOX_COLORS} ${ZTXPBOX_IDS} ${generator})
    execute_process(COMMAND ${Python3_EXECUTABLE} ${command} --list
                    OUTPUT_VARIABLE outputs ERROR_VARIABLE errors RESULT_VARIABLE result
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The box property tables is not valid:\n${errors}")
    endif()
    string(REPLACE "\n" ";" outputs "${outputs}")
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${Python3_EXECUTABLE} ${command}
        DEPENDS ${ZTXPBOX_TABLE} ${ZTXPBOX_COLORS} ${ZTXPBOX_IDS} ${generator} ${CMAKE_SOURCE_DIR}/tools/classindex.py
            ${CMAKE_SOURCE_DIR}/tools/genfiles.py
        COMMENT "Generating the ${part} part of the box property tables"
        VERBATIM)
    set(sources ${outputs})
    list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${out}/include)
    vesk_unity(${target})
endfunction()
