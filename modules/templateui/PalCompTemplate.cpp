/*
 * Builds the palette's controls and data objects and turns control events into changes of a
 * context shared through ModContextPtr, and changes of that context back into control states.
 * CreateControls must succeed and set m_ready before InitControls makes the node table, loader and
 * provider on which tree and thumbnails rest. A click reaches OnControlEvent, whose handlers read
 * the shared context, change their own fields and write it back. In the other direction
 * ApplyContext compares an incoming context with m_context and refreshes what differs. While the
 * palette is hidden ApplyContext does nothing, and OnShow fetches the current context and applies
 * it then.
 */
#include "modules/templateui/PalCompTemplate.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "app/ui/PaletteButtons.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/templates/CompTemplateDataProvider.h"
#include "modules/templates/CompTemplateImageListData.h"
#include "modules/templates/CompTemplateKinds.h"
#include "modules/templates/CompTemplateTreeLoader.h"
#include "modules/templates/ModVgb.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace pal_comp_template {

using ButtonEntry = PaletteButton;
// In creation order with their tooltips, palette-set actions and icons; the toggles have no action.
constexpr ButtonEntry kButtonEntries[PalCompTemplate::kButtonCount] = {
    {view_pal_comp_template::kImagebutton, 0x6043B, 10207, 20000},
    {view_pal_comp_template::kReadFromDocument, 0x6043D, 10208, 20015},
    {view_pal_comp_template::kPutIntoDocument, 0x6043C, 10209, 20010},
    {view_pal_comp_template::kNewFromDocument, 0x603EF, 10210, 20020},
    {view_pal_comp_template::kDuplicate, 0x6043E, 10211, 23290},
    {view_pal_comp_template::kNewGroup, 0x60446, 10212, 20080},
    {view_pal_comp_template::kEditTree, 0x60447, 10213, 20305},
    {view_pal_comp_template::kDelete, 0x6043F, 10214, 20005},
    {view_pal_comp_template::kToggleTree, 0x6076B, -1, 20200},
    {view_pal_comp_template::kToggleThumbnails, 0x6076C, -1, 20205},
};

// The key is what m_filters stores beside the text. GetSelectedFilter returns it and FilterChanged
// narrows it to 16 bits for the context's typeFilter, so a new key has to fit an int16_t.
struct FilterEntry {
    int32_t key, textId;
};
// Key 0 stands first because FillFilterPopup selects index 0, and because GetSelectedFilter also
// answers 0 when nothing is selected. Both cases then mean the same filter.
constexpr FilterEntry kFilterEntries[] = {
    {0, 0x60005},
    {comptemplatekinds::kLayoutObject, 0x60635},
    {comptemplatekinds::kAnyCopyText, 0x60636},
    {comptemplatekinds::kCopyText, 0x60637},
    {comptemplatekinds::kCopyTextBox, 0x60638},
    {comptemplatekinds::kTextWithBox, 0x60639},
    {comptemplatekinds::kAsset, 0x6063A},
    {comptemplatekinds::kLogo, 0x6063B},
};

// Node kinds and their icons, in the order they are registered.
constexpr int32_t kNodeIcons[][2] = {
    {comptemplatekinds::kGroup, 20050},       {comptemplatekinds::kLayoutObject, 20095},
    {comptemplatekinds::kAnyCopyText, 20110}, {comptemplatekinds::kCopyText, 20190},
    {comptemplatekinds::kCopyTextBox, 20385}, {comptemplatekinds::kTextWithBox, 20110},
    {comptemplatekinds::kAsset, 20090},       {comptemplatekinds::kLogo, 20125},
    {comptemplatekinds::kTable, 20105},
};

constexpr int32_t kNodeBuckets = 101;
constexpr int32_t kCheckBoxText = 0xD80005, kFilterText = 0xD80003, kVariantText = 0xD80004, kAllText = 0x60005;
// An event code has a meaning only together with its widget: 2 is an expanded group when it comes
// from the tree and an activated thumbnail when it comes from the strip. Code 1 is read as a
// changed selection for both.
constexpr int32_t kSelectionChanged = 1, kGroupExpanded = 2, kGroupCollapsed = 3, kTreeDoubleClicked = 4;
// The strip's event of a double-clicked thumbnail.
constexpr int32_t kThumbnailActivated = 2;
constexpr int32_t kMaxHeight = 1000;

// The name of a template's type in the information line; none for other types.
int32_t TypeNameText(const kypData &row) {
    switch (row.kyptyps) {
    case 1:
        // Type 1 is the one type shared by two names, so the node kind has to decide between them.
        // The other types are told apart by kyptyps alone.
        return GetCompTemplateNodeKind(row) == comptemplatekinds::kCopyText ? 0x60056 : 0x60055;
    case 2:
        return 0x60052;
    case 3:
        return 0x60053;
    case 4:
        return 0x60057;
    case 5:
        return 0x60058;
    default:
        return 0;
    }
}

// The common parent of the keys, or false when two differ (or there are none).
bool CommonGroup(const ZTObjArr &parents, thiKeyObj &group) {
    if (parents.GetCount() == 0)
        return false;
    // Comparing each key with the first is enough: 7, 7, 7 gives 7, while 7, 9 stops at the second
    // key. On false the caller's group is left as it was.
    const auto *first = static_cast<const thiKeyObj *>(parents.GetAt(0));
    for (int32_t i = 1; i < parents.GetCount(); ++i)
        if (static_cast<const thiKeyObj *>(parents.GetAt(i))->thikeyi != first->thikeyi)
            return false;
    group = *first;
    return true;
}

// Answers exactly 1 or 0, and 0 for a control not made, because ComputeSizeLimits adds two of
// these answers to count the views shown.
int32_t Visible(const IxControl *control) {
    return control && control->IsVisible() ? 1 : 0;
}

// The size comes back through out parameters preset to 0, so a control that was not made counts as
// having no height in the size limits.
int32_t HeightOf(const IxControl *control) {
    int32_t w = 0, h = 0;
    if (control)
        control->GetSize(w, h);
    return h;
}

int32_t TopOf(const IxControl *control) {
    int32_t x = 0, y = 0;
    if (control)
        control->GetPosition(x, y);
    return y;
}

} // namespace pal_comp_template

using namespace pal_comp_template;

PalCompTemplate::PalCompTemplate(IModuleApp &app, ModVgb *module)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleText, kConfigId), m_module(module) {}

// The provider first, then the loader, then the node table; the controls let go of them before.
PalCompTemplate::~PalCompTemplate() {
    // Both views are tested because CreateControls can end before they are made. The module is not
    // deleted here, as the palette only borrows it.
    if (m_tree)
        m_tree->SetController(nullptr);
    if (m_thumbnails)
        m_thumbnails->SetData(nullptr);
    delete m_provider;
    delete m_loader;
    delete m_nodes;
}

PalCompTemplate *MakePalCompTemplate(IModuleApp &app, ModVgb *module) {
    return new (std::nothrow) PalCompTemplate(app, module);
}

// Asked anew at each use instead of being kept in a member, since the data model can appear after
// the palette was made. The answer can be null, so callers test it or hand it on to the provider.
DataModelFactory *PalCompTemplate::Factory() const {
    return GetApp().GetDataModelFactory();
}

void PalCompTemplate::CreateControls() {
    if (!MakePaletteButtons(this, std::span<const ButtonEntry>(kButtonEntries), m_buttons)) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    m_useArticleSelection = new (std::nothrow)
        IxCheckBox(this, view_pal_comp_template::kUseCurrentArticleSelectionForPlaceholder, kCheckBoxText);
    m_filterLabel = new (std::nothrow) IxStaticText(this, view_pal_comp_template::kFilter, kFilterText);
    m_filterPopup = new (std::nothrow) IxPopup(this, view_pal_comp_template::kFilterPopup);
    m_variantLabel = new (std::nothrow) IxStaticText(this, view_pal_comp_template::kVariant, kVariantText);
    m_variantPopup = new (std::nothrow) IxPopup(this, view_pal_comp_template::kVariantPopup);
    m_tree = new (std::nothrow) IxTreeCtrl(this, kTree);
    m_splitBar = new (std::nothrow) IxSplitBar(this, view_pal_comp_template::kSplitbar);
    m_thumbnails = new (std::nothrow) IxImageList(this, view_pal_comp_template::kThumbnails);
    m_info = new (std::nothrow) IxStaticText(this, view_pal_comp_template::kInfo, 0);
    // All controls are made first and tested together here, so that nothing is attached while one
    // is missing. A control added to the palette must also be entered in this list, or its failed
    // allocation goes unnoticed.
    IxControl *const controls[] = {
        m_useArticleSelection, m_filterLabel, m_filterPopup, m_variantLabel, m_variantPopup, m_tree, m_splitBar,
        m_thumbnails,          m_info};
    for (IxControl *control : controls)
        if (!control) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
    if (const int32_t rc = AttachButtonsAndControls(m_buttons, controls, m_splitBar, 200, 120)) {
        IxErrorAlert(rc);
        return;
    }
    // Set as the last step only. After an early return it stays 0, and InitControls, OnShow and
    // ApplyContext then leave at once instead of using null controls.
    m_ready = 1;
}

void PalCompTemplate::InitControls() {
    if (!m_ready)
        return;
    ShowPaletteButtonPictures(std::span<const ButtonEntry>(kButtonEntries), m_buttons);
    DataModelFactory *factory = Factory();
    // Each object needs the one before it, so a failed allocation makes the rest of the chain null
    // and ends as ALLOCERR below. What was made until then stays in the members and is freed by
    // the destructor.
    m_nodes = new (std::nothrow) ZTObjHashTable(kNodeBuckets);
    m_loader = m_nodes ? new (std::nothrow) CompTemplateTreeLoader(factory, m_nodes) : nullptr;
    m_provider = m_loader ? new (std::nothrow) CompTemplateDataProvider(factory, m_nodes, m_loader) : nullptr;
    int32_t rc = m_provider ? m_provider->CreateThumbnailData() : ZTErr::ALLOCERR;
    // After the first failure the loop runs on without registering more icons, and rc keeps that
    // first code for the alert at the end.
    for (const auto &icon : kNodeIcons)
        if (rc == 0)
            rc = m_provider->AddNodeIcon(icon[0], icon[1]);
    // The views get what was made, whatever failed.
    m_tree->SetMultiSelect(1);
    m_tree->SetAllowSelectExtend(1);
    if (m_provider) {
        m_tree->SetController(m_provider);
        m_thumbnails->SetData(m_provider->GetThumbnailData());
    }
    m_useArticleSelection->SetChecked(m_module ? m_module->GetUseCurrentArticleSelection() : 0);
    ModContextPtr context;
    // Without a context module m_context keeps its default values, and the popups are filled from
    // those.
    if (context)
        context->GetCompTemplateContext(m_context);
    // Only the popups are filled from the context here. The provider receives it in ApplyContext,
    // which runs when the palette is shown and calls the provider even if the context equals
    // m_context.
    if (rc == 0) {
        FillFilterPopup();
        rc = FillVariantPopup(m_context.vgbKey, m_context.editMode);
    }
    SelectVariantEntry(m_context.kvtKey.kvtkeyi);
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalCompTemplate::FillFilterPopup() {
    m_filters.Clear();
    // A failed Add ends the filling, and the popup shows the entries added so far. m_filters has
    // to stay in step with the popup's rows, because a selected row index is turned into a key
    // through it.
    for (const FilterEntry &entry : kFilterEntries)
        if (m_filters.Add(GetTextById(entry.textId), entry.key) != 0)
            break;
    m_filterPopup->SetItems(m_filters, 0);
}

int32_t PalCompTemplate::FillVariantPopup(const vgbKeyObj &docTemplate, int32_t edit) {
    // Read before m_variants is cleared, since the selected index is turned into its key through
    // that very list.
    const int32_t previous = GetSelectedVariant();
    int32_t wanted = m_variantPopup->GetSelectedIndex() >= 0 ? previous : 0;
    m_variants.Clear();
    int32_t rc = 0;
    DataModelFactory *factory = Factory();
    // With no factory or a document key of 0 nothing is looked up. The popup is then emptied and
    // rc stays 0, so having no template document is not an error.
    const DocTemplate *found =
        factory && docTemplate.vgbkeyi ? DocTemplateMgr(factory).FindTemplate(docTemplate, edit) : nullptr;
    if (found) {
        LanguageContext language;
        ModContextPtr context;
        if (context)
            context->GetLanguage(language);
        const vgbData &row = found->GetData();
        const int32_t clusters = ClientCluMgr(factory).CountByKty(ktyKeyObj(row.vgbktykeyi));
        // The variant types are listed when the catalogue type has no clusters or the template
        // belongs to one. A template without a cluster, of a type that has clusters, gets the
        // single entry with key 0.
        if (clusters == 0 || row.vgbcltkeyi != 0)
            rc = found->GetVariantTypeNames(language.m_contentLanguage, m_variants);
        else
            rc = m_variants.Add(GetTextById(kAllText), 0);
        // Outside edit mode the template's own variant type takes precedence over the earlier
        // selection, unless its key is 0. In edit mode the user's earlier choice is kept if it is
        // still listed.
        if (edit == 0)
            wanted = found->GetKvtKey().kvtkeyi ? found->GetKvtKey().kvtkeyi : wanted;
    }
    // With listed keys 3, 5, 8 and 5 wanted, index 1 is selected. If 5 is no longer listed,
    // FindKey gives a negative index and the first entry is taken.
    const int32_t at = m_variants.FindKey(wanted);
    m_variantPopup->SetItems(m_variants, at >= 0 ? at : 0);
    return rc;
}

// A key that is not listed leaves the popup's selection as it is, so the entry chosen by
// FillVariantPopup stands.
void PalCompTemplate::SelectVariantEntry(int32_t key) {
    if (const int32_t at = m_variants.FindKey(key); at >= 0)
        m_variantPopup->SetSelectedIndex(at);
}

void PalCompTemplate::SelectFilterEntry(int32_t key) {
    if (const int32_t at = m_filters.FindKey(key); at >= 0)
        m_filterPopup->SetSelectedIndex(at);
}

int32_t PalCompTemplate::GetSelectedFilter() const {
    const int32_t at = m_filterPopup ? m_filterPopup->GetSelectedIndex() : -1;
    return at >= 0 ? m_filters.GetKeyAt(at) : 0;
}

int32_t PalCompTemplate::GetSelectedVariant() const {
    const int32_t at = m_variantPopup ? m_variantPopup->GetSelectedIndex() : -1;
    return at >= 0 ? m_variants.GetKeyAt(at) : 0;
}

void PalCompTemplate::OnLanguageChanged() {
    if (!m_ready)
        return;
    // Saved because FillFilterPopup selects index 0 again. The index can be reused after a
    // language change, as the entries come from a fixed table in a fixed order and only their
    // texts differ.
    const int32_t index = m_filterPopup->GetSelectedIndex();
    FillFilterPopup();
    if (index > 0)
        m_filterPopup->SetSelectedIndex(index);
}

void PalCompTemplate::ShowTemplateInfo(const kypKeyObj &key) {
    if (!m_ready || !IsShown() || key.IsEqual(m_lastShown))
        return;
    // Tells an empty text that should clear the line from a template that was not found. Key 0
    // clears the line, while a failed lookup leaves the earlier text standing.
    bool made = false;
    ZTWString text;
    if (key.kypkeyi != 0) {
        DataModelFactory *factory = Factory();
        const CompTemplate *found =
            factory ? ClientCompTemplateMgr(factory).GetCompTemplate(key, m_context.editMode, 0) : nullptr;
        if (found) {
            made = true;
            const kypData &row = found->GetData();
            if (const int32_t name = TypeNameText(row))
                text = GetTextById(name);
            // Copy texts are shown by their type name alone, the other kinds with their size as
            // well.
            if (GetCompTemplateNodeKind(row) != comptemplatekinds::kCopyText) {
                char size[80];
                // The sizes are fixed-point numbers with 65536 to the point: 4718592 by 2392064 is
                // shown as 72.00pt x 36.50pt.
                std::snprintf(size, sizeof size, "; %.2fpt x %.2fpt", row.kypwidi / 65536.0, row.kypheii / 65536.0);
                std::u16string wide(size, size + std::strlen(size));
                text.Append(wide.c_str());
            }
        }
    } else {
        made = true;
    }
    m_lastShown = key;
    if (made) {
        m_infoText = text;
        m_info->SetText(text);
    }
}

ZTWString PalCompTemplate::GetInfoText() const {
    return m_infoText;
}

void PalCompTemplate::TreeSelectionChanged() {
    if (!m_provider)
        return;
    ZTObjArr templates, groups, parents;
    ZTDiscard(m_provider->GetTreeSelection(&templates, &groups, &parents, nullptr), "nothing selected is no error");
    // Three outcomes follow. Templates of one group, with no group selected, make that group
    // current and are published. A single group alone becomes current with no templates published.
    // Any other mix leaves group 0 and an empty list, so an earlier selection does not linger in
    // the context module.
    thiKeyObj current(0);
    ZTObjArr published;
    thiKeyObj common(0);
    if (groups.GetCount() == 0 && CommonGroup(parents, common)) {
        current = common;
        // Short of memory nothing is published.
        if (ZTObjArr copies; copies.AddCopies(templates) == 0)
            ZTDiscard(published.TakeAll(copies), "short of memory nothing is published");
    } else if (groups.GetCount() == 1 && templates.GetCount() == 0) {
        current = *static_cast<const thiKeyObj *>(groups.GetAt(0));
    }
    // Starts from the provider's own context and changes just the group, so document, variant type
    // and filter stay as they were for the thumbnails.
    CompTemplateContext withGroup(m_provider->GetContext());
    withGroup.thiKey = current;
    if (const int32_t rc = m_provider->SetContext(withGroup, IsThumbnailsShown()))
        IxErrorAlert(rc);
    ModContextPtr context;
    if (context) {
        // The shared context is read again right before it is written, so that only its group
        // changes and fields set by others survive.
        CompTemplateContext shared;
        context->GetCompTemplateContext(shared);
        shared.thiKey = current;
        context->SetCompTemplateContext(shared);
        context->SetCompTemplates(published);
    }
    // The information line describes exactly one template. For none or several the default key is
    // passed, which clears the line.
    ShowTemplateInfo(templates.GetCount() == 1 ? *static_cast<const kypKeyObj *>(templates.GetAt(0)) : kypKeyObj());
}

void PalCompTemplate::ThumbnailSelectionChanged() {
    if (!m_provider)
        return;
    ZTObjArr templates;
    m_provider->GetThumbnailSelection(templates);
    // Only the template list is published here. The group in the shared context stays the one
    // chosen in the tree, since selecting thumbnails does not leave that group.
    ModContextPtr context;
    if (context)
        context->SetCompTemplates(templates);
    ShowTemplateInfo(templates.GetCount() == 1 ? *static_cast<const kypKeyObj *>(templates.GetAt(0)) : kypKeyObj());
}

void PalCompTemplate::FilterChanged() {
    ModContextPtr context;
    if (!context)
        return;
    CompTemplateContext shared;
    context->GetCompTemplateContext(shared);
    shared.typeFilter = static_cast<int16_t>(GetSelectedFilter());
    context->SetCompTemplateContext(shared);
}

void PalCompTemplate::VariantChanged() {
    ModContextPtr context;
    // An empty popup has no selected index. Without this test GetSelectedVariant would answer 0
    // and that would be written as if the user had chosen it.
    if (!context || m_variantPopup->GetSelectedIndex() < 0)
        return;
    // Only a template document in front is edited in a variant type of its own choosing.
    const int32_t front = FrontTemplateKey();
    if (front == 0)
        return;
    CompTemplateContext shared;
    context->GetCompTemplateContext(shared);
    // Document key, variant type and edit mode are set together, so the context describes the
    // front template document even if it named another one before.
    shared.vgbKey = vgbKeyObj(front);
    shared.kvtKey = kvtKeyObj(GetSelectedVariant());
    shared.editMode = 1;
    context->SetCompTemplateContext(shared);
}

void PalCompTemplate::OnControlEvent(int32_t widgetId, int32_t event) {
    switch (widgetId) {
    case kTree:
        if (event == kSelectionChanged) {
            TreeSelectionChanged();
            UpdateControls();
        } else if (event == kGroupExpanded || event == kGroupCollapsed) {
            SaveExpandedGroups();
        } else if (event == kTreeDoubleClicked) {
            // As the Edit button does.
            if (const int32_t rc = RunButton(view_pal_comp_template::kImagebutton))
                IxErrorAlert(rc);
            UpdateControls();
        }
        break;
    case view_pal_comp_template::kThumbnails:
        if (event == kSelectionChanged) {
            ThumbnailSelectionChanged();
            UpdateControls();
        } else if (event == kThumbnailActivated) {
            ZTObjArr templates;
            if (m_provider)
                m_provider->GetThumbnailSelection(templates);
            // Opening needs exactly one template. With several selected the double click does
            // nothing but refresh the controls.
            if (templates.GetCount() == 1)
                if (const int32_t rc = EditTemplate(*static_cast<const kypKeyObj *>(templates.GetAt(0))))
                    IxErrorAlert(rc);
            UpdateControls();
        }
        break;
    case view_pal_comp_template::kFilterPopup:
        FilterChanged();
        break;
    case view_pal_comp_template::kVariantPopup:
        VariantChanged();
        break;
    case view_pal_comp_template::kUseCurrentArticleSelectionForPlaceholder:
        if (m_module)
            m_module->SetUseCurrentArticleSelection(m_useArticleSelection->IsChecked());
        break;
    case view_pal_comp_template::kToggleTree:
        ToggleTree();
        break;
    case view_pal_comp_template::kToggleThumbnails:
        ToggleThumbnails();
        break;
    case view_pal_comp_template::kImagebutton:
    case view_pal_comp_template::kReadFromDocument:
    case view_pal_comp_template::kNewFromDocument:
    case view_pal_comp_template::kPutIntoDocument:
    case view_pal_comp_template::kDuplicate:
    case view_pal_comp_template::kNewGroup:
    case view_pal_comp_template::kEditTree:
    case view_pal_comp_template::kDelete:
        // The event code is not looked at for the command buttons. The controls are refreshed
        // after a failure too, because a command may have changed the selection or the document
        // before it stopped.
        if (const int32_t rc = RunButton(widgetId))
            IxErrorAlert(rc);
        UpdateControls();
        break;
    default:
        break;
    }
}

int32_t PalCompTemplate::ApplyContext(const CompTemplateContext &context) {
    // A hidden palette catches up when it is shown.
    if (!m_ready || !IsShown())
        return 0;
    int32_t rc = 0;
    // The variant list is refilled before an entry is selected below, since SelectVariantEntry
    // searches that list. m_context still holds the last applied context here, so changes made
    // while the palette was hidden are noticed now.
    if (!context.vgbKey.IsEqual(m_context.vgbKey) || context.editMode != m_context.editMode)
        rc = FillVariantPopup(context.vgbKey, context.editMode);
    if (rc == 0 && !context.kvtKey.IsEqual(m_context.kvtKey))
        SelectVariantEntry(context.kvtKey.kvtkeyi);
    if (rc == 0 && context.typeFilter != m_context.typeFilter)
        SelectFilterEntry(context.typeFilter);
    if (rc == 0 && m_provider) {
        // The palette may have been made before the login made the session's data model.
        m_provider->SetFactory(Factory());
        // Called even if the context is unchanged, without force, so the provider decides what has
        // to be loaded again.
        rc = m_provider->ApplyContext(context, 0);
    }
    // Comes after the provider has applied the context, because the groups to expand belong to the
    // tree of that document. Without a document there is nothing to restore.
    if (rc == 0 && context.vgbKey.vgbkeyi != 0)
        RestoreExpandedGroups();
    m_context = context;
    // The tree's selection may differ after the context was applied, so it is read again before
    // the information line is set.
    ZTObjArr templates;
    if (m_provider)
        ZTDiscard(m_provider->GetTreeSelection(&templates, nullptr, nullptr, nullptr), "nothing selected is no error");
    ShowTemplateInfo(templates.GetCount() == 1 ? *static_cast<const kypKeyObj *>(templates.GetAt(0)) : kypKeyObj());
    UpdateControls();
    return rc;
}

int32_t PalCompTemplate::Reload(int32_t force) {
    // Force also reloads a hidden palette, while the controls are refreshed below only if it is
    // shown. The popups and m_context are not touched here.
    if (!m_provider || (!force && !IsShown()))
        return 0;
    CompTemplateContext current;
    ModContextPtr context;
    if (context)
        context->GetCompTemplateContext(current);
    m_provider->SetFactory(Factory());
    const int32_t rc = m_provider->ApplyContext(current, force);
    if (IsShown())
        UpdateControls();
    return rc;
}

void PalCompTemplate::SelectTemplates(const ZTObjArr &templates) {
    if (!m_provider || !IsShown())
        return;
    if (templates.GetCount() > 0) {
        ZTDiscard(m_provider->SelectTemplates(templates, ZTObjArr()), "templates not shown stay unselected");
    } else {
        // The selected groups are read first and then selected again with an empty template list.
        // This drops the selected templates while the groups stay selected.
        ZTObjArr groups;
        ZTDiscard(m_provider->GetTreeSelection(nullptr, &groups, nullptr, nullptr), "nothing selected is no error");
        ZTDiscard(m_provider->SelectTemplates(ZTObjArr(), groups), "groups not shown stay unselected");
    }
    UpdateControls();
}

void PalCompTemplate::SetThumbnailSize(int16_t size) {
    if (m_provider)
        m_provider->SetThumbnailSize(size);
}

void PalCompTemplate::SetUseArticleSelection(int32_t flag) {
    if (m_ready && IsShown())
        m_useArticleSelection->SetChecked(flag);
}

void PalCompTemplate::SaveExpandedGroups() {
    if (ConfigW *ini = GetApp().GetConfig())
        CompTemplatePaletteState::SaveExpandedGroups(*ini, m_provider);
}

void PalCompTemplate::RestoreExpandedGroups() {
    if (ConfigW *ini = GetApp().GetConfig())
        CompTemplatePaletteState::RestoreExpandedGroups(*ini, m_provider);
}

void PalCompTemplate::OnShow() {
    if (!m_ready)
        return;
    // The view state is taken from the controls themselves, so m_views matches what is on screen
    // each time the palette is shown.
    m_views.showTree = Visible(m_tree);
    m_views.showThumbs = Visible(m_thumbnails);
    m_useArticleSelection->SetChecked(m_module ? m_module->GetUseCurrentArticleSelection() : 0);
    CompTemplateContext current;
    ModContextPtr context;
    if (context)
        context->GetCompTemplateContext(current);
    // Shown now, whatever the host's panel state says while it shows the panel.
    m_showing = 1;
    // The result is held until m_showing is 0 again, so the flag covers this one call and is
    // already cleared when an alert opens.
    const int32_t rc = ApplyContext(current);
    m_showing = 0;
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalCompTemplate::OnActivate() {
    OnShow();
}

// Either source is enough: m_showing covers the moment in OnShow when the base class may still
// report the panel as hidden. Without it ApplyContext would return early there.
int32_t PalCompTemplate::IsShown() {
    return m_showing || PalBasePalette::IsShown() ? 1 : 0;
}

int32_t PalCompTemplate::IsTreeShown() const {
    return Visible(m_tree);
}

int32_t PalCompTemplate::IsThumbnailsShown() const {
    return Visible(m_thumbnails);
}

int32_t PalCompTemplate::InfoHeight() const {
    return HeightOf(m_info);
}

int32_t PalCompTemplate::TreeTop() const {
    return TopOf(m_tree);
}

void PalCompTemplate::ComputeSizeLimits(int32_t &minWidth, int32_t &minHeight, int32_t &maxWidth,
                                        int32_t &maxHeight) const {
    minWidth = 300;
    maxWidth = 2500;
    const int32_t shown = IsTreeShown() + IsThumbnailsShown();
    if (shown == 2) {
        minHeight = InfoHeight() + 306;
        maxHeight = kMaxHeight;
    } else if (shown == 1) {
        minHeight = TreeTop() + InfoHeight() + 100;
        maxHeight = 894;
    } else {
        minHeight = maxHeight = TreeTop() + InfoHeight();
    }
}

// Copies the result into the limits inherited from the base class. They depend on which views are
// visible, so they are out of date after a view is toggled until this runs again.
void PalCompTemplate::GetSizeLimits() {
    ComputeSizeLimits(m_minWidth, m_minHeight, m_maxWidth, m_maxHeight);
}
