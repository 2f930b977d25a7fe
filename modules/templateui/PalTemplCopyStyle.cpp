/*
 * Offers a template's styles in two lists whose models hold only keys, while names and kinds sit
 * in one hash table, m_styles, that both models read. SetSourceTemplate loads and filters the
 * styles, fills the table and hands the keys to the available model. Moves and the two bulk
 * actions afterwards only redistribute keys. New rows go through SetRows, which picks and orders
 * them from the table with a StyleInfoSelector, so the table has to be complete before rows are
 * set.
 */
#include "modules/templateui/PalTemplCopyStyle.h"
#include "modules/templateui/TemplCopyTwoLists.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kvtData.h"
#include "datamodel/stlData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "managers/proxies/ClientStlMgr.h"
#include "platform/sys/Memory.h"

#include <new>

namespace pal_templ_copy_style {

constexpr int32_t kAvailableText = 0x940005, kSelectedText = 0x940006, kAddText = 0x940007,
                  kRemoveText = 0x940008, kSelectAllText = 0x940009, kRemoveAllText = 0x94000A;
constexpr int32_t kOneStyleText = 0x94001F, kStylesText = 0x940020;
constexpr int32_t kNameTitle = 0x60021, kTypeTitle = 0x60023;
constexpr int32_t kCharacterStyleText = 0x2002F, kParagraphStyleText = 0x20030;
constexpr int16_t kColumnWidth = 100;

const TemplCopyStyleInfo *InfoOf(const ZTObject *object) {
    // Null comes back for a null pointer as well as for an object of another class, so callers
    // test the result once for both.
    return dynamic_cast<const TemplCopyStyleInfo *>(object);
}

// The row keys at the list's selected rows, once each.
int32_t SelectedKeys(const IxListBox *list, MCData2 &data, ZTKeyArr &keys) {
    ZTKeyArr rows;
    if (list)
        list->GetSelectedRows(rows);
    return data.IndexesToKeys(rows, keys);
}

} // namespace pal_templ_copy_style

namespace ptcs = pal_templ_copy_style;

ZTObject *TemplCopyStyleInfo::Clone() const {
    // Gives null instead of throwing when the entry itself cannot be allocated.
    return new (std::nothrow) TemplCopyStyleInfo(*this);
}

// A constructor cannot return an error, so the result of copying the keys is kept for GetResult,
// to be checked before the selector is used. m_keys is declared before m_result and is therefore
// ready when the copy runs.
StyleInfoSelector::StyleInfoSelector(const ZTKeyArr &keys) : m_result(m_keys.CopyFrom(keys)) {}

int32_t StyleInfoSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const TemplCopyStyleInfo *x = ptcs::InfoOf(a), *y = ptcs::InfoOf(b);
    // An object that is not a style entry sorts before the entries, and two such objects count as
    // equal.
    if (!x || !y)
        return x ? 1 : y ? -1 : 0;
    // Kind outranks name: a paragraph style (0) against a character style (1) gives -1, so
    // paragraph style "Zeta" comes before character style "Alpha".
    if (x->GetKind() != y->GetKind())
        return x->GetKind() - y->GetKind();
    return x->GetName().CompareNoCase(y->GetName());
}

int32_t StyleInfoSelector::Match(const ZTObject *entry) const {
    const TemplCopyStyleInfo *info = ptcs::InfoOf(entry);
    return info && m_keys.Find(info->GetKey()) >= 0 ? 1 : 0;
}

int32_t TemplCopyStyleData::SetStyleTable(ZTHashTable *table) {
    // Only the pointer is kept, so the table must outlive the model. In the palette it does, as
    // m_styles is declared before both models and destroyed after them.
    m_table = table;
    // Clearing first lets InitControls run again without doubling the columns.
    ZTDiscard(RemoveAllColumns(), "a model without columns has none to remove");
    int32_t rc = AddColumnWithTextId(kNameColumn, 1, ptcs::kNameTitle, ptcs::kColumnWidth, -1, -1);
    if (rc == 0)
        rc = AddColumnWithTextId(kTypeColumn, 1, ptcs::kTypeTitle, ptcs::kColumnWidth, -1, -1);
    return rc;
}

int32_t TemplCopyStyleData::SetRows(const ZTKeyArr &keys) {
    ZTKeyArr ordered;
    // Without a table the ordered list stays empty and the call just clears the rows.
    if (m_table) {
        StyleInfoSelector selector(keys);
        if (const int32_t rc = selector.GetResult(); rc != 0)
            return rc;
        // The selection is finished before ClearRows, so an error up to here leaves the old rows
        // standing.
        if (const int32_t rc = m_table->SelectKeys(selector, ordered, 1); rc != 0)
            return rc;
    }
    ClearRows();
    int32_t rc = 0;
    for (int32_t i = 0; i < ordered.GetCount() && rc == 0; ++i)
        rc = AddRow(ordered.GetAt(i));
    RedrawView();
    return rc;
}

int32_t TemplCopyStyleData::AddRows(const ZTKeyArr &keys) {
    ZTKeyArr all;
    // Rows 3 and 7 joined with keys 7 and 9 give 3, 7 and 9 once each. The union is a separate
    // array because SetRows clears the model's rows, and it puts the whole set in order again.
    if (const int32_t rc = all.SetUnion(m_rows, keys); rc != 0)
        return rc;
    return SetRows(all);
}

ZTWString TemplCopyStyleData::GetCellText(int32_t columnId, int32_t rowKey) {
    // The entry is looked up for each cell. The table can be cleared while rows still carry old
    // keys, and such rows then show empty text.
    const TemplCopyStyleInfo *info = m_table ? ptcs::InfoOf(dynamic_cast<const ZTObject *>(m_table->Find(rowKey)))
                                             : nullptr;
    if (!info)
        return ZTWString();
    if (columnId == kNameColumn)
        return info->GetName();
    if (columnId == kTypeColumn)
        return GetTextById(info->GetKind() != 0 ? ptcs::kCharacterStyleText : ptcs::kParagraphStyleText);
    return ZTWString();
}

PalTemplCopyStyle::PalTemplCopyStyle(ZTUnknown *factory)
    : IxPallete(kWindowId, kResourceId, kDialogWindowId, 3, 0x940016, -1), m_factory(factory) {}

PalTemplCopyStyle::~PalTemplCopyStyle() {
    // Both lists let go of the models before the table is cleared and the members are destroyed,
    // so no list is left pointing at them.
    if (m_availableList)
        m_availableList->SetListData(nullptr);
    if (m_selectedList)
        m_selectedList->SetListData(nullptr);
    m_styles.Clear();
}

ZTWString PalTemplCopyStyle::GetClassName() {
    return ZTWString(u"PalTemplCopyStyle");
}

bool PalTemplCopyStyle::IsNoStyleName(const ZTWString &name) {
    // Compared code unit for code unit: another spelling is a real style.
    for (const char16_t *text : {u"[No character style]", u"[No paragraph style]", u"[Kein Zeichenstil]",
                                 u"[Kein Absatzstil]"})
        if (name == ZTWString(text))
            return true;
    return false;
}

void PalTemplCopyStyle::CreateControls() {
    // The position in the layout decides the role, not the constant's name: kSelectedPanel is the
    // available list, kPanel the selected one, and kButton is the add button. kAvailable and
    // kSelected are the labels.
    const TemplCopyTwoListLayout layout{{view_pal_templ_copy_style::kAvailable, view_pal_templ_copy_style::kSelected},
                                        {ptcs::kAvailableText, ptcs::kSelectedText},
                                        {view_pal_templ_copy_style::kSelectedPanel, view_pal_templ_copy_style::kPanel},
                                        {view_pal_templ_copy_style::kButton, view_pal_templ_copy_style::kRemove,
                                         view_pal_templ_copy_style::kSelectAll, view_pal_templ_copy_style::kRemoveAll},
                                        {ptcs::kAddText, ptcs::kRemoveText, ptcs::kSelectAllText, ptcs::kRemoveAllText},
                                        ptcs::kOneStyleText,
                                        ptcs::kStylesText};
    CreateTemplCopyTwoLists(this, layout, m_availableList, m_selectedList, m_buttons);
}

void PalTemplCopyStyle::InitControls() {
    // A null available list marks a failed creation, in which case the selected list is null too.
    if (!m_availableList)
        return;
    m_styles.Clear();
    for (TemplCopyStyleData *data : {&m_available, &m_selected})
        if (const int32_t rc = data->SetStyleTable(&m_styles); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    // The lists are bound only once both models have the table and their columns.
    m_availableList->SetListData(&m_available);
    m_selectedList->SetListData(&m_selected);
    UpdateControls();
}

int32_t PalTemplCopyStyle::SetSourceTemplate(const vgbKeyObj &source, const kvtKeyObj &variantType) {
    m_styles.Clear();
    ZTKeyArr keys;
    // A key of 0 means no template: nothing is loaded and both lists end up empty.
    if (source.vgbkeyi != 0) {
        ZTObjArr found;
        if (const int32_t rc = ClientStlMgr(m_factory).LoadByVgb(source, found); rc != 0)
            return rc;
        for (int32_t i = 0; i < found.GetCount(); ++i) {
            const auto *stored = dynamic_cast<const stlData *>(found.GetAt(i));
            if (!stored)
                continue;
            const stlData &row = *stored;
            // A style with variant type 0 belongs to all variants. For variant type 5, styles with
            // 0 or 5 pass and one with 7 is dropped.
            if (IsNoStyleName(row.stlbezc) || (row.stlkvtkeyi != 0 && row.stlkvtkeyi != variantType.kvtkeyi))
                continue;
            // The key list doubles as the record of what is in the table; a style found twice is
            // entered once, with the first row's data.
            if (keys.Find(row.stlkeyi) >= 0)
                continue;
            // Any non-zero value becomes 1. Compare orders by the difference of kinds, so values
            // such as 1 and 3 would otherwise split the character styles into two groups.
            auto *info = new (std::nothrow) TemplCopyStyleInfo(row.stlkeyi, row.stlbezc, row.stlcsts != 0 ? 1 : 0);
            if (!info)
                return ZTErr::ALLOCERR;
            // After a successful insert the entry is left to the table; only a failed one still
            // has to be deleted here.
            if (const int32_t rc = m_styles.Insert(info); rc != 0) {
                delete info;
                return rc;
            }
            if (const int32_t rc = keys.Add(row.stlkeyi); rc != 0)
                return rc;
        }
    }
    // Comes after the loop because SetRows gives a row only to keys it finds in the table.
    int32_t rc = m_available.SetRows(keys);
    if (rc == 0)
        rc = m_selected.SetRows(ZTKeyArr());
    UpdateControls();
    return rc;
}

int32_t PalTemplCopyStyle::Move(IxListBox *from, TemplCopyStyleData &source, IxListBox *, TemplCopyStyleData &target,
                                const ZTKeyArr &rows) {
    ZTKeyArr keys;
    // Positions are turned into keys first, since they lose their meaning once rows are removed.
    if (const int32_t rc = source.IndexesToKeys(rows, keys); rc != 0)
        return rc;
    // Adding comes before removing, so a failure here returns with the source list unchanged.
    if (const int32_t rc = target.AddRows(keys); rc != 0)
        return rc;
    // The highlight goes before the rows do, so it never refers to a removed position.
    if (from)
        from->SetSelectedRows(ZTKeyArr());
    ZTDiscard(source.RemoveRows(keys), "removing rows always succeeds");
    // The target was already redrawn by SetRows; the source needs its own redraw.
    source.RedrawView();
    return 0;
}

// Takes positions in the available list, not style keys. The buttons are not refreshed here,
// unlike in SelectAll and RemoveAll; OnControlEvent does that after the move.
int32_t PalTemplCopyStyle::MoveToSelected(const ZTKeyArr &rows) {
    return Move(m_availableList, m_available, m_selectedList, m_selected, rows);
}

int32_t PalTemplCopyStyle::MoveToAvailable(const ZTKeyArr &rows) {
    return Move(m_selectedList, m_selected, m_availableList, m_available, rows);
}

int32_t PalTemplCopyStyle::AllKeys(ZTKeyArr &keys) {
    keys.FreeBlock();
    // First and Next keep their place inside the table, so nothing in this loop may start another
    // walk over it. The order found does not matter, as SetRows sorts.
    for (ZTHashObj *entry = m_styles.First(); entry; entry = m_styles.Next())
        if (const int32_t rc = keys.Add(entry->Hash()); rc != 0)
            return rc;
    return 0;
}

int32_t PalTemplCopyStyle::SelectAll() {
    ZTKeyArr all;
    // The keys come from the table rather than the available rows, so the result does not depend
    // on what was moved before.
    int32_t rc = AllKeys(all);
    if (m_selectedList)
        m_selectedList->SetSelectedRows(ZTKeyArr());
    // The selected list is filled before the available one is emptied; when this fails, the
    // available styles keep their rows.
    if (rc == 0)
        rc = m_selected.SetRows(all);
    if (m_availableList)
        m_availableList->SetSelectedRows(ZTKeyArr());
    if (rc == 0)
        rc = m_available.SetRows(ZTKeyArr());
    UpdateControls();
    return rc;
}

// Mirrors SelectAll: with styles 3, 7 and 9, of which 7 is selected, the available list gets all
// three back and the selected list becomes empty.
int32_t PalTemplCopyStyle::RemoveAll() {
    ZTKeyArr all;
    int32_t rc = AllKeys(all);
    if (m_availableList)
        m_availableList->SetSelectedRows(ZTKeyArr());
    if (rc == 0)
        rc = m_available.SetRows(all);
    if (m_selectedList)
        m_selectedList->SetSelectedRows(ZTKeyArr());
    if (rc == 0)
        rc = m_selected.SetRows(ZTKeyArr());
    UpdateControls();
    return rc;
}

void PalTemplCopyStyle::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_availableList)
        return;
    ZTKeyArr rows;
    int32_t rc = 0;
    // A double click in a list does the same as the button that moves its highlighted rows to the
    // other list.
    const bool toSelected = widgetId == view_pal_templ_copy_style::kButton ||
                            (widgetId == view_pal_templ_copy_style::kSelectedPanel && event == kDoubleClick);
    const bool toAvailable = widgetId == view_pal_templ_copy_style::kRemove ||
                             (widgetId == view_pal_templ_copy_style::kPanel && event == kDoubleClick);
    if (toSelected) {
        m_availableList->GetSelectedRows(rows);
        rc = MoveToSelected(rows);
    } else if (toAvailable) {
        m_selectedList->GetSelectedRows(rows);
        rc = MoveToAvailable(rows);
    } else if (widgetId == view_pal_templ_copy_style::kSelectAll) {
        rc = SelectAll();
    } else if (widgetId == view_pal_templ_copy_style::kRemoveAll) {
        rc = RemoveAll();
    }
    if (rc != 0)
        IxErrorAlert(rc);
    // Runs for every event, so a mere change of highlighting, which fits no branch above, still
    // switches the add and remove buttons.
    UpdateControls();
}

void PalTemplCopyStyle::UpdateControls() {
    if (!m_availableList)
        return;
    // Add and remove depend on highlighted rows, the two bulk buttons on whether their list has
    // rows at all. One highlighted available style and an empty selected list give 1, 0, 1, 0.
    const int32_t states[4] = {m_availableList->GetSelectedCount() > 0 ? 1 : 0,
                               m_selectedList->GetSelectedCount() > 0 ? 1 : 0, m_available.GetRowCount() > 0 ? 1 : 0,
                               m_selected.GetRowCount() > 0 ? 1 : 0};
    for (int32_t i = 0; i < 4; ++i)
        m_buttons[i]->Enable(states[i]);
}
