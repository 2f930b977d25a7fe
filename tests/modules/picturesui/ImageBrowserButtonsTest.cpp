// The image browser's enabled buttons as a table over the conditions the palette gathers.
#include "modules/picturesui/browser/ImageBrowserButtons.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace image_browser_buttons_test {

using namespace vesk::modPict;

// Everything a button could want, with three of twelve images selected.
ImageBrowserConditions AllGranted() {
    // The defaults of ImageBrowserConditions are not relied on here; each condition a button could
    // wait for is set by hand. Those that hold a button back, such as blocked, sectionDocument and
    // imageNodeSelected, stay as constructed and are switched on by single cases.
    ImageBrowserConditions c;
    c.loggedIn = true;
    c.picturesModule = true;
    c.listedCount = 12;
    // More than one selected asset already disables the five buttons that need exactly one, so
    // this starting point does not enable everything. Cases that want a clean start set the count
    // to 1.
    c.selectedCount = 3;
    c.connector = true;
    // Bits 7, 9, 11 and 12 stay clear. The case with one selected image still expects nothing
    // disabled, so no button may come to depend on one of those bits without this mask growing
    // too.
    c.capabilities = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6) | (1u << 8) |
                     (1u << 10) | (1u << 13);
    c.frontDocument = true;
    c.oneFrame = true;
    c.hierarchy = true;
    c.folderSelected = true;
    c.mayManageFolders = true;
    c.documentKey = true;
    c.documentMayChange = true;
    c.currentElement = true;
    c.currentArticlesOrElements = true;
    c.componentRight = true;
    c.jobRight = true;
    c.mayCopyAll = c.mayDeleteAll = c.mayExportAll = c.mayImport = c.mayUseProtected = true;
    c.allCheckedOut = true;
    // Three entries with the position on the middle one, counted from 0, leave both directions
    // open. Position 0 closes the way back and position 2 the way forward.
    c.historyCount = 3;
    c.historyPosition = 1;
    c.queryNameTyped = true;
    c.savedQueries = 2;
    return c;
}

// Collects the control numbers whose state says disabled. The set makes the order of the table
// irrelevant, but a control missing from the table looks the same here as an enabled one.
std::set<int32_t> Disabled(const ImageBrowserConditions &c) {
    std::set<int32_t> out;
    for (const ImageBrowserButtonState &state : ComputeButtonStates(c))
        if (!state.enabled)
            out.insert(state.control);
    return out;
}

// Each case changes a fully granted set of conditions and compares the complete set of disabled
// buttons. A button that goes dark without being listed fails the case just as one that wrongly
// stays enabled.
TEST(ImageBrowserButtonsTest, EachConditionDisablesExactlyItsButtons) {
    struct Case {
        const char *what;
        std::function<void(ImageBrowserConditions &)> change;
        // The whole expected set, not the difference to the starting point: a case that keeps
        // three images selected has to repeat the five single-image buttons.
        std::set<int32_t> disabled;
    };
    // Disabled as soon as the selection is not exactly one image. Ten images still give only this
    // set, while eleven also lose kPreview, so the preview's limit lies at ten.
    const std::set<int32_t> single = {view_pal_image_browser::kCopyAsset, view_pal_image_browser::kCreateComponent,
                                      view_pal_image_browser::kPutIntoBox, view_pal_image_browser::kFindVariants,
                                      view_pal_image_browser::kFindOriginal};
    // The case with nothing listed leaves selectedCount at 3 and still expects the selection's
    // buttons disabled: a selection does not count without a list behind it.
    const std::vector<Case> cases = {
        {"everything granted, three selected", [](ImageBrowserConditions &) {}, single},
        {"ten selected", [](ImageBrowserConditions &c) { c.selectedCount = 10; }, single},
        {"eleven selected",
         [](ImageBrowserConditions &c) { c.selectedCount = 11; },
         {view_pal_image_browser::kPreview, view_pal_image_browser::kCopyAsset,
          view_pal_image_browser::kCreateComponent, view_pal_image_browser::kPutIntoBox,
          view_pal_image_browser::kFindVariants, view_pal_image_browser::kFindOriginal}},
        {"one selected", [](ImageBrowserConditions &c) { c.selectedCount = 1; }, {}},
        {"one selected and blocked",
         [](ImageBrowserConditions &c) {
             c.selectedCount = 1;
             // With one image selected the single-image buttons would be open, so the five
             // disabled ones come from the block alone. Copying and the two find buttons stay
             // usable.
             c.blocked = true;
         },
         {view_pal_image_browser::kCheckOut, view_pal_image_browser::kCheckIn, view_pal_image_browser::kPutIntoBox,
          view_pal_image_browser::kCreateComponent, view_pal_image_browser::kAssignToObject}},
        {"delete right missing, the import right granted",
         [](ImageBrowserConditions &c) {
             // Deleting stays enabled as long as one of the three rights mayDeleteAll, mayImport
             // and mayUseProtected is left. Here it is mayImport, in the next case
             // mayUseProtected.
             c.mayDeleteAll = false;
             c.mayUseProtected = false;
         },
         single},
        {"delete right missing, protected types granted",
         [](ImageBrowserConditions &c) {
             c.mayDeleteAll = false;
             c.mayImport = false;
         },
         single},
        {"neither delete nor import nor protected types",
         [](ImageBrowserConditions &c) {
             // With all three rights gone, deleting, importing and the three check-out buttons are
             // disabled as well, on top of the five for a single image.
             c.mayDeleteAll = false;
             c.mayImport = false;
             c.mayUseProtected = false;
         },
         {view_pal_image_browser::kDeleteAssets, view_pal_image_browser::kImportLightTable,
          view_pal_image_browser::kCheckOut, view_pal_image_browser::kCheckIn, view_pal_image_browser::kShowCheckedOut,
          view_pal_image_browser::kCopyAsset, view_pal_image_browser::kCreateComponent,
          view_pal_image_browser::kPutIntoBox, view_pal_image_browser::kFindVariants,
          view_pal_image_browser::kFindOriginal}},
        {"only the search capability",
         [](ImageBrowserConditions &c) {
             c.selectedCount = 1;
             // Bit 0 alone. Seven buttons depend on other bits, while creating a component,
             // placing into a box and finding variants or the original still work for the one
             // selected image.
             c.capabilities = 1u;
         },
         {view_pal_image_browser::kCopyAsset, view_pal_image_browser::kImportLightTable,
          view_pal_image_browser::kExportAssets, view_pal_image_browser::kCheckOut, view_pal_image_browser::kCheckIn,
          view_pal_image_browser::kShowCheckedOut, view_pal_image_browser::kDeleteAssets}},
        {"section document, frame with a component",
         [](ImageBrowserConditions &c) {
             // Both conditions are set together and block placing into the box only; creating a
             // component remains possible.
             c.selectedCount = 1;
             c.sectionDocument = true;
             c.frameComponentSlug = true;
         },
         {view_pal_image_browser::kPutIntoBox}},
        {"document that may not change",
         [](ImageBrowserConditions &c) {
             c.selectedCount = 1;
             c.documentMayChange = false;
         },
         {view_pal_image_browser::kPutIntoBox}},
        {"nothing listed",
         [](ImageBrowserConditions &c) { c.listedCount = 0; },
         {view_pal_image_browser::kSearchInResults, view_pal_image_browser::kRemoveFromLightTable,
          view_pal_image_browser::kSelectAll, view_pal_image_browser::kSendJob, view_pal_image_browser::kPreview,
          view_pal_image_browser::kCopyAsset, view_pal_image_browser::kExportAssets,
          view_pal_image_browser::kCreateComponent, view_pal_image_browser::kPutIntoBox,
          view_pal_image_browser::kCheckOut, view_pal_image_browser::kCheckIn, view_pal_image_browser::kFindVariants,
          view_pal_image_browser::kFindOriginal, view_pal_image_browser::kDeleteAssets,
          view_pal_image_browser::kFileView, view_pal_image_browser::kPrint, view_pal_image_browser::kProofPrint,
          view_pal_image_browser::kAssignToObject}},
        {"image node selected in the tree, history at its end, no saved query",
         [](ImageBrowserConditions &c) {
             // The tree node takes kNewFolder away even though folderSelected and mayManageFolders
             // are still true from the starting point.
             c.imageNodeSelected = true;
             // Position 2 is the last of three entries, so there is nothing to go forward to.
             c.historyPosition = 2;
             c.savedQueries = 0;
         },
         {view_pal_image_browser::kNewFolder, view_pal_image_browser::kHistoryForward,
          view_pal_image_browser::kQueryPopup, view_pal_image_browser::kCopyAsset,
          view_pal_image_browser::kCreateComponent, view_pal_image_browser::kPutIntoBox,
          view_pal_image_browser::kFindVariants, view_pal_image_browser::kFindOriginal}},
        {"history at its start",
         [](ImageBrowserConditions &c) { c.historyPosition = 0; },
         {view_pal_image_browser::kHistoryBack, view_pal_image_browser::kCopyAsset,
          view_pal_image_browser::kCreateComponent, view_pal_image_browser::kPutIntoBox,
          view_pal_image_browser::kFindVariants, view_pal_image_browser::kFindOriginal}},
    };
    for (const Case &c : cases) {
        // A new copy for each case, so that no change leaks into the next one.
        ImageBrowserConditions conditions = AllGranted();
        c.change(conditions);
        EXPECT_EQ(Disabled(conditions), c.disabled) << c.what;
    }
}

// Being logged out outranks all other conditions. The enabled buttons are collected instead of the
// disabled ones, so a control added later that stays active without a login fails the test by
// itself.
TEST(ImageBrowserButtonsTest, AfterLogoutOnlyTheTwoListTogglesAct) {
    ImageBrowserConditions c = AllGranted();
    c.loggedIn = false;
    std::set<int32_t> enabled;
    for (const ImageBrowserButtonState &state : ComputeButtonStates(c))
        if (state.enabled)
            enabled.insert(state.control);
    // Rights and a selection still known from before the logout do not count.
    EXPECT_EQ(enabled,
              (std::set<int32_t>{view_pal_image_browser::kUsageToggle, view_pal_image_browser::kMetaDataToggle}));
    // The lookup of a single control has to agree with the table: false for kFind, true for a
    // toggle, and false for a number that belongs to neither toggle.
    EXPECT_FALSE(IsControlEnabled(c, view_pal_image_browser::kFind));
    EXPECT_TRUE(IsControlEnabled(c, view_pal_image_browser::kUsageToggle));
    EXPECT_FALSE(IsControlEnabled(c, 0x12345));
}

} // namespace image_browser_buttons_test
