# The regular slug and mark kinds are classes generated from their table at build time
# (tools/records_gen.py); the irregular kinds beside them are written by hand.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(records_generator ${CMAKE_SOURCE_DIR}/tools/records_gen.py)
set(records_table ${CMAKE_CURRENT_SOURCE_DIR}/records/RecordKinds.records)
set(records_out ${CMAKE_CURRENT_BINARY_DIR}/records_gen)
set(records_command ${records_generator} --table ${records_table} --out ${records_out})
# The set of generated files follows the table, so it is also a configure input.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${records_table} ${records_generator})
execute_process(COMMAND ${Python3_EXECUTABLE} ${records_command} --list
                OUTPUT_VARIABLE records_outputs ERROR_VARIABLE records_errors RESULT_VARIABLE records_result
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT records_result EQUAL 0)
    message(FATAL_ERROR "The record kind table is not valid:\n${records_errors}")
endif()
string(REPLACE "\n" ";" records_outputs "${records_outputs}")
add_custom_command(
    OUTPUT ${records_outputs}
    COMMAND ${Python3_EXECUTABLE} ${records_command}
    DEPENDS ${records_table} ${records_generator} ${CMAKE_SOURCE_DIR}/tools/classindex.py
    COMMENT "Generating the record kind classes of host_values"
    VERBATIM)
set(records_sources ${records_outputs})
list(FILTER records_sources INCLUDE REGEX "\\.(cpp|h)$")
target_sources(host_values PRIVATE ${records_sources})
target_include_directories(host_values PUBLIC ${records_out}/include)
vesk_unity(host_values)
# The XML attribute converters read and write records through the framework's storage readers
# and writers.
target_link_libraries(host_values PUBLIC ix_core)
