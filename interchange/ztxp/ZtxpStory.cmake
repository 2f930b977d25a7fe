# ztxpstory_generate(<target> <part>): the part of the story attribute table's output that
# <target> compiles (tools/ztxpstory_gen.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(${CMAKE_SOURCE_DIR}/cmake/VeskGenerated.cmake)
set(ZTXPSTORY_TABLE ${CMAKE_CURRENT_LIST_DIR}/story/XpStoryAttrs.table)
set(ZTXPSTORY_IDS ${CMAKE_SOURCE_DIR}/interchange/xp/attributes/XpAttributeIds.table)
function(ztxpstory_generate target part)
    vesk_generated_sources(${target} ${CMAKE_CURRENT_BINARY_DIR}/ztxpstory_${part} ${CMAKE_SOURCE_DIR}/tools/ztxpstory_gen.py
        ARGS --table ${ZTXPSTORY_TABLE} --ids ${ZTXPSTORY_IDS} --part ${part}
        INPUTS ${ZTXPSTORY_TABLE} ${ZTXPSTORY_IDS}
        FAILURE "The story attribute table is not valid"
        COMMENT "Generating the ${part} part of the story attribute table")
endfunction()
