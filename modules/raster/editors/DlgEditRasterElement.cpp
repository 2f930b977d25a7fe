/*
 * Runs the modal editor for one element layout and writes the input into the RasterElementEdit it
 * is given. CreateControls builds the controls and then the tab pages, and InitControls fills them
 * from the edit and selects a component row. From then on OnControlEvent drives everything: a new
 * row goes to the rider, which passes it to the page on the current tab, and UpdateControls takes
 * the texts into the edit again and switches the OK button. The pages reach back through callbacks
 * that read the rider's current component and ask for the same revalidation. Input reaches the
 * edit before OK, so the accepted flag of RunElementLayoutDialog is what tells the caller whether
 * OK ended the dialog.
 */
#include "modules/raster/editors/DlgEditRasterElement.h"

#include "app/ui/ConvertUnit.h"
#include "app/ui/ListLayoutConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/ktyData.h"
#include "datamodel/rakData.h"
#include "datamodel/rkpData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/RasterCategory.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientPruMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/raster/ModRaster.h"
#include "modules/raster/editing/RasterEditTexts.h"
#include "modules/raster/editors/RasterEditorPages.h"
#include "modules/raster/editing/RasterElementEdit.h"
#include "modules/raster/rkp/PalRkpBasic.h"
#include "modules/raster/rkp/PalRkpDistribution.h"
#include "modules/raster/rkp/PalRkpAssetRules.h"
#include "modules/raster/rkp/PalRkpFTRules.h"
#include "modules/raster/rkp/PalRkpRules.h"
#include "modules/raster/rkp/PalRkpSpringRules.h"
#include "modules/raster/rkp/PalRkpLogoIdent.h"

#include <new>

namespace dlg_edit_raster_element {

constexpr int32_t kNameText = 0x820002, kSizeText = 0x820004, kAnchorText = 0x820005, kXText = 0x820006,
                  kYText = 0x820007, kLayoutProtectedText = 0x820052;
// The position in this array is the unit index: InitControls adds the texts with keys 0 to 2, and
// ChangeUnit accepts the popup's index only in that range. Reordering the texts changes which unit
// a popup entry selects.
constexpr int32_t kUnitTexts[] = {0x60569, 0x6056C, 0x6056D};
constexpr int32_t kCountOne = 0x602AF, kCountMany = 0x602B0;
// Must agree with the type CategoryType returns for a logo component, as Validate compares the
// two.
constexpr int32_t kLogoCategory = 5;

// A page the window manager lists is the host's, which deletes it with the dialog's window.
bool Listed(IxPallete *page) {
    // Comparing the pointer, not just the id, matters: another window found under the same id does
    // not make this page a listed one. Without a window manager or a page the answer is false.
    IxWindowManager *windows = IxWindowManager::Get();
    return windows && page && windows->FindWindow(page->GetWindowId()) == page;
}

// "VESK" / "Layout" / "RuleBasedPlacement", off when it cannot be read.
bool RuleBasedPlacement(DataModelFactory *factory) {
    ZTWConfig *central = nullptr;
    // No factory, a failed read and a missing section all count as off, so the rule tabs stay away
    // instead of the dialog failing.
    if (!factory || ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central)
        return false;
    central->SetSectionA("Layout", 0);
    int32_t on = 0;
    ZTDiscard(central->GetBool("RuleBasedPlacement", on, 0), "a missing key keeps the default");
    return on != 0;
}

} // namespace dlg_edit_raster_element

namespace dere = dlg_edit_raster_element;

// --- the tab control ---

DlgRider::DlgRider(DlgEditRasterElement &dialog) : IxRider(&dialog, kWidgetId), m_dialog(dialog) {}

// Deletes only the pages CreatePages recorded as not listed. Entries of listed pages stay null,
// and deleting null does nothing.
DlgRider::~DlgRider() {
    for (IxPallete *page : m_own)
        delete page;
}

// Makes the pages as a chain in which each is attempted only if the one before it exists. A
// non-null m_distribution therefore proves that all seven were made. If m_textRules fails, for
// example, the four pages after it stay null, the first two are still recorded for deletion where
// needed, and ALLOCERR is returned before a tab is added.
int32_t DlgRider::CreatePages(bool ruleBasedPlacement, bool autopopulation) {
    DlgEditRasterElement &dialog = m_dialog;
    // The callbacks look up the component when they are called, so a page gets the row last given
    // to SetComponent and not the one current at creation. They go through the dialog's rider
    // pointer, which CreateControls sets before it calls CreatePages.
    PalRkpBasic::Editor basic{[&dialog] { return dialog.CategoryType(dialog.GetRider()->GetComponent()); },
                              [&dialog] { return dialog.CopyTextSetting(); }, [this] { RevalidateDialog(); }};
    PalRkpSpringRules::Editor relations{
        [this, &dialog]() -> const ZTObjArr * {
            // The rows are fetched anew on each call into the one member array. The returned
            // pointer stays the same, but its contents are replaced by the next call, so rows
            // taken from it should not be kept across calls.
            m_rows.Reset(0);
            ZTDiscard(dialog.GetEdit().GetList().GetRows(m_rows), "rows short of memory offer fewer references");
            return &m_rows;
        },
        [&dialog] { return &dialog.GetEdit().GetRelationArray(); }, [this] { return AreRelationsAllowed(); }};
    m_basic = new (std::nothrow) PalRkpBasic(basic);
    PalRkpRules::Editor rules{&dialog.GetEdit(), dialog.GetFactory(),
                              [&dialog](ZTObjArr &out) { return dialog.CopyRules(out); }};
    m_rules = m_basic ? new (std::nothrow) PalRkpRules(rules) : nullptr;
    PalRkpFTRules::Editor texts{&dialog.GetEdit(), dialog.GetFactory(),
                                [&dialog](ZTObjArr &out) { return dialog.CopyRules(out); },
                                [&dialog] { return dialog.CategoryType(dialog.GetRider()->GetComponent()); }};
    m_textRules = m_rules ? new (std::nothrow) PalRkpFTRules(texts) : nullptr;
    m_relations = m_textRules ? new (std::nothrow) PalRkpSpringRules(dialog.GetFactory(), relations) : nullptr;
    PalRkpAssetRules::Editor assets{&dialog.GetEdit(), dialog.GetFactory(),
                                    [&dialog](ZTObjArr &out) { return dialog.CopyRules(out); },
                                    [&dialog] { return dialog.CategoryType(dialog.GetRider()->GetComponent()); }};
    m_assetRules = m_relations ? new (std::nothrow) PalRkpAssetRules(assets) : nullptr;
    PalRkpLogoIdent::Editor logos{dialog.GetFactory(), [&dialog] { return dialog.CatalogType(); },
                                  [&dialog] { return dialog.CategoryType(dialog.GetRider()->GetComponent()); },
                                  [this] { RevalidateDialog(); }};
    m_logos = m_assetRules ? new (std::nothrow) PalRkpLogoIdent(logos) : nullptr;
    m_distribution = m_logos ? new (std::nothrow) PalRkpDistribution([this] { RevalidateDialog(); }) : nullptr;
    IxPallete *pages[7] = {m_basic, m_rules, m_textRules, m_relations, m_assetRules, m_logos, m_distribution};
    // Ownership is settled before the failure return below, so that the pages of a half-finished
    // chain are still deleted with the rider.
    for (int32_t i = 0; i < 7; ++i)
        if (pages[i] && !dere::Listed(pages[i]))
            m_own[i] = pages[i];
    if (!m_distribution)
        return ZTErr::ALLOCERR;
    // A page without a tab still exists and is owned as usual; it just cannot become the current
    // one. The tab id is the page's window id, and the comparisons with GetCurrentTab in this
    // class rely on that.
    for (const int32_t index : RasterEditorPages::TabsShown(ruleBasedPlacement, autopopulation))
        AddTab(RasterEditorPages::kPages[index].windowId);
    ShowTab(PalRkpBasic::kWindowId);
    return 0;
}

// Pages that were not made are skipped, and an unknown id gives null, so callers must test the
// result.
IxPallete *DlgRider::Page(int32_t windowId) const {
    IxPallete *pages[7] = {m_basic, m_rules, m_textRules, m_relations, m_assetRules, m_logos, m_distribution};
    for (IxPallete *page : pages)
        if (page && page->GetWindowId() == windowId)
            return page;
    return nullptr;
}

// Only the page on the current tab receives the component. The others keep what they had until
// their tab is chosen and OnTabEvent comes through here, so a new page needs its own branch or it
// never learns of the selection. The distribution page also takes the category type, narrowed to
// 16 bits.
void DlgRider::ShowCurrentPage() {
    const int32_t current = GetCurrentTab();
    if (m_basic && current == PalRkpBasic::kWindowId)
        m_basic->SetComponent(m_component);
    else if (m_rules && current == PalRkpRules::kWindowId)
        m_rules->SetComponent(m_component);
    else if (m_textRules && current == PalRkpFTRules::kWindowId)
        m_textRules->SetComponent(m_component);
    else if (m_assetRules && current == PalRkpAssetRules::kWindowId)
        m_assetRules->SetComponent(m_component);
    else if (m_relations && current == PalRkpSpringRules::kWindowId)
        m_relations->SetComponent(m_component);
    else if (m_distribution && current == PalRkpDistribution::kWindowId)
        m_distribution->SetComponent(m_component, static_cast<int16_t>(CategoryType()));
    else if (m_logos && current == PalRkpLogoIdent::kWindowId)
        m_logos->SetComponent(m_component);
}

void DlgRider::SetComponent(rkpData *row) {
    // Stored before the page is told, because ShowCurrentPage and the page callbacks read
    // m_component. A null row is stored and passed on like any other.
    m_component = row;
    ShowCurrentPage();
}

void DlgRider::OnTabEvent(int32_t widgetId, int32_t event) {
    (void)event;
    // The dialog forwards the events of all its controls, so the ones that do not come from the
    // tab control are dropped here.
    if (widgetId != kWidgetId)
        return;
    ShowCurrentPage();
    int32_t width = 0, height = 0;
    // A resize reaches only the page that is current at the time, so a page brought to the front
    // is laid out for the rider's present size here.
    GetSize(width, height);
    ResizeCurrentPage(width, height);
}

// Six pages have a Resize of their own. The distribution page has no branch and takes the last
// one, where Page finds it by its id and it is simply given the size.
void DlgRider::ResizeCurrentPage(int32_t width, int32_t height) {
    const int32_t current = GetCurrentTab();
    if (m_basic && current == PalRkpBasic::kWindowId)
        m_basic->Resize(width, height);
    else if (m_rules && current == PalRkpRules::kWindowId)
        m_rules->Resize(width, height);
    else if (m_textRules && current == PalRkpFTRules::kWindowId)
        m_textRules->Resize(width, height);
    else if (m_assetRules && current == PalRkpAssetRules::kWindowId)
        m_assetRules->Resize(width, height);
    else if (m_relations && current == PalRkpSpringRules::kWindowId)
        m_relations->Resize(width, height);
    else if (m_logos && current == PalRkpLogoIdent::kWindowId)
        m_logos->Resize(width, height);
    else if (IxPallete *page = Page(current))
        page->SetSize(width, height);
}

void DlgRider::ResizePages(int32_t width, int32_t height) {
    int32_t left = 0, top = 0;
    GetPosition(left, top);
    // SetFrame takes the right and bottom edges, while the page takes a width and height, hence
    // the subtraction of left and top below. With the rider at 200, 100 in an 800 by 600 dialog,
    // the frame ends at 785, 555 and the page becomes 585 by 455.
    SetFrame(left, top, width - 15, height - 45);
    ResizeCurrentPage(width - 15 - left, height - 45 - top);
}

// Pages call this after a change that can affect OK; it runs the dialog's full validation, which
// also takes the name and offset texts.
void DlgRider::RevalidateDialog() {
    m_dialog.UpdateControls();
}

int32_t DlgRider::CategoryType() const {
    return m_dialog.CategoryType(m_component);
}

bool DlgRider::AreRelationsAllowed() const {
    // Without a component no relations are allowed, so the option check is never given a null row.
    return m_component && RkpBasicOptions::AreRelationsAllowed(*m_component);
}

bool DlgRider::IsLogoRuleChosen() const {
    return m_logos && m_logos->IsLogoRuleChosen();
}

// --- the dialog ---

DlgEditRasterElement::DlgEditRasterElement(RasterElementEdit &edit, DataModelFactory *factory)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_edit(edit), m_factory(factory) {}

// The list box goes with the dialog's controls; it must not point at the edit's list then.
DlgEditRasterElement::~DlgEditRasterElement() {
    if (m_list)
        m_list->SetListData(nullptr);
}

int32_t DlgEditRasterElement::CategoryType(const rkpData *row) const {
    if (!row || !m_factory)
        return 0;
    // The row holds only the category's key, so the type is looked up through the manager each
    // time. An unknown category gives 0, the same as no row.
    const RasterCategory *category = RasterMgr(m_factory).GetRasterCategory(rakKeyObj(row->rkprakkeyi));
    return category ? category->GetType() : 0;
}

ktyKeyObj DlgEditRasterElement::CatalogType() const {
    // The chain is template key, template, catalogue type key. If a step fails, an empty key is
    // returned, so callers cannot tell a missing factory from an unknown template.
    if (m_factory)
        if (DocTemplate *docTemplate = DocTemplateMgr(m_factory).FindTemplate(m_edit.GetTemplateKey(), 1))
            return ktyKeyObj(docTemplate->GetData().vgbktykeyi);
    return ktyKeyObj();
}

int32_t DlgEditRasterElement::CopyRules(ZTObjArr &rules) const {
    // The array is emptied first, so a caller's old contents never mix with the rules. The method
    // returns 0 on each path: a failed load shows only as an empty list.
    rules.Reset(0);
    if (!m_factory)
        return 0;
    const ktyKeyObj catalogType = CatalogType();
    // Rules that cannot be read are not offered.
    if (ClientPruMgr(m_factory).LoadByKty(catalogType, rules) != 0)
        rules.Reset(0);
    rules.Sort(&m_ruleOrder);
    return 0;
}

// Reads m_selected and not the rider's component, which is why the dialog updates m_selected
// before it hands a row to the rider. For other category types, or without a factory, the answer
// is true.
bool DlgEditRasterElement::CopyTextSetting() const {
    // Only a copy-text-box component depends on the setting.
    if (CategoryType(m_selected) != 4 || !m_factory)
        return true;
    return CentralConfig(m_factory).GetCopytextBoxesAtEveryElement() != 0;
}

void DlgEditRasterElement::CreateControls() {
    // The array exists so that one loop can attach the controls. The condition below stops at the
    // first allocation that fails, leaving the later entries and members null, so the rest of the
    // dialog tests its member pointers before use.
    IxControl *controls[16] = {};
    int32_t rc = 0;
    if (!(controls[0] = new (std::nothrow) IxStaticText(this, kNameLabel, dere::kNameText)) ||
        !(controls[1] = m_name = new (std::nothrow) IxEdit(this, kName, 0)) ||
        !(controls[2] = new (std::nothrow) IxStaticText(this, kSizeLabel, dere::kSizeText)) ||
        !(controls[3] = m_size = new (std::nothrow) IxPopup(this, kSize)) ||
        !(controls[4] = new (std::nothrow) IxStaticText(this, kAnchorLabel, dere::kAnchorText)) ||
        !(controls[5] = new (std::nothrow) IxStaticText(this, kXLabel, dere::kXText)) ||
        !(controls[6] = m_x = new (std::nothrow) IxEdit(this, kX, 0)) ||
        !(controls[7] = m_xUnit = new (std::nothrow) IxPopup(this, kXUnit)) ||
        !(controls[8] = new (std::nothrow) IxStaticText(this, kYLabel, dere::kYText)) ||
        !(controls[9] = m_y = new (std::nothrow) IxEdit(this, kY, 0)) ||
        !(controls[10] = m_yUnit = new (std::nothrow) IxPopup(this, kYUnit)) ||
        !(controls[11] = new (std::nothrow) IxCheckBox(this, kLayoutProtected, dere::kLayoutProtectedText)) ||
        !(controls[12] = m_list = new (std::nothrow) IxListBox(this, kComponents)) ||
        !(controls[13] = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK)) ||
        !(controls[14] = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)) ||
        !(controls[15] = m_rider = new (std::nothrow) DlgRider(*this)))
        rc = ZTErr::ALLOCERR;
    if (rc == 0) {
        m_name->SetMode(80);
        m_list->SetDisplayParams(dere::kCountOne, dere::kCountMany);
        // The first control that cannot be attached ends the loop, and its code stays in rc.
        for (IxControl *control : controls)
            if ((rc = control->Attach()) != 0)
                break;
    }
    // The pages are made even if attaching failed, provided the rider exists. An earlier error
    // then keeps priority over the one from CreatePages.
    if (m_rider) {
        const bool autopopulation = m_factory && CentralConfig(m_factory).GetAutopopulation() != 0;
        const int32_t made = m_rider->CreatePages(dere::RuleBasedPlacement(m_factory), autopopulation);
        if (rc == 0)
            rc = made;
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgEditRasterElement::InitControls() {
    ktyKeyObj catalogType;
    if (m_factory)
        if (DocTemplate *docTemplate = DocTemplateMgr(m_factory).FindTemplate(m_edit.GetTemplateKey(), 1))
            catalogType = ktyKeyObj(docTemplate->GetData().vgbktykeyi);
    // The sizes must be loaded before the popup is filled, since SelectLayoutSize and GetSizes
    // work on the edit's list. A failed load does not stop the dialog.
    ZTDiscard(m_edit.LoadSizes(catalogType), "sizes that cannot be read are not offered");
    if (m_size)
        m_size->SetItems(m_edit.GetSizes(), m_edit.SelectLayoutSize());
    ZTDiscard(m_units.Reset(0), "emptying frees only");
    for (int32_t i = 0; i < 3; ++i)
        ZTDiscard(m_units.Add(GetTextById(dere::kUnitTexts[i]), i), "a unit short of memory is not offered");
    m_xUnitIndex = m_yUnitIndex = DialogUnits::kMillimetre;
    // The edit is told the starting units before its offset texts are read below, so both sides
    // begin with the same unit.
    m_edit.SetUnits(m_xUnitIndex, m_yUnitIndex);
    for (IxPopup *popup : {m_xUnit, m_yUnit})
        if (popup)
            popup->SetItems(m_units, 0);
    const rafData &row = m_edit.GetElementLayout();
    if (m_name) {
        // A key of 0 marks a layout without a stored row, and its name field starts empty whatever
        // rafbezc holds.
        m_name->SetText(row.rafkeyi ? ZTWString(row.rafbezc) : ZTWString());
        m_name->SetFocus();
    }
    if (m_x)
        m_x->SetText(m_edit.GetXText());
    if (m_y)
        m_y->SetText(m_edit.GetYText());
    if (auto *box = static_cast<IxCheckBox *>(GetControlManager().FindControl(kLayoutProtected)))
        box->SetChecked((row.rafbfls & RasterElementEdit::kLayoutProtectedOnly) ? 1 : 0);
    RkpNamesListData &list = m_edit.GetList();
    // Columns are created only if the list has none, so an edit that already carries them keeps
    // them. The list box gets its data before Fill, and either error closes the dialog before a
    // row is selected.
    int32_t rc = list.GetColumnCount() == 0 ? list.CreateColumns() : 0;
    if (rc == 0 && m_list) {
        m_list->SetListData(&list);
        rc = list.Fill();
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    // FindRow reports a missing component as a negative number, and then row 0 is selected: a
    // result of -1 selects 0, while 3 selects 3.
    const int32_t first = list.FindRow(m_edit.GetFirstComponent());
    list.SelectRow(first >= 0 ? first : 0);
    // Set before UpdateControls, because validation asks for the category type of m_selected. The
    // rider gets the row last and shows it on the current page.
    m_selected = list.GetCurrentRow();
    UpdateControls();
    if (m_rider)
        m_rider->SetComponent(m_selected);
}

// Hands over the texts exactly as typed, with the units they are meant in; units must follow the
// texts' popups or the offsets would be read wrongly. A control that was not made contributes an
// empty text.
void DlgEditRasterElement::TakeTexts() {
    ZTWString name, x, y;
    if (m_name)
        m_name->GetText(name);
    if (m_x)
        m_x->GetText(x);
    if (m_y)
        m_y->GetText(y);
    m_edit.SetTexts(name, x, y);
    m_edit.SetUnits(m_xUnitIndex, m_yUnitIndex);
}

void DlgEditRasterElement::ChangeUnit(bool x) {
    IxEdit *edit = x ? m_x : m_y;
    IxPopup *popup = x ? m_xUnit : m_yUnit;
    int32_t &unit = x ? m_xUnitIndex : m_yUnitIndex;
    if (!edit || !popup)
        return;
    const int32_t chosen = popup->GetSelectedIndex();
    // Choosing the same unit again returns here, so the typed text is not rewritten by a needless
    // conversion.
    if (chosen < 0 || chosen > 2 || chosen == unit)
        return;
    ZTWString text;
    edit->GetText(text);
    // The unit variable must still hold the old unit here and changes only afterwards. Going from
    // index 0 to 2 calls ConvertText(text, 0, 2) and then stores 2; storing first would convert
    // from 2 to 2 and leave the number in the wrong unit.
    edit->SetText(RasterEditTexts::ConvertText(text, unit, chosen));
    unit = chosen;
}

void DlgEditRasterElement::OnControlEvent(int32_t widgetId, int32_t event) {
    switch (widgetId) {
    case kComponents:
        // A null current row keeps the previous component, and an event that leaves the row
        // unchanged does not reload the page.
        if (rkpData *row = m_edit.GetList().GetCurrentRow(); row && row != m_selected) {
            // Assigned before the rider is told, as the basic page's CopyTextSetting callback
            // reads m_selected.
            m_selected = row;
            if (m_rider)
                m_rider->SetComponent(row);
        }
        break;
    case kXUnit:
    case kYUnit:
        ChangeUnit(widgetId == kXUnit);
        break;
    case kLayoutProtected:
        if (auto *box = static_cast<IxCheckBox *>(GetControlManager().FindControl(kLayoutProtected)))
            m_edit.SetLayoutProtectedOnly(box->IsChecked() != 0);
        break;
    default:
        break;
    }
    // Every event goes to the rider, whatever its source; the rider picks out its own tab
    // switches. The check of the OK button comes last so that it sees the new tab and selection.
    if (m_rider) {
        m_rider->OnTabEvent(widgetId, event);
        m_rider->Invalidate();
    }
    UpdateControls();
}

// Not a pure query: it first writes the current texts and units into the edit, which is what the
// edit then judges. The logo case applies only while the logo page is on the current tab and the
// selected component is of the logo type.
bool DlgEditRasterElement::Validate() {
    TakeTexts();
    const bool logoShown = m_rider && m_rider->CurrentPage() == PalRkpLogoIdent::kWindowId &&
                           CategoryType(m_selected) == dere::kLogoCategory;
    return m_edit.Validate(logoShown, m_rider && m_rider->IsLogoRuleChosen());
}

void DlgEditRasterElement::UpdateControls() {
    EnableControl(GetOkButtonId(), Validate() ? 1 : 0);
}

void DlgEditRasterElement::OnOk() {
    TakeTexts();
    // No popup or no selection gives an index outside the list, and the size key becomes 0. With
    // three sizes, indexes 0 to 2 give their keys, while -1 and 3 give 0.
    const int32_t index = m_size ? m_size->GetSelectedIndex() : -1;
    const LBArray2 &sizes = m_edit.GetSizes();
    m_edit.SetSizeKey(index >= 0 && index < sizes.GetCount() ? sizes.GetKeyAt(index) : 0);
    EndDialog();
}

void DlgEditRasterElement::GetSizeLimits() {
    m_minWidth = RasterEditorPages::kMinWidth;
    m_minHeight = RasterEditorPages::kMinHeight;
    m_maxWidth = RasterEditorPages::kMaxWidth;
    m_maxHeight = RasterEditorPages::kMaxHeight;
}

void DlgEditRasterElement::OnResize(int32_t width, int32_t height) {
    if (m_list) {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        m_list->GetFrame(left, top, right, bottom);
        // Only the bottom edge follows the dialog, leaving 45 below the list for the buttons.
        // ResizePages leaves the same strip, so the two values should change together.
        m_list->SetFrame(left, top, right, height - 45);
    }
    if (m_rider)
        m_rider->ResizePages(width, height);
    IxControl *ok = GetControlManager().FindControl(GetOkButtonId());
    IxControl *cancel = GetControlManager().FindControl(GetCancelButtonId());
    if (ok && cancel) {
        int32_t w = 0, h = 0;
        ok->GetSize(w, h);
        // Both buttons are placed by OK's width, so Cancel is expected to be equally wide. In an
        // 800 by 600 dialog with buttons of 80 by 20, OK goes to 705, 565 and Cancel to 610, 565,
        // which leaves 15 between them and 15 to the edge.
        ok->MoveTo(width - w - 15, height - h - 15);
        cancel->MoveTo(width - 2 * w - 30, height - h - 15);
    }
}

void DlgEditRasterElement::LoadSettings(ZTWConfig &config) {
    LoadListLayout(m_edit.GetList(), config);
}

void DlgEditRasterElement::SaveSettings(ZTWConfig &config) {
    SaveListLayout(m_edit.GetList(), config);
}

int32_t RunElementLayoutDialog(ModRaster *module, RasterElementEdit &edit, const IxUIDRef &document,
                               int32_t &accepted) {
    (void)document;
    // Cleared first so that a failed DoModal leaves it at 0. A null module gives a null factory:
    // the dialog still runs, but category types read as 0, no rules are offered and rule-based
    // placement is off.
    accepted = 0;
    DlgEditRasterElement dialog(edit, module ? module->GetFactory() : nullptr);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // The id is also tested against 0, so a result of 0 can never pass for OK.
    accepted = dialog.GetResult() == dialog.GetOkButtonId() && dialog.GetOkButtonId() != 0 ? 1 : 0;
    return 0;
}
