# facades_generate(<target> <table> <part>): one part of a facade family's output, compiled into
# <target> (tools/facades_gen.py): "ix" into the ix library the table lies in, "host" into the
# host library that fills the family's slot.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(${CMAKE_SOURCE_DIR}/cmake/VeskGenerated.cmake)
function(facades_generate target table part)
    get_filename_component(family ${table} NAME_WE)
    vesk_generated_sources(${target} ${CMAKE_CURRENT_BINARY_DIR}/facades_${family}_${part}
        ${CMAKE_SOURCE_DIR}/tools/facades_gen.py
        ARGS --table ${table} --part ${part}
        INPUTS ${table}
        FAILURE "The facade table ${table} is not valid"
        COMMENT "Generating the ${part} part of the ${family} facades")
endfunction()
