# The attribute-id vocabulary is generated from its table at build time (tools/xpattrids_gen.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(xpattrids_generator ${CMAKE_SOURCE_DIR}/tools/xpattrids_gen.py)
set(xpattrids_table ${CMAKE_CURRENT_SOURCE_DIR}/attributes/XpAttributeIds.table)
set(xpattrids_out ${CMAKE_CURRENT_BINARY_DIR}/xpattrids_gen)
set(xpattrids_command ${xpattrids_generator} --table ${xpattrids_table} --out ${xpattrids_out})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${xpattrids_table} ${xpattrids_generator})
execute_process(COMMAND ${Python3_EXECUTABLE} ${xpattrids_command} --list
                OUTPUT_VARIABLE xpattrids_outputs ERROR_VARIABLE xpattrids_errors RESULT_VARIABLE xpattrids_result
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT xpattrids_result EQUAL 0)
    message(FATAL_ERROR "The attribute id table is not valid:\n${xpattrids_errors}")
endif()
string(REPLACE "\n" ";" xpattrids_outputs "${xpattrids_outputs}")
add_custom_command(
    OUTPUT ${xpattrids_outputs}
    COMMAND ${Python3_EXECUTABLE} ${xpattrids_command}
    DEPENDS ${xpattrids_table} ${xpattrids_generator} ${CMAKE_SOURCE_DIR}/tools/classindex.py
    COMMENT "Generating the attribute id vocabulary of interchange_xp"
    VERBATIM)
set(xpattrids_sources ${xpattrids_outputs})
list(FILTER xpattrids_sources INCLUDE REGEX "\\.(cpp|h)$")
target_sources(interchange_xp PRIVATE ${xpattrids_sources})
target_include_directories(interchange_xp PUBLIC ${xpattrids_out}/include)
vesk_unity(interchange_xp)
