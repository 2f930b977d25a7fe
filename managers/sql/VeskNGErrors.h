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
constexpr int32_t VESKNGERR_TVD_NOT_IN_DB = 0xE0034; // "Template variant data could not be found in the database."
constexpr int32_t VESKNGERR_TBF_NOT_IN_DB = 0xE002F; // "Table format could not be found in the database."
constexpr int32_t VESKNGERR_TBM_NOT_IN_DB = 0xE0030; // "Table matrix could not be found in the database."
constexpr int32_t VESKNGERR_THI_NOT_IN_DB = 0xE0032; // "Component template folder could not be found in the database."
constexpr int32_t VESKNGERR_THN_NOT_IN_DB = 0xE0033; // "Thumbnail could not be found in the database."
constexpr int32_t VESKNGERR_UNT_NOT_IN_DB = 0xE006B; // "Import configuration could not be found in the database."
constexpr int32_t VESKNGERR_TSC_NOT_IN_DB = 0xE006C; // "Transfer service configuration could not be found in the database."
constexpr int32_t VESKNGERR_UIC_NOT_IN_DB = 0xE0060; // "User interface configuration data could not be found in the database."
constexpr int32_t VESKNGERR_ZPL_NOT_IN_DB = 0xE0061; // "Time plan could not be found in the database."
constexpr int32_t VESKNGERR_XCG_NOT_IN_DB = 0xE0074; // "XML configuration could not be found in the database."
constexpr int32_t VESKNGERR_STL_NOT_IN_DB = 0xE002E; // "Style sheet could not be found in the database."
constexpr int32_t VESKNGERR_MNU_NOT_IN_DB = 0xE0020; // "Popup menu could not be found in the database."
constexpr int32_t VESKNGERR_VFJ_NOT_IN_DB = 0xE007E; // "VFS servlet job could not be found."
constexpr int32_t VESKNGERR_ROL_NOT_IN_DB = 0xE002B; // "User role could not be found in the database."
constexpr int32_t VESKNGERR_STA_NOT_IN_DB = 0xE002D; // "Object status could not be found in the database."
constexpr int32_t VESKNGERR_PAG_NOT_IN_DB = 0xE0022; // "Folio could not be found in the database."
constexpr int32_t VESKNGERR_PAGE_RANGE_INVALID = 0xF0040; // "Document page range is invalid."
