/*
 * Lets the user divide an element's articles between an available and a selected list for one
 * component. Load fills m_entries, the single table of article data, and both list models point to
 * it while holding only article keys as their rows. Moving articles therefore changes the two key
 * lists and leaves the table alone. Each change of rows goes through SetKeys, which sorts them and
 * reloads the list. SetInfoTable has to come before SetKeys, since without a table no key can be
 * shown.
 */
#include "modules/compui/PalEditCompArtAssign.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/Article.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compui/ModCompUI.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace pal_edit_comp_art_assign {

// Texts of block 101 for this page.
constexpr int32_t kAvailableText = 0x650012, kSelectedText = 0x650013, kSelectText = 0x650014;
constexpr int32_t kRemoveText = 0x650015, kSelectAllText = 0x650016, kRemoveAllText = 0x650017;
constexpr int32_t kCountSingular = 0x60297, kCountPlural = 0x60298;
// A page inside its dialog.
constexpr int32_t kEmbeddedKind = 3;
// An element made of sub-elements.
constexpr int16_t kComposedElement = 1;

ZTWString Number(int32_t value) {
    ZTWString out;
    out.AssignFromString(ZTString(std::to_string(value).c_str()), 0);
    return out;
}

int32_t Sign(int32_t value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

} // namespace pal_edit_comp_art_assign

namespace pecaa = pal_edit_comp_art_assign;

// Sorting numbers 2, 0 and 1 come out as 1, 2, 0, because 0 means not assigned. Equal numbers, or
// a selector that does not use them, fall through to name, article number and order number,
// compared without regard to case.
int32_t CompArtAssignInfoSelector::Compare(const CompArtAssignInfo &a, const CompArtAssignInfo &b) const {
    if (m_bySortingNumber) {
        // Assigned articles keep their stored order; new ones come after them.
        const bool x = a.m_sortingNumber > 0, y = b.m_sortingNumber > 0;
        if (x != y)
            return x ? -1 : 1;
        if (const int32_t order = a.m_sortingNumber - b.m_sortingNumber; order != 0)
            return pecaa::Sign(order);
    }
    if (const int32_t order = a.m_row.artbezc.CompareNoCase(b.m_row.artbezc); order != 0)
        return order;
    if (const int32_t order = a.m_row.artanrc.CompareNoCase(b.m_row.artanrc); order != 0)
        return order;
    return a.m_row.artbnrc.CompareNoCase(b.m_row.artbnrc);
}

// Keeps the pointer and not a copy, so the table must outlive the model's use of it. InitControls
// and Load both call this; once columns exist, a further call only renews the pointer and the
// flag.
int32_t CompArtAssignData::SetInfoTable(const CompArtAssignInfoTable *table, int32_t bySortingNumber) {
    m_table = table;
    m_bySortingNumber = bySortingNumber;
    if (GetColumnCount() > 0)
        return 0;
    if (bySortingNumber)
        if (const int32_t rc = AddColumnWithTextId(kSortingNumber, 0, 0x60483, 20, -1, -1))
            return rc;
    const struct {
        int32_t id;
        int32_t titleId;
    } columns[] = {{kName, 0x6046F}, {kArticleNumber, 0x60470}, {kOrderNumber, 0x60471}};
    for (const auto &column : columns)
        if (const int32_t rc = AddColumnWithTextId(column.id, 0, column.titleId, 60, -1, -1))
            return rc;
    return 0;
}

// The returned pointer leads into the shared table and must not be kept beyond a clear of it.
const CompArtAssignInfo *CompArtAssignData::Find(int32_t key) const {
    if (!m_table)
        return nullptr;
    const auto found = m_table->find(key);
    return found == m_table->end() ? nullptr : &found->second;
}

// Replaces all rows. They are built from the table and not from keys, so a key without an entry is
// dropped, a duplicate gives one row, and the order of keys has no effect on the display. The old
// rows are freed first, so callers must not pass m_rows itself.
int32_t CompArtAssignData::SetKeys(const ZTKeyArr &keys) {
    m_rows.FreeBlock();
    std::vector<const CompArtAssignInfo *> shown;
    const CompArtAssignInfoSelector selector(keys, m_bySortingNumber || m_orderBySortingNumber);
    if (m_table)
        for (const auto &entry : *m_table)
            if (selector.Match(entry.second))
                shown.push_back(&entry.second);
    // The sort is stable, so entries that compare equal stay in the table's order.
    std::stable_sort(shown.begin(), shown.end(), [&selector](const CompArtAssignInfo *a, const CompArtAssignInfo *b) {
        return selector.Compare(*a, *b) < 0;
    });
    int32_t rc = 0;
    for (const CompArtAssignInfo *entry : shown)
        if ((rc = m_rows.InsertAt(m_rows.GetCount(), entry->m_row.artkeyi)) != 0)
            break;
    // After a failed insert the list is shown empty instead of with only some of its rows.
    if (rc != 0)
        m_rows.FreeBlock();
    if (m_listControl)
        m_listControl->Reload();
    return rc;
}

// Works on a copy of the rows because SetKeys frees them before it reads its argument. With rows
// 4, 9 and keys 9, 6 it passes on 4, 9, 6.
int32_t CompArtAssignData::AddKeys(const ZTKeyArr &keys) {
    ZTKeyArr all;
    if (const int32_t rc = all.CopyFrom(m_rows))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (all.Find(keys.GetAt(i)) < 0)
            if (const int32_t rc = all.InsertAt(all.GetCount(), keys.GetAt(i)))
                return rc;
    return SetKeys(all);
}

// Keys that are not among the rows have no effect. The remaining rows are set anew, which also
// reloads the list.
int32_t CompArtAssignData::RemoveKeys(const ZTKeyArr &keys) {
    ZTKeyArr kept;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (keys.Find(m_rows.GetAt(i)) < 0)
            if (const int32_t rc = kept.InsertAt(kept.GetCount(), m_rows.GetAt(i)))
                return rc;
    return SetKeys(kept);
}

// Turns row positions into article keys. Key 0 stands for no row and is skipped, as is a key
// already taken; one that cannot be stored is left out, so its article stays in its list.
void CompArtAssignData::KeysAt(const ZTKeyArr &indexes, ZTKeyArr &keys) {
    keys.FreeBlock();
    for (int32_t i = 0; i < indexes.GetCount(); ++i) {
        const int32_t key = GetRowKey(indexes.GetAt(i));
        if (key != 0 && keys.Find(key) < 0)
            ZTDiscard(keys.InsertAt(keys.GetCount(), key), "out of memory fewer rows move");
    }
}

// A row key can be without an entry for a while, since Load clears the table before it sets new
// rows; the cell is then blank.
ZTWString CompArtAssignData::GetCellText(int32_t columnId, int32_t rowKey) {
    const CompArtAssignInfo *entry = Find(rowKey);
    if (!entry)
        return ZTWString();
    switch (columnId) {
    case kSortingNumber:
        return pecaa::Number(entry->m_sortingNumber);
    case kName:
        return entry->m_row.artbezc;
    case kArticleNumber:
        return entry->m_row.artanrc;
    case kOrderNumber:
        return entry->m_row.artbnrc;
    default:
        return ZTWString();
    }
}

PalEditCompArtAssign::PalEditCompArtAssign(ModCompUI &module, int32_t dialogId, IxWindow *dialog)
    : IxPallete(kWindowId, kResourceId, dialogId, pecaa::kEmbeddedKind, kTitleTextId, -1), m_module(module),
      m_dialog(dialog) {
    // The selected list keeps the stored order of the assignments without showing the numbers.
    m_selected.SetOrderBySortingNumber(1);
}

// The models only let go of the lists: the host may have taken the panel down already.
PalEditCompArtAssign::~PalEditCompArtAssign() {
    m_available.SetListControl(nullptr);
    m_selected.SetListControl(nullptr);
}

void PalEditCompArtAssign::CreateControls() {
    m_availableLabel =
        new (std::nothrow) IxStaticText(this, view_pal_edit_comp_art_assign::kAvailableLabel, pecaa::kAvailableText);
    m_selectedLabel =
        new (std::nothrow) IxStaticText(this, view_pal_edit_comp_art_assign::kSelectedLabel, pecaa::kSelectedText);
    m_availableList = new (std::nothrow) IxListBox(this, view_pal_edit_comp_art_assign::kAvailableList);
    m_selectedList = new (std::nothrow) IxListBox(this, view_pal_edit_comp_art_assign::kSelectedList);
    m_select = new (std::nothrow) IxButton(this, view_pal_edit_comp_art_assign::kSelect, pecaa::kSelectText);
    m_remove = new (std::nothrow) IxButton(this, view_pal_edit_comp_art_assign::kRemove, pecaa::kRemoveText);
    m_selectAll = new (std::nothrow) IxButton(this, view_pal_edit_comp_art_assign::kSelectAll, pecaa::kSelectAllText);
    m_removeAll = new (std::nothrow) IxButton(this, view_pal_edit_comp_art_assign::kRemoveAll, pecaa::kRemoveAllText);
    IxControl *controls[] = {m_availableLabel, m_selectedLabel, m_availableList, m_selectedList,
                             m_select,         m_remove,        m_selectAll,     m_removeAll};
    // Stops at the first control that is missing or cannot be attached, leaving the later ones
    // unattached. Member pointers can be null after that, which is why the other methods test them
    // before use.
    for (IxControl *control : controls) {
        if (!control) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
        if (const int32_t rc = control->Attach(); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    }
    m_availableList->SetDisplayParams(pecaa::kCountSingular, pecaa::kCountPlural);
    m_selectedList->SetDisplayParams(pecaa::kCountSingular, pecaa::kCountPlural);
}

// Empties the table and gives both models their columns before they are connected to the list
// boxes. The articles themselves come from Load.
void PalEditCompArtAssign::InitControls() {
    m_entries.clear();
    for (CompArtAssignData *model : {&m_available, &m_selected})
        if (const int32_t rc = model->SetInfoTable(&m_entries, 0); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    if (m_availableList)
        m_availableList->SetListData(&m_available);
    if (m_selectedList)
        m_selectedList->SetListData(&m_selected);
}

// Collects the element's articles, looks up which are assigned to the component and splits them
// over the two lists. Only articles of the element are listed, so an assigned key from elsewhere
// appears in neither list. An element key of 0 or a missing factory ends the load with 0 and an
// empty table.
int32_t PalEditCompArtAssign::Load(const komKeyObj &component, const proKeyObj &element) {
    m_entries.clear();
    // Both lists read the entries even when the page was never shown.
    for (CompArtAssignData *model : {&m_available, &m_selected})
        if (const int32_t rc = model->SetInfoTable(&m_entries, 0))
            return rc;
    DataModelFactory *factory = m_module.Factory();
    if (element.prokeyi == 0 || !factory)
        return 0;
    ClientElementMgr elements(factory);
    ZTObjArr articles;
    if (const int32_t rc = elements.GetElementArticleKeys(element, articles))
        return rc;
    const Element *found = elements.FindElement(element, 0);
    // Sub-elements are consulted only if the composed element has no articles of its own.
    if (articles.GetCount() == 0 && found && found->GetData().protyps == pecaa::kComposedElement) {
        ZTObjArr parts;
        if (const int32_t rc = found->LoadSubElementKeys(parts, 0))
            return rc;
        for (int32_t i = 0; i < parts.GetCount(); ++i) {
            const auto *part = dynamic_cast<const proKeyObj *>(parts.GetAt(i));
            ZTObjArr own;
            if (!part)
                continue;
            if (const int32_t rc = elements.GetElementArticleKeys(*part, own))
                return rc;
            for (int32_t j = 0; j < own.GetCount(); ++j) {
                const auto *key = dynamic_cast<const artKeyObj *>(own.GetAt(j));
                bool listed = false;
                for (int32_t k = 0; key && !listed && k < articles.GetCount(); ++k) {
                    const auto *other = static_cast<const artKeyObj *>(articles.GetAt(k));
                    // Two sub-elements can share an article; it counts as the same only if both
                    // its key and its variant key agree.
                    listed = other->artkeyi == key->artkeyi && other->artkavkeyi == key->artkavkeyi;
                }
                if (key && !listed)
                    if (const int32_t rc = articles.Add(*key))
                        return rc;
            }
        }
    }
    ZTKeyArr assigned;
    // A component key of 0 has no assignments to read, so assigned stays empty and all articles
    // found start as available.
    if (component.komkeyi != 0)
        if (const int32_t rc = ClientComponentMgr(factory).GetComponentArticleKeys(component, assigned))
            return rc;
    ZTKeyArr selected, available;
    ClientArticleMgr articleMgr(factory);
    for (int32_t i = 0; i < articles.GetCount(); ++i) {
        const auto *key = dynamic_cast<const artKeyObj *>(articles.GetAt(i));
        const Article *article = key ? articleMgr.FindArticle(*key, 0) : nullptr;
        // Skips articles that cannot be found and keys already entered. The table is keyed by
        // artkeyi alone, so of two variants of one article the first wins.
        if (!article || m_entries.count(key->artkeyi))
            continue;
        const int32_t position = assigned.Find(key->artkeyi);
        // Find gives -1 for an unassigned article, which becomes sorting number 0, while the first
        // assigned one at position 0 gets 1. Compare relies on this shift to tell the two groups
        // apart.
        m_entries[key->artkeyi] = CompArtAssignInfo(article->GetData(), position + 1);
        ZTKeyArr &list = position >= 0 ? selected : available;
        if (const int32_t rc = list.InsertAt(list.GetCount(), key->artkeyi))
            return rc;
    }
    if (const int32_t rc = m_available.SetKeys(available))
        return rc;
    if (const int32_t rc = m_selected.SetKeys(selected))
        return rc;
    UpdateControls();
    return 0;
}

// Adds before it removes, so if adding fails the articles are still in the list they came from.
// Sorting numbers stay in m_entries, so an article removed and then selected again returns to its
// stored place.
int32_t PalEditCompArtAssign::Move(CompArtAssignData &from, CompArtAssignData &to, const ZTKeyArr &keys) {
    if (const int32_t rc = to.AddKeys(keys))
        return rc;
    return from.RemoveKeys(keys);
}

int32_t PalEditCompArtAssign::SelectArticles(const ZTKeyArr &articles) {
    return Move(m_available, m_selected, articles);
}

int32_t PalEditCompArtAssign::RemoveArticles(const ZTKeyArr &articles) {
    return Move(m_selected, m_available, articles);
}

// Lists every article of the table, whichever list it is in now.
int32_t PalEditCompArtAssign::AllKeys(ZTKeyArr &keys) const {
    keys.FreeBlock();
    for (const auto &entry : m_entries)
        if (const int32_t rc = keys.InsertAt(keys.GetCount(), entry.first))
            return rc;
    return 0;
}

// Fills the selected list from the whole table and only then empties the other, so a failure in
// between does not drop articles from both.
int32_t PalEditCompArtAssign::SelectAll() {
    ZTKeyArr all;
    if (const int32_t rc = AllKeys(all))
        return rc;
    if (const int32_t rc = m_selected.SetKeys(all))
        return rc;
    return m_available.SetKeys(ZTKeyArr());
}

// The mirror of SelectAll, with the available list filled first.
int32_t PalEditCompArtAssign::RemoveAll() {
    ZTKeyArr all;
    if (const int32_t rc = AllKeys(all))
        return rc;
    if (const int32_t rc = m_available.SetKeys(all))
        return rc;
    return m_selected.SetKeys(ZTKeyArr());
}

// Row positions are valid only for the present order, so they are turned into keys before the
// selection is reset and before Move sorts and reloads the lists.
void PalEditCompArtAssign::MoveSelectedRows(IxListBox *list, CompArtAssignData &from, CompArtAssignData &to) {
    if (!list)
        return;
    ZTKeyArr rows, keys;
    list->GetSelectedRows(rows);
    from.KeysAt(rows, keys);
    list->SelectAll(0);
    if (const int32_t rc = Move(from, to, keys); rc != 0)
        IxErrorAlert(rc);
}

// Buttons act on any event, the lists only on a double click, which moves all selected rows. Other
// events, such as a changed selection, change no rows but still reach UpdateControls, which keeps
// the buttons in step.
void PalEditCompArtAssign::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    if (widgetId == view_pal_edit_comp_art_assign::kSelect ||
        (widgetId == view_pal_edit_comp_art_assign::kAvailableList && event == kDoubleClick)) {
        MoveSelectedRows(m_availableList, m_available, m_selected);
    } else if (widgetId == view_pal_edit_comp_art_assign::kRemove ||
               (widgetId == view_pal_edit_comp_art_assign::kSelectedList && event == kDoubleClick)) {
        MoveSelectedRows(m_selectedList, m_selected, m_available);
    } else if (widgetId == view_pal_edit_comp_art_assign::kSelectAll) {
        rc = SelectAll();
    } else if (widgetId == view_pal_edit_comp_art_assign::kRemoveAll) {
        rc = RemoveAll();
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

// The single move buttons depend on selected rows, the two for all articles on whether the model
// has rows at all. The dialog is updated last, after this page's own buttons are set.
void PalEditCompArtAssign::UpdateControls() {
    if (m_select)
        m_select->Enable(m_availableList && m_availableList->GetSelectedCount() > 0 ? 1 : 0);
    if (m_remove)
        m_remove->Enable(m_selectedList && m_selectedList->GetSelectedCount() > 0 ? 1 : 0);
    if (m_selectAll)
        m_selectAll->Enable(m_available.GetRowCount() > 0 ? 1 : 0);
    if (m_removeAll)
        m_removeAll->Enable(m_selected.GetRowCount() > 0 ? 1 : 0);
    if (m_dialog)
        m_dialog->UpdateControls();
}
