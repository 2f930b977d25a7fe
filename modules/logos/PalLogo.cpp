/*
 * Runs the logo palette: a tree of logos above a strip of variant thumbnails, two popups for
 * project type and variant type, and a row of buttons. SetContext, SetVariantType and
 * SetLogoContext bring state in, while tree and thumbnail events carry the user's selection out to
 * the context module; both ways meet in m_context. Keys are compared before content is loaded, so
 * a value that comes back unchanged costs little. Two tree controllers, one per edition, share a
 * node table and one tree control. Controls may be touched once m_ready is set, and most loading
 * waits until the palette is shown.
 */
#include "modules/logos/PalLogo.h"

#include "app/contracts/IModContext.h"
#include "app/core/KeyMessage.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModSectionUIPtr.h"
#include "ix/core/IxMsgUtils.h"
#include "app/contracts/IModuleApp.h"

#include "app/ui/AttachControls.h"
#include "app/ui/DocDbContext.h"
#include "app/ui/PaletteButtons.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/komData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageWriter.h"
#include "app/contracts/IModSectionUI.h"
#include "datamodel/proData.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientDunkaLogoMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/logos/DunkaLogoTreeCtrlData.h"
#include "modules/logos/DunkaLogoTreeLoader.h"
#include "modules/logos/LogoDragData.h"
#include "modules/logos/LogoImageListData.h"
#include "modules/logos/LogoTreeCtrlData.h"
#include "modules/logos/LogoTreeLoader.h"

#include <algorithm>
#include <new>
#include <utility>

namespace pal_logo {

using ButtonEntry = PaletteButton;
// In creation order with their tooltips, palette-set actions and icons; the toggles have no action.
constexpr ButtonEntry kButtonEntries[PalLogo::kButtonCount] = {
    {view_pal_logo::kImagebutton, 0x603E4, 10157, 23000},
    {view_pal_logo::kEdit, 0x603E5, 10158, 20000},
    {view_pal_logo::kNewLogo, 0x603E6, 10159, 20115},
    {view_pal_logo::kLinks, 0x603E8, 10160, 20180},
    {view_pal_logo::kCloseAll, 0x603E9, 10161, 20185},
    {view_pal_logo::kShowTree, 0x603EB, 10162, 23310},
    {view_pal_logo::kDunkaPlaceholders, 0x603E3, 10155, 20310},
    {view_pal_logo::kLogosOfElement, 0x603EA, 10163, 23160},
    {view_pal_logo::kCreateComponent, 0x603DD, 10004, 20020},
    {view_pal_logo::kReadFromDoc, 0x603DF, 10152, 20015},
    {view_pal_logo::kPutIntoDoc, 0x603E0, 10153, 20010},
    {view_pal_logo::kAssignToComponent, 0x603E2, 10154, 20120},
    {view_pal_logo::kDelete, 0x603E7, 10164, 20005},
    {view_pal_logo::kToggleTree, 0x6076B, -1, 20200},
    {view_pal_logo::kToggleThumbs, 0x6076C, -1, 20205},
};

constexpr int32_t kNodeBuckets = 101;
constexpr int32_t kCatalogTypeText = 0xDD0003, kVariantTypeText = 0xDD0004, kAllText = 0x60005;
// Thumbnails and tree report a double click under different values, so OnControlEvent must test
// the one that belongs to the control it handles.
constexpr int32_t kSelectionChanged = 1, kThumbDoubleClick = 2, kTreeDoubleClick = 4;
// kMaxHeight limits how far TogglePane lets the palette grow; the larger kMaxSize is the limit
// given out by GetSizeLimits.
constexpr int32_t kMinPane = 100, kMaxHeight = 1000, kRowGap = 5, kMinSplitTop = 200;
constexpr int32_t kMinWidth = 300, kMinDunkaWidth = 330, kMinBothHeight = 306, kMaxSize = 2500;
constexpr int32_t kPreferredBothHeight = 1000, kPreferredOneHeight = 894;
constexpr int32_t kAssetDragType = 5;
constexpr int32_t kPlaceholderEvent = 3, kLabelTag = 4, kPopupTag = 3;

int32_t HeightOf(const IxControl *control) {
    int32_t w = 0, h = 0;
    if (control)
        control->GetSize(w, h);
    return h;
}

// The order plays no part: equal counts and each key of a found in b are enough. {(5,1), (6,1)}
// equals {(6,1), (5,1)}, while (5,0) and (5,1) differ, since the type key is compared too.
bool SameVariants(const ZTObjArr &a, const ZTObjArr &b) {
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i) {
        const auto *x = static_cast<const lvaKeyObj *>(a.GetAt(i));
        bool found = false;
        for (int32_t j = 0; !found && j < b.GetCount(); ++j) {
            const auto *y = static_cast<const lvaKeyObj *>(b.GetAt(j));
            found = x->lvakeyi == y->lvakeyi && x->lvakvtkeyi == y->lvakvtkeyi;
        }
        if (!found)
            return false;
    }
    return true;
}

// A key of another class gives a null cast and so false. The list itself must hold lvaKeyObj
// objects, as they are cast unchecked.
bool ContainsVariant(const ZTObjArr &list, const ZTObject &key) {
    const auto *wanted = dynamic_cast<const lvaKeyObj *>(&key);
    for (int32_t i = 0; wanted && i < list.GetCount(); ++i) {
        const auto *have = static_cast<const lvaKeyObj *>(list.GetAt(i));
        if (have->lvakeyi == wanted->lvakeyi && have->lvakvtkeyi == wanted->lvakvtkeyi)
            return true;
    }
    return false;
}

} // namespace pal_logo

using namespace pal_logo;

PalLogo::PalLogo(IModuleApp &app, ModLogo &module)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleText, kConfigId), m_module(module) {}

// The controls let go of the controller and the thumbnails before they go.
PalLogo::~PalLogo() {
    if (m_tree)
        m_tree->SetController(nullptr);
    if (m_thumbnails)
        m_thumbnails->SetData(nullptr);
    // Users go before what they use: the tree data objects were given the loaders, and the loaders
    // the node table, so the table goes last. After an InitControls that stopped early some
    // pointers are null, which delete accepts.
    delete m_thumbs;
    delete m_treeData;
    delete m_dunkaTreeData;
    delete m_dunkaLoader;
    delete m_loader;
    delete m_nodes;
}

// m_ready is set on the last line, once all controls exist and are attached. Each failure shows an
// alert and returns before that, and the methods that touch the controls test m_ready first.
void PalLogo::CreateControls() {
    m_tree = new (std::nothrow) IxTreeCtrl(this, kTree);
    if (!MakePaletteButtons(this, std::span<const ButtonEntry>(kButtonEntries), m_buttons)) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    // The placeholder button takes part in the control framework's event 3.
    for (int32_t i = 0; i < kButtonCount; ++i)
        if (kButtonEntries[i].widget == view_pal_logo::kDunkaPlaceholders)
            if (const int32_t rc = m_buttons[i]->GetActionIds().Add(kPlaceholderEvent)) {
                IxErrorAlert(rc);
                return;
            }
    m_catalogTypeLabel = new (std::nothrow) IxStaticText(this, view_pal_logo::kProjectType, kCatalogTypeText);
    m_catalogTypePopup = new (std::nothrow) IxPopup(this, view_pal_logo::kProjectTypePopup);
    m_variantTypeLabel = new (std::nothrow) IxStaticText(this, view_pal_logo::kProjectVariant, kVariantTypeText);
    m_variantTypePopup = new (std::nothrow) IxPopup(this, view_pal_logo::kProjectVariantPopup);
    m_splitBar = new (std::nothrow) IxSplitBar(this, view_pal_logo::kSplitbar);
    m_thumbnails = new (std::nothrow) IxImageList(this, view_pal_logo::kThumbnails);
    IxControl *const controls[] = {m_catalogTypeLabel, m_catalogTypePopup, m_variantTypeLabel,
                                   m_variantTypePopup, m_splitBar,         m_thumbnails};
    // The tree made at the top is checked here together with the others; a failed nothrow new
    // gives null instead of an exception.
    if (!m_tree || std::any_of(std::begin(controls), std::end(controls), [](IxControl *c) { return !c; })) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    if (const int32_t rc = AttachControls({m_tree})) {
        IxErrorAlert(rc);
        return;
    }
    if (const int32_t rc = AttachButtonsAndControls(m_buttons, controls, m_splitBar, 200, 144)) {
        IxErrorAlert(rc);
        return;
    }
    m_catalogTypeLabel->SetTag(kLabelTag);
    m_variantTypeLabel->SetTag(kLabelTag);
    m_catalogTypePopup->SetTag(kPopupTag);
    m_variantTypePopup->SetTag(kPopupTag);
    m_ready = 1;
}

void PalLogo::InitControls() {
    if (!m_ready)
        return;
    ShowPaletteButtonPictures(std::span<const ButtonEntry>(kButtonEntries), m_buttons);
    auto *app = dynamic_cast<IModuleApp *>(&GetApp());
    // Each object is made only when the one before it exists, so a single test of the last,
    // m_thumbs, covers the whole chain.
    m_nodes = new (std::nothrow) ZTObjHashTable(kNodeBuckets);
    m_loader = m_nodes ? new (std::nothrow) LogoTreeLoader(app, m_nodes) : nullptr;
    m_treeData = m_loader ? new (std::nothrow) LogoTreeCtrlData(app, m_nodes, m_loader) : nullptr;
    m_dunkaLoader = m_treeData ? new (std::nothrow) DunkaLogoTreeLoader(app, m_nodes) : nullptr;
    m_dunkaTreeData = m_dunkaLoader ? new (std::nothrow) DunkaLogoTreeCtrlData(m_nodes, m_dunkaLoader) : nullptr;
    m_thumbs = m_dunkaTreeData ? new (std::nothrow) LogoImageListData(app) : nullptr;
    if (!m_thumbs) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    // Logos, variants and clusters.
    constexpr std::pair<int32_t, int32_t> kIcons[] = {
        {LogoTreeLoader::kLogo, 20100}, {LogoTreeLoader::kVariant, 20125}, {LogoTreeLoader::kCluster, 20935}};
    for (const auto &icon : kIcons)
        if (const int32_t rc = m_treeData->AddNodeIcon(icon.first, icon.second)) {
            IxErrorAlert(rc);
            return;
        }
    for (const auto &icon :
         {std::pair{DunkaLogoTreeLoader::kLogo, 20100}, std::pair{DunkaLogoTreeLoader::kVariant, 20125}})
        if (const int32_t rc = m_dunkaTreeData->AddNodeIcon(icon.first, icon.second)) {
            IxErrorAlert(rc);
            return;
        }
    // Several variants (and logos) are selected together.
    m_tree->SetMultiSelect(1);
    // The standard controller is set whatever the edition. If SetEditionMode has chosen the
    // customer edition, its pending switch replaces the controller at the next
    // SwitchTreeController.
    m_tree->SetController(m_treeData);
    m_thumbnails->SetData(m_thumbs);
}

// m_showing makes the palette count as shown during the first Refresh, which would otherwise
// return at once if the base class does not report the panel as shown yet.
int32_t PalLogo::IsShown() {
    return m_showing || PalBasePalette::IsShown() ? 1 : 0;
}

int32_t PalLogo::IsTreeShown() const {
    return m_tree && m_tree->IsVisible() ? 1 : 0;
}

int32_t PalLogo::IsThumbsShown() const {
    return m_thumbnails && m_thumbnails->IsVisible() ? 1 : 0;
}

void PalLogo::OnPanelReady() {
    if (!m_ready)
        return;
    m_showTree = IsTreeShown();
    m_showThumbs = IsThumbsShown();
    m_showing = 1;
    // A full reload is needed because keys that arrived while the palette was hidden were stored
    // without loading popups, tree or thumbnails for them.
    const int32_t rc = Refresh(1);
    m_showing = 0;
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalLogo::OnActivate() {
    OnPanelReady();
}

// The flag falls only after the tree has its controller; without a tree the switch stays pending.
void PalLogo::SwitchTreeController() {
    if (!m_switchPending || !m_tree)
        return;
    m_tree->SetController(m_dunka ? static_cast<ZTObjTreeCtrl *>(m_dunkaTreeData) : m_treeData);
    m_switchPending = 0;
}

// Notes the edition and leaves the tree alone. Any non-zero value counts as 1, so 1 followed by 2
// is no change. Switching there and back before the next refresh leaves the flag set, and the tree
// is then simply given the controller it had.
void PalLogo::SetEditionMode(int32_t dunka) {
    if ((dunka ? 1 : 0) != m_dunka)
        m_switchPending = 1;
    m_dunka = dunka ? 1 : 0;
}

int32_t PalLogo::SetTreeContext(int32_t reload) {
    // An edition switched after the palette was shown: the tree must show the controller that
    // gets the context.
    SwitchTreeController();
    // The customer tree depends on the project type alone; the standard one also filters by the
    // shown clusters and the variant type.
    if (m_dunka)
        return m_dunkaTreeData ? m_dunkaTreeData->SetContext(m_catalogType, reload) : 0;
    return m_treeData ? m_treeData->SetContext(m_catalogType, m_shownClusters, m_variantType, reload) : 0;
}

// Copies the list and stops at the first entry that cannot be added, which leaves it shorter. A
// hidden palette fills its popup later, in the next Refresh with reload.
void PalLogo::SetCatalogTypeList(const LBArray2 &types) {
    m_catalogTypes.Clear();
    for (int32_t i = 0; i < types.GetCount(); ++i)
        if (m_catalogTypes.Add(*types.GetTextAt(i), types.GetKeyAt(i)) != 0)
            break;
    if (m_ready && IsShown())
        m_catalogTypePopup->SetItems(m_catalogTypes, 0);
}

void PalLogo::SetThumbSize(int16_t size) {
    if (m_thumbs)
        m_thumbs->SetThumbSize(size);
}

// A key missing from the list shows the first entry; m_catalogType itself is not changed by that.
void PalLogo::FillCatalogTypePopup() {
    const int32_t at = m_catalogTypes.FindKey(m_catalogType.ktykeyi);
    m_catalogTypePopup->SetItems(m_catalogTypes, at >= 0 ? at : 0);
}

void PalLogo::FillVariantTypePopup() {
    const int32_t at = m_variantTypes.FindKey(m_variantType.kvtkeyi);
    m_variantTypePopup->SetItems(m_variantTypes, at >= 0 ? at : 0);
}

// The cluster key chooses the source. -1 joins the types of all shown clusters, or takes those of
// the project type when no clusters are shown; 0 loads none; any other key loads that cluster's
// types. With shown clusters {3, 8, 0} the types of 3 and 8 are gathered and 0 is skipped.
int32_t PalLogo::LoadVariantTypes() {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!factory)
        return 0;
    LBArray2 list;
    ZTObjArr rows;
    int32_t rc = 0;
    ClientKvtMgr types(factory);
    if (m_cluster.cltkeyi == -1) {
        if (m_shownClusters.GetCount() == 0)
            rc = types.LoadByKty(m_catalogType, rows);
        for (int32_t i = 0; rc == 0 && i < m_shownClusters.GetCount(); ++i) {
            const auto *cluster = static_cast<const cltKeyObj *>(m_shownClusters.GetAt(i));
            ZTObjArr ofCluster;
            if (cluster->cltkeyi != 0 && (rc = types.LoadByClt(*cluster, ofCluster)) == 0)
                for (int32_t j = 0; rc == 0 && j < ofCluster.GetCount(); ++j)
                    rc = rows.Add(*ofCluster.GetAt(j));
        }
    } else if (m_cluster.cltkeyi != 0) {
        rc = types.LoadByClt(m_cluster, rows);
    }
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const kvtData *>(rows.GetAt(i));
        rc = list.Add(row->kvtbezc, row->kvtkeyi);
    }
    if (rc == 0)
        rc = list.SortByText(1);
    // The entry with key 0 is added to an empty list alone, as cluster 0 loads no rows, so a
    // successful load never leaves the popup without an entry.
    if (rc == 0 && (m_cluster.cltkeyi == 0 || list.GetCount() == 0))
        rc = list.Add(GetTextById(kAllText), 0);
    if (rc != 0)
        return rc;
    // The old list is replaced only now, so an error while reading or sorting leaves it intact.
    m_variantTypes.Clear();
    for (int32_t i = 0; rc == 0 && i < list.GetCount(); ++i)
        rc = m_variantTypes.Add(*list.GetTextAt(i), list.GetKeyAt(i));
    return rc;
}

// Fills the clusters whose logos are shown and those the user may change. Say a project type has 3
// clusters and the user has 1 and 2: shown are {1, 2, 0} and editable, given the right, {1, 2}.
// With all three, 0 becomes editable too. A current cluster 2 in the context narrows the lists to
// {2, 0} and {2}.
int32_t PalLogo::LoadClusters() {
    // Both lists are emptied before the early returns. For a project type without clusters they
    // stay empty, which LoadVariantTypes and UpdateControls read as no cluster rule at all.
    m_shownClusters.Reset(0);
    m_editableClusters.Reset(0);
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!factory || m_catalogType.ktykeyi <= 0)
        return 0;
    const int32_t count = ClientCluMgr(factory).CountByKty(m_catalogType);
    if (count <= 0)
        return 0;
    ZTObjArr mine;
    if (const int32_t rc = ClientRightsMgr(factory).GetUserClusters(m_catalogType, mine))
        return rc;
    cltKeyObj current;
    if (ModContextPtr context; context)
        context->GetCluster(current);
    ZTObjArr first;
    int32_t rc = current.cltkeyi > 0 ? first.Add(current) : first.CopyFrom(mine);
    if (rc == 0)
        rc = m_shownClusters.CopyFrom(first);
    // Logos that belong to no cluster are shown to everyone.
    if (rc == 0)
        rc = m_shownClusters.Add(cltKeyObj(0));
    // m_catalogTypeRight must already belong to the new project type; SetContext sets it before it
    // calls here.
    if (rc == 0 && m_catalogTypeRight) {
        rc = m_editableClusters.CopyFrom(first);
        // ... but changed only by who has every cluster of the project type.
        if (rc == 0 && mine.GetCount() == count)
            rc = m_editableClusters.Add(cltKeyObj(0));
    }
    return rc;
}

int32_t PalLogo::SetCluster(const cltKeyObj &cluster) {
    // -1 is reloaded even when it was set before, because it stands for the shown clusters and
    // these may have changed meanwhile.
    if (cluster.cltkeyi == m_cluster.cltkeyi && cluster.cltkeyi != -1)
        return 0;
    // Stored before the load, since LoadVariantTypes reads the cluster from the member.
    m_cluster = cluster;
    const int32_t rc = LoadVariantTypes();
    if (rc == 0 && m_ready)
        FillVariantTypePopup();
    return rc;
}

bool PalLogo::ClusterEditable(int32_t cluster) const {
    for (int32_t i = 0; i < m_editableClusters.GetCount(); ++i)
        if (static_cast<const cltKeyObj *>(m_editableClusters.GetAt(i))->cltkeyi == cluster)
            return true;
    return false;
}

// For the same project type just the differing part is updated, the cluster before the variant
// type. A new project type is built up in a fixed order: the right, which LoadClusters needs; the
// clusters, which the variant type list is read from; then the variant type, which loads tree and
// thumbnails with all of that in place.
int32_t PalLogo::SetContext(const ktyKeyObj &catalogType, const cltKeyObj &cluster, const LBArray2 &variantTypes,
                            const kvtKeyObj &variantType, int32_t reload) {
    int32_t rc = 0;
    if (catalogType.ktykeyi == m_catalogType.ktykeyi) {
        if (cluster.cltkeyi != m_cluster.cltkeyi) {
            rc = SetCluster(cluster);
            if (rc == 0)
                rc = SetVariantType(variantType, reload);
        } else if (variantType.kvtkeyi != m_variantType.kvtkeyi || reload) {
            rc = SetVariantType(variantType, reload);
        }
    } else {
        m_catalogType = catalogType;
        // The caller's list lasts when SetCluster finds the same cluster and returns early, for
        // example 4 after 4. Otherwise LoadVariantTypes puts its own list in its place.
        m_variantTypes.Clear();
        for (int32_t i = 0; rc == 0 && i < variantTypes.GetCount(); ++i)
            rc = m_variantTypes.Add(*variantTypes.GetTextAt(i), variantTypes.GetKeyAt(i));
        // The logo and variants belong to the former project type and must not be used to load
        // thumbnails for the new one.
        m_context.Clear();
        DataModelFactory *factory = GetApp().GetDataModelFactory();
        m_catalogTypeRight =
            factory && m_catalogType.ktykeyi >= 1 ? ClientRightsMgr(factory).MayUseKtyRights1Bit17(m_catalogType) : 0;
        if (rc == 0)
            rc = LoadClusters();
        if (rc == 0)
            rc = SetCluster(cluster);
        // SetCluster is skipped after an earlier error; the assignment keeps the member in line
        // with the caller's cluster in that case too.
        m_cluster = cluster;
        if (rc == 0)
            rc = SetVariantType(variantType, reload);
        // When the user made the choice in the popup itself, it already shows this type and is not
        // filled again.
        if (m_ready && IsShown() &&
            m_catalogTypes.GetKeyAt(m_catalogTypePopup->GetSelectedIndex()) != m_catalogType.ktykeyi)
            FillCatalogTypePopup();
    }
    if (m_ready && IsShown())
        UpdateControls();
    return rc;
}

// Key 0 is no change: the current type stays. A new key and its right are stored even while the
// palette is hidden; tree and thumbnails then wait for the next Refresh with reload.
int32_t PalLogo::SetVariantType(const kvtKeyObj &variantType, int32_t reload) {
    const bool changed = variantType.kvtkeyi != 0 && variantType.kvtkeyi != m_variantType.kvtkeyi;
    int32_t rc = 0;
    if (changed) {
        m_variantType = variantType;
        DataModelFactory *factory = GetApp().GetDataModelFactory();
        m_variantTypeRight =
            factory && m_variantType.kvtkeyi != 0 ? ClientRightsMgr(factory).MayUseKvtRights1Bit17(m_variantType) : 0;
    }
    // Without a list of variant types nothing is loaded, even on reload.
    if ((changed || reload) && m_ready && IsShown() && m_variantTypes.GetCount() > 0) {
        if (changed) {
            const int32_t at = m_variantTypes.FindKey(m_variantType.kvtkeyi);
            if (at >= 0 && at != m_variantTypePopup->GetSelectedIndex())
                m_variantTypePopup->SetSelectedIndex(at);
        }
        rc = SetTreeContext(reload);
        if (rc == 0)
            rc = m_thumbs->Load(m_variantType, m_context.GetLogoKey(), 0);
    }
    if (m_ready && IsShown())
        UpdateControls();
    return rc;
}

// Takes over the logo if it differs, moves the tree to it and loads its thumbnails, then hands the
// variants to SetSelectedVariants, which runs even when the logo stayed the same or its loading
// failed. The first error is the one returned.
int32_t PalLogo::SetLogoContext(const LogoContext &context) {
    int32_t rc = 0;
    if (context.m_logoKey.lgokeyi != m_context.m_logoKey.lgokeyi) {
        m_context.m_logoKey = context.m_logoKey;
        if (m_ready && m_dunka && m_dunkaTreeData) {
            lgoKeyObj shown;
            lvaKeyObj variant;
            ZTDiscard(m_dunkaTreeData->GetSelectedLogoOrVariant(shown, variant), "nothing selected is no error");
            // A change that came from the tree finds its logo selected already and leaves the tree
            // alone. Otherwise the logo is shown as the single search result; logo 0 gives an
            // empty result.
            if (shown.lgokeyi != context.m_logoKey.lgokeyi) {
                ZTObjArr found;
                if (context.m_logoKey.lgokeyi != 0)
                    rc = found.Add(context.m_logoKey);
                if (rc == 0)
                    rc = m_dunkaTreeData->SetSearchResults(found);
                if (rc == 0 && found.GetCount() > 0 && IsShown())
                    rc = m_dunkaTreeData->ExpandSearchResults();
            }
            if (rc == 0 && IsShown())
                rc = m_thumbs->Load(m_variantType, m_context.GetLogoKey(), 0);
        } else if (m_ready && m_treeData) {
            ZTObjArr selected;
            ZTDiscard(m_treeData->GetSelectedLogos(selected), "nothing selected is no error");
            const auto *one = selected.GetCount() == 1 ? static_cast<const lgoKeyObj *>(selected.GetAt(0)) : nullptr;
            // For logo 7 the tree moves unless 7 alone is selected: {7} stays, {7, 9} and {} move.
            // For logo 0 it moves when several logos or one with a real key are selected.
            const bool move = context.m_logoKey.lgokeyi != 0 ? !(one && one->lgokeyi == context.m_logoKey.lgokeyi)
                                                             : (selected.GetCount() > 1 || (one && one->lgokeyi != 0));
            if (move)
                m_treeData->SelectLogo(context.m_logoKey);
            if (IsShown())
                rc = m_thumbs->Load(m_variantType, m_context.GetLogoKey(), 0);
        }
    }
    const int32_t selected = SetSelectedVariants(context.m_variantKeys);
    return rc != 0 ? rc : selected;
}

bool PalLogo::HoldsVariant(DataModelFactory &factory, const lvaKeyObj &key) const {
    if (m_dunka)
        return ClientDunkaLogoMgr(&factory).FindLogoVariant(key) != nullptr;
    return ClientLogoMgr(&factory).GetLogoVariant(key) != nullptr;
}

// Resolves each key to the row the manager holds, stores the result in m_context and brings tree
// and thumbnails in line. With current type 3, (12,-1) becomes (12,3) if that row exists, else
// (12,0); (12,0) becomes (12,3) when only that one exists; (12,5) becomes (12,0) when just the
// common row is held. A key that resolves to nothing better stays as it is.
int32_t PalLogo::SetSelectedVariants(const ZTObjArr &keys) {
    ZTObjArr resolved;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // Works on a copy, so the caller's keys keep their own types.
        lvaKeyObj key = *static_cast<const lvaKeyObj *>(keys.GetAt(i));
        // A negative type stands for the variant of the current type, else the common one. Page
        // items selected in a document without variant type name their variant without type
        // too: a variant that has no common row is the current type's.
        if (key.lvakvtkeyi < 0) {
            key.lvakvtkeyi = m_variantType.kvtkeyi;
            if (!factory || !ClientLogoMgr(factory).GetLogoVariant(key))
                key.lvakvtkeyi = 0;
        } else if (key.lvakvtkeyi == 0 && m_variantType.kvtkeyi != 0 && factory) {
            ClientLogoMgr logos(factory);
            const lvaKeyObj typed(key.lvakeyi, m_variantType.kvtkeyi);
            if (!logos.GetLogoVariant(key) && logos.GetLogoVariant(typed))
                key = typed;
        } else if (key.lvakvtkeyi > 0 && factory) {
            // Page items name their variant by the document's variant type; a variant common to
            // all types (the customer edition's are) is held without one.
            const lvaKeyObj common(key.lvakeyi, 0);
            if (!HoldsVariant(*factory, key) && HoldsVariant(*factory, common))
                key = common;
        }
        if (const int32_t rc = resolved.Add(key))
            return rc;
    }
    // Reset only after all keys are resolved: running out of memory in the loop leaves the former
    // selection in place.
    m_context.m_variantKeys.Reset(0);
    if (const int32_t rc = m_context.m_variantKeys.CopyFrom(resolved))
        return rc;
    if (m_ready && m_treeData && IsShown()) {
        if (m_dunka) {
            lgoKeyObj logo;
            lvaKeyObj shown;
            ZTDiscard(m_dunkaTreeData->GetSelectedLogoOrVariant(logo, shown), "nothing selected is no error");
            const lvaKeyObj *first =
                resolved.GetCount() > 0 ? static_cast<const lvaKeyObj *>(resolved.GetAt(0)) : nullptr;
            // The customer tree can show one variant, so the first stands for all. It is selected
            // when there are several or when it is not the one shown; (0,0) is passed when the
            // list is empty but the tree still shows a variant.
            if (resolved.GetCount() > 1 ||
                (first ? !(first->lvakeyi == shown.lvakeyi && first->lvakvtkeyi == shown.lvakvtkeyi)
                       : shown.lvakeyi != 0))
                m_dunkaTreeData->SelectVariant(first ? *first : lvaKeyObj(0, 0));
        } else {
            ZTObjArr inTree;
            ZTDiscard(m_treeData->GetSelectedVariants(inTree), "nothing selected is no error");
            // The tree is touched only when its selection differs, so a selection made in the tree
            // itself is not set again.
            if (!SameVariants(inTree, resolved))
                m_treeData->SelectVariants(resolved);
        }
        m_thumbs->Select(resolved);
        UpdateControls();
    }
    return 0;
}

// Without reload this updates thumbnails and buttons; with reload it also loads missing logos,
// fills both popups and gives the tree its context. A hidden palette does nothing and catches up
// in OnPanelReady.
int32_t PalLogo::Refresh(int32_t reload) {
    if (!m_ready || !m_treeData || !IsShown())
        return 0;
    // Must come before UpdateControls at the end: that calls Refresh while a switch is pending,
    // and with the flag still set the two would call each other without end.
    SwitchTreeController();
    int32_t rc = 0;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (reload) {
        // The logo manager is asked first, so logos it holds already are not loaded a second time.
        if (factory && m_catalogType.ktykeyi > 0 && !ClientLogoMgr(factory).IsCatalogTypeLoaded(m_catalogType))
            rc = ClientLogoMgr(factory).LoadLogos(m_catalogType);
        if (rc == 0) {
            FillCatalogTypePopup();
            FillVariantTypePopup();
            if (m_catalogType.ktykeyi > 0)
                rc = SetTreeContext(1);
        }
    }
    if (rc == 0) {
        rc = m_thumbs->Load(m_variantType, m_context.GetLogoKey(), 1);
        if (rc == 0)
            m_thumbs->Select(m_context.m_variantKeys);
        else
            ZTDiscard(m_thumbs->GetSelected(m_context.m_variantKeys), "an empty strip selects nothing");
    }
    UpdateControls();
    return rc;
}

// The keys become -1 and not 0, so that a later SetContext, even one with project type 0, differs
// from them and builds everything anew.
void PalLogo::Clear() {
    m_catalogType = ktyKeyObj(-1);
    m_variantType = kvtKeyObj(-1);
    m_cluster = cltKeyObj(-1);
    m_context.Clear();
    m_catalogTypes.Clear();
    m_variantTypes.Clear();
    m_shownClusters.Reset(0);
    m_editableClusters.Reset(0);
    m_catalogTypeRight = m_variantTypeRight = 0;
    // The stored state is cleared even when the controls were never made; from here on it is about
    // what they show.
    if (!m_ready)
        return;
    m_catalogTypePopup->SetItems(m_catalogTypes, -1);
    m_variantTypePopup->SetItems(m_variantTypes, -1);
    if (IsShown() && m_treeData) {
        if (m_dunka)
            m_dunkaTreeData->Reset();
        else
            m_treeData->Reset();
        if (const int32_t rc = m_thumbs->Load(kvtKeyObj(), lgoKeyObj(), 1))
            IxErrorAlert(rc);
    }
    UpdateControls();
}

// In the first case the lists run in parallel: logos[i] is the logo of variants[i], and logos must
// not be empty when there are variants. The first logo wins: variants {11, 12, 21} with logos {1,
// 1, 2} give logo 1 with {11, 12}. Without variants the logos must agree: {1, 1} gives logo 1, {1,
// 2} an empty context.
void PalLogo::BuildLogoContext(const ZTObjArr &variants, const ZTObjArr &logos, LogoContext &context) {
    context.Clear();
    if (variants.GetCount() > 0) {
        const int32_t logo = static_cast<const lgoKeyObj *>(logos.GetAt(0))->lgokeyi;
        context.m_logoKey = lgoKeyObj(logo);
        for (int32_t i = 0; i < variants.GetCount() && i < logos.GetCount(); ++i) {
            if (static_cast<const lgoKeyObj *>(logos.GetAt(i))->lgokeyi != logo)
                continue;
            // A logo at two places of the tree shows its variants twice: each is taken once, or
            // one variant selected would count as two and could not be dragged or placed.
            if (ContainsVariant(context.m_variantKeys, *variants.GetAt(i)))
                continue;
            ZTDiscard(context.m_variantKeys.Add(*variants.GetAt(i)), "out of memory the context is shorter");
        }
        return;
    }
    if (logos.GetCount() == 0)
        return;
    const int32_t first = static_cast<const lgoKeyObj *>(logos.GetAt(0))->lgokeyi;
    for (int32_t i = 1; i < logos.GetCount(); ++i)
        if (static_cast<const lgoKeyObj *>(logos.GetAt(i))->lgokeyi != first)
            return;
    context.m_logoKey = lgoKeyObj(first);
}

// Turns the tree's selection into a logo context, stores it and passes it on, then follows the
// selected logo's cluster. The cluster step comes last because it may replace the variant type
// list and with it the current variant type.
void PalLogo::TreeSelectionChanged() {
    if (!m_treeData)
        return;
    ZTObjArr variants, logos;
    LogoContext built;
    if (m_dunka) {
        // The customer tree selects one logo or one variant.
        lgoKeyObj logo;
        lvaKeyObj variant;
        ZTDiscard(m_dunkaTreeData->GetSelectedLogoOrVariant(logo, variant), "nothing selected is no error");
        built.m_logoKey = logo;
        if (variant.lvakeyi != 0)
            ZTDiscard(built.m_variantKeys.Add(variant), "out of memory the context is shorter");
    } else {
        // Fills logos with the logo of each selected variant. Without variants it is filled from
        // the selected logos instead, which is the second form BuildLogoContext understands.
        ZTDiscard(m_treeData->GetSelectedVariants(variants, &logos), "nothing selected is no error");
        if (variants.GetCount() == 0)
            ZTDiscard(m_treeData->GetSelectedLogos(logos), "nothing selected is no error");
        BuildLogoContext(variants, logos, built);
    }
    if (built.Differs(m_context)) {
        int32_t rc = SetLogoContext(built);
        // The context module gets m_context and not built, as SetSelectedVariants may have changed
        // the type keys of the variants on the way.
        if (ModContextPtr context; context)
            context->SetLogoContext(m_context);
        if (rc != 0)
            IxErrorAlert(rc);
    }
    // The buttons follow the tree's selection even where the context stays.
    if (IsShown())
        UpdateControls();
    // A logo of another cluster brings that cluster's variant types.
    const cltKeyObj cluster = m_treeData->GetCurrentCluster();
    if (m_dunka || cluster.cltkeyi == -1 || cluster.cltkeyi == m_cluster.cltkeyi)
        return;
    int32_t rc = SetCluster(cluster);
    if (rc == 0) {
        kvtKeyObj type;
        DataModelFactory *factory = GetApp().GetDataModelFactory();
        if (factory)
            ZTDiscard(GetFrontKvtKey(factory, type), "without one the list's first type is taken");
        // The type must be in the new cluster's list: the front document's type if listed, else
        // the first entry. With type 4 in front and a list of {2, 6}, type 2 is taken; an empty
        // list gives 0, which SetVariantType ignores.
        if (type.kvtkeyi == 0 || m_variantTypes.FindKey(type.kvtkeyi) < 0)
            type = kvtKeyObj(m_variantTypes.GetCount() > 0 ? m_variantTypes.GetKeyAt(0) : 0);
        if (type.kvtkeyi != m_variantType.kvtkeyi) {
            rc = SetVariantType(type, 0);
            if (ModContextPtr context; context)
                context->SetCatalogVariantType(type);
        }
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

// The thumbnails belong to one logo, so the logo key in m_context stays and just the variants
// change. The context module then gets the resolved keys.
void PalLogo::ThumbsSelectionChanged() {
    ZTObjArr selected;
    ZTDiscard(m_thumbs->GetSelected(selected), "nothing selected is no error");
    const int32_t rc = SetSelectedVariants(selected);
    if (ModContextPtr context; context)
        context->SetLogoContext(m_context);
    if (rc != 0)
        IxErrorAlert(rc);
}

// Tree, thumbnails, popups, split bar and the two toggles have their own cases; any other widget
// id is treated as a button and goes to RunButton, whose error is shown here.
void PalLogo::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_ready)
        return;
    switch (widgetId) {
    case kTree:
        if (event == kSelectionChanged)
            TreeSelectionChanged();
        else if (event == kTreeDoubleClick)
            TreeDoubleClicked();
        break;
    case view_pal_logo::kThumbnails:
        if (event == kSelectionChanged) {
            // The double click obeys the state of the edit button, so the rules for editing stay
            // in one place, UpdateControls.
            ThumbsSelectionChanged();
        } else if (event == kThumbDoubleClick && ButtonEnabled(view_pal_logo::kEdit)) {
            lvaKeyObj variant;
            if (ContextVariant(variant)) {
                int32_t rc = EditVariant(m_context.GetLogoKey(), variant);
                if (rc == 0)
                    rc = RefreshTreeLogos(LogoList(m_context.GetLogoKey()));
                if (rc != 0)
                    IxErrorAlert(rc);
            }
        }
        break;
    case view_pal_logo::kProjectTypePopup: {
        const int32_t at = m_catalogTypePopup->GetSelectedIndex();
        const int32_t key = at >= 0 ? m_catalogTypes.GetKeyAt(at) : 0;
        // The palette follows when the module's receiver hears of the change.
        if (key != m_catalogType.ktykeyi) {
            if (ModContextPtr context; context)
                context->SetCatalogType(ktyKeyObj(key));
            KeyMessage chosen(MessageIds::kLogoSymbolOrderChosen, key);
            ZTDiscard(IxMsgUtils::PostDataMessage(MessageIds::kLogoSymbolOrderChosen, chosen, ZTWString()),
                      "the palette changes only when the message is heard");
        }
        break;
    }
    case view_pal_logo::kProjectVariantPopup: {
        // No selected entry counts as key 0. The palette's own type is not changed here; that
        // happens when SetVariantType is called.
        const int32_t at = m_variantTypePopup->GetSelectedIndex();
        const int32_t key = at >= 0 ? m_variantTypes.GetKeyAt(at) : 0;
        if (key != m_variantType.kvtkeyi)
            if (ModContextPtr context; context)
                context->SetCatalogVariantType(kvtKeyObj(key));
        break;
    }
    case view_pal_logo::kSplitbar:
        if (m_splitBar) {
            int32_t left = 0, top = 0, right = 0, bottom = 0;
            // The bar has its new place by now; the panes on either side are fitted to its frame.
            m_splitBar->GetFrame(left, top, right, bottom);
            OnSplitBarMoved(top, bottom - top);
        }
        break;
    case view_pal_logo::kToggleTree:
        ToggleTree();
        break;
    case view_pal_logo::kToggleThumbs:
        ToggleThumbs();
        break;
    default:
        if (const int32_t rc = RunButton(widgetId))
            IxErrorAlert(rc);
        break;
    }
}

// Needs exactly one variant in the context and a document in front. The variant is filled in
// before the remaining tests, so its value counts only when the result is true.
bool PalLogo::DraggableVariant(lvaKeyObj &variant) {
    IxUIDRef front;
    if (m_context.m_variantKeys.GetCount() != 1 || !IxDocUtils::GetFrontDocument(front))
        return false;
    variant = *static_cast<const lvaKeyObj *>(m_context.m_variantKeys.GetAt(0));
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (m_dunka) {
        // An asset goes onto a database document only as a component of its own.
        if (factory && GetDocDbContext(factory, front) && AssetKeyOfVariant(variant) != 0)
            return false;
        return CanPlaceVariant(front, variant);
    }
    LLogoVariant *row = factory ? ClientLogoMgr(factory).GetLogoVariant(variant) : nullptr;
    // A variant not to be used any more is not placed.
    return row && row->GetData().lvaspes == 0 && CanPlaceVariant(front, variant);
}

// Returns 1 when there is something to drag. A foreign source, an undraggable variant and a failed
// write all give 0, without an alert.
int32_t PalLogo::GetDragData(int32_t source, IxStorageWriter &data) {
    if (source != kTree && source != view_pal_logo::kThumbnails)
        return 0;
    lvaKeyObj variant;
    if (!DraggableVariant(variant))
        return 0;
    if (const int32_t asset = AssetKeyOfVariant(variant)) {
        // The pictures module's drag of one asset, so that its receiver places the picture.
        KeyMessage picture(kAssetDragType, asset);
        return data.Write(picture) == 0 ? 1 : 0;
    }
    LogoDragData payload(variant);
    return data.Write(payload) == 0 ? 1 : 0;
}

void PalLogo::GetSizeLimits() {
    const bool tree = m_ready && IsTreeShown(), thumbs = m_ready && IsThumbsShown();
    // The tree's top lies below the buttons and popups, shown or not.
    int32_t l = 0, top = 0, r = 0, b = 0;
    if (m_ready)
        m_tree->GetFrame(l, top, r, b);
    m_minWidth = m_dunka ? kMinDunkaWidth : kMinWidth;
    // With the tree's top at 120, one pane gives a minimum of 220 and no pane 120, so that buttons
    // and popups keep their room; both panes use the fixed value.
    m_minHeight = tree && thumbs ? kMinBothHeight : tree || thumbs ? top + kMinPane : top;
    m_maxWidth = kMaxSize;
    m_maxHeight = kMaxSize;
    m_preferredHeight = tree && thumbs ? kPreferredBothHeight : tree || thumbs ? kPreferredOneHeight : top;
}

// Collects the facts about the front document, the selection and the user's rights, then sets
// every button and popup from them. Rules read two sources: selLogos and selVariants are what the
// tree has selected, while logo and contextVariant come from m_context.
void PalLogo::UpdateControls() {
    if (!m_ready)
        return;
    // An edition switched since: the tree gets its controller and content before the rules.
    if (m_switchPending)
        if (const int32_t rc = Refresh(1))
            IxErrorAlert(rc);
    IxUIDRef front;
    const bool document = IxDocUtils::GetFrontDocument(front) != 0;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    const bool database = document && factory && GetDocDbContext(factory, front) != nullptr;
    const bool templ = document && factory && LoadVgbOfObject(factory, front) != nullptr;
    bool section = false;
    if (document)
        if (ModSectionUIPtr sections; sections)
            section = sections->IsSectionDocument(front) != 0;
    IxUIDRefList items;
    // Stays 0 when the selection cannot be read. The text frame test below takes the first item
    // only after checking that the count is 1.
    const int32_t selectedItems = document && IxLayoutUtils::GetSelection(&items, 0) ? items.GetCount() : 0;
    proKeyObj product;
    if (ModContextPtr context; context)
        context->GetSingleProduct(product);
    const bool single = product.prokeyi != 0;

    ZTObjArr selLogos, selVariants;
    if (m_dunka && m_dunkaTreeData && templ) {
        // The customer tree's one logo or variant counts only in a template document.
        lgoKeyObj parent, logo;
        lvaKeyObj variant;
        // The variant is asked for first; a logo counts only when no variant is selected. Outside
        // a template document both lists stay empty in the customer edition, which turns off the
        // buttons that need a selected variant.
        if (m_dunkaTreeData->GetSelectedVariant(variant))
            ZTDiscard(selVariants.Add(variant), "short of memory nothing counts as selected");
        else if (m_dunkaTreeData->GetSelectedLogo(parent, logo))
            ZTDiscard(selLogos.Add(logo), "as above");
    } else if (m_treeData && !m_dunka) {
        ZTDiscard(m_treeData->GetSelectedLogos(selLogos), "nothing selected is no error");
        ZTDiscard(m_treeData->GetSelectedVariants(selVariants), "nothing selected is no error");
    }
    const bool oneLogo = selLogos.GetCount() == 1, logos = selLogos.GetCount() > 0;
    const bool oneVariant = selVariants.GetCount() == 1, variants = selVariants.GetCount() > 0;
    const bool haveTypes = m_catalogTypes.GetCount() > 0;
    // The customer edition searches and browses its tree only for a template document.
    const bool list = haveTypes && (!m_dunka || templ);
    // In the standard edition a section document takes away the right to change logos; the
    // customer edition is not affected by this term.
    bool typeRight = m_catalogTypeRight && !(!m_dunka && section);
    bool variantRight = m_variantTypeRight != 0;
    // With clusters, the rights hold only if the cluster of the tree's selection is among the
    // editable ones. An empty list means the project type has no clusters and the rights stand as
    // they are.
    if (m_shownClusters.GetCount() > 0) {
        const bool editable = m_treeData && ClusterEditable(m_treeData->GetCurrentCluster().cltkeyi);
        typeRight = typeRight && editable;
        variantRight = variantRight && editable;
    }
    lvaKeyObj variant;
    const bool contextVariant = ContextVariant(variant);
    const LLogoVariant *row = contextVariant && factory ? ClientLogoMgr(factory).GetLogoVariant(variant) : nullptr;
    const bool usable = row && row->GetData().lvaspes == 0;
    const bool logo = m_context.GetLogoKey().lgokeyi != 0;

    // The position in kButtonEntries is also the index into m_buttons, so both must keep the same
    // order.
    auto enable = [this](int32_t id, bool on) {
        for (int32_t i = 0; i < kButtonCount; ++i)
            if (kButtonEntries[i].widget == id)
                m_buttons[i]->Enable(on ? 1 : 0);
    };
    enable(view_pal_logo::kImagebutton, list);
    enable(view_pal_logo::kCloseAll, list);
    enable(view_pal_logo::kShowTree, list);
    enable(view_pal_logo::kEdit, list && typeRight && (oneLogo || oneVariant) && !m_dunka);
    enable(view_pal_logo::kNewLogo, list && typeRight && !variants && !m_dunka);
    enable(view_pal_logo::kLinks, list && typeRight && !m_dunka);
    enable(view_pal_logo::kLogosOfElement, single && !m_dunka);
    enable(view_pal_logo::kDunkaPlaceholders,
           m_dunka && oneVariant && document && selectedItems == 1 && IxLayObjUtils::IsTextFrame(*items.GetAt(0)));
    // Deleting needs an unmixed selection: one logo and no variants, or any number of variants and
    // no logo. Two logos, or a logo together with a variant, turn it off.
    enable(view_pal_logo::kDelete,
           list && typeRight && !m_dunka && !section && ((oneLogo && !variants) || (variants && !logos)));
    enable(view_pal_logo::kCreateComponent, logo && oneVariant && m_variantType.kvtkeyi != 0 && single && database &&
                                                !m_dunka && variantRight && usable);
    enable(view_pal_logo::kReadFromDoc,
           (m_dunka || variantRight) && selectedItems > 0 && logo && m_variantType.kvtkeyi != 0 && !section);
    // The customer edition places a variant unless it is an asset and the document has a database
    // link; the standard edition asks for a usable variant instead. In both, the tree and the
    // context must each have their one variant.
    enable(view_pal_logo::kPutIntoDoc, oneVariant && document &&
                                           (m_dunka ? !database || AssetKeyOfVariant(variant) == 0 : usable) &&
                                           contextVariant && CanPlaceVariant(front, variant));
    komKeyObj component;
    enable(view_pal_logo::kAssignToComponent, !section && CurrentLogoComponent(component));
    // A database or section document brings its own types, so both popups are locked for it. A
    // template document locks the project type but leaves the variant type free in the standard
    // edition.
    m_catalogTypePopup->Enable(haveTypes && !database && !templ && !section ? 1 : 0);
    m_variantTypePopup->Enable(haveTypes && !database && !m_dunka && !section ? 1 : 0);
}

// Lays the palette out from top to bottom: the button row with the two toggles at its right, the
// two popup rows, then the panes in what is left. y carries the lower edge reached so far.
void PalLogo::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    if (!m_ready)
        return;
    ZTKeyArr row;
    const int32_t standard[] = {view_pal_logo::kImagebutton,
                                view_pal_logo::kEdit,
                                view_pal_logo::kNewLogo,
                                view_pal_logo::kLinks,
                                view_pal_logo::kLogosOfElement,
                                view_pal_logo::kCloseAll,
                                view_pal_logo::kShowTree,
                                view_pal_logo::kDunkaPlaceholders,
                                view_pal_logo::kCreateComponent,
                                view_pal_logo::kReadFromDoc,
                                view_pal_logo::kAssignToComponent,
                                view_pal_logo::kPutIntoDoc,
                                view_pal_logo::kDelete};
    for (int32_t id : standard) {
        // The customer edition changes no logos here.
        if (m_dunka && (id == view_pal_logo::kEdit || id == view_pal_logo::kNewLogo || id == view_pal_logo::kLinks ||
                        id == view_pal_logo::kLogosOfElement))
            continue;
        if (row.Add(id) != 0)
            return;
    }
    // Relies on the tree and thumbnail toggles being the last two rows of kButtonEntries, in that
    // order; a new button must go before them.
    IxImageButton *toggleTree = m_buttons[kButtonCount - 2], *toggleThumbs = m_buttons[kButtonCount - 1];
    int32_t toggleW = 0, toggleH = 0;
    toggleTree->GetSize(toggleW, toggleH);
    int32_t top = 0;
    // Keeps room for the toggles. At width 300 with toggles 20 wide the buttons get 245, and the
    // toggles stand at 250 and 275.
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, row, config, width - 2 * toggleW - 15, top)) {
        IxErrorAlert(rc);
        return;
    }
    toggleTree->MoveTo(width - 2 * toggleW - 10, 0);
    int32_t thumbsW = 0, thumbsH = 0;
    toggleThumbs->GetSize(thumbsW, thumbsH);
    toggleThumbs->MoveTo(width - thumbsW - 5, 0);
    // The button row may be lower than the toggles or the other way round; the next row starts
    // below the taller.
    int32_t y = std::max(top, toggleH);
    for (const auto &[label, popup] : {std::pair<IxControl *, IxControl *>{m_catalogTypeLabel, m_catalogTypePopup},
                                       std::pair<IxControl *, IxControl *>{m_variantTypeLabel, m_variantTypePopup}}) {
        int32_t labelX = 0, labelY = 0, labelW = 0, labelH = 0, popupW = 0, popupH = 0;
        label->GetPosition(labelX, labelY);
        label->GetSize(labelW, labelH);
        popup->GetSize(popupW, popupH);
        y += kRowGap;
        label->MoveTo(labelX, y);
        const int32_t popupX = labelX + labelW + kRowGap;
        // The right edge is held at popupX or beyond, so a very narrow palette gives a popup of no
        // width and not a negative one.
        popup->SetFrame(popupX, y, std::max(popupX, width - 5), y + popupH);
        y += std::max(labelH, popupH);
    }
    y += kRowGap;
    int32_t barL = 0, barT = 0, barR = 0, barB = 0;
    m_splitBar->GetFrame(barL, barT, barR, barB);
    const int32_t barH = barB - barT;
    if (m_splitBar->IsVisible()) {
        // The bar stays at 200 or lower, then gives way to leave 100 for the thumbnails, and last
        // of all keeps below the popups. With a bar 6 high at 150 and y at 130, height 600 gives
        // 200 and height 280 gives 174.
        const int32_t barTop = std::max(std::min(std::max(barT, kMinSplitTop), height - barH - 100), y);
        m_splitBar->SetFrame(0, barTop, width, barTop + barH);
        m_tree->SetFrame(0, y, width, barTop);
        m_thumbnails->SetFrame(0, barTop + barH, width, height);
    } else if (IsTreeShown()) {
        m_tree->SetFrame(0, y, width, height);
    } else {
        // Also reached when neither pane is shown; the hidden thumbnails then just take the frame.
        m_thumbnails->SetFrame(0, y, width, height);
    }
}

// Moves the border between the panes and keeps their outer edges: the tree ends where the bar
// begins, and the thumbnails start where it ends.
void PalLogo::OnSplitBarMoved(int32_t top, int32_t barHeight) {
    if (!m_ready)
        return;
    int32_t l = 0, t = 0, r = 0, b = 0;
    m_tree->GetFrame(l, t, r, b);
    m_tree->SetFrame(l, t, r, top);
    m_splitBar->GetFrame(l, t, r, b);
    m_splitBar->SetFrame(l, top, r, top + barHeight);
    m_thumbnails->GetFrame(l, t, r, b);
    m_thumbnails->SetFrame(l, top + barHeight, r, b);
}

// The split bar makes sense only between two panes. Since this reads their visibility, it must be
// called after a pane was shown or hidden.
void PalLogo::LayoutPanes() {
    const bool both = IsTreeShown() && IsThumbsShown();
    m_splitBar->Show(both ? 1 : 0);
    m_splitBar->Enable(both ? 1 : 0);
}

// Shows or hides a pane and lets the palette grow or shrink by its height, so the other pane keeps
// its size. With a pane of 300, a bar of 6 and a palette of 700, hiding leaves 394 and showing it
// again restores 700.
void PalLogo::TogglePane(IxControl &pane, int32_t &savedHeight, bool show) {
    int32_t paletteW = 0, paletteH = 0;
    GetSize(paletteW, paletteH);
    const int32_t barH = HeightOf(m_splitBar);
    if (!show) {
        // The freed height: the pane's and the split bar's when it goes too.
        savedHeight = HeightOf(&pane);
        // Worked out before the pane is hidden, because LayoutPanes then hides the bar and its
        // height would no longer be counted.
        const int32_t freed = savedHeight + (m_splitBar->IsVisible() ? barH : 0);
        pane.Enable(0);
        pane.Show(0);
        LayoutPanes();
        if (paletteH > 0)
            SetSize(paletteW, std::max(0, paletteH - freed));
        return;
    }
    // The bar's height is added only if the other pane is visible, as the bar comes back just
    // then.
    const bool other = &pane == m_tree ? IsThumbsShown() != 0 : IsTreeShown() != 0;
    const int32_t bar = other ? barH : 0;
    // At least 100, also when no height has been saved yet.
    int32_t height = std::max(savedHeight, kMinPane);
    int32_t grow = height + bar;
    // Never beyond the palette's maximum: the pane gets what is left.
    if (paletteH > 0 && paletteH + grow > kMaxHeight) {
        // With a palette of 800, a saved pane of 300 and a bar of 6, 1106 would pass the limit of
        // 1000: the palette grows by 200 and the pane gets 194.
        grow = std::max(0, kMaxHeight - paletteH);
        height = std::max(0, grow - bar);
    }
    int32_t w = 0, h = 0;
    pane.GetSize(w, h);
    pane.SetSize(w, height);
    pane.Enable(1);
    pane.Show(1);
    LayoutPanes();
    if (paletteH > 0)
        SetSize(paletteW, paletteH + grow);
}

// A tree that comes back is given the variants of m_context again, of which the customer tree
// takes the first. The new state is remembered for SaveSettings.
void PalLogo::ToggleTree() {
    if (!m_ready)
        return;
    const bool show = !IsTreeShown();
    TogglePane(*m_tree, m_savedTreeHeight, show);
    if (show) {
        if (m_dunka && m_dunkaTreeData)
            m_dunkaTreeData->SelectVariant(m_context.m_variantKeys.GetCount() > 0
                                               ? *static_cast<const lvaKeyObj *>(m_context.m_variantKeys.GetAt(0))
                                               : lvaKeyObj(0, 0));
        else if (m_treeData)
            m_treeData->SelectVariants(m_context.m_variantKeys);
    }
    m_showTree = IsTreeShown();
}

void PalLogo::ToggleThumbs() {
    if (!m_ready)
        return;
    const bool show = !IsThumbsShown();
    TogglePane(*m_thumbnails, m_savedThumbsHeight, show);
    if (show && m_thumbs)
        m_thumbs->Select(m_context.m_variantKeys);
    m_showThumbs = IsThumbsShown();
}

void PalLogo::LoadSettings(ZTWConfig &config) {
    PalBasePalette::LoadSettings(config);
    int32_t tree = 1, thumbs = 1;
    ZTDiscard(config.GetBool("ShowTree", tree, 1), "missing: shown");
    ZTDiscard(config.GetBool("ShowThumbs", thumbs, 1), "missing: shown");
    if (!m_ready)
        return;
    // A pane is toggled only where the stored setting differs from what is shown, since each
    // toggle also changes the palette's height.
    if ((thumbs != 0) != (IsThumbsShown() != 0))
        ToggleThumbs();
    if ((tree != 0) != (IsTreeShown() != 0))
        ToggleTree();
}

// Saves what is really visible; without controls it saves the state last remembered by
// OnPanelReady or a toggle.
void PalLogo::SaveSettings(ZTWConfig &config) {
    PalBasePalette::SaveSettings(config);
    ZTDiscard(config.SetBool(ZTWString(u"ShowTree"), m_ready ? IsTreeShown() : m_showTree), "no one to report to");
    ZTDiscard(config.SetBool(ZTWString(u"ShowThumbs"), m_ready ? IsThumbsShown() : m_showThumbs),
              "no one to report to");
}
