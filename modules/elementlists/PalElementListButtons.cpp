// The element buttons of the element list palette: what the front database document, the tree's
// selection (its first present node kind decides), the user's rights and the central switches
// allow. Every refresh and selection change ends here; the component buttons follow.
#include "modules/elementlists/PalElementList.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/PalElementList.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/ftyData.h"
#include "datamodel/proData.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ArticleRightsMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/proxies/PriceRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/elementlists/ElementTreeCtrlData.h"
#include "modules/elementlists/ElementListBoxData.h"
#include "modules/elementlists/PriceListBoxData.h"

namespace pal_element_list_buttons {

// The customer codes of the edition that edits product data elsewhere and of the one with root
// elements.
constexpr int16_t kOutsideEditingEdition = 4, kRootElementEdition = 5;
// Tested as a bit of proflgi, whatever the other bits say: 0x21 & 0x20 gives 0x20, so the element
// counts as ready, while 0x01 gives 0.
constexpr int32_t kLayoutReady = 0x20;
constexpr int32_t kSyncOnIcon = 29999, kSyncOffIcon = 30000, kReadyIcon = 30020, kNotReadyIcon = 30025;

// All zero is the state without a document, and it disables the buttons. The selection branches
// switch single members on, and some loops take them back.
struct ElementButtonStates {
    int32_t create = 0, edit = 0, put = 0, unplace = 0, select = 0, info = 0, activate = 0, assets = 0, similar = 0,
            resetLog = 0, root = 0, sync = 0, resetSaved = 0, populate = 0, ready = 0, split = 0, merge = 0,
            erase = 0;
};

// Some element of the document's variant file in its project variant has a linked offer (another
// element showing only its one article); a manager's error counts as none.
int32_t HasLinkedOffers(DataModelFactory *factory, const Document &document) {
    ClientElementMgr elements(factory);
    ZTObjArr keys;
    // Elements are loaded one after the other until the first linked offer, so a document without
    // any costs a pass over all its elements.
    if (elements.SelectDocumentElementsInVariant(document.GetDvfKey(), document.GetVariantKavKey(), keys) != 0)
        return 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const Element *element = elements.FindElement(static_cast<const proKeyObj &>(*keys.GetAt(i)), 0);
        ZTKeyArr linked;
        // An element that does not load or whose marker keys cannot be read is passed over, and
        // the search goes on with the next one.
        if (element && element->GetMarkerKeys(linked) == 0 && linked.GetCount() > 0)
            return 1;
    }
    return 0;
}

} // namespace pal_element_list_buttons

using namespace pal_element_list_buttons;

// First all states are collected, then all are applied. Without a document or tree data the
// collecting is skipped but the applying is not, so buttons enabled for an earlier document are
// switched off instead of staying as they were.
void PalElementList::UpdateElementButtons() {
    if (!m_ready || !IsShown())
        return;
    ElementButtonStates s;
    DataModelFactory *factory = App().GetDataModelFactory();
    Document *document = factory ? GetFrontDocDbContext(factory) : nullptr;
    int32_t firstReady = 0, syncSwitch = 0;
    if (document && m_treeData) {
        CentralConfig config(factory);
        const bool outside = config.IsCustomer(kOutsideEditingEdition) != 0;
        const dvfKeyObj file = document->GetDvfKey();
        const dokKeyObj dok = document->GetDokKey();
        syncSwitch = document->IsLinkedOfferSyncPending();
        // Creating and activating do not depend on the selection, so they are settled before the
        // tree is asked.
        s.create = !outside && ElementRightsMgr(factory).MayCreateElement(file, nullptr) != 0;
        s.activate = !outside;
        ClientElementMgr elements(factory);
        ZTObjArr keys;
        // The order of these branches is the priority of the node kinds: element, layout, article,
        // price, attribute. With an element and a price selected, only the element branch runs and
        // the price has no say.
        if (m_treeData->GetSelectedNodeKeys(keys, ElementTreeCtrlData::kElementNode)) {
            const int32_t n = keys.GetCount();
            const Element *first = elements.FindElement(static_cast<const proKeyObj &>(*keys.GetAt(0)), 0);
            // An element without a type needs only the element right; one with a type needs the
            // right for that type as well. The type's key is read only after the type was found.
            s.edit = n == 1 && first && ElementRightsMgr(factory).MayEditElement(file, 0, nullptr) != 0 &&
                     (!first->GetElementType() ||
                      ClientRightsMgr(factory).MayEditElementType(first->GetElementTypeKey()) != 0);
            // Both can be 1 at once: if two of three components are placed, placing and unplacing
            // are both offered. Selecting needs a placed component but no placing right.
            int32_t someUnplaced = 0, somePlaced = 0;
            // A manager's error leaves what was found so far; it is not shown here.
            ZTDiscard(ReadPlacingStates(*document, keys, someUnplaced, somePlaced), "the states found so far hold");
            const int32_t place = ComponentRightsMgr(factory).MayPlaceComponents(dok, nullptr) != 0;
            s.put = place && someUnplaced;
            s.unplace = place && somePlaced;
            s.select = somePlaced;
            s.assets = 1;
            s.info = !outside;
            s.resetSaved = 1;
            s.erase = !outside;
            s.split = config.GetElementSplitEnabled() != 0;
            // Erase and split start from their general switch, and this loop can only take them
            // back, so one unsuitable element among many disables the button for all.
            for (int32_t i = 0; i < n; ++i) {
                const auto &key = static_cast<const proKeyObj &>(*keys.GetAt(i));
                const Element *element = elements.FindElement(key, 0);
                // One that does not load neither blocks nor allows deleting.
                if (element && (element->IsKindTwo() || !ElementRightsMgr(factory).MayDeleteElementLogically(key, nullptr)))
                    s.erase = 0;
                ZTObjArr variants;
                // Splitting needs every element to load, not to be of kind two and to have at
                // least two variants. With elements of three and one variants the second clears
                // the state, and the later ones are not queried any more.
                if (s.split && (!element || element->IsKindTwo() ||
                                elements.GetElementVariants(key.prokeyi, variants) != 0 || variants.GetCount() <= 1))
                    s.split = 0;
            }
            s.similar = n == 1 && !outside;
            s.resetLog = ArticleRightsMgr(factory).MayEditArticle(dok, 0, nullptr) != 0;
            // Only a single element that is not of kind two and has a prorefs from 0 to 3
            // qualifies, and only in the edition with root elements.
            s.root = config.IsCustomer(kRootElementEdition) && n == 1 && first && !first->IsKindTwo() &&
                     first->GetData().prorefs >= 0 && first->GetData().prorefs <= 3;
            s.merge = config.GetElementSplitEnabled() != 0 && n == 1 && first && first->GetMergeState(nullptr);
            s.populate = s.ready = n == 1 && config.GetAutopopulation() != 0;
            // Read from the first element whatever the count, but the icon below uses it only
            // together with s.ready, so several selected elements show the not-ready icon.
            firstReady = first && (first->GetData().proflgi & kLayoutReady) ? 1 : 0;
        } else if (m_treeData->GetSelectedNodeKeys(keys, ElementTreeCtrlData::kLayoutNode)) {
            // For layout nodes the place button means applying layouts: PlaceElementComponents
            // hands such a selection to ApplyElementLayouts, hence the different right.
            s.put = ElementRightsMgr(factory).MayApplyEleLayout(file, nullptr) != 0;
        } else if (m_treeData->GetSelectedArticles(keys)) {
            // Several selected articles leave the pointer null, so editing stays off while the
            // info button is still enabled.
            const Article *article =
                keys.GetCount() == 1
                    ? ClientArticleMgr(factory).FindArticle(static_cast<const artKeyObj &>(*keys.GetAt(0)), 0)
                    : nullptr;
            const ArticleType *type = article ? article->GetArticleType() : nullptr;
            s.edit = !outside && type && ArticleRightsMgr(factory).MayEditArticle(dok, 0, nullptr) != 0 &&
                     ClientRightsMgr(factory).MayEditArticleType(type->GetKey()) != 0;
            s.info = !outside;
        } else if (m_treeData->GetSelectedNodeKeys(keys, ElementTreeCtrlData::kPriceNode)) {
            s.edit = !outside && keys.GetCount() == 1 && PriceRightsMgr(factory).MayEditPrice(dok, 0, nullptr) != 0;
        } else if (m_treeData->GetSelectedNodeKeys(keys, ElementTreeCtrlData::kAttributeNode)) {
            const auto &firstAttribute = static_cast<const aflKeyObj &>(*keys.GetAt(0));
            // The article and its type are taken from the first selected attribute, and the checks
            // on the whole selection below use this type. If either is missing, edit and erase
            // stay 0.
            const Article *article =
                ClientArticleMgr(factory).FindArticle(artKeyObj(firstAttribute.aflartkeyi, firstAttribute.aflkavkeyi), 0);
            const ArticleType *type = article ? article->GetArticleType() : nullptr;
            if (type) {
                s.edit = !outside && keys.GetCount() == 1 &&
                         ClientRightsMgr(factory).MayEditFieldType(ftyKeyObj(firstAttribute.aflftykeyi)) != 0 &&
                         ArticleRightsMgr(factory).MayEditAttributes(dok, 0, nullptr) != 0;
                // Attributes the article type asks for cannot be deleted.
                s.erase = !outside;
                // The loop does not start when erasing is already ruled out, and it ends at the
                // first mandatory attribute. Two optional attributes and a mandatory one together
                // cannot be deleted.
                for (int32_t i = 0; s.erase && i < keys.GetCount(); ++i) {
                    int16_t mandatory = 0;
                    const auto &attribute = static_cast<const aflKeyObj &>(*keys.GetAt(i));
                    if (type->HasAttributeType(ftyKeyObj(attribute.aflftykeyi), &mandatory) && mandatory)
                        s.erase = 0;
                }
            }
        }
        // Outside the selection branches, because it depends only on the document. The elements
        // are searched only when the central switch is on, as the search may load them all.
        if (config.GetSyncLayoutIfSameArticle())
            s.sync = HasLinkedOffers(factory, *document);
    }

    const auto apply = [this](int32_t id, int32_t on) { GetControl(id)->Enable(on ? 1 : 0); };
    // For buttons that can be hidden: while one is hidden its enabled state is left alone.
    const auto applyWhenVisible = [this](int32_t id, int32_t on) {
        IxControl *button = GetControl(id);
        if (button->IsVisible())
            button->Enable(on ? 1 : 0);
    };
    apply(view_pal_element_list::kImagebutton, s.create);
    apply(view_pal_element_list::kEditElement, s.edit);
    apply(view_pal_element_list::kPlaceElementComponents, s.put);
    apply(view_pal_element_list::kUnplaceElements, s.unplace);
    apply(view_pal_element_list::kSelectElementComponents, s.select);
    apply(view_pal_element_list::kInfoPalette, s.info);
    apply(view_pal_element_list::kActivateDeleted, s.activate);
    apply(view_pal_element_list::kAssetsOnLightTable, s.assets);
    // A document with a key of 0 counts as none here, though it is enough for the split
    // suggestions below.
    apply(view_pal_element_list::kAllProjectElements, document && document->GetDokKeyValue() != 0);
    apply(view_pal_element_list::kSimilarElements, s.similar);
    apply(view_pal_element_list::kResetChangeLog, s.resetLog);
    apply(view_pal_element_list::kShowWebPreview, factory != nullptr);
    applyWhenVisible(view_pal_element_list::kSetRootElement, s.root);
    applyWhenVisible(view_pal_element_list::kSyncSameArticle, s.sync);
    // The icon follows the document's state even while the button is hidden or disabled.
    static_cast<IxImageButton *>(GetControl(view_pal_element_list::kSyncSameArticle))
        ->SetValue(syncSwitch ? kSyncOnIcon : kSyncOffIcon);
    apply(view_pal_element_list::kResetLayoutSaved, s.resetSaved);
    applyWhenVisible(view_pal_element_list::kAutoPopulatePages, s.populate);
    applyWhenVisible(view_pal_element_list::kToggleLayoutReady, s.ready);
    static_cast<IxImageButton *>(GetControl(view_pal_element_list::kToggleLayoutReady))
        ->SetValue(s.ready && firstReady ? kReadyIcon : kNotReadyIcon);
    applyWhenVisible(view_pal_element_list::kSplitVariants, s.split);
    applyWhenVisible(view_pal_element_list::kMergeVariants, s.merge);
    applyWhenVisible(view_pal_element_list::kSuggestSplits, document != nullptr);
    apply(view_pal_element_list::kDeleteElement, s.erase);
    MCDataBas2 *shown = GetShownDetailModel();
    // The test of shown comes first, since a null model would otherwise equal a list model that is
    // null too.
    apply(view_pal_element_list::kToggleProperties, shown && (shown == static_cast<MCDataBas2 *>(m_elementListData) ||
                                                              shown == static_cast<MCDataBas2 *>(m_priceListData)));
}
