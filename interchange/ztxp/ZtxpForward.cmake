# ztxpforward_generate(<target> <interface header> <forwarder name>): the pass-through base of a
# driver interface and the declarations its implementations include (tools/ztxpforward_gen.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(${CMAKE_SOURCE_DIR}/cmake/VeskGenerated.cmake)
function(ztxpforward_generate target header name)
    vesk_generated_sources(${target} ${CMAKE_CURRENT_BINARY_DIR}/ztxpforward_${name} ${CMAKE_SOURCE_DIR}/tools/ztxpforward_gen.py
        ARGS --header ${header} --name ${name}
        INPUTS ${header}
        FAILURE "The driver interface ${header} cannot be read"
        COMMENT "Generating ${name}")
endfunction()
