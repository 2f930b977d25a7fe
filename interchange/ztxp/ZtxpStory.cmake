# ztxpstory_generate(<target> <part>): the part of the story attribute table's output that
# <target> compiles (tools/ztxpstory_gen.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZTXPSTORY_TABLE ${CMAKE_CURRENT_LIST_DIR}/story/XpStoryAttrs.table)
set(ZTXPSTORY_IDS ${CMAKE_SOURCE_DIR}/interchange/xp/attributes/XpAttributeIds.table)
function(ztxpstory_generate target part)
    set(generator ${CMAKE_SOURCE_DIR}/tools/ztxpstory_gen.py)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/ztxpstory_${part})
    set(command ${generator} --table ${ZTXPSTORY_TABLE} --ids ${ZTXPSTORY_IDS} --part ${part} --out ${out})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZTXPSTORY_TABLE} ${ZTXPSTORY_IDS} ${generator})
    execute_process(COMMAND ${Python3_EXECUTABLE} ${command} --list
                    OUTPUT_VARIABLE outputs ERROR_VARIABLE errors RESULT_VARIABLE result
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The story attribute table is not valid:\n${errors}")
    endif()
    string(REPLACE "\n" ";" outputs "${outputs}")
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${Python3_EXECUTABLE} ${command}
        DEPENDS ${ZTXPSTORY_TABLE} ${ZTXPSTORY_IDS} ${generator} ${CMAKE_SOURCE_DIR}/tools/classindex.py
            ${CMAKE_SOURCE_DIR}/tools/genfiles.py
        COMMENT "Generating the ${part} part of the story attribute table"
        VERBATIM)
    set(sources ${outputs})
    list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${out}/include)
    vesk_unity(${target})
endfunction()
