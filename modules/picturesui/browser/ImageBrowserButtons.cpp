#include "modules/picturesui/browser/ImageBrowserButtons.h"

namespace vesk::modPict {

std::vector<ImageBrowserButtonState> ComputeButtonStates(const ImageBrowserConditions &c) {
    const bool in = c.loggedIn;
    const bool listed = c.listedCount > 0;
    const bool some = listed && c.selectedCount > 0;
    const bool one = listed && c.selectedCount == 1;
    const bool find = in && c.Has(kCapSearch);
    const bool folderRight = c.hierarchy && c.folderSelected && c.mayManageFolders;
    const bool importRight = c.mayUseProtected || c.mayImport;
    const bool checkOutPossible =
        in && some && c.picturesModule && importRight && c.Has(kCapCheckOut) && c.Has(kCapCheckIn);
    const bool putIntoBox = in && one && c.oneFrame && !c.blocked && (!c.documentKey || c.documentMayChange) &&
                            !(c.sectionDocument && c.frameComponentSlug);
    return {
        {kCtlFind, find},
        {kCtlFindAdditional, find},
        {kCtlSearchInResults, find && listed},
        {kCtlRemoveFromLightTable, in && some && c.Has(kCapSearch)},
        {kCtlShowDocumentAssets, in && c.frontDocument},
        {kCtlRefreshThumbnails, in},
        {kCtlSelectAll, in && listed},
        {kCtlEditAsset, in && !c.dunkaEdition && (one || folderRight)},
        {kCtlSendJob, in && some && c.jobRight},
        {kCtlPreview, in && some && c.selectedCount <= kMaxPreviewImages},
        {kCtlCopyAsset, in && one && c.mayCopyAll && c.Has(kCapCreate)},
        {kCtlImportLightTable, in && c.picturesModule && importRight && c.Has(kCapCreate)},
        {kCtlExportAssets,
         in && some && c.picturesModule && (c.mayExportAll || c.mayUseProtected) && c.Has(kCapExport)},
        {kCtlCreateComponent, in && c.documentKey && one && !c.blocked && c.currentElement && c.componentRight},
        {kCtlPutIntoBox, putIntoBox},
        {kCtlToggleView, in},
        {kCtlCheckOut, some && !c.blocked && checkOutPossible},
        {kCtlCheckIn, some && checkOutPossible && !c.blocked && c.allCheckedOut},
        {kCtlShowCheckedOut, in && c.picturesModule && importRight && c.Has(kCapCheckOut) && c.Has(kCapCheckIn)},
        {kCtlFindVariants, in && one},
        {kCtlFindOriginal, in && one},
        // Only the right to delete every selected image counts: importing or protected types
        // give no right to delete.
        {kCtlDeleteAssets, in && some && c.picturesModule && c.mayDeleteAll && c.Has(kCapDelete)},
        {kCtlFileView, in && some && !c.dunkaEdition},
        {kCtlPrint, in && some},
        {kCtlProofPrint, in && some},
        {kCtlNewFolder, folderRight && in && !c.imageNodeSelected},
        {kCtlEditHierarchy, folderRight && in},
        // After logout nothing but the list toggles may act, whatever rights were last known.
        {kCtlAssignToObject, in && c.componentRight && !c.blocked && some && c.currentArticlesOrElements},
        {kCtlCriteriaStrip, in},
        {kCtlHistoryBack, in && c.historyCount > 0 && c.historyPosition > 0},
        {kCtlHistoryForward, in && c.historyCount >= 2 && c.historyPosition < c.historyCount - 1},
        {kCtlSaveQuery, in && c.queryNameTyped},
        {kCtlDeleteQuery, in && c.queryNameTyped},
        {kCtlResetQuery, in},
        {kCtlQueryNameEdit, in},
        {kCtlQueryPopup, in && c.savedQueries > 0},
        {kCtlUsageToggle, true},
        {kCtlMetadataToggle, true},
    };
}

bool IsControlEnabled(const ImageBrowserConditions &c, int32_t control) {
    for (const ImageBrowserButtonState &state : ComputeButtonStates(c))
        if (state.control == control)
            return state.enabled;
    return false;
}

} // namespace vesk::modPict
