// The component-template palette's views: their layout, showing and hiding them, their settings,
// and the drags out of them.
#include "modules/templateui/PalCompTemplate.h"
#include "modules/templateui/PalCompTemplateMakers.h"

#include "app/core/DataSetArrMessage.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/Element.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/ui/ControlGeometry.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "datamodel/thiData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/templates/CompTemplateDataProvider.h"
#include "modules/templates/CompTemplateKinds.h"

#include <algorithm>
#include <string>

namespace pal_comp_template_views {

// Upper limit for the height to which the two toggles grow the palette. What does not fit is taken
// off the view being opened, not off the one already shown.
constexpr int32_t kMaxPaletteHeight = 1000;
// The text tool's bit of the active tool kinds; the template type of copy-text boxes.
constexpr int16_t kTextToolBit = 2;
constexpr int16_t kBoxTemplateType = 4;

// The window's settings section seen as the 8-bit configuration the view state is kept in.
class SettingsConfig final : public ZTConfig {
public:
    // Only a reference is kept, so the ZTWConfig must outlive the adapter; LoadSettings and
    // SaveSettings each build one on the stack for a single call.
    explicit SettingsConfig(ZTWConfig &settings) : m_settings(settings) {}
    // Widens the key and the fallback, reads through the wide configuration and narrows the
    // answer. A null fallback counts as empty text. When the wide read answers 0, out receives the
    // fallback and the result is 0 even if the fallback has text, so the result is the length of a
    // stored value, not always the length of out.
    int32_t GetString(const char *key, ZTString &out, const char *fallback) override {
        ZTWString value;
        const std::u16string wideKey(key, key + std::char_traits<char>::length(key));
        const char *none = fallback ? fallback : "";
        const std::u16string wideFallback(none, none + std::char_traits<char>::length(none));
        if (!m_settings.GetString(ZTWString(wideKey.c_str()), value, wideFallback.c_str())) {
            out = ZTString(none);
            return 0;
        }
        std::string narrow;
        for (int32_t i = 0; i < value.GetLength(); ++i)
            narrow.push_back(static_cast<char>(value.GetAt(i) < 0x80 ? value.GetAt(i) : '?'));
        out = ZTString(narrow.c_str());
        return out.GetLength();
    }
    // Key and value are measured before they are widened, so neither may be null. Widening goes
    // char by char, which is exact for ASCII.
    int32_t SetString(const char *key, const char *value) override {
        const std::u16string wideKey(key, key + std::char_traits<char>::length(key));
        const std::u16string wideValue(value, value + std::char_traits<char>::length(value));
        // The raw write answers 0 when it took the value.
        return m_settings.SetString(ZTWString(wideKey.c_str()), ZTWString(wideValue.c_str())) == 0 ? 1 : 0;
    }
    // Nothing is pending at this point: SetString has already handed each value to m_settings.
    int32_t Save() override { return 0; }

private:
    ZTWConfig &m_settings;
};

using control_geometry::Height;
using control_geometry::Width;
using control_geometry::X;
using control_geometry::Y;

// Enabled state and visibility change together, so a view or split bar hidden by a toggle is also
// disabled.
void ShowControl(IxControl *control, int32_t show) {
    control->Enable(show);
    control->Show(show);
}

// The front document is a template document: it carries the template's slug and, unlike a
// database document that names its template, no document slug.
bool FrontIsTemplateDocument() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return false;
    VgbSlug slug;
    DokSlug document;
    // Both lookups count as successful only when they answer 1. The template slug must be there
    // with a key other than 0, while the document slug must not be there at all.
    return IxSlugUtils::GetSlugUnchecked(front, slug) == 1 && slug.vgbkey != 0 &&
           IxSlugUtils::GetSlugUnchecked(front, document) != 1;
}

// A copy text goes in at the text cursor: the text tool in the one selected text frame, not a
// text on a path, for the one current product unless its element is of kind 2.
bool CopyTextFitsSelection(DataModelFactory *factory, IModContext *context) {
    // The cheap tests come first: the tool bit and the context are checked before the selection or
    // any product is fetched.
    if ((IxLayoutUtils::GetActiveToolKinds() & kTextToolBit) == 0 || !context)
        return false;
    // The list is judged by its count alone. The count test must stay in front of the GetAt(0)
    // calls, which rely on there being exactly one entry.
    IxUIDRefList selected;
    ZTDiscard(IxDocUtils::GetSelectedItems(selected), "nothing selected: an empty list");
    if (selected.GetCount() != 1 || !IxLayObjUtils::IsTextFrame(*selected.GetAt(0)) ||
        IxLayObjUtils::HasPathText(*selected.GetAt(0)))
        return false;
    ZTObjArr products;
    context->GetProducts(products);
    if (products.GetCount() != 1)
        return false;
    // An entry that is no proKeyObj leaves product null and counts as a product without a known
    // element.
    const auto *product = dynamic_cast<const proKeyObj *>(products.GetAt(0));
    const Element *element = product ? ClientElementMgr(factory).FindElement(*product, 0) : nullptr;
    // An element that cannot be found does not forbid the text. The box test below decides the
    // other way round: there the element must be found and be of kind 2.
    return !element || !element->IsKindTwo();
}

// A copy-text box goes to any element when the central setting says so, else to the single
// current product's element of kind 2.
bool CopyTextBoxFitsElement(DataModelFactory *factory, IModContext *context) {
    // The central setting is asked before the context, so with the setting on a box is accepted
    // even without a context or a current product.
    if (CentralConfig(factory).GetCopytextBoxesAtEveryElement() != 0)
        return true;
    if (!context)
        return false;
    // GetSingleProduct reports through the key: a prokeyi still 0 after the call means there is no
    // single product, and the box is refused.
    proKeyObj single;
    context->GetSingleProduct(single);
    const Element *element = single.prokeyi ? ClientElementMgr(factory).FindElement(single, 0) : nullptr;
    return element && element->IsKindTwo();
}

// Steps of the placement test; the text cursor's test only for the palette's own placement.
int32_t MayPlace(DataModelFactory *factory, const dokKeyObj &document, const ZTObjArr &templates, bool atCursor);

// A drag over a database document asks the user's rights only: where it may land is the drop
// receiver's question. A template that cannot be read is no reason to refuse the others.
bool MayDragTemplates(DataModelFactory *factory, const Document &document, const ZTObjArr &templates) {
    ComponentRightsMgr rights(factory);
    ClientCompTemplateMgr manager(factory);
    for (int32_t i = 0; i < templates.GetCount(); ++i) {
        const auto *key = static_cast<const kypKeyObj *>(templates.GetAt(i));
        const CompTemplate *found = manager.GetCompTemplate(*key, 0, 0);
        if (!found)
            continue;
        // The rights call gives two answers, its return value and out, and kypkvtkeyi chooses
        // between them. With result 0 and out 1, a template whose kypkvtkeyi is 0 passes and one
        // with a key there is refused. Starting out at 0 for each template keeps the previous
        // template's answer from counting for this one.
        int32_t out = 0;
        const int32_t result = found->IsKindOneUnlinked() ? rights.MayModifyTextContent(document.GetDokKey(), &out)
                                                          : rights.MayModifyCompLayout(document.GetDokKey(), &out);
        if ((found->GetData().kypkvtkeyi != 0 ? result : out) == 0)
            return false;
    }
    return true;
}

} // namespace pal_comp_template_views

using namespace pal_comp_template_views;

// Lays the palette out from top to bottom for the given size. The variable bottom carries the next
// free y from the button row through the check box and both popups to the first view, so a new row
// has to advance it too. The info line is hung from the lower edge instead.
void PalCompTemplate::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    if (!m_ready)
        return;
    // The button row: the palette set hides the buttons it switches off and flows the others.
    ZTKeyArr row;
    for (IxImageButton *button : m_buttons)
        if (row.Add(button->GetWidgetId()) != 0)
            return;
    int32_t bottom = 0;
    // This must run before everything below it, because it sets bottom to the end of the button
    // row.
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, row, config, width, bottom)) {
        IxErrorAlert(rc);
        return;
    }
    // Both toggles sit at the right edge, 5 apart and 5 from the border. At width 300 with buttons
    // 20 wide, the tree toggle goes to 300 - 10 - 40 = 250 and the thumbnail toggle to 300 - 5 -
    // 20 = 275. They are part of the row built above, so they can only be moved after it.
    IxImageButton *toggleTree = m_buttons[8], *toggleThumbs = m_buttons[9];
    toggleTree->MoveTo(width - 10 - 2 * Width(toggleTree), Y(toggleTree));
    toggleThumbs->MoveTo(width - 5 - Width(toggleThumbs), Y(toggleThumbs));
    if (m_splitBar->IsVisible()) {
        // Keeps the bar where the user left it as long as room remains on both sides. At height
        // 600 with a bar 6 high, a y of 550 is pulled back to 600 - 114 - 6 = 480 and a y of 150
        // is raised to 200. Both views take their edges from this value further down.
        int32_t y = Y(m_splitBar);
        if (y < 200)
            y = 200;
        else if (y > height - 114 - Height(m_splitBar))
            y = height - 114 - Height(m_splitBar);
        m_splitBar->MoveTo(X(m_splitBar), y);
        m_splitBar->SetSize(width, Height(m_splitBar));
    }
    m_useArticleSelection->MoveTo(X(m_useArticleSelection), bottom);
    m_useArticleSelection->SetSize(width - 5 - X(m_useArticleSelection), Height(m_useArticleSelection));
    bottom += Height(m_useArticleSelection) + 5;
    // A popup follows the palette's width only while fewer than 200 remain for it. With its x at
    // 80, a width of 250 sets it to 155; at a width of 300 there would be 205, and it keeps the
    // size it has.
    const auto placePopup = [&](IxStaticText *label, IxPopup *popup, int32_t y) {
        label->MoveTo(X(label), y);
        popup->MoveTo(X(popup), y);
        if (width - X(popup) - 15 < 200)
            popup->SetSize(width - X(popup) - 15, Height(popup));
    };
    placePopup(m_filterLabel, m_filterPopup, bottom);
    bottom += Height(m_filterPopup) + 5;
    placePopup(m_variantLabel, m_variantPopup, bottom + 5);
    bottom += Height(m_variantPopup) + 5 + 5;
    // The bar separates the views only when both are shown. Then the tree ends at the bar's top
    // and the thumbnails begin below the bar; a view on its own runs from bottom to 14 above the
    // lower edge.
    const bool split = m_splitBar->IsVisible() != 0;
    if (m_tree->IsVisible()) {
        m_tree->MoveTo(X(m_tree), bottom);
        m_tree->SetSize(width - X(m_tree), split ? Y(m_splitBar) - bottom : height - 14 - bottom);
    }
    if (m_thumbnails->IsVisible()) {
        const int32_t top = split ? Y(m_splitBar) + Height(m_splitBar) : bottom;
        m_thumbnails->MoveTo(X(m_thumbnails), top);
        m_thumbnails->SetSize(width - X(m_thumbnails), height - 14 - top);
    }
    m_info->MoveTo(X(m_info), height - Height(m_info));
    m_info->SetSize(width, Height(m_info));
}

// Closing shrinks the palette and opening grows it, so the other view is moved rather than
// squeezed. The split bar is visible only while both views are, and this method and
// ToggleThumbnails must both keep to that, since ApplyPaletteConfig lays out by the bar's
// visibility.
void PalCompTemplate::ToggleTree() {
    if (!m_ready)
        return;
    int32_t width = 0, height = 0;
    GetSize(width, height);
    if (m_tree->IsVisible()) {
        const bool split = m_splitBar->IsVisible() != 0;
        if (split)
            ShowControl(m_splitBar, 0);
        // The height is noted before the tree goes, because the next opening starts from it.
        m_views.treeHeight = Height(m_tree);
        ShowControl(m_tree, 0);
        m_views.showTree = 0;
        const int32_t top = Y(m_tree);
        const int32_t newHeight = split ? top + m_views.thumbsHeight + Height(m_info) : top + Height(m_info);
        if (m_thumbnails->IsVisible())
            m_thumbnails->MoveTo(X(m_thumbnails), top);
        SetSize(width, newHeight);
        m_info->MoveTo(X(m_info), newHeight - Height(m_info));
        return;
    }
    const bool thumbs = m_thumbnails->IsVisible() != 0;
    // The stored height is first raised to the minimum, then cut to what the limit leaves. At
    // palette height 900 with h 300 and a bar of 6, the growth of 306 would give 1206, so it
    // becomes 100 and the tree gets 94. The cut comes last, so it can go below the minimum.
    int32_t h = std::max(m_views.treeHeight, CompTemplatePaletteState::kMinimumHeight);
    const int32_t splitHeight = thumbs ? Height(m_splitBar) : 0;
    int32_t growth = h + splitHeight;
    if (height + growth > kMaxPaletteHeight) {
        growth = kMaxPaletteHeight - height;
        h = growth - splitHeight;
    }
    // The tree opens at the top of whatever follows it: the thumbnails when they are shown,
    // otherwise the info line.
    const int32_t top = thumbs ? Y(m_thumbnails) : Y(m_info);
    if (thumbs) {
        m_splitBar->MoveTo(0, top + h);
        ShowControl(m_splitBar, 1);
    }
    ShowControl(m_tree, 1);
    m_tree->MoveTo(X(m_tree), top);
    m_tree->SetSize(width - X(m_tree), h);
    m_views.showTree = 1;
    SetSize(width, height + growth);
    const int32_t infoTop = height + growth - Height(m_info);
    if (thumbs) {
        const int32_t below = top + h + splitHeight;
        m_thumbnails->MoveTo(X(m_thumbnails), below);
        m_thumbnails->SetSize(width - X(m_thumbnails), infoTop - below);
    }
    m_info->MoveTo(X(m_info), infoTop);
    // The tree takes over what is selected in the thumbnails, so both views show the same
    // selection. ToggleThumbnails does the same in the other direction.
    if (m_provider) {
        ZTObjArr templates;
        m_provider->GetThumbnailSelection(templates);
        ZTDiscard(m_provider->SelectTemplates(templates, ZTObjArr()), "templates not shown stay unselected");
    }
}

// Mirrors ToggleTree for the lower view: the tree keeps its top, and the palette gives up or gains
// height at its lower edge.
void PalCompTemplate::ToggleThumbnails() {
    if (!m_ready)
        return;
    int32_t width = 0, height = 0;
    GetSize(width, height);
    const bool tree = m_tree->IsVisible() != 0;
    if (m_thumbnails->IsVisible()) {
        const bool split = m_splitBar->IsVisible() != 0;
        if (split)
            ShowControl(m_splitBar, 0);
        m_views.thumbsHeight = Height(m_thumbnails);
        ShowControl(m_thumbnails, 0);
        m_views.showThumbs = 0;
        // A palette losing the thumbnails keeps at least 100 for the tree. With the tree at y 200
        // and an info line of 20, the lowest height is 320: the info line then starts at 300 and
        // the tree is 100 high. Without the tree, only the info line's height is added to the
        // tree's y.
        const int32_t lowest = Y(m_tree) + Height(m_info) + (tree ? 100 : 0);
        const int32_t newHeight = std::max(height - m_views.thumbsHeight - (split ? Height(m_splitBar) : 0), lowest);
        SetSize(width, newHeight);
        const int32_t infoTop = newHeight - Height(m_info);
        if (tree)
            m_tree->SetSize(width - X(m_tree), infoTop - Y(m_tree));
        m_info->MoveTo(X(m_info), infoTop);
        return;
    }
    int32_t h = std::max(m_views.thumbsHeight, CompTemplatePaletteState::kMinimumHeight);
    const int32_t splitHeight = tree ? Height(m_splitBar) : 0;
    if (tree) {
        m_splitBar->MoveTo(0, Y(m_tree) + Height(m_tree));
        ShowControl(m_splitBar, 1);
    }
    ShowControl(m_thumbnails, 1);
    m_views.showThumbs = 1;
    int32_t growth = h + splitHeight;
    if (height + growth > kMaxPaletteHeight) {
        growth = kMaxPaletteHeight - height;
        h = growth - splitHeight;
    }
    // The thumbnails are placed from the lower edge upwards. A palette of 500 with h 200, a bar of
    // 6 and an info line of 20 grows to 706, the info line moves to 686 and the thumbnails start
    // at 486.
    SetSize(width, height + growth);
    const int32_t infoTop = height + growth - Height(m_info);
    m_thumbnails->MoveTo(X(m_thumbnails), infoTop - h);
    m_thumbnails->SetSize(width - X(m_thumbnails), h);
    m_info->MoveTo(X(m_info), infoTop);
    if (m_provider) {
        if (const int32_t rc = m_provider->SetContext(m_provider->GetContext(), 1))
            IxErrorAlert(rc);
        // The tree's selection is read only after the provider's context has been set again, and
        // is then applied to the templates and groups together. Failure to set the context is
        // reported but does not stop this step.
        ZTObjArr templates, groups;
        ZTDiscard(m_provider->GetTreeSelection(&templates, &groups, nullptr, nullptr), "nothing selected is no error");
        ZTDiscard(m_provider->SelectTemplates(templates, groups), "templates not shown stay unselected");
    }
}

void PalCompTemplate::LoadSettings(ZTWConfig &config) {
    SettingsConfig ini(config);
    CompTemplatePaletteState stored;
    stored.Load(ini);
    // The heights go in before any toggling, because a view that is opened takes its height from
    // m_views. If the palette is not ready, they are kept and the visibility is left alone.
    m_views.treeHeight = stored.treeHeight;
    m_views.thumbsHeight = stored.thumbsHeight;
    if (!m_ready)
        return;
    // A toggle only flips, so it is called just when the stored state differs from the present
    // one; calling it regardless would turn a correct state into the wrong one.
    if (stored.showThumbs != IsThumbnailsShown())
        ToggleThumbnails();
    if (stored.showTree != IsTreeShown())
        ToggleTree();
}

void PalCompTemplate::SaveSettings(ZTWConfig &config) {
    // Only a visible view is measured; for a hidden one the height noted at closing stays valid. A
    // palette that is not ready has nothing to measure and writes m_views as it stands.
    if (m_ready) {
        if (m_tree->IsVisible())
            m_views.treeHeight = Height(m_tree);
        if (m_thumbnails->IsVisible())
            m_views.thumbsHeight = Height(m_thumbnails);
        m_views.showTree = IsTreeShown();
        m_views.showThumbs = IsThumbnailsShown();
    }
    SettingsConfig ini(config);
    m_views.Save(ini);
}

// Reads the selection of the view the drag starts in. The thumbnails supply templates only and
// leave groups untouched; an unknown source or a missing provider answers 0 and leaves both lists
// as they were.
int32_t PalCompTemplate::DraggedItems(int32_t source, ZTObjArr &templates, ZTObjArr &groups) {
    if (!m_provider)
        return 0;
    if (source == kTree)
        return m_provider->GetTreeSelection(&templates, &groups, nullptr, nullptr);
    if (source == view_pal_comp_template::kThumbnails) {
        m_provider->GetThumbnailSelection(templates);
        return templates.GetCount() > 0 ? 1 : 0;
    }
    return 0;
}

int32_t PalCompTemplate::MayPlaceTemplates(const ZTObjArr &templates) {
    DataModelFactory *factory = Factory();
    const Document *front = factory ? GetFrontDocDbContext(factory) : nullptr;
    // Without a front database document the answer is 0. The true asks for the text cursor's test
    // as well, unlike the entry for drops below.
    return front ? MayPlace(factory, front->GetDokKey(), templates, true) : 0;
}

int32_t MayPlaceCompTemplates(DataModelFactory *factory, const dokKeyObj &document, const ZTObjArr &templates) {
    // A drop puts a copy text into the text frame under the mouse, whatever is selected.
    return MayPlace(factory, document, templates, false);
}

namespace pal_comp_template_views {

// All templates must pass, and the first refusal ends the loop with 0. Unlike in MayDragTemplates,
// a template that cannot be read is a refusal here. An empty list passes once the factory and the
// document key are there.
int32_t MayPlace(DataModelFactory *factory, const dokKeyObj &document, const ZTObjArr &templates, bool atCursor) {
    if (!factory || document.dokkeyi == 0)
        return 0;
    ComponentRightsMgr rights(factory);
    ClientCompTemplateMgr manager(factory);
    ModContextPtr context;
    bool texts = false, others = false;
    for (int32_t i = 0; i < templates.GetCount(); ++i) {
        const auto *key = static_cast<const kypKeyObj *>(templates.GetAt(i));
        const CompTemplate *found = manager.GetCompTemplate(*key, 0, 0);
        if (!found)
            return 0;
        const kypData &row = found->GetData();
        // The row's node kind decides twice: it marks the template as text or other, and later
        // selects which right is asked for. One text followed by one box sets both flags, so the
        // list is refused at the box.
        const bool text = GetCompTemplateNodeKind(row) == comptemplatekinds::kCopyText;
        (text ? texts : others) = true;
        // Copy texts and boxes do not go in together.
        if (texts && others)
            return 0;
        if (text && atCursor && !CopyTextFitsSelection(factory, context.Get()))
            return 0;
        if (row.kyptyps == kBoxTemplateType && !CopyTextBoxFitsElement(factory, context.Get()))
            return 0;
        int32_t out = 0;
        const int32_t result =
            text ? rights.MayModifyTextContent(document, &out) : rights.MayModifyCompLayout(document, &out);
        // A template of a variant type needs the right itself, one without the right in general.
        if ((row.kypkvtkeyi != 0 ? result : out) == 0)
            return 0;
    }
    return 1;
}

} // namespace pal_comp_template_views

// Answers 1 only when a payload was written. What is dragged decides the message kind, so the
// receiver never gets templates and groups in one message.
int32_t PalCompTemplate::GetDragData(int32_t source, IxStorageWriter &data) {
    ZTObjArr templates, groups;
    ZTDiscard(DraggedItems(source, templates, groups), "nothing selected drags nothing");
    // Templates only or groups only.
    if ((templates.GetCount() == 0) == (groups.GetCount() == 0))
        return 0;
    // In a template document both templates and groups may be dragged, and no rights are asked.
    // Elsewhere a database document must be in front, groups are refused and the user's rights
    // decide.
    if (!FrontIsTemplateDocument()) {
        DataModelFactory *factory = Factory();
        const Document *front = factory ? GetFrontDocDbContext(factory) : nullptr;
        if (!front || groups.GetCount() > 0 || !MayDragTemplates(factory, *front, templates))
            return 0;
    }
    DataSetArrMessage payload(templates.GetCount() > 0 ? kDragTemplates : kDragGroups,
                              templates.GetCount() > 0 ? templates : groups);
    return data.Write(payload) == 0 ? 1 : 0;
}
