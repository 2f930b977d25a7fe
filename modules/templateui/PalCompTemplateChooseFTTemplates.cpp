/*
 * Lets the user split a pool of templates into an available list and an ordered selected one, and
 * hands the selection back to its caller. Both lists run on the same model class, in which the
 * entry array is the truth and the rows are rebuilt or pruned from it. A button press or double
 * click moves entries between the two models, after which the button states are worked out afresh.
 * The controls must be created before they are initialised; a null m_availableList marks a tab
 * whose creation failed, on which initialising, events and updates do nothing.
 */
#include "modules/templateui/PalCompTemplateChooseFTTemplates.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kypData.h"
#include "datamodel/rakData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientRakMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templateui/DlgCompTemplate.h"

#include <algorithm>
#include <utility>
#include <new>
#include <vector>

namespace pal_comp_template_ft {

constexpr int32_t kTextNameColumn = 0x60021;
constexpr int16_t kMinimumWidth = 100;

// Null both for an entry without a key and for one whose key is of another type, so callers test
// the result once for either case.
const kypKeyObj *KeyOf(const LBObjArr &list, int32_t i) {
    return dynamic_cast<const kypKeyObj *>(list.GetDataSet(i));
}

// The kypkeyi of the entries at the list box's selected rows, in row order.
std::vector<int32_t> SelectedKeys(const IxListBox *list, CompTemplateChooseFTTemplatesData &data) {
    // Keys are returned rather than row numbers because they stay valid while a move inserts and
    // deletes rows.
    std::vector<int32_t> keys;
    if (!list)
        return keys;
    for (int32_t i = 0; i < list->GetSelectedCount(); ++i) {
        const int32_t row = list->GetSelectedRowAt(i);
        // A row the list box reports outside the model is skipped instead of being asked for its
        // key.
        if (row >= 0 && row < data.GetRowCount())
            keys.push_back(data.GetRowKey(row));
    }
    return keys;
}

} // namespace pal_comp_template_ft

using namespace pal_comp_template_ft;

// --- the list model

CompTemplateChooseFTTemplatesData::CompTemplateChooseFTTemplatesData(ZTUnknown *factory, int32_t selectedRole)
    : MCData2(-1), m_factory(factory), m_selectedRole(selectedRole) {}

// The row key is a kypkeyi, so the text comes from the entry found by that key and stays right
// whatever order the rows are shown in.
ZTWString CompTemplateChooseFTTemplatesData::GetCellText(int32_t columnId, int32_t rowKey) {
    if (columnId != kColumnId)
        return ZTWString();
    const int32_t at = FindEntry(rowKey);
    return at >= 0 ? m_entries.GetName(at) : ZTWString();
}

// No names are compared here: the available entries were already sorted when they were set or
// inserted, so the rows only need to follow them forwards or backwards.
void CompTemplateChooseFTTemplatesData::SortRows(ZTKeyArr &rows) {
    if (m_selectedRole)
        return;
    // The entries are the name order; a descending header lists them backwards.
    const bool descending = m_sortDescending != 0;
    ZTKeyArr ordered;
    const int32_t count = m_entries.GetCount();
    // With the entry keys 7, 3, 9 an ascending header gives 7, 3, 9; a descending one reads the
    // indices 2, 1, 0 and gives 9, 3, 7.
    for (int32_t i = 0; i < count; ++i)
        if (const kypKeyObj *key = KeyOf(m_entries, descending ? count - 1 - i : i))
            ZTDiscard(ordered.Add(key->kypkeyi), "a row short of memory stays unsorted");
    ZTDiscard(rows.AssignKeys(ordered), "without memory the rows keep their order");
}

// Returns -1 for a template that is not found, which keeps that case apart from a kyprakkeyi of 0.
// HasSameCategory compares a 0 like any other value.
int32_t CompTemplateChooseFTTemplatesData::CategoryOf(ZTUnknown *factory, const kypKeyObj &key) {
    CompTemplate *found = ClientCompTemplateMgr(factory).GetCompTemplate(key, 0, 0);
    return found ? found->GetData().kyprakkeyi : -1;
}

// Rebuilds the rows from the entries. The first entry without a key or the first failing AddRow
// ends the loop; the view is redrawn in either case, so it shows the rows that were added.
int32_t CompTemplateChooseFTTemplatesData::ShowRows() {
    ClearRows();
    int32_t rc = 0;
    for (int32_t i = 0; i < m_entries.GetCount() && rc == 0; ++i) {
        const kypKeyObj *key = KeyOf(m_entries, i);
        rc = key ? AddRow(key->kypkeyi) : VESKNGERR_KYP_NOTFOUND;
    }
    RedrawView();
    return rc;
}

int32_t CompTemplateChooseFTTemplatesData::SetEntries(const LBObjArr &list, int32_t decorate) {
    // The old rows go before the entries are replaced, so that no row is left with a key the new
    // entries do not hold. After an error the list is therefore empty.
    ClearRows();
    if (const int32_t rc = m_entries.Assign(list); rc != 0)
        return rc;
    for (int32_t i = 0; i < m_entries.GetCount(); ++i) {
        const kypKeyObj *key = KeyOf(m_entries, i);
        if (!key)
            return VESKNGERR_KYP_NOTFOUND;
        // AddAll and RemoveAll pass 0 because their names come from the models and carry the
        // category already; a second pass would turn "Intro/Text" into "Intro/Text/Text".
        if (!decorate)
            continue;
        CompTemplate *found = ClientCompTemplateMgr(m_factory).GetCompTemplate(*key, 0, 0);
        // A template that is not found or has no category keeps its plain name; neither is an
        // error.
        if (!found || found->GetData().kyprakkeyi == 0)
            continue;
        rakData category;
        if (const int32_t rc = ClientRakMgr(m_factory).LoadByKey(rakKeyObj(found->GetData().kyprakkeyi), category);
            rc != 0)
            return rc;
        ZTWString name = m_entries.GetName(i);
        name += ZTWString(u"/");
        name += category.rakbezc;
        m_entries.SetName(i, name);
    }
    // Sorting comes after the decoration, so the appended category name takes part in the order,
    // and before ShowRows, which copies the entry order into the rows.
    if (!m_selectedRole)
        m_entries.SortByName(0);
    return ShowRows();
}

// On the selected list the position decides the final order. On the available one it has no
// lasting effect, since the entries are sorted again afterwards.
int32_t CompTemplateChooseFTTemplatesData::InsertEntries(const LBObjArr &list, int32_t at) {
    // Anything outside 0 to the count means the end. The index then advances with each entry:
    // three entries inserted at 2 land at 2, 3 and 4 and keep their order.
    int32_t index = at < 0 || at > m_entries.GetCount() ? m_entries.GetCount() : at;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const ZTDataSet2 *key = list.GetDataSet(i);
        if (!key)
            return VESKNGERR_KYP_NOTFOUND;
        if (const int32_t rc = m_entries.InsertAt(index++, list.GetName(i), *key); rc != 0)
            return rc;
    }
    if (!m_selectedRole)
        m_entries.SortByName(0);
    return ShowRows();
}

// Each key is looked up anew because a deletion shifts the entries behind it. A key without an
// entry is passed over, and the base class then removes the rows themselves.
int32_t CompTemplateChooseFTTemplatesData::RemoveRows(const ZTKeyArr &keys) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t at = FindEntry(keys.GetAt(i)); at >= 0)
            m_entries.DeleteAt(at);
    return MCData2::RemoveRows(keys);
}

// The swapped entry order is what GetSelected later hands out, so the rows are rebuilt from it
// instead of being exchanged on their own. If the swap fails, the rows stay as they are.
void CompTemplateChooseFTTemplatesData::SwapEntries(int32_t i, int32_t j) {
    if (m_entries.Swap(i, j) == 0)
        ZTDiscard(ShowRows(), "every entry has its key: the rows were shown from them before");
}

// Only the kypkeyi is compared, not the variant part of the key; the first match wins. The index
// is good until the entries next change.
int32_t CompTemplateChooseFTTemplatesData::FindEntry(int32_t kypkeyi) const {
    for (int32_t i = 0; i < m_entries.GetCount(); ++i)
        if (const kypKeyObj *key = KeyOf(m_entries, i); key && key->kypkeyi == kypkeyi)
            return i;
    return -1;
}

int32_t CompTemplateChooseFTTemplatesData::GetEntry(int32_t kypkeyi, ZTWString &name, kypKeyObj &key) const {
    const int32_t at = FindEntry(kypkeyi);
    if (at < 0)
        return VESKNGERR_KYP_NOTFOUND;
    name = m_entries.GetName(at);
    // The dereference cannot meet null: FindEntry returns an index only when KeyOf gave a key
    // there.
    key = *KeyOf(m_entries, at);
    return 0;
}

// The category is read from the templates through the manager, not from the decorated names, so
// equal category names play no part.
int32_t CompTemplateChooseFTTemplatesData::HasSameCategory(const kypKeyObj &candidate, int32_t variantType) const {
    const int32_t category = CategoryOf(m_factory, candidate);
    if (category < 0)
        return 0;
    for (int32_t i = 0; i < m_entries.GetCount(); ++i) {
        const kypKeyObj *key = KeyOf(m_entries, i);
        if (!key)
            continue;
        // The entry is first looked up without a variant type and, if that finds nothing, with the
        // one given. If both fail, other stays -1 and cannot equal the candidate's category, which
        // is 0 or more here.
        int32_t other = CategoryOf(m_factory, kypKeyObj(key->kypkeyi, 0));
        if (other < 0)
            other = CategoryOf(m_factory, kypKeyObj(key->kypkeyi, variantType));
        if (other == category)
            return 1;
    }
    return 0;
}

// --- the tab

PalCompTemplateChooseFTTemplates::PalCompTemplateChooseFTTemplates(ZTUnknown *factory, DlgCompTemplate &dialog)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_factory(factory), m_dialog(dialog),
      m_available(factory, 0), m_selected(factory, 1) {}

// Either pointer is null when the controls were not built. The two models are destroyed after this
// body but before the base class, which is why the detaching has to happen here.
PalCompTemplateChooseFTTemplates::~PalCompTemplateChooseFTTemplates() {
    // The models are members: the list boxes must not reach them after the tab.
    if (m_availableList)
        m_availableList->SetListData(nullptr);
    if (m_selectedList)
        m_selectedList->SetListData(nullptr);
}

ZTWString PalCompTemplateChooseFTTemplates::GetClassName() {
    return ZTWString(u"PalCompTemplateChooseFTTemplates");
}

// The function returns nothing, so its outcome is kept in m_createResult. Allocations do not
// throw; a failed one yields null and is noticed when the controls are checked together.
void PalCompTemplateChooseFTTemplates::CreateControls() {
    auto *availableLabel =
        new (std::nothrow) IxStaticText(this, view_pal_comp_template_choose_ft_templates::kAvailableLabel, 0x740011);
    auto *selectedLabel =
        new (std::nothrow) IxStaticText(this, view_pal_comp_template_choose_ft_templates::kSelectedLabel, 0x740012);
    m_availableList = new (std::nothrow) IxListBox(this, view_pal_comp_template_choose_ft_templates::kAvailable);
    m_selectedList = new (std::nothrow) IxListBox(this, view_pal_comp_template_choose_ft_templates::kSelected);
    // The order fixes the indices of m_buttons, and the states in UpdateControls follow it: add,
    // remove, add all, up, down, remove all. Changing one order means changing the other.
    const struct {
        int32_t id;
        int32_t text;
    } buttons[6] = {{view_pal_comp_template_choose_ft_templates::kAdd, 0x740013},
                    {view_pal_comp_template_choose_ft_templates::kRemove, 0x740014},
                    {view_pal_comp_template_choose_ft_templates::kAddAll, 0x740015},
                    {view_pal_comp_template_choose_ft_templates::kUp, 0x74002D},
                    {view_pal_comp_template_choose_ft_templates::kDown, 0x74002E},
                    {view_pal_comp_template_choose_ft_templates::kRemoveAll, 0x740016}};
    bool complete = availableLabel && selectedLabel && m_availableList && m_selectedList;
    for (int32_t i = 0; i < 6; ++i) {
        m_buttons[i] = new (std::nothrow) IxButton(this, buttons[i].id, buttons[i].text);
        complete = complete && m_buttons[i];
    }
    m_createResult = complete
                         ? AttachControls({availableLabel, selectedLabel, m_availableList, m_selectedList, m_buttons[0],
                                           m_buttons[1], m_buttons[2], m_buttons[3], m_buttons[4], m_buttons[5]})
                         : ZTErr::ALLOCERR;
    // Clearing both pointers is the signal the other methods test; without it they would work on
    // controls that were not attached.
    if (m_createResult != 0) {
        m_availableList = nullptr;
        m_selectedList = nullptr;
    }
}

void PalCompTemplateChooseFTTemplates::InitControls() {
    if (!m_availableList)
        return;
    const std::pair<CompTemplateChooseFTTemplatesData *, IxListBox *> lists[] = {{&m_available, m_availableList},
                                                                                 {&m_selected, m_selectedList}};
    for (const auto &[data, list] : lists) {
        // Without this a second initialisation would add another name column beside the first.
        ZTDiscard(data->RemoveAllColumns(), "a list without columns has none to remove");
        // As wide as the list box, but at least the minimum.
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        list->GetFrame(left, top, right, bottom);
        // A frame from 20 to 260 gives 240, one from 20 to 80 would give 60 and is raised to 100.
        const auto width = static_cast<int16_t>(std::max<int32_t>(right - left, kMinimumWidth));
        if (const int32_t rc = data->AddColumnWithTextId(CompTemplateChooseFTTemplatesData::kColumnId, 0,
                                                         kTextNameColumn, width, -1, -1);
            rc != 0) {
            // Returning here leaves both list boxes without a model, since they are connected only
            // after both columns exist.
            IxErrorAlert(rc);
            return;
        }
    }
    m_availableList->SetListData(&m_available);
    m_selectedList->SetListData(&m_selected);
    UpdateControls();
}

// The one place where names are decorated: they arrive plain here and keep the category suffix
// through later moves.
int32_t PalCompTemplateChooseFTTemplates::SetLists(const LBObjArr &available, const LBObjArr &selected) {
    if (const int32_t rc = m_available.SetEntries(available, 1); rc != 0)
        return rc;
    return m_selected.SetEntries(selected, 1);
}

// The entries come out in the order the user arranged, with the category still attached to their
// names.
int32_t PalCompTemplateChooseFTTemplates::GetSelected(LBObjArr &out) const {
    return out.Assign(m_selected.GetEntries());
}

// Read from the dialog at each call instead of being stored, so the conflict tests use the value
// the dialog holds at that moment.
int32_t PalCompTemplateChooseFTTemplates::VariantType() const {
    return m_dialog.GetVariantType().kvtkeyi;
}

int32_t PalCompTemplateChooseFTTemplates::InsertionPoint(const IxListBox *list,
                                                         CompTemplateChooseFTTemplatesData &data) {
    // Row numbers cannot serve as entry indices because the available list may be shown backwards,
    // hence the detour over the keys. Selected entries at 1 and 3 give 4.
    int32_t last = -1;
    for (const int32_t key : SelectedKeys(list, data))
        if (const int32_t at = data.FindEntry(key); at > last)
            last = at;
    return last >= 0 ? last + 1 : -1;
}

// Inserts into the target before removing from the source, so a failed insertion leaves the source
// complete. The category rule is not tested here; for a move to the selected list the caller must
// have asked CanAdd.
int32_t PalCompTemplateChooseFTTemplates::Move(IxListBox *from, CompTemplateChooseFTTemplatesData &source,
                                               IxListBox *to, CompTemplateChooseFTTemplatesData &target) {
    LBObjArr moving;
    ZTKeyArr rows;
    for (const int32_t key : SelectedKeys(from, source)) {
        ZTWString name;
        kypKeyObj entry;
        if (const int32_t rc = source.GetEntry(key, name, entry); rc != 0)
            return rc;
        if (const int32_t rc = moving.Add(name, entry); rc != 0)
            return rc;
        if (const int32_t rc = rows.Add(key); rc != 0)
            return rc;
    }
    if (const int32_t rc = target.InsertEntries(moving, InsertionPoint(to, target)); rc != 0)
        return rc;
    // The selection is dropped while its rows still exist, so it cannot stay behind on rows that
    // move up into their places.
    from->SelectAll(0);
    ZTDiscard(source.RemoveRows(rows), "removing rows always succeeds");
    source.RedrawView();
    return 0;
}

// Both new lists are built as copies and set only after the loop, because the loop reads
// m_available's entries by reference and an early error should leave the models as they were.
int32_t PalCompTemplateChooseFTTemplates::AddAll() {
    const int32_t at = InsertionPoint(m_selectedList, m_selected);
    LBObjArr selected;
    LBObjArr available;
    if (const int32_t rc = selected.Assign(m_selected.GetEntries()); rc != 0)
        return rc;
    const int32_t index = at < 0 ? selected.GetCount() : at;
    // m_selected does not change during the loop, so HasSameCategory knows only the former
    // entries. This list catches two available templates of one category, of which the first is
    // moved.
    std::vector<int32_t> movedCategories;
    const LBObjArr &entries = m_available.GetEntries();
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        const kypKeyObj *key = KeyOf(entries, i);
        if (!key)
            return VESKNGERR_KYP_NOTFOUND;
        // With X selected and A (category 1), B (category 2) and C (category 1) available,
        // inserting at 1 gives X, A, then X, B, A; C conflicts with A and stays available.
        const int32_t category = CompTemplateChooseFTTemplatesData::CategoryOf(m_factory, *key);
        bool conflict = m_selected.HasSameCategory(*key, VariantType()) != 0;
        for (const int32_t moved : movedCategories)
            conflict = conflict || (category >= 0 && moved == category);
        // Every one at the same index: the moved entries stand there in reverse order.
        const int32_t rc =
            conflict ? available.Add(entries.GetName(i), *key) : selected.InsertAt(index, entries.GetName(i), *key);
        if (rc != 0)
            return rc;
        // A -1 may be stored too; the test above ignores it, so templates that cannot be loaded do
        // not block one another.
        if (!conflict)
            movedCategories.push_back(category);
    }
    if (const int32_t rc = m_selected.SetEntries(selected, 0); rc != 0)
        return rc;
    return m_available.SetEntries(available, 0);
}

// The order of appending does not matter, as SetEntries sorts the available list. The selected
// list is emptied last, so its entries survive a failure before that.
int32_t PalCompTemplateChooseFTTemplates::RemoveAll() {
    LBObjArr available;
    if (const int32_t rc = available.Assign(m_available.GetEntries()); rc != 0)
        return rc;
    const LBObjArr &selected = m_selected.GetEntries();
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const ZTDataSet2 *key = selected.GetDataSet(i);
        if (!key)
            return VESKNGERR_KYP_NOTFOUND;
        if (const int32_t rc = available.Add(selected.GetName(i), *key); rc != 0)
            return rc;
    }
    if (const int32_t rc = m_available.SetEntries(available, 0); rc != 0)
        return rc;
    return m_selected.SetEntries(LBObjArr(), 0);
}

// Row numbers can be used as entry indices here because SortRows leaves the selected list in entry
// order.
void PalCompTemplateChooseFTTemplates::Shift(int32_t by) {
    if (m_selectedList->GetSelectedCount() != 1)
        return;
    const int32_t row = m_selectedList->GetSelectedRowAt(0);
    const int32_t to = row + by;
    // The first row cannot go up nor the last one down: with three rows, row 2 shifted by 1 would
    // give 3 and is refused.
    if (row < 0 || to < 0 || to >= m_selected.GetRowCount())
        return;
    m_selected.SwapEntries(row, to);
    // The selection follows the moved entry, so pressing the same button again carries it on.
    m_selectedList->SelectRow(row, 0);
    m_selectedList->SelectRow(to, 1);
}

bool PalCompTemplateChooseFTTemplates::CanAdd() const {
    // SelectedKeys takes a non-const model but only reads from it, so the cast changes nothing.
    auto &available = const_cast<CompTemplateChooseFTTemplatesData &>(m_available);
    const std::vector<int32_t> keys = SelectedKeys(m_availableList, available);
    // More than one row selected in the target would leave the place of insertion unclear, so
    // adding is refused then.
    if (keys.empty() || m_selectedList->GetSelectedCount() > 1)
        return false;
    for (const int32_t key : keys) {
        const int32_t at = m_available.FindEntry(key);
        const kypKeyObj *entry = at >= 0 ? KeyOf(m_available.GetEntries(), at) : nullptr;
        if (!entry || m_selected.HasSameCategory(*entry, VariantType()))
            return false;
    }
    return true;
}

// Uses the same test as AddAll, so its button is enabled when at least one entry has no conflict
// with the selected list. The search stops at the first such entry.
bool PalCompTemplateChooseFTTemplates::AnyAddable() const {
    const LBObjArr &entries = m_available.GetEntries();
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        if (const kypKeyObj *key = KeyOf(entries, i); key && !m_selected.HasSameCategory(*key, VariantType()))
            return true;
    return false;
}

void PalCompTemplateChooseFTTemplates::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_availableList)
        return;
    int32_t rc = 0;
    switch (widgetId) {
    case view_pal_comp_template_choose_ft_templates::kAdd:
        // The condition is tested again although the button follows it, since the same move can
        // also be started by a double click.
        if (CanAdd())
            rc = Move(m_availableList, m_available, m_selectedList, m_selected);
        break;
    case view_pal_comp_template_choose_ft_templates::kRemove:
        if (m_selectedList->GetSelectedCount() > 0)
            rc = Move(m_selectedList, m_selected, m_availableList, m_available);
        break;
    case view_pal_comp_template_choose_ft_templates::kAddAll:
        rc = AddAll();
        break;
    case view_pal_comp_template_choose_ft_templates::kRemoveAll:
        rc = RemoveAll();
        break;
    case view_pal_comp_template_choose_ft_templates::kUp:
        Shift(-1);
        break;
    case view_pal_comp_template_choose_ft_templates::kDown:
        Shift(1);
        break;
    case view_pal_comp_template_choose_ft_templates::kAvailable:
        if (event == kDoubleClick && CanAdd())
            rc = Move(m_availableList, m_available, m_selectedList, m_selected);
        else
            m_available.RedrawView();
        break;
    case view_pal_comp_template_choose_ft_templates::kSelected:
        if (event == kDoubleClick && m_selectedList->GetSelectedCount() > 0)
            rc = Move(m_selectedList, m_selected, m_availableList, m_available);
        break;
    default:
        break;
    }
    // Failures of the moves end up here and are shown to the user; the buttons are refreshed
    // either way, as the lists or the selection may have changed.
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void PalCompTemplateChooseFTTemplates::UpdateControls() {
    if (!m_availableList)
        return;
    const int32_t selectedRows = m_selectedList->GetSelectedCount();
    // The value -1 stands for no or several selected rows and switches both arrows off. With three
    // rows, row 0 allows only down, row 1 both and row 2 only up.
    const int32_t single = selectedRows == 1 ? m_selectedList->GetSelectedRowAt(0) : -1;
    const int32_t rows = m_selected.GetRowCount();
    const int32_t states[6] = {CanAdd() ? 1 : 0,
                               selectedRows > 0 ? 1 : 0,
                               AnyAddable() ? 1 : 0,
                               single > 0 ? 1 : 0,
                               single >= 0 && single < rows - 1 ? 1 : 0,
                               rows > 0 ? 1 : 0};
    for (int32_t i = 0; i < 6; ++i)
        m_buttons[i]->Enable(states[i]);
}
