// Result codes of the data-model layer (text block 14): above all one code per table for a row
// that is not in the database. The SQL-class data names them (notfound=, code=) and the
// generator accepts only names defined here, one per line as "constexpr int32_t NAME = 0x...;".
#pragma once

#include <cstdint>

constexpr int32_t VESKNGERR_KTY_NOT_IN_DB = 0xE001A; // "Project type could not be found in the database."
constexpr int32_t VESKNGERR_KVT_NOT_IN_DB = 0xE001B; // "Project variant type could not be found in the database."
constexpr int32_t VESKNGERR_VGB_NOT_IN_DB = 0xE0035;
constexpr int32_t VESKNGERR_AUF_NOT_IN_DB = 0xE0009; // "Job could not be found in the database."
constexpr int32_t VESKNGERR_DOK_NOT_IN_DB = 0xE000F; // "Document could not be found in the database."
// Documents and their variants as the object model holds them.
constexpr int32_t VESKNGERR_PLH_STRUCT = 0xE0002;   // "Unknown placeholder structure (programming error)."
constexpr int32_t VESKNGERR_PZH_EMPTY = 0xE0003;    // "There is no text available for the placeholder."
constexpr int32_t VESKNGERR_DOK_NOTFOUND = 0xE003D; // "Document could not be found."
constexpr int32_t VESKNGERR_VGB_NOTFOUND = 0xE005F; // "Document template could not be found."
// A template copy whose source row is missing. The placeholder format shares the template's text.
constexpr int32_t VESKNGERR_PLF_NOTFOUND = 0xE0050; // "Placeholder template could not be found."
constexpr int32_t VESKNGERR_PVG_NOTFOUND = 0xE0053; // "Placeholder template could not be found."
constexpr int32_t VESKNGERR_TVD_NOTFOUND = 0xE005E; // "Template variant data could not be found."
constexpr int32_t VESKNGERR_DVA_NOTFOUND = 0xE003F; // "Document variant could not be found."
constexpr int32_t VESKNGERR_DVF_NOTFOUND = 0xE0040; // "Document variant could not be found." (the variant file)
constexpr int32_t VESKNGERR_BLO_NOTFOUND = 0xE003C; // "Blob object could not be found."
constexpr int32_t VESKNGERR_PRO_NOTFOUND = 0xE0051; // "Element could not be found."
constexpr int32_t VESKNGERR_KOM_NOTFOUND = 0xE0047; // "Component could not be found."
constexpr int32_t VESKNGERR_ETY_NOTFOUND = 0xE0041; // "Element type could not be found."
constexpr int32_t VESKNGERR_PTY_NOTFOUND = 0xE007B; // "Field type for attributes/properties could not be found."
constexpr int32_t VESKNGERR_ATY_NOTFOUND = 0xE003A; // "Article type could not be found."
constexpr int32_t VESKNGERR_KAT_NOTFOUND = 0xE0045; // "Project could not be found."
constexpr int32_t VESKNGERR_KAT_NOT_IN_DB = 0xE0016; // "Project could not be found in the database."
constexpr int32_t VESKNGERR_KAV_NOT_IN_DB = 0xE0017; // "Project variant could not be found in the database."
constexpr int32_t VESKNGERR_KOM_NOT_IN_DB = 0xE0018; // "Component could not be found in the database."
constexpr int32_t VESKNGERR_PRO_NOT_IN_DB = 0xE0023; // "Element could not be found in the database."
constexpr int32_t VESKNGERR_PRS_NOT_IN_DB = 0xE0024; // "Price could not be found in the database."
constexpr int32_t VESKNGERR_LNK_NOT_IN_DB = 0xE006D; // "Link could not be found in the database."
constexpr int32_t VESKNGERR_LOV_NOT_IN_DB = 0xE0067; // "Overlay-Link could not be found in the database."
constexpr int32_t VESKNGERR_MLK_NOT_IN_DB = 0xE0068; // "MultiMedia-Link could not be found in the database."
constexpr int32_t VESKNGERR_DVA_NOT_IN_DB = 0xE0010; // "Document variant could not be found in the database."
constexpr int32_t VESKNGERR_EPR_NOT_IN_DB = 0xE0069; // "External-Process could not be found in the database."
constexpr int32_t VESKNGERR_GRD_NOT_IN_DB = 0xE0014; // "Grid could not be found in the database."
constexpr int32_t VESKNGERR_BTY_NOT_IN_DB = 0xE0062; // "The asset type could not be found in the database."
constexpr int32_t VESKNGERR_STB_NOT_IN_DB = 0xE0064; // "The asset status could not be found in the database."
constexpr int32_t VESKNGERR_BLD_NOT_IN_DB = 0xE0063; // "The asset could not be found in the database."
constexpr int32_t VESKNGERR_DPG_NOT_IN_DB = 0xE000E; // "Page information could not be found in the database."
constexpr int32_t VESKNGERR_WFS_NOT_IN_DB = 0xE0036; // "Object progress entry could not be found in the database."
constexpr int32_t VESKNGERR_WOB_NOT_IN_DB = 0xE0037; // "Workflow object could not be found in the database."
constexpr int32_t VESKNGERR_TVD_NOT_IN_DB = 0xE0034; // "Template variant data could not be found in the database."
constexpr int32_t VESKNGERR_TBF_NOT_IN_DB = 0xE002F; // "Table format could not be found in the database."
constexpr int32_t VESKNGERR_TBF_NOTFOUND = 0xE005A; // "Table format could not be found."
constexpr int32_t VESKNGERR_TBM_NOT_IN_DB = 0xE0030; // "Table matrix could not be found in the database."
constexpr int32_t VESKNGERR_THI_NOT_IN_DB = 0xE0032; // "Component template folder could not be found in the database."
constexpr int32_t VESKNGERR_THN_NOT_IN_DB = 0xE0033; // "Thumbnail could not be found in the database."
constexpr int32_t VESKNGERR_UNT_NOT_IN_DB = 0xE006B; // "Import configuration could not be found in the database."
constexpr int32_t VESKNGERR_TSC_NOT_IN_DB = 0xE006C; // "Transfer service configuration could not be found in the database."
constexpr int32_t VESKNGERR_KOR_NOT_IN_DB = 0xE0019; // "Correction mark could not be found in the database."
constexpr int32_t VESKNGERR_KOR_NOTFOUND = 0xE0048;  // "Correction mark could not be found."
constexpr int32_t VESKNGERR_TBM_NOTFOUND = 0xE005B;  // "Table matrix could not be found."
constexpr int32_t VESKNGERR_FROM_ADR_EMPTY = 0xF003B;      // "'From'-address is empty."
constexpr int32_t VESKNGERR_TO_ADR_EMPTY = 0xF003C;        // "'To'-address is empty."
constexpr int32_t VESKNGERR_SMTP_PARAMS_MISSING = 0xF003D; // "The SMTP-connection parameters were not set, please contact your system administrator."
constexpr int32_t VESKNGERR_SMTP_NO_CONNECTION = 0xF003E;  // "Cannot connect to the SMTP-server."
// "The General Template could not be set because the project type has already one."
constexpr int32_t VESKNGERR_KTY_HASALREADYGENVGB = 0xF003F;
// The file server: a file its servlet does not hold yet (VFS error 17).
constexpr int32_t VESKNGERR_VFS_MISSING_ERR = 0xF0060; // "VFS file is missing on the servlets file system (17)."
constexpr int32_t VESKNGERR_KOR_VERSDIFF = 0xF0064; // "Version conflict in connection with this correction mark."
// "Web service configuration "PlaceholderService" is invalid."
constexpr int32_t VESKNGERR_WS_PLACEHOLDER_CONFIG = 0xF002D;
// "Web service configuration "VerificationService" is invalid."
constexpr int32_t VESKNGERR_WS_VERIFICATION_CONFIG = 0xF004E;
// "Web service configuration "AdvertisingCircleService" is invalid."
constexpr int32_t VESKNGERR_WS_ADVCIRCLE_CONFIG = 0xF005D;
// Codes of our own past the end of the block (no stored text uses them).
// Mark numbering found every number it tried taken, so no mark was inserted or numbered.
constexpr int32_t VESKNGERR_KOR_NUMBERS_TAKEN = 0xE00F0;
// A mark without status data set must come without key: its key is drawn together with its number.
constexpr int32_t VESKNGERR_KOR_HASKEY = 0xE00F1;
// The session's table cnf holds no row: the database has no central configuration to read.
constexpr int32_t VESKNGERR_CNF_EMPTY = 0xE00FA;
// A component template folder cannot move under itself or one of its own sub-folders.
constexpr int32_t VESKNGERR_THI_MOVE_INTO_ITSELF = 0xE00F5;
// The stored parents of a folder lead back to a folder already passed: the hierarchy is damaged.
constexpr int32_t VESKNGERR_HIR_LOOP = 0xE00FF;
// Another user holds the template's edit lock (vgbbenc): the template cannot be opened for editing.
constexpr int32_t VESKNGERR_VGB_LOCKED = 0xE00F6;
// A link cannot lead from an element to itself: no row is written and nothing is cached.
constexpr int32_t VESKNGERR_LNK_TO_ITSELF = 0xE00FD;
// Documents or document variants still use the template (dokvgbkeyi, dvavgbkeyi): it cannot be
// deleted.
constexpr int32_t VESKNGERR_VGB_IN_USE = 0xE00F7;
// The edit lock of the document's variant file (dvfbenc) could not be taken, as another user
// holds it: the file cannot be opened for editing.
constexpr int32_t VESKNGERR_DVF_LOCKED = 0xE00F4;
// The element is open in an element document under another template: it is not loaded a second
// time under this one.
constexpr int32_t VESKNGERR_PRO_DOC_OTHER_TEMPLATE = 0xE00ED;
// Duplicating a document template inserted its template row but got no key back: the copy is
// rolled back rather than left as a template row without its parts.
constexpr int32_t VESKNGERR_VGB_COPY_NO_KEY = 0xE00E9;
constexpr int32_t VESKNGERR_KYP_NOT_IN_DB = 0xE001C; // "Component template could not be found in the database."
constexpr int32_t VESKNGERR_KYP_NOTFOUND = 0xE004B; // "Component template could not be found."
constexpr int32_t VESKNGERR_STL_NOTFOUND = 0xE0059; // "Style sheet could not be found."
// The placeholder palette's value menus.
constexpr int32_t VESKNGERR_KVT_NOTFOUND = 0xE004A;  // "Project variant type could not be found."
constexpr int32_t VESKNGERR_MENU_NOTFOUND = 0xE004E; // "Popup menu could not be found."
constexpr int32_t VESKNGERR_THI_NOTFOUND = 0xE005C; // "Component template folder could not be found."
constexpr int32_t VESKNGERR_HIR_NOTFOUND = 0xE0044; // "Hierarchy could not be found."
constexpr int32_t VESKNGERR_RAF_NOTFOUND = 0xE0054; // "Element layout could not be found."
constexpr int32_t VESKNGERR_RAS_NOTFOUND = 0xE0055; // "Page layout could not be found."
constexpr int32_t VESKNGERR_RFP_NOTFOUND = 0xE0056; // "Element layout to page layout assignment could not be found."
constexpr int32_t VESKNGERR_RKP_NOTFOUND = 0xE0057; // "Category to element layout assignment could not be found."
constexpr int32_t VESKNGERR_RKP_NOT_IN_DB = 0xE002A; // "Category to element layout assignment could not be found in the database."
constexpr int32_t VESKNGERR_PRU_NOT_IN_DB = 0xE0071; // "Placement rule could not be found in the database."
constexpr int32_t VESKNGERR_RKR_NOT_IN_DB = 0xE0073; // "Relation between categories for springlayout not be found in the database."
constexpr int32_t VESKNGERR_GTA_NOT_IN_DB = 0xE0077; // "Generic tag could not be found in the database."
constexpr int32_t VESKNGERR_FTY_NOT_IN_DB = 0xE0013; // "Field type for article attributes could not be found in the database."
constexpr int32_t VESKNGERR_RFP_NOT_IN_DB = 0xE0029; // "Element layout to page layout assignment could not be found in the database."
constexpr int32_t VESKNGERR_RSZ_NOT_IN_DB = 0xE002C; // "Raster size could not be found in the database."
constexpr int32_t VESKNGERR_PVG_NOT_IN_DB = 0xE0025; // "Placeholder template could not be found in the database."
constexpr int32_t VESKNGERR_RAF_NOT_IN_DB = 0xE0026; // "Element layout could not be found in the database."
constexpr int32_t VESKNGERR_OHZ_NOTFOUND = 0xE004F; // "Hierarchy assignment could not be found."
constexpr int32_t VESKNGERR_RAK_NOT_IN_DB = 0xE0027; // "Category could not be found in the database."
constexpr int32_t VESKNGERR_RAS_NOT_IN_DB = 0xE0028; // "Page layout could not be found in the database."
constexpr int32_t VESKNGERR_LGO_NOT_IN_DB = 0xE001D; // "Logo folder could not be found in the database."
constexpr int32_t VESKNGERR_LOG_NOT_IN_DB = 0xE001E; // "Log entry could not be found in the database."
constexpr int32_t VESKNGERR_LVA_NOT_IN_DB = 0xE001F; // "Logo variant could not be found in the database."
constexpr int32_t VESKNGERR_PTY_NOT_IN_DB = 0xE0079; // "Field type for attributes/properties could not be found in the database."
constexpr int32_t VESKNGERR_PFL_NOT_IN_DB = 0xE007A; // "Attribute/property could not be found in the database."
constexpr int32_t VESKNGERR_BFT_NOT_IN_DB = 0xE007C; // "Field type for image property could not be found."
constexpr int32_t VESKNGERR_UIC_NOT_IN_DB = 0xE0060; // "User interface configuration data could not be found in the database."
constexpr int32_t VESKNGERR_UIC_BLOB_EMPTY = 0xE0066; // "User interface configuration blob is empty."
constexpr int32_t VESKNGERR_ZPL_NOT_IN_DB = 0xE0061; // "Time plan could not be found in the database."
constexpr int32_t VESKNGERR_XCG_NOT_IN_DB = 0xE0074; // "XML configuration could not be found in the database."
constexpr int32_t VESKNGERR_STL_NOT_IN_DB = 0xE002E; // "Style sheet could not be found in the database."
constexpr int32_t VESKNGERR_MNU_NOT_IN_DB = 0xE0020; // "Popup menu could not be found in the database."
constexpr int32_t VESKNGERR_VFJ_NOT_IN_DB = 0xE007E; // "VFS servlet job could not be found."
constexpr int32_t VESKNGERR_ROL_NOT_IN_DB = 0xE002B; // "User role could not be found in the database."
constexpr int32_t VESKNGERR_STA_NOT_IN_DB = 0xE002D; // "Object status could not be found in the database."
constexpr int32_t VESKNGERR_PAG_NOT_IN_DB = 0xE0022; // "Folio could not be found in the database."
constexpr int32_t VESKNGERR_PAGE_RANGE_INVALID = 0xF0040; // "Document page range is invalid."
constexpr int32_t VESKNGERR_KEY_MAPPING = 0xF0041;        // "Key mapping failed"
constexpr int32_t VESKNGERR_HIR_NOT_IN_DB = 0xE0015; // "Hierarchy could not be found in the database."
constexpr int32_t VESKNGERR_STO_NOT_IN_DB = 0xE0078; // "Store could not be found in the database."
constexpr int32_t VESKNGERR_SHO_NOT_IN_DB = 0xE0070; // "Shop could not be found in the database."
constexpr int32_t VESKNGERR_SNP_NOT_IN_DB = 0xE006A; // "Snapshot could not be found in the database."
constexpr int32_t VESKNGERR_DBV_PRG_VERSION = 0xF0004; // "The used program version does not match the specified one."
constexpr int32_t VESKNGERR_DBV_NOTFOUND = 0xF0005; // "No entry in table dbv, please contact your system administrator."
constexpr int32_t VESKNGERR_DBV_TOOMUCH = 0xF0006; // "Too many entries in table dbv, please contact your system administrator."
constexpr int32_t VESKNGERR_DBV_PRG_OLD = 0xF0007; // "You need a newer version of the program that matches the database."
constexpr int32_t VESKNGERR_DBV_DB_OLD = 0xF0008; // "The database needs an update."
constexpr int32_t VESKNGERR_DB_CONFIG_NOT_FOUND = 0xF005A; // "Database configuration not found: " and the name
constexpr int32_t VESKNGERR_DBV_XTLIB_NEWER_THAN_DB = 0xF0009; // "You need an older version of QuarkXPress or a program version that may work with an older version of QuarkXPress."
constexpr int32_t VESKNGERR_DBV_XTLIB_OLDER_THAN_DB = 0xF000A; // "You need a newer version of QuarkXPress or a program version that may work with a newer version of QuarkXPress."
constexpr int32_t VESKNGERR_DBV_INDESIGN_NEWER_THAN_DB = 0xF000B; // "You need an older version of InDesign or a program version that may work with an older version of InDesign."
constexpr int32_t VESKNGERR_DBV_INDESIGN_OLDER_THAN_DB = 0xF000C; // "You need a newer version of InDesign or a program version that may work with a newer version of InDesign."
constexpr int32_t VESKNGERR_AGR_NOT_IN_DB = 0xE0006; // "Workgroup could not be found in the database."
constexpr int32_t VESKNGERR_AFL_NOT_IN_DB = 0xE0005; // "Article attribute could not be found in the database."
// The versioned scope updates of articles, elements and documents.
constexpr int32_t VESKNGERR_ART_NOT_IN_DB = 0xE0007; // "Article could not be found in the database."
constexpr int32_t VESKNGERR_ART_VERSDIFF = 0xF002F;  // "Version conflict in connection with this article."
constexpr int32_t VESKNGERR_PRO_VERSDIFF = 0xF0031;  // "Version conflict in connection with this element."
constexpr int32_t VESKNGERR_KOM_VERSDIFF = 0xF0030;  // "Version conflict in connection with this component."
constexpr int32_t VESKNGERR_DOK_VERSDIFF = 0xF005E;  // "Version conflict in connection with this document."
constexpr int32_t VESKNGERR_ATY_NOT_IN_DB = 0xE0008; // "Article type could not be found in the database."
constexpr int32_t VESKNGERR_BNU_NOT_IN_DB = 0xE000B; // "User could not be found in the database."
constexpr int32_t VESKNGERR_CWO_NOT_IN_DB = 0xE000D; // "Catchword could not be found in the database."
constexpr int32_t VESKNGERR_CLU_NOT_IN_DB = 0xE000C; // "Cluster could not be found in the database."
constexpr int32_t VESKNGERR_ABP_NOT_IN_DB = 0xE0004; // "Working plan could not be found in the database."
// Object blobs and variant groups.
constexpr int32_t VESKNGERR_BLO_NOT_IN_DB = 0xE000A; // "Blob object could not be found in the database."
constexpr int32_t VESKNGERR_ADC_NOT_IN_DB = 0xE0075; // "Variant group could not be found in the database."
constexpr int32_t VESKNGERR_AVZ_NOT_IN_DB = 0xE0076; // "Assignment of variants to variant group could not be found in the database."
constexpr int32_t VESKNGERR_DVE_NOT_IN_DB = 0xE0011; // "Document equivalent could not be found in the database."
constexpr int32_t VESKNGERR_DVF_NOT_IN_DB = 0xE0012; // "Document variant could not be found in the database."
constexpr int32_t VESKNGERR_DEP_NOT_IN_DB = 0xE006F; // "Department could not be found in the database."
// Key pairs handed to a template copy whose items are smaller than two 32-bit keys.
constexpr int32_t VESKNGERR_KEY_PAIRS_INVALID = 0xE00EC;
// A list of document key records holding something that is no document key.
constexpr int32_t VESKNGERR_DOK_KEYS_INVALID = 0xE00E3;
// A manager proxy without an implementation behind it (nothing registered under its id).
constexpr int32_t VESKNGERR_WEBSEVICE_DOCUMENTSNG_CONFIG = 0xF0068; // "Web service configuration \"DocumentsNGService\" is invalid."
constexpr int32_t VESKNGERR_MGR_NOT_AVAILABLE = 0xF0070; // "Manager not available."
// Document compression and synchronisation on the server.
constexpr int32_t VESKNGERR_WS_COMPRESSION_CONFIG = 0xF0027; // "Web service configuration \"CompressionService\" is invalid."
constexpr int32_t VESKNGERR_WS_DOCSYNC_CONFIG = 0xF0029; // "Web service configuration \"DocSynchronizerService\" is invalid."
constexpr int32_t VESKNGERR_WS_COMPRESSION_ASYNC_CONFIG = 0xF0066; // "Web service configuration \"CompressionAsyncService\" is invalid."
// The asynchronous compression gave no ready answer within the wait the settings allow.
constexpr int32_t VESKNGERR_COMPRESSION_WAIT_EXPIRED = 0xF007E; // "The compression service did not report the document ready in time."
// Document files kept by the file manager.
constexpr int32_t VESKNGERR_VFS_TEMPLATE_NOTFOUND = 0xF0020; // "The FileStorage servlet cannot find the template."
// "The configuration of the cache for documents and assets is not valid (Please check configuration!)."
constexpr int32_t VESKNGERR_VFS_CACHE_CONFIG = 0xF0024;
// "The directory of the cache for documents and assets could not be found (Please check configuration!)."
constexpr int32_t VESKNGERR_VFS_CACHE_DIR_NOTFOUND = 0xF0023;
// Cache update after an object-graph save.
constexpr int32_t VESKNGERR_ART_NOTFOUND = 0xE0039; // "Article could not be found."
// Prices and attribute values of cached articles.
constexpr int32_t VESKNGERR_PRS_NOTFOUND = 0xE0052; // "Price could not be found."
constexpr int32_t VESKNGERR_AFL_NOTFOUND = 0xE0038; // "Article attribute could not be found."
constexpr int32_t VESKNGERR_FTY_NOTFOUND = 0xE0042; // "Field type for article attributes could not be found."
constexpr int32_t VESKNGERR_DPG_NOTFOUND = 0xE003E; // "Page information could not be found."
// Element creation and the master flag of component inheritance.
constexpr int32_t VESKNGERR_KTY_NOTFOUND = 0xE0049;        // "Project type could not be found."
constexpr int32_t VESKNGERR_MASTER_FLAG_CLEARED = 0xF0042; // "The master flag for the element must not be cleared."
// Element work carried out by the server's element, document-binary and switch-out services.
constexpr int32_t VESKNGERR_WS_DOCUMENTBINARY_CONFIG = 0xF0063; // "Web service configuration \"DocumentBinaryService\" is invalid."
constexpr int32_t VESKNGERR_WS_ELEMENTSNG_CONFIG = 0xF0067; // "Web service configuration \"ElementsNGService\" is invalid."
constexpr int32_t VESKNGERR_WS_SWITCHOUT_CONFIG = 0xF007C; // "Web service configuration \"SwitchOutService\" is invalid."
constexpr int32_t VESKNGERR_WS_RATING_CONFIG = 0xF0065;    // "Web service configuration \"DidezarOziziro\" is invalid."
constexpr int32_t VESKNGERR_WS_DTSDOCUMENT_CONFIG = 0xF004D; // "Web service configuration \"DTSDocumentService\" is invalid."
// The link service behind the REST side of the web services.
constexpr int32_t VESKNGERR_LINK_CONFIG = 0xF006C; // "Configuration error VESK Link web services"
constexpr int32_t VESKNGERR_LINK_AUTH = 0xF006D;   // "Authentication to VESK Link web services failed."
constexpr int32_t VESKNGERR_NO_PERMISSION = 0xF0002; // "You do not have permission to carry out this function."
constexpr int32_t VESKNGERR_PROTECTED_ASSET_TYPE = 0xF0033; // "You are not allowed to work with assets of protected asset types."
constexpr int32_t VESKNGERR_ASSET_LOCKED = 0xF0034; // "The asset is locked."
constexpr int32_t VESKNGERR_VFS_PREFETCH_PARAMS = 0xF006A; // "Parameters for VFS prefetch job are invalid."
constexpr int32_t VESKNGERR_VFS_SERVLET_URL = 0xF006B; // "Failed to determine the VFS servlet URL for the VFS configuration."
// The column named for pairing two elements' articles is not a column of the article table: no
// statement is built from it.
constexpr int32_t VESKNGERR_ART_FIELD_INVALID = 0xE00FE;
// Raster manager and the server's layout service.
constexpr int32_t VESKNGERR_GRD_NOTFOUND = 0xE0043; // "Grid could not be found."
constexpr int32_t VESKNGERR_RKR_NOTFOUND = 0xE0072; // "Relation between categories for springlayout was not be found in the datamodel."
constexpr int32_t VESKNGERR_WS_ELELAYOUT_CONFIG = 0xF002A; // "Web service configuration \"EleLayoutService\" is invalid."
// More contents or pictures than raster components handed to an element layout: nothing is made.
constexpr int32_t VESKNGERR_RKP_CONTENTS_INVALID = 0xE00DA;
// The logo tree: folders and variants looked up in the logo stores, and the links between folders.
constexpr int32_t VESKNGERR_LGO_NOTFOUND = 0xE004C; // "Logo folder could not be found."
constexpr int32_t VESKNGERR_LVA_NOTFOUND = 0xE004D; // "Logo variant could not be found."
constexpr int32_t VESKNGERR_LGO_CIRCULAR_LINK = 0xF0035; // "No circular links are permitted in the logo tree."
constexpr int32_t VESKNGERR_LGO_NAME_EXISTS = 0xF0036; // "There is already a logo (folder) with the same name on this level in the logo tree."
// The Dunka edition's job list, symbols, logo variants and asset orders.
constexpr int32_t VESKNGERR_DUNKA_ROOT_NOTFOUND = 0xF0043;   // "The root folder for Dunka symbols could not be found."
constexpr int32_t VESKNGERR_DUNKA_ROOT_NOT_UNIQUE = 0xF0044; // "The root folder for Dunka symbols is not unique."
constexpr int32_t VESKNGERR_DUNKA_NO_ORDER_USER = 0xF0045;   // "You do not have an assigned QEL user id. ..."
constexpr int32_t VESKNGERR_DUNKA_SETREFTYPE = 0xF0046;      // "Setting the type for a Dunka symbol or logo failed."
constexpr int32_t VESKNGERR_DUNKA_ORDER = 0xF0047;           // "Ordering a Dunka symbol failed."
constexpr int32_t VESKNGERR_DUNKA_NEW_PCSID = 0xF0048;       // "Creating a PCS ID for an asset failed."
constexpr int32_t VESKNGERR_DUNKA_REMOVE_PCSID = 0xF0049;    // "Removing the PCS ID for an asset failed."
// Jobs and the job and asset searches on the server's jobs and asset services.
constexpr int32_t VESKNGERR_WS_JOBSEXT_CONFIG = 0xF002C; // "Web service configuration \"JobsExtService\" is invalid."
constexpr int32_t VESKNGERR_WS_ASSETBINARY_CONFIG = 0xF005C; // "Web service configuration \"AssetBinaryService\" is invalid."
constexpr int32_t VESKNGERR_AUF_NOTFOUND = 0xE003B; // "Job could not be found."
constexpr int32_t VESKNGERR_AUF_LOCKED = 0xF0032;   // "The job is locked and therefore cannot be saved."
// The standard picture connector.
constexpr int32_t VESKNGERR_BFL_NOTFOUND = 0xE007D; // "Image property could not be found."
// The components module.
constexpr int32_t VESKNGERR_THN_NOTFOUND = 0xE005D; // "Thumbnail could not be found."
// The automation's job steps: the lock error of a file held by another user, and the lost
// web-service login that starts a reconnect.
constexpr int32_t VESKNGERR_VFS_FILE_LOCKED = 0xF001A;  // the file is locked by another user
constexpr int32_t VESKNGERR_WS_NOT_LOGGED_IN = 0xF0025; // "Not logged in to VESK Web Services."
// The automation's document check of a job.
constexpr int32_t VESKNGERR_DOC_CHECK_FAILED = 0xF0051; // "Document check failed."
// The menu login without a configuration server in the settings.
constexpr int32_t VESKNGERR_CONFIG_SERVER = 0xF0050; // "Configuration server is not available."
// A section document's re-import that cannot import anything.
constexpr int32_t VESKNGERR_NOT_SECTION_DOCUMENT = 0xF0090; // "The document is not a section document."
constexpr int32_t VESKNGERR_SECTION_DOCUMENTS_OFF = 0xF0091; // "Section documents are switched off."
constexpr int32_t VESKNGERR_WS_ELESEARCH_CONFIG = 0xF0092; // "Web service configuration \"EleSearchService\" is invalid."
// The automation's job over every project variant of a document.
constexpr int32_t VESKNGERR_KAV_NOTFOUND = 0xE0046; // "Project variant could not be found."
// The mobile module's main-text assignment.
constexpr int32_t VESKNGERR_MAINTEXT_NOT_TEXT = 0xF0056;         // "Main text component is not a text component."
constexpr int32_t VESKNGERR_MAINTEXT_CATEGORY_MISSING = 0xF0069; // "The category for main text components is not configured."
// The mobile export of a catalogue without import name.
constexpr int32_t VESKNGERR_PROJECT_DESCRIPTOR_MISSING = 0xF0054; // "Project descriptor is not defined."
constexpr int32_t VESKNGERR_FILEMANAGER_MISSING = 0xF0062;        // "The FileManager could not be found."
