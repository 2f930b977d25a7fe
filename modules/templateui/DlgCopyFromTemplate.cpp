/*
 * Builds the dialog, fills its tabs from the chosen source template and turns the selections made
 * in them into key objects and names for the caller's copier. m_source drives everything:
 * InitControls, LoadSettings and SelectSource set it, and LoadSource then refills the tabs from
 * it. The list of kinds and the tab control mirror each other through the tabs' window ids, which
 * serve as row keys. On OK, CollectSelection reads the tabs back; a failure there empties the
 * copier and becomes the dialog's result. A null m_rider means that the controls could not be
 * built, and the methods that need them test it first.
 */
#include "modules/templateui/DlgCopyFromTemplate.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "base/io/config/ZTWConfig.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/bloData.h"
#include "datamodel/kypData.h"
#include "datamodel/thiData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/stlData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tbfInfoData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxVorgaben.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindowManager.h"
#include "base/core/container/ZTObjArr.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientTbfMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/TemplateCopier.h"
#include "modules/templateui/PalTemplCopyCompTempls.h"
#include "modules/templateui/PalTemplCopyHierarchy.h"
#include "modules/templateui/PalTemplCopySimple.h"
#include "modules/templateui/PalTemplCopyStyle.h"
#include "platform/sys/Memory.h"

#include <new>

namespace dlg_copy_from_template {

// Each simple tab reaches its controls as its first label's id + PalTemplCopySimple's offsets.
using S = PalTemplCopySimple;
// The simple tabs compute their widget ids from a base, so a renumbered resource would make them
// address the wrong controls. These samples from each of the four views stop the build instead.
static_assert(view_table_formats::kAvailable == DlgCopyFromTemplate::kTableFormatsBase + S::kAvailable &&
              view_table_formats::kRemoveAll == DlgCopyFromTemplate::kTableFormatsBase + S::kRemoveAll &&
              view_colors::kSelected == DlgCopyFromTemplate::kColorsBase + S::kSelected &&
              view_colors::kRemoveAll == DlgCopyFromTemplate::kColorsBase + S::kRemoveAll &&
              view_table_styles::kAdd == DlgCopyFromTemplate::kTableStylesBase + S::kAdd &&
              view_table_styles::kRemoveAll == DlgCopyFromTemplate::kTableStylesBase + S::kRemoveAll &&
              view_cell_styles::kRemove == DlgCopyFromTemplate::kCellStylesBase + S::kRemove &&
              view_cell_styles::kRemoveAll == DlgCopyFromTemplate::kCellStylesBase + S::kRemoveAll);

constexpr int32_t kSourceText = 0x940002, kKindsTitle = 0x60702;
constexpr int16_t kKindsWidth = 60;

// tab is both the window id the tab is created under and the key of its row in m_kinds, so a
// selected row leads straight to its tab without a second table.
struct Kind {
    int32_t tab;
    int32_t text;
};
// The rows of the list of kinds, in tab order.
constexpr Kind kKinds[] = {
    {DlgCopyFromTemplate::kCompTemplatesTab, 0x940004},  {DlgCopyFromTemplate::kTableFormatsTab, 0x94000D},
    {DlgCopyFromTemplate::kStylesTab, 0x94000E},         {DlgCopyFromTemplate::kColorsTab, 0x94000F},
    {DlgCopyFromTemplate::kElementLayoutsTab, 0x940010}, {DlgCopyFromTemplate::kPageLayoutsTab, 0x940012},
    {DlgCopyFromTemplate::kTableStylesTab, 0x940014},    {DlgCopyFromTemplate::kCellStylesTab, 0x940015},
};

// A tab the window manager lists is the host's to delete; one it does not list stays ours.
template <class Tab> void DropTab(Tab *&tab, int32_t windowId) {
    // The pointer is compared as well as the id, since another window could be listed under the
    // same id. Without a window manager nobody else can claim the tab, so it is deleted here.
    IxWindowManager *windows = IxWindowManager::Get();
    if (tab && !(windows && windows->FindWindow(windowId) == tab))
        delete tab;
    tab = nullptr;
}

// A key object the copier did not take stays the caller's.
int32_t Hand(TemplateCopier &copier, ZTObject *key, int32_t alreadyHeldIsError) {
    // A null key is a failed psys::New, which lets callers pass the allocation straight in and
    // still get an error code.
    if (!key)
        return ZTErr::ALLOCERR;
    const int32_t rc = copier.AddObject(key);
    if (rc != 0)
        psys::Delete(key);
    // With alreadyHeldIsError 0 a duplicate counts as success, but the new key has been deleted
    // above all the same. For the second template of a folder AddObject reports HSH_DUPKEY, the
    // extra thiKeyObj is freed and 0 comes back.
    return rc == ZTErr::HSH_DUPKEY && !alreadyHeldIsError ? 0 : rc;
}

} // namespace dlg_copy_from_template

namespace dcft = dlg_copy_from_template;

// rowKey is a tab's window id, not a position, so it has to be looked up. An unknown key or
// another column gives an empty text.
ZTWString CopyFromTemplatePanelsData::GetCellText(int32_t columnId, int32_t rowKey) {
    const int32_t at = m_items.FindKey(rowKey);
    return columnId == kColumnId && at >= 0 ? *m_items.GetTextAt(at) : ZTWString();
}

// Rows carry only their key; the view gets the text back through GetCellText. The items must
// therefore be in place before the first AddRow, and the redraw waits until all the rows are
// there.
int32_t CopyFromTemplatePanelsData::SetItems(const LBArray2 &items) {
    if (const int32_t rc = m_items.CopyFrom(items); rc != 0)
        return rc;
    ClearRows();
    for (int32_t i = 0; i < m_items.GetCount(); ++i)
        if (const int32_t rc = AddRow(m_items.GetKeyAt(i)); rc != 0)
            return rc;
    RedrawView();
    return 0;
}

// factory and copier are only kept, never deleted here. The base gets the standard title;
// m_titleTextId replaces it in InitControls. A null copier is allowed: CollectSelection then does
// nothing.
DlgCopyFromTemplate::DlgCopyFromTemplate(ZTUnknown *factory, TemplateCopier *copier, int32_t titleTextId)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_factory(factory), m_copier(copier),
      m_titleTextId(titleTextId) {}

DlgCopyFromTemplate::~DlgCopyFromTemplate() {
    // m_kinds is a member and is destroyed before the IxDialog base. The list must let go of it
    // first, or a list box that lives longer would point at a dead model.
    if (m_kindsList)
        m_kindsList->SetListData(nullptr);
    dcft::DropTab(m_tableFormats, kTableFormatsTab);
    dcft::DropTab(m_colorsTab, kColorsTab);
    dcft::DropTab(m_tableStylesTab, kTableStylesTab);
    dcft::DropTab(m_cellStylesTab, kCellStylesTab);
    dcft::DropTab(m_styles, kStylesTab);
    dcft::DropTab(m_compTemplates, kCompTemplatesTab);
    dcft::DropTab(m_elementLayouts, kElementLayoutsTab);
    dcft::DropTab(m_pageLayouts, kPageLayoutsTab);
}

// One flag for all instances. It is returned by reference so that ShowTab can clear it after the
// first notice.
int32_t &DlgCopyFromTemplate::PageLayoutWarningDue() {
    static int32_t due = 1;
    return due;
}

ZTWString DlgCopyFromTemplate::GetClassName() {
    return ZTWString(u"DlgCopyFromTemplate");
}

// The component-template and style tabs count as present without a look at their pointers; the
// other six only once they have been created.
bool DlgCopyFromTemplate::HasTab(int32_t tabId) const {
    return tabId == kCompTemplatesTab || tabId == kStylesTab || GetSimpleTab(tabId) || GetLayoutTab(tabId);
}

// Null for any other id is what lets RefreshTab and HasTab use this as a test for a layout tab.
PalTemplCopyHierarchy *DlgCopyFromTemplate::GetLayoutTab(int32_t tabId) const {
    return tabId == kElementLayoutsTab ? m_elementLayouts : tabId == kPageLayoutsTab ? m_pageLayouts : nullptr;
}

PalTemplCopySimple *DlgCopyFromTemplate::GetSimpleTab(int32_t tabId) const {
    switch (tabId) {
    case kTableFormatsTab:
        return m_tableFormats;
    case kColorsTab:
        return m_colorsTab;
    case kTableStylesTab:
        return m_tableStylesTab;
    case kCellStylesTab:
        return m_cellStylesTab;
    default:
        return nullptr;
    }
}

// The error comes before the button, so a caller that checks for OK does not see OK when the
// collection failed.
int32_t DlgCopyFromTemplate::GetResult() {
    return m_collectError != 0 ? m_collectError : IxDialog::GetResult();
}

void DlgCopyFromTemplate::CreateControls() {
    auto *label = new (std::nothrow) IxStaticText(this, view_copy_from_template::kTemplate, dcft::kSourceText);
    m_sourcePopup = new (std::nothrow) IxPopup(this, view_copy_from_template::kTemplatePopup);
    m_kindsList = new (std::nothrow) IxListBox(this, kKinds);
    m_rider = new (std::nothrow) IxRider(this, view_copy_from_template::kTabs);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    // The allocations are checked together, so AttachControls is never given a null control.
    int32_t rc = label && m_sourcePopup && m_kindsList && m_rider && ok && cancel
                     ? AttachControls({label, m_sourcePopup, m_kindsList, m_rider, ok, cancel})
                     : ZTErr::ALLOCERR;
    if (rc == 0) {
        // Created in the order component templates, table formats, colours, styles, layouts,
        // table styles, cell styles; added to the tab control in the order of the kinds.
        m_compTemplates = new (std::nothrow) PalTemplCopyCompTempls(m_factory);
        m_tableFormats = new (std::nothrow)
            PalTemplCopySimple(kTableFormatsTab, view_table_formats::kView, kTableFormatsBase, 0x940017, 0x940018);
        m_colorsTab =
            new (std::nothrow) PalTemplCopySimple(kColorsTab, view_colors::kView, kColorsBase, 0x940019, 0x94001A);
        m_styles = new (std::nothrow) PalTemplCopyStyle(m_factory);
        m_elementLayouts = new (std::nothrow) PalTemplCopyHierarchy(m_factory, kElementLayoutsTab);
        m_pageLayouts = new (std::nothrow) PalTemplCopyHierarchy(m_factory, kPageLayoutsTab);
        m_tableStylesTab = new (std::nothrow)
            PalTemplCopySimple(kTableStylesTab, view_table_styles::kView, kTableStylesBase, 0x94001B, 0x94001C);
        m_cellStylesTab = new (std::nothrow)
            PalTemplCopySimple(kCellStylesTab, view_cell_styles::kView, kCellStylesBase, 0x94001D, 0x94001E);
        // One missing tab fails the whole dialog, because LoadSource and CollectInto use the tab
        // pointers without testing them.
        rc = m_compTemplates && m_tableFormats && m_colorsTab && m_styles && m_elementLayouts && m_pageLayouts &&
                     m_tableStylesTab && m_cellStylesTab
                 ? 0
                 : ZTErr::ALLOCERR;
    }
    if (rc == 0) {
        // The tab control is given window ids, not pointers, so each id in kKinds has to be the
        // one its tab was constructed with.
        for (const dcft::Kind &kind : dcft::kKinds)
            if (HasTab(kind.tab))
                m_rider->AddTab(kind.tab);
        m_rider->SelectTab(kCompTemplatesTab);
    }
    if (rc != 0) {
        // Clearing these pointers marks the dialog as not built: InitControls, OnControlEvent,
        // LoadSource and CollectSelection return at once on a null m_rider. Tabs that were already
        // created stay in their members for the destructor.
        m_sourcePopup = nullptr;
        m_kindsList = nullptr;
        m_rider = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgCopyFromTemplate::InitControls() {
    if (!m_rider)
        return;
    if (m_titleTextId != 0)
        SetTitle(GetTextById(m_titleTextId));
    LBArray2 rows;
    int32_t rc = 0;
    for (const dcft::Kind &kind : dcft::kKinds)
        if (rc == 0 && (HasTab(kind.tab)))
            rc = rows.Add(GetTextById(kind.text), kind.tab);
    // Clearing the columns first keeps a repeated InitControls from adding the kinds column twice.
    ZTDiscard(m_kinds.RemoveAllColumns(), "a model without columns has none to remove");
    if (rc == 0)
        rc = m_kinds.AddColumnWithTextId(CopyFromTemplatePanelsData::kColumnId, 0, dcft::kKindsTitle, dcft::kKindsWidth,
                                         -1, -1);
    if (rc == 0)
        rc = m_kinds.SetItems(rows);
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    m_kindsList->SetListData(&m_kinds);
    // Row 0 is the component templates, the first entry of kKinds and the tab that CreateControls
    // selected, so list and tab control start in step.
    m_kindsList->SelectRow(0, 1);
    // The popup index and m_source are set together; both name the first offered template. With no
    // templates offered m_source stays as it was and the popup is disabled below.
    if (m_sources.GetCount() > 0) {
        m_sourcePopup->SetItems(m_sources, 0);
        m_source = vgbKeyObj(m_sources.GetKeyAt(0));
    }
    // With one template or none there is nothing to choose.
    m_sourcePopup->Enable(m_sources.GetCount() > 1 ? 1 : 0);
    // Without settings to read the first offered template is loaded here.
    if (m_source.vgbkeyi != 0)
        if (const int32_t load = LoadSource(); load != 0)
            IxErrorAlert(load);
}

// Has to run after InitControls, which would otherwise put the first offered template back over
// the stored one. The flags are handed to the tabs before the reload at the end, so the reload
// already finds them set.
void DlgCopyFromTemplate::LoadSettings(ZTWConfig &config) {
    int32_t stored = 0;
    ZTDiscard(config.GetLong("SourceVgbKey", stored, 0), "a missing key keeps the first template");
    int32_t flag = 0;
    ZTDiscard(config.GetBool("KypsWithPathes", flag, 0), "a missing key leaves the sorting off");
    if (m_compTemplates)
        m_compTemplates->SetSortFlag(flag);
    // Reset so that the value of the previous key cannot carry over into this one.
    flag = 0;
    ZTDiscard(config.GetBool("ShowPreview", flag, 0), "a missing key leaves the preview off");
    if (m_compTemplates)
        m_compTemplates->SetPreviewFlag(flag);
    const struct {
        const char *key;
        PalTemplCopyHierarchy *tab;
    } sorting[] = {{"ElelaysWithPathes", m_elementLayouts}, {"PageLaysWithPathes", m_pageLayouts}};
    for (const auto &entry : sorting) {
        int32_t on = 0;
        ZTDiscard(config.GetBool(entry.key, on, 0), "a missing key leaves the sorting off");
        if (entry.tab)
            entry.tab->SetSortFlag(on);
    }
    // A stored template is used only if it is still among those offered; 0 means that none was
    // stored. Otherwise the choice made in InitControls stands.
    if (const int32_t at = stored != 0 ? m_sources.FindKey(stored) : -1; at >= 0) {
        m_source = vgbKeyObj(stored);
        if (m_sourcePopup)
            m_sourcePopup->SetSelectedIndex(at);
    }
    // Avoids reading the same template twice. If InitControls loaded 12 and 12 was stored, nothing
    // happens; if 15 was stored and is offered, m_source is 15, differs from 12, and the tabs are
    // filled again.
    if (m_source.vgbkeyi != 0 && m_source.vgbkeyi != m_loadedSource)
        if (const int32_t rc = LoadSource(); rc != 0)
            IxErrorAlert(rc);
}

// Without a source the key is written as 0, which LoadSettings takes as nothing stored. The key
// names must match those read there.
void DlgCopyFromTemplate::SaveSettings(ZTWConfig &config) {
    ZTDiscard(config.SetLong(ZTWString(u"SourceVgbKey"), m_source.vgbkeyi), "settings are kept as far as they go");
    if (m_compTemplates) {
        ZTDiscard(config.SetBool(ZTWString(u"KypsWithPathes"), m_compTemplates->GetSortFlag()), "as above");
        ZTDiscard(config.SetBool(ZTWString(u"ShowPreview"), m_compTemplates->GetPreviewFlag()), "as above");
    }
    if (m_elementLayouts)
        ZTDiscard(config.SetBool(ZTWString(u"ElelaysWithPathes"), m_elementLayouts->GetSortFlag()), "as above");
    if (m_pageLayouts)
        ZTDiscard(config.SetBool(ZTWString(u"PageLaysWithPathes"), m_pageLayouts->GetSortFlag()), "as above");
}

// Colours and the names of table and cell styles all come from the one defaults blob of the source
// template. The colours go to their tab here; the two style lists are only read, and LoadSource
// hands them on.
int32_t DlgCopyFromTemplate::ReadDefaults() {
    // A new object of the running host kind: empty defaults.
    IxVorgaben defaults;
    bloData row;
    int32_t rc = ClientBloMgr(m_factory).LoadByKey(bloKeyObj(m_source.vgbkeyi, 0, 0), row);
    // A template that never stored its defaults offers no colours and no table or cell styles.
    const bool stored = rc == 0;
    // stored was taken before this reset: both not-found codes become success, yet the blob is not
    // read and defaults keeps its initial state. Other errors still end the load.
    if (rc == VESKNGERR_BLO_NOTFOUND || rc == VESKNGERR_BLO_NOT_IN_DB)
        rc = 0;
    if (rc == 0 && stored)
        if (ZTStruct *data = defaults.GetData())
            rc = ReadObjectFromBlob(row.bloblob, *data);
    if (rc != 0)
        return rc;
    // Each colour's key is its index in the defaults, and an index without a colour is skipped, so
    // keys and positions can differ. With colours at 0 and 2 only, the list holds key 0 at
    // position 0 and key 2 at position 1. CollectInto therefore looks names up by key.
    m_colors.Clear();
    for (int32_t i = 0; i < defaults.GetColorCount() && rc == 0; ++i)
        if (const IxColor *color = defaults.GetColor(i))
            rc = m_colors.Add(color->GetName(), i);
    if (rc == 0)
        rc = m_colorsTab->SetItems(m_colors);
    if (rc == 0)
        rc = defaults.GetTableStyleNames(m_tableStyles);
    if (rc == 0)
        rc = defaults.GetCellStyleNames(m_cellStyles);
    return rc;
}

// Fills formats with one entry per format key. Rows arrive either as full tbfData or as
// tbfInfoData, and the two are told apart by their dynamic type.
int32_t DlgCopyFromTemplate::ListTableFormats(int32_t otherCluster, LBArray2 &formats) {
    formats.Clear();
    ZTObjArr rows;
    if (const int32_t rc = ClientTbfMgr(m_factory).LoadTemplateFormats(m_source, rows); rc != 0)
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        // The same format may come once per variant type: rows (7, 3) and (7, 5) give one entry
        // for 7, named after the first row. With otherCluster set both are passed over, as their
        // variant type is not 0.
        if (const auto *row = dynamic_cast<const tbfData *>(rows.GetAt(i))) {
            // A template of another cluster has none of our variant types: only formats for all.
            if (formats.FindKey(row->tbfkeyi) >= 0 || (otherCluster && row->tbfkvtkeyi != 0))
                continue;
            if (const int32_t rc = formats.Add(row->tbfbezc, row->tbfkeyi); rc != 0)
                return rc;
            continue;
        }
        // A template with many formats lists them without their variant types.
        const auto *info = dynamic_cast<const tbfInfoData *>(rows.GetAt(i));
        if (!info || formats.FindKey(info->tbfkeyi) >= 0)
            continue;
        // The info rows lack the variant type, so for another cluster each format costs an extra
        // query. That is why it is done only in this case.
        if (otherCluster) {
            // Only a format that is one row for all variant types.
            ZTObjArr variants;
            const int32_t rc = ClientTbfMgr(m_factory).LoadFormatRows(tbfKeyObj(info->tbfkeyi, 0), variants);
            // A format whose rows are not found is left out; it does not fail the whole list.
            if (rc == VESKNGERR_TBF_NOT_IN_DB)
                continue;
            if (rc != 0)
                return rc;
            // Exactly one row is required, and its variant type must be 0. A single row (7, 3) is
            // rejected, and so is a format with two rows.
            const auto *only = variants.GetCount() == 1 ? dynamic_cast<const tbfData *>(variants.GetAt(0)) : nullptr;
            if (!only || only->tbfkvtkeyi != 0)
                continue;
        }
        if (const int32_t rc = formats.Add(info->tbfbezc, info->tbfkeyi); rc != 0)
            return rc;
    }
    return 0;
}

int32_t DlgCopyFromTemplate::LoadSource() {
    if (!m_rider)
        return 0;
    // Noted before the loading starts, so a template whose load failed is not tried and reported
    // again by LoadSettings.
    m_loadedSource = m_source.vgbkeyi;
    int32_t otherCluster = 0;
    // Without a destination cluster the source counts as being of the same one, and all its
    // formats are offered.
    if (m_cluster.cltkeyi != 0) {
        vgbData row;
        if (const int32_t rc = ClientVgbMgr(m_factory).LoadByKey(m_source, row); rc != 0)
            return rc;
        // A source without a cluster is not foreign either. For destination cluster 2, sources in
        // cluster 0 and 2 give 0, and a source in cluster 3 gives 1.
        otherCluster = row.vgbcltkeyi != 0 && row.vgbcltkeyi != m_cluster.cltkeyi ? 1 : 0;
    }
    // Must come before the style tabs are filled at the end, since it reads m_tableStyles and
    // m_cellStyles for them. Each step returns its first error, which leaves the later tabs with
    // their previous contents.
    if (const int32_t rc = ReadDefaults(); rc != 0)
        return rc;
    LBArray2 formats;
    if (const int32_t rc = ListTableFormats(otherCluster, formats); rc != 0)
        return rc;
    if (const int32_t rc = m_tableFormats->SetItems(formats); rc != 0)
        return rc;
    if (const int32_t rc = m_styles->SetSourceTemplate(m_source, m_variantType); rc != 0)
        return rc;
    for (PalTemplCopyHierarchy *tab : {m_elementLayouts, m_pageLayouts})
        if (const int32_t rc = tab->SetSourceTemplate(m_source); rc != 0)
            return rc;
    if (const int32_t rc = m_compTemplates->SetSourceTemplate(m_source, m_variantType); rc != 0)
        return rc;
    if (const int32_t rc = m_tableStylesTab->SetItems(m_tableStyles); rc != 0)
        return rc;
    return m_cellStylesTab->SetItems(m_cellStyles);
}

// Choosing the current template again causes no reload. After a failed load the error is shown and
// the visible tab is still refreshed, as some tabs may already have new contents.
void DlgCopyFromTemplate::SelectSource(int32_t vgbkeyi) {
    if (vgbkeyi == m_source.vgbkeyi)
        return;
    m_source = vgbKeyObj(vgbkeyi);
    if (const int32_t rc = LoadSource(); rc != 0)
        IxErrorAlert(rc);
    RefreshTab(m_rider->GetCurrentTab());
}

// Only the layout and component-template tabs are refreshed; for the style tab and the simple tabs
// this does nothing.
void DlgCopyFromTemplate::RefreshTab(int32_t tabId) {
    if (PalTemplCopyHierarchy *tab = GetLayoutTab(tabId))
        tab->Refresh();
    else if (tabId == kCompTemplatesTab && m_compTemplates)
        m_compTemplates->Refresh();
}

void DlgCopyFromTemplate::ShowTab(int32_t tabId) {
    if (tabId == kPageLayoutsTab && PageLayoutWarningDue()) {
        // Cleared before the alert opens, so an event that arrives while it is showing cannot
        // raise it a second time.
        PageLayoutWarningDue() = 0;
        ZTDiscard(IxModalAlert(GetTextById(kPageLayoutWarning), IxAlertOk, 1, IxAlertOk), "a notice with OK alone");
    }
    RefreshTab(tabId);
    // The list of kinds follows the tab control. The old row is deselected first, so that only the
    // row of the shown tab stays marked.
    const int32_t row = m_kinds.FindTab(tabId);
    if (row >= 0) {
        m_kindsList->SelectAll(0);
        m_kindsList->SelectRow(row, 1);
    }
}

void DlgCopyFromTemplate::OnControlEvent(int32_t widgetId, int32_t) {
    if (!m_rider)
        return;
    if (widgetId == view_copy_from_template::kTemplatePopup) {
        // The index is checked against m_sources because a popup without a selection has no valid
        // position to look up.
        const int32_t at = m_sourcePopup->GetSelectedIndex();
        if (at >= 0 && at < m_sources.GetCount())
            SelectSource(m_sources.GetKeyAt(at));
    } else if (widgetId == view_copy_from_template::kTabs) {
        ShowTab(m_rider->GetCurrentTab());
    } else if (widgetId == kKinds) {
        const int32_t row = m_kindsList->GetSelectedRow();
        // The comparison with the current tab ends the mutual update: when ShowTab selects the
        // matching row, an event from that selection finds its tab already current and changes
        // nothing. Key 0 stands for no row.
        if (const int32_t tab = row >= 0 ? m_kinds.GetKeyAt(row) : 0; tab != 0 && tab != m_rider->GetCurrentTab()) {
            m_rider->SelectTab(tab);
            RefreshTab(tab);
        }
    }
}

// Expects the copier and all tabs to exist, which CollectSelection ensures through m_copier and
// m_rider. It stops adding at the first error and leaves what was already handed over in the
// copier; clearing that is the caller's part.
int32_t DlgCopyFromTemplate::CollectInto() {
    TemplateCopier &copier = *m_copier;
    copier.SetSource(m_source);
    copier.WithTemplateGroups = m_compTemplates->GetSortFlag();
    copier.WithElementLayoutHierarchy = m_elementLayouts->GetSortFlag();
    copier.WithPageLayoutHierarchy = m_pageLayouts->GetSortFlag();
    int32_t rc = 0;
    const ZTObjArr &templates = m_compTemplates->GetSelection();
    for (int32_t i = 0; i < templates.GetCount() && rc == 0; ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(templates.GetAt(i));
        if (!key)
            continue;
        // The key is copied because the selection stays with the tab, while the copier takes over
        // what it accepts. A template that is already held is an error here, unlike a folder.
        rc = dcft::Hand(copier, psys::New<kypKeyObj>(*key), 1);
        LBObjArr path;
        // Folders are brought along only when the tab sorts by them. If reading the path fails, rc
        // keeps the loop below from running.
        if (rc == 0 && m_compTemplates->GetSortFlag())
            rc = m_compTemplates->GetFolderPath(*key, path);
        // Two templates of one folder bring it once.
        for (int32_t j = 0; j < path.GetCount() && rc == 0; ++j)
            if (const auto *folder = dynamic_cast<const thiKeyObj *>(path.GetDataSet(j)))
                rc = dcft::Hand(copier, psys::New<thiKeyObj>(*folder), 0);
    }
    // One buffer serves all kinds that are chosen by number. Each loop tests rc first, so the
    // contents are not used after a failed read.
    ZTKeyArr keys;
    if (rc == 0)
        rc = m_tableFormats->GetSelectedKeys(keys);
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        rc = dcft::Hand(copier, psys::New<tbfKeyObj>(keys.GetAt(i), -1), 1);
    if (rc == 0)
        rc = m_styles->GetSelectedData().GetAllRowKeys(keys);
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        rc = dcft::Hand(copier, psys::New<stlKeyObj>(keys.GetAt(i), -1), 1);
    // The type of the key, not the tab it came from, decides what is handed over; an object of
    // neither type is passed over.
    for (PalTemplCopyHierarchy *tab : {m_elementLayouts, m_pageLayouts}) {
        const ZTObjArr &chosen = tab->GetSelection();
        for (int32_t i = 0; i < chosen.GetCount() && rc == 0; ++i) {
            const ZTObject *key = chosen.GetAt(i);
            if (const auto *element = dynamic_cast<const rafKeyObj *>(key))
                rc = dcft::Hand(copier, psys::New<rafKeyObj>(*element), 1);
            else if (const auto *page = dynamic_cast<const rasKeyObj *>(key))
                rc = dcft::Hand(copier, psys::New<rasKeyObj>(*page), 1);
        }
    }
    // Colours, table styles and cell styles are handed over by name and number instead of as key
    // objects. Each entry joins a tab, the list that turns its keys back into names and the copier
    // method for that kind.
    const struct {
        PalTemplCopySimple *tab;
        const LBArray2 &names;
        int32_t (TemplateCopier::*add)(const ZTWString &, int32_t);
    } named[] = {{m_colorsTab, m_colors, &TemplateCopier::AddColor},
                 {m_tableStylesTab, m_tableStyles, &TemplateCopier::AddTableStyle},
                 {m_cellStylesTab, m_cellStyles, &TemplateCopier::AddCellStyle}};
    for (const auto &kind : named) {
        if (rc == 0)
            rc = kind.tab->GetSelectedKeys(keys);
        // The name is found by key, not by position: where index 1 has no colour, colour 2 stands
        // at position 1 and its text is read from there. A key missing from the list is skipped.
        for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
            if (const int32_t at = kind.names.FindKey(keys.GetAt(i)); at >= 0)
                rc = (copier.*kind.add)(*kind.names.GetTextAt(at), keys.GetAt(i));
    }
    return rc;
}

// Without a copier or without built controls there is nothing to hand over, and that counts as
// success.
int32_t DlgCopyFromTemplate::CollectSelection() {
    if (!m_copier || !m_rider)
        return 0;
    const int32_t rc = CollectInto();
    // CollectInto may stop halfway with some objects already added. Without this the caller could
    // run a copier that holds only part of the choice.
    if (rc != 0)
        m_copier->ClearSelection();
    return rc;
}

void DlgCopyFromTemplate::OnOk() {
    // Forgets the error of an earlier OK, since GetResult would otherwise go on reporting it.
    m_collectError = 0;
    if (m_source.vgbkeyi != 0)
        if (const int32_t rc = CollectSelection(); rc != 0) {
            IxErrorAlert(rc);
            m_collectError = rc;
        }
    // Runs after a failed collection too: the user has seen the alert, and the caller learns of
    // the error through GetResult. Without a source nothing is collected and the error stays 0.
    IxDialog::OnOk();
}
