/*
 * Holds the criteria and body fields of a table, edits them, derives line ids from their positions
 * and moves them through the tagged stream. Both lists are created on first need, so a null list
 * counts as an empty one, and the count getters are what the other methods test before touching a
 * list. Criteria set through SetCriterion are normalised as a whole, because one criterion's flags
 * can depend on those before it. Many operations leave their status in m_error as well as
 * returning it.
 */
#include "tables/matrix/TableMatrix3.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/matrix/LineId.h"

#include <new>

namespace matrixmembers {
// Criterion and body field members repeat, one per item, and a body field's sort key and flags
// follow it. The two old members are read but not written.
enum : int16_t {
    kCriterion = 55,
    kBodyField = 56,
    kOldField = 57,
    kOldSortKey = 58,
    kBodySort = 59,
    kBodyFlags = 60,
    kAutoUpdate = 61,
    kMatrixLastSkipped = 66,
};

// These two ids are placeholders in a criterion's field list: they get no line id and are not
// counted when the fields after them are numbered.
bool IsTableBodyOrEmpty(int32_t fieldId) {
    return fieldId == _FieldEntry3::EmptyField || fieldId == _FieldEntry3::TableBody;
}
} // namespace matrixmembers

using namespace matrixmembers;

TableMatrix3::TableMatrix3() : AutoUpdate(0), Criteria(nullptr), BodyFields(nullptr) {}

TableMatrix3::~TableMatrix3() {
    delete Criteria;
    delete BodyFields;
}

int32_t TableMatrix3::Clear() {
    AutoUpdate = 0;
    delete Criteria;
    Criteria = nullptr;
    delete BodyFields;
    BodyFields = nullptr;
    return m_error = 0;
}

bool TableMatrix3::IsEmpty() const {
    return GetCriterionCount() == 0;
}

// Keeps a list that already exists together with its entries; callers that want it empty must see
// to that themselves.
int32_t TableMatrix3::MakeBodyFields() {
    if (!BodyFields)
        BodyFields = new (std::nothrow) _FieldArr3();
    return BodyFields ? 0 : ZTErr::ALLOCERR;
}

int32_t TableMatrix3::AppendCriterion(const _TabCrit3 &criterion) {
    if (!Criteria)
        Criteria = new (std::nothrow) _CritArr3();
    if (!Criteria)
        return ZTErr::ALLOCERR;
    if (Criteria->GetCount() >= _CritArr3::kMaxCriteria)
        return ZTErr::ARR_OVERFL;
    // A blank item is added first and then assigned in place, so that a failure while copying the
    // criterion's contents comes back as a status.
    const _TabCrit3 blank;
    int32_t index = -1;
    int32_t rc = Criteria->Add(blank, &index);
    if (rc == 0)
        rc = Criteria->GetAt(index).Assign(criterion);
    return rc;
}

int32_t TableMatrix3::Assign(const TableMatrix3 &other) {
    // Copying onto itself has to stop here, since the criteria are deleted below before the other
    // matrix's are read.
    if (&other == this)
        return m_error = 0;
    AutoUpdate = other.AutoUpdate;
    delete Criteria;
    Criteria = nullptr;
    int32_t rc = 0;
    if (other.GetBodyFieldCount() > 0) {
        rc = MakeBodyFields();
        if (rc == 0)
            rc = BodyFields->CopyFrom(*other.BodyFields);
    } else {
        delete BodyFields;
        BodyFields = nullptr;
    }
    for (int32_t i = 0; rc == 0 && i < other.GetCriterionCount(); ++i)
        rc = AppendCriterion(other.Criteria->GetAt(i));
    // A copy that fails part way drops all criteria, so the matrix does not pass for a shorter but
    // complete one.
    if (rc != 0) {
        delete Criteria;
        Criteria = nullptr;
    }
    return m_error = rc;
}

// The cast loses nothing for lists built by AppendCriterion, which stops at 32767 items.
uint16_t TableMatrix3::GetCriterionCount() const {
    return Criteria ? static_cast<uint16_t>(Criteria->GetCount()) : 0;
}

_TabCrit3 *TableMatrix3::GetCriterionAt(uint16_t position) const {
    return position < GetCriterionCount() ? &Criteria->GetAt(position) : nullptr;
}

// Neither this nor GetCriterionField checks for a missing list or the range; compare the position
// with GetCriterionCount first. Changes made through the reference are not normalised until the
// next SetCriterion.
_FieldEntry3 &TableMatrix3::GetCriterion(uint16_t position) {
    return Criteria->GetAt(position).Crit;
}

int32_t TableMatrix3::GetCriterionField(uint16_t position) const {
    return Criteria->GetAt(position).Crit.FieldId;
}

int32_t TableMatrix3::SetCriterion(uint16_t position, const _FieldEntry3 &entry) {
    int32_t rc = 0;
    if (position < GetCriterionCount()) {
        rc = Criteria->GetAt(position).Set(entry);
    } else {
        // The new criterion goes to the end whatever position was asked for: with two criteria,
        // position 7 fills position 2. If both steps fail, the error from Set is the one returned.
        _TabCrit3 criterion;
        rc = criterion.Set(entry);
        int32_t appended = AppendCriterion(criterion);
        if (rc == 0)
            rc = appended;
    }
    NormalizeCriteria();
    return m_error = rc;
}

// Lets a vertical criterion keep ExtraRows only while the vertical ones before it have it too;
// SubTable starts a new run. With ExtraRows on, off, on over three vertical criteria, the third
// loses it, unless it is a SubTable. Criteria that are not vertical neither break nor continue the
// run.
void TableMatrix3::NormalizeCriteria() {
    bool keep = true;
    for (int32_t i = 0; i < GetCriterionCount(); ++i) {
        _TabCrit3 &criterion = Criteria->GetAt(i);
        if (criterion.Has(_FieldEntry3::Vertical)) {
            if (keep || criterion.Has(_FieldEntry3::SubTable))
                keep = criterion.Has(_FieldEntry3::ExtraRows);
            else
                criterion.Crit.Flags &= ~_FieldEntry3::ExtraRows;
        }
        ZTDiscard(criterion.Normalize(), "a criterion that cannot be normalised keeps its flags as set");
    }
}

void TableMatrix3::TruncateCriteria(uint16_t n) {
    if (n == 0) {
        delete Criteria;
        Criteria = nullptr;
        return;
    }
    // A count already at or below n leaves the list as it is. Removing from the end keeps the
    // positions of the remaining criteria.
    while (GetCriterionCount() > n) {
        // The cell past the count keeps its item: empty it now rather than at the list's end.
        ZTDiscard(Criteria->GetAt(Criteria->GetCount() - 1).Clear(), "clearing only empties and returns 0");
        Criteria->RemoveAt(Criteria->GetCount() - 1);
    }
}

uint16_t TableMatrix3::GetCriterionFieldCount(uint16_t criterion) const {
    const _TabCrit3 *c = GetCriterionAt(criterion);
    return c ? static_cast<uint16_t>(c->Fields.GetCount()) : 0;
}

int32_t TableMatrix3::GetCriterionFieldAt(uint16_t criterion, uint16_t position) const {
    const _TabCrit3 *c = GetCriterionAt(criterion);
    return c && position < c->Fields.GetCount() ? c->Fields.GetAt(position).FieldId : 0;
}

int16_t TableMatrix3::FindCriterionField(uint16_t criterion, int32_t fieldId) const {
    const _TabCrit3 *c = GetCriterionAt(criterion);
    return c ? c->FindField(fieldId) : -1;
}

// Out of range, both outputs keep the values the caller gave them, so initialise them before the
// call.
void TableMatrix3::GetCriterionFieldSort(uint16_t criterion, uint16_t position, int32_t &sortKey,
                                         uint32_t &flags) const {
    const _TabCrit3 *c = GetCriterionAt(criterion);
    if (c && position < c->Fields.GetCount()) {
        sortKey = c->Fields.GetAt(position).SortKey;
        flags = c->Fields.GetAt(position).Flags;
    }
}

void TableMatrix3::SetCriterionFieldSort(uint16_t criterion, uint16_t position, int32_t sortKey, uint32_t flags) {
    _TabCrit3 *c = GetCriterionAt(criterion);
    if (c && position < c->Fields.GetCount()) {
        c->Fields.GetAt(position).SortKey = sortKey;
        c->Fields.GetAt(position).Flags = flags;
    }
}

int32_t TableMatrix3::GetCriterionFieldIds(uint16_t criterion, ZTKeyArr &ids) {
    ids.FreeBlock();
    const _TabCrit3 *c = GetCriterionAt(criterion);
    return m_error = c ? c->Fields.GetIds(ids) : 0;
}

// A missing criterion is an error here, whereas GetCriterionFieldIds answers it with an empty list
// and 0.
int32_t TableMatrix3::SetCriterionFieldIds(uint16_t criterion, const ZTKeyArr &ids) {
    _TabCrit3 *c = GetCriterionAt(criterion);
    return m_error = c ? c->SetFieldIds(ids) : ZTErr::ARR_OVERFL;
}

int32_t TableMatrix3::GetCriterionLineId(uint16_t criterion, int16_t position) const {
    const _TabCrit3 *c = GetCriterionAt(criterion);
    if (!c)
        return kNoLineId;
    const bool vertical = c->Has(_FieldEntry3::Vertical);
    int32_t level = 0;
    // The level counts criteria of the same direction up to and including this one. With vertical,
    // horizontal, vertical, the third criterion has level 2, and its own line id is 0x01020001.
    // Adding or removing an earlier criterion of that direction therefore changes the ids of the
    // later ones.
    for (int32_t i = 0; i <= criterion; ++i)
        if (Criteria->GetAt(i).Has(_FieldEntry3::Vertical) == vertical)
            ++level;
    int32_t index = 1;
    if (position >= 0) {
        if (position >= c->Fields.GetCount() || IsTableBodyOrEmpty(c->Fields.GetAt(position).FieldId))
            return kNoLineId;
        index = 0;
        for (int32_t j = 0; j <= position; ++j)
            if (!IsTableBodyOrEmpty(c->Fields.GetAt(j).FieldId))
                ++index;
    }
    return MakeLineId(level, index, vertical ? 1 : 0);
}

uint16_t TableMatrix3::GetBodyFieldCount() const {
    return BodyFields ? static_cast<uint16_t>(BodyFields->GetCount()) : 0;
}

_FieldEntry3 *TableMatrix3::BodyEntry(uint16_t position) const {
    return position < GetBodyFieldCount() ? &BodyFields->GetAt(position) : nullptr;
}

int32_t TableMatrix3::GetBodyField(uint16_t position) const {
    const _FieldEntry3 *entry = BodyEntry(position);
    return entry ? entry->FieldId : 0;
}

void TableMatrix3::GetBodyFieldSort(uint16_t position, int32_t &sortKey, uint32_t &flags) const {
    if (const _FieldEntry3 *entry = BodyEntry(position)) {
        sortKey = entry->SortKey;
        flags = entry->Flags;
    }
}

void TableMatrix3::SetBodyFieldSort(uint16_t position, int32_t sortKey, uint32_t flags) {
    if (_FieldEntry3 *entry = BodyEntry(position)) {
        entry->SortKey = sortKey;
        entry->Flags = flags;
    }
}

int32_t TableMatrix3::GetBodyFieldIds(ZTKeyArr &ids) {
    ids.FreeBlock();
    return m_error = BodyFields ? BodyFields->GetIds(ids) : 0;
}

// An empty id list does not create a body list, but it does empty an existing one, which then
// stays allocated. Fields present before and after keep their sort keys and flags, because the
// list is rearranged and not rebuilt.
int32_t TableMatrix3::SetBodyFieldIds(const ZTKeyArr &ids) {
    int32_t rc = 0;
    if (!BodyFields && ids.GetCount() > 0)
        rc = MakeBodyFields();
    if (rc == 0 && BodyFields)
        rc = BodyFields->SetIds(ids);
    return m_error = rc;
}

void TableMatrix3::GetBodyLayout(uint16_t &lines, uint16_t &longest) const {
    lines = 0;
    longest = 0;
    if (BodyFields)
        BodyFields->GetLayout(lines, longest);
}

// Without a body list the index is left untouched, so the caller has to initialise it.
int32_t TableMatrix3::GetBodyFieldAtCell(int16_t line, int16_t position, int16_t &index) const {
    return BodyFields ? BodyFields->GetFieldAtCell(line, position, &index) : 0;
}

int32_t TableMatrix3::GetBodyLineId(int16_t line, int16_t position) const {
    int16_t at = 0;
    // Field 0 covers an empty cell, a cell outside the layout and a missing list, so BodyFields
    // can be used below without a test.
    if (GetBodyFieldAtCell(line, position, at) == 0)
        return kNoLineId;
    int32_t index = 0;
    // Numbers the non-zero fields from 1 across all lines: with fields 5, 0, 9, the cell of field
    // 9 gets index 2. Level 0 marks the id as a body line, since criterion levels start at 1.
    for (int32_t i = 0; i <= at; ++i)
        if (BodyFields->GetAt(i).FieldId != 0)
            ++index;
    return MakeLineId(0, index, 0);
}

// Body fields together with any criterion are enough. Without body fields all criteria must run in
// the same direction.
bool TableMatrix3::IsUsable() const {
    const int32_t n = GetCriterionCount();
    if (n == 0)
        return false;
    if (GetBodyFieldCount() > 0)
        return true;
    const bool vertical = Criteria->GetAt(0).Has(_FieldEntry3::Vertical);
    for (int32_t i = 1; i < n; ++i)
        if (Criteria->GetAt(i).Has(_FieldEntry3::Vertical) != vertical)
            return false;
    return true;
}

// Requires every criterion to be vertical and without ExtraRows, and the body fields to stay on
// one line. A matrix without criteria passes the first loop, so test IsEmpty as well where that
// matters.
bool TableMatrix3::IsFlatList() const {
    const int32_t n = GetCriterionCount();
    for (int32_t i = 0; i < n; ++i) {
        const _TabCrit3 &c = Criteria->GetAt(i);
        if (!c.Has(_FieldEntry3::Vertical) || c.Has(_FieldEntry3::ExtraRows))
            return false;
        // The last criterion is exempt: only the ones before it must repeat their value if they
        // show it.
        if (i < n - 1 && !c.Has(_FieldEntry3::Repeat) && c.Has(_FieldEntry3::Show))
            return false;
        if (i > 0 && c.Has(_FieldEntry3::SubTable))
            return false;
    }
    // Starts at 1 because the first field opens the first line whether or not it carries NewLine.
    for (int32_t i = 1; i < GetBodyFieldCount(); ++i)
        if ((BodyFields->GetAt(i).Flags & _FieldEntry3::NewLine) != 0)
            return false;
    return true;
}

int32_t TableMatrix3::CollectFieldIds(ZTKeyArr &ids) const {
    ids.FreeBlock();
    ids.SetSorted(1);
    // Adds the field and, if the entry has one, its sort field; a sort key of 0 means there is
    // none. AddUnique keeps a field used in several places from appearing twice.
    auto add = [&ids](const _FieldEntry3 &entry, int32_t field) {
        int32_t rc = ids.AddUnique(field);
        if (rc == 0 && entry.SortKey != 0)
            rc = ids.AddUnique(AbsFieldId(entry.SortKey));
        return rc;
    };
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < GetBodyFieldCount(); ++i)
        rc = add(BodyFields->GetAt(i), ListFieldBase(BodyFields->GetAt(i).FieldId));
    for (int32_t i = 0; rc == 0 && i < GetCriterionCount(); ++i) {
        const _TabCrit3 &c = Criteria->GetAt(i);
        rc = add(c.Crit, c.Crit.FieldId);
        for (int32_t j = 0; rc == 0 && j < c.Fields.GetCount(); ++j)
            rc = add(c.Fields.GetAt(j), ListFieldBase(c.Fields.GetAt(j).FieldId));
    }
    return rc;
}

int32_t TableMatrix3::ReadValues(ZTTagReader &reader) {
    Clear();
    // The old form names a field first and gives its sort key in a later member, so the field id
    // has to survive from one call of the lambda to the next.
    bool remembered = false;
    int32_t rememberedId = 0;
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case kCriterion: {
            // A matrix from a document is outside input: its 16-bit counts must not wrap.
            if (GetCriterionCount() >= _CritArr3::kMaxCriteria) {
                member = ZTErr::SQL_BLSTRUCT;
                break;
            }
            _TabCrit3 scratch;
            member = reader.ReadStruct(scratch);
            if (member == 0)
                member = AppendCriterion(scratch);
            break;
        }
        case kBodyField: {
            int32_t field = 0;
            member = reader.ReadLong(field);
            if (member == 0 && GetBodyFieldCount() >= _FieldArr3::kMaxEntries)
                member = ZTErr::SQL_BLSTRUCT;
            if (member == 0)
                member = MakeBodyFields();
            if (member == 0)
                member = BodyFields->Append(_FieldEntry3{field, 0, 0});
            // The entry starts with sort key and flags 0, which stand unless later members change
            // them.
            break;
        }
        case kOldField:
            member = reader.ReadLong(rememberedId);
            remembered = member == 0;
            break;
        case kOldSortKey: {
            int32_t sortKey = 0;
            member = reader.ReadLong(sortKey);
            if (member == 0 && remembered) {
                // Finds the field by id, not by position: after body fields 5 and 9, an old field
                // 5 with sort key 9 changes the first entry. A key for a field not in the list is
                // read and dropped. Each remembered id serves one sort key.
                const int16_t at = BodyFields ? BodyFields->FindField(rememberedId) : -1;
                if (at >= 0) {
                    BodyFields->GetAt(at).SortKey = sortKey;
                    BodyFields->GetAt(at).Flags = 0;
                }
                remembered = false;
            }
            break;
        }
        case kBodySort:
        case kBodyFlags: {
            // These values belong to the body field read last, so one that comes before any body
            // field marks the data as invalid.
            if (GetBodyFieldCount() == 0) {
                member = ZTErr::SQL_BLSTRUCT;
                break;
            }
            int32_t value = 0;
            member = reader.ReadLong(value);
            if (member == 0) {
                _FieldEntry3 &last = BodyFields->GetAt(BodyFields->GetCount() - 1);
                if (id == kBodySort)
                    last.SortKey = value;
                else
                    last.Flags = static_cast<uint32_t>(value);
            }
            break;
        }
        case kAutoUpdate: {
            int16_t value = 0;
            member = reader.ReadShort(value);
            if (member == 0)
                AutoUpdate = value != 0 ? 1 : 0;
            break;
        }
        default:
            // Unused ids up to 66 are skipped and reading goes on; a higher one ends it with an
            // error.
            member = id > kMatrixLastSkipped ? ZTErr::SQL_BLSTRUCT : reader.SkipValue();
            break;
        }
        return member;
    });
    // The result 1 is the normal end of the structure: the caller still receives it, but m_error
    // records success.
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t TableMatrix3::WriteValues(ZTTagWriter &writer) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < GetCriterionCount(); ++i)
        rc = writer.WriteStruct(kCriterion, Criteria->GetAt(i));
    // Sort key and flags must directly follow their field, as ReadValues attaches them to the last
    // one it appended. Zeros are left out because a newly read entry already has them.
    for (int32_t i = 0; rc == 0 && i < GetBodyFieldCount(); ++i) {
        const _FieldEntry3 &entry = BodyFields->GetAt(i);
        rc = writer.WriteLong(kBodyField, entry.FieldId);
        if (rc == 0 && entry.SortKey != 0)
            rc = writer.WriteLong(kBodySort, entry.SortKey);
        if (rc == 0 && entry.Flags != 0)
            rc = writer.WriteLong(kBodyFlags, static_cast<int32_t>(entry.Flags));
    }
    if (rc == 0)
        rc = writer.WriteShort(kAutoUpdate, static_cast<int16_t>(AutoUpdate != 0 ? 1 : 0));
    return m_error = rc;
}

ZTStruct *NewTableMatrix3() {
    return new (std::nothrow) TableMatrix3();
}
