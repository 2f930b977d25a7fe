# aicdrivers_generate(<target> <part>): the part of the driver operation table's output that
# <target> compiles (tools/aicdrivers_gen.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(${CMAKE_SOURCE_DIR}/cmake/VeskGenerated.cmake)
set(AICDRIVERS_TABLE ${CMAKE_CURRENT_LIST_DIR}/InDriverOps.table)
function(aicdrivers_generate target part)
    vesk_generated_sources(${target} ${CMAKE_CURRENT_BINARY_DIR}/aicdrivers_${part} ${CMAKE_SOURCE_DIR}/tools/aicdrivers_gen.py
        ARGS --table ${AICDRIVERS_TABLE} --part ${part}
        INPUTS ${AICDRIVERS_TABLE}
        FAILURE "The driver operation table is not valid"
        COMMENT "Generating the ${part} part of the driver operation table")
endfunction()
