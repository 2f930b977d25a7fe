/*
 * Holds one cell's state and turns its record lists into texts and marks. Readers treat field id 0
 * as an empty cell and return before they touch the data source. Otherwise they usually reduce
 * each record list to its first record, its representative, and pass that with the field id to the
 * data source, which produces the actual text or mark.
 */
#include "tables/builder/TREle3.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/PlhMark.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/data/TableData3.h"

#include <new>

TREle3::TREle3(TableData3 *data) : Data(data) {}

TREle3::~TREle3() = default;

// Data stays bound, so a cleared cell can be filled again for the same source.
void TREle3::Clear() {
    FieldId = 0;
    LineId = ColumnLineId = -1;
    BodyCell = List = GroupRowCell = MoreFields = ColumnGroupKey = 0;
    DominantGroup = -1;
    Records.DeleteLists();
}

int32_t TREle3::Assign(const TREle3 &other) {
    // Without this check, DeleteLists below would destroy the very lists that are about to be
    // copied.
    if (&other == this)
        return 0;
    Data = other.Data;
    FieldId = other.FieldId;
    LineId = other.LineId;
    ColumnLineId = other.ColumnLineId;
    BodyCell = other.BodyCell;
    List = other.List;
    GroupRowCell = other.GroupRowCell;
    MoreFields = other.MoreFields;
    ColumnGroupKey = other.ColumnGroupKey;
    DominantGroup = other.DominantGroup;
    Records.DeleteLists();
    // The lists are deep copies. On failure the cell keeps the scalar values and the lists copied
    // so far, so a caller must not use it after an error.
    for (int32_t i = 0; i < other.Records.GetCount(); ++i) {
        auto *copy = new (std::nothrow) ZTKeyArr();
        int32_t rc = copy ? copy->CopyFrom(*other.Records.GetList(i)) : ZTErr::ALLOCERR;
        if (rc != 0) {
            delete copy;
            return rc;
        }
        if ((rc = Records.AddList(copy)) != 0)
            return rc;
    }
    return 0;
}

bool TREle3::HasRecords() const {
    // A single empty list counts as no records, but two or more lists count as records even if all
    // of them are empty.
    return Records.GetCount() > 1 || (Records.GetCount() == 1 && Records.GetList(0)->GetCount() > 0);
}

int32_t TREle3::GetRepresentatives(ZTKeyArr &keys) const {
    if (IsEmpty())
        return 0;
    // Keys are appended to what the caller passes in. Empty lists are skipped, so positions need
    // not match value indexes: lists {4, 9}, {} and {7} add 4 and 7.
    for (int32_t i = 0; i < Records.GetCount(); ++i)
        if (Records.GetList(i)->GetCount() > 0)
            if (int32_t rc = keys.Add(Records.GetList(i)->GetAt(0)))
                return rc;
    return 0;
}

int32_t TREle3::GetMarks(PlhMarkArr &marks) const {
    if (IsEmpty() || Records.GetCount() == 0)
        return 0;
    ZTKeyArr reps;
    int32_t rc = GetRepresentatives(reps);
    return rc != 0 ? rc : Data->GetMarks(reps, FieldId, marks);
}

int32_t TREle3::GetValueMarks(int32_t value, PlhMarkArr &marks) const {
    marks.SetSize(0);
    if (IsEmpty() || value < 0 || value >= Records.GetCount())
        return 0;
    const ZTKeyArr &list = *Records.GetList(value);
    const PlhMark empty;
    // Starts at 1 because the first record is the representative that GetMarks handles: for {4, 9,
    // 12} only 9 and 12 are asked. Marks equal to a default one are left out.
    for (int32_t i = 1; i < list.GetCount(); ++i) {
        PlhMark mark;
        if (int32_t rc = Data->GetMark(list.GetAt(i), FieldId, mark))
            return rc;
        if (mark != empty)
            if (int32_t rc = marks.Add(mark))
                return rc;
    }
    return 0;
}

int32_t TREle3::GetMarkTexts(ZTWStrArr &texts, bool perValue) const {
    texts.SetSize(0);
    if (IsEmpty() || Records.GetCount() == 0)
        return 0;
    if (!perValue) {
        ZTKeyArr reps;
        int32_t rc = GetRepresentatives(reps);
        return rc != 0 ? rc : Data->GetMarkTexts(reps, FieldId, texts);
    }
    for (int32_t i = 0; i < Records.GetCount(); ++i) {
        const ZTKeyArr &list = *Records.GetList(i);
        // Values without records or with an empty text add nothing, so an index into texts is not
        // a value index.
        if (list.GetCount() == 0)
            continue;
        const ZTWString text = Data->GetMarkText(list.GetAt(0), FieldId, false);
        if (!text.IsEmpty())
            if (int32_t rc = texts.Add(text))
                return rc;
    }
    return 0;
}

ZTWString TREle3::CellText(bool marks) const {
    ZTWString text;
    if (IsEmpty())
        return text;
    if (Records.GetCount() > 0) {
        // A list cell uses the list text even with one value; a plain cell shows only the first
        // record of its single list.
        if (List || Records.GetCount() > 1) {
            ZTKeyArr reps;
            if (GetRepresentatives(reps) == 0)
                text = marks ? Data->GetListMarkText(reps, FieldId) : Data->GetListValueText(reps, FieldId);
        } else if (Records.GetList(0)->GetCount() > 0) {
            const int32_t record = Records.GetList(0)->GetAt(0);
            text = marks ? Data->GetMarkText(record, FieldId, false) : Data->GetValueText(record, FieldId, false);
        }
    }
    // Only mark texts of body cells get this substitute; a value text may stay empty.
    if (marks && text.IsEmpty() && BodyCell)
        text = Data->GetEmptyValueText(FieldId);
    return text;
}

ZTWString TREle3::GetMarkText() const {
    return CellText(true);
}

ZTWString TREle3::GetValueText() const {
    return CellText(false);
}

ZTWString TREle3::GetPrefixText() const {
    return IsEmpty() ? ZTWString() : Data->GetPrefixText(FieldId);
}

ZTWString TREle3::GetSeparatorText() const {
    return IsEmpty() ? ZTWString() : Data->GetSeparatorText(FieldId);
}

ZTWString TREle3::GetSuffixText() const {
    return IsEmpty() ? ZTWString() : Data->GetSuffixText(FieldId);
}

ZTWString TREle3::GetFieldName() const {
    return IsEmpty() ? ZTWString() : Data->GetFieldName(FieldId);
}

ZTWString TREle3::GetAltMarkText() const {
    if (IsEmpty() || Records.GetCount() == 0)
        return ZTWString();
    ZTKeyArr reps;
    ZTDiscard(GetRepresentatives(reps), "a list cut short by memory gives the first representative or none");
    // Record 0 is passed when no list has a record, so the data source is still asked for the
    // field.
    return Data->GetAltMarkText(reps.GetCount() > 0 ? reps.GetAt(0) : 0, FieldId);
}
