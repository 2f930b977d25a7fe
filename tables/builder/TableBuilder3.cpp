/*
 * Turns a table matrix and the records of a data source into a laid-out table, and offers the
 * choices an editor may put into that matrix. SetData binds the source and SelectRecords fills the
 * root; SetCriterion then adds one level at a time, Build lays the table out, and the result
 * getters read it from the root. The working matrix and the root's levels describe the same
 * criteria, so they are cut and extended together. Positive ids are fields, ids below -2 are list
 * forms of a field, and 0, -1 and -2 are the builder's own entries.
 */
#include "tables/builder/TableBuilder3.h"

#include "base/core/object/ZTErrors.h"
#include "tables/builder/MCTableMatrix3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/_TBTableData3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/data/TableData3.h"
#include "tables/data/TableErrors.h"

#include <new>

TableBuilder3::TableBuilder3() = default;

TableBuilder3::~TableBuilder3() {
    // Reset already deletes the preview model and nulls the pointer, so the second delete below
    // does nothing.
    Reset();
    delete m_root;
    delete m_listModel;
}

// The root object is kept for reuse, but the preview model is deleted: a pointer obtained from
// GetListModel is invalid afterwards. The list and sort direction texts also survive, so the next
// SetData need not fetch them.
void TableBuilder3::Reset() {
    m_matrix.Clear();
    m_data = nullptr;
    m_fieldNames.Clear();
    if (m_root)
        m_root->Reset();
    delete m_listModel;
    m_listModel = nullptr;
    ResetTable();
}

void TableBuilder3::ResetTable() {
    m_matrix.Clear();
    if (m_root)
        m_root->Reset();
    m_bodyListFields.FreeBlock();
    m_bodySortFields.FreeBlock();
    // Makes CollectBodyFieldKeys gather both lists again on its next call.
    m_bodyKeysValid = 0;
}

// A null source is accepted: it unbinds the old one, leaves the names empty and returns 0. With a
// source, the result can be NODATA although the source stays bound and its names are loaded.
int32_t TableBuilder3::SetData(TableData3 *data) {
    m_data = data;
    m_fieldNames.Clear();
    ResetTable();
    int32_t rc = 0;
    if (m_listText.IsEmpty() && data) {
        rc = data->GetText(TableText::List, m_listText);
        if (rc == 0)
            rc = data->GetText(TableText::Ascending, m_ascendingText);
        if (rc == 0)
            rc = data->GetText(TableText::Descending, m_descendingText);
        // The names go in by replacement, never as a format: a field name may hold '%'.
        m_listText.Replace(u"%s", u"%ls", 1);
    }
    if (rc == 0 && data) {
        rc = data->GetFieldList(m_fieldNames);
        const struct {
            int32_t key, text;
        } own[] = {{0, TableText::None}, {-1, TableText::TableBody}, {-2, TableText::EmptyField}};
        // These entries let GetFieldName and HasName resolve the ids 0, -1 and -2 like real
        // fields. Loops that want real fields only must therefore skip ids below 1.
        for (const auto &entry : own) {
            if (rc != 0)
                break;
            ZTWString text;
            rc = data->GetText(entry.text, text);
            if (rc == 0)
                rc = m_fieldNames.Add(text, entry.key);
        }
        if (rc == 0)
            rc = SelectRecords(0, 0);
    }
    return rc;
}

int32_t TableBuilder3::SelectRecords(int32_t fieldId, int32_t valueId) {
    // The criteria go too, so a caller has to set them again after every change of selection.
    ResetTable();
    if (!m_root) {
        m_root = new (std::nothrow) _TBTableData3(this, 0, 0, 0);
        if (!m_root)
            return ZTErr::ALLOCERR;
    }
    // Done before the null check so that the root does not hold on to a previous source.
    m_root->SetData(m_data);
    if (!m_data)
        return TableErr::NODATA;
    ZTKeyArr records;
    int32_t rc = m_data->SelectRecords(records, fieldId, valueId);
    if (rc != 0)
        return rc;
    if (records.GetCount() == 0)
        return TableErr::NODATA;
    return m_root->SetRecords(records);
}

int32_t TableBuilder3::SetCriterion(uint16_t index, const _FieldEntry3 &entry) {
    // Matrix and root are cut at the same index before the new criterion goes in. With three
    // criteria, setting index 1 drops the second and third. An entry with field 0 stops there and
    // so just removes criteria.
    if (index < m_matrix.GetCriterionCount()) {
        m_matrix.TruncateCriteria(index);
        if (m_root)
            m_root->TruncateLevels(index);
    }
    int32_t rc = 0;
    if (entry.FieldId != 0) {
        rc = m_matrix.SetCriterion(index, entry);
        // The new criterion is the last one after the cut, hence count - 1 is its level.
        if (rc == 0 && m_root)
            rc = m_root->BuildLevel(static_cast<uint16_t>(m_matrix.GetCriterionCount() - 1));
    }
    // The data source is told the group fields after every successful change, also after a pure
    // removal, when the list may be empty.
    if (rc == 0 && m_data) {
        ZTKeyArr used;
        for (uint16_t i = 0; rc == 0 && i < m_matrix.GetCriterionCount(); ++i)
            rc = used.Add(m_matrix.GetCriterionField(i));
        if (rc == 0)
            rc = m_data->SetUsedFields(used);
    }
    return rc;
}

int32_t TableBuilder3::SetCriterionFields(uint16_t index, const ZTKeyArr &fieldIds) {
    int32_t rc = m_matrix.SetCriterionFieldIds(index, fieldIds);
    // The recount runs even if the matrix reported an error, so the root follows whatever the
    // matrix now holds.
    if (m_root)
        m_root->CountCriterionFields();
    return rc;
}

int32_t TableBuilder3::SetBodyFields(const ZTKeyArr &fieldIds) {
    return m_matrix.SetBodyFieldIds(fieldIds);
}

int32_t TableBuilder3::Build() {
    return m_root ? m_root->Build() : 0;
}

void TableBuilder3::GetFieldName(ZTWString &name, int32_t fieldId) const {
    name.Empty();
    // A list form has no name entry of its own here; its base field is looked up and the name is
    // put into the list text below. An unknown id leaves the name empty.
    const int32_t base = ListFieldBase(fieldId);
    const int32_t at = m_fieldNames.FindKey(base);
    if (at < 0)
        return;
    const ZTWString *text = m_fieldNames.GetTextAt(at);
    if (!text)
        return;
    if (fieldId >= -2) {
        name = *text;
        return;
    }
    name = m_listText;
    name.Replace(ZTWString(u"%ls"), *text, 0);
}

// This and the following getters return 0 until SelectRecords has created the root.
int32_t TableBuilder3::GetRowCount() const {
    return m_root ? m_root->GetRowCount() : 0;
}

int32_t TableBuilder3::GetColumnCount() const {
    return m_root ? m_root->GetColumnCount() : 0;
}

int32_t TableBuilder3::GetColumnFieldCount() const {
    return m_root ? m_root->GetColumnFieldCount() : 0;
}

int32_t TableBuilder3::GetRowTreeTopCount() const {
    return m_root ? m_root->GetRowTreeTopCount() : 0;
}

int32_t TableBuilder3::GetColumnTreeTopCount() const {
    return m_root ? m_root->GetColumnTreeTopCount() : 0;
}

int32_t TableBuilder3::GetLongestBodyRowRun() const {
    return m_root ? m_root->GetLongestBodyRowRun() : 0;
}

int32_t TableBuilder3::GetColumnFieldId(int32_t k) const {
    return m_root ? m_root->GetColumnFieldId(k) : 0;
}

// --- Applying a matrix ----------------------------------------------------------------------

bool TableBuilder3::HasName(int32_t fieldId) const {
    return m_fieldNames.FindKey(fieldId) >= 0;
}

bool TableBuilder3::InAnyCriterionList(int32_t fieldId) const {
    // A field can stand in a criterion's list in plain or in list form, so both ids are searched.
    for (uint16_t k = 0; k < m_matrix.GetCriterionCount(); ++k)
        if (m_matrix.FindCriterionField(k, fieldId) >= 0 || m_matrix.FindCriterionField(k, ListFieldOf(fieldId)) >= 0)
            return true;
    return false;
}

bool TableBuilder3::IsGroupFieldAllowed(uint16_t index, int32_t fieldId) const {
    if (!m_data || !m_data->MayBeGroupField(fieldId))
        return false;
    // Only criteria before index count, because SetCriterion replaces those from index on. With
    // group fields 5 and 8, index 1 refuses 5 but still allows 8.
    for (uint16_t k = 0; k < index && k < m_matrix.GetCriterionCount(); ++k)
        if (m_matrix.GetCriterionField(k) == fieldId || m_matrix.FindCriterionField(k, fieldId) >= 0 ||
            m_matrix.FindCriterionField(k, ListFieldOf(fieldId)) >= 0)
            return false;
    return true;
}

bool TableBuilder3::IsCriterionFieldAllowed(uint16_t index, int32_t fieldId) const {
    if (fieldId == 0)
        return true;
    if (fieldId == _FieldEntry3::EmptyFieldName || !m_data)
        return false;
    const int32_t base = ListFieldBase(fieldId);
    if (base <= 0 || !m_data->IsListMarkField(base))
        return false;
    // The field's own criterion is included here, since its group field is not offered again as an
    // extra field. The list check below stops before index, so a field already in this criterion's
    // own list stays allowed.
    for (uint16_t k = 0; k <= index && k < m_matrix.GetCriterionCount(); ++k)
        if (m_matrix.GetCriterionField(k) == base)
            return false;
    for (uint16_t k = 0; k < index && k < m_matrix.GetCriterionCount(); ++k)
        if (m_matrix.FindCriterionField(k, base) >= 0 || m_matrix.FindCriterionField(k, ListFieldOf(base)) >= 0)
            return false;
    return true;
}

int32_t TableBuilder3::ApplyMatrix(const TableMatrix3 &source, bool strict, bool acceptListBases) {
    // This empties the working matrix before the source is read, so the source must not be the
    // builder's own matrix.
    ResetTable();
    m_matrix.AutoUpdate = source.AutoUpdate;
    int32_t rc = 0;
    bool dropped = false;
    bool inhomogeneous = false;
    // A misfit: an error in strict mode, else it is dropped and remembered.
    auto misfit = [&]() {
        // The return value tells the caller to break. In strict mode rc is set as well, which ends
        // the enclosing loops through their rc == 0 conditions; otherwise the caller goes on
        // without the item.
        if (strict)
            rc = TableErr::MATRIX_NOTFIT;
        else
            dropped = true;
        return strict;
    };
    for (uint16_t i = 0; rc == 0 && i < source.GetCriterionCount(); ++i) {
        const _TabCrit3 &src = *source.GetCriterionAt(i);
        const int32_t g = src.Crit.FieldId;
        // A cleared criterion (field 0) groups by nothing: a stored matrix may hold one.
        if (g <= 0 || !HasName(g) || !IsGroupFieldAllowed(i, g)) {
            (void)misfit();
            // Both modes stop here: a later criterion would otherwise move up to a level it was
            // not meant for.
            break;
        }
        // A copy, because the show flag and the sort key may have to be changed while the source
        // is const.
        _FieldEntry3 entry = src.Crit;
        if (!m_data->IsListMarkField(g))
            entry.Flags &= ~_FieldEntry3::Show;
        rc = SetCriterion(i, entry);
        const int32_t s = entry.SortKey;
        // A sort key is a field id, negative for descending. None (0) and the group field itself
        // in either direction need no check; for example, -12 needs field 12 to have a name and be
        // sortable.
        if (rc == 0 && s != 0 && s != g && s != -g &&
            (!HasName(AbsFieldId(s)) || !m_data->MayBeSortField(AbsFieldId(s)))) {
            if (misfit())
                break;
            entry.SortKey = 0;
            // Setting the same index again cuts the level just built and builds it anew without
            // the sort.
            rc = SetCriterion(i, entry);
        }
        ZTKeyArr kept;
        for (int32_t j = 0; rc == 0 && j < src.Fields.GetCount(); ++j) {
            const int32_t e = src.Fields.GetAt(j).FieldId;
            bool ok = e == 0 || e == _FieldEntry3::TableBody || e == g;
            // List forms need a base that may be listed; plain fields must depend on the
            // criterion. The latter asks the root about level i, so SetCriterion has to run first.
            if (!ok && IsCriterionFieldAllowed(i, e))
                ok = e < -2 ? m_data->MayBeListed(ListFieldBase(e)) : m_root && m_root->IsDependentField(i, e);
            if (ok)
                rc = kept.Add(e);
            else if (misfit())
                break;
        }
        if (rc == 0)
            rc = SetCriterionFields(i, kept);
        // The kept fields are in source order, so each search continues behind the last match. If
        // the source has 12, 15, 12 and 15 was dropped, the second 12 is matched to the third
        // source entry and gets its own sort and flags, not those of the first.
        int32_t from = 0;
        for (uint16_t j = 0; rc == 0 && j < m_matrix.GetCriterionFieldCount(i); ++j) {
            const int32_t f = m_matrix.GetCriterionFieldAt(i, j);
            if (f == 0 || f == _FieldEntry3::TableBody || f == g)
                continue;
            int32_t at = -1;
            for (int32_t k = from; k < src.Fields.GetCount(); ++k)
                if (src.Fields.GetAt(k).FieldId == f) {
                    at = k;
                    break;
                }
            if (at < 0)
                continue;
            from = at + 1;
            int32_t t = src.Fields.GetAt(at).SortKey;
            const uint32_t flags = src.Fields.GetAt(at).Flags;
            if (t != 0 && t != f && t != -f && (!HasName(AbsFieldId(t)) || !m_data->MayBeSortField(AbsFieldId(t)))) {
                if (misfit())
                    break;
                t = 0;
            }
            m_matrix.SetCriterionFieldSort(i, j, t, flags);
        }
        // The layout has to be built before the root can tell whether its sub tables line up, so
        // this is checked after each criterion and the failing one can be removed alone.
        if (rc == 0 && m_root)
            rc = m_root->Build();
        if (rc == 0 && m_root && !m_root->IsHomogeneous()) {
            // Criterion i is taken out of both matrix and root. If this happens at index 1, only
            // criterion 0 remains; the lenient mode lays that out again and still goes on to the
            // body fields.
            m_matrix.TruncateCriteria(i);
            m_root->TruncateLevels(i);
            if (strict) {
                rc = TableErr::INHOMOGENEOUS;
            } else {
                inhomogeneous = true;
                rc = m_root->Build();
            }
            break;
        }
    }
    // Body fields come after the criteria because their choices depend on which fields the
    // criteria use and on the cells these produce.
    if (rc == 0 && m_matrix.GetCriterionCount() > 0 && source.GetBodyFieldCount() > 0) {
        LBArray2 choices;
        rc = GetBodyFieldChoices(choices);
        ZTKeyArr kept;
        for (uint16_t j = 0; rc == 0 && j < source.GetBodyFieldCount(); ++j) {
            const int32_t f = source.GetBodyField(j);
            // The choices hold a field either plain or as a list. With acceptListBases a list form
            // also passes when only its plain base is offered.
            const bool ok = f == 0 || choices.FindKey(f) >= 0 ||
                            (acceptListBases && f < -2 && choices.FindKey(ListFieldBase(f)) >= 0);
            if (ok)
                rc = kept.Add(f);
            else if (misfit())
                break;
        }
        if (rc == 0)
            rc = SetBodyFields(kept);
        // Same forward matching as for the criterion fields, so repeated ids keep their own sort.
        int32_t from = 0;
        for (uint16_t j = 0; rc == 0 && j < m_matrix.GetBodyFieldCount(); ++j) {
            const int32_t f = m_matrix.GetBodyField(j);
            int32_t at = -1;
            for (int32_t k = from; k < source.GetBodyFieldCount(); ++k)
                if (source.GetBodyField(static_cast<uint16_t>(k)) == f) {
                    at = k;
                    break;
                }
            if (at < 0)
                continue;
            from = at + 1;
            int32_t t = 0;
            uint32_t flags = 0;
            source.GetBodyFieldSort(static_cast<uint16_t>(at), t, flags);
            if (t != 0 && t != f && t != -f) {
                LBArray2 sorts;
                // Passing t as the current sort makes the list include it if its field has a name.
                // For a body field that is not a list form the choices are empty, so a sort by
                // another field is a misfit.
                rc = GetListSortChoices(sorts, f, t);
                if (rc == 0 && sorts.FindKey(t) < 0) {
                    if (misfit())
                        break;
                    t = 0;
                }
            }
            m_matrix.SetBodyFieldSort(j, t, flags);
        }
    }
    // Runs after errors too, so the layout matches the matrix as far as it was applied. An earlier
    // error takes precedence over one from this build.
    if (m_root) {
        const int32_t built = m_root->Build();
        if (rc == 0)
            rc = built;
    }
    // Lenient mode reports its losses only now; sub tables that do not line up outrank dropped
    // items.
    if (rc == 0)
        rc = inhomogeneous ? TableErr::INHOMOGENEOUS : dropped ? TableErr::MATRIX_NOTFIT : 0;
    // The preview shows the table as it now is, whatever the result.
    if (m_listModel)
        m_listModel->RefreshList();
    return rc;
}

// The model stays owned by the builder and lives until Reset or destruction, so callers must
// neither delete it nor keep it across a Reset.
int32_t TableBuilder3::GetListModel(MCTableMatrix3 *&model) {
    if (!m_listModel)
        m_listModel = new (std::nothrow) MCTableMatrix3(this);
    model = m_listModel;
    return model ? 0 : ZTErr::ALLOCERR;
}

void TableBuilder3::CheckBodyFieldSorts() {
    for (uint16_t j = 0; j < m_matrix.GetBodyFieldCount(); ++j) {
        int32_t t = 0;
        uint32_t flags = 0;
        m_matrix.GetBodyFieldSort(j, t, flags);
        if (t == 0)
            continue;
        LBArray2 sorts;
        // Passing 0 as the current sort keeps the present one from being offered merely because it
        // is set, unlike in ApplyMatrix. A failure to get the choices also removes the sort; the
        // flags are kept.
        if (GetListSortChoices(sorts, m_matrix.GetBodyField(j), 0) != 0 || sorts.FindKey(t) < 0)
            m_matrix.SetBodyFieldSort(j, 0, flags);
    }
}

// --- Choice lists ---------------------------------------------------------------------------

int32_t TableBuilder3::AddFieldChoice(int32_t fieldId, LBArray2 &list, bool ascendingAsZero) const {
    ZTWString name;
    GetFieldName(name, fieldId);
    ZTWString ascending = name;
    if (fieldId >= 1)
        ascending += m_ascendingText;
    // A real field gives two entries, for example 12 for ascending and -12 for descending. With
    // ascendingAsZero the keys are 0 and -12. The builder's own entries give a single one without
    // a direction text.
    int32_t rc = list.Add(ascending, ascendingAsZero ? 0 : fieldId);
    if (rc == 0 && fieldId >= 1) {
        ZTWString descending = name;
        descending += m_descendingText;
        rc = list.Add(descending, -fieldId);
    }
    return rc;
}

int32_t TableBuilder3::GetGroupFieldChoices(uint16_t index, LBArray2 &list) const {
    list.Clear();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_fieldNames.GetCount(); ++i) {
        const int32_t id = m_fieldNames.GetKeyAt(i);
        if (id >= 1 && IsGroupFieldAllowed(index, id))
            rc = list.Add(*m_fieldNames.GetTextAt(i), id);
    }
    // The entry with key 0 lets a user remove a criterion, since SetCriterion with field 0 only
    // cuts. The first criterion does not offer it.
    if (rc == 0 && index > 0) {
        ZTWString none;
        GetFieldName(none, 0);
        rc = list.Add(none, 0);
    }
    return rc == 0 ? list.SortByText(1) : rc;
}

int32_t TableBuilder3::GetSortChoices(uint16_t index, LBArray2 &list, int32_t current) const {
    list.Clear();
    int32_t rc = 0;
    if (!m_root || index >= m_matrix.GetCriterionCount())
        return 0;
    const int32_t group = m_matrix.GetCriterionField(index);
    if (m_root->LevelHasVariation(index, 0))
        for (int32_t i = 0; rc == 0 && i < m_fieldNames.GetCount(); ++i) {
            const int32_t id = m_fieldNames.GetKeyAt(i);
            if (id >= 1 && m_data->MayBeSortField(id) && m_root->LevelHasVariation(index, id))
                rc = AddFieldChoice(id, list, false);
        }
    // The sort now in use stays selectable even if it no longer qualifies. For a current sort of 0
    // this adds the entry for no field.
    if (rc == 0 && list.FindKey(current) < 0 && current != group && HasName(AbsFieldId(current)))
        rc = AddFieldChoice(AbsFieldId(current), list, false);
    // The group field is a choice even when the level shows no variation; it is then added by its
    // bare name, without a direction.
    if (rc == 0 && list.FindKey(group) < 0) {
        ZTWString name;
        GetFieldName(name, group);
        rc = list.Add(name, group);
    }
    return rc == 0 ? list.SortByText(1) : rc;
}

int32_t TableBuilder3::GetCriterionFieldChoices(uint16_t index, LBArray2 &list) const {
    list.Clear();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_fieldNames.GetCount(); ++i) {
        const int32_t id = m_fieldNames.GetKeyAt(i);
        if (id == _FieldEntry3::EmptyFieldName || !IsCriterionFieldAllowed(index, id))
            continue;
        // Each field appears in one form only: plain if it depends on the criterion, otherwise as
        // a list if the data source permits that, or not at all.
        if (m_root && m_root->IsDependentField(index, id)) {
            rc = list.Add(*m_fieldNames.GetTextAt(i), id);
        } else if (m_data->MayBeListed(id)) {
            ZTWString name;
            GetFieldName(name, ListFieldOf(id));
            rc = list.Add(name, ListFieldOf(id));
        }
    }
    if (rc == 0) {
        ZTWString empty;
        // Shown under the name stored for -2 but added with key 0, the id ApplyMatrix accepts for
        // an empty field.
        GetFieldName(empty, _FieldEntry3::EmptyFieldName);
        rc = list.Add(empty, 0);
    }
    return rc == 0 ? list.SortByText(1) : rc;
}

int32_t TableBuilder3::CollectBodyFieldKeys() {
    // Returns 0 also when there is nothing to collect from; the valid flag then stays unset, so a
    // later call tries again.
    if (m_bodyKeysValid || m_matrix.GetCriterionCount() == 0 || !m_root || !m_data)
        return 0;
    ZTKeyArr candidates, sortCandidates;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_fieldNames.GetCount(); ++i) {
        const int32_t id = m_fieldNames.GetKeyAt(i);
        if (id < 1)
            continue;
        bool isCriterion = false;
        for (uint16_t k = 0; k < m_matrix.GetCriterionCount(); ++k)
            isCriterion = isCriterion || m_matrix.GetCriterionField(k) == id;
        // Mark fields are candidates for lists unless a criterion already uses them. They are not
        // added as sort candidates here; those found to form lists are added below if they can be
        // sorted.
        if (m_data->IsMarkField(id)) {
            if (!isCriterion && !InAnyCriterionList(id))
                rc = candidates.Add(id);
        } else if (m_data->MayBeSortField(id)) {
            rc = sortCandidates.Add(id);
        }
    }
    m_bodyListFields.FreeBlock();
    m_bodySortFields.FreeBlock();
    if (rc == 0)
        rc = m_root->CollectCellListFields(candidates, m_bodyListFields);
    if (rc == 0)
        rc = m_root->CollectCellListFields(sortCandidates, m_bodySortFields);
    for (int32_t i = 0; rc == 0 && i < m_bodyListFields.GetCount(); ++i)
        if (m_data->MayBeSortField(m_bodyListFields.GetAt(i)))
            rc = m_bodySortFields.AddUnique(m_bodyListFields.GetAt(i));
    // Set only after complete success, so a failed collection is not taken for a finished one.
    if (rc == 0)
        m_bodyKeysValid = 1;
    return rc;
}

int32_t TableBuilder3::GetBodyFieldChoices(LBArray2 &list) {
    list.Clear();
    int32_t rc = CollectBodyFieldKeys();
    for (int32_t i = 0; rc == 0 && m_data && i < m_fieldNames.GetCount(); ++i) {
        const int32_t id = m_fieldNames.GetKeyAt(i);
        if (id < 1 || !m_data->IsMarkField(id) || InAnyCriterionList(id))
            continue;
        // A field collected as a list is offered in list form only, and left out if it may not be
        // listed. The other mark fields are offered plain.
        if (m_bodyListFields.Find(id) >= 0) {
            if (m_data->MayBeListed(id)) {
                ZTWString name;
                GetFieldName(name, ListFieldOf(id));
                rc = list.Add(name, ListFieldOf(id));
            }
        } else {
            rc = list.Add(*m_fieldNames.GetTextAt(i), id);
        }
    }
    if (rc == 0) {
        ZTWString empty;
        GetFieldName(empty, _FieldEntry3::EmptyFieldName);
        rc = list.Add(empty, 0);
    }
    return rc == 0 ? list.SortByText(1) : rc;
}

int32_t TableBuilder3::AddListSortEntries(LBArray2 &list, const ZTKeyArr &candidates, int32_t base,
                                          int32_t current) const {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < candidates.GetCount(); ++i) {
        const int32_t id = candidates.GetAt(i);
        // Ascending by the list's own base field has key 0. With base 12 and candidates 12 and 15
        // the keys are 0, -12, 15 and -15.
        if (m_data->MayBeSortField(id))
            rc = AddFieldChoice(id, list, id == base);
    }
    // Looks for -base, not base, because the ascending entry of the base field is stored under 0.
    if (rc == 0 && list.FindKey(-base) < 0 && HasName(base))
        rc = AddFieldChoice(base, list, true);
    const int32_t a = AbsFieldId(current);
    // Keeps the sort in use selectable; both signs are tested since the two directions are added
    // together.
    if (rc == 0 && current != 0 && list.FindKey(a) < 0 && list.FindKey(-a) < 0 && HasName(a))
        rc = AddFieldChoice(a, list, a == base);
    return rc == 0 ? list.SortByText(1) : rc;
}

int32_t TableBuilder3::GetListSortChoices(LBArray2 &list, int32_t listFieldId, int32_t current) {
    list.Clear();
    // Only list forms can be sorted by other fields, so a plain field gets an empty list and no
    // error.
    if (listFieldId >= -2 || !m_data)
        return 0;
    int32_t rc = CollectBodyFieldKeys();
    return rc != 0 ? rc : AddListSortEntries(list, m_bodySortFields, ListFieldBase(listFieldId), current);
}

int32_t TableBuilder3::GetCriterionListSortChoices(LBArray2 &list, uint16_t index, int32_t listFieldId,
                                                   int32_t current) const {
    list.Clear();
    if (listFieldId >= -2 || !m_data)
        return 0;
    ZTKeyArr candidates;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_fieldNames.GetCount(); ++i) {
        const int32_t id = m_fieldNames.GetKeyAt(i);
        // Fields that depend on the criterion are left out as sort keys; they are the ones
        // GetCriterionFieldChoices offers in plain form.
        if (id >= 1 && m_data->MayBeSortField(id) && !(m_root && m_root->IsDependentField(index, id)))
            rc = candidates.Add(id);
    }
    return rc != 0 ? rc : AddListSortEntries(list, candidates, ListFieldBase(listFieldId), current);
}

// --- Results --------------------------------------------------------------------------------

int32_t TableBuilder3::GetCell(int32_t row, int32_t columnField, TREle3 &cell) const {
    cell.Clear();
    // Without a root the result is 0 with a cleared cell, so a caller has to check IsEmpty as well
    // as the return code.
    return m_root ? m_root->GetCell(row, columnField, cell, true) : 0;
}

void TableBuilder3::GetCellText(ZTWString &text, int32_t row, int32_t columnField) const {
    text.Empty();
    TREle3 cell(m_data);
    if (GetCell(row, columnField, cell) == 0)
        text = cell.GetValueText();
}

int32_t TableBuilder3::BuildRows(_TMRowArr3 *&table) const {
    table = nullptr;
    auto *rows = new (std::nothrow) _TMRowArr3();
    if (!rows)
        return ZTErr::ALLOCERR;
    // Without a root this yields a table with no rows, not null. Partly filled rows are deleted on
    // error, and the output pointer is set only on success.
    int32_t rc = m_root ? m_root->FillRows(*rows) : 0;
    if (rc != 0) {
        delete rows;
        return rc;
    }
    // Runs once all rows are filled in, as the last step before the table is handed over.
    rows->SetDominantGroups();
    table = rows;
    return 0;
}
