// Which of the image browser's buttons can act: one computation over what the palette gathers
// of the user, the selection, the front document, the rights and the picture connector.
#pragma once

#include <cstdint>
#include <vector>

namespace vesk::modPict {

// The buttons and controls whose enabled state the palette computes.
enum ImageBrowserControl : int32_t {
    kCtlFind = 0xAD52B,
    kCtlFindAdditional = 0xAD52C,
    kCtlSearchInResults = 0xAD52D,
    kCtlRemoveFromLightTable = 0xAD52E,
    kCtlShowDocumentAssets = 0xAD52F,
    kCtlRefreshThumbnails = 0xAD530,
    kCtlSelectAll = 0xAD531,
    kCtlEditAsset = 0xAD532,
    kCtlSendJob = 0xAD533,
    kCtlPreview = 0xAD534,
    kCtlCopyAsset = 0xAD535,
    kCtlImportLightTable = 0xAD536,
    kCtlExportAssets = 0xAD537,
    kCtlCreateComponent = 0xAD538,
    kCtlPutIntoBox = 0xAD539,
    kCtlToggleView = 0xAD53A,
    kCtlCheckOut = 0xAD542,
    kCtlCheckIn = 0xAD543,
    kCtlShowCheckedOut = 0xAD544,
    kCtlFindVariants = 0xAD545,
    kCtlFindOriginal = 0xAD546,
    kCtlDeleteAssets = 0xAD547,
    kCtlFileView = 0xAD548,
    kCtlPrint = 0xAD54A,
    kCtlProofPrint = 0xAD54C,
    kCtlNewFolder = 0xAD54F,
    kCtlEditHierarchy = 0xAD550,
    kCtlAssignToObject = 0xAD551,
    kCtlCriteriaStrip = 0xAD552,
    kCtlHistoryBack = 0xAD5AD,
    kCtlHistoryForward = 0xAD5AE,
    kCtlSaveQuery = 0xAD5AF,
    kCtlDeleteQuery = 0xAD5B0,
    kCtlResetQuery = 0xAD5B1,
    kCtlQueryNameEdit = 0xAD5B2,
    kCtlQueryPopup = 0xAD5B3,
    kCtlUsageToggle = 0xAD5B9,
    kCtlMetadataToggle = 0xAD5BA,
};

// Connector capabilities the buttons ask for.
enum : int32_t { kCapSearch = 0, kCapCreate = 2, kCapCheckOut = 3, kCapDelete = 5, kCapCheckIn = 6, kCapExport = 10 };

// Preview opens at most this many images.
constexpr int32_t kMaxPreviewImages = 10;

struct ImageBrowserConditions {
    bool loggedIn = false;
    bool dunkaEdition = false;
    bool picturesModule = false;
    int32_t listedCount = 0;
    int32_t selectedCount = 0;
    bool connector = false;
    uint32_t capabilities = 0; // bit n: capability n
    bool blocked = false;      // a selected image is expired or marked "Don't use"
    bool frontDocument = false;
    bool sectionDocument = false;
    bool oneFrame = false;
    bool frameComponentSlug = false;
    bool hierarchy = false;
    bool folderSelected = false;
    bool imageNodeSelected = false;
    bool mayManageFolders = false;
    bool documentKey = false;
    bool documentMayChange = false;
    bool currentElement = false;
    bool currentArticlesOrElements = false;
    bool componentRight = false;
    bool jobRight = false;
    // Per selected image: each must allow.
    bool mayCopyAll = false;
    bool mayDeleteAll = false;
    bool mayExportAll = false;
    // The user's general image rights.
    bool mayImport = false;
    bool mayUseProtected = false;
    bool allCheckedOut = false;
    int32_t historyCount = 0;
    int32_t historyPosition = -1;
    bool queryNameTyped = false;
    int32_t savedQueries = 0;

    bool Has(int32_t capability) const { return connector && (capabilities & (1u << capability)) != 0; }
};

struct ImageBrowserButtonState {
    int32_t control;
    bool enabled;
};

// Every control of the table, in its order.
std::vector<ImageBrowserButtonState> ComputeButtonStates(const ImageBrowserConditions &c);
bool IsControlEnabled(const ImageBrowserConditions &c, int32_t control);

} // namespace vesk::modPict
