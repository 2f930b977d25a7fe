# ztxpbox_generate(<target> <part>): the part of the box property tables's output that
# <target> compiles (tools/ztxpbox_gen.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(${CMAKE_SOURCE_DIR}/cmake/VeskGenerated.cmake)
set(ZTXPBOX_TABLE ${CMAKE_CURRENT_LIST_DIR}/boxes/XpBoxProps.table)
set(ZTXPBOX_COLORS ${CMAKE_CURRENT_LIST_DIR}/colors/XpColorAttrs.table)
set(ZTXPBOX_IDS ${CMAKE_SOURCE_DIR}/interchange/xp/attributes/XpAttributeIds.table)
function(ztxpbox_generate target part)
    vesk_generated_sources(${target} ${CMAKE_CURRENT_BINARY_DIR}/ztxpbox_${part} ${CMAKE_SOURCE_DIR}/tools/ztxpbox_gen.py
        ARGS --table ${ZTXPBOX_TABLE} --colors ${ZTXPBOX_COLORS} --ids ${ZTXPBOX_IDS} --part ${part}
        INPUTS ${ZTXPBOX_TABLE} ${ZTXPBOX_COLORS} ${ZTXPBOX_IDS}
        FAILURE "The box property tables is not valid"
        COMMENT "Generating the ${part} part of the box property tables")
endfunction()
