// Result codes of the data-model layer (text block 14): above all one code per table for a row
// that is not in the database. The SQL-class data names them (notfound=, code=) and the
// generator accepts only names defined here, one per line as "constexpr int32_t NAME = 0x...;".
#pragma once

#include <cstdint>

constexpr int32_t VESKNGERR_KTY_NOT_IN_DB = 0xE001A; // "Project type could not be found in the database."
constexpr int32_t VESKNGERR_KVT_NOT_IN_DB = 0xE001B; // "Project variant type could not be found in the database."
constexpr int32_t VESKNGERR_VGB_NOT_IN_DB = 0xE0035;
constexpr int32_t VESKNGERR_DOK_NOT_IN_DB = 0xE000F; // "Document could not be found in the database."
constexpr int32_t VESKNGERR_KAT_NOT_IN_DB = 0xE0016; // "Project could not be found in the database."
constexpr int32_t VESKNGERR_KAV_NOT_IN_DB = 0xE0017; // "Project variant could not be found in the database."
constexpr int32_t VESKNGERR_KOM_NOT_IN_DB = 0xE0018; // "Component could not be found in the database."
constexpr int32_t VESKNGERR_PRO_NOT_IN_DB = 0xE0023; // "Element could not be found in the database."
constexpr int32_t VESKNGERR_DVA_NOT_IN_DB = 0xE0010; // "Document variant could not be found in the database."
constexpr int32_t VESKNGERR_KOR_NOT_IN_DB = 0xE0019; // "Correction mark could not be found in the database."
// "The General Template could not be set because the project type has already one."
constexpr int32_t VESKNGERR_KTY_HASALREADYGENVGB = 0xF003F;
constexpr int32_t VESKNGERR_KOR_VERSDIFF = 0xF0064; // "Version conflict in connection with this correction mark."
// Mark numbering found every number it tried taken, so no mark was inserted or numbered.
constexpr int32_t VESKNGERR_KOR_NUMBERS_TAKEN = 0xE0060;
// A mark without status data set must come without key: its key is drawn together with its number.
constexpr int32_t VESKNGERR_KOR_HASKEY = 0xE0061;
constexpr int32_t VESKNGERR_KYP_NOT_IN_DB = 0xE001C; // "Component template could not be found in the database."
