/*
 * Runs the image browser palette: it builds the controls and list models, turns the criteria rows
 * into a search and shows the found keys as thumbnails or as a detail list. OnControlEvent takes
 * the clicks; its handlers change the listed keys through ShowImages and the selection through
 * SelectKeys, and UpdateControls then works out the buttons anew. LayoutRows places the criteria
 * rows and ends in LayoutLists, which divides the height left. CreateControls has to succeed
 * first, since m_controlsReady guards events and layout. InitSession and OnLogout fill and empty
 * what belongs to a login.
 */
#include "modules/picturesui/browser/PalImageBrowser.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModPict.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModSectionUI.h"
#include "app/core/ModSectionUIPtr.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModJobUIPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "data/views/PalImageBrowser.h"
#include "datamodel/bldData.h"
#include "datamodel/komData.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/picturesui/ModPictUI.h"
#include "modules/picturesui/browser/ImageCommands.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxListBox.h"
#include "ix/core/IxNotify.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPopup.h"
#include "datamodel/zplData.h"
#include "datamodel/staData.h"
#include "managers/objects/ImageType.h"
#include "managers/values/MenuInfo.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/proxies/MenuInfoMgr.h"
#include "db/UserFld2.h"
#include "managers/proxies/ClientZplMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "app/contracts/LanguageContext.h"
#include "datamodel/abpData.h"
#include "datamodel/cltData.h"
#include "managers/proxies/ClientAbpMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "modules/picturesui/browser/ImageRowKinds.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "app/core/KeyMessage.h"
#include "datamodel/artData.h"
#include "datamodel/bozData.h"
#include "datamodel/proData.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxPaletteConfig.h"
#include "app/core/ModSectionUIPtr.h"
#include "app/ui/DocDbContext.h"
#include "datamodel/dokData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/ImageRightsMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "modules/picturesui/dialogs/DlgEditImageTree.h"
#include "datamodel/hirData.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/picturesui/browser/ImageContactSheet.h"
#include "modules/picturesui/ModPictUIImportHook.h"
#include "ix/window/IxWindowManager.h"
#include "ix/core/IxUtils.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/PictFunctions.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientImageUsageMgr.h"
#include "base/core/value/ZTDatum.h"
#include "base/geometry/bitmap/ZTPrintIfc.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/picturesui/browser/ImageBrowserLists.h"
#include "modules/picturesui/browser/ImageListSources.h"
#include "modules/picturesui/browser/ImageSearch.h"
#include "modules/picturesui/browser/ImageSearchCriteria.h"
#include "modules/picturesui/models/ImageBrowserImageListData.h"
#include "app/core/ModPictUIPtr.h"
#include "app/ui/ListLayoutConfig.h"
#include "app/contracts/IModPictUI.h"
#include "base/core/misc/ZTTextHandler.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "modules/picturesui/browser/ImageBrowserViews.h"
#include "modules/picturesui/models/ImageTreeSources.h"
#include "modules/picturesui/models/ImageTreeCtrlData.h"
#include "modules/picturesui/models/ImageTreeLoader.h"
#include "base/core/container/ZTObjHashTable.h"
#include "modules/picturesui/models/ImageDetailListData.h"
#include "modules/picturesui/models/ImageUsageData.h"
#include "services/vfs/FileManager.h"
#include "managers/proxies/ClientSlwMgr.h"
#include "datamodel/btyData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/slwData.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace pal_image_browser {

using namespace vesk::modPict;

// InitSession asks the central configuration for this customer. A match sets m_dunkaEdition, which
// takes away the criteria rows, the saved queries and the row lists.
constexpr int16_t kDunkaEdition = 4;
// A text id is put together from an upper and a lower 16-bit half, so a label is made by or-ing
// its number in: kLabels | 978 is 6 * 65536 + 978 = 394194.
constexpr int32_t kLabels = 6 << 16;
constexpr int32_t kBrowserTexts = 108 << 16;

// MakeControl picks the widget class by this. A new kind needs a case there, or MakeControl
// returns null and CreateControlsOrFail gives an allocation error.
enum class Kind { ImageList, ListBox, Tree, SplitBar, ImageButton, StaticText, Button, Edit, Popup };

// One control to make. In kMainControls the id is the widget id itself; in kRowControls it is an
// offset from 0 to 10, which RowControlId turns into the id of a certain row's control.
struct ControlRow {
    int32_t id;
    Kind kind;
    int32_t text;   // 0: none
    int32_t action; // palette action id of a picture button
    // 0 sets no picture. The main buttons get theirs in InitControls, the row buttons in
    // CreateControlsOrFail.
    int32_t picture;
};

// The image hierarchy's buttons and the palette-set feature that shows them (the image tree is
// visible).
constexpr int32_t kImageTreeFeature = 102;

// In the order they are made; the usage and metadata lists attach with their models.
constexpr ControlRow kMainControls[] = {
    {view_pal_image_browser::kImageList, Kind::ImageList, 0, 0, 0},
    {view_pal_image_browser::kDetailList, Kind::ListBox, 0, 0, 0},
    {view_pal_image_browser::kTree, Kind::Tree, 0, 0, 0},
    {view_pal_image_browser::kTreeSplitter, Kind::SplitBar, 0, 0, 0},
    {view_pal_image_browser::kFind, Kind::ImageButton, kLabels | 978, 10116, 23000},
    {view_pal_image_browser::kFindAdditional, Kind::ImageButton, kLabels | 1050, 10117, 23075},
    {view_pal_image_browser::kSearchInResults, Kind::ImageButton, kLabels | 1849, 10118, 30005},
    {view_pal_image_browser::kRemoveFromLightTable, Kind::ImageButton, kLabels | 1051, 10120, 23095},
    {view_pal_image_browser::kShowDocumentAssets, Kind::ImageButton, kLabels | 1053, 10122, 23100},
    {view_pal_image_browser::kRefreshThumbnails, Kind::ImageButton, kLabels | 1804, 10121, 23010},
    {view_pal_image_browser::kSelectAll, Kind::ImageButton, kLabels | 981, 10123, 23085},
    {view_pal_image_browser::kEditAsset, Kind::ImageButton, kLabels | 1054, 10124, 23060},
    {view_pal_image_browser::kSendJob, Kind::ImageButton, kLabels | 1055, 10169, 23210},
    {view_pal_image_browser::kPreview, Kind::ImageButton, kLabels | 986, 10125, 23005},
    {view_pal_image_browser::kFileView, Kind::ImageButton, kLabels | 1074, 10126, 23545},
    {view_pal_image_browser::kCopyAsset, Kind::ImageButton, kLabels | 1056, 10127, 23090},
    {view_pal_image_browser::kImportLightTable, Kind::ImageButton, kLabels | 1057, 10128, 23045},
    {view_pal_image_browser::kExportAssets, Kind::ImageButton, kLabels | 1058, 10129, 22920},
    {view_pal_image_browser::kCreateComponent, Kind::ImageButton, kLabels | 1059, 10004, 20020},
    {view_pal_image_browser::kPutIntoBox, Kind::ImageButton, kLabels | 1061, 10130, 22925},
    {view_pal_image_browser::kAssignToObject, Kind::ImageButton, kLabels | 1062, 10131, 23575},
    {view_pal_image_browser::kToggleView, Kind::ImageButton, kLabels | 1060, 10132, 22945},
    {view_pal_image_browser::kCheckOut, Kind::ImageButton, kLabels | 1063, 10133, 23020},
    {view_pal_image_browser::kCheckIn, Kind::ImageButton, kLabels | 1064, 10134, 23025},
    {view_pal_image_browser::kShowCheckedOut, Kind::ImageButton, kLabels | 1065, 10135, 23030},
    {view_pal_image_browser::kFindVariants, Kind::ImageButton, kLabels | 1068, 10136, 22905},
    {view_pal_image_browser::kFindOriginal, Kind::ImageButton, kLabels | 1067, 10137, 22910},
    {view_pal_image_browser::kPrint, Kind::ImageButton, kLabels | 1069, 10138, 23445},
    {view_pal_image_browser::kProofPrint, Kind::ImageButton, kLabels | 1070, 10139, 23540},
    {view_pal_image_browser::kNewFolder, Kind::ImageButton, kLabels | 1071, 10140, 20080},
    {view_pal_image_browser::kEditHierarchy, Kind::ImageButton, kLabels | 1072, 10141, 20305},
    {view_pal_image_browser::kDeleteAssets, Kind::ImageButton, kLabels | 1073, 10142, 23065},
    {view_pal_image_browser::kInfoText, Kind::StaticText, 0, 0, 0},
    {view_pal_image_browser::kUsageSplitter, Kind::SplitBar, 0, 0, 0},
    {view_pal_image_browser::kUsageList, Kind::ListBox, 0, 0, 0},
    {view_pal_image_browser::kMetaDataSplitter, Kind::SplitBar, 0, 0, 0},
    {view_pal_image_browser::kMetaDataList, Kind::ListBox, 0, 0, 0},
    {view_pal_image_browser::kUsageToggle, Kind::ImageButton, kLabels | 1910, 10147, 20200},
    {view_pal_image_browser::kMetaDataToggle, Kind::ImageButton, kLabels | 1911, 10148, 23975},
    {view_pal_image_browser::kHistoryBack, Kind::Button, kLabels | 1879, 0, 0},
    {view_pal_image_browser::kHistoryForward, Kind::Button, kLabels | 1880, 0, 0},
    {view_pal_image_browser::kSaveQuery, Kind::Button, kLabels | 1881, 0, 0},
    {view_pal_image_browser::kDeleteQuery, Kind::Button, kLabels | 1882, 0, 0},
    {view_pal_image_browser::kResetQuery, Kind::Button, kLabels | 1883, 0, 0},
    {view_pal_image_browser::kQueryNameEdit, Kind::Edit, 0, 0, 0},
    {view_pal_image_browser::kQueryPopup, Kind::Popup, 0, 0, 0},
    {view_pal_image_browser::kCriteriaToggle, Kind::ImageButton, kLabels | 1845, 10143, 23820},
};

// A row's eleven controls by offset, in the order they are made and attached.
constexpr ControlRow kRowControls[] = {
    {0, Kind::Popup, 0, 0, 0},
    {1, Kind::StaticText, kBrowserTexts | 17, 0, 0},
    {4, Kind::StaticText, kBrowserTexts | 17, 0, 0},
    {2, Kind::Popup, 0, 0, 0},
    {3, Kind::Popup, 0, 0, 0},
    {5, Kind::Popup, 0, 0, 0},
    {7, Kind::Popup, 0, 0, 0},
    {6, Kind::Edit, 0, 0, 0},
    {8, Kind::ImageButton, kLabels | 1848, 10146, 0},
    {9, Kind::ImageButton, kLabels | 1846, 10144, 23805},
    {10, Kind::ImageButton, kLabels | 1847, 10145, 23810},
};

// The toggle's picture while the criteria area is open. It is the one in kMainControls too, so
// InitControls has to replace it when the area starts closed.
constexpr int32_t kCriteriaOpenPicture = 23820;
// The value kind of a metadata row compared as text.
constexpr int32_t kMetadataValueKind = 6;
// The saved-query controls, which exist only with the criteria area.
constexpr int32_t kSavedQueryControls[] = {
    view_pal_image_browser::kHistoryBack, view_pal_image_browser::kHistoryForward, view_pal_image_browser::kSaveQuery,
    view_pal_image_browser::kDeleteQuery, view_pal_image_browser::kQueryNameEdit,  view_pal_image_browser::kQueryPopup};
constexpr int32_t kCriteriaClosedPicture = 23815;
// The same number reports a changed selection in the thumbnails, the detail list and the hierarchy
// tree.
constexpr int32_t kImageSelectionChanged = 1;
constexpr int32_t kDetailColumnMoved = 6;
constexpr int32_t kDetailSortChanged = 7;
// A double-click: on a thumbnail, on a row of the detail list.
constexpr int32_t kThumbnailOpened = 2;
constexpr int32_t kDetailRowOpened = 5;
// A double-click on a node of the hierarchy tree, after it selected the node.
constexpr int32_t kTreeNodeOpened = 4;
// The refusals after CheckPictureClusters. EditImage uses the first; DeleteImages takes the first
// for one image and the second for several.
constexpr int32_t kNotInMyClusterText = 0x10092;
constexpr int32_t kSomeNotInMyClusterText = 0x10093;

// The connector's search mode for the browser's criteria.
constexpr int32_t kBrowserSearchMode = 2;
// The row controls a row shows while it is in use; the item, sub-item and value popups and the
// labels wait for a row kind that has them.
constexpr int32_t kRowFieldPopup = 0;
constexpr int32_t kRowItemPopup = 2;
constexpr int32_t kRowSubItemPopup = 3;
constexpr int32_t kRowOperatorPopup = 5;
constexpr int32_t kRowValueEdit = 6;
constexpr int32_t kRowValuePopup = 7;
constexpr int32_t kRowIgnoreCase = 8;
constexpr int32_t kRowAdd = 9;
constexpr int32_t kRowRemove = 10;
constexpr int32_t kIgnoreCaseOnPicture = 23830;
constexpr int32_t kIgnoreCaseOffPicture = 23825;
constexpr int32_t kRowItemLabel = 1;
constexpr int32_t kRowOtherLabel = 4;
// The row kinds that test a working plan's status, time plan or the plan itself.
constexpr int32_t kStatusKind = 25;
constexpr int32_t kTimePlanKind = 26;
constexpr int32_t kPlanKind = 29;
// The rows choosing one of the asset types the user may see.
constexpr int32_t kAssetTypeKind = 12;
constexpr int32_t kKeywordsKind = 14;
constexpr int32_t kWorkingPlanLabel = (108 << 16) | 34, kAssetTypeLabel = (108 << 16) | 17;
constexpr int32_t kCommonKeywordsText = (1 << 16) | 99;
// These kinds offer a working plan in their item popup. FillWorkingPlanRow gives the status and
// time-plan kinds a value list besides; a plan row gets none.
bool IsWorkingPlanKind(int32_t kind) {
    return kind == kStatusKind || kind == kTimePlanKind || kind == kPlanKind;
}
// The plan type of the assets' working plans.
constexpr int16_t kImagePlanType = 140;

// The position of the key in the list; the first entry when it is not there.
int32_t IndexOfKey(const LBArray2 &list, int32_t key) {
    // FindKey answers a missing key with a negative index. For an empty list the result is 0 as
    // well, so check the count before reading the list at this position.
    const int32_t at = list.FindKey(key);
    return at >= 0 ? at : 0;
}

// Null when there is no pictures module. The callers test for that and use the pointer within
// their own call instead of storing it.
IModPict *PicturesModule() {
    ModPictPtr handle;
    return handle.Get();
}

// Null without the pictures module and also when its connector is of another class. The cast
// decides, so whatever is reached through here is skipped with other connectors.
ZentPictCon2 *StandardConnector() {
    const IModPict *pictures = PicturesModule();
    return pictures ? dynamic_cast<ZentPictCon2 *>(pictures->GetConnector()) : nullptr;
}

// The search as the palette runs it: the asset criteria through the pictures user-interface
// module, the metadata criteria through the standard connector.
// The definition of an asset type's user field (0 to 9); null when there is none.
const UserFld2 *UserFieldDefinition(DataModelFactory *factory, int32_t assetType, int32_t userField) {
    // Asset type 0 means that none is chosen, so the manager is not asked for it. A success code
    // alone is not enough: the type pointer is tested too before its field is read.
    ImageType *type = nullptr;
    if (!factory || assetType == 0 || ImageTypeMgr(factory).GetImageType(assetType, type) != 0 || !type)
        return nullptr;
    return type->GetFreeField(userField);
}

// What the search function needs from the palette. An object lives for one SearchImages call and
// refers to the palette's own key arrays: ClearSelection empties m_selectedKeys itself, while
// GetListedKeys hands out a copy.
class BrowserSearchPorts : public ImageSearchPorts {
public:
    BrowserSearchPorts(IModuleApp &app, const ZTKeyArr &listed, ZTKeyArr &selected)
        : m_app(app), m_listed(listed), m_selected(selected) {}

    ZTUnknown *GetFactory() override { return m_app.GetDataModelFactory(); }
    bool MaySeeAllImages() override {
        IModPict *pictures = PicturesModule();
        return pictures && pictures->MaySeeAllImages() != 0;
    }
    // A missing definition gives 0. That is neither of the date types 4 and 5 which IsDateRow
    // looks for, so such a row is searched as no date.
    int32_t GetUserFieldType(int32_t assetType, int32_t userField) override {
        const UserFld2 *definition = UserFieldDefinition(m_app.GetDataModelFactory(), assetType, userField);
        return definition ? definition->type : 0;
    }
    void AlertNoCriteria() override {
        ZTDiscard(IxModalAlert(GetTextById(ZTErr::NO_QUERY_CRITERIA), IxAlertOk, 0, 1), "OK is the only answer");
    }
    // The second argument is left unused. The connector takes the fixed search mode together with
    // the sort field.
    void PrepareConnector(int32_t sortField, int32_t) override {
        if (ZentPictCon2 *connector = StandardConnector())
            connector->SetSearch(kBrowserSearchMode, sortField);
    }
    void SetSearchIgnoreCase(int32_t ignoreCase) override {
        if (ZentPictCon2 *connector = StandardConnector())
            connector->SetSearchCase(ignoreCase);
    }
    int32_t SearchAssets(const ZTObjArr &criteria, ZTKeyArr &keys) override {
        // Emptied first, so that a failed search or a missing module leaves no hits of an earlier
        // search behind. Without the module the answer is success with no keys.
        keys.FreeBlock();
        ModPictUIPtr module;
        if (!module)
            return 0;
        // The criteria are handed to the module before the search, which takes no criteria of its
        // own and gives back only keys.
        if (const int32_t rc = module->SetSearchCriteria(criteria))
            return rc;
        return module->SearchImages(keys);
    }
    int32_t SearchMetadata(const ZTObjArr &criteria, ZTKeyArr &keys) override {
        keys.FreeBlock();
        ZentPictCon2 *connector = StandardConnector();
        if (!connector)
            return 0;
        ZTObjArr found;
        if (const int32_t rc = connector->SearchByMetadata(criteria, found))
            return rc;
        // Found objects that are no bldKeyObj are passed over. A code from AddUnique counts as a
        // failure only if the key is missing from the array afterwards, so an image found twice
        // does not end the search.
        for (int32_t i = 0; i < found.GetCount(); ++i)
            if (const auto *asset = dynamic_cast<const bldKeyObj *>(found.GetAt(i)))
                if (const int32_t rc = keys.AddUnique(asset->bldkeyi); rc != 0 && keys.Find(asset->bldkeyi) < 0)
                    return rc;
        return 0;
    }
    int32_t GetListedKeys(ZTKeyArr &keys) override { return keys.CopyFrom(m_listed); }
    void ClearSelection() override { m_selected.FreeBlock(); }
    int32_t GetMaxLightTableEntries() override {
        const IModPict *pictures = PicturesModule();
        // Without the pictures module nothing sets a limit.
        return pictures ? pictures->GetMaxLightTableEntries() : -1;
    }
    // False leaves hidden untouched, so the caller has to test the result before it reads the
    // flag.
    bool GetHiddenFlag(int32_t key, int32_t &hidden) override {
        ZentPictCon2 *connector = StandardConnector();
        bldData row;
        if (!connector || !connector->GetRecordRow(key, row))
            return false;
        hidden = row.bldhids;
        return true;
    }
    bool UpdateAssetDataAfterSearch() override {
        const IModPict *pictures = PicturesModule();
        return pictures && pictures->GetUpdateAssetDataAfterSearch();
    }
    // Three steps in a fixed order: the local files go, the records are loaded again, then the
    // pictures are fetched. An error in the first ends it before the connector is touched; without
    // a connector the deleted files are still a success.
    int32_t RefreshAssetData(const ZTKeyArr &keys) override {
        // The files kept on this machine may be older than the server's: they are fetched anew.
        if (FileManager *files = m_app.GetFileManager())
            if (const int32_t rc = files->DeleteAllVersions(keys))
                return rc;
        ZentPictCon2 *connector = StandardConnector();
        if (!connector)
            return 0;
        connector->ReloadRecords(&keys);
        return connector->PreloadPictures(keys);
    }
    void ReportError(int32_t code) override { IxErrorAlert(code); }

private:
    IModuleApp &m_app;
    const ZTKeyArr &m_listed;
    ZTKeyArr &m_selected;
};
constexpr int32_t kMoreText = kLabels | 1962;
constexpr int32_t kTreeBuckets = 8003;

// The id is passed apart from the table row because a criteria control's table id is just an
// offset. Null means that the allocation failed, which the caller turns into ALLOCERR.
IxControl *MakeControl(IxWindow *window, int32_t id, const ControlRow &row) {
    switch (row.kind) {
    case Kind::ImageList:
        return new (std::nothrow) IxImageList(window, id);
    case Kind::ListBox:
        return new (std::nothrow) IxListBox(window, id);
    case Kind::Tree:
        return new (std::nothrow) IxTreeCtrl(window, id);
    case Kind::SplitBar:
        return new (std::nothrow) IxSplitBar(window, id);
    case Kind::ImageButton:
        return new (std::nothrow) IxImageButton(window, id, row.text, row.action);
    case Kind::StaticText:
        return new (std::nothrow) IxStaticText(window, id, row.text);
    case Kind::Button:
        return new (std::nothrow) IxButton(window, id, row.text);
    case Kind::Edit:
        return new (std::nothrow) IxEdit(window, id, 0);
    case Kind::Popup:
        return new (std::nothrow) IxPopup(window, id);
    }
    return nullptr;
}

// The row's value among its offered values: the kept text, else the kept key, else the first
// value; nothing without values.
void ChooseRowValue(ImageSearchRow &row) {
    if (row.values.GetCount() == 0)
        return;
    // The text wins over the key, so a saved row finds its value again even if the value's key has
    // changed. With the text "B", key 5 and the values 3 "A" and 7 "B", position 1 is found and
    // the key becomes 7. A text that is not found does not fall back on the key; the first value
    // is taken.
    const int32_t found =
        !row.valueText.IsEmpty() ? row.values.FindText(row.valueText) : row.values.FindKey(row.valueKey);
    const int32_t at = found >= 0 ? found : 0;
    row.valueKey = row.values.GetKeyAt(at);
    row.valueText = *row.values.GetTextAt(at);
}

} // namespace pal_image_browser

using namespace pal_image_browser;

namespace vesk::modPict {

// Only the first character decides. "Yes", "ja" and "10" give 1, "no" and "0" give 0, while "true"
// or an empty text gives the fallback.
int32_t ReadSwitchText(const ZTWString &text, int32_t fallback) {
    if (text.IsEmpty())
        return fallback;
    switch (text.GetText()[0]) {
    case u'1':
    case u'J':
    case u'j':
    case u'Y':
    case u'y':
        return 1;
    case u'0':
    case u'N':
    case u'n':
        return 0;
    default:
        return fallback;
    }
}

// Without a palette-set entry (-1) until the button bar is laid out by that entry.
PalImageBrowser::PalImageBrowser(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId) {}

// The rows get their defaults here, before any control or login exists, so that a layout or search
// that comes early finds defined values.
PalImageBrowserOldImpl::PalImageBrowserOldImpl(IModuleApp &app) : PalImageBrowser(app), m_appImpl(app) {
    m_criteria.ResetRows();
}

// The controls are not deleted here. They are only cut off from the models, which the members' own
// destructors release after this body.
PalImageBrowserOldImpl::~PalImageBrowserOldImpl() {
    // The lists and the tree let go of their models before the models go.
    for (const auto &[id, control] : m_controls)
        if (id == view_pal_image_browser::kDetailList || id == view_pal_image_browser::kUsageList ||
            id == view_pal_image_browser::kMetaDataList)
            static_cast<IxListBox *>(control)->SetListData(nullptr);
        else if (id == view_pal_image_browser::kTree && m_treeController)
            static_cast<IxTreeCtrl *>(control)->SetController(nullptr);
        else if (id == view_pal_image_browser::kImageList)
            static_cast<IxImageList *>(control)->SetData(nullptr);
}

// Each object takes the ones before it in its constructor and is made only if they exist, so the
// one test of the controller covers the whole chain. A failed allocation returns 0 and leaves the
// browser without a tree; the other methods test m_treeController for that case.
int32_t PalImageBrowserOldImpl::CreateTree() {
    m_treeNodes.reset(new (std::nothrow) ZTObjHashTable(kTreeBuckets));
    m_treeSource.reset(m_treeNodes ? new (std::nothrow) HierarchyImageTreeSource(m_appImpl) : nullptr);
    m_treeLoader.reset(m_treeSource ? new (std::nothrow) ImageTreeLoader(*m_treeSource) : nullptr);
    m_treeGroups.reset(m_treeLoader ? new (std::nothrow) ImageTreeGroupLoader(*m_treeLoader, m_treeNodes.get())
                                    : nullptr);
    m_treeController.reset(m_treeGroups ? new (std::nothrow) ImageTreeCtrlData(m_treeNodes.get(), m_treeGroups.get())
                                        : nullptr);
    if (!m_treeController)
        return 0;
    m_treeController->SetPathSource(m_treeSource.get());
    // The icons are registered before the tree widget gets the controller. If either fails, the
    // widget stays without a controller and the code goes back to InitControls, which shows it.
    int32_t rc = m_treeController->AddNodeIcon(kTreeFolderClass, ImageTreeCtrlData::kFolderIcon);
    if (rc == 0)
        rc = m_treeController->AddNodeIcon(kTreeImageClass, ImageTreeCtrlData::kImageIcon);
    if (rc == 0)
        if (IxControl *tree = ControlOf(view_pal_image_browser::kTree))
            static_cast<IxTreeCtrl *>(tree)->SetController(m_treeController.get());
    return rc;
}

void PalImageBrowserOldImpl::ReloadTree() {
    if (!m_treeController || !m_treeLoader)
        return;
    // The chosen folder, or else the chosen image, is chosen again in the tree read anew.
    m_treeLoader->ResetState();
    // Keeping the state is switched off for this one rebuild. RebuildTreeKeepingChoice switches it
    // on again right after Rebuild, so that a later change of the sort order can build from what
    // was kept.
    m_treeLoader->SetKeepState(false);
    RebuildTreeKeepingChoice(1);
}

// The callers have checked the controller and the loader. With reload 1 the tree is read anew,
// with 0 it is built from what the loader still holds.
void PalImageBrowserOldImpl::RebuildTreeKeepingChoice(int32_t reload) {
    // The choice is read before Rebuild, which would otherwise lose it. A chosen folder comes
    // first; the image is asked for only when no folder is chosen, and with neither the selection
    // is cleared.
    int32_t folder = 0, image = 0;
    if (!m_treeController->GetSelectedFolder(folder))
        m_treeController->GetSelectedImage(image);
    const int32_t rc = m_treeController->Rebuild(reload, reload);
    m_treeLoader->SetKeepState(true);
    if (folder != 0)
        m_treeController->SelectFolder(folder);
    else if (image != 0)
        m_treeController->SelectImage(image);
    else
        m_treeController->ClearSelection();
    // Shown last, so that even after a failed rebuild the choice has been put back and the loader
    // keeps its state again.
    if (rc != 0)
        IxErrorAlert(rc);
}

// The column comes from m_views->sortColumn, so ReadSortOrder has to run before this. When
// SetSortOrder answers false the tree is left alone and no rebuild happens.
void PalImageBrowserOldImpl::FollowSortOrderInTree(int32_t sortDirection) {
    if (!m_treeController || !m_treeLoader || !m_views ||
        !m_treeLoader->SetSortOrder(m_views->sortColumn, sortDirection))
        return;
    // Built again from the cache: the expanded folders stay open and the chosen node chosen.
    RebuildTreeKeepingChoice(0);
}

// Only a complete set of controls sets m_controlsReady. OnControlEvent, InitControls, LayoutRows,
// ReadRows and UpdateControls test it and leave a half-made palette alone.
void PalImageBrowserOldImpl::CreateControls() {
    if (const int32_t rc = CreateControlsOrFail()) {
        IxErrorAlert(rc);
        return;
    }
    m_controlsReady = 1;
}

int32_t PalImageBrowserOldImpl::CreateControlsOrFail() {
    // The main controls go in first, then eleven for each of the eight rows. The order in this
    // array is also the order in which they are attached below.
    m_controls.clear();
    for (const ControlRow &row : kMainControls) {
        IxControl *control = MakeControl(this, row.id, row);
        if (!control)
            return ZTErr::ALLOCERR;
        m_controls.emplace_back(row.id, control);
    }
    for (int32_t r = 0; r < kMaxRows; ++r)
        for (const ControlRow &row : kRowControls) {
            IxControl *control = MakeControl(this, RowControlId(r, row.id), row);
            if (!control)
                return ZTErr::ALLOCERR;
            // The ignore-case button has picture 0 in the table and is left out here, because its
            // picture depends on the row's flag. FillRowPopups and LayoutRows set it.
            if (row.kind == Kind::ImageButton && row.picture != 0)
                static_cast<IxImageButton *>(control)->SetValue(row.picture);
            m_controls.emplace_back(RowControlId(r, row.id), control);
        }
    for (const auto &[id, control] : m_controls) {
        // The hierarchy's folder buttons are shown only while the set enables the image tree.
        if (id == view_pal_image_browser::kNewFolder || id == view_pal_image_browser::kEditHierarchy)
            if (const int32_t rc = control->GetActionIds().Add(kImageTreeFeature))
                return rc;
        if (id == view_pal_image_browser::kUsageList || id == view_pal_image_browser::kMetaDataList)
            continue;
        if (const int32_t rc = control->Attach())
            return rc;
        // The criteria layout shows the rows in use.
        if (id >= RowControlId(0, 0) && id <= RowControlId(kMaxRows - 1, 10))
            control->Show(0);
    }
    for (int32_t index = 0; index < kMaxRows; ++index) {
        // Nothing uses these buttons after they are hidden.
        auto *more = new (std::nothrow) IxButton(this, RowMoreButtonId(index), kMoreText);
        if (!more)
            return ZTErr::ALLOCERR;
        ZTDiscard(more->Attach(), "an unused button");
        more->Show(0);
    }
    m_criteria.ResetRows();
    return CreateListModels();
}

// The models are made from the bottom up. Both image lists read from the one m_listSource, and
// m_views refers to both list models, so the source has to come first and m_views last.
int32_t PalImageBrowserOldImpl::CreateListModels() {
    m_listSource.reset(new (std::nothrow) PicturesImageListSource(m_appImpl));
    if (!m_listSource)
        return ZTErr::ALLOCERR;
    m_detailListData.reset(new (std::nothrow) ImageDetailListData("ImageDetailList", nullptr));
    if (!m_detailListData)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = m_detailListData->Init(*m_listSource))
        return rc;
    m_thumbnailData.reset(new (std::nothrow) ImageBrowserImageListData(*m_listSource));
    // Made only over an existing thumbnail model, so that the single test of m_views below also
    // covers a failed allocation of the thumbnails.
    m_views.reset(m_thumbnailData ? new (std::nothrow) ImageBrowserViews(*m_detailListData, *m_thumbnailData)
                                  : nullptr);
    if (!m_views)
        return ZTErr::ALLOCERR;
    IxListBox *usage = nullptr;
    IxListBox *metaData = nullptr;
    // Both lists stand in kMainControls, and CreateControlsOrFail has returned already if one of
    // them could not be made. The two pointers are therefore set after this loop.
    for (const auto &[id, control] : m_controls) {
        if (id == view_pal_image_browser::kUsageList)
            usage = static_cast<IxListBox *>(control);
        else if (id == view_pal_image_browser::kMetaDataList)
            metaData = static_cast<IxListBox *>(control);
    }
    // The code is held back until the usage model exists; a failed allocation of the model is
    // reported in its place.
    const int32_t attached = usage->Attach();
    m_usageListData.reset(new (std::nothrow) ImageUsageData("UsageList", nullptr));
    if (!m_usageListData)
        return ZTErr::ALLOCERR;
    if (attached)
        return attached;
    if (const int32_t rc = m_usageListData->DefineColumns())
        return rc;
    metaData->SetDisplayParams(kLabels | 772, kLabels | 773);
    // The metadata list's own attach error is not passed on.
    if (metaData->Attach() != 0)
        return ZTErr::ALLOCERR;
    m_metaDataListData.reset(new (std::nothrow) ImageMetaDataData("PalMediaMetaDataList", nullptr));
    if (!m_metaDataListData)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = m_metaDataListData->DefineColumns())
        return rc;
    // The metadata list gets its model here, the usage list not before InitControls.
    metaData->SetListData(m_metaDataListData.get());
    return 0;
}

// Connects the finished controls with pictures and models. It needs the models of CreateListModels
// and ends with the tree and the first computation of the buttons.
void PalImageBrowserOldImpl::InitControls() {
    if (!m_controlsReady)
        return;
    for (const auto &[id, control] : m_controls) {
        for (const ControlRow &row : kMainControls)
            if (row.id == id && row.kind == Kind::ImageButton && row.picture != 0)
                static_cast<IxImageButton *>(control)->SetValue(
                    id == view_pal_image_browser::kCriteriaToggle && !m_criteria.criteriaShown ? kCriteriaClosedPicture
                                                                                               : row.picture);
        if (id == view_pal_image_browser::kUsageList)
            static_cast<IxListBox *>(control)->SetListData(m_usageListData.get());
        else if (id == view_pal_image_browser::kImageList) {
            // The thumbnails start visible and the detail list hidden. ShowLists sets both by the
            // user's setting once LoadSettings has read it.
            static_cast<IxImageList *>(control)->SetData(m_thumbnailData.get());
            control->Show(1);
        } else if (id == view_pal_image_browser::kDetailList) {
            static_cast<IxListBox *>(control)->SetListData(m_detailListData.get());
            // The first search asks the connector for the order the list starts in.
            if (m_detailListData && m_views) {
                // The sort column is a position, and the user can move columns. So the sort number
                // is first turned into a column id and that into its present position.
                m_detailListData->SetSortColumn(
                    m_detailListData->GetColumnPosition(ColumnOfSortField(m_views->sortField)));
                m_detailListData->m_sortDescending = m_views->sortDirection;
            }
            control->Show(0);
        }
    }
    // A tree that cannot be made is reported but does not stop the start; the rest of the browser
    // works without it.
    if (const int32_t rc = CreateTree())
        IxErrorAlert(rc);
    UpdateControls();
}

// Chooses the action by widget id; the event code matters for the image lists and the tree. The
// handlers return their code and errors are shown here. A cancel is turned into 0 by many handlers
// themselves, and where one passes it on the branch filters it. The controls of the criteria rows
// end in the default branch.
void PalImageBrowserOldImpl::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_controlsReady) {
        ReportErrorOrLog(ZTErr::ALLOCERR, 0);
        return;
    }
    switch (widgetId) {
    case view_pal_image_browser::kFind:
    case view_pal_image_browser::kFindAdditional:
    case view_pal_image_browser::kSearchInResults:
        // A search result belongs to no folder. Forgetting the folder first also lets the user
        // choose the same folder again afterwards and get its images.
        ResetFolder();
        // The mode is the distance from kFind, so the three button ids must stay consecutive and
        // in the order kSearchFind 0, kSearchAdditional 1, kSearchInResults 2.
        if (const int32_t rc = SearchImages(widgetId - view_pal_image_browser::kFind))
            ReportErrorOrLog(rc, 0);
        UpdateControls();
        break;
    case view_pal_image_browser::kPutIntoBox:
        // CMDCANC is the user's own answer in a dialog, not a failure, so no error is shown for
        // it.
        if (const int32_t rc = PlaceImageIntoSelectedFrame(); rc != 0 && rc != ZTErr::CMDCANC)
            ReportErrorOrLog(rc, 0);
        UpdateControls();
        break;
    case view_pal_image_browser::kEditAsset:
        // With a folder chosen in the tree the button edits that folder's name.
        if (const int32_t folder = SelectedTreeFolder(); folder != 0) {
            // Without the right to manage folders the click does nothing and shows no error.
            if (const int32_t rc = MayManageFolders() ? EditFolder(folder) : 0)
                ReportErrorOrLog(rc, 0);
        } else if (const int32_t rc = EditImage()) {
            ReportErrorOrLog(rc, 0);
        }
        UpdateControls();
        break;
    case view_pal_image_browser::kCheckOut:
    case view_pal_image_browser::kCheckIn:
        if (const int32_t rc = widgetId == view_pal_image_browser::kCheckOut ? CheckOutImages() : CheckInImages())
            ReportErrorOrLog(rc, 0);
        UpdateControls();
        break;
    case view_pal_image_browser::kSendJob:
        if (const int32_t rc = SendJobForImages())
            ReportErrorOrLog(rc, 0);
        UpdateControls();
        break;
    case view_pal_image_browser::kCopyAsset:
        if (const int32_t rc = CopyImage())
            ReportErrorOrLog(rc, 0);
        UpdateControls();
        break;
    case view_pal_image_browser::kImageList:
        if (event == kImageSelectionChanged) {
            if (const int32_t rc = ReadThumbnailSelection())
                ReportErrorOrLog(rc, 0);
            UpdateControls();
        } else if (event == kThumbnailOpened && m_selectedKeys.GetCount() > 0) {
            if (const int32_t rc = EditImage())
                ReportErrorOrLog(rc, 0);
            UpdateControls();
        }
        break;
    case view_pal_image_browser::kDetailList:
        // The hidden detail list's selection is not the user's.
        if (event == kImageSelectionChanged && m_settings.thumbnailView == 0) {
            if (const int32_t rc = ReadDetailSelection())
                ReportErrorOrLog(rc, 0);
            UpdateControls();
        } else if (event == kDetailRowOpened) {
            if (const int32_t rc = EditImage())
                ReportErrorOrLog(rc, 0);
            UpdateControls();
        } else if (event == kDetailColumnMoved || event == kDetailSortChanged) {
            // The list sorted itself by the clicked header and kept its selection; the search and
            // the tree follow its order.
            int32_t sortField = 0, sortDirection = 0;
            // The sort column is kept as a position. A moved column can change which position that
            // is, so the order is read again after a move as well as after a click on a header.
            ReadSortOrder(sortField, sortDirection);
            if (m_detailListData)
                if (const int32_t rc = m_detailListData->RetitleColumns(m_selectedKeys))
                    ReportErrorOrLog(rc, 0);
            FollowSortOrderInTree(sortDirection);
        }
        break;
    case view_pal_image_browser::kTree:
        if (event == kImageSelectionChanged) {
            if (const int32_t rc = OnTreeSelection())
                ReportErrorOrLog(rc, 0);
        } else if (event == kTreeNodeOpened) {
            // A folder's name is edited, with the right to manage folders; an image's data.
            if (const int32_t folder = SelectedTreeFolder(); folder != 0) {
                if (const int32_t rc = MayManageFolders() ? EditFolder(folder) : 0)
                    ReportErrorOrLog(rc, 0);
            } else if (int32_t image = 0; m_treeController && m_treeController->GetSelectedImage(image)) {
                // GetSelectedImage only tells that an image node is meant. EditImage takes its key
                // from m_selectedKeys, which the selection event that came before has set through
                // OnTreeSelection.
                if (const int32_t rc = EditImage())
                    ReportErrorOrLog(rc, 0);
            }
        }
        UpdateControls();
        break;
    case view_pal_image_browser::kRefreshThumbnails:
        if (const int32_t rc = RefreshListedImages())
            ReportErrorOrLog(rc, 0);
        UpdateControls();
        break;
    case view_pal_image_browser::kNewFolder:
        if (const int32_t rc = CreateFolder())
            ReportErrorOrLog(rc, 0);
        UpdateControls();
        break;
    case view_pal_image_browser::kEditHierarchy: {
        // The dialog works on the hierarchy itself and not on this palette's tree, so the tree is
        // reloaded after OK and left as it is after an error or a cancel.
        DlgEditImageTree dialog(m_appImpl);
        const int32_t rc = dialog.DoModal();
        if (rc != 0)
            ReportErrorOrLog(rc, 0);
        // Every change was saved already; the tree shows them now.
        else if (dialog.GetResult() == dialog.GetOkButtonId())
            ReloadTree();
        UpdateControls();
        break;
    }
    case view_pal_image_browser::kAssignToObject:
        if (const int32_t rc = AssignImagesToContext())
            ReportErrorOrLog(rc, 0);
        UpdateControls();
        break;
    case view_pal_image_browser::kPreview:
        // The preview gets the listed keys beside the selected ones. Nothing in the browser
        // changes, so the buttons are not computed again.
        if (ModPictUIPtr module; module)
            if (const int32_t rc = module->ShowInPreviewPalette(m_listedKeys, m_selectedKeys, 0))
                ReportErrorOrLog(rc, 0);
        break;
    case view_pal_image_browser::kPrint:
        PrintContactSheet();
        break;
    case view_pal_image_browser::kImportLightTable:
        // The asset import palette, made at start-up beside the browser.
        if (IxWindowManager *windows = IxWindowManager::Get())
            if (auto *import = dynamic_cast<IxPallete *>(windows->FindWindow(ModPictUIImport::kWindowId)))
                import->ShowPanel();
        break;
    case view_pal_image_browser::kCreateComponent:
        if (const int32_t rc = CreateComponent(); rc != 0 && rc != ZTErr::CMDCANC)
            ReportErrorOrLog(rc, 0);
        UpdateControls();
        break;
    case view_pal_image_browser::kFindVariants:
    case view_pal_image_browser::kFindOriginal:
    case view_pal_image_browser::kShowCheckedOut:
    case view_pal_image_browser::kRemoveFromLightTable:
        // Of these four the checked-out list alone forgets the folder up front.
        // RemoveSelectedImages does it itself, after the shorter list is shown.
        if (widgetId == view_pal_image_browser::kShowCheckedOut)
            ResetFolder();
        if (const int32_t rc = widgetId == view_pal_image_browser::kFindVariants     ? FindVariants()
                               : widgetId == view_pal_image_browser::kFindOriginal   ? FindOriginal()
                               : widgetId == view_pal_image_browser::kShowCheckedOut ? ShowCheckedOutImages()
                                                                                     : RemoveSelectedImages())
            ReportErrorOrLog(rc, 0);
        UpdateControls();
        break;
    case view_pal_image_browser::kSelectAll:
    case view_pal_image_browser::kShowDocumentAssets:
    case view_pal_image_browser::kDeleteAssets:
    case view_pal_image_browser::kExportAssets:
    case view_pal_image_browser::kFileView:
        // Document images come from no folder, so the folder choice goes before they are listed.
        // The other actions here keep it.
        if (widgetId == view_pal_image_browser::kShowDocumentAssets)
            ResetFolder();
        if (const int32_t rc = widgetId == view_pal_image_browser::kSelectAll            ? SelectAll()
                               : widgetId == view_pal_image_browser::kShowDocumentAssets ? ShowDocumentImages()
                               : widgetId == view_pal_image_browser::kDeleteAssets       ? DeleteImages()
                               : widgetId == view_pal_image_browser::kFileView           ? ViewFiles()
                                                                                         : ExportImages())
            ReportErrorOrLog(rc, 0);
        UpdateControls();
        break;
    case view_pal_image_browser::kProofPrint:
        // The contact sheet of the selected images, laid out as the print dialog chooses.
        if (m_selectedKeys.GetCount() > 0) {
            ModPictUIPtr module;
            // The module has shown a failure already.
            if (module)
                ZTDiscard(module->PrintImages(m_selectedKeys), "shown where it happened");
        }
        break;
    case view_pal_image_browser::kToggleView:
        // The selection the list now shown holds goes over to the other view.
        if (ShownListAttached())
            if (ZTKeyArr shown; GetSelectedKeys(shown, 1) == 0)
                ZTDiscard(m_selectedKeys.CopyFrom(shown), "the remembered selection stays when it cannot be copied");
        // From here on GetSelectedKeys and SelectKeys mean the other view. That is why the
        // selection of the old view had to be read before this line.
        m_settings.thumbnailView = m_settings.thumbnailView ? 0 : 1;
        ShowLists();
        // The thumbnails are made only while they are shown: they follow the detail list now.
        if (m_settings.thumbnailView && m_thumbnailData && m_detailListData)
            if (const int32_t rc = m_thumbnailData->LoadListImages(*m_detailListData))
                ReportErrorOrLog(rc, 0);
        {
            int32_t sortField = 0, sortDirection = 0;
            ReadSortOrder(sortField, sortDirection);
            FollowSortOrderInTree(sortDirection);
        }
        // The view now shown highlights the same selection.
        if (ZTKeyArr selected; selected.CopyFrom(m_selectedKeys) == 0)
            if (const int32_t rc = SelectKeys(selected))
                ReportErrorOrLog(rc, 0);
        break;
    case view_pal_image_browser::kUsageToggle:
    case view_pal_image_browser::kMetaDataToggle:
        if (const int32_t rc =
                widgetId == view_pal_image_browser::kUsageToggle ? ToggleUsageList() : ToggleMetaDataList())
            ReportErrorOrLog(rc, 0);
        break;
    case view_pal_image_browser::kHistoryBack:
    case view_pal_image_browser::kHistoryForward:
        // Typed values are taken into m_criteria first, because the history is handed that object
        // and replaces its rows.
        ReadRows();
        if (widgetId == view_pal_image_browser::kHistoryBack ? m_history.Back(m_criteria)
                                                             : m_history.Forward(m_criteria)) {
            // The rows that come back hold keys and texts but not the lists of their popups. The
            // lists are made here, before LayoutRows shows them.
            if (const int32_t rc = ApplyLoadedRowKinds())
                ReportErrorOrLog(rc, 0);
            LayoutRows(true);
        }
        UpdateControls();
        break;
    case view_pal_image_browser::kSaveQuery:
    case view_pal_image_browser::kDeleteQuery:
        if (const int32_t rc = SaveOrDeleteQuery(widgetId == view_pal_image_browser::kSaveQuery))
            ReportErrorOrLog(rc, 0);
        UpdateControls();
        break;
    case view_pal_image_browser::kQueryPopup:
        if (const int32_t rc = LoadChosenQuery())
            ReportErrorOrLog(rc, 0);
        UpdateControls();
        break;
    case view_pal_image_browser::kResetQuery: {
        // The tree closed, its selection cleared and read again, one default row (none in the
        // edition without criteria).
        if (m_treeController)
            m_treeController->ClearSelection();
        ReloadTree();
        // KeepListHeights measures the part of the palette below this top. It has to be read
        // before the rows change, since a layout moves the tree.
        const int32_t treeTop = TreeTop();
        m_criteria.rowCount = m_dunkaEdition ? 0 : 1;
        for (ImageSearchRow &row : m_criteria.rows)
            row.Reset();
        ShowCriteriaToggle();
        KeepListHeights(treeTop);
        LayoutRows(true);
        UpdateControls();
        break;
    }
    case view_pal_image_browser::kCriteriaToggle: {
        // Read before the flag is flipped: ReadRows does nothing while the area is closed, so
        // closing first would lose the texts still in the edits.
        ReadRows();
        const int32_t treeTop = TreeTop();
        m_criteria.criteriaShown = m_criteria.criteriaShown ? 0 : 1;
        ShowCriteriaToggle();
        KeepListHeights(treeTop);
        LayoutRows(true);
        break;
    }
    case view_pal_image_browser::kTreeSplitter:
        if (IxControl *bar = ControlOf(widgetId)) {
            int32_t x = 0, y = 0, w = 0, h = 0;
            bar->GetPosition(x, y);
            bar->GetSize(w, h);
            // The control has been moved already. LayoutLists reads its place again and fits the
            // tree and the lists to it.
            RelayoutAfterSplitter(x, y, w, h);
        }
        break;
    case view_pal_image_browser::kUsageSplitter:
    case view_pal_image_browser::kMetaDataSplitter:
        OnInfoSplitterMoved(widgetId == view_pal_image_browser::kUsageSplitter);
        break;
    default:
        if (widgetId >= RowControlId(0, 0) && widgetId <= RowControlId(kMaxRows - 1, kRowRemove)) {
            // Takes the id apart again. An id 31 behind the first one gives row 31 / 11 = 2 and
            // offset 31 % 11 = 9, the add button of the third row. The eleven offsets per row must
            // match kRowControls.
            const int32_t row = (widgetId - RowControlId(0, 0)) / 11, offset = (widgetId - RowControlId(0, 0)) % 11;
            if (offset == kRowFieldPopup || offset == kRowItemPopup || offset == kRowSubItemPopup ||
                offset == kRowOperatorPopup || offset == kRowValuePopup || offset == kRowIgnoreCase) {
                OnRowEvent(row, offset);
            } else if (offset == kRowAdd || offset == kRowRemove) {
                ReadRows();
                const int32_t treeTop = TreeTop();
                // Both functions work on m_criteria alone. The palette's height and the controls
                // follow only if they answer true.
                if (offset == kRowAdd ? AddRowCopy(m_criteria, row) : RemoveRow(m_criteria, row)) {
                    KeepListHeights(treeTop);
                    LayoutRows(true);
                }
            }
        }
        break;
    }
}

// Works on the name typed into the edit, not on the popup's choice.
int32_t PalImageBrowserOldImpl::SaveOrDeleteQuery(bool save) {
    ZTWConfig *ini = m_appImpl.GetUiConfig();
    IxControl *edit = ControlOf(view_pal_image_browser::kQueryNameEdit);
    if (!ini || !edit)
        return 0;
    ZTWString name;
    static_cast<IxEdit *>(edit)->GetText(name);
    ReadRows();
    const int32_t rc =
        save ? SaveNamedQuery(*ini, m_queryNames, name, m_criteria) : DeleteNamedQuery(*ini, m_queryNames, name);
    // Filled after a failure too, so that the popup shows the names m_queryNames holds now.
    // Otherwise its positions could differ from those LoadChosenQuery looks up.
    FillQueryPopup();
    return rc;
}

// The popup's position is used directly as the position in m_queryNames, so the two must hold the
// same entries in the same order. Without a valid choice the rows stay as they are.
int32_t PalImageBrowserOldImpl::LoadChosenQuery() {
    ZTWConfig *ini = m_appImpl.GetUiConfig();
    IxControl *popup = ControlOf(view_pal_image_browser::kQueryPopup);
    if (!ini || !popup)
        return 0;
    const int32_t index = static_cast<IxPopup *>(popup)->GetSelectedIndex();
    if (index < 0 || index >= m_queryNames.GetCount())
        return 0;
    const ZTWString name = *m_queryNames.GetTextAt(index);
    // Save and delete take the name from the edit, and LayoutRows uses it to choose the popup's
    // entry again after a refill.
    if (IxControl *edit = ControlOf(view_pal_image_browser::kQueryNameEdit))
        static_cast<IxEdit *>(edit)->SetText(name);
    // The error is kept and the work goes on: the toggle and the rows have to show what m_criteria
    // holds now, even after a load that failed. The first error is the one returned.
    int32_t rc = LoadQuery(*ini, name, m_criteria);
    ShowCriteriaToggle();
    if (const int32_t applied = ApplyLoadedRowKinds(); rc == 0)
        rc = applied;
    LayoutRows(true);
    return rc;
}

void PalImageBrowserOldImpl::ShowCriteriaToggle() {
    if (IxControl *toggle = ControlOf(view_pal_image_browser::kCriteriaToggle))
        static_cast<IxImageButton *>(toggle)->SetValue(m_criteria.criteriaShown ? kCriteriaOpenPicture
                                                                                : kCriteriaClosedPicture);
}

// Puts the first name in front. LayoutRows then moves the choice to the name in the edit, if there
// is one by that name.
void PalImageBrowserOldImpl::FillQueryPopup() {
    if (IxControl *popup = ControlOf(view_pal_image_browser::kQueryPopup))
        static_cast<IxPopup *>(popup)->SetItems(m_queryNames, 0);
}

// Turns the settings into visible controls: exactly one of the two image views, and the usage and
// metadata lists with their split bars. The space is divided afterwards, because it depends on
// what is shown.
void PalImageBrowserOldImpl::ShowLists() {
    // m_views has a view flag of its own, which must follow m_settings.thumbnailView.
    // ShowCurrentList sets it in the same way.
    if (m_views)
        m_views->thumbnailView = m_settings.thumbnailView != 0;
    const std::pair<int32_t, int32_t> shown[] = {{view_pal_image_browser::kImageList, m_settings.thumbnailView != 0},
                                                 {view_pal_image_browser::kDetailList, m_settings.thumbnailView == 0},
                                                 {view_pal_image_browser::kUsageSplitter, m_settings.showUsage},
                                                 {view_pal_image_browser::kUsageList, m_settings.showUsage},
                                                 {view_pal_image_browser::kMetaDataSplitter, m_settings.showMetaData},
                                                 {view_pal_image_browser::kMetaDataList, m_settings.showMetaData}};
    for (const auto &[id, flag] : shown)
        if (IxControl *control = ControlOf(id))
            control->Show(flag ? 1 : 0);
    LayoutLists();
}

// Divides the palette from top to bottom: criteria rows, image lists beside the tree, info line,
// usage list, metadata list. It moves nothing until both the bar's layout and the panel's size are
// known. Both image views get the same frame, so that a change of view finds its place.
void PalImageBrowserOldImpl::LayoutLists() {
    IxControl *images = ControlOf(view_pal_image_browser::kImageList),
              *details = ControlOf(view_pal_image_browser::kDetailList),
              *tree = ControlOf(view_pal_image_browser::kTree);
    if (!images || !details)
        return;
    int32_t width = 0, height = 0;
    GetSize(width, height);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    images->GetFrame(left, top, right, bottom);
    int32_t treeWidth = 0, treeHeight = 0;
    if (tree)
        tree->GetSize(treeWidth, treeHeight);
    // The tree reaches to the split bar between tree and lists, the lists start behind it.
    if (IxControl *bar = ControlOf(view_pal_image_browser::kTreeSplitter)) {
        int32_t barX = 0, barY = 0, barWidth = 0, barHeight = 0;
        bar->GetPosition(barX, barY);
        bar->GetSize(barWidth, barHeight);
        // A bar at 180 with width 6 makes the tree 180 wide and starts the lists at 186. A bar at
        // 0 or one that reaches past the right edge is not used; the present tree width and list
        // edge stay then.
        if (barX > 0 && barX + barWidth < right) {
            treeWidth = barX;
            left = barX + barWidth;
        }
    }
    // The list area starts under the criteria rows in use, so that no row reaches into it; before
    // the bar is laid out there is no criteria top, and the kept heights wait for the first layout.
    if (m_criteriaTop <= 0)
        return;
    const int32_t rowHeight = MeasureRowHeight();
    int32_t stripWidth = 0, stripHeight = 0;
    IxControl *strip = ControlOf(view_pal_image_browser::kCriteriaToggle);
    if (strip)
        strip->GetSize(stripWidth, stripHeight);
    // The top follows from the criteria rows and the strip, not from where the lists stand now.
    // Repeated layouts therefore do not drift.
    top = ListTop(rowHeight, stripHeight);
    // Before the host gave the panel its size there is nothing to divide.
    if (width <= 0 || height <= top)
        return;
    PlaceCriteriaFrame(width, top, rowHeight, strip, stripHeight);
    const InfoListLayout layout =
        LayoutInfoLists(height, top, treeHeight, m_settings.showUsage != 0, m_settings.showMetaData != 0,
                        m_settingsApplied != 0, m_settings.usageListHeight, m_settings.metaDataListHeight);
    // Heights read from the settings are marked as such for one layout. The early returns above
    // leave the mark set, so a layout that came too soon does not use it up.
    m_settingsApplied = 0;
    images->SetFrame(left, top, right, top + layout.mainHeight);
    details->SetFrame(left, top, right, top + layout.mainHeight);
    if (tree) {
        tree->MoveTo(0, top);
        tree->SetSize(treeWidth, layout.mainHeight);
    }
    if (IxControl *splitter = ControlOf(view_pal_image_browser::kTreeSplitter)) {
        int32_t w = 0, h = 0, x = 0, y = 0;
        splitter->GetSize(w, h);
        splitter->GetPosition(x, y);
        // The bar keeps its x, which is the user's choice; only its top and height follow the
        // lists.
        splitter->MoveTo(x, top);
        splitter->SetSize(w, layout.mainHeight - 1);
    }
    // The info line is 14 high, with a margin of 4 on both sides. OnInfoSplitterMoved reckons with
    // the same 14, so change both together.
    if (IxControl *info = ControlOf(view_pal_image_browser::kInfoText))
        info->SetFrame(4, layout.infoTop, width - 4, layout.infoTop + 14);
    const struct {
        int32_t splitter, list, splitterTop, listTop, listHeight;
    } lists[] = {{view_pal_image_browser::kUsageSplitter, view_pal_image_browser::kUsageList, layout.usageSplitterTop,
                  layout.usageTop, layout.usageHeight},
                 {view_pal_image_browser::kMetaDataSplitter, view_pal_image_browser::kMetaDataList,
                  layout.metaDataSplitterTop, layout.metaDataTop, layout.metaDataHeight}};
    // A height of 0 or less means that the list is not laid out; it and its split bar stay where
    // they are. Otherwise the bar fills the gap between its own top and the top of its list.
    for (const auto &entry : lists) {
        if (entry.listHeight <= 0)
            continue;
        if (IxControl *splitter = ControlOf(entry.splitter))
            splitter->SetFrame(0, entry.splitterTop, width, entry.listTop);
        if (IxControl *list = ControlOf(entry.list))
            list->SetFrame(0, entry.listTop, width, entry.listTop + entry.listHeight);
    }
    UpdateSplitterLimits();
}

// Tells the two horizontal split bars how far they may go, from the places the controls have now.
// It has to run after each change of the layout, as LayoutLists and OnInfoSplitterMoved do.
void PalImageBrowserOldImpl::UpdateSplitterLimits() {
    int32_t treeX = 0, treeTop = 0, treeWidth = 0, treeHeight = 0;
    if (IxControl *tree = ControlOf(view_pal_image_browser::kTree)) {
        tree->GetPosition(treeX, treeTop);
        tree->GetSize(treeWidth, treeHeight);
    }
    int32_t metaWidth = 0, metaHeight = 0;
    if (IxControl *meta = ControlOf(view_pal_image_browser::kMetaDataList))
        meta->GetSize(metaWidth, metaHeight);
    const bool usage = m_settings.showUsage != 0, metaData = m_settings.showMetaData != 0;
    // The second limit grows by the metadata list and its bar while they are shown: with a list
    // 150 high it is 106 + 150 + 6 = 262, without the list 106.
    if (IxControl *bar = ControlOf(view_pal_image_browser::kUsageSplitter); bar && usage)
        static_cast<IxSplitBar *>(bar)->SetRange(treeTop + 114, 106 + (metaData ? metaHeight + 6 : 0));
    // With the usage list in between, the first limit counts from the tree's bottom. A tree at 100
    // with height 300 gives 520; without the usage list it is 100 + 114 = 214.
    if (IxControl *bar = ControlOf(view_pal_image_browser::kMetaDataSplitter); bar && metaData)
        static_cast<IxSplitBar *>(bar)->SetRange(usage ? treeTop + treeHeight + 120 : treeTop + 114, 106);
}

// The arguments are not used. LayoutRows ends in LayoutLists, which asks the split bar itself for
// its place, so the bar must have been moved before this is called.
void PalImageBrowserOldImpl::RelayoutAfterSplitter(int32_t, int32_t, int32_t, int32_t) {
    LayoutRows(true);
}

// Moves just the edges that touch the bar: what lies above ends at it and the list below starts
// behind it. With the bar at 400 the image area ends at 386, the info line takes 386 to 400 and
// the list begins at 406.
void PalImageBrowserOldImpl::OnInfoSplitterMoved(bool usage) {
    IxControl *bar =
        ControlOf(usage ? view_pal_image_browser::kUsageSplitter : view_pal_image_browser::kMetaDataSplitter);
    if (!bar)
        return;
    int32_t barX = 0, barTop = 0;
    bar->GetPosition(barX, barTop);
    // Changes the lower edge and keeps the other three.
    const auto endAt = [this](int32_t id, int32_t bottom) {
        if (IxControl *control = ControlOf(id)) {
            int32_t l = 0, t = 0, r = 0, b = 0;
            control->GetFrame(l, t, r, b);
            control->SetFrame(l, t, r, bottom);
        }
    };
    const auto startAt = [this](int32_t id, int32_t top) {
        if (IxControl *control = ControlOf(id)) {
            int32_t l = 0, t = 0, r = 0, b = 0;
            control->GetFrame(l, t, r, b);
            control->SetFrame(l, top, r, b);
        }
    };
    // The metadata bar has the usage list above it when that is shown. In the other cases the
    // image area with its info line is the neighbour.
    if (!usage && m_settings.showUsage != 0) {
        endAt(view_pal_image_browser::kUsageList, barTop);
    } else {
        // The tree, the shown image list and the split bar beside them end above the info line.
        endAt(view_pal_image_browser::kTree, barTop - 14);
        // The hidden view is left alone; ShowLists runs LayoutLists when the view changes, and
        // that gives both views their frame.
        endAt(m_settings.thumbnailView ? view_pal_image_browser::kImageList : view_pal_image_browser::kDetailList,
              barTop - 14);
        endAt(view_pal_image_browser::kTreeSplitter, barTop - 14);
        if (IxControl *info = ControlOf(view_pal_image_browser::kInfoText)) {
            int32_t l = 0, t = 0, r = 0, b = 0;
            info->GetFrame(l, t, r, b);
            info->SetFrame(l, barTop - 14, r, barTop - 14 + (b - t));
        }
    }
    startAt(usage ? view_pal_image_browser::kUsageList : view_pal_image_browser::kMetaDataList, barTop + 6);
    // The limits depend on the heights just changed, so they are set again before the next drag.
    UpdateSplitterLimits();
    // The new heights go into the settings, where the next LayoutLists and SaveSettings find them.
    int32_t w = 0, h = 0;
    if (m_settings.showUsage != 0)
        if (IxControl *list = ControlOf(view_pal_image_browser::kUsageList)) {
            list->GetSize(w, h);
            m_settings.usageListHeight = h;
        }
    // The usage bar does not touch the metadata list, so its height is written back only after the
    // other bar has moved.
    if (!usage && m_settings.showMetaData != 0)
        if (IxControl *list = ControlOf(view_pal_image_browser::kMetaDataList)) {
            list->GetSize(w, h);
            m_settings.metaDataListHeight = h;
        }
}

int32_t PalImageBrowserOldImpl::ListTop(int32_t rowHeight, int32_t stripHeight) const {
    // In the edition without criteria, or with the area closed, the top is computed for no rows,
    // whatever rowCount still holds.
    const bool criteriaShown = m_criteria.criteriaShown != 0 && m_dunkaEdition == 0;
    return ListAreaTop(m_criteriaTop, stripHeight, rowHeight, criteriaShown ? ClampRowCount(m_criteria.rowCount) : 0,
                       criteriaShown);
}

// The tree starts where the lists start, so its y stands for the top of the whole list area.
// Without a tree it is 0.
int32_t PalImageBrowserOldImpl::TreeTop() const {
    int32_t x = 0, y = 0;
    if (IxControl *tree = ControlOf(view_pal_image_browser::kTree))
        tree->GetPosition(x, y);
    return y;
}

// Call it after m_criteria has changed, with the tree top read before the change. It does nothing
// until the button bar has been laid out.
void PalImageBrowserOldImpl::KeepListHeights(int32_t treeTop) {
    if (m_criteriaTop <= 0)
        return;
    int32_t stripWidth = 0, stripHeight = 0;
    if (IxControl *strip = ControlOf(view_pal_image_browser::kCriteriaToggle))
        strip->GetSize(stripWidth, stripHeight);
    int32_t width = 0, height = 0;
    GetSize(width, height);
    // The palette grows or shrinks by what the criteria area does, so that the lists below keep
    // their heights.
    const int32_t wanted = ListTop(MeasureRowHeight(), stripHeight) + height - treeTop;
    if (width > 0 && wanted != height)
        SetSize(width, wanted);
}

// Places what belongs to the criteria area but to no single row. LayoutLists calls it with the top
// it has just computed, so both use the same numbers.
void PalImageBrowserOldImpl::PlaceCriteriaFrame(int32_t width, int32_t listTop, int32_t rowHeight, IxControl *strip,
                                                int32_t stripHeight) {
    if (strip) {
        // The strip ends one pixel above the lists: with the lists at 230 and a strip 12 high it
        // starts at 217. It is as wide as the palette less the criteria margin on both sides.
        strip->MoveTo(m_criteriaLeft, listTop - stripHeight - 1);
        strip->SetSize(width - 2 * m_criteriaLeft, stripHeight);
    }
    // The saved queries sit between the bar and the first row.
    const int32_t queryTop = m_criteriaTop - rowHeight - 7;
    for (const int32_t id : {view_pal_image_browser::kHistoryBack, view_pal_image_browser::kHistoryForward,
                             view_pal_image_browser::kSaveQuery, view_pal_image_browser::kDeleteQuery,
                             view_pal_image_browser::kQueryNameEdit, view_pal_image_browser::kQueryPopup,
                             view_pal_image_browser::kResetQuery})
        if (IxControl *control = ControlOf(id)) {
            int32_t x = 0, y = 0;
            control->GetPosition(x, y);
            control->MoveTo(x, queryTop + (id == view_pal_image_browser::kQueryNameEdit ? 1 : 0));
        }
    IxControl *reset = ControlOf(view_pal_image_browser::kResetQuery),
              *remove = ControlOf(view_pal_image_browser::kDeleteQuery);
    if (reset && remove) {
        int32_t resetWidth = 0, h = 0, removeX = 0, y = 0, removeWidth = 0;
        reset->GetSize(resetWidth, h);
        remove->GetPosition(removeX, y);
        remove->GetSize(removeWidth, h);
        // The reset button goes to the right edge, but only if more than 8 pixels stay free behind
        // the delete button. In a narrow palette it keeps the x it has.
        const int32_t right = width - resetWidth - 4;
        if (right > removeX + removeWidth + 8)
            reset->MoveTo(right, queryTop);
    }
}

// shown refers to the setting itself. It is flipped before the list is filled, because
// UpdateUsageList passes the setting on to the model.
int32_t PalImageBrowserOldImpl::ToggleInfoList(int32_t &shown, int32_t listId, int32_t splitterId, bool usage) {
    IxControl *list = ControlOf(listId), *splitter = ControlOf(splitterId);
    shown = shown ? 0 : 1;
    if (list)
        list->Show(1);
    // A list that cannot be filled stays shown as it is, and the palette keeps its size.
    if (shown)
        if (const int32_t rc = usage ? UpdateUsageList(0) : UpdateMetaDataList())
            return rc;
    // Measured while the list is visible and before its final state is set. The height decides by
    // how much the palette grows or shrinks.
    int32_t listWidth = 0, listHeight = 0;
    if (list) {
        list->GetSize(listWidth, listHeight);
        list->Show(shown);
    }
    if (splitter)
        splitter->Show(shown);
    // The palette grows or shrinks by the list and its split bar, so that the image lists above keep
    // their height; at its greatest height it still changes by one, which lays it out again.
    constexpr int32_t kSplitBar = 6;
    int32_t width = 0, height = 0;
    GetSize(width, height);
    // The limits depend on which lists are shown, and that has just changed. m_maxHeight is needed
    // two lines further on.
    GetSizeLimits();
    // With a palette 700 high and a list of 150, closing gives 700 - 150 - 6 = 544 and opening
    // gives 856. Opening at 900 is cut to the greatest height 1000, and at 1000 it gives 999.
    int32_t wanted = height - listHeight - kSplitBar;
    if (shown)
        wanted = height >= m_maxHeight ? m_maxHeight - 1 : std::min(height + listHeight + kSplitBar, m_maxHeight);
    SetSize(width, wanted);
    // Called here as well, so that the lists are divided even if the new size is the same as the
    // old one.
    LayoutLists();
    RedrawInfoLists();
    return 0;
}

int32_t PalImageBrowserOldImpl::ToggleUsageList() {
    return ToggleInfoList(m_settings.showUsage, view_pal_image_browser::kUsageList,
                          view_pal_image_browser::kUsageSplitter, true);
}

int32_t PalImageBrowserOldImpl::ToggleMetaDataList() {
    return ToggleInfoList(m_settings.showMetaData, view_pal_image_browser::kMetaDataList,
                          view_pal_image_browser::kMetaDataSplitter, false);
}

// Redraws and enables each shown list together with its split bar. Hidden ones are passed over.
void PalImageBrowserOldImpl::RedrawInfoLists() {
    const std::pair<int32_t, int32_t> lists[] = {
        {view_pal_image_browser::kUsageSplitter, view_pal_image_browser::kUsageList},
        {view_pal_image_browser::kMetaDataSplitter, view_pal_image_browser::kMetaDataList}};
    const int32_t shown[] = {m_settings.showUsage, m_settings.showMetaData};
    for (size_t i = 0; i < std::size(lists); ++i) {
        if (!shown[i])
            continue;
        for (const int32_t id : {lists[i].first, lists[i].second})
            if (IxControl *control = ControlOf(id)) {
                control->Invalidate();
                control->Enable(1);
            }
    }
}

// m_infoKeys is a copy of the selection at this moment, and both info lists read it. They go on
// describing these images until this is called again, even if the selection changes meanwhile.
int32_t PalImageBrowserOldImpl::UpdateSelectionInfo() {
    if (const int32_t rc = m_infoKeys.CopyFrom(m_selectedKeys))
        return rc;
    if (const int32_t rc = UpdateUsageList(0))
        return rc;
    return UpdateMetaDataList();
}

// The model gets the shown flag and the force flag and decides by them what to read. Without a
// login there is no factory and the list stays as it is.
int32_t PalImageBrowserOldImpl::UpdateUsageList(int32_t force) {
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    if (!m_usageListData || !factory)
        return 0;
    ManagerImageUsageSource source(factory);
    return m_usageListData->Update(m_infoKeys, m_settings.showUsage != 0, force != 0, source);
}

int32_t PalImageBrowserOldImpl::UpdateMetaDataList() {
    if (!m_metaDataListData)
        return 0;
    // The labels are filled in each case. The tags stay empty unless exactly one image with a key
    // other than 0 is looked at.
    LBArray2 labels;
    ModPictUI::FillMetadataLabels(labels);
    std::vector<std::pair<ZTWString, ZTWString>> tags;
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    // Only one image has its tags shown; the connector stands for a session with the pictures module.
    // A read that fails leaves the list empty, not showing the last image's tags.
    if (m_infoKeys.GetCount() == 1 && m_infoKeys.GetAt(0) != 0 && m_pictureConnector && factory)
        if (const int32_t rc = ReadImageTags(factory, m_infoKeys.GetAt(0), tags)) {
            ZTDiscard(m_metaDataListData->Fill(labels, {}), "the read's failure is the answer");
            m_metaDataListData->RedrawView();
            return rc;
        }
    const int32_t rc = m_metaDataListData->Fill(labels, tags);
    m_metaDataListData->RedrawView();
    return rc;
}

// The controls have no type here: the callers cast by id, so each cast has to match the kind given
// in the control tables. An id that was not made gives null, which the callers test.
IxControl *PalImageBrowserOldImpl::ControlOf(int32_t id) const {
    for (const auto &[widget, control] : m_controls)
        if (widget == id)
            return control;
    return nullptr;
}

void PalImageBrowserOldImpl::GetSizeLimits() {
    constexpr int32_t kListRoom = 106;
    // An open criteria area needs 560 instead of 364, as its rows are wide. With both info lists
    // shown the least height is 248 + 106 + 106 = 460.
    m_minWidth = m_criteria.criteriaShown ? 560 : 364;
    m_minHeight = 248 + (m_settings.showUsage ? kListRoom : 0) + (m_settings.showMetaData ? kListRoom : 0);
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

// Measures the distance between the field popups of the first two rows. PlaceRow sets the rows
// this same distance apart, so measuring again later gives the same height. If one of the two is
// missing, the distance is 0 and CriteriaRowHeight decides.
int32_t PalImageBrowserOldImpl::MeasureRowHeight() const {
    int32_t rowDistance = 0;
    if (IxControl *first = ControlOf(RowControlId(0, kRowFieldPopup)),
        *second = ControlOf(RowControlId(1, kRowFieldPopup));
        first && second) {
        int32_t x = 0, firstY = 0, secondY = 0;
        first->GetPosition(x, firstY);
        second->GetPosition(x, secondY);
        rowDistance = secondY - firstY;
    }
    return CriteriaRowHeight(rowDistance, m_dunkaEdition != 0);
}

void PalImageBrowserOldImpl::ApplyPaletteConfig(int32_t width, int32_t, IxPaletteConfig &config) {
    const int32_t rowHeight = MeasureRowHeight();
    ZTKeyArr bar;
    // The ids are collected first. If the array cannot take one of them, the bar stays as it was.
    for (const int32_t id : kButtonBarIds)
        if (bar.Add(id) != 0)
            return;
    int32_t barBottom = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, bar, config, width - 56, barBottom)) {
        IxErrorAlert(rc);
        return;
    }
    IxControl *usageToggle = ControlOf(view_pal_image_browser::kUsageToggle),
              *metaDataToggle = ControlOf(view_pal_image_browser::kMetaDataToggle);
    // The set names the toggles by their actions.
    const bool metaDataShown = metaDataToggle && config.IsControlVisible(metaDataToggle->GetViewId()) != 0;
    const ButtonBarPlaces places = PlaceButtonBar(width, barBottom, rowHeight, metaDataShown);
    // PlaceRow, KeepListHeights and LayoutLists do nothing while this is 0. It must therefore be
    // set before the LayoutRows below, which gives the palette its first real layout.
    m_criteriaTop = places.criteriaTop;
    m_criteriaLeft = places.criteriaLeft;
    // No refill: a new width moves the controls but does not change what the popups offer.
    LayoutRows(false);
    if (metaDataToggle) {
        metaDataToggle->Show(metaDataShown ? 1 : 0);
        if (metaDataShown)
            metaDataToggle->MoveTo(places.metaDataToggleX, 0);
    }
    if (usageToggle) {
        const bool shown = config.IsControlVisible(usageToggle->GetViewId()) != 0;
        usageToggle->Show(shown ? 1 : 0);
        if (shown)
            usageToggle->MoveTo(places.usageToggleX, 0);
    }
}

// The column layout comes first, then the settings, then the layout that uses them. The split bar
// is moved last, with a layout of its own.
void PalImageBrowserOldImpl::LoadSettings(ZTWConfig &config) {
    if (m_detailListData) {
        ListLayoutConfig layout(config);
        ZTDiscard(m_detailListData->LoadLayout(layout), "a missing layout keeps the defined columns");
    }
    m_settings.Load(config);
    // Tells the next complete LayoutLists that the list heights are loaded ones. It has to be set
    // before ShowLists, which runs that layout.
    m_settingsApplied = 1;
    ShowLists();
    if (IxControl *splitter = ControlOf(view_pal_image_browser::kTreeSplitter);
        splitter && m_settings.treeSplitterX != 0) {
        int32_t x = 0, y = 0, w = 0, h = 0;
        splitter->GetPosition(x, y);
        // A stored x of 0 stands for no stored place. The bar is moved even without a hierarchy,
        // but the lists are fitted to it only if the hierarchy is enabled.
        splitter->MoveTo(m_settings.treeSplitterX, y);
        splitter->GetSize(w, h);
        if (ModPictUIPtr module; module && module->IsHierarchyEnabled())
            RelayoutAfterSplitter(m_settings.treeSplitterX, y, w, h);
    }
}

// The list heights are in m_settings already, written by OnInfoSplitterMoved. The place of the
// tree's split bar is not, so it is read from the control here.
void PalImageBrowserOldImpl::SaveSettings(ZTWConfig &config) {
    if (m_detailListData) {
        ListLayoutConfig layout(config);
        ZTDiscard(m_detailListData->SaveLayout(layout), "a layout not saved is defined again next time");
    }
    // The split bar's place as the user left it.
    if (IxControl *splitter = ControlOf(view_pal_image_browser::kTreeSplitter)) {
        int32_t x = 0, y = 0;
        splitter->GetPosition(x, y);
        m_settings.treeSplitterX = x;
    }
    if (const int32_t rc = m_settings.Save(config))
        IxErrorAlert(rc);
}

// Collects the facts that ComputeButtonStates decides on, so that the rules for the buttons need
// no access to modules or controls. A missing module, login or document leaves its flags at their
// defaults, and the later questions that build on it are not asked.
ImageBrowserConditions PalImageBrowserOldImpl::GatherConditions() {
    ImageBrowserConditions c;
    c.loggedIn = m_appImpl.IsLoggedIn() != 0 && m_appImpl.GetDataModelFactory() != nullptr;
    c.dunkaEdition = m_dunkaEdition != 0;
    ModPictPtr handle;
    auto *pictures = handle.Get();
    c.picturesModule = pictures != nullptr;
    c.listedCount = m_listedKeys.GetCount();
    c.selectedCount = m_selectedKeys.GetCount();
    // Each selected image must allow; the general rights without an image.
    if (pictures && c.loggedIn) {
        // Starts as true only with a selection, and each image can turn a flag off. After the
        // first refusal the module is no longer asked for that flag.
        c.mayCopyAll = c.mayDeleteAll = c.mayExportAll = c.selectedCount > 0;
        for (int32_t i = 0; i < c.selectedCount; ++i) {
            const int32_t key = m_selectedKeys.GetAt(i);
            int32_t reason = 0;
            c.mayCopyAll = c.mayCopyAll && pictures->MayCopyImage(key, &reason) != 0;
            c.mayDeleteAll = c.mayDeleteAll && pictures->MayDeleteImage(key, &reason) != 0;
            c.mayExportAll = c.mayExportAll && pictures->MayExportImage(key, &reason) != 0;
        }
        int32_t reason = 0;
        // These two rights do not depend on an image, so they are asked even when nothing is
        // selected.
        c.mayImport = pictures->MayImportImage(&reason) != 0;
        c.mayUseProtected = pictures->MayUseProtectedImageType() != 0;
    }
    if (IxControl *name = ControlOf(view_pal_image_browser::kQueryNameEdit)) {
        ZTWString typed;
        static_cast<IxEdit *>(name)->GetText(typed);
        c.queryNameTyped = !typed.IsEmpty();
    }
    // The module's connector, not the one taken at login: the customer edition takes none there,
    // and its connector still answers the search.
    ZTPictCon2 *connector = pictures ? pictures->GetPictCon() : nullptr;
    c.connector = connector != nullptr;
    // Each feature from 0 to 31 gets the bit of its number in the mask, so feature 5 sets 0x20.
    // The limit of 32 is the width of the mask.
    for (int32_t feature = 0; connector && feature < 32; ++feature)
        if (connector->HasFeature(feature))
            c.capabilities |= 1u << feature;
    if (ModPictUIPtr module; module)
        c.hierarchy = module->IsHierarchyEnabled() != 0;
    if (IxControl *tree = ControlOf(view_pal_image_browser::kTree); tree && m_treeController) {
        ZTKeyArr items;
        // Exactly one chosen node counts. Its key object tells by its class whether it is a folder
        // or an image; with none or several chosen the pointer is null and both flags become
        // false.
        static_cast<IxTreeCtrl *>(tree)->GetSelectedNodes(items);
        const ZTDataSet2 *node = items.GetCount() == 1 ? m_treeController->GetItemKey(items.GetAt(0)) : nullptr;
        c.folderSelected = dynamic_cast<const hirKeyObj *>(node) != nullptr;
        c.imageNodeSelected = dynamic_cast<const bldKeyObj *>(node) != nullptr;
    }
    if (DataModelFactory *factory = m_appImpl.GetDataModelFactory(); factory && c.hierarchy && c.loggedIn)
        c.mayManageFolders = ImageRightsMgr(factory).MayEditImageTree() != 0;
    // The right to make jobs, which "Send job" needs.
    if (DataModelFactory *factory = m_appImpl.GetDataModelFactory(); factory && c.loggedIn)
        c.jobRight = JobRightsMgr(factory).MayEditJobs() != 0;
    // One expired image blocks the selection, and the loop ends with it.
    for (int32_t i = 0; connector && !c.blocked && i < c.selectedCount; ++i)
        c.blocked = connector->IsPictureExpired(m_selectedKeys.GetAt(i));
    IxUIDRef front;
    c.frontDocument = IxDocUtils::GetFrontDocument(front) != 0 && !front.IsNull();
    IxUIDRef frame;
    // Besides its answer the call fills frame, which the question about the component below needs.
    c.oneFrame = c.frontDocument && SelectedFrameForImage(frame);
    if (c.oneFrame) {
        int32_t element = 0;
        komKeyObj component;
        c.frameComponentSlug = ReadKomSlugOfItem(frame, element, component) != 0;
    }
    if (ModSectionUIPtr sections; sections && c.frontDocument)
        c.sectionDocument = sections->IsSectionDocument(front) != 0;
    dokKeyObj document;
    // The rights below are asked for this document key, so they are skipped for a document that
    // has no key or key 0.
    c.documentKey = c.frontDocument && ReadDocKeyFromDokSlug(front, document) && document.dokkeyi != 0;
    if (DataModelFactory *factory = m_appImpl.GetDataModelFactory(); factory && c.documentKey) {
        int32_t global = 0;
        c.componentRight = ComponentRightsMgr(factory).MayModifyCompLayout(document, &global) != 0;
        int32_t all = 0;
        c.documentMayChange = DocumentRightsMgr(factory).MayChangeDocuments(document, &all) != 0;
    }
    if (ModContextPtr context; context) {
        // The key starts as 0 and stays 0 if the context has no single product, which is what the
        // test below looks for.
        proKeyObj single(0, 0);
        context->GetSingleProduct(single);
        c.currentElement = single.prokeyi != 0;
        ZTObjArr current;
        // Articles come first and products only when there are no articles, the same order as in
        // AssignImagesToContext. The button thus follows what the assignment would use.
        context->GetArticles(current);
        if (current.GetCount() == 0)
            context->GetProducts(current);
        c.currentArticlesOrElements = current.GetCount() > 0;
    }
    // Check-in only of what this workstation checked out.
    if (ModPictUIPtr module; module && c.selectedCount > 0) {
        ZTKeyArr checkedOut;
        // True to begin with if the list could be read; the first selected image missing from it
        // turns it false.
        c.allCheckedOut = module->GetCheckedOutImageKeys(checkedOut) == 0;
        for (int32_t i = 0; c.allCheckedOut && i < c.selectedCount; ++i)
            c.allCheckedOut = checkedOut.Find(m_selectedKeys.GetAt(i)) >= 0;
    }
    c.historyCount = m_history.GetCount();
    c.historyPosition = m_history.GetPosition();
    c.savedQueries = m_queryNames.GetCount();
    return c;
}

// Runs after nearly all actions. It first brings m_selectedKeys in line with the shown list, then
// enables the buttons, and last hides what this hierarchy setting or edition does not have.
void PalImageBrowserOldImpl::UpdateControls() {
    if (!m_controlsReady)
        return;
    // The buttons follow what the shown list has selected, not a selection remembered before
    // the list was filled again.
    const bool attached = ShownListAttached();
    ZTKeyArr shown;
    int32_t rc = attached ? GetSelectedKeys(shown, 1) : 0;
    // Same count and each key found means the same selection in whatever order: 3, 5 and 5, 3 are
    // equal. Without an attached list nothing can be compared, and the remembered selection
    // stands.
    bool same = !attached || (rc == 0 && shown.GetCount() == m_selectedKeys.GetCount());
    for (int32_t i = 0; same && i < shown.GetCount(); ++i)
        same = m_selectedKeys.Find(shown.GetAt(i)) >= 0;
    // SelectKeys does not call UpdateControls, so this cannot run in a circle.
    if (rc == 0 && !same)
        rc = SelectKeys(shown);
    if (rc != 0)
        ReportErrorOrLog(rc, 0);
    // Gathered after the selection was corrected, because the rights are asked for the images in
    // m_selectedKeys.
    const ImageBrowserConditions conditions = GatherConditions();
    for (const ImageBrowserButtonState &state : ComputeButtonStates(conditions))
        if (IxControl *control = ControlOf(state.control))
            control->Enable(state.enabled ? 1 : 0);
    // Without the hierarchy the tree and its split bar are hidden rather than disabled.
    for (const int32_t id : {view_pal_image_browser::kTree, view_pal_image_browser::kTreeSplitter})
        if (IxControl *control = ControlOf(id))
            control->Show(conditions.hierarchy ? 1 : 0);
    // The edition without criteria keeps no queries: their controls are hidden, not disabled.
    if (m_dunkaEdition)
        for (int32_t id = view_pal_image_browser::kHistoryBack; id <= view_pal_image_browser::kQueryPopup; ++id)
            if (IxControl *control = ControlOf(id))
                control->Show(0);
}

// The order matters: InitSession reads the saved names, which FillQueryPopup shows, and the lists,
// from which LayoutRows fills the row popups. The buttons come last, when the counts and rights
// are known.
void PalImageBrowserOldImpl::OnLogin() {
    m_listedKeys.CopyFrom(ZTKeyArr());
    InitSession();
    FillQueryPopup();
    LayoutRows(true);
    UpdateControls();
}

// Makes the lists of one row anew and sets its popups by the keys the row holds. Where a key is
// still 0 the row itself is changed, so that the search uses what the popup shows.
void PalImageBrowserOldImpl::FillRowPopups(int32_t r) {
    ImageSearchRow &row = m_criteria.rows[r];
    // A kind the field list no longer offers comes back as "Name" "contains".
    if (m_fieldList.GetCount() > 0 && m_fieldList.FindKey(row.fieldKey) < 0) {
        row.Reset();
        ZTDiscard(ApplyRowKind(row, true, RowLists()), "a row whose lists cannot be made keeps its text value");
    }
    if (auto *field = static_cast<IxPopup *>(ControlOf(RowControlId(r, kRowFieldPopup))))
        field->SetItems(m_fieldList, IndexOfKey(m_fieldList, row.fieldKey));
    if (row.fieldKey == kFieldMetadataType) {
        // The metadata field is chosen by its label; the search takes the name before " (".
        ModPictUI::FillMetadataLabels(row.items);
        // Key 0 means that nothing is chosen yet. The popup would show its first entry anyway, so
        // the row takes that entry's key.
        if (row.itemKey == 0 && row.items.GetCount() > 0)
            row.itemKey = row.items.GetKeyAt(0);
        // The chosen field's definitions, as a user field's: one with a choice list is chosen from it.
        if (const int32_t rc = FillFieldDefinitions(row, kMetadataValueKind))
            IxErrorAlert(rc);
        if (auto *items = static_cast<IxPopup *>(ControlOf(RowControlId(r, kRowItemPopup))))
            items->SetItems(row.items, IndexOfKey(row.items, row.itemKey));
        if (auto *fields = static_cast<IxPopup *>(ControlOf(RowControlId(r, kRowSubItemPopup))))
            fields->SetItems(row.subItems, IndexOfKey(row.subItems, row.subItemKey));
    }
    if (row.fieldKey == kKindUserField) {
        // Fills both lists of the row, the asset types and the fields of the chosen type. An error
        // is shown, and the popups then get what was read.
        if (const int32_t rc = FillUserFieldRow(row))
            IxErrorAlert(rc);
        if (auto *label = static_cast<IxStaticText *>(ControlOf(RowControlId(r, kRowItemLabel))))
            label->SetText(GetTextById(kAssetTypeLabel));
        if (auto *items = static_cast<IxPopup *>(ControlOf(RowControlId(r, kRowItemPopup))))
            items->SetItems(row.items, IndexOfKey(row.items, row.itemKey));
        if (auto *fields = static_cast<IxPopup *>(ControlOf(RowControlId(r, kRowSubItemPopup))))
            fields->SetItems(row.subItems, IndexOfKey(row.subItems, row.subItemKey));
    }
    // Keyword and working-plan rows look alike: one item popup and two labels. They differ in the
    // list and in the text of the first label.
    const bool keywords = row.fieldKey == kKeywordsKind;
    if (keywords || IsWorkingPlanKind(row.fieldKey)) {
        if (const int32_t rc = keywords ? FillKeywordRow(row) : FillWorkingPlanRow(row))
            IxErrorAlert(rc);
        if (auto *label = static_cast<IxStaticText *>(ControlOf(RowControlId(r, kRowItemLabel))))
            label->SetText(GetTextById(keywords ? kAssetTypeLabel : kWorkingPlanLabel));
        if (auto *items = static_cast<IxPopup *>(ControlOf(RowControlId(r, kRowItemPopup))))
            items->SetItems(row.items, IndexOfKey(row.items, row.itemKey));
        // In the place of the second list the row names what it tests.
        if (auto *label = static_cast<IxStaticText *>(ControlOf(RowControlId(r, kRowOtherLabel)))) {
            const int32_t at = m_fieldList.FindKey(row.fieldKey);
            label->SetText(at >= 0 ? *m_fieldList.GetTextAt(at) : ZTWString());
        }
    }
    // Done after the blocks above, which can change the row's value kind and so the operators on
    // offer. If the list cannot be made, the popup keeps its old entries.
    if (FillRowOperators(row) == 0)
        if (auto *operators = static_cast<IxPopup *>(ControlOf(RowControlId(r, kRowOperatorPopup))))
            operators->SetItems(row.operators, IndexOfKey(row.operators, row.operatorCode));
    if (auto *values = static_cast<IxPopup *>(ControlOf(RowControlId(r, kRowValuePopup))))
        values->SetItems(row.values, IndexOfKey(row.values, row.valueKey));
    if (auto *ignore = static_cast<IxImageButton *>(ControlOf(RowControlId(r, kRowIgnoreCase))))
        ignore->SetValue(row.ignoreCase ? kIgnoreCaseOnPicture : kIgnoreCaseOffPicture);
}

// Offers the working plans and, for the chosen one, its statuses or time plans as values. A
// missing factory or plan leaves the value list empty and is no error.
int32_t PalImageBrowserOldImpl::FillWorkingPlanRow(ImageSearchRow &row) {
    if (const int32_t rc = row.items.CopyFrom(m_workingPlanList))
        return rc;
    if (row.itemKey == 0 && row.items.GetCount() > 0)
        row.itemKey = row.items.GetKeyAt(0);
    // Value kind 1 marks a value taken from a list, 0 a typed text. LayoutRows shows the
    // ignore-case button only for kind 0.
    row.hasValueList = row.fieldKey == kStatusKind || row.fieldKey == kTimePlanKind ? 1 : 0;
    row.valueKind = row.hasValueList ? 1 : 0;
    row.values.Clear();
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    if (!factory || !row.hasValueList || row.itemKey == 0)
        return 0;
    // The plan's statuses by their numbers, or its time plans as the manager gives them; a list
    // that cannot be read keeps what was read.
    ZTObjArr rows;
    if (row.fieldKey == kStatusKind) {
        // Returning here skips ChooseRowValue, so the key and text the row was saved with survive
        // a list that cannot be read.
        if (ClientStaMgr(factory).LoadByAbp(abpKeyObj(row.itemKey), rows) != 0)
            return 0;
        // The pointers refer to objects inside rows, which therefore has to stay alive and
        // unchanged until the values are added.
        std::vector<const staData *> statuses;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (const auto *status = dynamic_cast<const staData *>(rows.GetAt(i)))
                statuses.push_back(status);
        // Statuses that compare as equal keep the order in which they were read.
        std::stable_sort(statuses.begin(), statuses.end(), [](const staData *a, const staData *b) {
            return CompareStatusRows(a->staabpkeyi, a->stanums, b->staabpkeyi, b->stanums) < 0;
        });
        for (const staData *status : statuses)
            if (const int32_t rc = row.values.Add(status->stabezc, status->stakeys))
                return rc;
    } else {
        // As with the statuses, a failed read keeps the row's present value.
        if (ClientZplMgr(factory).LoadByAbp(abpKeyObj(row.itemKey), rows) != 0)
            return 0;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (const auto *plan = dynamic_cast<const zplData *>(rows.GetAt(i)))
                if (const int32_t rc = row.values.Add(plan->zplbezc, plan->zplkeyi))
                    return rc;
    }
    pal_image_browser::ChooseRowValue(row);
    return 0;
}

// The 0 passed on is the value kind of a field without a menu, a plain text. A metadata row passes
// 6 for the same case.
int32_t PalImageBrowserOldImpl::FillUserFieldRow(ImageSearchRow &row) {
    if (const int32_t rc = row.items.CopyFrom(m_assetTypeList))
        return rc;
    if (row.itemKey == 0 && row.items.GetCount() > 0)
        row.itemKey = row.items.GetKeyAt(0);
    return FillFieldDefinitions(row, 0);
}

// Shared by the user-field and the metadata rows. itemKey is taken as an asset type whose defined
// fields become the second list; a chosen field with a menu turns the row into one with a value
// list, other fields get plainValueKind.
int32_t PalImageBrowserOldImpl::FillFieldDefinitions(ImageSearchRow &row, int32_t plainValueKind) {
    row.subItems.Clear();
    // A type or menu that cannot be read leaves the row with what it has so far.
    ZentPictCon2 *connector = m_pictureConnector ? StandardConnector() : nullptr;
    // The factory is taken through the connector. Without one, with no item chosen or with an
    // unknown type the second list stays empty and the row is left as it is.
    DataModelFactory *factory = connector ? connector->GetFactory() : nullptr;
    ImageType *type = nullptr;
    if (!factory || row.itemKey == 0 || ImageTypeMgr(factory).GetImageType(row.itemKey, type) != 0 || !type)
        return 0;
    LanguageContext language;
    if (ModContextPtr context; context)
        context->GetLanguage(language);
    constexpr int32_t kUserFields = 10;
    // A field whose type is 0 is not in use and is left out. The key of an entry is the field's
    // number from 0 to 9, so gaps are kept: with fields 0 and 4 defined, the second entry has key
    // 4.
    for (int32_t i = 0; i < kUserFields; ++i)
        if (const UserFld2 *definition = type->GetFreeField(i); definition && definition->type != 0)
            if (const int32_t rc = row.subItems.Add(type->GetFreeFieldLabel(i, language.m_contentLanguage.lankeyi), i))
                return rc;
    if (row.subItems.GetCount() == 0)
        return 0;
    // A field number saved for another type may not exist here. The first field takes its place,
    // so that the definition read below belongs to a listed field.
    if (row.subItems.FindKey(row.subItemKey) < 0)
        row.subItemKey = row.subItems.GetKeyAt(0);
    const UserFld2 *definition = type->GetFreeField(row.subItemKey);
    row.hasValueList = definition && definition->menuKey != 0 ? 1 : 0;
    row.valueKind = row.hasValueList ? 1 : plainValueKind;
    // The value kind has to be set before this, because the operators depend on it.
    if (const int32_t rc = FillRowOperators(row))
        return rc;
    row.values.Clear();
    if (!row.hasValueList) {
        // Without a list the typed text is the value, and a key left from an earlier field must
        // not stay in the row.
        row.valueKey = 0;
        return 0;
    }
    // The definition cannot be null here: the value-list flag is set only when there is a
    // definition with a menu key.
    MenuInfo *menu = MenuInfoMgr(factory).GetMenuInfo(mnuKeyObj(definition->menuKey));
    if (!menu || menu->GetItemNames(row.values) != 0)
        return 0;
    // Sorted before a value is chosen, since ChooseRowValue falls back on the first entry and that
    // should be the first one the user sees.
    if (const int32_t rc = row.values.SortByText(1))
        return rc;
    pal_image_browser::ChooseRowValue(row);
    return 0;
}

int32_t PalImageBrowserOldImpl::FillKeywordRow(ImageSearchRow &row) {
    // The common keywords first, then those of each asset type the user may see.
    row.items.Clear();
    // The common keywords have key 0. BuildKeywordList gets that key as the asset type and reads
    // the words that belong to no type.
    if (const int32_t rc = row.items.Add(GetTextById(kCommonKeywordsText), 0))
        return rc;
    for (int32_t i = 0; i < m_assetTypeList.GetCount(); ++i)
        if (const int32_t rc = row.items.Add(*m_assetTypeList.GetTextAt(i), m_assetTypeList.GetKeyAt(i)))
            return rc;
    if (row.itemKey == 0)
        row.itemKey = row.items.GetKeyAt(0);
    // A keyword row has no second list. A label stands in its place, so an old choice is cleared.
    row.subItems.Clear();
    row.subItemKey = 0;
    // The words depend on the chosen item, so itemKey has to be settled before. An error here
    // leaves the row's value as it was.
    if (const int32_t rc = BuildKeywordList(row.itemKey, row.values))
        return rc;
    pal_image_browser::ChooseRowValue(row);
    return 0;
}

// Holds pointers to the palette's own lists and no copies, so it must not outlive them. The
// keyword list is missing here; ApplyKind supplies it where a row needs it.
ImageRowLists PalImageBrowserOldImpl::RowLists() const {
    return ImageRowLists{&m_assetTypeList, &m_clusterList, &m_workingPlanList, nullptr, m_ignoreCaseBySearch};
}

// The result of the read goes to MakeKeywordList together with the words, which decides what list
// comes out. In the customer edition no connector is asked and the words stay empty.
int32_t PalImageBrowserOldImpl::BuildKeywordList(int32_t assetType, LBArray2 &out) const {
    std::vector<std::pair<ZTWString, int32_t>> words;
    int32_t read = 0;
    ZentPictCon2 *connector = m_dunkaEdition ? nullptr : StandardConnector();
    if (DataModelFactory *factory = connector ? connector->GetFactory() : nullptr) {
        ZTObjArr rows;
        read = ClientSlwMgr(factory).LoadByBtyAndLanguage(ktyKeyObj(), btyKeyObj(assetType),
                                                          lanKeyObj(m_keywordLanguage), rows);
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (const auto *row = dynamic_cast<const slwData *>(rows.GetAt(i)))
                words.emplace_back(row->slwworc, row->slwkeyi);
    }
    return MakeKeywordList(words, read, m_dunkaEdition != 0, out);
}

// Gives a row the lists and defaults of its kind. Use this instead of ApplyRowKind where a keyword
// row may come in, since only this one builds the keyword list.
int32_t PalImageBrowserOldImpl::ApplyKind(ImageSearchRow &row, bool forgetValue) {
    ImageRowLists lists = RowLists();
    // Lives until this method returns, which is long enough for ApplyRowKind to read it through
    // the pointer in lists.
    LBArray2 keywords;
    int32_t built = 0;
    if (row.fieldKey == kKeywordsKind) {
        built = BuildKeywordList(row.itemKey, keywords);
        lists.keywords = &keywords;
    }
    const int32_t rc = ApplyRowKind(row, forgetValue, lists);
    // An error while applying the kind comes first; one from building the keywords is returned if
    // there is none.
    return rc != 0 ? rc : built;
}

int32_t PalImageBrowserOldImpl::ApplyLoadedRowKinds() {
    // Rows read back as text get the lists of their kind, keeping the value they name and the
    // case rule they were saved with, so that a query read back searches as it did.
    int32_t first = 0;
    for (int32_t n = 0; n < ClampRowCount(m_criteria.rowCount); ++n) {
        ImageSearchRow &row = m_criteria.rows[n];
        // Kept aside because ApplyKind can set the flag by the kind's own rule. A full-text row is
        // left with what ApplyKind gives it.
        const int32_t ignoreCase = row.ignoreCase;
        const int32_t rc = ApplyKind(row, false);
        if (row.fieldKey != kFieldFullText)
            row.ignoreCase = ignoreCase;
        // One bad row does not stop the others. The first error is returned after all rows have
        // been handled.
        if (first == 0)
            first = rc;
    }
    return first;
}

// The names come in the content language of the context and are limited to the types of the
// logged-in user. A read that fails leaves the list empty instead of half filled.
void PalImageBrowserOldImpl::BuildAssetTypeList() {
    m_assetTypeList.Clear();
    if (!m_appImpl.GetDataModelFactory())
        return;
    if (ZentPictCon2 *standard = StandardConnector()) {
        LanguageContext language;
        if (ModContextPtr context; context)
            context->GetLanguage(language);
        bool all = false;
        if (standard->GetUserImageTypesIn(language.m_contentLanguage.lankeyi, m_assetTypeList,
                                          m_appImpl.GetLoginUserName(), &all) != 0)
            m_assetTypeList.Clear();
    }
}

// Without a connector there is no session whose lists could change their language.
// m_pictureConnector is set at login and cleared at logout.
void PalImageBrowserOldImpl::RebuildLanguageLists() {
    if (!m_pictureConnector)
        return;
    BuildAssetTypeList();
    if (BuildFieldList(m_useCluster, m_assetIndexing != 0, m_fieldList) != 0)
        m_fieldList.Clear();
    // The asset-type rows keep the chosen type under its name in the new language; the
    // operator lists are made anew from the texts when the rows are refilled below.
    for (int32_t r = 0; r < m_criteria.rowCount && r < kMaxRows; ++r) {
        // Rows of other kinds are passed over here; the LayoutRows at the end renews what their
        // popups offer.
        ImageSearchRow &row = m_criteria.rows[r];
        if (row.fieldKey != kAssetTypeKind || !row.hasValueList)
            continue;
        row.values.Clear();
        for (int32_t i = 0; i < m_assetTypeList.GetCount(); ++i)
            if (row.values.Add(*m_assetTypeList.GetTextAt(i), m_assetTypeList.GetKeyAt(i)) != 0)
                break;
        // Looked up by key, because the name has just changed with the language. If the type is no
        // longer on offer, the row starts again with the defaults of its kind.
        const int32_t at = row.values.FindKey(row.valueKey);
        if (at >= 0)
            row.valueText = *row.values.GetTextAt(at);
        else
            ZTDiscard(ApplyRowKind(row, true, RowLists()), "a row whose lists cannot be made keeps its text value");
    }
    LayoutRows(true);
}

// Reads the clusters, plans and asset types offered in the rows. The two lists are emptied first,
// so that without a factory nothing is left of an earlier session.
void PalImageBrowserOldImpl::ReadRowLists() {
    m_clusterList.Clear();
    m_workingPlanList.Clear();
    BuildAssetTypeList();
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    if (!factory)
        return;
    // Rows of a list that cannot be read offer nothing; the search goes on without them.
    if (m_useCluster) {
        ZTObjArr clusters;
        // The entry with key 0 stands before the real clusters.
        int32_t rc = m_clusterList.Add(ZTWString(u"global"), 0);
        if (rc == 0)
            rc = ClientCluMgr(factory).LoadAll(clusters);
        for (int32_t i = 0; rc == 0 && i < clusters.GetCount(); ++i)
            if (const auto *row = dynamic_cast<const cltData *>(clusters.GetAt(i)))
                rc = m_clusterList.Add(row->cltbezc, row->cltkeyi);
        // A cluster list is offered complete or not at all. The plans below keep what was added
        // before an error.
        if (rc != 0)
            m_clusterList.Clear();
    }
    ZTObjArr plans;
    if (ClientAbpMgr(factory).LoadAll(plans) == 0)
        for (int32_t i = 0; i < plans.GetCount(); ++i)
            if (const auto *row = dynamic_cast<const abpData *>(plans.GetAt(i)); row && row->abptyps == kImagePlanType)
                if (m_workingPlanList.Add(row->abpbezc, row->abpkeyi) != 0)
                    break;
}

// Takes a change in one row's popup or ignore-case button into the row. Where the change affects
// the other controls of the row, the rows are laid out and filled again.
void PalImageBrowserOldImpl::OnRowEvent(int32_t r, int32_t offset) {
    // The texts typed into the rows stay through the layout below.
    ReadRows();
    ImageSearchRow &row = m_criteria.rows[r];
    // The offset names the popup that sent the event. The ignore-case button is no popup, so the
    // pointer is null and the index -1, which the cases below treat as no choice.
    auto *popup = offset == kRowIgnoreCase ? nullptr : static_cast<IxPopup *>(ControlOf(RowControlId(r, offset)));
    const int32_t index = popup ? popup->GetSelectedIndex() : -1;
    int32_t rc = 0;
    switch (offset) {
    case kRowFieldPopup:
        // The old value belongs to the old field and would make no sense for the new one.
        row.valueText.Empty();
        row.valueKey = 0;
        if (index >= 0 && index < m_fieldList.GetCount())
            row.fieldKey = m_fieldList.GetKeyAt(index);
        rc = ApplyKind(row, true);
        LayoutRows(true);
        break;
    case kRowItemPopup:
    case kRowSubItemPopup: {
        // Both popups share this branch: the offset picks the list to read and, below, the key to
        // write.
        const LBArray2 &list = offset == kRowItemPopup ? row.items : row.subItems;
        if (index < 0 || index >= list.GetCount())
            break;
        row.valueText.Empty();
        row.valueKey = 0;
        (offset == kRowItemPopup ? row.itemKey : row.subItemKey) = list.GetKeyAt(index);
        // The new key is stored before this call, because the keyword list is built from
        // row.itemKey.
        rc = ApplyKind(row, true);
        LayoutRows(true);
        break;
    }
    case kRowOperatorPopup:
        if (index >= 0 && index < row.operators.GetCount())
            row.operatorCode = static_cast<int16_t>(row.operators.GetKeyAt(index));
        // The value edit and the ignore-case button follow whether the operator takes a value.
        LayoutRows(true);
        break;
    case kRowValuePopup:
        if (index >= 0 && index < row.values.GetCount()) {
            // Key and text are taken together. The search uses one or the other depending on the
            // row kind, so they must name the same entry. No layout is needed.
            row.valueKey = row.values.GetKeyAt(index);
            row.valueText = *row.values.GetTextAt(index);
        }
        break;
    case kRowIgnoreCase:
        // The button's picture is set directly, since the change moves nothing and needs no
        // layout.
        row.ignoreCase = row.ignoreCase ? 0 : 1;
        if (auto *ignore = static_cast<IxImageButton *>(ControlOf(RowControlId(r, kRowIgnoreCase))))
            ignore->SetValue(row.ignoreCase ? kIgnoreCaseOnPicture : kIgnoreCaseOffPicture);
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

// Derives place, visibility, enabling and text of the row controls from m_criteria, and then lets
// LayoutLists follow. With refill the popups get their lists anew, which can read through the
// managers; without it they keep their entries. Texts still in the edits must be taken by ReadRows
// before, or they are overwritten.
void PalImageBrowserOldImpl::LayoutRows(bool refill) {
    if (!m_controlsReady)
        return;
    // The edition without criteria has no rows and no strip to open them.
    if (m_dunkaEdition) {
        // Set to none on each layout, so rows read from elsewhere cannot come into play in this
        // edition.
        m_criteria.rowCount = 0;
        m_criteria.criteriaShown = 0;
        if (IxControl *strip = ControlOf(view_pal_image_browser::kCriteriaToggle))
            strip->Show(0);
    } else {
        m_criteria.rowCount = ClampRowCount(m_criteria.rowCount);
    }
    const int32_t rowHeight = MeasureRowHeight();
    for (int32_t r = 0; r < kMaxRows; ++r) {
        // Rows beyond rowCount are laid out too, with all their controls hidden. That is how a
        // removed row disappears.
        const bool visible = m_criteria.criteriaShown != 0 && r < m_criteria.rowCount;
        ImageSearchRow &row = m_criteria.rows[r];
        // A kind the field list no longer offers comes back as "Name" "contains", shown or not: a
        // hidden row is searched all the same.
        if (r < m_criteria.rowCount && m_fieldList.GetCount() > 0 && m_fieldList.FindKey(row.fieldKey) < 0) {
            row.Reset();
            ZTDiscard(ApplyRowKind(row, true, RowLists()), "a row whose lists cannot be made keeps its text value");
        }
        if (visible && refill)
            FillRowPopups(r);
        // The central policy decides the case for every row: a row read back keeps no flag of its own.
        if (m_ignoreCaseBySearch == 1 || m_ignoreCaseBySearch == 2)
            row.ignoreCase = m_ignoreCaseBySearch == 2 ? 1 : 0;
        // The condition is the same as the one for the ignore-case button further down. The two
        // must agree, or the row is placed for a button that is not shown.
        PlaceRow(r, rowHeight,
                 visible && !OperatorTakesNoValue(row.operatorCode) && m_ignoreCaseBySearch == 0 && row.valueKind == 0);
        for (int32_t offset = 0; offset <= kRowRemove; ++offset) {
            IxControl *control = ControlOf(RowControlId(r, offset));
            if (!control)
                continue;
            bool shown = false;
            switch (offset) {
            case kRowFieldPopup:
            case kRowAdd:
            case kRowRemove:
                shown = visible;
                break;
            case kRowOperatorPopup:
                // A full-text row has no operator to choose, and the space goes to its edit.
                shown = visible && row.fieldKey != kFieldFullText;
                break;
            case kRowValueEdit:
                // The edit and the value popup exclude each other by hasValueList. The edit also
                // goes when the operator compares nothing; the popup stays.
                shown = visible && !row.hasValueList && !OperatorTakesNoValue(row.operatorCode);
                break;
            case kRowValuePopup:
                shown = visible && row.hasValueList != 0;
                break;
            case kRowItemPopup:
                shown = visible && (IsWorkingPlanKind(row.fieldKey) || row.fieldKey == kKeywordsKind ||
                                    row.fieldKey == kFieldMetadataType || row.fieldKey == kKindUserField);
                break;
            case kRowItemLabel:
                shown = visible && (IsWorkingPlanKind(row.fieldKey) || row.fieldKey == kKeywordsKind ||
                                    row.fieldKey == kKindUserField);
                break;
            case kRowOtherLabel:
                shown = visible && (IsWorkingPlanKind(row.fieldKey) || row.fieldKey == kKeywordsKind);
                break;
            case kRowSubItemPopup:
                // The second list is shown only when it has entries, so a type without defined
                // fields shows no empty popup.
                shown = visible && (row.fieldKey == kKindUserField || row.fieldKey == kFieldMetadataType) &&
                        row.subItems.GetCount() > 0;
                break;
            case kRowIgnoreCase:
                shown = visible && !OperatorTakesNoValue(row.operatorCode) && m_ignoreCaseBySearch == 0 &&
                        row.valueKind == 0;
                break;
            default:
                break;
            }
            if (offset == kRowValueEdit && visible && !row.hasValueList)
                static_cast<IxEdit *>(control)->SetText(row.valueText);
            control->Show(shown ? 1 : 0);
            // A fulltext search always ignores case: its button shows that and cannot change it.
            if (offset == kRowIgnoreCase && shown)
                static_cast<IxImageButton *>(control)->SetValue(row.ignoreCase ? kIgnoreCaseOnPicture
                                                                               : kIgnoreCaseOffPicture);
            // A hidden control is disabled as well.
            control->Enable(shown && !(offset == kRowIgnoreCase && row.fieldKey == kFieldFullText) ? 1 : 0);
        }
    }
    // The saved queries open and close with the criteria area, even when it has no rows.
    const bool queriesShown = m_criteria.criteriaShown != 0;
    for (const int32_t id : kSavedQueryControls)
        if (IxControl *control = ControlOf(id)) {
            control->Show(queriesShown ? 1 : 0);
            control->Enable(queriesShown ? 1 : 0);
        }
    // The popup names the query whose name is typed.
    if (refill && queriesShown)
        if (auto *name = static_cast<IxEdit *>(ControlOf(view_pal_image_browser::kQueryNameEdit))) {
            // If the typed name is no saved query, the popup keeps the choice it has.
            ZTWString typed;
            name->GetText(typed);
            if (auto *popup = static_cast<IxPopup *>(ControlOf(view_pal_image_browser::kQueryPopup));
                popup && !typed.IsEmpty())
                if (const int32_t at = m_queryNames.FindText(typed); at >= 0)
                    popup->SetSelectedIndex(at);
        }
    // The rows in use decide where the lists begin.
    LayoutLists();
}

// Moves one row's controls to the places PlaceCriteriaRow computes from their widths. Row r starts
// r row heights below the criteria top: with the top at 120 and 24 per row, the third one starts
// at 168.
void PalImageBrowserOldImpl::PlaceRow(int32_t r, int32_t rowHeight, bool ignoreCaseShown) {
    // Before the bar is laid out there is no top to place the rows from.
    if (m_criteriaTop <= 0)
        return;
    const ImageSearchRow &row = m_criteria.rows[r];
    int32_t widths[CriteriaRowPlaces::kControls] = {};
    for (int32_t offset = 0; offset < CriteriaRowPlaces::kControls; ++offset)
        if (IxControl *control = ControlOf(RowControlId(r, offset))) {
            int32_t height = 0;
            control->GetSize(widths[offset], height);
        }
    // The full-text kind widens the edit; the other kinds keep its own width.
    if (m_valueEditWidths[r] == 0)
        m_valueEditWidths[r] = widths[kRowValueEdit];
    // The width the edit has now, which may be the widened one. The places are computed from its
    // own width, remembered on the first call. An own width of 120 and a present one of 300 thus
    // bring the edit back to 120 when the row leaves the full-text kind.
    const int32_t editWidth = widths[kRowValueEdit];
    widths[kRowValueEdit] = m_valueEditWidths[r];
    const CriteriaRowPlaces places =
        PlaceCriteriaRow(row.fieldKey, OperatorTakesNoValue(row.operatorCode) != 0, ignoreCaseShown, widths,
                         m_criteriaLeft, m_criteriaTop + r * rowHeight);
    for (int32_t offset = 0; offset < CriteriaRowPlaces::kControls; ++offset) {
        IxControl *control = ControlOf(RowControlId(r, offset));
        // A control this kind does not use has no place and stays where it is; LayoutRows hides
        // it.
        if (!control || !places.placed[offset])
            continue;
        control->MoveTo(places.x[offset], places.y[offset]);
        if (offset == kRowValueEdit && places.valueEditWidth != editWidth) {
            int32_t width = 0, height = 0;
            control->GetSize(width, height);
            control->SetSize(places.valueEditWidth, height);
        }
    }
}

// Brings the typed texts into m_criteria. It must run before an action that uses or replaces the
// rows. With the area closed nothing is read, as the texts were taken when it was closed.
void PalImageBrowserOldImpl::ReadRows() {
    if (!m_controlsReady || !m_criteria.criteriaShown)
        return;
    for (int32_t r = 0; r < ClampRowCount(m_criteria.rowCount); ++r) {
        ImageSearchRow &row = m_criteria.rows[r];
        // A row with a value list takes its text from the popup in OnRowEvent. Its hidden edit may
        // hold something older.
        if (row.hasValueList)
            continue;
        if (IxControl *edit = ControlOf(RowControlId(r, kRowValueEdit)))
            static_cast<IxEdit *>(edit)->GetText(row.valueText);
    }
}

// The palette's side of a search: it collects rows, sort order and settings, lets the function of
// the same name in the namespace run the search through the ports, and shows the result.
int32_t PalImageBrowserOldImpl::SearchImages(int32_t mode) {
    ReadRows();
    int32_t sortField = 0, sortDirection = 0;
    ReadSortOrder(sortField, sortDirection);
    ZTWConfig *ini = m_appImpl.GetUiConfig();
    if (!ini)
        return 0;
    // Refers to the two key arrays, so a search that clears the selection does so in the palette
    // directly.
    BrowserSearchPorts ports(m_appImpl, m_listedKeys, m_selectedKeys);
    ImageSearchResult result;
    int32_t rc =
        vesk::modPict::SearchImages(mode, m_criteria, sortField, sortDirection, *ini, m_history, ports, result);
    // When the search did not run, the lists keep what they show and no error is given.
    if (rc != 0 || !result.ran)
        return rc;
    // The result itself says whether it replaces the lists or is added to them. Stopping the fill
    // is the user's choice and counts as success.
    rc = ShowImages(result.keys, result.replace ? 1 : 0, 1, 0);
    return rc == ZTErr::CMDCANC ? 0 : rc;
}

int32_t PalImageBrowserOldImpl::PlaceImageIntoSelectedFrame() {
    ModPictUIPtr handle;
    auto *module = handle.Get();
    IxUIDRef document, frame;
    // Besides the kind the call gives the document and the frame. Exactly one image has to be
    // selected; otherwise the kind is 0 and nothing is placed.
    const int32_t kind = module && m_selectedKeys.GetCount() == 1 ? SelectedFrameKind(document, frame) : 0;
    if (kind == 0)
        return 0;
    // A section document's frames are replaced without asking; a frame of the second kind holds
    // no content to replace.
    ModSectionUIPtr sections;
    const bool sectionDocument = sections && sections->IsSectionDocument(document) != 0;
    // Only a frame of the first kind can hold an image, so the question whether it does is not
    // asked for the other kind.
    const bool graphicFrame = kind == kFirstFrameTest;
    const PlaceDecision decision =
        DecidePlacement(graphicFrame, graphicFrame && IxUIDRefUtils::FrameHoldsImage(frame) != 0, sectionDocument);
    if (!decision.place)
        return 0;
    int32_t placed = 0;
    // Here a cancel is returned as it is; OnControlEvent passes over it.
    return module->PutImageIntoBox(document, frame, m_selectedKeys.GetAt(0), placed, decision.replace ? 1 : 0, 1);
}

// Gives 0 when there is no tree, when none or several nodes are chosen and when the chosen node is
// an image. Callers take 0 as no folder.
int32_t PalImageBrowserOldImpl::SelectedTreeFolder() const {
    IxControl *tree = ControlOf(view_pal_image_browser::kTree);
    if (!tree || !m_treeController)
        return 0;
    ZTKeyArr items;
    static_cast<IxTreeCtrl *>(tree)->GetSelectedNodes(items);
    const auto *folder =
        items.GetCount() == 1 ? dynamic_cast<const hirKeyObj *>(m_treeController->GetItemKey(items.GetAt(0))) : nullptr;
    return folder ? folder->hirkeyi : 0;
}

// The new folder goes under the chosen one. With no folder chosen the parent key stays 0; with an
// image node chosen nothing is made.
int32_t PalImageBrowserOldImpl::CreateFolder() {
    ModPictUIPtr handle;
    auto *module = handle.Get();
    int32_t image = 0;
    if (!module || !m_treeController || m_treeController->GetSelectedImage(image))
        return 0;
    int32_t parent = 0;
    m_treeController->GetSelectedFolder(parent);
    hirKeyObj created;
    const int32_t rc = module->CreateImageFolder(hirKeyObj(parent, 0), 1, created);
    if (rc != 0)
        return rc == ZTErr::CMDCANC ? 0 : rc;
    // The tree has to be read again first, because the new folder has no node to select until
    // then. A key of 0 means that no folder was made.
    if (created.hirkeyi != 0) {
        ReloadTree();
        m_treeController->SelectFolder(created.hirkeyi);
    }
    return 0;
}

// Needs a login as well as the right. The tree and the edit button ask this before they open a
// folder's name.
bool PalImageBrowserOldImpl::MayManageFolders() const {
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    return factory && m_appImpl.IsLoggedIn() != 0 && ImageRightsMgr(factory).MayEditImageTree() != 0;
}

// Swaps the two views without a new layout, unlike ShowLists. The hidden one goes first, so the
// two are not visible together.
void PalImageBrowserOldImpl::ShowCurrentList() {
    if (m_views)
        m_views->thumbnailView = m_settings.thumbnailView != 0;
    const bool thumbnails = m_settings.thumbnailView != 0;
    IxControl *shown = ControlOf(thumbnails ? view_pal_image_browser::kImageList : view_pal_image_browser::kDetailList),
              *hidden =
                  ControlOf(thumbnails ? view_pal_image_browser::kDetailList : view_pal_image_browser::kImageList);
    if (hidden)
        hidden->Show(0);
    if (shown) {
        shown->Show(1);
        shown->Enable(1);
    }
}

// Puts the view back to its settings each time the palette is activated and builds the tree again.
void PalImageBrowserOldImpl::OnActivate() {
    ShowCurrentList();
    if (IxControl *info = ControlOf(view_pal_image_browser::kInfoText))
        info->Show(1);
    if (!m_treeController || !m_treeLoader)
        return;
    // Nobody logged in: the tree is emptied of the last session, as at logout.
    if (!m_appImpl.GetDataModelFactory())
        ReloadTree();
    else
        RebuildTreeKeepingChoice(0);
}

// Asks the views for the keys if they exist, else takes the palette's own list. Either way the
// refresh works on a copy.
int32_t PalImageBrowserOldImpl::RefreshAllImages() {
    ZTKeyArr listed;
    if (const int32_t rc = m_views ? m_views->GetListedKeys(listed) : listed.CopyFrom(m_listedKeys))
        return rc;
    return RefreshImages(listed);
}

// Draws the given images anew in both views; it does not change which images are listed or
// selected. The first error ends it, so later steps are skipped then.
int32_t PalImageBrowserOldImpl::RefreshImages(const ZTKeyArr &keys) {
    if (keys.GetCount() == 0)
        return 0;
    if (m_thumbnailData)
        if (const int32_t rc = m_thumbnailData->RefreshImages(keys))
            return rc;
    if (m_detailListData)
        if (const int32_t rc = m_detailListData->UpdateRows(keys))
            return rc;
    // The assigned assets palette shows the same images: read again while it is in view.
    if (ModPictUIPtr module; module)
        if (const int32_t rc = module->ReloadShownAssignedImages())
            return rc;
    // A palette out of sight does not need its buttons computed.
    if (IsShown())
        UpdateControls();
    return 0;
}

// The tree is read again only if the name was really changed. Cancelling counts as success.
int32_t PalImageBrowserOldImpl::EditFolder(int32_t folder) {
    ModPictUIPtr handle;
    auto *module = handle.Get();
    if (!module || module->IsHierarchyEnabled() == 0)
        return 0;
    int32_t changed = 0;
    const int32_t rc = module->RenameImageFolder(hirKeyObj(folder, 0), 1, changed);
    if (rc == 0 && changed)
        ReloadTree();
    return rc == ZTErr::CMDCANC ? 0 : rc;
}

int32_t PalImageBrowserOldImpl::EditImage() {
    // Each selected image is checked, before the test for exactly one. A selection of several with
    // a foreign image therefore gets the message instead of silence.
    for (int32_t i = 0; m_pictureConnector && i < m_selectedKeys.GetCount(); ++i)
        if (!m_pictureConnector->CheckPictureClusters(m_selectedKeys.GetAt(i))) {
            ZTDiscard(IxModalAlert(GetTextById(kNotInMyClusterText), IxAlertOk, 0, 1), "OK is the only answer");
            return 0;
        }
    ModPictUIPtr handle;
    auto *module = handle.Get();
    if (!module || m_selectedKeys.GetCount() != 1)
        return 0;
    // A copy of the key, so that the image that was edited is the one refreshed, even if the
    // selection changes while the dialog is open.
    ZTKeyArr edited;
    int32_t rc = edited.Add(m_selectedKeys.GetAt(0));
    if (rc == 0)
        rc = module->EditImageProperties(edited.GetAt(0));
    if (rc == ZTErr::CMDCANC)
        return 0;
    return rc != 0 ? rc : RefreshImages(edited);
}

int32_t PalImageBrowserOldImpl::SendJobForImages() {
    ModJobUIPtr module;
    if (!module || m_selectedKeys.GetCount() == 0)
        return 0;
    // The keys are wrapped as objects first. If one cannot be added, no job is made.
    ZTObjArr assets;
    for (int32_t i = 0; i < m_selectedKeys.GetCount(); ++i)
        if (const int32_t rc = assets.Add(bldKeyObj(m_selectedKeys.GetAt(i))))
            return rc;
    return module->CreateJobForImages(assets);
}

int32_t PalImageBrowserOldImpl::CheckOutImages() {
    ModPictUIPtr module;
    if (!module || m_selectedKeys.GetCount() == 0)
        return 0;
    return module->CheckoutImages(m_selectedKeys);
}

int32_t PalImageBrowserOldImpl::CheckInImages() {
    ModPictUIPtr module;
    if (!module || m_selectedKeys.GetCount() == 0)
        return 0;
    // newKeys is filled by the module with the keys of variants that came into being. keys holds
    // the selection of this moment, which the refresh and the new list below may change.
    ZTKeyArr keys, newKeys;
    if (const int32_t rc = keys.CopyFrom(m_selectedKeys))
        return rc;
    const int32_t rc = module->CheckinImages(keys, newKeys);
    // With several images a cancel is passed on, so OnControlEvent reports it.
    if (rc != 0)
        // One image's cancel was the user's own answer.
        return rc == ZTErr::CMDCANC && keys.GetCount() == 1 ? 0 : rc;
    if (const int32_t refreshed = RefreshImages(keys))
        return refreshed;
    // Without new variants the lists stay as they are, apart from the refreshed images.
    if (newKeys.GetCount() == 0)
        return 0;
    // The lists show the checked-in images and their new variants, and no folder's images.
    ZTKeyArr shown;
    if (const int32_t copied = shown.CopyFrom(keys))
        return copied;
    // Puts both sets together without duplicates: checked-in 4 and 7 with new 7 and 9 are listed
    // as 4, 7, 9.
    for (int32_t i = 0; i < newKeys.GetCount(); ++i)
        if (shown.Find(newKeys.GetAt(i)) < 0)
            if (const int32_t added = shown.Add(newKeys.GetAt(i)))
                return added;
    // The list has to come before the selection, since SelectKeys drops keys that are not listed.
    if (const int32_t listed = ShowImages(shown, 1, 0, 0))
        return listed;
    if (const int32_t selected = SelectKeys(newKeys))
        return selected;
    m_currentFolderKey = 0;
    m_currentFolder = hirKeyObj();
    return 0;
}

// Lists the original together with its copy and selects the copy, so that the user can go on with
// it.
int32_t PalImageBrowserOldImpl::CopyImage() {
    ModPictUIPtr handle;
    auto *module = handle.Get();
    if (!module || m_selectedKeys.GetCount() != 1)
        return 0;
    const int32_t source = m_selectedKeys.GetAt(0);
    int32_t copy = 0;
    int32_t rc = module->CopyImage(source, copy, 0);
    if (rc == ZTErr::CMDCANC)
        return 0;
    // A copy key of 0 without an error means that nothing was copied; the lists stay.
    if (rc != 0 || copy == 0)
        return rc;
    ZTKeyArr both, chosen;
    rc = both.Add(source);
    if (rc == 0)
        rc = both.Add(copy);
    if (rc == 0)
        rc = chosen.Add(copy);
    // The chain goes on only while the code is 0: both arrays must be complete before the lists
    // are replaced, and the list must be there before the copy is selected.
    if (rc == 0)
        rc = ShowImages(both, 1, 0, 0);
    if (rc == 0)
        rc = SelectKeys(chosen);
    return rc == ZTErr::CMDCANC ? 0 : rc;
}

// The widget gives positions, which the model turns into keys. Positions outside the model are
// passed over. SelectKeys then sends the selection to the context and the tree follows.
int32_t PalImageBrowserOldImpl::ReadThumbnailSelection() {
    auto *list = static_cast<IxImageList *>(ControlOf(view_pal_image_browser::kImageList));
    if (!list || !m_thumbnailData)
        return 0;
    ZTKeyArr keys;
    for (int32_t i = 0; i < list->GetSelectedCount(); ++i) {
        const int32_t index = list->GetSelectedItemAt(i);
        if (index < 0 || index >= m_thumbnailData->GetCount())
            continue;
        if (const int32_t rc = keys.Add(m_thumbnailData->GetKeyAt(index)))
            return rc;
    }
    return SelectKeysAndFollowInTree(keys);
}

// Adds to keys without emptying it; both callers pass an empty array. Row numbers outside the
// model are passed over.
int32_t PalImageBrowserOldImpl::DetailListSelectedKeys(ZTKeyArr &keys) {
    auto *list = static_cast<IxListBox *>(ControlOf(view_pal_image_browser::kDetailList));
    if (!list || !m_detailListData)
        return 0;
    ZTKeyArr rows;
    list->GetSelectedRows(rows);
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const int32_t row = rows.GetAt(i);
        if (row < 0 || row >= m_detailListData->GetRowCount())
            continue;
        if (const int32_t rc = keys.Add(m_detailListData->GetRowKey(row)))
            return rc;
    }
    return 0;
}

int32_t PalImageBrowserOldImpl::ReadDetailSelection() {
    if (!m_detailListData || !ControlOf(view_pal_image_browser::kDetailList))
        return 0;
    ZTKeyArr keys;
    if (const int32_t rc = DetailListSelectedKeys(keys))
        return rc;
    if (const int32_t rc = SelectKeys(keys))
        return rc;
    // Comes after SelectKeys, because it is given the selection just remembered there.
    if (const int32_t rc = m_detailListData->RetitleColumns(m_selectedKeys))
        return rc;
    FollowSelectionInTree();
    return 0;
}

// The tree moves only if the selection could be set. After an error it keeps showing the old
// place.
int32_t PalImageBrowserOldImpl::SelectKeysAndFollowInTree(const ZTKeyArr &keys) {
    if (const int32_t rc = SelectKeys(keys))
        return rc;
    FollowSelectionInTree();
    return 0;
}

void PalImageBrowserOldImpl::FollowSelectionInTree() {
    // The tree shows where the one selected image is filed; with several, nothing.
    if (m_treeController) {
        if (m_selectedKeys.GetCount() == 1)
            m_treeController->SelectImage(m_selectedKeys.GetAt(0));
        else
            m_treeController->ClearSelection();
    }
}

// Without m_views the two results are not touched, so callers start them with 0. What is read is
// also remembered in m_views, from where the tree takes its column.
void PalImageBrowserOldImpl::ReadSortOrder(int32_t &sortField, int32_t &sortDirection) {
    if (!m_views)
        return;
    // Without a sort position the order read last stays.
    if (m_detailListData && m_detailListData->GetSortColumn() >= 0) {
        // Goes from position to column id to the connector's sort number. A column the connector
        // cannot sort by gives 0.
        m_views->sortColumn = m_detailListData->GetColumnIdAt(m_detailListData->GetSortColumn());
        m_views->sortField = SortFieldOfColumn(m_views->sortColumn);
        m_views->sortDirection = m_detailListData->m_sortDescending;
    }
    sortField = m_views->sortField;
    sortDirection = m_views->sortDirection;
}

// Counts the selected images that are also listed. single gets a key only when the count is 1:
// with 3 and 8 selected and 8 and 9 listed, the count is 1 and single is 8.
int32_t PalImageBrowserOldImpl::CountListedSelection(int32_t &single) const {
    int32_t count = 0;
    single = 0;
    for (int32_t i = 0; i < m_selectedKeys.GetCount(); ++i)
        if (m_listedKeys.Find(m_selectedKeys.GetAt(i)) >= 0) {
            single = m_selectedKeys.GetAt(i);
            ++count;
        }
    if (count != 1)
        single = 0;
    return count;
}

void PalImageBrowserOldImpl::ShowInfoLine() {
    int32_t single = 0;
    ZTDiscard(CountListedSelection(single), "only the one selected image is asked for");
    ShowImageInfo(single);
}

// Shows the description of one image, or the numbers of selected and listed images. m_infoImageKey
// remembers whose description is shown, so that the image is not opened again for the same key.
void PalImageBrowserOldImpl::ShowImageInfo(int32_t key) {
    auto *info = static_cast<IxStaticText *>(ControlOf(view_pal_image_browser::kInfoText));
    if (key != 0 && key != m_infoImageKey) {
        ZTWString description;
        if (ModPictPtr pictures; pictures) {
            ZTPict2 *opened = nullptr;
            const int32_t rc = pictures->OpenImage(key, opened);
            // Takes over the opened image at once, so it is released on every way out, also when
            // the code reports an error.
            std::unique_ptr<ZTPict2> image(opened);
            if (rc == 0 && image)
                image->GetDescription(description);
        }
        // An image that cannot be opened gives an empty line, not the text of the image before it.
        if (info)
            info->SetText(description);
        m_infoImageKey = key;
        return;
    }
    // One image selected keeps the description it already shows.
    int32_t single = 0;
    if (const int32_t selected = CountListedSelection(single); selected != 1 && info)
        info->SetText(SelectionInfoText(selected, m_listedKeys.GetCount()));
    m_infoImageKey = 0;
}

void PalImageBrowserOldImpl::ListEvents::ReportError(int32_t code) {
    ReportErrorOrLog(code, 0);
}

// Sets up everything that depends on the user and the central configuration. The edition is found
// out first, because it decides which parts are read at all. The customer edition stops before the
// saved queries and the tree.
void PalImageBrowserOldImpl::InitSession() {
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    m_dunkaEdition = factory && CentralConfig(factory).IsCustomer(kDunkaEdition) != 0 ? 1 : 0;
    m_criteria.dunkaEdition = m_dunkaEdition != 0;
    ZTWConfig *central = nullptr;
    // Whatever the failed call left in the pointer is not used; the tests below then take the
    // defaults.
    if (factory && ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0)
        central = nullptr;
    if (!m_dunkaEdition) {
        if (central && central->SetSectionA("Admin", 0) == 0) {
            ZTWString text;
            ZTDiscard(central->GetString("UseCluster", text, u""), "absent: off");
            // A missing entry gives an empty text and so the fallback 0. Without the section
            // m_useCluster is not touched.
            m_useCluster = ReadSwitchText(text, 0);
        }
        ModPictPtr handle;
        const auto *pictures = handle.Get();
        m_ignoreCaseBySearch = pictures ? pictures->GetIgnoreCaseBySearch() : 0;
        // Held until OnLogout sets it back to null. Other methods take a null here as a session
        // without the pictures module.
        m_pictureConnector = pictures ? pictures->GetPictCon() : nullptr;
        m_assetIndexing = central && ReadAssetIndexing(*central) ? 1 : 0;
        // Needs m_useCluster and the indexing flag read just above. If it fails the list is empty,
        // and an empty list turns off the check that resets rows of kinds no longer offered.
        if (BuildFieldList(m_useCluster, m_assetIndexing != 0, m_fieldList) != 0)
            m_fieldList.Clear();
        // Has to come before the saved query is applied below, because the rows get their choices
        // from these lists.
        ReadRowLists();
    }
    ModConfigPtr settings;
    if (const ConfigData *data = settings ? settings->GetConfigData() : nullptr) {
        // Both editions get the thumbnail size and the keyword language. The language must be
        // known before keyword rows are built.
        SetThumbnailSize(data->ThumbSize, data->ListThumbSize);
        m_keywordLanguage = data->KeywordLanguage;
    }
    if (m_dunkaEdition)
        return;
    if (ZTWConfig *ini = m_appImpl.GetUiConfig()) {
        if (LoadQueryNames(*ini, m_queryNames) != 0)
            m_queryNames.Clear();
        // The rows of the last session are stored as a query under a name of their own. They are
        // plain keys and texts until ApplyLoadedRowKinds has given them their lists.
        ZTDiscard(LoadQuery(*ini, ZTWString(kCurrentQuery), m_criteria), "missing keys give the default row");
        ShowCriteriaToggle();
        ZTDiscard(ApplyLoadedRowKinds(), "a row whose lists cannot be made keeps what it could read");
    }
    ReloadTree();
}

// Empties what belongs to the session: keys, info lists, row lists, connector and views. The info
// line, the tree and the buttons come last, so that they are computed from the emptied state.
void PalImageBrowserOldImpl::OnLogout() {
    m_criteria.ResetRows();
    m_listedKeys.CopyFrom(ZTKeyArr());
    m_selectedKeys.CopyFrom(ZTKeyArr());
    m_infoKeys.CopyFrom(ZTKeyArr());
    // The two info lists are handled through their common base. The image lists are cleared
    // further down.
    for (MCVarData2 *info :
         {static_cast<MCVarData2 *>(m_usageListData.get()), static_cast<MCVarData2 *>(m_metaDataListData.get())})
        if (info) {
            info->ClearAllRows();
            info->RedrawView();
        }
    m_ignoreCaseBySearch = 0;
    // Methods that go through this pointer do nothing from here on.
    m_pictureConnector = nullptr;
    m_assetIndexing = 0;
    m_fieldList.Clear();
    m_assetTypeList.Clear();
    m_clusterList.Clear();
    m_workingPlanList.Clear();
    m_criteria.criteriaShown = 0;
    m_keywordLanguage = 0;
    if (m_views)
        m_views->RequestClear();
    if (m_detailListData)
        m_detailListData->ClearAllRows();
    if (m_thumbnailData)
        m_thumbnailData->Clear();
    // The lists are empty: after the next login the same folder chosen lists its images again.
    ResetFolder();
    LayoutRows();
    ShowInfoLine();
    ReloadTree();
    UpdateControls();
}

// The way images get into the lists. replace exchanges the present ones, otherwise the keys are
// added; progress shows a progress display; select also selects them. A cancelled fill comes back
// as CMDCANC, which the callers treat as they need.
int32_t PalImageBrowserOldImpl::ShowImages(const ZTKeyArr &keys, int32_t replace, int32_t progress, int32_t select) {
    if (m_views) {
        // A fill started from an event handled during a fill does nothing.
        if (m_views->IsShowing())
            return 0;
        // The detail list shows a progress of its own; a level still open would nest it.
        if (ZTNotify *running = m_appImpl.GetProgressNotifier(); running && running->IsBusy())
            running->End();
        ShowCurrentList();
        // The lists leave out what the user may not see; the listed keys follow them.
        ZTNotify *notifier = progress ? m_appImpl.GetProgressNotifier() : nullptr;
        int32_t rc = m_views->ShowImages(keys, replace, notifier, select, m_listEvents);
        // Read back even after an error, since the views may have taken part of the images and
        // m_listedKeys has to match them. The first error is returned.
        if (const int32_t listed = m_views->GetListedKeys(m_listedKeys); rc == 0)
            rc = listed;
        if (IxControl *shown = ControlOf(m_settings.thumbnailView ? view_pal_image_browser::kImageList
                                                                  : view_pal_image_browser::kDetailList))
            shown->Invalidate();
        ShowInfoLine();
        // The refilled list may have lost its selection; this brings m_selectedKeys in line with
        // it.
        UpdateControls();
        return rc;
    }
    // Without the views only the keys are kept. As in the metadata search, a code for a key that
    // is in the list afterwards is not taken as an error.
    if (replace)
        m_listedKeys.CopyFrom(ZTKeyArr());
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t rc = m_listedKeys.AddUnique(keys.GetAt(i)); rc != 0 && m_listedKeys.Find(keys.GetAt(i)) < 0)
            return rc;
    return select ? SelectKeys(keys) : 0;
}

// Assigns each selected image to each current article, or to each current product when there are
// no articles. Two articles and three images make two calls with three assignments each.
int32_t PalImageBrowserOldImpl::AssignImagesToContext() {
    // Article assignments are type 2, element assignments type 1.
    constexpr int16_t kElementType = 1;
    constexpr int16_t kArticleType = 2;
    constexpr int32_t kShowElementImages = 1048;
    constexpr int32_t kShowArticleImages = 1049;
    ModContextPtr context;
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    if (!context || !factory || m_selectedKeys.GetCount() == 0)
        return 0;
    ZTObjArr objects;
    context->GetArticles(objects);
    const bool articles = objects.GetCount() > 0;
    if (!articles)
        context->GetProducts(objects);
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        const auto *article = articles ? dynamic_cast<const artKeyObj *>(objects.GetAt(i)) : nullptr;
        const auto *element = articles ? nullptr : dynamic_cast<const proKeyObj *>(objects.GetAt(i));
        // Objects of another class are passed over without an error.
        if (!article && !element)
            continue;
        ZTObjArr assignments;
        for (int32_t k = 0; k < m_selectedKeys.GetCount(); ++k)
            if (const int32_t rc =
                    assignments.Add(article ? bozKeyObj(m_selectedKeys.GetAt(k), article->artkeyi, kArticleType)
                                            : bozKeyObj(m_selectedKeys.GetAt(k), element->prokeyi, kElementType)))
                return rc;
        // An error ends the loop. Assignments made for earlier objects stay.
        if (const int32_t rc = article ? ClientArticleMgr(factory).AppendArticleImageAssignments(*article, assignments)
                                       : ClientElementMgr(factory).AppendImageAssignments(*element, assignments))
            return rc;
    }
    // The message names one object, so it is sent only when exactly one was current.
    if (objects.GetCount() != 1)
        return 0;
    const int32_t id = articles ? kShowArticleImages : kShowElementImages;
    const auto *article = articles ? dynamic_cast<const artKeyObj *>(objects.GetAt(0)) : nullptr;
    const auto *element = articles ? nullptr : dynamic_cast<const proKeyObj *>(objects.GetAt(0));
    if (!article && !element)
        return 0;
    // The second number is the variant key stored in the article's or the product's own key
    // object.
    KeyMessage shown(id, article ? article->artkeyi : element->prokeyi,
                     article ? article->artkavkeyi : element->prokavkeyi);
    return IxMsgUtils::PostDataMessage(id, shown, ZTWString());
}

// Tells whether the shown view can be asked for its selection. Without this a view that is not
// connected yet would look like an empty selection and clear the remembered one.
bool PalImageBrowserOldImpl::ShownListAttached() const {
    return m_settings.thumbnailView ? m_thumbnailData && m_thumbnailData->GetView()
                                    : m_detailListData && ControlOf(view_pal_image_browser::kDetailList);
}

// The selection as remembered, without asking the list.
int32_t PalImageBrowserOldImpl::GetSelectedKeys(ZTKeyArr &keys) {
    return GetSelectedKeys(keys, 0);
}

// With fromList 0 the remembered selection is copied; otherwise the shown view is read. In both
// cases the old contents of keys go.
int32_t PalImageBrowserOldImpl::GetSelectedKeys(ZTKeyArr &keys, int32_t fromList) {
    if (fromList == 0)
        return keys.CopyFrom(m_selectedKeys);
    keys.CopyFrom(ZTKeyArr());
    if (m_settings.thumbnailView)
        return m_thumbnailData ? m_thumbnailData->GetSelectedImageKeys(keys) : 0;
    return DetailListSelectedKeys(keys);
}

// Keeps the keys that are listed, shows them in the visible view, tells the context and then
// remembers them. With 1, 2, 3 listed, the keys 2, 9, 2 become 2. The filtered copy is made first,
// so m_selectedKeys itself may be passed in.
int32_t PalImageBrowserOldImpl::SelectKeys(const ZTKeyArr &keys) {
    ZTKeyArr listed;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (m_listedKeys.Find(keys.GetAt(i)) >= 0)
            if (const int32_t rc = listed.AddUnique(keys.GetAt(i)); rc != 0 && listed.Find(keys.GetAt(i)) < 0)
                return rc;
    SelectInShownView(listed);
    // Comes before the selection is remembered: if publishing fails, m_selectedKeys still holds
    // what the context knows.
    if (const int32_t rc = PublishSelection(listed))
        return rc;
    const int32_t rc = m_selectedKeys.CopyFrom(listed);
    ShowInfoLine();
    return rc;
}

// Touches the visible view alone. The other one gets the selection when the view is changed.
void PalImageBrowserOldImpl::SelectInShownView(const ZTKeyArr &keys) {
    if (m_settings.thumbnailView) {
        // The thumbnails' own selection changes quietly: no event comes back.
        if (m_thumbnailData && m_thumbnailData->SelectImages(keys) != 0)
            ZTDiscard(m_thumbnailData->SelectImages(ZTKeyArr()), "an empty selection needs no memory");
        return;
    }
    auto *list = static_cast<IxListBox *>(ControlOf(view_pal_image_browser::kDetailList));
    if (!list || !m_detailListData)
        return;
    // The list box selects by row number, so the keys are looked up row by row. If the array
    // cannot grow, the rows found so far are selected.
    ZTKeyArr rows;
    for (int32_t row = 0; row < m_detailListData->GetRowCount(); ++row)
        if (keys.Find(m_detailListData->GetRowKey(row)) >= 0 && rows.Add(row) != 0)
            break;
    list->SetSelectedRows(rows);
}

// With the key at 0 OnTreeSelection takes the next chosen folder as a new one, even if it is the
// same as before, and lists its images.
void PalImageBrowserOldImpl::ResetFolder() {
    if (m_treeController)
        m_treeController->ClearSelection();
    m_currentFolderKey = 0;
    m_currentFolder = hirKeyObj();
}

// Filed keys of 5, 8, 5 give 5, 8. An error leaves in keys what was added up to then, so the
// caller has to test the code first.
int32_t PalImageBrowserOldImpl::ReadFolderImages(int32_t folder, ZTKeyArr &keys) {
    keys.FreeBlock();
    if (!m_treeSource)
        return 0;
    ZTKeyArr filed;
    if (const int32_t rc = m_treeSource->ListFolderImages(folder, filed))
        return rc;
    // An image filed twice is listed once, in the order of its first assignment.
    for (int32_t i = 0; i < filed.GetCount(); ++i)
        if (keys.Find(filed.GetAt(i)) < 0)
            if (const int32_t rc = keys.Add(filed.GetAt(i)))
                return rc;
    return 0;
}

// Answers a choice in the hierarchy tree. A new folder fills the lists with its images; an image
// is selected in the lists and described in the info lists. An image node can do both, when its
// folder is not the current one.
int32_t PalImageBrowserOldImpl::OnTreeSelection() {
    if (!m_treeController)
        return 0;
    if (m_views && m_views->IsShowing()) {
        // A choice while the lists fill stops the fill and leaves them empty.
        m_views->RequestClear();
        ResetFolder();
        return 0;
    }
    int32_t folder = 0, image = 0;
    // An image node gives the image and its folder together. If no image is chosen, the folder
    // alone is asked for.
    if (!m_treeController->GetSelectedImageAndFolder(folder, image))
        m_treeController->GetSelectedFolder(folder);
    if (folder == 0 && image == 0)
        return 0;
    int32_t sortField = 0, sortDirection = 0;
    ReadSortOrder(sortField, sortDirection);
    int32_t rc = 0;
    // Another image of the same folder does not load the folder again; it is just selected below.
    if (folder != 0 && folder != m_currentFolderKey) {
        m_currentFolderKey = folder;
        m_currentFolder = hirKeyObj(folder, 0);
        if (m_treeSource && m_treeSource->FolderExists(folder)) {
            ZTKeyArr keys;
            rc = ReadFolderImages(folder, keys);
            // The pictures are fetched together before the lists ask for them one by one.
            if (rc == 0 && m_pictureConnector)
                rc = m_pictureConnector->PreloadPictures(keys);
            if (rc == 0)
                rc = ShowImages(keys, 1, 1, 0);
            // Runs after an error as well, so that the visible controls match the settings in any
            // case.
            ShowLists();
            if (rc == 0)
                FollowSortOrderInTree(sortDirection);
        }
    }
    // Placed after the folder part, because SelectKeys keeps only listed keys and the image may
    // have come into the lists just now.
    if (rc == 0 && image != 0) {
        ZTKeyArr chosen;
        rc = chosen.Add(image);
        if (rc == 0)
            rc = SelectKeys(chosen);
        if (rc == 0)
            rc = UpdateSelectionInfo();
    }
    return rc;
}

// Reads all listed images again from the connector and, if the hierarchy is on, the tree and the
// current folder too. List and selection are shown again afterwards.
int32_t PalImageBrowserOldImpl::RefreshListedImages() {
    if (m_listedKeys.GetCount() == 0)
        return 0;
    // Copies, because filling the lists below changes both arrays.
    ZTKeyArr selected, keys;
    int32_t rc = selected.CopyFrom(m_selectedKeys);
    if (rc == 0)
        rc = keys.CopyFrom(m_listedKeys);
    if (rc != 0)
        return rc;
    ModPictUIPtr module;
    const bool hierarchy = m_treeController && module && module->IsHierarchyEnabled() != 0;
    // What the user has chosen in the tree is noted before ReloadTree and put back after it.
    int32_t treeFolder = 0, treeImage = 0;
    if (hierarchy && !m_treeController->GetSelectedFolder(treeFolder))
        m_treeController->GetSelectedImage(treeImage);
    // The rows of every listed image are read anew, not taken from the cache.
    if (auto *connector = dynamic_cast<ZentPictCon2 *>(m_pictureConnector)) {
        connector->ReloadRecords(&keys);
        if ((rc = connector->PreloadPictures(keys)) != 0)
            return rc;
    }
    if (hierarchy) {
        ReloadTree();
        // The current folder is selected first and then the user's own choice, so the choice made
        // last is the one that remains.
        if (m_currentFolderKey != 0)
            m_treeController->SelectFolder(m_currentFolderKey);
        if (treeFolder != 0)
            m_treeController->SelectFolder(treeFolder);
        else if (treeImage != 0)
            m_treeController->SelectImage(treeImage);
        else
            m_treeController->ClearSelection();
        if (m_currentFolderKey != 0 && m_treeSource && m_treeSource->FolderExists(m_currentFolderKey)) {
            // The folder's images as the hierarchy files them now.
            std::vector<int32_t> folders{m_currentFolderKey};
            rc = m_treeSource->LoadAssignments(folders);
            if (rc == 0)
                rc = ReadFolderImages(m_currentFolderKey, keys);
            if (rc == 0 && m_pictureConnector)
                rc = m_pictureConnector->PreloadPictures(keys);
            if (rc != 0)
                return rc;
        }
    }
    rc = ShowImages(keys, 1, 1, 0);
    // Only what the lists took is drawn anew: images the user may not see stayed out.
    ZTKeyArr shown;
    if (rc == 0)
        rc = shown.CopyFrom(m_listedKeys);
    if (rc == 0)
        rc = RefreshImages(shown);
    // Comes last, when the lists are filled. Images no longer listed drop out of the selection
    // here.
    if (rc == 0)
        rc = SelectKeys(selected);
    return rc;
}

// Hands the selection to the context as image key objects. An empty selection is handed over too,
// which clears the current images. Without a context it is a success.
int32_t PalImageBrowserOldImpl::PublishSelection(const ZTKeyArr &keys) {
    if (ModContextPtr context; context) {
        ZTObjArr images;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const int32_t rc = images.Add(bldKeyObj(keys.GetAt(i))))
                return rc;
        // The context posts the current images (1037) only when they changed.
        context->SetImages(images);
    }
    return 0;
}

// Sizes are stored and passed on to the models that exist already.
void PalImageBrowserOldImpl::SetThumbnailSize(int32_t thumbnailSize, int32_t rowHeight) {
    m_thumbnailSize = thumbnailSize;
    m_rowHeight = rowHeight;
    // A thumbnail's cell holds the picture and the configured information lines under it.
    if (m_thumbnailData) {
        ModPictPtr pictures;
        // With a size of 100, two information lines and a line height of 12, a cell is 100 wide
        // and 124 high. Without the pictures module there are no lines.
        const int32_t lines = pictures ? pictures->GetImageDetailCount() : 0;
        m_thumbnailData->SetItemWidth(static_cast<int16_t>(thumbnailSize));
        m_thumbnailData->SetItemHeight(
            static_cast<int16_t>(thumbnailSize + lines * ImageBrowserImageListData::GetInfoLineHeight()));
    }
    if (IxControl *details = ControlOf(view_pal_image_browser::kDetailList); details && m_detailListData) {
        // The widget and its model both keep the row height, so they have to be set together.
        static_cast<IxListBox *>(details)->SetRowHeight(rowHeight);
        m_detailListData->SetPictureRowHeight(rowHeight);
    }
}

void PalImageBrowserOldImpl::SetKeywordLanguage(int32_t language) {
    m_keywordLanguage = language;
    // The keyword rows offer the words of the new language at once; typed texts stay.
    ReadRows();
    bool changed = false;
    // Goes through all eight rows, also those not in use, so that a hidden keyword row does not
    // keep words of the old language. The layout is renewed only if there was such a row.
    for (ImageSearchRow &row : m_criteria.rows)
        if (row.fieldKey == kKeywordsKind) {
            changed = true;
            if (const int32_t rc = ApplyKind(row, false))
                IxErrorAlert(rc);
        }
    if (changed)
        LayoutRows(true);
}

// Returns null when there is no memory for the palette.
IxPallete *CreateImageBrowser(IModuleApp &app) {
    return new (std::nothrow) PalImageBrowserOldImpl(app);
}

} // namespace vesk::modPict

namespace pal_image_browser {

// Null for a palette of another class. The routines below then do nothing or return 0.
PalImageBrowserOldImpl *BrowserOf(IxPallete &palette) {
    return dynamic_cast<PalImageBrowserOldImpl *>(&palette);
}

} // namespace pal_image_browser

// The table through which the pictures user-interface module reaches the browser. The functions
// take the general palette type and find the browser by a cast, so the module needs no knowledge
// of the class. The lambdas capture nothing and hold no state.
ModPictUIBrowser ImageBrowserRoutines() {
    ModPictUIBrowser routines;
    routines.makeImageBrowser = vesk::modPict::CreateImageBrowser;
    routines.onLogin = [](IxPallete &palette) {
        if (auto *browser = BrowserOf(palette))
            browser->OnLogin();
    };
    routines.onLogout = [](IxPallete &palette) {
        if (auto *browser = BrowserOf(palette))
            browser->OnLogout();
    };
    routines.showImages = [](IxPallete &palette, const ZTKeyArr &keys, int32_t replace, int32_t progress,
                             int32_t select) {
        auto *browser = BrowserOf(palette);
        return browser ? browser->ShowImages(keys, replace, progress, select) : 0;
    };
    routines.getSelectedKeys = [](IxPallete &palette, ZTKeyArr &keys) {
        auto *browser = BrowserOf(palette);
        return browser ? browser->GetSelectedKeys(keys) : 0;
    };
    routines.selectKeys = [](IxPallete &palette, const ZTKeyArr &keys) {
        auto *browser = BrowserOf(palette);
        return browser ? browser->SelectKeys(keys) : 0;
    };
    routines.setThumbnailSize = [](IxPallete &palette, int32_t thumbnailSize, int32_t rowHeight) {
        if (auto *browser = BrowserOf(palette))
            browser->SetThumbnailSize(thumbnailSize, rowHeight);
    };
    routines.setKeywordLanguage = [](IxPallete &palette, int32_t language) {
        if (auto *browser = BrowserOf(palette))
            browser->SetKeywordLanguage(language);
    };
    routines.rebuildLanguageLists = [](IxPallete &palette) {
        if (auto *browser = BrowserOf(palette))
            browser->RebuildLanguageLists();
    };
    // Works out the buttons again; the lists are not filled anew.
    routines.refresh = [](IxPallete &palette) {
        if (auto *browser = BrowserOf(palette))
            browser->UpdateControls();
    };
    routines.reloadList = [](IxPallete &palette) {
        auto *browser = BrowserOf(palette);
        return browser ? browser->RefillUsageList() : 0;
    };
    // Takes over the present selection for the usage and metadata lists and fills them.
    routines.reloadImages = [](IxPallete &palette) {
        auto *browser = BrowserOf(palette);
        return browser ? browser->UpdateSelectionInfo() : 0;
    };
    routines.rebuild = [](IxPallete &palette) {
        auto *browser = BrowserOf(palette);
        ZTKeyArr listed;
        if (!browser)
            return 0;
        // A copy, because the refresh works through the palette and could change the list it was
        // given.
        if (const int32_t rc = listed.CopyFrom(browser->GetListedKeys()))
            return rc;
        return browser->RefreshImages(listed);
    };
    return routines;
}

namespace vesk::modPict {

// Without a selection the printer dialog is not opened at all.
void PalImageBrowserOldImpl::PrintContactSheet() {
    if (m_selectedKeys.GetCount() == 0)
        return;
    ZTPrintIfc printer;
    // A cancelled print dialog prints nothing.
    if (!printer.SelectPrinter())
        return;
    ZTDatum now;
    now.SetNow();
    ZTString printedAt;
    // The format is the date and the time in the style of the locale.
    ZTDiscard(now.Format(printedAt, "%x %X"), "formatting always succeeds");
    // Sets the pointer to null first, so that without the pictures module the caller sees no image
    // and code 0.
    const ContactSheetOpener open = [](int32_t key, ZTPict2 *&image) -> int32_t {
        image = nullptr;
        ModPictPtr handle;
        return handle ? handle->OpenImage(key, image) : 0;
    };
    PrintImageContactSheet(printer, m_selectedKeys, open, printedAt);
}

} // namespace vesk::modPict

namespace pal_image_browser_actions {

constexpr int16_t kAltKey = 64;
constexpr int32_t kAskDeleteOne = 0x10022;
constexpr int32_t kAskDeleteSeveral = 0x10023;
constexpr int32_t kAskDeleteUsedOne = 0x10028;
constexpr int32_t kAskDeleteUsedSeveral = 0x10029;
constexpr int32_t kNoAssetsFound = 0x6018B;
constexpr int32_t kExportCancelled = 0x60260;

} // namespace pal_image_browser_actions

namespace vesk::modPict {

// With the key held down keys stays empty, and the same SelectKeys call at the end clears the
// selection.
int32_t PalImageBrowserOldImpl::SelectAll() {
    // Alt with "Select all" deselects.
    ZTKeyArr keys;
    const bool all = (IxUtils::GetModifierKeys() & pal_image_browser_actions::kAltKey) == 0;
    if (all)
        if (const int32_t rc = keys.CopyFrom(m_listedKeys))
            return rc;
    // The thumbnails show it too, so that a later click on one of them is a change again.
    if (IxControl *thumbnails = ControlOf(view_pal_image_browser::kImageList))
        static_cast<IxImageList *>(thumbnails)->SelectAll(all ? 1 : 0);
    return SelectKeys(keys);
}

namespace image_browser_variants {

// The variants as the pictures module and its connector know them, and what the user may see.
class ConnectorVariants final : public ImageVariantSource {
public:
    // Keeps references, so the object must not outlive the module and the connector.
    // FindRelatedImages uses it within one call.
    ConnectorVariants(IModPict &pictures, ZTPictCon2 &connector) : m_pictures(pictures), m_connector(connector) {}
    int32_t GetVariants(int32_t key, ZTKeyArr &variants) override { return m_connector.GetVariants(key, variants); }
    int32_t GetVariantSource(int32_t key) override { return m_connector.GetVariantSource(key); }
    bool MaySeeAllImages() override { return m_pictures.MaySeeAllImages() != 0; }
    // The image has to be opened to be asked. One that cannot be opened counts as not visible, so
    // a failure hides a variant rather than showing it.
    bool IsVisibleForAll(int32_t key) override {
        ZTPict2 *opened = nullptr;
        const int32_t rc = m_pictures.OpenImage(key, opened);
        std::unique_ptr<ZTPict2> image(opened);
        return rc == 0 && image && m_pictures.IsImageVisible(image.get());
    }
    void ReportError(int32_t code) override { IxErrorAlert(code); }

private:
    IModPict &m_pictures;
    ZTPictCon2 &m_connector;
};

} // namespace image_browser_variants

// Both searches differ only in the function that finds the keys. The module's connector is used
// here, not the one kept from the login.
int32_t PalImageBrowserOldImpl::FindRelatedImages(bool original) {
    ModPictPtr handle;
    auto *pictures = handle.Get();
    ZTPictCon2 *connector = pictures ? pictures->GetPictCon() : nullptr;
    if (!connector)
        return 0;
    // The selection is copied, since ShowImages changes the remembered one and it is needed again
    // at the end.
    ZTKeyArr selected, keys;
    if (const int32_t rc = selected.CopyFrom(m_selectedKeys))
        return rc;
    image_browser_variants::ConnectorVariants source(*pictures, *connector);
    if (const int32_t rc =
            original ? FindOriginalKeys(selected, source, keys) : FindVariantKeys(selected, source, keys))
        return rc;
    // Nothing found leaves the lists as they are instead of emptying them.
    if (keys.GetCount() == 0)
        return 0;
    if (const int32_t rc = ShowImages(keys, 1, 0, 0))
        return rc;
    // Selects the starting images again, as far as the new list contains them.
    return SelectKeys(selected);
}

int32_t PalImageBrowserOldImpl::FindVariants() {
    return FindRelatedImages(false);
}

int32_t PalImageBrowserOldImpl::FindOriginal() {
    return FindRelatedImages(true);
}

// Replaces the lists with the images checked out here, also when there are none. The folder was
// forgotten by the caller.
int32_t PalImageBrowserOldImpl::ShowCheckedOutImages() {
    ModPictUIPtr module;
    ZTKeyArr keys;
    if (!module)
        return 0;
    if (const int32_t rc = module->GetCheckedOutImageKeys(keys))
        return rc;
    if (const int32_t rc = ShowImages(keys, 1, 0, 0))
        return rc;
    ShowLists();
    if (IxControl *info = ControlOf(view_pal_image_browser::kInfoText))
        info->Show(1);
    return 0;
}

int32_t PalImageBrowserOldImpl::RemoveSelectedImages() {
    // Built before the selection is cleared, because m_selectedKeys decides what goes. The images
    // leave the list only; nothing is deleted.
    ZTKeyArr kept;
    for (int32_t i = 0; i < m_listedKeys.GetCount(); ++i)
        if (m_selectedKeys.Find(m_listedKeys.GetAt(i)) < 0)
            if (const int32_t rc = kept.Add(m_listedKeys.GetAt(i)))
                return rc;
    if (const int32_t rc = SelectKeys(ZTKeyArr()))
        return rc;
    if (const int32_t rc = ShowImages(kept, 1, 0, 0))
        return rc;
    // The lists no longer show a folder's images.
    ResetFolder();
    return 0;
}

// Without an open document the lists stay unchanged. A document without images, in contrast,
// empties them.
int32_t PalImageBrowserOldImpl::ShowDocumentImages() {
    IxUIDRef front;
    if (IxDocUtils::GetFrontDocument(front) == 0 || front.IsNull())
        return 0;
    ModPictPtr pictures;
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    // The rows are read anew: another user may have changed them since.
    if (pictures && pictures->GetPictCon() && factory)
        ZTDiscard(ClientBldMgr(factory).DropFromCache(), "a row not dropped is only read from the cache");
    ZTKeyArr keys;
    ZTDiscard(PictGetImageKeys(front, keys, 1), "a document without image frames lists nothing");
    return ShowImages(keys, 1, 1, 0);
}

// Goes through its checks in a fixed order: clusters, usage, the user's answer. Nothing is deleted
// before all of them are passed, and a refusal leaves list and selection as they are.
int32_t PalImageBrowserOldImpl::DeleteImages() {
    namespace pba = pal_image_browser_actions;
    ZTKeyArr keys;
    if (const int32_t rc = keys.CopyFrom(m_selectedKeys))
        return rc;
    const int32_t n = keys.GetCount();
    ModPictUIPtr module;
    if (n == 0 || !module)
        return 0;
    // Every selected image is asked, also behind an expired one: the cluster right guards the delete.
    for (int32_t i = 0; m_pictureConnector && i < n; ++i)
        if (!m_pictureConnector->CheckPictureClusters(keys.GetAt(i))) {
            ZTDiscard(
                IxModalAlert(GetTextById(n == 1 ? kNotInMyClusterText : kSomeNotInMyClusterText), IxAlertOk, 0, 1),
                "OK is the only answer");
            return 0;
        }
    // The usage count of the first used image decides the question.
    int32_t count = 0;
    if (DataModelFactory *factory = m_appImpl.GetDataModelFactory()) {
        ClientImageUsageMgr usages(factory);
        for (int32_t i = 0; i < n && count == 0; ++i) {
            int32_t used = 0;
            if (const int32_t rc = usages.IsImageUsed(keys.GetAt(i), used))
                return rc;
            if (used)
                if (const int32_t rc = usages.CountImageUsages(keys.GetAt(i), count))
                    return rc;
        }
    }
    const IModPict *pictures = PicturesModule();
    // An error code rather than a silent return, so that OnControlEvent tells the user why nothing
    // was deleted.
    if (count > 0 && pictures && !pictures->GetDeleteUsedImage())
        return PictErr::ASSET_STILL_USED;
    ZTWString question;
    // One used image gets the question with its number of usages. The other three cases have fixed
    // texts: one unused, several with a used one among them, several unused.
    if (n == 1 && count > 0)
        question.Format(GetTextById(pba::kAskDeleteUsedOne).GetText(), static_cast<unsigned long>(count));
    else
        question = GetTextById(n == 1      ? pba::kAskDeleteOne
                               : count > 0 ? pba::kAskDeleteUsedSeveral
                                           : pba::kAskDeleteSeveral);
    // No is the preset answer, and anything other than Yes ends here.
    if (IxModalAlert(question, IxAlertYes | IxAlertNo, 1, IxAlertNo) != IxAlertYes)
        return 0;
    // The module asks the delete right for each image and leaves out those it may not delete.
    if (const int32_t rc = module->DeleteImages(keys))
        return rc;
    // The list is built again without the images that were selected, in the order it had.
    ZTKeyArr remaining;
    for (int32_t i = 0; i < m_listedKeys.GetCount(); ++i)
        if (m_selectedKeys.Find(m_listedKeys.GetAt(i)) < 0)
            if (const int32_t rc = remaining.Add(m_listedKeys.GetAt(i)))
                return rc;
    return ShowImages(remaining, 1, 0, 0);
}

int32_t PalImageBrowserOldImpl::ViewFiles() {
    ModPictUIPtr module;
    if (!module || m_selectedKeys.GetCount() == 0)
        return 0;
    const int32_t rc = module->OpenImages(m_selectedKeys);
    return rc == ZTErr::CMDCANC ? 0 : rc;
}

// Needs exactly one image, an open document and a single current product; without one of them it
// does nothing. An article may be missing and is passed on as an empty key.
int32_t PalImageBrowserOldImpl::CreateComponent() {
    IxUIDRef front;
    if (m_selectedKeys.GetCount() != 1 || !IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    ModContextPtr context;
    ModCompUIPtr components;
    Document *document = GetDocDbContext(m_appImpl.GetDataModelFactory(), front);
    if (!context || !components || !document)
        return 0;
    proKeyObj element;
    artKeyObj article;
    context->GetSingleProduct(element);
    context->GetSingleArticle(article);
    if (element.prokeyi == 0)
        return 0;
    // An expired image is reported as an error instead of being ignored. Without the pictures
    // module or a connector the check is left out.
    if (IModPict *pictures = PicturesModule()) {
        ZTPictCon2 *connector = pictures->GetConnector();
        if (connector && connector->IsPictureExpired(m_selectedKeys.GetAt(0)))
            return PictErr::ASSET_EXPIRED;
    }
    return components->CreateImageComponent(front, document, element, article, m_selectedKeys.GetAt(0));
}

// The module is called even with nothing selected, and the message about missing assets follows
// afterwards.
int32_t PalImageBrowserOldImpl::ExportImages() {
    namespace pba = pal_image_browser_actions;
    ModPictUIPtr module;
    if (!module)
        return 0;
    // The export tells its own lists and count; a cancel during the export is told here.
    const int32_t rc = module->ExportImages(m_selectedKeys, 1);
    if (rc != 0 && rc != ZTErr::CMDCANC)
        return rc;
    // A cancel comes first, also with an empty selection. Since the user is told here, the method
    // then returns 0 and OnControlEvent shows nothing more.
    const int32_t told = rc == ZTErr::CMDCANC             ? pba::kExportCancelled
                         : m_selectedKeys.GetCount() == 0 ? pba::kNoAssetsFound
                                                          : 0;
    if (told != 0)
        ZTDiscard(IxModalAlert(GetTextById(told), IxAlertOk, 0, 1), "OK is the only answer");
    return 0;
}

} // namespace vesk::modPict
