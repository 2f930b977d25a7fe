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
constexpr int32_t VESKNGERR_PRS_NOT_IN_DB = 0xE0024; // "Price could not be found in the database."
constexpr int32_t VESKNGERR_LNK_NOT_IN_DB = 0xE006D; // "Link could not be found in the database."
constexpr int32_t VESKNGERR_LOV_NOT_IN_DB = 0xE0067; // "Overlay-Link could not be found in the database."
constexpr int32_t VESKNGERR_MLK_NOT_IN_DB = 0xE0068; // "MultiMedia-Link could not be found in the database."
constexpr int32_t VESKNGERR_DVA_NOT_IN_DB = 0xE0010; // "Document variant could not be found in the database."
constexpr int32_t VESKNGERR_EPR_NOT_IN_DB = 0xE0069; // "External process could not be found in the database."
constexpr int32_t VESKNGERR_GRD_NOT_IN_DB = 0xE0014; // "Grid could not be found in the database."
constexpr int32_t VESKNGERR_BTY_NOT_IN_DB = 0xE0062; // "The asset type could not be found in the database."
constexpr int32_t VESKNGERR_STB_NOT_IN_DB = 0xE0064; // "The asset status could not be found in the database."
constexpr int32_t VESKNGERR_BLD_NOT_IN_DB = 0xE0063; // "The asset could not be found in the database."
constexpr int32_t VESKNGERR_DPG_NOT_IN_DB = 0xE000E; // "Page information could not be found in the database."
constexpr int32_t VESKNGERR_WFS_NOT_IN_DB = 0xE0036; // "Object progress entry could not be found in the database."
constexpr int32_t VESKNGERR_WOB_NOT_IN_DB = 0xE0037; // "Workflow object could not be found in the database."
constexpr int32_t VESKNGERR_TVD_NOT_IN_DB = 0xE0034; // "Template variant data could not be found in the database."
constexpr int32_t VESKNGERR_TBF_NOT_IN_DB = 0xE002F; // "Table format could not be found in the database."
constexpr int32_t VESKNGERR_TBM_NOT_IN_DB = 0xE0030; // "Table matrix could not be found in the database."
constexpr int32_t VESKNGERR_THI_NOT_IN_DB = 0xE0032; // "Component template folder could not be found in the database."
constexpr int32_t VESKNGERR_THN_NOT_IN_DB = 0xE0033; // "Thumbnail could not be found in the database."
constexpr int32_t VESKNGERR_UNT_NOT_IN_DB = 0xE006B; // "Import configuration could not be found in the database."
constexpr int32_t VESKNGERR_TSC_NOT_IN_DB = 0xE006C; // "Transfer service configuration could not be found in the database."
constexpr int32_t VESKNGERR_KOR_NOT_IN_DB = 0xE0019; // "Correction mark could not be found in the database."
// "The General Template could not be set because the project type has already one."
constexpr int32_t VESKNGERR_KTY_HASALREADYGENVGB = 0xF003F;
constexpr int32_t VESKNGERR_KOR_VERSDIFF = 0xF0064; // "Version conflict in connection with this correction mark."
// Mark numbering found every number it tried taken, so no mark was inserted or numbered.
constexpr int32_t VESKNGERR_KOR_NUMBERS_TAKEN = 0xE0060;
// A mark without status data set must come without key: its key is drawn together with its number.
constexpr int32_t VESKNGERR_KOR_HASKEY = 0xE0061;
constexpr int32_t VESKNGERR_KYP_NOT_IN_DB = 0xE001C; // "Component template could not be found in the database."
constexpr int32_t VESKNGERR_RKP_NOT_IN_DB = 0xE002A; // "Category to element layout assignment could not be found in the database."
constexpr int32_t VESKNGERR_PRU_NOT_IN_DB = 0xE0071; // "Placement rule could not be found in the database."
constexpr int32_t VESKNGERR_RKR_NOT_IN_DB = 0xE0073; // "Relation between categories for springlayout not be found in the database."
constexpr int32_t VESKNGERR_RFP_NOT_IN_DB = 0xE0029; // "Element layout to page layout assignment could not be found in the database."
constexpr int32_t VESKNGERR_RSZ_NOT_IN_DB = 0xE002C; // "Raster size could not be found in the database."
constexpr int32_t VESKNGERR_PVG_NOT_IN_DB = 0xE0025; // "Placeholder template could not be found in the database."
constexpr int32_t VESKNGERR_RAF_NOT_IN_DB = 0xE0026; // "Element layout could not be found in the database."
constexpr int32_t VESKNGERR_RAK_NOT_IN_DB = 0xE0027; // "Category could not be found in the database."
constexpr int32_t VESKNGERR_RAS_NOT_IN_DB = 0xE0028; // "Page layout could not be found in the database."
constexpr int32_t VESKNGERR_LGO_NOT_IN_DB = 0xE001D; // "Logo folder could not be found in the database."
constexpr int32_t VESKNGERR_LVA_NOT_IN_DB = 0xE001F; // "Logo variant could not be found in the database."
constexpr int32_t VESKNGERR_PTY_NOT_IN_DB = 0xE0079; // "Field type for attributes/properties could not be found in the database."
constexpr int32_t VESKNGERR_PFL_NOT_IN_DB = 0xE007A; // "Attribute/property could not be found in the database."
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
