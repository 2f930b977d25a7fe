/*
 * Turns one snapshot of the browser's state into an enabled flag for each button in a fixed table.
 * A few local flags combine the conditions that several rows share, and the rows then add what is
 * special to them. Nothing is kept between calls, so equal conditions give equal answers. The
 * lookup of a single control goes through the same table, so the two ways of asking cannot
 * disagree.
 */
#include "modules/picturesui/browser/ImageBrowserButtons.h"

namespace vesk::modPict {

std::vector<ImageBrowserButtonState> ComputeButtonStates(const ImageBrowserConditions &c) {
    const bool in = c.loggedIn;
    const bool listed = c.listedCount > 0;
    // A selection counts only while something is listed: with listedCount 0 and selectedCount 3,
    // both this flag and the next one are false.
    const bool some = listed && c.selectedCount > 0;
    const bool one = listed && c.selectedCount == 1;
    // Has() is false without a connector whatever the capability bits say, so a lost connector
    // turns off each row that asks for a capability.
    const bool find = in && c.Has(kCapSearch);
    // The login is not part of this flag, so a row that uses it has to test the login itself.
    const bool folderRight = c.hierarchy && c.folderSelected && c.mayManageFolders;
    const bool importRight = c.mayUseProtected || c.mayImport;
    // Both capabilities are required together: a connector that can check out but not in leaves
    // both buttons off.
    const bool checkOutPossible =
        in && some && c.picturesModule && importRight && c.Has(kCapCheckOut) && c.Has(kCapCheckIn);
    // The change right matters only for a document with a key; one without passes. A frame with
    // frameComponentSlug set is refused in a section document only.
    const bool putIntoBox = in && one && c.oneFrame && !c.blocked && (!c.documentKey || c.documentMayChange) &&
                            !(c.sectionDocument && c.frameComponentSlug);
    // With three history entries and position 2, back is enabled (2 > 0) and forward is not (2 < 2
    // fails). Ten selected images can still be previewed, eleven cannot.
    return {
        {view_pal_image_browser::kFind, find},
        {view_pal_image_browser::kFindAdditional, find},
        {view_pal_image_browser::kSearchInResults, find && listed},
        {view_pal_image_browser::kRemoveFromLightTable, in && some && c.Has(kCapSearch)},
        {view_pal_image_browser::kShowDocumentAssets, in && c.frontDocument},
        {view_pal_image_browser::kRefreshThumbnails, in},
        {view_pal_image_browser::kSelectAll, in && listed},
        {view_pal_image_browser::kEditAsset, in && !c.dunkaEdition && (one || folderRight)},
        {view_pal_image_browser::kSendJob, in && some && c.jobRight},
        {view_pal_image_browser::kPreview, in && some && c.selectedCount <= kMaxPreviewImages},
        {view_pal_image_browser::kCopyAsset, in && one && c.mayCopyAll && c.Has(kCapCreate)},
        {view_pal_image_browser::kImportLightTable, in && c.picturesModule && importRight && c.Has(kCapCreate)},
        {view_pal_image_browser::kExportAssets,
         in && some && c.picturesModule && (c.mayExportAll || c.mayUseProtected) && c.Has(kCapExport)},
        {view_pal_image_browser::kCreateComponent,
         in && c.documentKey && one && !c.blocked && c.currentElement && c.componentRight},
        {view_pal_image_browser::kPutIntoBox, putIntoBox},
        {view_pal_image_browser::kToggleView, in},
        {view_pal_image_browser::kCheckOut, some && !c.blocked && checkOutPossible},
        {view_pal_image_browser::kCheckIn, some && checkOutPossible && !c.blocked && c.allCheckedOut},
        {view_pal_image_browser::kShowCheckedOut,
         in && c.picturesModule && importRight && c.Has(kCapCheckOut) && c.Has(kCapCheckIn)},
        {view_pal_image_browser::kFindVariants, in && one},
        {view_pal_image_browser::kFindOriginal, in && one},
        // The deletion itself asks each image's delete right again.
        {view_pal_image_browser::kDeleteAssets,
         in && some && c.picturesModule && (c.mayUseProtected || c.mayDeleteAll || c.mayImport) && c.Has(kCapDelete)},
        {view_pal_image_browser::kFileView, in && some && !c.dunkaEdition},
        {view_pal_image_browser::kPrint, in && some},
        {view_pal_image_browser::kProofPrint, in && some},
        {view_pal_image_browser::kNewFolder, folderRight && in && !c.imageNodeSelected},
        {view_pal_image_browser::kEditHierarchy, folderRight && in},
        // After logout nothing but the list toggles may act, whatever rights were last known.
        {view_pal_image_browser::kAssignToObject,
         in && c.componentRight && !c.blocked && some && c.currentArticlesOrElements},
        {view_pal_image_browser::kCriteriaToggle, in},
        {view_pal_image_browser::kHistoryBack, in && c.historyCount > 0 && c.historyPosition > 0},
        {view_pal_image_browser::kHistoryForward, in && c.historyCount >= 2 && c.historyPosition < c.historyCount - 1},
        {view_pal_image_browser::kSaveQuery, in && c.queryNameTyped},
        {view_pal_image_browser::kDeleteQuery, in && c.queryNameTyped},
        {view_pal_image_browser::kResetQuery, in},
        {view_pal_image_browser::kQueryNameEdit, in},
        {view_pal_image_browser::kQueryPopup, in && c.savedQueries > 0},
        {view_pal_image_browser::kUsageToggle, true},
        {view_pal_image_browser::kMetaDataToggle, true},
    };
}

// Computes the whole table for one answer, so a caller that needs several controls should call
// ComputeButtonStates once instead.
bool IsControlEnabled(const ImageBrowserConditions &c, int32_t control) {
    for (const ImageBrowserButtonState &state : ComputeButtonStates(c))
        if (state.control == control)
            return state.enabled;
    // A control without a row counts as disabled.
    return false;
}

} // namespace vesk::modPict
