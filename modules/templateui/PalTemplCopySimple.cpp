/*
 * Moves (key, name) items between two list boxes, each showing its own sorted model, while m_all
 * keeps the full set. CreateControls makes the widgets, InitControls gives the models their column
 * and binds them, and SetItems fills them. Events then run through OnControlEvent into Move or a
 * complete refill, and the button states are worked out again afterwards. Move passes on keys and
 * takes the names from m_all, so m_all has to be filled before anything is moved.
 */
#include "modules/templateui/PalTemplCopySimple.h"
#include "modules/templateui/TemplCopyTwoLists.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"

#include <algorithm>
#include <new>
#include <utility>

namespace pal_templ_copy_simple {

constexpr int32_t kAvailableText = 0x940005, kSelectedText = 0x940006, kAddText = 0x940007, kRemoveText = 0x940008,
                  kSelectAllText = 0x940009, kRemoveAllText = 0x94000A;
constexpr int32_t kBlankTitle = 0x940016, kNameTitle = 0x60021;
constexpr int16_t kMinimumWidth = 100;

} // namespace pal_templ_copy_simple

namespace ptcsimple = pal_templ_copy_simple;

ZTWString TemplCopySimpleData::GetCellText(int32_t columnId, int32_t rowKey) {
    if (columnId != kNameColumn)
        return ZTWString();
    // An absent key gives a negative index, so a row whose item is already gone shows empty text.
    const int32_t at = m_items.FindKey(rowKey);
    return at >= 0 ? *m_items.GetTextAt(at) : ZTWString();
}

int32_t TemplCopySimpleData::ShowRows() {
    // Sorting comes first because the rows are added in item order. A failed sort returns before
    // ClearRows and leaves the old rows in place.
    if (const int32_t rc = m_items.SortByText(1); rc != 0)
        return rc;
    ClearRows();
    int32_t rc = 0;
    // The first failing AddRow ends the loop; the view is still redrawn with the rows added so
    // far.
    for (int32_t i = 0; i < m_items.GetCount() && rc == 0; ++i)
        rc = AddRow(m_items.GetKeyAt(i));
    RedrawView();
    return rc;
}

int32_t TemplCopySimpleData::SetItems(const LBArray2 &items) {
    if (const int32_t rc = m_items.CopyFrom(items); rc != 0)
        return rc;
    return ShowRows();
}

int32_t TemplCopySimpleData::AddItem(int32_t key, const ZTWString &name) {
    // A key already held counts as success, so a move repeated after a partial failure adds no
    // second row.
    if (m_items.FindKey(key) >= 0)
        return 0;
    if (const int32_t rc = m_items.Add(name, key); rc != 0)
        return rc;
    // The name may belong anywhere in the order, so all rows are sorted and built again for each
    // added item.
    return ShowRows();
}

void TemplCopySimpleData::RemoveItems(const ZTKeyArr &keys) {
    // The index is looked up anew for each key, because a removal shifts the items behind it. Keys
    // not held are passed over.
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t at = m_items.FindKey(keys.GetAt(i)); at >= 0)
            ZTDiscard(m_items.RemoveAt(at), "an index just found is in range");
    ZTDiscard(RemoveRows(keys), "removing rows always succeeds");
    RedrawView();
}

PalTemplCopySimple::PalTemplCopySimple(int32_t windowId, int32_t resourceId, int32_t firstWidget, int32_t oneText,
                                       int32_t manyText)
    : IxPallete(windowId, resourceId, kDialogWindowId, 3, ptcsimple::kBlankTitle, -1), m_firstWidget(firstWidget),
      m_oneText(oneText), m_manyText(manyText) {}

PalTemplCopySimple::~PalTemplCopySimple() {
    // The list boxes point at models that are members of this object, so they are unbound before
    // those members are destroyed. The pointers are null when the controls could not be made.
    if (m_availableList)
        m_availableList->SetListData(nullptr);
    if (m_selectedList)
        m_selectedList->SetListData(nullptr);
}

ZTWString PalTemplCopySimple::GetClassName() {
    return ZTWString(u"PalTemplCopySimple");
}

void PalTemplCopySimple::CreateControls() {
    // Ids are offsets from the first widget: with a first id of 1000 the lists are 1002 and 1003
    // and the buttons 1004 to 1007.
    const TemplCopyTwoListLayout layout{
        {WidgetId(kAvailableLabel), WidgetId(kSelectedLabel)},
        {ptcsimple::kAvailableText, ptcsimple::kSelectedText},
        {WidgetId(kAvailable), WidgetId(kSelected)},
        {WidgetId(kAdd), WidgetId(kAdd + 1), WidgetId(kAdd + 2), WidgetId(kAdd + 3)},
        {ptcsimple::kAddText, ptcsimple::kRemoveText, ptcsimple::kSelectAllText, ptcsimple::kRemoveAllText},
        m_oneText,
        m_manyText};
    CreateTemplCopyTwoLists(this, layout, m_availableList, m_selectedList, m_buttons);
}

void PalTemplCopySimple::InitControls() {
    // A failed creation leaves both lists null, so testing one of them is enough here and in the
    // methods below.
    if (!m_availableList)
        return;
    const std::pair<TemplCopySimpleData *, IxListBox *> lists[] = {{&m_available, m_availableList},
                                                                   {&m_selected, m_selectedList}};
    for (const auto &[data, list] : lists) {
        // Dropping old columns first keeps a repeated call from adding the name column twice.
        ZTDiscard(data->RemoveAllColumns(), "a model without columns has none to remove");
        // As wide as the list box, but at least the minimum.
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        list->GetFrame(left, top, right, bottom);
        // A frame from 10 to 220 gives a column of 210; one from 30 to 110 is only 80 wide and
        // gets 100.
        const auto width = static_cast<int16_t>(std::max<int32_t>(right - left, ptcsimple::kMinimumWidth));
        if (const int32_t rc =
                data->AddColumnWithTextId(TemplCopySimpleData::kNameColumn, 0, ptcsimple::kNameTitle, width, -1, -1);
            rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    }
    // Binding waits until both models have their column; an error above returns before this point.
    m_availableList->SetListData(&m_available);
    m_selectedList->SetListData(&m_selected);
    UpdateControls();
}

int32_t PalTemplCopySimple::SetItems(const LBArray2 &items) {
    // The steps are chained through rc: the first failure skips the rest, but the buttons are
    // brought up to date in either case.
    int32_t rc = m_all.CopyFrom(items);
    if (rc == 0)
        rc = m_available.SetItems(items);
    if (rc == 0)
        rc = m_selected.SetItems(LBArray2());
    UpdateControls();
    return rc;
}

int32_t PalTemplCopySimple::Move(IxListBox *from, TemplCopySimpleData &source, TemplCopySimpleData &target) {
    ZTKeyArr rows, keys;
    if (from)
        from->GetSelectedRows(rows);
    // Rows are positions that shift as soon as the source loses one, so they are turned into keys
    // before anything changes.
    if (const int32_t rc = source.IndexesToKeys(rows, keys); rc != 0)
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t at = m_all.FindKey(keys.GetAt(i));
        if (at < 0)
            continue;
        // The target is filled before the source is emptied. If an add fails, nothing is lost:
        // items already added stand in both lists and the rest stay in the source.
        if (const int32_t rc = target.AddItem(keys.GetAt(i), *m_all.GetTextAt(at)); rc != 0)
            return rc;
    }
    // The selection is cleared while its rows still exist, so no selected position outlives its
    // row.
    if (from)
        from->SetSelectedRows(ZTKeyArr());
    source.RemoveItems(keys);
    return 0;
}

void PalTemplCopySimple::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_availableList)
        return;
    // Working with the offset lets one handler serve any first widget id. An event that fits no
    // branch, such as a plain click in a list, only refreshes the buttons.
    const int32_t offset = widgetId - m_firstWidget;
    int32_t rc = 0;
    if (offset == kAdd || (offset == kAvailable && event == kDoubleClick)) {
        rc = Move(m_availableList, m_available, m_selected);
    } else if (offset == kRemove || (offset == kSelected && event == kDoubleClick)) {
        rc = Move(m_selectedList, m_selected, m_available);
    } else if (offset == kSelectAll || offset == kRemoveAll) {
        m_availableList->SetSelectedRows(ZTKeyArr());
        m_selectedList->SetSelectedRows(ZTKeyArr());
        // The receiving model is filled first; if that fails, the other one keeps its rows.
        rc = (offset == kSelectAll ? m_selected : m_available).SetItems(m_all);
        if (rc == 0)
            rc = (offset == kSelectAll ? m_available : m_selected).SetItems(LBArray2());
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void PalTemplCopySimple::UpdateControls() {
    if (!m_availableList)
        return;
    // The order matches the buttons: add, remove, select all, remove all. With two available rows,
    // nothing highlighted and an empty selected list, the states are 0, 0, 1, 0.
    const int32_t states[4] = {m_availableList->GetSelectedCount() > 0 ? 1 : 0,
                               m_selectedList->GetSelectedCount() > 0 ? 1 : 0, m_available.GetRowCount() > 0 ? 1 : 0,
                               m_selected.GetRowCount() > 0 ? 1 : 0};
    // A non-null list implies that all four buttons were made, so they need no test of their own.
    for (int32_t i = 0; i < 4; ++i)
        m_buttons[i]->Enable(states[i]);
}
