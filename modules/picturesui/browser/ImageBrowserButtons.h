// Which of the image browser's buttons can act: one computation over what the palette gathers
// of the user, the selection, the front document, the rights and the picture connector.
#pragma once

#include "data/views/PalImageBrowser.h"

#include <cstdint>
#include <vector>

namespace vesk::modPict {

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
