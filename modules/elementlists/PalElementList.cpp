/*
 * Runs the palette that shows a document's elements in a tree next to a detail list, and the
 * components of one element as a list and as thumbnails. RefreshPalette loads tree and element
 * list from the front document and puts the context's selection back on them; FollowTreeSelection
 * then brings the other views into line. A user's selection runs the other way, from
 * OnControlEvent to the context module, the neighbouring view and the buttons. The detail list is
 * one control showing one of four models at a time. CreateControls must have set m_ready before
 * InitControls makes those models. The free functions pass changes on to the separate information
 * palettes.
 */
#include "modules/elementlists/PalElementList.h"

#include "app/core/MessageIds.h"
#include "data/views/PalElementList.h"
#include "modules/elementdata/GenericPropertyListBoxData.h"
#include "modules/elementlists/PalArticleList.h"
#include "modules/elementlists/PalAttributeList.h"
#include "modules/elementlists/PalIndexList.h"
#include "modules/elementlists/PalPriceList.h"
#include "modules/fieldsui/CoreText.h"

#include "app/contracts/IModComp.h"
#include "app/contracts/IModCompUI.h"
#include "app/contracts/ElementLayoutContext.h"
#include "app/contracts/IModContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/PlhMessage.h"
#include "datamodel/rafData.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/io/config/ZTWConfig.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTString.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/komData.h"
#include "datamodel/prsData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "host/values/records/KomSlug.h"
#include "app/contracts/DocComponent.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "host/values/records/PlhMark.h"
#include "app/contracts/InternetTextContext.h"
#include "managers/proxies/CentralConfig.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CompLayerSelector.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compui/CompImageListData.h"
#include "modules/compui/CompListBoxData.h"
#include "app/ui/ListLayoutConfig.h"
#include "modules/elementlists/ArticleListBoxData.h"
#include "modules/elementlists/AttributeListBoxData.h"
#include "modules/elementlists/ElementListBoxData.h"
#include "modules/elementlists/ElementTreeCtrlData.h"
#include "modules/elementlists/InfoListPaletteLayout.h"
#include "modules/elementlists/PriceListBoxData.h"
#include "modules/elementlists/PalInfoPalettes.h"
#include "app/core/PaletteHandles.h"
#include "app/ui/PalSpellcheck.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace pal_element_list {

// The kind decides which class CreateControls makes and which cast InitControls uses. A kind added
// here needs its case in CreateControls: without one, made stays null and the creation ends with
// the allocation error.
enum Kind : int32_t { kButton, kSplitter, kList, kTreeControl, kImages };

// One row describes one control. Tooltip, action and icon are read only for kButton rows and the
// two split values only for kSplitter rows; other rows carry 0 or -1 there.
struct ControlEntry {
    int32_t id;
    Kind kind;
    int32_t tooltip;    // block 6 text, 0 for none
    int32_t action;     // palette-set action, -1 for none
    int32_t icon;       // PNG resource, 0 for none
    int32_t splitFirst; // splitter range
    int32_t splitSecond;
};

// The buttons shown only while the palette set enables a feature: similar elements search (100),
// the Brastow edition (2), sync layout if same article (114), automatic page population (115),
// element splitting (110), element split suggestion (116), component sync by category (112).
constexpr struct {
    // CreateControls adds the feature to the action ids of the button with this id. A feature may
    // stand in several rows: 115 belongs to both page population buttons and 110 to both the split
    // and the merge button.
    int32_t id;
    int32_t feature;
} kButtonFeatures[] = {
    {view_pal_element_list::kSimilarElements, 100},   {view_pal_element_list::kSetRootElement, 2},
    {view_pal_element_list::kSyncSameArticle, 114},   {view_pal_element_list::kAutoPopulatePages, 115},
    {view_pal_element_list::kToggleLayoutReady, 115}, {view_pal_element_list::kSplitVariants, 110},
    {view_pal_element_list::kMergeVariants, 110},     {view_pal_element_list::kSuggestSplits, 116},
    {view_pal_element_list::kSyncByCategory, 112}};

// Packs the text number into the low half and block 6 into the high half. Tip(917) is 6 * 65536 +
// 917 = 394133. The number has to stay below 65536, otherwise it would run into the block.
constexpr int32_t Tip(int32_t text) {
    return (6 << 16) | text;
}

// In member order (the order the other operations index by).
constexpr ControlEntry kControls[PalElementList::kControlCount] = {
    {view_pal_element_list::kImagebutton, kButton, Tip(917), 10034, 23120, 0, 0},
    {view_pal_element_list::kEditElement, kButton, Tip(918), 10035, 20000, 0, 0},
    {view_pal_element_list::kPlaceElementComponents, kButton, Tip(919), 10036, 20010, 0, 0},
    {view_pal_element_list::kUnplaceElements, kButton, Tip(920), 10037, 23790, 0, 0},
    {view_pal_element_list::kSelectElementComponents, kButton, Tip(921), 10038, 23135, 0, 0},
    {view_pal_element_list::kInfoPalette, kButton, Tip(922), 10039, 23080, 0, 0},
    {view_pal_element_list::kActivateDeleted, kButton, Tip(923), 10040, 23180, 0, 0},
    {view_pal_element_list::kAllProjectElements, kButton, Tip(1955), 10071, 30010, 0, 0},
    {view_pal_element_list::kSimilarElements, kButton, Tip(924), 10042, 23000, 0, 0},
    {view_pal_element_list::kAssetsOnLightTable, kButton, Tip(929), 10043, 23150, 0, 0},
    {view_pal_element_list::kResetChangeLog, kButton, Tip(925), 10041, 23280, 0, 0},
    {view_pal_element_list::kShowWebPreview, kButton, Tip(926), 10044, 23550, 0, 0},
    {view_pal_element_list::kSetRootElement, kButton, Tip(927), 10045, 20000, 0, 0},
    {view_pal_element_list::kSyncSameArticle, kButton, Tip(1925), 10248, 30000, 0, 0},
    {view_pal_element_list::kResetLayoutSaved, kButton, Tip(1963), 10249, 20230, 0, 0},
    {view_pal_element_list::kAutoPopulatePages, kButton, Tip(1984), 10047, 30015, 0, 0},
    {view_pal_element_list::kToggleLayoutReady, kButton, Tip(1991), 10048, 30020, 0, 0},
    {view_pal_element_list::kSplitVariants, kButton, Tip(1943), 10049, 20215, 0, 0},
    {view_pal_element_list::kMergeVariants, kButton, Tip(1944), 10050, 20220, 0, 0},
    {view_pal_element_list::kSuggestSplits, kButton, Tip(1994), 21365, 20235, 0, 0},
    {view_pal_element_list::kDeleteElement, kButton, Tip(928), 10046, 20005, 0, 0},
    {view_pal_element_list::kSplitbar, kSplitter, 0, -1, 0, 103, 103},
    {view_pal_element_list::kDetailList, kList, 0, -1, 0, 0, 0},
    {view_pal_element_list::kPanel, kTreeControl, 0, -1, 0, 0, 0},
    {view_pal_element_list::kPropertySplitter, kSplitter, 0, -1, 0, 209, 60},
    {view_pal_element_list::kPropertyList, kList, 0, -1, 0, 0, 0},
    {view_pal_element_list::kAreaSplitter, kSplitter, 0, -1, 0, 129, 240},
    {view_pal_element_list::kNewComponent, kButton, Tip(1006), 10004, 20020, 0, 0},
    {view_pal_element_list::kEditComponent, kButton, Tip(47), 10005, 20000, 0, 0},
    {view_pal_element_list::kEditInTempDoc, kButton, Tip(983), 10006, 22995, 0, 0},
    {view_pal_element_list::kNewFromDocument, kButton, Tip(1007), 10007, 20015, 0, 0},
    {view_pal_element_list::kPutIntoDocument, kButton, Tip(1005), 10008, 20010, 0, 0},
    {view_pal_element_list::kRemoveFromDocument, kButton, Tip(1923), 10238, 23790, 0, 0},
    {view_pal_element_list::kDuplicateComponents, kButton, Tip(1009), 10009, 23290, 0, 0},
    {view_pal_element_list::kSwitchGlobalLocal, kButton, Tip(1015), 10010, 23385, 0, 0},
    {view_pal_element_list::kSelectInDocument, kButton, Tip(48), 10011, 23135, 0, 0},
    {view_pal_element_list::kComponentsOnLightTable, kButton, Tip(988), 10012, 23150, 0, 0},
    {view_pal_element_list::kPreview, kButton, Tip(1013), 10013, 23005, 0, 0},
    {view_pal_element_list::kSpellcheck, kButton, Tip(1890), 21354, 23840, 0, 0},
    {view_pal_element_list::kCoreText, kButton, Tip(1016), 10014, 23390, 0, 0},
    {view_pal_element_list::kCropImages, kButton, Tip(1017), 10015, 23400, 0, 0},
    {view_pal_element_list::kCloneComponents, kButton, Tip(1010), 10016, 23140, 0, 0},
    {view_pal_element_list::kAdaptVariants, kButton, Tip(1088), 10017, 20320, 0, 0},
    {view_pal_element_list::kCloneFromMaster, kButton, Tip(1089), 10018, 20380, 0, 0},
    {view_pal_element_list::kUpdateFromOriginal, kButton, Tip(1090), 10020, 20360, 0, 0},
    {view_pal_element_list::kResetResizeFlags, kButton, Tip(1092), 10022, 23565, 0, 0},
    {view_pal_element_list::kGetPredecessorInfo, kButton, Tip(1091), 10019, 20370, 0, 0},
    {view_pal_element_list::kTranslationStatus, kButton, Tip(1093), 10021, 20835, 0, 0},
    {view_pal_element_list::kImageSizeAuto, kButton, Tip(1814), 10023, 20950, 0, 0},
    {view_pal_element_list::kSyncByCategory, kButton, Tip(1950), 10247, 20225, 0, 0},
    {view_pal_element_list::kDeleteComponents, kButton, Tip(1008), 10024, 20005, 0, 0},
    {view_pal_element_list::kCompList, kList, 0, -1, 0, 0, 0},
    {view_pal_element_list::kThumbSplitter, kSplitter, 0, -1, 0, 267, 100},
    {view_pal_element_list::kThumbnails, kImages, 0, -1, 0, 0, 0},
    {view_pal_element_list::kToggleProperties, kButton, Tip(1975), 10025, 20240, 0, 0},
    {view_pal_element_list::kToggleCompList, kButton, Tip(1921), 10026, 20200, 0, 0},
    {view_pal_element_list::kToggleThumbnails, kButton, Tip(1922), 10027, 20205, 0, 0},
};

// The text tool's kind; the component kind of a copy-text box, whose frame takes copy texts.
constexpr int16_t kTextToolKind = 2;
constexpr int32_t kCopyTextBoxKind = 4;
constexpr int16_t kDunkaEdition = 4;

// The component buttons' member positions.
constexpr int32_t kFirstComponentButton = 27, kLastComponentButton = 50;

// The order the controls are made in: member positions (0-based).
constexpr int32_t kCreationOrder[PalElementList::kControlCount] = {
    0,  1,  2,  3,  4,  5,  6,  10, 7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 22, 21, 25, 24, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};

// Count texts of the three lists (singular, plural; block 6).
struct CountTexts {
    int32_t id, singular, plural;
};
// The ids have to name kList controls, since CreateControls casts what it finds to IxListBox
// without a test.
constexpr CountTexts kCountTexts[] = {{view_pal_element_list::kDetailList, Tip(679), Tip(680)},
                                      {view_pal_element_list::kPropertyList, Tip(1976), Tip(1977)},
                                      {view_pal_element_list::kCompList, Tip(673), Tip(674)}};

// The tree's node icons by key class.
constexpr int32_t kNodeIcons[][2] = {{ElementTreeCtrlData::kElementNode, 23115},
                                     {ElementTreeCtrlData::kLayoutNode, 23285},
                                     {ElementTreeCtrlData::kAssignmentNode, 23185},
                                     {ElementTreeCtrlData::kPriceNode, 20375},
                                     {ElementTreeCtrlData::kAttributeNode, 23380}};

// Compares by IsEqual and not by address, so a key copied into another array is still found. The
// search is linear, which makes AddOnce and Differ quadratic in the number of keys.
bool Contains(const ZTObjArr &keys, const ZTObject &key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (keys.GetAt(i)->IsEqual(key))
            return true;
    return false;
}

// Another number, or a key of one that the other lacks.
bool Differ(const ZTObjArr &a, const ZTObjArr &b) {
    // The order plays no part: {A, B} and {B, A} do not differ. SamePath is the counterpart for
    // which the position counts.
    if (a.GetCount() != b.GetCount())
        return true;
    // At equal counts, looking for a's keys in b is enough as long as a holds no key twice, as is
    // the case for arrays built with AddOnce.
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (!Contains(b, *a.GetAt(i)))
            return true;
    return false;
}

// The same keys at the same positions.
bool SamePath(const ZTObjArr &a, const ZTObjArr &b) {
    // A path runs from the element downwards, so the same keys in another order are another path.
    // Two empty paths are the same, which leaves a tree without a selection alone when nothing is
    // wanted.
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (!a.GetAt(i)->IsEqual(*b.GetAt(i)))
            return false;
    return true;
}

// Keeps the first occurrence and with it the order of arrival. RefreshForDocument needs that
// order, because its target array is used as a path from the top down.
void AddOnce(ZTObjArr &keys, const ZTObject &key) {
    if (!Contains(keys, key))
        ZTDiscard(keys.Add(key), "a key that cannot be kept is left out of the selection");
}

// An assignment key joins an element and an article under one variant key, and this takes the
// element half. The assignments (7, 0, 21) and (7, 0, 22), given as element, variant and article,
// yield the one element (7, 0).
ZTObjArr ElementsOfAssignments(const ZTObjArr &assignments) {
    ZTObjArr elements;
    for (int32_t i = 0; i < assignments.GetCount(); ++i) {
        const auto &aez = static_cast<const aezKeyObj &>(*assignments.GetAt(i));
        AddOnce(elements, proKeyObj(aez.aezprokeyi, aez.aezkavkeyi));
    }
    return elements;
}

// Takes the article half of the same keys. An article assigned to two selected elements comes out
// once, so the result can be shorter than the input.
ZTObjArr ArticlesOfAssignments(const ZTObjArr &assignments) {
    ZTObjArr articles;
    for (int32_t i = 0; i < assignments.GetCount(); ++i) {
        const auto &aez = static_cast<const aezKeyObj &>(*assignments.GetAt(i));
        AddOnce(articles, artKeyObj(aez.aezartkeyi, aez.aezkavkeyi));
    }
    return articles;
}

// The price and attribute models take one element beside the articles. An empty array gives a
// default key instead of reading position 0.
proKeyObj FirstElement(const ZTObjArr &elements) {
    return elements.GetCount() > 0 ? static_cast<const proKeyObj &>(*elements.GetAt(0)) : proKeyObj();
}

} // namespace pal_element_list

using namespace pal_element_list;

PalElementList::PalElementList(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleText, kConfigId), m_appImpl(app) {}

// The views let go of their models before the models go.
PalElementList::~PalElementList() {
    if (m_tree)
        m_tree->SetController(nullptr);
    if (m_detailList)
        m_detailList->SetListData(nullptr);
    if (m_compList)
        m_compList->SetListData(nullptr);
    if (m_thumbnails)
        m_thumbnails->SetData(nullptr);
    // The property list has no member pointer, so it is looked up by its id. The cast gives null
    // when that control was never made, and the step is then left out.
    if (auto *properties = dynamic_cast<IxListBox *>(GetControl(view_pal_element_list::kPropertyList)))
        properties->SetListData(nullptr);
    // The palette owns these models, including the two that the component module made for it.
    // Deleting a null pointer does nothing, so models that InitControls never got to need no test.
    delete m_compListData;
    delete m_compThumbData;
    delete m_treeData;
    delete m_elementListData;
    delete m_articleListData;
    delete m_priceListData;
    delete m_attributeListData;
    delete m_propertyListData;
}

// Answers null when memory runs out instead of throwing, so the caller has to test the result.
IxPallete *MakePalElementList(IModuleApp &app) {
    return new (std::nothrow) PalElementList(app);
}

// Passes one change to those information palettes that exist. The messages about current things
// need keys and do nothing when it is null; the messages about changed data do without it. The
// article list has to be served before the price and attribute lists and the article information,
// because these read the selection it has after SelectArticles.
void TellInfoPalettes(int32_t message, const ZTObjArr *keys) {
    PalElementInfoPtr elementHandle;
    PalArticleInfoPtr articleHandle;
    // The handle is tested before Get is called on it, and the cast leaves null for a palette of
    // another class. A null pointer here only means that this palette is passed over.
    auto *elements = elementHandle ? dynamic_cast<PalElementInfo *>(elementHandle.Get()) : nullptr;
    auto *articles = articleHandle ? dynamic_cast<PalArticleInfo *>(articleHandle.Get()) : nullptr;
    if (message == kInfoCurrentElements && elements && keys)
        elements->ShowElements(*keys);
    else if (message == kInfoElementData && elements)
        elements->Refresh();
    else if (message == kInfoArticleData && articles)
        articles->Refresh();
    // The article list follows the current elements and articles and the changed article data.
    PalArticleListPtr listHandle;
    auto *list = listHandle ? dynamic_cast<PalArticleList *>(listHandle.Get()) : nullptr;
    if (list) {
        if (message == kInfoCurrentElements && keys)
            list->SetElements(*keys);
        else if (message == kInfoCurrentArticles && keys)
            list->SelectArticles(*keys);
        else if (message == kInfoArticleData || message == kInfoArticleOrder)
            list->Refresh();
    }
    // The attribute and price lists show what belongs to the articles the article list selects
    // while it shows, else to the current articles.
    ZTObjArr listSelection;
    // The selection is read for kInfoCurrentArticles only, as the && stops before
    // GetSelectedArticles otherwise. Say A and B are current and the article list could select
    // only A: while that list shows, prices and attributes follow A; while it is hidden they
    // follow A and B.
    const bool selected = message == kInfoCurrentArticles && list && list->GetSelectedArticles(listSelection);
    const bool fromList = selected && list->IsShown();
    // The article information shows what the article list selected of the current articles.
    if (message == kInfoCurrentArticles && articles && keys)
        articles->ShowArticles(list ? listSelection : *keys);
    PalPriceListPtr priceHandle;
    if (auto *prices = priceHandle ? dynamic_cast<PalPriceList *>(priceHandle.Get()) : nullptr) {
        if (message == kInfoCurrentArticles && keys)
            prices->SetArticles(fromList ? listSelection : *keys);
        else if (message == kInfoCurrentPrices && keys)
            prices->SelectPrices(*keys);
        else if (message == kInfoPriceData)
            prices->Refresh();
    }
    // The index list shows the one current element's catchwords.
    PalIndexListPtr indexHandle;
    if (auto *index = indexHandle ? dynamic_cast<PalIndexList *>(indexHandle.Get()) : nullptr) {
        // The cast is tested before the key is used as an element. No element, several elements or
        // a key of another class give the default key, so the index list is told of no particular
        // element instead of keeping the earlier one.
        if (message == kInfoCurrentElements && keys)
            ZTDiscard(index->SetElement(keys->GetCount() == 1 && dynamic_cast<const proKeyObj *>(keys->GetAt(0))
                                            ? static_cast<const proKeyObj &>(*keys->GetAt(0))
                                            : proKeyObj()),
                      "the palette shows its error");
        else if (message == kInfoIndexData)
            index->Reload();
        else if (message == kInfoIndexEntries)
            index->UpdateButtons();
    }
    PalAttributeListPtr attributeHandle;
    auto *attributeList = attributeHandle ? dynamic_cast<PalAttributeList *>(attributeHandle.Get()) : nullptr;
    // The attribute list is the last one served, so returning here leaves no other palette out. A
    // palette added to this function belongs above this line or needs its own test.
    if (!attributeList)
        return;
    if (message == kInfoCurrentArticles && keys) {
        attributeList->SetArticles(fromList ? listSelection : *keys);
    } else if (message == kInfoCurrentAttributes && keys) {
        attributeList->SelectAttributes(*keys);
    } else if (message == kInfoAttributeData) {
        attributeList->Reload();
    }
}

// Makes only the palettes that do not exist yet, so calling it again makes no second one. The
// first failed allocation ends it; the palettes made before stay, and a later call goes on with
// those still lacking.
int32_t MakeInfoPalettes(IModuleApp &app) {
    // The window manager owns them once made.
    if (!PalElementInfoPtr() && !new (std::nothrow) PalElementInfo(app))
        return ZTErr::ALLOCERR;
    if (!PalArticleInfoPtr() && !new (std::nothrow) PalArticleInfo(app))
        return ZTErr::ALLOCERR;
    if (!PalArticleListPtr() && !new (std::nothrow) PalArticleList(app))
        return ZTErr::ALLOCERR;
    if (!PalAttributeListPtr() && !new (std::nothrow) PalAttributeList(app))
        return ZTErr::ALLOCERR;
    if (!PalPriceListPtr() && !new (std::nothrow) PalPriceList(app))
        return ZTErr::ALLOCERR;
    if (!PalIndexListPtr() && !new (std::nothrow) PalIndexList(app))
        return ZTErr::ALLOCERR;
    return 0;
}

// The article, price and attribute lists that exist, in that order.
template <class Visit> void ForEachInfoList(Visit &&visit) {
    // The handles are asked anew at each call, so no pointer to a palette is kept between calls.
    // The visitor gets three different classes and therefore has to be generic, as the lambdas
    // below are with their auto parameter.
    PalArticleListPtr articleHandle;
    if (auto *articles = articleHandle ? dynamic_cast<PalArticleList *>(articleHandle.Get()) : nullptr)
        visit(*articles);
    PalPriceListPtr priceHandle;
    if (auto *prices = priceHandle ? dynamic_cast<PalPriceList *>(priceHandle.Get()) : nullptr)
        visit(*prices);
    PalAttributeListPtr attributeHandle;
    if (auto *attributes = attributeHandle ? dynamic_cast<PalAttributeList *>(attributeHandle.Get()) : nullptr)
        visit(*attributes);
}

void SetInfoListsLanguage(const LanguageContext &language) {
    ForEachInfoList([&](auto &list) { list.SetLanguageContext(language); });
}

void SetInfoListsShowScripts(int32_t show) {
    ForEachInfoList([show](auto &list) { list.SetDisplayMode(show); });
}

// The article list reads its elements again and updates its buttons along with that, while the
// price and attribute lists keep their rows and only work out their buttons anew.
void ResetInfoPalettes() {
    PalArticleListPtr articleHandle;
    if (auto *articles = articleHandle ? dynamic_cast<PalArticleList *>(articleHandle.Get()) : nullptr)
        articles->Refresh();
    PalPriceListPtr priceHandle;
    if (auto *prices = priceHandle ? dynamic_cast<PalPriceList *>(priceHandle.Get()) : nullptr)
        prices->UpdateButtons();
    PalAttributeListPtr attributeHandle;
    if (auto *attributes = attributeHandle ? dynamic_cast<PalAttributeList *>(attributeHandle.Get()) : nullptr)
        attributes->UpdateButtons();
}

// Gives the palette's contract, or null when the palette is of another class.
IPalElementList *AsPalElementList(IxPallete *palette) {
    return dynamic_cast<PalElementList *>(palette);
}

// Bundles the entry points as function pointers, so that a caller can make and reach the palettes
// without naming their classes. An entry point added to the struct has to be set here as well.
PalElementListMakers ElementListPaletteMakers() {
    PalElementListMakers makers;
    makers.makePalette = MakePalElementList;
    makers.contractOf = AsPalElementList;
    makers.makeElementListModel = MakeElementListModel;
    makers.makeInfoPalettes = MakeInfoPalettes;
    makers.tellInfoPalettes = TellInfoPalettes;
    makers.setInfoListsLanguage = SetInfoListsLanguage;
    makers.resetInfoPalettes = ResetInfoPalettes;
    makers.setInfoListsShowScripts = SetInfoListsShowScripts;
    return makers;
}

// The index in kControls is also the index in m_controls, which is what makes this lookup work.
// Null comes back for an id that is not in the table and for a control that CreateControls has not
// made yet.
IxControl *PalElementList::GetControl(int32_t widgetId) const {
    for (int32_t i = 0; i < kControlCount; ++i)
        if (kControls[i].id == widgetId)
            return m_controls[i];
    return nullptr;
}

void PalElementList::CreateControls() {
    // The controls are made in kCreationOrder but stored by their table position. The tree at
    // position 23, for example, is made before the detail list at 22 and the split bar at 21, and
    // still lands in m_controls[23].
    for (int32_t position : kCreationOrder) {
        const ControlEntry &entry = kControls[position];
        IxControl *made = nullptr;
        switch (entry.kind) {
        case kButton:
            made = new (std::nothrow) IxImageButton(this, entry.id, entry.tooltip, entry.action);
            break;
        case kSplitter:
            made = new (std::nothrow) IxSplitBar(this, entry.id);
            break;
        case kList:
            made = new (std::nothrow) IxListBox(this, entry.id);
            break;
        case kTreeControl:
            made = new (std::nothrow) IxTreeCtrl(this, entry.id);
            break;
        case kImages:
            made = new (std::nothrow) IxImageList(this, entry.id);
            break;
        }
        // One control that cannot be made ends the whole creation. m_ready is then not set, and
        // InitControls, the settings methods and the component buttons leave the incomplete set of
        // controls alone.
        if (!made) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
        m_controls[position] = made;
    }
    // Runs after the loop above has filled m_controls completely, so GetControl finds the button
    // of each rule.
    for (const auto &rule : kButtonFeatures)
        if (const int32_t rc = GetControl(rule.id)->GetActionIds().Add(rule.feature)) {
            IxErrorAlert(rc);
            return;
        }
    // These pointers save later lookups. The casts are unchecked and rely on the kind that
    // kControls gives the same ids, so a changed kind there has to be followed here.
    m_tree = static_cast<IxTreeCtrl *>(GetControl(kTree));
    m_detailList = static_cast<IxListBox *>(GetControl(view_pal_element_list::kDetailList));
    m_compList = static_cast<IxListBox *>(GetControl(view_pal_element_list::kCompList));
    m_thumbnails = static_cast<IxImageList *>(GetControl(view_pal_element_list::kThumbnails));
    for (const CountTexts &texts : kCountTexts)
        static_cast<IxListBox *>(GetControl(texts.id))->SetDisplayParams(texts.singular, texts.plural);
    // Attaching starts only when all controls exist, and it goes by table position, not by
    // creation order.
    for (IxControl *control : m_controls)
        if (const int32_t rc = AttachControls({control}))
            return;
    // Set as the very last step. InitControls, LoadSettings, SaveSettings and
    // UpdateComponentButtons test it before they use entries of m_controls without asking for
    // null.
    m_ready = 1;
}

void PalElementList::InitControls() {
    if (!m_ready)
        return;
    for (int32_t i = 0; i < kControlCount; ++i) {
        const ControlEntry &entry = kControls[i];
        if (entry.kind == kSplitter)
            static_cast<IxSplitBar *>(m_controls[i])->SetRange(entry.splitFirst, entry.splitSecond);
        else if (entry.kind == kButton)
            static_cast<IxImageButton *>(m_controls[i])->SetValue(entry.icon);
    }
    // Shown only where their features and the configuration ask for them.
    DataModelFactory *central = App().GetDataModelFactory();
    // Without a data model factory the two page population buttons are hidden, just as when the
    // configuration has the feature off.
    const int32_t populate = central && CentralConfig(central).GetAutopopulation() ? 1 : 0;
    int32_t diameter = 0, bySync = 0;
    ConfiguredBarButtons(diameter, bySync);
    GetControl(view_pal_element_list::kSyncSameArticle)->Enable(0);
    GetControl(view_pal_element_list::kSyncSameArticle)->Show(0);
    GetControl(view_pal_element_list::kAutoPopulatePages)->Show(populate);
    GetControl(view_pal_element_list::kToggleLayoutReady)->Show(populate);
    GetControl(view_pal_element_list::kToggleLayoutReady)->Enable(0);
    GetControl(view_pal_element_list::kImageSizeAuto)->Enable(diameter);
    GetControl(view_pal_element_list::kImageSizeAuto)->Show(diameter);

    // rc keeps the first error. Steps that can fail run only while it is 0, but the models that
    // could be made are still attached to their views, so the palette shows what it has. The one
    // alert follows at the end.
    int32_t rc = 0;
    m_treeData = new (std::nothrow) ElementTreeCtrlData();
    if (m_treeData) {
        m_treeData->SetApp(&App());
        for (const auto &icon : kNodeIcons)
            if (rc == 0)
                rc = m_treeData->AddNodeIcon(icon[0], icon[1]);
        // The node names of the default columns until the settings give the lists' own.
        if (rc == 0)
            rc = m_treeData->SetNodeColumns(ElementTreeNodeColumns::Defaults());
        m_tree->SetMultiSelect(1);
        m_tree->SetAllowSelectExtend(1);
        m_tree->SetController(m_treeData);
    } else {
        rc = ZTErr::ALLOCERR;
    }
    m_elementListData = new (std::nothrow) ElementListBoxData(App());
    m_articleListData = new (std::nothrow) ArticleListBoxData(App());
    m_priceListData = new (std::nothrow) PriceListBoxData(App());
    m_attributeListData = new (std::nothrow) AttributeListBoxData(App());
    // An error from the tree stays in rc; a failed allocation counts only when nothing went wrong
    // before it.
    if (!m_elementListData || !m_articleListData || !m_priceListData || !m_attributeListData)
        rc = rc ? rc : ZTErr::ALLOCERR;
    if (m_elementListData && rc == 0)
        rc = m_elementListData->SetupColumns();
    if (m_articleListData && rc == 0)
        rc = m_articleListData->DefineColumns();
    if (m_priceListData && rc == 0)
        rc = m_priceListData->DefineColumns();
    if (m_attributeListData && rc == 0)
        rc = m_attributeListData->DefineColumns();
    // Ctrl and Shift choose several rows in each detail list.
    for (MCDataBas2 *model :
         {static_cast<MCDataBas2 *>(m_elementListData), static_cast<MCDataBas2 *>(m_articleListData),
          static_cast<MCDataBas2 *>(m_priceListData), static_cast<MCDataBas2 *>(m_attributeListData)})
        if (model)
            model->m_cellClickOption = 1;
    // The element model becomes the shown one, and the other three are added to the same control,
    // between which ShowDetailModel switches later.
    m_detailList->SetListData(m_elementListData);
    for (MCDataBas2 *further :
         {static_cast<MCDataBas2 *>(m_articleListData), static_cast<MCDataBas2 *>(m_priceListData),
          static_cast<MCDataBas2 *>(m_attributeListData)})
        if (further)
            m_detailList->AddListData(further);
    m_propertyListData = new (std::nothrow) GenericPropertyListBoxData(&App());
    if (!m_propertyListData)
        rc = rc ? rc : ZTErr::ALLOCERR;
    if (m_propertyListData && rc == 0)
        rc = m_propertyListData->DefineColumns();
    if (auto *properties = dynamic_cast<IxListBox *>(GetControl(view_pal_element_list::kPropertyList));
        properties && m_propertyListData) {
        // Fill with null is also what UpdatePropertyList calls when there is not exactly one key
        // to show, so the list starts out in the state it has without a choice.
        properties->SetListData(m_propertyListData);
        if (rc == 0)
            rc = m_propertyListData->Fill(nullptr, 0);
    }
    ModCompUIPtr components;
    // Without the component module both models stay unset and no error is shown; the methods that
    // deal with components test the pointers before using them.
    if (auto *owner = components.Get()) {
        m_compListData = owner->MakeComponentListData();
        m_compThumbData = owner->MakeComponentThumbData();
        if (!m_compListData || !m_compThumbData)
            rc = rc ? rc : ZTErr::ALLOCERR;
        if (m_compListData && rc == 0)
            rc = m_compListData->InitColumns();
        if (m_compListData)
            m_compList->SetListData(m_compListData);
        if (m_compThumbData)
            m_thumbnails->SetData(m_compThumbData);
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

MCDataBas2 *PalElementList::GetShownDetailModel() const {
    return m_detailList ? m_detailList->GetListData() : nullptr;
}

void PalElementList::ShowPropertyList(int32_t show) {
    // TogglePropertyList only flips the list, so the present state is compared first and a call
    // for the state it already has does nothing. show has to be 0 or 1, since it is compared as a
    // number. m_showPropertyList is left alone: it holds the user's wish, which lets the list come
    // back after it was hidden for articles or attributes.
    IxControl *list = GetControl(view_pal_element_list::kPropertyList);
    if (list && (list->IsVisible() ? 1 : 0) != show)
        TogglePropertyList();
}

namespace pal_element_list {

// The assigned assets palette (through the pictures module's message) shows the article when one
// article of one element is chosen; the context's elements bring it the element.
void ShowAssignedArticle(const ZTObjArr &elements, const ZTObjArr &articles) {
    if (elements.GetCount() != 1 || articles.GetCount() != 1)
        return;
    const auto *article = dynamic_cast<const artKeyObj *>(articles.GetAt(0));
    // An artkeyi of 0 names no article, and no message is posted for it.
    if (!article || article->artkeyi == 0)
        return;
    KeyMessage message(MessageIds::kShowArticleImages, article->artkeyi, article->artkavkeyi);
    ZTDiscard(IxMsgUtils::PostDataMessage(MessageIds::kShowArticleImages, message, ZTWString()),
              "without a message queue the assets palette keeps what it shows");
}

} // namespace pal_element_list

// wanted picks the condition: non-zero goes by the user's wish in m_showPropertyList, 0 by whether
// the list is visible right now. Only a single key has properties to show. With two prices chosen,
// single is null, Fill gets null, and force is dropped to 0.
void PalElementList::UpdatePropertyList(const ZTObjArr &keys, int32_t wanted, int32_t force) {
    const IxControl *list = GetControl(view_pal_element_list::kPropertyList);
    if (!m_propertyListData || (wanted ? !m_showPropertyList : !(list && list->IsVisible())))
        return;
    const auto *single = keys.GetCount() == 1 ? dynamic_cast<const ZTDataSet2 *>(keys.GetAt(0)) : nullptr;
    if (const int32_t rc = m_propertyListData->Fill(single, single ? force : 0))
        IxErrorAlert(rc);
}

// Reads where the bar now stands and passes its position and size to the handler that belongs to
// it. The last branch takes the thumbnail splitter, the one remaining id that OnControlEvent sends
// here. The id has to name an existing control.
void PalElementList::SplitterMoved(int32_t widgetId) {
    IxControl *splitter = GetControl(widgetId);
    int32_t x = 0, y = 0, w = 0, h = 0;
    splitter->GetPosition(x, y);
    splitter->GetSize(w, h);
    if (widgetId == view_pal_element_list::kSplitbar)
        OnTreeSplitterMoved(x, y, w, h);
    else if (widgetId == view_pal_element_list::kPropertySplitter)
        OnPropertySplitterMoved(x, y, w, h);
    else if (widgetId == view_pal_element_list::kAreaSplitter)
        OnComponentSplitterMoved(x, y, w, h);
    else
        OnThumbnailSplitterMoved(x, y, w, h);
}

// Setting the model that is already shown is skipped, so callers can ask for a model without
// checking first. A null model leaves the present one in place.
void PalElementList::ShowDetailModel(MCDataBas2 *model) {
    if (m_detailList && model && m_detailList->GetListData() != model)
        m_detailList->SetListData(model);
}

// Collects the selected nodes of one class together with the distinct parents on their paths.
// articles receives assignment keys, not article keys; callers convert them with
// ArticlesOfAssignments. Two selected prices of one article give two nodes, one element and one
// assignment. When false comes back, both parent arrays are empty.
bool PalElementList::SelectedNodes(int32_t classId, ZTObjArr &nodes, ZTObjArr &elements, ZTObjArr &articles) {
    elements.Reset(0);
    articles.Reset(0);
    if (!m_treeData || !m_treeData->GetSelectedNodeKeys(nodes, classId))
        return false;
    for (int32_t i = 0; i < nodes.GetCount(); ++i) {
        ZTObjArr path;
        ZTDiscard(m_treeData->GetPathKeys(static_cast<const ZTDataSet2 &>(*nodes.GetAt(i)), path),
                  "a node without a path adds no parent");
        for (int32_t j = 0; j < path.GetCount(); ++j) {
            const auto &key = static_cast<const ZTDataSet2 &>(*path.GetAt(j));
            if (key.GetClassId() == ElementTreeCtrlData::kElementNode)
                AddOnce(elements, key);
            else if (key.GetClassId() == ElementTreeCtrlData::kAssignmentNode)
                AddOnce(articles, key);
        }
    }
    return true;
}

// Receives the events of the palette's controls. Two kinds of action meet here: those whose return
// code is alerted in this method, and those that show their own errors and whose result is
// dropped. A new case has to follow the kind of its method, or an error is shown twice or not at
// all.
void PalElementList::OnControlEvent(int32_t widgetId, int32_t event) {
    switch (widgetId) {
    case kTree:
        // A double click in the tree stands for the edit button and is ignored while that button
        // is disabled, so it cannot get round the button's conditions. The detail list below does
        // the same.
        if (event == kSelectionChanged)
            TreeSelectionChanged();
        else if (event == kTreeDoubleClick && GetControl(view_pal_element_list::kEditElement)->IsEnabled()) {
            if (const int32_t rc = EditSelected())
                IxErrorAlert(rc);
        }
        return;
    case view_pal_element_list::kDetailList:
        // A moved column or a new sorting concerns the tree too, since its node names follow the
        // list columns. Moved rows are followed only while the element list is the model shown.
        if (event == kSelectionChanged)
            DetailSelectionChanged();
        else if (event == kListDoubleClick && GetControl(view_pal_element_list::kEditElement)->IsEnabled()) {
            if (const int32_t rc = EditSelected())
                IxErrorAlert(rc);
        } else if (event == kColumnMoved || event == kSortChanged)
            FollowListColumns(event == kSortChanged);
        else if (event == kRowsMoved && GetShownDetailModel() == m_elementListData)
            FollowMovedRows();
        return;
    case view_pal_element_list::kCompList:
        if (event == kSelectionChanged) {
            ComponentSelectionChanged(0);
        } else if (event == kListDoubleClick) {
            // A component of a temporary document is edited in that document itself.
            DataModelFactory *factory = App().GetDataModelFactory();
            IxUIDRef front;
            if (factory && IxDocUtils::GetFrontDocument(front) && !GetFrontDocDbContextByTempDocSlug(factory))
                ZTDiscard(EditComponent(), "the button shows its own errors");
        } else if (event == kSortChanged && m_compListData) {
            // After sorting, the components current in the context are selected in the list again.
            // Without the context module the array stays empty.
            ZTObjArr current;
            if (ModContextPtr context; context)
                context->GetComponents(current);
            m_compListData->SelectComponents(current);
        }
        return;
    case view_pal_element_list::kThumbnails:
        if (event == kSelectionChanged)
            ComponentSelectionChanged(1);
        else if (event == kThumbnailDoubleClick && GetControl(view_pal_element_list::kEditComponent)->IsEnabled())
            ZTDiscard(EditComponent(), "the button shows its own errors");
        return;
    case view_pal_element_list::kPutIntoDocument:
        ZTDiscard(PlaceSelectedComponents(), "the road shows its own errors");
        return;
    case view_pal_element_list::kImagebutton:
        if (const int32_t rc = NewElement())
            IxErrorAlert(rc);
        return;
    case view_pal_element_list::kEditElement:
        if (const int32_t rc = EditSelected())
            IxErrorAlert(rc);
        return;
    case view_pal_element_list::kDeleteElement:
        if (const int32_t rc = DeleteSelected())
            IxErrorAlert(rc);
        return;
    case view_pal_element_list::kNewComponent:
        ZTDiscard(NewComponent(), "the button shows its own errors");
        return;
    case view_pal_element_list::kEditComponent:
        ZTDiscard(EditComponent(), "the button shows its own errors");
        return;
    case view_pal_element_list::kDuplicateComponents:
        ZTDiscard(DuplicateComponents(), "the button shows its own errors");
        return;
    case view_pal_element_list::kSwitchGlobalLocal:
        ZTDiscard(SwitchGlobalLocal(), "the button shows its own errors");
        return;
    case view_pal_element_list::kDeleteComponents:
        ZTDiscard(DeleteComponents(), "the button shows its own errors");
        return;
    case view_pal_element_list::kAdaptVariants:
        ZTDiscard(AdaptComponentVariants(), "the button shows its own errors");
        return;
    case view_pal_element_list::kRemoveFromDocument:
        ZTDiscard(RemoveSelectedFromDocument(), "the button shows its own errors");
        return;
    case view_pal_element_list::kSelectInDocument:
        ZTDiscard(SelectComponentsInDocument(), "the button shows its own errors");
        return;
    case view_pal_element_list::kSyncByCategory:
        ZTDiscard(SyncComponentsByCategory(), "the button shows its own errors");
        return;
    case view_pal_element_list::kEditInTempDoc:
        ZTDiscard(EditComponentInTempDoc(), "the button shows its own errors");
        return;
    case view_pal_element_list::kNewFromDocument:
        ZTDiscard(NewComponentFromDocument(), "the button shows its own errors");
        return;
    case view_pal_element_list::kImageSizeAuto:
        ZTDiscard(SetImageSizeAuto(), "the button shows its own errors");
        return;
    case view_pal_element_list::kUpdateFromOriginal:
        ZTDiscard(UpdateFromOriginal(), "the update shows no result");
        return;
    case view_pal_element_list::kCloneFromMaster:
        ZTDiscard(CloneFromMaster(), "the cloning shows no result");
        return;
    case view_pal_element_list::kPreview:
        ZTDiscard(PreviewComponents(), "the button shows its own errors");
        return;
    case view_pal_element_list::kSpellcheck:
        ZTDiscard(SpellcheckComponent(), "the button shows its own errors");
        return;
    case view_pal_element_list::kResetResizeFlags:
        ZTDiscard(ResetImageResizeFlags(), "always 0");
        return;
    case view_pal_element_list::kTranslationStatus:
        if (const int32_t rc = ChangeTranslationStatus())
            IxErrorAlert(rc);
        return;
    case view_pal_element_list::kCoreText:
        // The context module hears of the new state and the button follows it.
        if (const int32_t rc = ToggleCoreText())
            IxErrorAlert(rc);
        return;
    case view_pal_element_list::kGetPredecessorInfo:
        ZTDiscard(GetPredecessorInfo(), "the module shows its own errors");
        return;
    case view_pal_element_list::kPlaceElementComponents:
        if (const int32_t rc = PlaceElementComponents())
            IxErrorAlert(rc);
        return;
    case view_pal_element_list::kUnplaceElements:
        if (const int32_t rc = UnplaceElementComponents())
            IxErrorAlert(rc);
        return;
    case view_pal_element_list::kAutoPopulatePages:
        ZTDiscard(AutoPopulatePages(), "the run shows its own errors");
        return;
    case view_pal_element_list::kCropImages:
        ZTDiscard(CropComponentImages(), "the button shows its own errors");
        return;
    case view_pal_element_list::kCloneComponents:
        ZTDiscard(CloneComponents(), "the button shows its own errors");
        return;
    case view_pal_element_list::kToggleLayoutReady:
    case view_pal_element_list::kResetLayoutSaved:
    case view_pal_element_list::kSuggestSplits:
    case view_pal_element_list::kInfoPalette:
    case view_pal_element_list::kSyncSameArticle:
    case view_pal_element_list::kResetChangeLog:
    case view_pal_element_list::kShowWebPreview:
    case view_pal_element_list::kSimilarElements:
    case view_pal_element_list::kActivateDeleted:
    case view_pal_element_list::kSetRootElement:
    case view_pal_element_list::kSplitVariants:
    case view_pal_element_list::kMergeVariants:
    case view_pal_element_list::kAllProjectElements: {
        // The last arm of this chain has no test of its own and serves kSimilarElements. An id
        // added to the case labels above without its own arm would therefore run
        // ShowSimilarElements.
        const int32_t rc = widgetId == view_pal_element_list::kToggleLayoutReady    ? ToggleLayoutReady()
                           : widgetId == view_pal_element_list::kAllProjectElements ? ShowAllProjectElements()
                           : widgetId == view_pal_element_list::kActivateDeleted    ? ActivateDeletedElements()
                           : widgetId == view_pal_element_list::kSetRootElement     ? SetRootElement()
                           : widgetId == view_pal_element_list::kSplitVariants      ? SplitElementVariants()
                           : widgetId == view_pal_element_list::kMergeVariants      ? MergeElementVariants()
                           : widgetId == view_pal_element_list::kResetLayoutSaved   ? ResetLayoutSaved()
                           : widgetId == view_pal_element_list::kSuggestSplits      ? SuggestElementSplits()
                           : widgetId == view_pal_element_list::kInfoPalette        ? ShowInfoPalette()
                           : widgetId == view_pal_element_list::kSyncSameArticle    ? ToggleSyncIfSameArticle()
                           : widgetId == view_pal_element_list::kResetChangeLog     ? ResetChangeLog()
                           : widgetId == view_pal_element_list::kShowWebPreview     ? ShowWebPreview()
                                                                                    : ShowSimilarElements();
        if (rc != 0)
            IxErrorAlert(rc);
        return;
    }
    case view_pal_element_list::kSelectElementComponents:
        if (const int32_t rc = SelectElementComponents())
            IxErrorAlert(rc);
        return;
    case view_pal_element_list::kAssetsOnLightTable:
        if (const int32_t rc = ShowAssetsOnLightTable())
            IxErrorAlert(rc);
        return;
    case view_pal_element_list::kComponentsOnLightTable:
        if (const int32_t rc = ShowComponentsOnLightTable())
            IxErrorAlert(rc);
        return;
    case view_pal_element_list::kToggleProperties:
        // The button changes the visible state and the remembered wish together. ShowPropertyList
        // changes only the first, so the two can differ while articles or attributes are shown.
        // The splitter ranges come last because they have to fit the new arrangement.
        TogglePropertyList();
        m_showPropertyList = m_showPropertyList ? 0 : 1;
        UpdateVerticalSplitterRanges();
        return;
    case view_pal_element_list::kToggleCompList:
        ToggleComponentList();
        return;
    case view_pal_element_list::kToggleThumbnails:
        ToggleComponentThumbnails();
        return;
    case view_pal_element_list::kSplitbar:
    case view_pal_element_list::kPropertySplitter:
    case view_pal_element_list::kAreaSplitter:
    case view_pal_element_list::kThumbSplitter:
        if (event == kSelectionChanged)
            SplitterMoved(widgetId);
        return;
    default:
        return;
    }
}

// Articles and prices are published as the palette's own choice, which a refresh selects again.
void PalElementList::TreeSelectionChanged() {
    PublishTreeSelection();
    // Another price or attribute of the same article publishes no new element or article, so
    // nothing else would bring the buttons up to date.
    UpdateButtons();
}

// Asks the tree for one node class after the other: elements, layouts, assignments, prices,
// attributes. The first class with a selected node decides, so in a mixed selection an element
// wins over a price. The empty arrays given to the context take back what an earlier selection of
// another class had made current.
void PalElementList::PublishTreeSelection() {
    ModContextPtr context;
    if (!context || !m_treeData)
        return;
    const ZTObjArr none;
    ZTObjArr nodes, elements, assignments;
    if (m_treeData->GetSelectedNodeKeys(nodes, ElementTreeCtrlData::kElementNode)) {
        context->SetProducts(nodes);
        context->SetElementLayouts(none);
        context->SetSelectedArticles(none);
        // The list comes back with the element list; within it the list stays as the user left it.
        if (GetShownDetailModel() != m_elementListData) {
            ShowDetailModel(m_elementListData);
            if (m_showPropertyList)
                ShowPropertyList(1);
        }
        if (m_elementListData)
            m_elementListData->SelectElements(nodes);
        SetComponentElement(nodes, nullptr, 0);
        UpdatePropertyList(nodes, 1, 0);
        return;
    }
    if (SelectedNodes(ElementTreeCtrlData::kLayoutNode, nodes, elements, assignments)) {
        context->SetProducts(elements);
        context->SetElementLayouts(nodes);
        context->SetSelectedArticles(none);
        context->SetPrices(none, 1);
        context->SetAttributes(none);
        // The first layout in the front document's variant group, outside any folder.
        ElementLayoutContext layout;
        layout.m_layoutKey.rafkeyi = static_cast<const rafKeyObj &>(*nodes.GetAt(0)).rafkeyi;
        if (DataModelFactory *factory = App().GetDataModelFactory())
            ZTDiscard(GetFrontVgbKey(factory, layout.m_templateKey), "without a front document the group stays empty");
        context->SetElementLayoutContext(layout);
        return;
    }
    int32_t rc = 0;
    if (m_treeData->GetSelectedNodeKeys(nodes, ElementTreeCtrlData::kAssignmentNode)) {
        // The tree knows only the pair of element and article, while the context wants the two
        // apart. Both results are free of duplicates, so two articles of one element make that
        // element current once.
        const ZTObjArr owners = ElementsOfAssignments(nodes);
        const ZTObjArr articles = ArticlesOfAssignments(nodes);
        context->SetProducts(owners);
        context->SetElementLayouts(none);
        context->SetSelectedArticles(articles);
        context->SetPrices(none, 1);
        context->SetAttributes(none);
        ShowPropertyList(0);
        ShowDetailModel(m_articleListData);
        // The rows have to be listed before they can be selected. When listing fails, the
        // selection is skipped and the error is shown at the end of the method. The price and
        // attribute branches follow the same order.
        if (m_articleListData && (rc = m_articleListData->SetElements(owners)) == 0)
            m_articleListData->SelectArticles(articles);
        ShowAssignedArticle(owners, articles);
    } else if (SelectedNodes(ElementTreeCtrlData::kPriceNode, nodes, elements, assignments)) {
        const ZTObjArr articles = ArticlesOfAssignments(assignments);
        context->SetProducts(elements);
        context->SetElementLayouts(none);
        context->SetSelectedArticles(articles);
        context->SetPrices(nodes, 1);
        context->SetAttributes(none);
        if (m_showPropertyList)
            ShowPropertyList(1);
        ShowDetailModel(m_priceListData);
        if (m_priceListData && (rc = m_priceListData->SetArticles(articles, FirstElement(elements))) == 0)
            m_priceListData->SelectPrices(nodes);
        ShowAssignedArticle(elements, articles);
        UpdatePropertyList(nodes, 1, 0);
    } else if (SelectedNodes(ElementTreeCtrlData::kAttributeNode, nodes, elements, assignments)) {
        const ZTObjArr articles = ArticlesOfAssignments(assignments);
        context->SetProducts(elements);
        context->SetElementLayouts(none);
        context->SetSelectedArticles(articles);
        context->SetPrices(none, 1);
        context->SetAttributes(nodes);
        ShowPropertyList(0);
        ShowDetailModel(m_attributeListData);
        if (m_attributeListData && (rc = m_attributeListData->SetArticles(articles, FirstElement(elements))) == 0)
            m_attributeListData->SelectAttributes(nodes);
        ShowAssignedArticle(elements, articles);
    } else {
        context->SetProducts(none);
        context->SetSelectedArticles(none);
        // With nothing selected in the tree, the detail area goes back to the element list, so it
        // does not go on showing articles, prices or attributes of a node that is no longer
        // chosen. If the element list is there already, the property list is not touched.
        if (GetShownDetailModel() != m_elementListData) {
            ShowDetailModel(m_elementListData);
            if (m_showPropertyList) {
                ShowPropertyList(1);
                UpdatePropertyList(none, 1, 0);
            }
        }
        if (m_elementListData)
            m_elementListData->SelectElements(none);
        SetComponentElement(none, nullptr, 0);
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalElementList::FollowListColumns(int32_t sortChanged) {
    if (!m_treeData)
        return;
    // The tree names its nodes by the columns of the four lists, which is why a column moved in
    // one list changes the tree. When the tree cannot take the new columns, the selection is not
    // carried over either.
    const int32_t rc = m_treeData->SetNodeColumns(
        NodeColumnsOf(m_elementListData, m_articleListData, m_priceListData, m_attributeListData));
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    // The rebuilt tree selects the list's rows again, without publishing them.
    if (!sortChanged)
        return;
    // The keys have to be of the classes the tree has nodes for. Element, price and attribute rows
    // give theirs directly; article rows are first turned into assignment keys, because an article
    // stands in the tree only below an element.
    MCDataBas2 *shown = GetShownDetailModel();
    ZTObjArr keys;
    if (shown == m_elementListData && m_elementListData && m_elementListData->GetSelectedElementKeys(keys) > 0)
        ZTDiscard(m_treeData->SelectNodes(keys), "rows the tree lacks stay unselected");
    else if (shown == m_articleListData && m_articleListData) {
        ZTObjArr articles, elements;
        SelectedArticleNodes(keys, articles, elements);
        ZTDiscard(m_treeData->SelectNodes(keys), "rows the tree lacks stay unselected");
    } else if (shown == m_priceListData && m_priceListData && m_priceListData->GetSelectedRowKeys(&keys))
        ZTDiscard(m_treeData->SelectNodes(keys), "rows the tree lacks stay unselected");
    else if (shown == m_attributeListData && m_attributeListData && m_attributeListData->GetSelectedRowKeys(&keys))
        ZTDiscard(m_treeData->SelectNodes(keys), "rows the tree lacks stay unselected");
}

// articles and elements run in parallel: entry i of one belongs to entry i of the other, and the
// loop ends with the shorter one. Article 21 of variant 3 under element 7 becomes the key (7, 3,
// 21), with the variant taken from the article. nodes can be shorter than articles, as equal keys
// are added once.
void PalElementList::SelectedArticleNodes(ZTObjArr &nodes, ZTObjArr &articles, ZTObjArr &elements) {
    nodes.Reset(0);
    m_articleListData->GetSelectedArticles(articles, &elements);
    for (int32_t i = 0; i < articles.GetCount() && i < elements.GetCount(); ++i) {
        const auto &article = static_cast<const artKeyObj &>(*articles.GetAt(i));
        const auto &element = static_cast<const proKeyObj &>(*elements.GetAt(i));
        AddOnce(nodes, aezKeyObj(element.prokeyi, article.artkavkeyi, article.artkeyi));
    }
}

// Called after the user moved rows in the element list. The selected elements are read before the
// tree is reloaded and selected again afterwards; read later, they would depend on what the
// rebuilt tree still has selected.
void PalElementList::FollowMovedRows() {
    if (!m_treeData || !m_elementListData)
        return;
    ZTObjArr elements;
    m_treeData->GetSelectedNodeKeys(elements, ElementTreeCtrlData::kElementNode);
    m_elementListData->SelectElements(elements);
    if (const int32_t rc = m_treeData->Reload()) {
        IxErrorAlert(rc);
        return;
    }
    if (elements.GetCount() > 0)
        ZTDiscard(m_treeData->SelectNodes(elements), "elements the tree lacks stay unselected");
    SetComponentElement(elements, nullptr, 0);
}

// The counterpart of PublishTreeSelection for the detail list. The model shown decides what the
// rows stand for. The choice is told to the context and then selected in the tree, where a node
// that does not exist yet simply stays unselected.
void PalElementList::DetailSelectionChanged() {
    ModContextPtr context;
    MCDataBas2 *shown = GetShownDetailModel();
    if (!context || !shown || !m_treeData)
        return;
    const ZTObjArr none;
    if (shown == m_elementListData) {
        ZTObjArr elements;
        ZTDiscard(m_elementListData->GetSelectedElementKeys(elements), "no row chosen publishes no element");
        m_elementListData->UpdateFieldCaptions(elements);
        context->SetProducts(elements);
        context->SetElementLayouts(none);
        context->SetSelectedArticles(none);
        ZTDiscard(m_treeData->SelectNodes(elements), "the tree may not show every listed element");
        SetComponentElement(elements, nullptr, 0);
        UpdatePropertyList(elements, 1, 0);
    } else if (shown == m_articleListData) {
        ZTObjArr nodes, articles, elements;
        SelectedArticleNodes(nodes, articles, elements);
        // Only the articles are published here. The current elements stay as they are, because the
        // rows listed belong to elements chosen before.
        context->SetSelectedArticles(articles);
        ZTDiscard(m_treeData->SelectNodes(nodes), "an article node not loaded yet stays unselected");
        // Two rows of the same element make one owner, so the condition of a single element in
        // ShowAssignedArticle still holds. The article comes from the model's current row and not
        // from the selection, so the assets palette can follow the row even while several are
        // selected.
        ZTObjArr owners, current;
        for (int32_t i = 0; i < elements.GetCount(); ++i)
            AddOnce(owners, *elements.GetAt(i));
        if (const artKeyObj article = m_articleListData->GetCurrentArticle(); article.artkeyi != 0)
            ZTDiscard(current.Add(article), "the assets palette keeps what it shows");
        ShowAssignedArticle(owners, current);
    } else if (shown == m_priceListData) {
        ZTObjArr prices;
        m_priceListData->GetSelectedRowKeys(&prices);
        context->SetPrices(prices, 1);
        ZTDiscard(m_treeData->SelectNodes(prices), "a price node not loaded yet stays unselected");
        UpdatePropertyList(prices, 1, 0);
    } else if (shown == m_attributeListData) {
        ZTObjArr attributes;
        m_attributeListData->GetSelectedRowKeys(&attributes);
        context->SetAttributes(attributes);
        ZTDiscard(m_treeData->SelectNodes(attributes), "an attribute node not loaded yet stays unselected");
    }
}

// SelectElements returns at once while the palette is hidden, so a selection made meanwhile did
// not arrive. Showing the palette therefore loads the document anew and takes the selection from
// the context.
void PalElementList::OnShow() {
    RefreshPalette(1, 0);
}

void PalElementList::OnActivate() {
    OnShow();
}

// A document from the database is asked for first, a temporary one second. With neither in front
// the views keep what they show.
void PalElementList::RefreshPalette(int32_t reload, int32_t components) {
    DataModelFactory *factory = App().GetDataModelFactory();
    if (!factory)
        return;
    if (Document *document = GetFrontDocDbContextByDokSlug(factory)) {
        RefreshForDocument(document->GetDvfKey(), document->GetKavKey(), reload, components);
        return;
    }
    Document *temporary = GetFrontDocDbContextByTempDocSlug(factory);
    if (!temporary)
        return;
    // A temporary document belongs to one element, and the palette shows that one instead of a
    // whole document. If the element cannot be found, nothing changes.
    const proKeyObj key = temporary->GetElementKey();
    Element *element = ClientElementMgr(factory).FindElement(key, 0);
    if (!element)
        return;
    ZTObjArr members;
    // Only an element with protyps 1 is asked for sub-elements. A failure to load them ends the
    // refresh with the views unchanged.
    if (element->GetData().protyps == 1 && element->LoadSubElementKeys(members, 0) != 0)
        return;
    if (members.GetCount() == 0) {
        ShowSingleElement(key);
        return;
    }
    // The element's own key is added only after the count test above, which has to see
    // sub-elements alone. ShowElementWithSubElements then gets the parent both as its own argument
    // and as the last entry of the array.
    if (members.Add(key) != 0)
        return;
    ShowElementWithSubElements(key, members);
}

// Loads tree and element list and then restores the selection from the context. target is built as
// one of two things: with single set it is a path from the element downwards, to be selected as
// such; with single at 0 it is a loose set of keys to be selected side by side.
void PalElementList::RefreshForDocument(const dvfKeyObj &documentVariant, const kavKeyObj &projectVariant,
                                        int32_t reload, int32_t components) {
    int32_t rc = 0;
    if (m_treeData)
        rc = m_treeData->LoadDocument(documentVariant, projectVariant, reload);
    if (m_elementListData && rc == 0)
        rc = m_elementListData->Load(documentVariant, projectVariant, reload);
    if (rc != 0) {
        // The component views and the buttons follow all the same.
        IxErrorAlert(rc);
        ReloadComponents();
        UpdateControls();
        return;
    }
    // The context's current elements, with the article, price or attribute chosen here when
    // exactly one of each leads down one path.
    ZTObjArr target;
    // Without the context module single stays 1 and target stays empty, so a selection left in the
    // tree is taken away below.
    int32_t single = 1;
    ModContextPtr context;
    if (context) {
        ZTObjArr elements, layouts;
        context->GetProducts(elements);
        for (int32_t i = 0; i < elements.GetCount(); ++i)
            AddOnce(target, *elements.GetAt(i));
        single = elements.GetCount() == 1 ? 1 : 0;
        context->GetElementLayouts(layouts);
        // Layouts come before articles: while one is current, articles, prices and attributes are
        // not looked at. One element with two layouts gives single = 0 and a target of three keys.
        if (layouts.GetCount() > 0) {
            for (int32_t i = 0; i < layouts.GetCount(); ++i)
                AddOnce(target, *layouts.GetAt(i));
            single = single && layouts.GetCount() == 1 ? 1 : 0;
        } else {
            ZTObjArr articles, prices, attributes, assignments, found;
            context->GetSelectedArticles(articles);
            context->GetPickedPrices(prices);
            context->GetAttributes(attributes);
            DataModelFactory *factory = App().GetDataModelFactory();
            // The context keeps elements and articles in separate lists, but the tree needs pairs,
            // so each article is tried under each element that loads. With elements 7 and 8 and
            // article 21 assigned to both, two assignments arise while found holds the article
            // once.
            for (int32_t e = 0; factory && e < elements.GetCount(); ++e) {
                const auto &pro = static_cast<const proKeyObj &>(*elements.GetAt(e));
                Element *element = ClientElementMgr(factory).FindElement(pro, 0);
                for (int32_t a = 0; element && a < articles.GetCount(); ++a) {
                    const auto &art = static_cast<const artKeyObj &>(*articles.GetAt(a));
                    // An article that is current but does not belong to this element makes no
                    // pair. One that belongs to none of the current elements drops out altogether.
                    if (!element->HasArticle(art))
                        continue;
                    AddOnce(assignments, aezKeyObj(pro.prokeyi, art.artkavkeyi, art.artkeyi));
                    AddOnce(found, art);
                }
            }
            // A price or attribute counts only if its article was found under a current element.
            // Those left over from an article that has dropped out are not carried into the
            // selection.
            ZTObjArr foundPrices, foundAttributes;
            for (int32_t i = 0; i < prices.GetCount(); ++i) {
                const auto &prs = static_cast<const prsKeyObj &>(*prices.GetAt(i));
                if (Contains(found, artKeyObj(prs.prsartkeyi, prs.prskavkeyi)))
                    AddOnce(foundPrices, prs);
            }
            for (int32_t i = 0; i < attributes.GetCount(); ++i) {
                const auto &afl = static_cast<const aflKeyObj &>(*attributes.GetAt(i));
                if (Contains(found, artKeyObj(afl.aflartkeyi, afl.aflkavkeyi)))
                    AddOnce(foundAttributes, afl);
            }
            // Exactly one assignment is needed to go on down the path. An element without a
            // current article also gives 0 here, and its key is then selected as a loose one,
            // which for a single node comes to the same.
            single = single && assignments.GetCount() == 1 ? 1 : 0;
            if (single) {
                AddOnce(target, *assignments.GetAt(0));
                // Prices or attributes alone lead down the path only when there is one of them.
                const ZTObjArr *below = foundPrices.GetCount() > 0 && foundAttributes.GetCount() == 0 ? &foundPrices
                                        : foundPrices.GetCount() == 0 && foundAttributes.GetCount() > 0
                                            ? &foundAttributes
                                            : nullptr;
                // One price and no attribute lengthens the path to the price. Two prices and no
                // attribute turn single to 0, so both are selected as loose keys. With one price
                // and one attribute, below is null and the path ends at the article.
                if (below) {
                    single = below->GetCount() == 1 ? 1 : 0;
                    if (single)
                        AddOnce(target, *below->GetAt(0));
                }
            }
            // Looks at single again because the step above may just have cleared it. The
            // assignment is then in target already, and AddOnce keeps it from being entered twice.
            if (!single)
                for (const ZTObjArr *more : {&assignments, &foundPrices, &foundAttributes})
                    for (int32_t i = 0; i < more->GetCount(); ++i)
                        AddOnce(target, *more->GetAt(i));
        }
    }
    if (m_treeData) {
        ZTObjArr selected;
        if (single) {
            // A path the tree shows selected already stays as the user left it.
            m_treeData->GetSelectedNodePath(selected);
            if (!SamePath(selected, target)) {
                ZTDiscard(m_treeData->SelectNodes(ZTObjArr()), "deselecting cannot fail");
                ZTDiscard(m_treeData->SelectPath(target, nullptr), "a path the tree lacks selects what it found");
            }
        } else {
            // target can mix node classes here, so the selection is asked for with -1 instead of
            // one class. Differ ignores the order, which has no meaning for loose keys.
            m_treeData->GetSelectedNodeKeys(selected, -1);
            if (Differ(selected, target))
                ZTDiscard(m_treeData->SelectNodes(target), "keys the tree lacks stay unselected");
        }
    }
    FollowTreeSelection(components);
}

// Fills the detail list, the component views and the buttons from what the tree has selected.
// Unlike PublishTreeSelection it tells the context nothing, so a refresh does not set off another
// round of messages. properties set to 0 leaves the property list as it is.
void PalElementList::FollowTreeSelection(int32_t components, int32_t properties) {
    int32_t rc = 0;
    ZTObjArr nodes, elements, assignments;
    // For layouts the arguments are crossed: the layout keys land in elements and their parent
    // elements in nodes. The branch therefore finds element keys in nodes whichever of the two
    // calls succeeded.
    if (m_treeData && (m_treeData->GetSelectedNodeKeys(nodes, ElementTreeCtrlData::kElementNode) ||
                       SelectedNodes(ElementTreeCtrlData::kLayoutNode, elements, nodes, assignments))) {
        ShowDetailModel(m_elementListData);
        if (m_elementListData)
            m_elementListData->SelectElements(nodes);
        SetComponentElement(nodes, nullptr, components);
        if (properties)
            UpdatePropertyList(nodes, 0, 1);
    } else if (m_treeData && m_treeData->GetSelectedNodeKeys(nodes, ElementTreeCtrlData::kAssignmentNode)) {
        ShowDetailModel(m_articleListData);
        if (m_articleListData && (rc = m_articleListData->SetElements(ElementsOfAssignments(nodes))) == 0)
            m_articleListData->SelectArticles(ArticlesOfAssignments(nodes));
    } else if (m_treeData && SelectedNodes(ElementTreeCtrlData::kPriceNode, nodes, elements, assignments)) {
        ShowDetailModel(m_priceListData);
        if (m_priceListData &&
            (rc = m_priceListData->SetArticles(ArticlesOfAssignments(assignments), FirstElement(elements))) == 0)
            m_priceListData->SelectPrices(nodes);
        if (properties)
            UpdatePropertyList(nodes, 0, 1);
    } else if (m_treeData && SelectedNodes(ElementTreeCtrlData::kAttributeNode, nodes, elements, assignments)) {
        ShowDetailModel(m_attributeListData);
        if (m_attributeListData &&
            (rc = m_attributeListData->SetArticles(ArticlesOfAssignments(assignments), FirstElement(elements))) == 0)
            m_attributeListData->SelectAttributes(nodes);
    } else {
        // With nothing selected, the three other lists are emptied as well, so none of them holds
        // rows of an earlier selection when it is shown next.
        const ZTObjArr none;
        if (m_articleListData)
            ZTDiscard(m_articleListData->SetElements(none), "emptying loads nothing");
        if (m_priceListData)
            ZTDiscard(m_priceListData->SetArticles(none, proKeyObj()), "emptying loads nothing");
        if (m_attributeListData)
            ZTDiscard(m_attributeListData->SetArticles(none, proKeyObj()), "emptying loads nothing");
        ShowDetailModel(m_elementListData);
    }
    // The components and buttons are brought up to date even after an error in the detail list,
    // and the alert waits until the views are consistent again.
    ReloadComponents();
    UpdateControls();
    if (rc != 0)
        IxErrorAlert(rc);
}

// When the tree cannot take the element, the element list is not changed either. The other views
// are still brought into line after the alert, with the property list left alone.
void PalElementList::ShowSingleElement(const proKeyObj &element) {
    int32_t rc = 0;
    if (m_treeData)
        rc = m_treeData->SetSingleElement(element, 1);
    if (m_elementListData && rc == 0)
        rc = m_elementListData->SetSingleElement(element, 1);
    if (rc != 0)
        IxErrorAlert(rc);
    FollowTreeSelection(0, 0);
}

// Same order as for a single element: first the tree, then the list only if that worked, so the
// two are not set to different contents by a failed step.
void PalElementList::ShowElementWithSubElements(const proKeyObj &element, const ZTObjArr &elements) {
    int32_t rc = 0;
    if (m_treeData)
        rc = m_treeData->SetElements(element, elements, 1);
    if (m_elementListData && rc == 0)
        rc = m_elementListData->SetElements(element, elements, 1);
    if (rc != 0)
        IxErrorAlert(rc);
    FollowTreeSelection(0, 0);
}

// Takes over a selection made elsewhere, and only while the palette shows. The tree and the list
// are compared separately and changed only where they differ, unless force is set.
void PalElementList::SelectElements(const ZTObjArr &elements, int32_t force) {
    if (!IsShown() || !m_treeData || !m_elementListData)
        return;
    // A node below an element stands for that element. With a price of element 7 selected, current
    // becomes {7}, so a call with {7} leaves the price selected instead of jumping up to the
    // element. The loop stops at the first class with a selected node; element nodes are asked
    // last.
    ZTObjArr current, nodes, assignments;
    for (const int32_t kind : {ElementTreeCtrlData::kAttributeNode, ElementTreeCtrlData::kPriceNode,
                               ElementTreeCtrlData::kAssignmentNode, ElementTreeCtrlData::kLayoutNode})
        if (SelectedNodes(kind, nodes, current, assignments))
            break;
    if (current.GetCount() == 0)
        m_treeData->GetSelectedNodeKeys(current, ElementTreeCtrlData::kElementNode);
    const bool treeDiffers = Differ(elements, current);
    if (treeDiffers || force) {
        ZTDiscard(m_treeData->SelectNodes(elements), "elements the tree lacks stay unselected");
        ShowDetailModel(m_elementListData);
    }
    // The list can lag behind the tree, for example while it shows articles, so its own selection
    // is compared too.
    ZTObjArr listed;
    ZTDiscard(m_elementListData->GetSelectedElementKeys(listed), "an unread selection counts as none");
    const bool listDiffers = Differ(elements, listed);
    if (listDiffers || force)
        m_elementListData->SelectElements(elements);
    // Has to start at 0, because SetComponentElement returns without writing to it when the
    // element is the same.
    int32_t changed = 0;
    SetComponentElement(elements, &changed, 0);
    UpdatePropertyList(elements, 0, 0);
    if (treeDiffers || listDiffers || changed)
        UpdateControls();
}

// The component views show one element at a time. With none or several selected the key is a
// default one, so two chosen elements take the components of the earlier single one away. changed
// may be null and is written only when the method goes on past the comparison.
void PalElementList::SetComponentElement(const ZTObjArr &elements, int32_t *changed, int32_t force) {
    const proKeyObj element =
        elements.GetCount() == 1 ? static_cast<const proKeyObj &>(*elements.GetAt(0)) : proKeyObj();
    const bool same = element.IsEqual(m_componentElement);
    if (same && !force)
        return;
    if (changed)
        *changed = same ? 0 : 1;
    // Stored before the models are filled. After a failed filling, a call for the same element
    // returns early instead of repeating the error; force is needed to try again.
    m_componentElement = element;
    int32_t rc = 0;
    if (m_compListData)
        rc = m_compListData->SetElement(element, 1);
    if (m_compThumbData && rc == 0)
        rc = m_compThumbData->SetElement(element, 1);
    if (rc != 0)
        IxErrorAlert(rc);
    // The models now hold another element's components, so the remembered selection is read anew
    // before the buttons are worked out from it.
    ReadSelectedComponents(m_currentComponents);
    UpdateComponentButtons();
}

// The component list is asked first; the thumbnails answer only when the list is hidden or has
// nothing selected. ComponentSelectionChanged keeps the two views alike, so either can speak for
// both. A hidden view is not asked, and with both hidden the result is empty.
void PalElementList::ReadSelectedComponents(ZTObjArr &components) {
    components.Reset(0);
    if (m_compListData && m_showCompList && m_compListData->GetSelectedComponents(&components))
        return;
    if (m_compThumbData && m_showCompThumbs)
        m_compThumbData->GetSelectedComponents(&components);
}

// Each view that shows is given its own element again, which makes it read the components anew.
// The selection is then taken from the context.
void PalElementList::ReloadComponents() {
    int32_t rc = 0;
    if (m_compListData && m_showCompList)
        rc = m_compListData->SetElement(m_compListData->GetElement(), 1);
    if (m_compThumbData && m_showCompThumbs && rc == 0)
        rc = m_compThumbData->SetElement(m_compThumbData->GetElement(), 1);
    if (rc != 0)
        IxErrorAlert(rc);
    ModContextPtr context;
    if (!context)
        return;
    // Emptied on purpose before SelectComponents: with the old keys still in it, Differ would find
    // no difference and the reloaded views would stay without a selection.
    m_currentComponents.Reset(0);
    ZTObjArr components;
    context->GetComponents(components);
    if (components.GetCount() > 0)
        SelectComponents(components, 0);
}

// force lifts only the test for a shown view, not the comparison with the remembered keys. The
// keys are remembered even when no view shows them, and only the views that show are told.
void PalElementList::SelectComponents(const ZTObjArr &components, int32_t force) {
    if (!force && !m_showCompList && !m_showCompThumbs)
        return;
    if (!Differ(components, m_currentComponents))
        return;
    ZTDiscard(m_currentComponents.CopyFrom(components), "the palette keeps what it could copy");
    if (m_compListData && m_showCompList)
        m_compListData->SelectComponents(components);
    if (m_compThumbData && m_showCompThumbs)
        m_compThumbData->SelectComponents(components);
    UpdateComponentButtons();
}

// The view in which the user clicked is read, and the other one is set to the same components. The
// first is not written to, so its selection is not disturbed while it is in use.
void PalElementList::ComponentSelectionChanged(int32_t fromThumbnails) {
    ZTObjArr components;
    if (fromThumbnails && m_compThumbData)
        m_compThumbData->GetSelectedComponents(&components);
    else if (!fromThumbnails && m_compListData)
        m_compListData->GetSelectedComponents(&components);
    if (ModContextPtr context; context)
        context->SetComponents(components, 0);
    // With the keys remembered here, a later SelectComponents call for the same components finds
    // no difference and returns.
    ZTDiscard(m_currentComponents.CopyFrom(components), "the palette keeps what it could copy");
    if (fromThumbnails && m_compListData && m_showCompList)
        m_compListData->SelectComponents(components);
    else if (!fromThumbnails && m_compThumbData && m_showCompThumbs)
        m_compThumbData->SelectComponents(components);
    UpdateComponentButtons();
}

// Fills stacked with the keys that match the document's layer selection, lowest first. Components
// that do not load or do not match are left out, so stacked can be shorter than components. The
// order is the one in which the caller places the frames.
int32_t PalElementList::SelectComponentKeysByLayer(DataModelFactory *factory, const Document &document,
                                                   const ZTObjArr &components, bool framesForLinked,
                                                   ZTObjArr &stacked) {
    stacked.Reset(0);
    CompLayerSelector layers(factory, &document, components, 0);
    // Unlinked copy texts with a second link get frames of their own where copy texts do.
    layers.SetLinkedSlotFilter(framesForLinked ? 1 : 0);
    ClientComponentMgr manager(factory);
    std::vector<const LComponent *> matching;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const LComponent *component = manager.FindComponent(static_cast<const komKeyObj &>(*components.GetAt(i)), 0);
        if (component && layers.Match(component))
            matching.push_back(component);
    }
    // The sort is stable, so components that compare as equal keep the order in which they were
    // chosen. If C lies above A and B, which share a layer, the choice C, A, B becomes A, B, C.
    std::stable_sort(matching.begin(), matching.end(),
                     [&layers](const LComponent *a, const LComponent *b) { return layers.Compare(a, b) < 0; });
    for (const LComponent *component : matching)
        if (const int32_t rc = stacked.Add(component->GetKey()))
            return rc;
    return 0;
}

// Places in two passes, frames first and then copy texts into the selected object. The tests of
// the passes complement each other: an unlinked copy text with a second link is a frame away from
// an insertion point and a text at one, so no component is placed twice. The result is 0 in any
// case, since errors are alerted here.
int32_t PalElementList::PlaceSelectedComponents() {
    IxUIDRef front;
    DataModelFactory *factory = App().GetDataModelFactory();
    if (!factory || !IxDocUtils::GetFrontDocument(front))
        return 0;
    Document *document = GetFrontDocDbContext(factory);
    ZTObjArr components;
    ReadSelectedComponents(components);
    ModCompUIPtr module;
    if (!document || components.GetCount() == 0 || !module)
        return 0;
    IxUIDRefList selection;
    ZTDiscard(IxLayoutUtils::GetSelection(&selection, 0), "no selection leaves the list empty");
    // At a text insertion point unlinked copy texts go into the text; elsewhere one with a second
    // link gets a frame of its own.
    const bool insertionPoint = IxLayoutUtils::IsToolActive(kTextToolKind) && selection.GetCount() == 1 &&
                                IxLayObjUtils::IsTextFrame(*selection.GetAt(0)) &&
                                !IxLayObjUtils::HasPathText(*selection.GetAt(0));
    const bool framesForLinked = !insertionPoint;
    const kavKeyObj variant = document->GetVariantKavKey();
    ClientComponentMgr manager(factory);
    // Answers null for a component that cannot be found and for one that the variant's files
    // already hold. It is asked just before each placing, so a component already in the document
    // is passed over.
    const auto loadUnplaced = [&](const komKeyObj &key) -> const LComponent * {
        const LComponent *found = manager.FindComponent(key, 0);
        return found && !document->FindInVariantFiles(key, &variant) ? found : nullptr;
    };
    // The frames go in by the document's layer order of the chosen components, the lowest first,
    // so that each stacks where the variant has it whatever order the user chose them in.
    ZTObjArr stacked;
    int32_t rc = SelectComponentKeysByLayer(factory, *document, components, framesForLinked, stacked);
    for (int32_t i = 0; rc == 0 && i < stacked.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*stacked.GetAt(i));
        const LComponent *found = loadUnplaced(key);
        if (!found || (found->IsKindOneUnlinked() && !(found->HasKindOneLink2() && framesForLinked)))
            continue;
        // The components go in one call each, because the order of the calls decides how they
        // stack. The first error ends this pass and keeps the text pass from starting.
        ZTObjArr one;
        rc = one.Add(key);
        if (rc == 0)
            rc = module->PlaceComponents(front, *document, one, nullptr);
    }
    // The copy texts into the selected object's text, sharing the placement answers of this press.
    komKeyObj lastText;
    if (rc == 0 && selection.GetCount() > 0) {
        int32_t choices[IModCompUI::kCopyTextChoices] = {-1, -1, -1, -1, -1};
        const IxUIDRef target = *selection.GetAt(0);
        for (int32_t i = 0; rc == 0 && i < components.GetCount(); ++i) {
            const auto &key = static_cast<const komKeyObj &>(*components.GetAt(i));
            const LComponent *found = loadUnplaced(key);
            if (!found || !found->IsKindOneUnlinked() || (framesForLinked && found->HasKindOneLink2()))
                continue;
            ZTObjArr one;
            rc = one.Add(key);
            if (rc == 0)
                rc = module->PlaceTextComponents(front, *document, one, target, choices, -1);
            // Only a text that was really placed is remembered. While komkeyi stays 0, nothing
            // went into a text and the caret below is left where it is.
            if (rc == 0)
                lastText = key;
        }
    }
    // The caret just behind the last copy text placed.
    ModCompPtr placing;
    // Start and end are the same position, which makes a caret and not a marked range: a TextStart
    // of 40 gives 41 for both. It needs exactly one hit for the component and a story that exists.
    DocComponent placed;
    if (rc == 0 && lastText.komkeyi != 0 && placing && placing->FindDocComponent(front, lastText, placed, 0) == 1 &&
        !placed.Story.IsNull())
        rc = IxTextUtils::SetTextSelection(placed.Story, placed.TextStart + 1, placed.TextStart + 1);
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}

// Answers 1 when a payload was written and 0 when there is nothing to drag. The source decides the
// payload: the tree gives a layout, the detail list a placeholder, the two component views their
// selected components.
int32_t PalElementList::GetDragData(int32_t source, IxStorageWriter &data) {
    if (source == kTree)
        return WriteLayoutDrag(data);
    if (source == view_pal_element_list::kDetailList)
        return WritePlaceholderDrag(data);
    if (source != view_pal_element_list::kCompList && source != view_pal_element_list::kThumbnails)
        return 0;
    DataModelFactory *factory = App().GetDataModelFactory();
    // Components are dragged only with a database document in front; the lookup used here leaves
    // temporary documents out.
    Document *document = factory ? GetFrontDocDbContextByDokSlug(factory) : nullptr;
    if (!document)
        return 0;
    ZTObjArr components;
    if (source == view_pal_element_list::kCompList && m_compListData)
        m_compListData->GetSelectedComponents(&components);
    else if (source == view_pal_element_list::kThumbnails && m_compThumbData)
        m_compThumbData->GetSelectedComponents(&components);
    if (components.GetCount() == 0)
        return 0;
    // MayModifyCompLayout also reports through global whether the right covers global components.
    // Without it, one global component among those selected, recognised by a komkavkeyi of 0,
    // stops the whole drag and not just its own part.
    int32_t global = 0;
    if (!ComponentRightsMgr(factory).MayModifyCompLayout(document->GetDokKey(), &global))
        return 0;
    ClientComponentMgr manager(factory);
    for (int32_t i = 0; !global && i < components.GetCount(); ++i) {
        const LComponent *found = manager.FindComponent(static_cast<const komKeyObj &>(*components.GetAt(i)), 0);
        if (found && found->GetData().komkavkeyi == 0)
            return 0;
    }
    // Several components travel as an array under one message, without telling texts from frames.
    // Only a single one is looked at more closely below.
    if (components.GetCount() > 1) {
        DataSetArrMessage payload(kDragComponents, components);
        return data.Write(payload) == 0 ? 1 : 0;
    }
    const auto &key = static_cast<const komKeyObj &>(*components.GetAt(0));
    const LComponent *found = manager.FindComponent(key, 0);
    // A copy text with a second link goes as text only into the text tool's story.
    const int32_t asText = found && found->IsKindOneUnlinked() &&
                           (!found->HasKindOneLink2() || IxLayoutUtils::IsToolActive(kTextToolKind));
    KeyMessage payload(asText ? kDragCopyText : kDragComponent, key.komkeyi, key.komkavkeyi);
    return data.Write(payload) == 0 ? 1 : 0;
}

// Only a single selected layout can be dragged. A layout is known by rafkeyi alone, so the second
// key part of the message is 0.
int32_t PalElementList::WriteLayoutDrag(IxStorageWriter &data) {
    ZTObjArr layouts;
    if (!m_treeData || !m_treeData->GetSelectedNodeKeys(layouts, ElementTreeCtrlData::kLayoutNode) ||
        layouts.GetCount() != 1)
        return 0;
    KeyMessage payload(kDragLayout, static_cast<const rafKeyObj &>(*layouts.GetAt(0)).rafkeyi, 0);
    return data.Write(payload) == 0 ? 1 : 0;
}

int32_t PalElementList::WritePlaceholderDrag(IxStorageWriter &data) {
    if (!m_detailList)
        return 0;
    int32_t row = -1, column = -1;
    // No cell leaves both at -1.
    ZTDiscard(m_detailList->GetCurrentCell(row, column), "the cell is told by its row and column");
    // PlaceholderDragRow gets the current cell and has the last word on the row: a negative answer
    // means that nothing is dragged. The value it returns, not the list's own, is used from here
    // on.
    row = info_list_palette::PlaceholderDragRow(App().GetDataModelFactory(), row, column);
    if (row < 0)
        return 0;
    PlhMessage message(kDragPlaceholder);
    MCDataBas2 *shown = GetShownDetailModel();
    bool filled = false;
    // shown is tested before each comparison. Without that, a list showing no model would equal a
    // model that was never made, and the call would go through a null pointer.
    if (shown && shown == m_elementListData)
        filled = m_elementListData->FillPlaceholderMessage(row, column, message);
    else if (shown && shown == m_articleListData)
        filled = m_articleListData->FillPlaceholderMessage(row, column, message);
    else if (shown && shown == m_priceListData)
        filled = m_priceListData->FillPlaceholderMessage(row, column, message);
    else if (shown && shown == m_attributeListData)
        filled = m_attributeListData->FillPlaceholderMessage(row, column, message);
    return filled && data.Write(message) == 0 ? 1 : 0;
}

// The row is reset first, so each early return hands back a default row. That is the result for a
// hidden palette, for no component, for several components and for one that cannot be found.
void PalElementList::GetCurrentComponentData(komData &row) const {
    row = komData();
    DataModelFactory *factory = App().GetDataModelFactory();
    // The host's shown state and the views' selection are asked through the window, which does
    // not change by it; hidden views select nothing.
    auto *self = const_cast<PalElementList *>(this);
    if (!factory || !self->IsShown())
        return;
    ZTObjArr selected;
    self->ReadSelectedComponents(selected);
    if (selected.GetCount() != 1)
        return;
    if (const LComponent *found =
            ClientComponentMgr(factory).FindComponent(static_cast<const komKeyObj &>(*selected.GetAt(0)), 0))
        row = found->GetData();
}

void PalElementList::SetShowScripts(int32_t show) {
    if (m_treeData)
        ZTDiscard(m_treeData->SetShowScripts(show), "the tree keeps its nodes when the rebuild fails");
    if (m_elementListData)
        m_elementListData->SetShowScripts(show);
    if (m_articleListData)
        m_articleListData->SetDisplayMode(show);
    if (m_priceListData)
        m_priceListData->SetDisplayMode(show);
    if (m_attributeListData)
        m_attributeListData->SetDisplayMode(show);
}

// The tree and the four lists of element data take the language itself, whereas the component list
// only reads its type texts again.
void PalElementList::SetContentLanguage(const LanguageContext &context) {
    if (m_treeData)
        ZTDiscard(m_treeData->SetLanguage(context), "the tree keeps its nodes when the rebuild fails");
    if (m_elementListData)
        m_elementListData->SetLanguageContext(context);
    if (m_articleListData)
        m_articleListData->SetLanguageContext(context);
    if (m_priceListData)
        m_priceListData->SetLanguageContext(context);
    if (m_attributeListData)
        m_attributeListData->SetLanguageContext(context);
    if (m_compListData)
        m_compListData->ReloadTypeTexts();
}

void PalElementList::UpdateLinkedOfferColumn() {
    if (m_elementListData)
        ZTDiscard(m_elementListData->UpdateLinkedOfferColumn(), "the list keeps its columns when it cannot change");
}

// The stored values are read before m_ready is tested, so m_stored is filled even when the
// controls could not be made; only applying them needs the controls.
void PalElementList::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig ini(config);
    m_stored.Read(ini);
    if (!m_ready)
        return;
    ApplyStoredLayout();
    // A list whose layout was never written keeps its built-in layout, and its nodes in the tree
    // their default names.
    ElementTreeNodeColumns columns;
    // Reading the list layouts also yields the columns by which the tree names its nodes. They
    // reach the tree only if the list layouts, the component list's included, were read without an
    // error.
    int32_t rc =
        ReadNodeColumns(ini, m_elementListData, m_articleListData, m_priceListData, m_attributeListData, columns);
    if (rc == 0 && m_compListData)
        rc = m_compListData->LoadLayout(ini);
    if (rc == 0 && m_treeData)
        rc = m_treeData->SetNodeColumns(columns);
    if (rc != 0)
        IxErrorAlert(rc);
}

// Puts the stored splitter positions and view settings onto the controls. A stored position of 0
// counts as none, and the splitter then stays where it is.
void PalElementList::ApplyStoredLayout() {
    int32_t W = 0, H = 0, x = 0, y = 0, w = 0, h = 0;
    GetSize(W, H);
    IxControl *treeSplit = GetControl(view_pal_element_list::kSplitbar), *tree = GetControl(kTree),
              *detail = GetControl(view_pal_element_list::kDetailList);
    if (m_stored.vertSplitterX != 0) {
        treeSplit->GetPosition(x, y);
        treeSplit->GetSize(w, h);
        // The tree ends where the bar begins, and the detail list takes the rest. With W = 600, a
        // bar 4 wide that ends up at 200 and the tree starting at 0, the tree is 200 wide and the
        // list begins at 204 with a width of 396. A control that already fits is not resized.
        const int32_t at = ClampVerticalSplitter(m_stored.vertSplitterX, W, w);
        treeSplit->MoveTo(at, y);
        int32_t tx = 0, ty = 0, tw = 0, th = 0;
        tree->GetPosition(tx, ty);
        tree->GetSize(tw, th);
        if (tw != at - tx)
            tree->SetSize(at - tx, th);
        int32_t dx = 0, dy = 0, dw = 0, dh = 0;
        detail->GetPosition(dx, dy);
        detail->GetSize(dw, dh);
        if (dx != at + w || dw != W - at - w) {
            detail->MoveTo(at + w, dy);
            detail->SetSize(W - at - w, dh);
        }
    }
    IxControl *areaSplit = GetControl(view_pal_element_list::kAreaSplitter),
              *thumbSplit = GetControl(view_pal_element_list::kThumbSplitter);
    if (m_stored.horSplitter1Y != 0) {
        areaSplit->GetPosition(x, y);
        areaSplit->GetSize(w, h);
        areaSplit->MoveTo(x, m_stored.horSplitter1Y);
        // Runs the same handler that SplitterMoved calls after a drag, since here the bar is moved
        // by code.
        OnComponentSplitterMoved(x, m_stored.horSplitter1Y, w, h);
    }
    if (m_stored.horSplitter2Y != 0) {
        thumbSplit->GetPosition(x, y);
        areaSplit->GetSize(w, h);
        thumbSplit->MoveTo(x, m_stored.horSplitter2Y);
        OnThumbnailSplitterMoved(x, m_stored.horSplitter2Y, w, h);
    }
    m_showCompList = m_stored.showCompList ? 1 : 0;
    m_showCompThumbs = m_stored.showCompThumbs ? 1 : 0;
    // The splitter between the two component views is shown only when both of them are. With the
    // list on and the thumbnails off, the three values are 1, 0 and 0. A hidden control is
    // disabled along with it.
    for (const auto &[id, on] :
         {std::pair{view_pal_element_list::kCompList, m_showCompList},
          std::pair{view_pal_element_list::kThumbnails, m_showCompThumbs},
          std::pair{view_pal_element_list::kThumbSplitter, m_showCompList && m_showCompThumbs ? 1 : 0}}) {
        GetControl(id)->Show(on);
        GetControl(id)->Enable(on);
    }
    // With neither component view there is nothing for the component buttons to act on, so they go
    // too.
    if (!m_showCompList && !m_showCompThumbs)
        ShowComponentButtons(0, 0);
    // Leaves at least 100 units of height for the lowest view shown. If the thumbnails begin at
    // 420, minimum is 520: a palette 480 high grows to 520, and one 600 high stays. With both
    // views hidden minimum stays 0 and the size is not changed.
    int32_t minimum = 0;
    if (m_showCompThumbs || m_showCompList)
        GetControl(m_showCompThumbs ? view_pal_element_list::kThumbnails : view_pal_element_list::kCompList)
            ->GetPosition(x, minimum);
    if (m_showCompThumbs || m_showCompList)
        minimum += 100;
    if (H < minimum)
        SetSize(W, minimum);
}

// Without controls there are no positions to read, so nothing is written and the configuration
// keeps its earlier values.
void PalElementList::SaveSettings(ZTWConfig &config) {
    if (!m_ready)
        return;
    ListLayoutConfig ini(config);
    int32_t x = 0, y = 0;
    m_stored.showCompList = m_showCompList;
    m_stored.showCompThumbs = m_showCompThumbs;
    // x and y are reused for the three splitters. Only x counts for the bar between tree and list,
    // and only y for the two that divide the palette's height.
    GetControl(view_pal_element_list::kSplitbar)->GetPosition(x, y);
    m_stored.vertSplitterX = x;
    GetControl(view_pal_element_list::kAreaSplitter)->GetPosition(x, y);
    m_stored.horSplitter1Y = y;
    GetControl(view_pal_element_list::kThumbSplitter)->GetPosition(x, y);
    m_stored.horSplitter2Y = y;
    m_stored.Write(ini, true, true, true);
    // The first list that fails ends the saving of the layouts, those after it in the order here
    // are not written, and one alert is shown. The splitter positions are written before that.
    int32_t rc = 0;
    for (MCDataBas2 *model :
         {static_cast<MCDataBas2 *>(m_elementListData), static_cast<MCDataBas2 *>(m_articleListData),
          static_cast<MCDataBas2 *>(m_priceListData), static_cast<MCDataBas2 *>(m_attributeListData),
          static_cast<MCDataBas2 *>(m_compListData)})
        if (model && rc == 0)
            rc = model->SaveLayout(ini);
    if (rc != 0)
        IxErrorAlert(rc);
}

// Updates the run and element buttons only. The component buttons, which are costlier to work out,
// are left to UpdateControls.
void PalElementList::UpdateButtons() {
    ++m_buttonUpdates;
    UpdateRunButtons();
    UpdateElementButtons();
}

// UpdateElementButtons is not called here because UpdateComponentButtons begins with it; the
// element buttons are therefore covered as well.
void PalElementList::UpdateControls() {
    ++m_buttonUpdates;
    UpdateRunButtons();
    UpdateComponentButtons();
}

// Tells whether an unlinked copy text could go into the text at the caret. It needs the text tool
// and exactly one selected object without path text.
int32_t PalElementList::IsTextInsertionTarget() const {
    IxUIDRefList selection;
    if (!IxLayoutUtils::IsToolActive(kTextToolKind) || !IxLayoutUtils::GetSelection(&selection, 0) ||
        selection.GetCount() != 1 || IxLayObjUtils::HasPathText(*selection.GetAt(0)))
        return 0;
    KomSlug slug;
    // A frame that belongs to no component counts as a target. One that does belong to a component
    // counts only if it is a copy-text box: komtype 4 gives 1, komtype 3 gives 0.
    return !IxSlugUtils::GetSlug(*selection.GetAt(0), slug) || slug.komtype == kCopyTextBoxKind ? 1 : 0;
}

int32_t PalElementList::IsTextSelectionOnPlaceholder() {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    if (!IxLayoutUtils::IsToolActive(kTextToolKind) ||
        !IxTextUtils::GetTextSelection(frame, story, start, end, length) || story.IsNull())
        return 0;
    // Tests both edges of the selection. The comparisons are strict, so an edge that touches a
    // placeholder is allowed: for a mark from 10 to 20, positions 10 and 20 are outside and 11 to
    // 19 inside. A bare caret has equal edges and is simply tested twice.
    for (const int32_t position : {start, end}) {
        PlhMark mark;
        int32_t markStart = 0, markEnd = 0;
        if (IxMarkTextUtils::GetMarkAt(story, position, markStart, markEnd, mark) && markStart < position &&
            position < markEnd)
            return 1;
    }
    return 0;
}

void PalElementList::SetThumbnailSize(int16_t size) {
    // Remembered even when there is no thumbnail model or the size is not positive, so this member
    // can hold a value that the cells do not have.
    m_thumbnailSize = size;
    // A size that is no size leaves the cells as they are.
    if (m_compThumbData && size > 0) {
        m_compThumbData->SetCellWidth(static_cast<uint16_t>(size));
        m_compThumbData->SetCellHeight(static_cast<uint16_t>(size));
    }
}

// Gathers its flags over the selected components, then makes the checks that stand by themselves,
// and enables the buttons at the end. The flags start at 0, so a step that is not reached leaves
// its button disabled. The element buttons are updated before the early return, because they are
// needed even with both component views hidden.
void PalElementList::UpdateComponentButtons() {
    ++m_componentButtonUpdates;
    UpdateElementButtons();
    if (!m_ready || (!m_showCompList && !m_showCompThumbs) || !IsShown())
        return;
    ShowConfiguredBarButtons();
    // The list's element loads (in front of a document); ElementOk also needs the right to create.
    int32_t elementLoaded = 0;
    int32_t elementOk = 0, one = 0, putIntoDocument = 0, remove = 0, duplicate = 0, switchScope = 0, erase = 0,
            select = 0, adapt = 0, severalTypes = 0, clone = 0, dbDocument = 0, fromMaster = 0, newerOriginal = 0;
    ZTObjArr selected;
    ReadSelectedComponents(selected);
    const int32_t n = selected.GetCount();
    IxUIDRef front;
    DataModelFactory *factory = App().GetDataModelFactory();
    const int32_t temporary = factory && GetFrontDocDbContextByTempDocSlug(factory) ? 1 : 0;
    int32_t rc = 0;
    // The selected components evaluated before a manager's error (all of them without one).
    int32_t reached = 0;
    // "Show on light table": the last loaded component decides whether it has image uses.
    int32_t lightTable = 0;
    if (factory && IxDocUtils::GetFrontDocument(front)) {
        const Element *element =
            m_componentElement.prokeyi ? ClientElementMgr(factory).FindElement(m_componentElement, 0) : nullptr;
        // Without a usable document this is the final answer; with one, elementOk is replaced
        // below by the right to create. elementLoaded keeps the plain fact for the checks that do
        // not depend on that right.
        elementOk = elementLoaded = element ? 1 : 0;
        one = n == 1 ? 1 : 0;
        Document *document = GetFrontDocDbContext(factory);
        if (document && element) {
            ComponentRightsMgr rights(factory);
            const dokKeyObj key = document->GetDokKey();
            int32_t createGlobal = 0, placeGlobal = 0, layoutGlobal = 0;
            const int32_t create = rights.MayCreateComponent(key, &createGlobal) ? 1 : 0;
            const int32_t place = rights.MayPlaceComponents(key, &placeGlobal) ? 1 : 0;
            const int32_t layout = rights.MayModifyCompLayout(key, &layoutGlobal) ? 1 : 0;
            const int32_t textLayout = rights.MayModifyTextCompLayout(key, nullptr) ? 1 : 0;
            elementOk = create;
            one = one && create;
            duplicate = create && n >= 1 ? 1 : 0;
            ZTObjArr elementVariants, documentVariants;
            // Changing the scope needs the right to create globally and an element that has
            // variants at all. The loop below can only take switchScope and erase away again, it
            // does not give them.
            rc = ClientElementMgr(factory).GetElementVariants(m_componentElement.prokeyi, elementVariants);
            if (rc == 0) {
                switchScope = create && createGlobal && n >= 1 && elementVariants.GetCount() > 0 ? 1 : 0;
                erase = n >= 1 ? 1 : 0;
            }
            // The template's variant types (of its cluster when it names one), not the
            // catalogue's variants, say whether a component may change its scope.
            if (const DocTemplate *docTemplate = document->GetTemplate(); docTemplate && rc == 0) {
                ZTObjArr variantTypes;
                rc = docTemplate->GetVariantTypeKeys(variantTypes);
                severalTypes = variantTypes.GetCount() > 1 ? 1 : 0;
            }
            if (rc == 0)
                rc = document->GetKavKeys(documentVariants);
            const int32_t matches = document->VariantMatchesTemplate();
            const int32_t ownKey = document->GetDokKeyValue();
            const kavKeyObj variant = document->GetVariantKavKey();
            // loadedComponents lets the first component that loads set newerOriginal and later
            // ones only clear it: the answers yes, no, yes end in 0. The placed and selected
            // values are flags, while frames and texts are true counts that are compared with n
            // later.
            int32_t placedMark = 0, frames = 0, texts = 0, placedText = 0, placedOther = 0, localSelected = 0,
                    globalSelected = 0, loadedComponents = 0;
            const int32_t caretInText = IsTextInsertionTarget();
            ClientComponentMgr manager(factory);
            const bool dunka = CentralConfig(factory).IsCustomer(kDunkaEdition) != 0;
            for (int32_t i = 0; rc == 0 && i < n; ++i) {
                const auto &componentKey = static_cast<const komKeyObj &>(*selected.GetAt(i));
                const LComponent *component = manager.FindComponent(componentKey, 0);
                // A component that does not load is passed over and adds to neither frames nor
                // texts. Of three selected ones with one not loading, frames reaches 2 at most, so
                // the button to put them into the document stays disabled.
                if (!component)
                    continue;
                // "Update from original" while every component that loads has a changed original.
                newerOriginal = (loadedComponents++ == 0 || newerOriginal) && component->IsOriginalChanged() ? 1 : 0;
                const komData &row = component->GetData();
                ZTKeyArr imageUses;
                lightTable = component->GetImageKeys(imageUses) == 0 && imageUses.GetCount() > 0 ? 1 : 0;
                const bool global = row.komkavkeyi == 0;
                placedMark = placedMark || row.komplas == 1;
                // The edition edits its image components only through its own asset system.
                if (dunka && row.komtyps == 3)
                    one = 0;
                // One global component is enough: without the right to create global ones, editing
                // and duplicating are taken away for the whole selection.
                if (global) {
                    globalSelected = 1;
                    if (!createGlobal)
                        one = duplicate = 0;
                } else {
                    localSelected = 1;
                    // The rows of the other project variants decide whether the scope may change
                    // and whether a row bound to this document may go.
                    for (int32_t v = 0; v < elementVariants.GetCount(); ++v) {
                        const auto &other = static_cast<const kavKeyObj &>(*elementVariants.GetAt(v));
                        const LComponent *copy = manager.FindComponent(komKeyObj(row.komkeyi, other.kavkeyi), 0);
                        if (!copy)
                            continue;
                        const int32_t bound = copy->GetData().komdokkeyi;
                        // With matches set, the copies in the other variants must be bound to this
                        // document, otherwise they must be bound to none. For ownKey 12: with
                        // matches, a copy bound to 12 keeps switchScope and an unbound one clears
                        // it; without matches, an unbound copy keeps it, and one bound to 12
                        // clears both switchScope and erase.
                        if (matches ? bound != ownKey : bound != 0)
                            switchScope = 0;
                        if ((!matches || !ownKey) && bound != 0 && bound == ownKey)
                            erase = 0;
                    }
                }
                // The right to delete is asked for each component until one is refused; that
                // refusal holds for the whole selection, and the costlier look at the variants is
                // then skipped.
                if (erase && !rights.MayDeleteComponent(key, componentKey))
                    erase = 0;
                if (erase) {
                    ZTObjArr rows;
                    if ((rc = manager.GetComponentVariants(row.komkeyi, rows)) != 0) {
                        // Duplicate has not seen the components after this one.
                        if (i + 1 < n)
                            duplicate = 0;
                        // The component that failed is not counted. An error at i = 2 of five
                        // gives reached = 2, so the resize check below looks at components 0 and 1
                        // only.
                        reached = i;
                        break;
                    }
                    const LComponent *last =
                        rows.GetCount() > 0
                            ? manager.FindComponent(static_cast<const komKeyObj &>(*rows.GetAt(rows.GetCount() - 1)), 0)
                            : nullptr;
                    // Rows are looked at through the last one in the list. If it is bound to a
                    // document, the layout right decides about deleting: the global one for a
                    // global component, the ordinary one for a local one.
                    if (last && last->GetData().komdokkeyi != 0)
                        erase = global ? layoutGlobal : layout;
                }
                // A component already in the document is only noted as placed and ends its round
                // here. It adds to neither frames nor texts, so a selection that contains it
                // cannot be put into the document as a whole.
                if (document->FindInVariantFiles(componentKey, &variant)) {
                    if (!placeGlobal)
                        switchScope = 0;
                    if (component->IsKindOneUnlinked())
                        placedText = 1;
                    else
                        placedOther = 1;
                    continue;
                }
                // An unlinked copy text goes into the text at an insertion point, else it needs its
                // second link for a frame of its own.
                const bool asText = component->IsKindOneUnlinked() && caretInText;
                // asText and asFrame are never both set. An unlinked copy text is a text at an
                // insertion point; elsewhere it is a frame if it has a second link and neither if
                // it has none. Other components are frames in either case.
                const bool asFrame = !component->IsKindOneUnlinked() || (!asText && component->HasKindOneLink2());
                // A row with kompfls set counts only in front of a temporary document, and a row
                // bound to another document through komdokkeyi does not count at all. The place
                // right asked for is the global one for a global component.
                if ((global ? placeGlobal : place) && textLayout && (row.kompfls == 0 || temporary) &&
                    (row.komdokkeyi == 0 || row.komdokkeyi == ownKey)) {
                    texts += asText ? 1 : 0;
                    frames += asFrame ? 1 : 0;
                }
            }
            if (rc == 0)
                reached = n;
            // What the components up to a manager's error gave still holds.
            remove = placedMark && place ? 1 : 0;
            // The sum is of two flags, not of components. Three placed frames give 0 + 1 = 1 and
            // can be selected in the document; one placed text and one placed frame give 2 and
            // cannot.
            select = layout && (layoutGlobal || !globalSelected) && (placedText + placedOther) == 1 ? 1 : 0;
            clone = documentVariants.GetCount() >= 2 && layout ? 1 : 0;
            if (rc != 0) {
                // A manager's error ends the evaluation: Delete's checks were never made, and what
                // holds for every selected component has not seen them all.
                switchScope = erase = newerOriginal = lightTable = severalTypes = 0;
            } else {
                // The whole selection has to go in by one way. With n = 3, three frames or three
                // texts will do, but two frames and one text will not.
                putIntoDocument = n > 0 && (frames == n || texts == n) ? 1 : 0;
                // localSelected or globalSelected being set means that at least one selected
                // component has loaded.
                adapt = documentVariants.GetCount() > 1 && layoutGlobal && (localSelected || globalSelected) ? 1 : 0;
                // The edition always inherits its components from the master variant.
                const bool inheritance = CentralConfig(factory).GetComponentInheritance() ||
                                         CentralConfig(factory).IsCustomer(kDunkaEdition);
                fromMaster = inheritance && layout && n >= 1 && !globalSelected ? 1 : 0;
                // Reached only when a document and the element were there and the evaluation ran
                // through without an error. It does not tell a database document from a temporary
                // one; the buttons below combine it with notTemporary where that matters.
                dbDocument = 1;
            }
        }
    }
    // Nothing after a manager's error is evaluated, the temporary-document test included.
    const bool evaluated = rc == 0;
    const int32_t notTemporary = evaluated && !temporary ? 1 : 0;
    // "Reset asset resize flag" while every component evaluated loads and has the flag.
    int32_t resetResize = reached > 0 ? 1 : 0;
    // Stops at the first component that does not load or lacks the flag. After a manager's error
    // only the components counted in reached are examined.
    for (int32_t i = 0; resetResize && i < reached; ++i) {
        const LComponent *component =
            ClientComponentMgr(factory).FindComponent(static_cast<const komKeyObj &>(*selected.GetAt(i)), 0);
        resetResize = component && component->IsIrfsSet() ? 1 : 0;
    }
    ModCompPtr components;
    // "Change translation status": only local text or layout components, none in translation
    // unless the status may be changed freely.
    int32_t translation = evaluated && elementLoaded && n > 0 && factory ? 1 : 0;
    const int32_t noRestriction = components && components->IsTranslationStatusNoRestriction() ? 1 : 0;
    for (int32_t i = 0; translation && i < n; ++i) {
        const auto &key = static_cast<const komKeyObj &>(*selected.GetAt(i));
        const LComponent *component = ClientComponentMgr(factory).FindComponent(key, 1);
        const int16_t kind = component ? component->GetData().komtyps : 0;
        // A mark in the low two bits of komflgi bars the change when it equals 2, unless the
        // module lifts the restriction. Values 2 and 6 both give 2 and are barred; 3 gives 3 and
        // passes. A global key or a kind other than 1 and 2 is refused whatever the bits say.
        translation = component && (kind == 1 || kind == 2) && key.komkavkeyi != 0 &&
                              ((component->GetData().komflgi & 3) != 2 || noRestriction)
                          ? 1
                          : 0;
    }
    // Synchronising by category: one placed global component of a category, no copy text.
    int32_t syncByCategory = 0;
    if (evaluated && elementLoaded && n == 1 && factory && components && components->IsSyncComponentsByCategory()) {
        const auto &key = static_cast<const komKeyObj &>(*selected.GetAt(0));
        const LComponent *component = ClientComponentMgr(factory).FindComponent(key, 1);
        syncByCategory = component && key.komkavkeyi == 0 && component->GetData().komrakkeyi != 0 &&
                                 component->GetData().komplas == 1 && !component->IsKindOneUnlinked()
                             ? 1
                             : 0;
    }
    // Every component button starts disabled; the rules below enable each.
    for (int32_t i = kFirstComponentButton; i <= kLastComponentButton; ++i)
        m_controls[i]->Enable(0);
    // notTemporary also carries the outcome of the evaluation: it is 0 in front of a temporary
    // document and after a manager's error. Editing, putting into the document, removing from it
    // and selecting in it are enabled without it and so stay possible in front of a temporary
    // document.
    GetControl(view_pal_element_list::kNewComponent)->Enable(elementOk && notTemporary);
    GetControl(view_pal_element_list::kEditComponent)->Enable(one);
    GetControl(view_pal_element_list::kPutIntoDocument)->Enable(putIntoDocument);
    GetControl(view_pal_element_list::kRemoveFromDocument)->Enable(remove);
    GetControl(view_pal_element_list::kDuplicateComponents)->Enable(duplicate && notTemporary);
    GetControl(view_pal_element_list::kSwitchGlobalLocal)->Enable(severalTypes && switchScope && notTemporary);
    GetControl(view_pal_element_list::kSelectInDocument)->Enable(select);
    GetControl(view_pal_element_list::kAdaptVariants)->Enable(adapt && notTemporary);
    GetControl(view_pal_element_list::kDeleteComponents)->Enable(erase && notTemporary);
    // The preview takes one to ten components and depends on no right and no document: ten enable
    // the button, eleven do not.
    GetControl(view_pal_element_list::kPreview)->Enable(n >= 1 && n <= 10 ? 1 : 0);
    GetControl(view_pal_element_list::kUpdateFromOriginal)->Enable(newerOriginal);
    GetControl(view_pal_element_list::kResetResizeFlags)->Enable(resetResize);
    GetControl(view_pal_element_list::kSyncByCategory)->Enable(syncByCategory && notTemporary);
    GetControl(view_pal_element_list::kTranslationStatus)->Enable(translation && notTemporary);
    GetControl(view_pal_element_list::kGetPredecessorInfo)
        ->Enable(n == 1 && components && components->IsPredecessorInfoOn() ? 1 : 0);
    GetControl(view_pal_element_list::kCloneComponents)->Enable(clone);
    GetControl(view_pal_element_list::kCloneFromMaster)->Enable(fromMaster && notTemporary);
    GetControl(view_pal_element_list::kCropImages)
        ->Enable(evaluated && elementLoaded && MayCropSelection(selected) ? 1 : 0);
    // lightTable can only be set when the factory exists, so the && keeps CentralConfig from being
    // made with a null factory.
    GetControl(view_pal_element_list::kComponentsOnLightTable)
        ->Enable(lightTable && !CentralConfig(factory).IsCustomer(4) ? 1 : 0);
    GetControl(view_pal_element_list::kNewFromDocument)
        ->Enable(dbDocument && elementOk && notTemporary && MayReadSelectionAsComponent());
    // Only an internet component printed too opens in a temporary document.
    int32_t editTemp = 0;
    // The count test comes first because GetAt(0) needs a key, and elementLoaded implies that
    // there is a factory to make the managers with.
    if (evaluated && elementLoaded && n == 1) {
        const LComponent *component =
            ClientComponentMgr(factory).FindComponent(static_cast<const komKeyObj &>(*selected.GetAt(0)), 1);
        editTemp = component && component->GetData().komifls != 0 && component->GetData().kompfls != 0 &&
                           ComponentRightsMgr(factory).MayModifyCompLayout()
                       ? 1
                       : 0;
    }
    GetControl(view_pal_element_list::kEditInTempDoc)->Enable(editTemp && notTemporary);
    GetControl(view_pal_element_list::kImageSizeAuto)
        ->Enable(dbDocument && notTemporary && MaySizeImageFrame(selected));
    // Spell checking works on the text of one copy text or text component with the text tool.
    int32_t spellcheck = 0;
    // one is more than n == 1: it has been cleared above where the right to create is lacking or
    // the component may not be edited here. The spell checker is therefore offered under the
    // conditions of the edit button, plus the text tool and the configuration.
    if (one && n == 1 && factory && CentralConfig(factory).GetUseSpellchecking() &&
        IxLayoutUtils::IsToolActive(kTextToolKind)) {
        const LComponent *component =
            ClientComponentMgr(factory).FindComponent(static_cast<const komKeyObj &>(*selected.GetAt(0)), 0);
        const int32_t kind = component ? component->GetData().komtyps : 0;
        spellcheck = kind == 1 || kind == 4 ? 1 : 0;
    }
    GetControl(view_pal_element_list::kSpellcheck)->Enable(spellcheck);
    // Without spell checking its palette has nothing to show.
    if (!spellcheck && factory && !CentralConfig(factory).GetUseSpellchecking()) {
        // The palette is closed only when the configuration has spell checking switched off. A
        // selection that merely does not suit disables the button and leaves an open palette
        // alone.
        ModCompUIPtr handle;
        auto *module = handle.Get();
        if (PalSpellcheck *palette = module ? module->GetSpellcheckPalette() : nullptr; palette && palette->IsShown())
            palette->HidePanel();
    }
    // Core text follows what the context module was told of the text selection; a selection edge
    // inside a placeholder would cut it.
    InternetTextContext coreText;
    ModContextPtr context;
    if (context)
        context->GetInternetTextContext(coreText);
    GetControl(view_pal_element_list::kCoreText)
        ->Enable(dbDocument && (coreText.m_marked || coreText.m_markable) && !IsTextSelectionOnPlaceholder());
    // The picture tells whether the text is core text already, and it is set even while the button
    // is disabled. Without the context module coreText keeps its default values.
    static_cast<IxImageButton *>(GetControl(view_pal_element_list::kCoreText))
        ->SetValue(coreText.m_marked ? kCoreTextMarkedIcon : kCoreTextIcon);
    // A manager's error ends the evaluation with what was reached so far applied.
    if (rc != 0)
        IxErrorAlert(rc);
}
