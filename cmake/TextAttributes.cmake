# textattributes_generate(<target> <part>): the part of the text attribute table's output that
# <target> compiles (tools/textattributes_gen.py): host (the rows the conversion looks classes up
# in) or hostsim (the attribute classes and value implementations of the headless host).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(${CMAKE_SOURCE_DIR}/cmake/VeskGenerated.cmake)
set(TEXTATTRIBUTES_TABLE ${CMAKE_SOURCE_DIR}/host/document/documents/text/TextAttributes.table)
function(textattributes_generate target part)
    vesk_generated_sources(${target} ${CMAKE_CURRENT_BINARY_DIR}/textattributes_${part}
        ${CMAKE_SOURCE_DIR}/tools/textattributes_gen.py
        ARGS --table ${TEXTATTRIBUTES_TABLE} --part ${part}
             --catalogue ${CMAKE_SOURCE_DIR}/platform/hostsim/catalogue.tsv
        INPUTS ${TEXTATTRIBUTES_TABLE} ${CMAKE_SOURCE_DIR}/platform/hostsim/catalogue.tsv
               ${CMAKE_SOURCE_DIR}/tools/hostsim_gen.py
        FAILURE "The text attribute table is not valid"
        COMMENT "Generating the ${part} part of the text attribute table")
endfunction()
