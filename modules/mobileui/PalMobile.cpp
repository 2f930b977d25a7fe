/*
 * Runs the mobile palette: a tree of one element's overlay links, images and main text beside a
 * thumbnail view, with buttons and drop targets. An element arrives through activation, SetElement
 * or ShowOverlayLinks; the tree loads it first, and the thumbnails then follow the tree's element
 * and selection. One thumbnail view serves two data sources, link images and text components, and
 * the attached one decides how selections and drops on it are read. Selections are mirrored
 * between tree and thumbnails. Changes to links and frames go through the module, and button
 * events end by setting the buttons from the current state.
 */
#include "modules/mobileui/PalMobile.h"

#include "app/core/KeyArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/contracts/IModPictUI.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/ui/PalPreview.h"
#include "datamodel/mlkData.h"
#include "managers/objects/MultyMediaLink.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/komData.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxStorageReader.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/compui/CompImageListData.h"
#include "modules/mobileui/MobileListBoxData.h"
#include "modules/mobileui/MultyMediaLinksImageListData.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxTreeCtrl.h"
#include "modules/mobileui/MobileTreeCtrlData.h"
#include "modules/mobileui/MobileTreeCtrlLoader.h"
#include "modules/mobileui/ModMobileUI.h"
#include "datamodel/lovData.h"
#include "managers/objects/OverlayLink.h"
#include "managers/proxies/MultyMediaLinkMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <new>

namespace pal_mobile {

constexpr int32_t kCreatePicture = 23680, kSelectPicture = 23690, kDeletePicture = 23685, kPreviewPicture = 23005;

} // namespace pal_mobile

PalMobile::PalMobile(IModuleApp &app, ModMobileUI *module)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kPaletteNumber), m_module(module) {}

// The controls are given plain pointers to data objects this palette owns, so each view is
// detached before its data is destroyed. The thumbnails may be showing m_compData, which is why
// they let go before it is reset.
PalMobile::~PalMobile() {
    if (m_tree)
        m_tree->SetController(nullptr);
    if (m_thumbnails)
        m_thumbnails->SetData(nullptr);
    m_compData.reset();
    if (m_list)
        m_list->SetListData(nullptr);
}

void PalMobile::CreateControls() {
    m_create = new (std::nothrow) IxImageButton(this, view_pal_mobile::kImagebutton, kCreateText, kCreateAction);
    m_select = new (std::nothrow) IxImageButton(this, view_pal_mobile::kSelect, kSelectText, kSelectAction);
    m_delete = new (std::nothrow) IxImageButton(this, view_pal_mobile::kDelete, kDeleteText, kDeleteAction);
    m_preview = new (std::nothrow) IxImageButton(this, view_pal_mobile::kPreview, kPreviewText, kPreviewAction);
    m_hide = new (std::nothrow) IxCheckBox(this, view_pal_mobile::kHideOverlays, kHideText);
    m_tree = new (std::nothrow) IxTreeCtrl(this, kTree);
    m_thumbnails = new (std::nothrow) IxImageList(this, view_pal_mobile::kThumbnails);
    m_list = new (std::nothrow) IxListBox(this, view_pal_mobile::kList);
    m_split = new (std::nothrow) IxSplitBar(this, view_pal_mobile::kSplit);
    if (!m_create || !m_select || !m_delete || !m_preview || !m_hide || !m_tree || !m_split || !m_thumbnails ||
        !m_list) {
        IxErrorAlert(ZTErr::ALLOCERR);
        // A null tree marks a failed build: InitControls stops at it, so past that test it may use
        // the buttons without checking each one, and no tree data is made for the handlers to work
        // on.
        m_tree = nullptr;
        m_thumbnails = nullptr;
        return;
    }
    // The preview stands apart from the buttons that change links.
    m_preview->SetIndent(1);
    if (const int32_t rc =
            AttachControls({m_create, m_select, m_delete, m_preview, m_hide, m_tree, m_thumbnails, m_list, m_split})) {
        IxErrorAlert(rc);
        m_tree = nullptr;
        m_thumbnails = nullptr;
    }
}

void PalMobile::InitControls() {
    if (!m_tree)
        return;
    if (m_split)
        m_split->SetRange(kMinSplit, kMinSplit);
    m_create->SetValue(pal_mobile::kCreatePicture);
    m_select->SetValue(pal_mobile::kSelectPicture);
    m_preview->SetValue(pal_mobile::kPreviewPicture);
    m_delete->SetValue(pal_mobile::kDeletePicture);
    // The node table comes first because the loader and the tree data are both built on it. A
    // failed step skips the ones after it, so the single test of m_treeData below covers all three
    // allocations.
    m_nodes.reset(new (std::nothrow) ZTObjHashTable(101));
    if (m_nodes)
        m_loader.reset(new (std::nothrow) MobileTreeCtrlLoader(m_nodes.get()));
    if (m_loader)
        m_treeData.reset(new (std::nothrow) MobileTreeCtrlData(m_nodes.get(), m_loader.get()));
    if (!m_treeData) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    // The factory reaches the loader and the tree data here; the image list does not exist yet and
    // is given it separately when it is made.
    UseCurrentFactory();
    if (const int32_t rc = m_treeData->RegisterNodeIcons())
        IxErrorAlert(rc);
    // Several nodes of one category (or the category with them), never across categories.
    m_tree->SetAllowSelectBelow(1);
    m_tree->SetAllowSelectExtend(0);
    m_tree->SetMultiSelect(1);
    m_tree->SetController(m_treeData.get());
    // Without the component module m_compData stays null, and main-text thumbnails are then left
    // out rather than reported as an error.
    if (ModCompUIPtr components; auto *owner = components.Get())
        m_compData.reset(owner->MakeComponentThumbData());
    m_mediaData.reset(new (std::nothrow) MultyMediaLinksImageListData);
    if (m_mediaData) {
        m_mediaData->SetFactory(m_factory);
        m_thumbnails->SetData(m_mediaData.get());
    }
    m_listData.reset(new (std::nothrow) MobileListBoxData);
    if (m_listData && m_list)
        m_list->SetListData(m_listData.get());
    UpdateButtons();
}

// Hands the module's present factory to the objects that load, and returns true when it differs
// from the last one or no loader exists yet. Callers turn true into a forced reload, since an
// unchanged element key would otherwise keep what the old factory loaded.
bool PalMobile::UseCurrentFactory() {
    DataModelFactory *factory = m_module ? m_module->GetFactory() : nullptr;
    if (factory == m_factory && m_loader)
        return false;
    m_factory = factory;
    if (m_loader)
        m_loader->SetFactory(factory);
    if (m_treeData)
        m_treeData->SetFactory(factory);
    if (m_mediaData)
        m_mediaData->SetFactory(factory);
    return true;
}

bool PalMobile::ShowsComponents() const {
    return m_thumbnails && m_compData && m_thumbnails->GetData() == m_compData.get();
}

// An empty element key still reaches Fill, with no components, so the thumbnails of the element
// before are replaced rather than left standing.
int32_t PalMobile::LoadMainTextThumbnails(const proKeyObj &element) {
    if (!m_compData)
        return 0;
    ZTObjArr components;
    if (element.prokeyi != 0)
        if (const int32_t rc = MultyMediaLinkMgr(m_factory).LoadMainTextComponents(element, components))
            return rc;
    return m_compData->Fill(element, components);
}

// Both sources are brought to the tree's element whichever is attached, so neither keeps
// thumbnails of an earlier one. The link images are read again only for another element, another
// type or force; the components are read each time.
int32_t PalMobile::ReloadThumbnails(int32_t force) {
    if (!m_mediaData || !m_treeData)
        return 0;
    const proKeyObj element = m_treeData->GetElementKey();
    if (const int32_t rc = m_mediaData->Load(element, m_treeData->GetSelectedMediaType(), force))
        return rc;
    if (const int32_t rc = LoadMainTextThumbnails(element))
        return rc;
    if (ZTObjArr selected; m_compData && m_treeData->GetSelectedComponents(selected))
        m_compData->SelectComponents(selected);
    return 0;
}

// Tree to thumbnails: the selected category picks the source, the source is loaded for the tree's
// element, and the tree's selection is repeated in it. A category with no thumbnails of its own
// falls through to the end.
int32_t PalMobile::OnTreeSelection() {
    if (!m_mediaData || !m_treeData || !m_thumbnails)
        return 0;
    const proKeyObj element = m_treeData->GetElementKey();
    const int32_t category = m_treeData->GetSelectedCategory();
    ZTObjArr selected;
    if (category == mobile_tree::kMainText) {
        if (!m_compData)
            return 0;
        if (!ShowsComponents())
            m_thumbnails->SetData(m_compData.get());
        if (const int32_t rc = LoadMainTextThumbnails(element))
            return rc;
        if (m_treeData->GetSelectedComponents(selected))
            m_compData->SelectComponents(selected);
        return 0;
    }
    // "Asset for pad (all)" lies outside the pad and phone range that switches the thumbnails.
    if (category == mobile_tree::kMainAsset || category == mobile_tree::kGallery ||
        (category >= mobile_tree::kFirstDevice && category <= mobile_tree::kLastDevice)) {
        if (ShowsComponents())
            m_thumbnails->SetData(m_mediaData.get());
        if (const int32_t rc = m_mediaData->Load(element, m_treeData->GetSelectedMediaType(), 0))
            return rc;
        if (m_treeData->GetSelectedMultimediaLinks(selected))
            m_mediaData->SelectKeys(selected);
        return 0;
    }
    // The attached source stays as it is here, so the components are emptied and the links are
    // loaded for whatever media type the tree reports; type -1 leaves them empty.
    if (m_compData)
        if (const int32_t rc = m_compData->Fill(element, ZTObjArr()))
            return rc;
    return m_mediaData->Load(element, m_treeData->GetSelectedMediaType(), 0);
}

// Thumbnails to tree: the attached source says whether components or links were picked. For links
// the list's own media type goes along, which is the type the thumbnails were loaded for.
void PalMobile::OnThumbnailSelection() {
    if (!m_treeData || !m_mediaData)
        return;
    ZTObjArr keys;
    if (ShowsComponents()) {
        m_compData->GetSelectedComponents(&keys);
        ZTDiscard(m_treeData->SelectComponents(keys), "components not in the tree stay unselected there");
    } else if (m_thumbnails && m_thumbnails->GetData() == m_mediaData.get()) {
        ZTDiscard(m_mediaData->GetSelectedKeys(keys), "none selected selects none");
        ZTDiscard(m_treeData->SelectMultimediaLinks(m_mediaData->GetMediaType(), keys),
                  "links not in the tree stay unselected there");
    }
}

void PalMobile::SelectCategoryAfterDelete(int32_t category) {
    if (!m_treeData)
        return;
    // The category is selected first because ReloadThumbnails takes its media type from the tree.
    // No force is needed: DeleteSelected has just refreshed, so the images are read again only if
    // the type changed.
    ZTDiscard(m_treeData->SelectCategory(category), "a tree without the category keeps its selection");
    if (const int32_t rc = ReloadThumbnails(0))
        IxErrorAlert(rc);
}

// Without a context the element key stays empty, and the palette is shown for no element instead
// of keeping the old one.
void PalMobile::OnActivate() {
    proKeyObj element;
    if (ModContextPtr context; context)
        context->GetSingleProduct(element);
    ShowElement(element);
}

// A hidden palette is brought up to date when it is shown.
void PalMobile::SetElement(const proKeyObj &element) {
    if (IsShown())
        ShowElement(element);
}

void PalMobile::ShowElement(const proKeyObj &element) {
    if (!m_treeData)
        return;
    // Nodes loaded through another factory are stale.
    const int32_t force = UseCurrentFactory() ? 1 : 0;
    int32_t rc = m_treeData->SetElement(element, force);
    if (rc == 0)
        rc = ReloadThumbnails(force);
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateButtons();
}

// Sets the element already in the tree once more. A changed factory raises force to 1, and a
// caller's force is never lowered.
void PalMobile::Refresh(int32_t force) {
    if (!m_treeData || !IsShown())
        return;
    if (UseCurrentFactory())
        force = 1;
    int32_t rc = m_treeData->SetElement(m_treeData->GetElementKey(), force);
    if (rc == 0)
        rc = ReloadThumbnails(force);
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateButtons();
}

// The tree gives or takes room on its right edge, the thumbnails and the list box on their left
// edge; the outer edges stay. With a bar 6 wide at x 200 the tree ends at 200 and the other two
// start at 206.
void PalMobile::SplitterMoved(int32_t x, int32_t width) {
    if (!m_tree || !m_thumbnails)
        return;
    int32_t l = 0, t = 0, r = 0, b = 0;
    m_tree->GetFrame(l, t, r, b);
    m_tree->SetFrame(l, t, x, b);
    m_thumbnails->GetFrame(l, t, r, b);
    m_thumbnails->SetFrame(x + width, t, r, b);
    if (m_list) {
        m_list->GetFrame(l, t, r, b);
        m_list->SetFrame(x + width, t, r, b);
    }
}

void PalMobile::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr buttons;
    for (const int32_t id :
         {view_pal_mobile::kImagebutton, view_pal_mobile::kSelect, view_pal_mobile::kDelete, view_pal_mobile::kPreview})
        if (buttons.Add(id) != 0)
            return;
    int32_t top = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, buttons, config, width, top)) {
        IxErrorAlert(rc);
        return;
    }
    LayoutControls(width, height, top);
}

// Left edges and widths are taken from the present frames, so a bar the user dragged keeps its
// place through a resize; it moves only when the right side gets too narrow.
void PalMobile::LayoutControls(int32_t width, int32_t height, int32_t top) {
    if (!m_tree || !m_thumbnails || !m_list || !m_split)
        return;
    int32_t l = 0, t = 0, r = 0, b = 0;
    m_split->GetFrame(l, t, r, b);
    const int32_t splitLeft = l, splitWidth = r - l;
    m_tree->GetFrame(l, t, r, b);
    const int32_t treeLeft = l, treeWidth = r - l;
    m_thumbnails->GetFrame(l, t, r, b);
    const int32_t thumbnailsLeft = l;
    m_list->GetFrame(l, t, r, b);
    const int32_t listLeft = l;
    const int32_t tall = std::max(0, height - top);
    // The bar and the right side together must keep kMinSplit. If that were 100, with a bar 6
    // wide, a palette 300 wide and a list starting at 220, then 80 is less than 94: the bar goes
    // to 200 and the right side spans 206 to 300. Its 94 then passes the test, so a second layout
    // at the same size moves nothing.
    if (width - listLeft < kMinSplit - splitWidth) {
        const int32_t x = width - kMinSplit;
        m_split->SetFrame(x, top, x + splitWidth, top + tall);
        m_tree->SetFrame(treeLeft, top, treeLeft + width - kMinSplit, top + tall);
        m_thumbnails->SetFrame(x + splitWidth, top, width, top + tall);
        m_list->SetFrame(x + splitWidth, top, width, top + tall);
        return;
    }
    m_split->SetFrame(splitLeft, top, splitLeft + splitWidth, top + tall);
    m_tree->SetFrame(treeLeft, top, treeLeft + treeWidth, top + tall);
    m_thumbnails->SetFrame(thumbnailsLeft, top, std::max(thumbnailsLeft, width), top + tall);
    m_list->SetFrame(listLeft, top, std::max(listLeft, width), top + tall);
}

// Only the link images take the size, and nothing is redrawn here, so the caller has to refresh
// for it to show.
void PalMobile::SetThumbnailSize(uint16_t size) {
    if (m_mediaData)
        m_mediaData->SetThumbnailSize(size);
}

// Brings the tree to the element that owns the given links and selects them there. Links of
// different elements, or keys of which none leads to a link, leave the shown element alone.
void PalMobile::ShowOverlayLinks(const ZTObjArr &keys) {
    if (!m_treeData || !m_module || !IsShown())
        return;
    const int32_t force = UseCurrentFactory() ? 1 : 0;
    MultyMediaLinkMgr links(m_module->GetFactory());
    proKeyObj element;
    bool common = true;
    for (int32_t i = 0; common && i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const lovKeyObj *>(keys.GetAt(i));
        const OverlayLink *link = key ? links.GetOverlayLink(*key) : nullptr;
        if (!link)
            continue;
        // The first link found sets element and variant; later ones are compared by element number
        // only. Links of (7, 2) and (7, 3) thus count as common and variant 2 is used, while an
        // added link of element 8 ends the search.
        if (element.prokeyi == 0)
            element = proKeyObj(link->GetData().lovprokeyi, link->GetData().lovkavkeyi);
        else if (element.prokeyi != link->GetData().lovprokeyi)
            common = false;
    }
    if (!common || element.prokeyi <= 0)
        return;
    // A link of every variant (0) shows in the tree's element of its own number.
    const proKeyObj shown = m_treeData->GetElementKey();
    // With (7, 2) in the tree, a link of (7, 0) keeps it, a link of (7, 3) loads variant 3, and a
    // link of element 8 loads that element.
    if (force || shown.prokeyi != element.prokeyi ||
        (element.prokavkeyi != 0 && shown.prokavkeyi != element.prokavkeyi))
        if (const int32_t rc = m_treeData->SetElement(element, force)) {
            IxErrorAlert(rc);
            return;
        }
    ZTDiscard(m_treeData->SelectOverlayLinks(keys), "links not in the tree leave its selection as it was");
    if (const int32_t rc = ReloadThumbnails(force))
        IxErrorAlert(rc);
    UpdateButtons();
}

// The kinds of selected node are tried in a fixed order, overlay links first, and Delete serves
// all three. Select is offered only for overlay links while the frames are shown. Create depends
// on the items selected in the layout, not on the tree.
void PalMobile::UpdateButtons() {
    if (!m_treeData)
        return;
    ZTObjArr keys;
    bool remove = false, select = false;
    if (m_treeData->GetSelectedOverlayLinks(keys)) {
        remove = true;
        select = m_module && m_module->AreOverlaysShown();
    } else if (m_treeData->GetSelectedMultimediaLinks(keys) || m_treeData->GetSelectedComponents(keys)) {
        remove = true;
    }
    IxUIDRefList items;
    const bool create = IxDocUtils::GetSelectedItems(items) == 0 && items.GetCount() > 0;
    // A button whose action the palette set withholds stays hidden whatever the selection.
    const auto granted = [this](const IxControl *button) { return IsGrantedBySet(*button); };
    m_create->Show(create && granted(m_create) ? 1 : 0);
    m_select->Show(select && granted(m_select) ? 1 : 0);
    m_delete->Show(remove && granted(m_delete) ? 1 : 0);
    if (m_list)
        m_list->Enable(0);
    // The box is ticked while the overlays are hidden. It is set from the module's state, so a
    // click that did not take effect is undone.
    if (m_hide)
        m_hide->SetChecked(m_module && !m_module->AreOverlaysShown() ? 1 : 0);
}

// The caller must have made sure of m_module and m_treeData. Declining the question returns 0 with
// nothing changed; category stays -1 when nothing deletable was selected, and then no refresh
// follows.
int32_t PalMobile::DeleteSelected(const IxUIDRef &document) {
    ZTObjArr keys;
    const auto confirmed = [] {
        return IxModalAlert(GetTextById(kDeleteQuestion), static_cast<int16_t>(IxAlertYes | IxAlertNo), 2,
                            IxAlertNo) == IxAlertYes;
    };
    int32_t rc = 0, category = -1;
    if (m_treeData->GetSelectedOverlayLinks(keys)) {
        if (!confirmed())
            return 0;
        rc = m_module->DeleteOverlayLinks(document, keys);
        category = mobile_tree::kOverlays;
    } else if (m_treeData->GetSelectedMultimediaLinks(keys)) {
        if (!confirmed())
            return 0;
        const int16_t mediaType = m_treeData->GetSelectedMediaType();
        rc = m_module->RemoveMultimediaLinks(document, keys);
        category = mediaType == 0 ? mobile_tree::kGallery : mobile_tree::kMainAsset;
    } else if (m_treeData->GetSelectedComponents(keys)) {
        if (!confirmed())
            return 0;
        rc = m_module->RemoveMainTextComponents(document, keys);
        category = mobile_tree::kMainText;
    }
    if (rc == 0 && category != -1) {
        // The tree is rebuilt without what went; its category is then the one selected.
        Refresh(1);
        SelectCategoryAfterDelete(category);
    }
    return rc;
}

// Images go to the picture module as one list, each once: links to the images 5, 5 and 8 preview 5
// and 8. Components get a preview palette each, up to PalPreview::kCount, and one already showing
// the component is used again.
int32_t PalMobile::PreviewSelected() {
    ZTObjArr keys;
    if (m_treeData->GetSelectedMultimediaLinks(keys)) {
        MultyMediaLinkMgr links(m_module->GetFactory());
        ZTKeyArr images;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = dynamic_cast<const mlkKeyObj *>(keys.GetAt(i));
            const MultyMediaLink *link = key ? links.GetLink(*key) : nullptr;
            if (link && images.Find(link->GetData().mlkbldkeyi) < 0)
                if (const int32_t rc = images.Add(link->GetData().mlkbldkeyi))
                    return rc;
        }
        ModPictUIPtr pictures;
        return pictures && images.GetCount() > 0 ? pictures->ShowPreviews(images, kImagePreviews) : 0;
    }
    if (!m_treeData->GetSelectedComponents(keys))
        return 0;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount() && i < PalPreview::kCount; ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i));
        if (!key)
            continue;
        int32_t number = FindPreviewShowing(key->komkeyi, key->komkavkeyi, PalPreview::kComponent);
        if (number < 0)
            number = NextPreviewNumber();
        if (PalPreview *palette = FindPreview(number))
            rc = palette->ShowElementComponent(m_treeData->GetElementKey(), *key);
    }
    return rc;
}

// Splitter and selection events are handled before the front document is asked for, because they
// concern only the palette. The button actions need a document and stop silently without one.
void PalMobile::OnControlEvent(int32_t widgetId, int32_t event) {
    IxUIDRef document;
    if (widgetId == view_pal_mobile::kSplit) {
        if (m_split) {
            int32_t left = 0, top = 0, right = 0, bottom = 0;
            m_split->GetFrame(left, top, right, bottom);
            SplitterMoved(left, right - left);
        }
        return;
    }
    if (widgetId == kTree && event == kTreeSelectionChanged) {
        if (const int32_t rc = OnTreeSelection())
            IxErrorAlert(rc);
        UpdateButtons();
        return;
    }
    if (widgetId == view_pal_mobile::kThumbnails && event == kThumbnailSelectionChanged) {
        OnThumbnailSelection();
        UpdateButtons();
        return;
    }
    if (!m_module || !m_treeData || !IxDocUtils::GetFrontDocument(document))
        return;
    int32_t rc = 0;
    ZTObjArr keys;
    if (widgetId == view_pal_mobile::kHideOverlays) {
        // The module's state decides, not the box's.
        rc = m_module->AreOverlaysShown() ? m_module->HideOverlayBoxes(document) : m_module->ShowOverlayBoxes(document);
    } else if (widgetId == view_pal_mobile::kSelect) {
        if (m_treeData->GetSelectedOverlayLinks(keys))
            rc = m_module->SelectOverlayBoxes(document, keys);
    } else if (widgetId == view_pal_mobile::kDelete) {
        rc = DeleteSelected(document);
    } else if (widgetId == view_pal_mobile::kPreview) {
        rc = PreviewSelected();
    } else if (widgetId == view_pal_mobile::kImagebutton) {
        IxUIDRefList items;
        ModContextPtr context;
        proKeyObj element;
        if (context)
            context->GetSingleProduct(element);
        if (context && IxDocUtils::GetSelectedItems(items) == 0 && items.GetCount() > 0)
            rc = m_module->CreateOverlayLink(document, element, items);
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateButtons();
}

// Tells whether a drag of this kind may be dropped at the point, and fills in the element and
// media type it would go to; both count only when it returns true. DragOver and Drop share it, so
// they accept by the same rules. For components the media type stays -1.
bool PalMobile::DropTarget(const ZTRealPoint &point, int32_t kind, proKeyObj &element, int16_t &mediaType,
                           bool highlight) {
    if (!m_treeData || !m_tree || !m_mediaData || !m_thumbnails)
        return false;
    const bool components = kind == kComponentDrag || kind == kLayoutComponentDrag;
    if (!components && kind != kImageDrag && kind != kImagesDrag)
        return false;
    mediaType = -1;
    const int32_t at = FindControlAt(point.x, point.y);
    int32_t left = 0, top = 0;
    if (at == kTree) {
        element = m_treeData->GetElementKey();
        if (element.prokeyi == 0)
            return false;
        m_tree->GetPosition(left, top);
        const int32_t row = m_tree->GetNodeAtPoint(point.x - left, point.y - top);
        bool target = false;
        if (components) {
            target = m_treeData->GetCategoryOfRow(row) == mobile_tree::kMainText;
        } else {
            mediaType = m_treeData->GetMediaTypeOfRow(row);
            // The main asset (type 1) is a single image, so a drag of several is refused there,
            // while one dragged image is accepted.
            target = mediaType != -1 && !(kind == kImagesDrag && mediaType == 1);
        }
        if (target && highlight)
            m_tree->SetDropNode(row);
        return target;
    }
    if (at != view_pal_mobile::kThumbnails)
        return false;
    if (components) {
        if (!ShowsComponents())
            return false;
        element = m_compData->GetElement();
    } else {
        if (m_thumbnails->GetData() != m_mediaData.get())
            return false;
        element = m_mediaData->GetElementKey();
        mediaType = m_mediaData->GetMediaType();
        if (mediaType == -1 || (kind == kImagesDrag && mediaType == 1))
            return false;
    }
    if (element.prokeyi == 0)
        return false;
    if (highlight) {
        m_thumbnails->GetPosition(left, top);
        // The whole list is a target, so a point between items is accepted too; it only yields -1
        // and marks nothing.
        const int32_t item = m_thumbnails->GetItemAtPoint(point.x - left, point.y - top);
        m_thumbnails->SetDropItem(item, item != -1 ? 1 : 0);
    }
    return true;
}

void PalMobile::ClearDropHighlight() {
    if (m_thumbnails && (m_thumbnails->GetDropItem() != -1 || m_thumbnails->GetDropMark() != 0))
        m_thumbnails->SetDropItem(-1, 0);
    if (m_tree && m_tree->GetDropNode() != -1)
        m_tree->SetDropNode(-1);
}

void PalMobile::DragLeave(IxStorageReader &data) {
    (void)data;
    ClearDropHighlight();
}

// A first test by kind alone, which relies on the accepted kinds being numbered in one run from
// kComponentDrag to kImagesDrag. The place is judged later by DropTarget, which tests the kinds
// one by one.
int32_t PalMobile::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    (void)target;
    const int32_t kind = data.GetType();
    return kind >= kComponentDrag && kind <= kImagesDrag ? 1 : 0;
}

int32_t PalMobile::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    proKeyObj element;
    int16_t type = -1;
    // The old mark goes first, so moving from a valid row to an invalid one leaves none behind.
    // The cursor is written only when the drop would be accepted.
    ClearDropHighlight();
    if (!DropTarget(point, data.GetType(), element, type, true))
        return 0;
    cursor = kDropFeedback;
    return 1;
}

void PalMobile::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    IxUIDRef document;
    proKeyObj element;
    int16_t type = -1;
    const int32_t kind = data.GetType();
    ClearDropHighlight();
    if (!m_module || !IxDocUtils::GetFrontDocument(document) || !DropTarget(point, kind, element, type, false))
        return;
    int32_t rc = 0;
    // The message type follows the drag kind: a component carries its key and variant, a single
    // image one key, several images a key array. DropTarget has refused every other kind, so the
    // last branch sees image lists only.
    if (kind == kComponentDrag || kind == kLayoutComponentDrag) {
        KeyMessage message(kind);
        if ((rc = data.Read(message)) == 0)
            rc = m_module->AssignMainTextComponent(document, element, komKeyObj(message.m_key, message.m_secondKey));
    } else if (kind == kImageDrag) {
        KeyMessage message(kind);
        ZTKeyArr images;
        if ((rc = data.Read(message)) == 0 && (rc = images.Add(message.m_key)) == 0)
            rc = m_module->AddMultimediaLinks(document, element, type, images);
    } else {
        KeyArrMessage message(kind);
        if ((rc = data.Read(message)) == 0)
            rc = m_module->AddMultimediaLinks(document, element, type, message.m_keys);
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalMobile::LoadSettings(ZTWConfig &config) {
    int32_t x = 0;
    ZTDiscard(config.GetLong("VertSplitterX", x, 0), "a missing key changes nothing");
    // Zero stands for no saved position, and the present frames then stay.
    if (x == 0 || !m_split)
        return;
    int32_t l = 0, t = 0, r = 0, b = 0;
    m_split->GetFrame(l, t, r, b);
    // The thumbnails keep at least as much room as the tree.
    int32_t width = 0, height = 0;
    GetSize(width, height);
    // The lower limit is applied first and the upper one last, so in a palette too narrow for both
    // the right side wins. If kMinSplit were 100, with a bar of 6 and a width of 300, a saved 250
    // becomes 194.
    m_splitX = std::max(x, static_cast<int32_t>(kMinSplit));
    if (width > 0)
        m_splitX = std::min(m_splitX, width - (r - l) - kMinSplit);
    // Kept aside because l and r are overwritten by the frames read next.
    const int32_t splitWidth = r - l;
    m_split->MoveTo(m_splitX, t);
    if (m_tree) {
        m_tree->GetFrame(l, t, r, b);
        m_tree->SetFrame(l, t, l + m_splitX, b);
    }
    // The thumbnails start after the bar with the list box: left where they were, the tree would
    // cover them or a gap would open beside the bar until it is dragged.
    for (IxControl *right : {static_cast<IxControl *>(m_list), static_cast<IxControl *>(m_thumbnails)})
        if (right) {
            right->GetFrame(l, t, r, b);
            right->SetFrame(m_splitX + splitWidth, t, std::max(m_splitX + splitWidth, width), b);
        }
}

// The bar's own position is stored, not m_splitX, because neither dragging nor layout updates that
// member.
void PalMobile::SaveSettings(ZTWConfig &config) {
    if (!m_split)
        return;
    int32_t x = 0, y = 0;
    m_split->GetPosition(x, y);
    ZTDiscard(config.SetLong(ZTWString(u"VertSplitterX"), x), "an unwritable setting keeps the old one");
}
