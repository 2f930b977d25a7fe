/*
 * Keeps a criterion's own entry and its dependent fields in step, and moves both through the
 * tagged stream. Set and SetFieldIds change one side and then run Normalize, which lets the flags
 * decide whether the grouping field and the table-body marker belong in the list. ReadValues and
 * WriteValues handle the stored form as it is, without that step, apart from the default sort key
 * on reading. The outcome of each operation also stays in m_error.
 */
#include "tables/matrix/_TabCrit3.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

namespace critmembers {
// Member ids of the stored form, so an existing number has to keep its meaning for matrices
// already written. WriteValues emits 1, 5, 6, 8, 9 and 10.
enum : int16_t {
    kField = 1,
    kOldShow = 2,
    kOldVertical = 3,
    kOldExtraRows = 4,
    kSortKey = 5,
    kDependentField = 6,
    kOldRepeat = 7,
    kFlags = 8,
    kDependentSort = 9,
    kDependentFlags = 10,
    kCritLastSkipped = 15,
};

// A non-zero byte sets the bit and zero clears it, leaving the other bits alone: flags 0x10 with
// bit 0x20 and byte 1 give 0x30. A failed read leaves flags unchanged.
int32_t ReadFlagBit(ZTTagReader &reader, uint32_t &flags, uint32_t bit) {
    uint8_t on = 0;
    int32_t rc = reader.ReadByteValue(on);
    if (rc == 0)
        flags = on != 0 ? (flags | bit) : (flags & ~bit);
    return rc;
}
} // namespace critmembers

using namespace critmembers;

_TabCrit3::_TabCrit3() = default;

_TabCrit3::~_TabCrit3() = default;

_TabCrit3 &_TabCrit3::operator=(const _TabCrit3 &other) {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
    return *this;
}

int32_t _TabCrit3::Clear() {
    Crit = _FieldEntry3{};
    Fields.SetSize(0);
    return m_error = 0;
}

int32_t _TabCrit3::Assign(const _TabCrit3 &other) {
    // Self-assignment keeps the contents and only resets the status.
    if (&other == this)
        return m_error = 0;
    Crit = other.Crit;
    // The status describes this copy; the status of other is not taken over.
    return m_error = Fields.CopyFrom(other.Fields);
}

int32_t _TabCrit3::Set(const _FieldEntry3 &entry) {
    if (entry.FieldId != Crit.FieldId) {
        // Entries that already carry the new id go first, or the renaming below would leave the
        // field in the list twice. Walking from the back keeps the indexes still to be visited
        // valid.
        for (int32_t i = Fields.GetCount() - 1; i >= 0; --i)
            if (Fields.GetAt(i).FieldId == entry.FieldId)
                Fields.RemoveAt(i);
        const int16_t old = Fields.FindField(Crit.FieldId);
        // Renaming in place keeps position, sort key and flags. With grouping field 5 and
        // dependents 7, 5, 9, setting field 9 first gives 7, 5 and then 7, 9.
        if (old >= 0)
            Fields.GetAt(old).FieldId = entry.FieldId;
    }
    Crit = entry;
    return Normalize();
}

// Runs in a fixed order: the flags are corrected before the list is fitted to them, since
// ExtraRows decides about the marker. If the grouping field cannot be inserted, the marker step is
// skipped and that error is returned.
int32_t _TabCrit3::Normalize() {
    // Zero would mean no sorting; groups fall back to ascending order by their own field.
    if (Crit.SortKey == 0)
        Crit.SortKey = Crit.FieldId;
    // ExtraRows is kept only together with Vertical, so clearing Vertical also brings the
    // table-body marker back below.
    if (!Has(_FieldEntry3::Vertical))
        Crit.Flags &= ~_FieldEntry3::ExtraRows;
    int32_t rc = 0;
    // With Show the grouping field is itself a dependent field, put in front when absent; an entry
    // already present keeps its place. Without Show it is taken out.
    if (Has(_FieldEntry3::Show)) {
        if (Fields.FindField(Crit.FieldId) < 0) {
            if (Fields.GetCount() >= _FieldArr3::kMaxEntries)
                rc = ZTErr::ARR_OVERFL;
            else
                rc = Fields.InsertAt(0, _FieldEntry3{Crit.FieldId, 0, 0});
        }
    } else {
        const int16_t at = Fields.FindField(Crit.FieldId);
        if (at >= 0)
            Fields.RemoveAt(at);
    }
    if (rc == 0) {
        const int16_t marker = Fields.FindField(_FieldEntry3::TableBody);
        // The marker is absent with ExtraRows and present otherwise. Grouping field 5 with Show
        // alone and an empty list ends as 5, -1.
        if (Has(_FieldEntry3::ExtraRows)) {
            if (marker >= 0)
                Fields.RemoveAt(marker);
        } else if (marker < 0) {
            rc = Fields.Append(_FieldEntry3{_FieldEntry3::TableBody, 0, 0});
        }
    }
    return m_error = rc;
}

// The new ids may lack the grouping field or the marker, or hold one the flags exclude, so
// Normalize follows. It is skipped when SetIds fails.
int32_t _TabCrit3::SetFieldIds(const ZTKeyArr &ids) {
    int32_t rc = Fields.SetIds(ids);
    if (rc == 0)
        rc = Normalize();
    return m_error = rc;
}

// Members are applied in stream order. The flag word replaces all bits, so older single-flag
// members count only when they come after it or when it is absent.
int32_t _TabCrit3::ReadValues(ZTTagReader &reader) {
    Clear();
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case kField:
            member = reader.ReadLong(Crit.FieldId);
            break;
        case kOldShow:
            member = ReadFlagBit(reader, Crit.Flags, _FieldEntry3::Show);
            break;
        case kOldVertical:
            member = ReadFlagBit(reader, Crit.Flags, _FieldEntry3::Vertical);
            break;
        case kOldExtraRows:
            member = ReadFlagBit(reader, Crit.Flags, _FieldEntry3::ExtraRows);
            break;
        case kOldRepeat:
            member = ReadFlagBit(reader, Crit.Flags, _FieldEntry3::Repeat);
            break;
        case kSortKey:
            member = reader.ReadLong(Crit.SortKey);
            break;
        case kFlags: {
            int32_t flags = 0;
            member = reader.ReadLong(flags);
            if (member == 0)
                Crit.Flags = static_cast<uint32_t>(flags);
            break;
        }
        case kDependentField: {
            int32_t field = 0;
            member = reader.ReadLong(field);
            // A criterion from a document is outside input: its 16-bit positions must not wrap.
            if (member == 0)
                member = Fields.GetCount() >= _FieldArr3::kMaxEntries ? ZTErr::SQL_BLSTRUCT
                                                                      : Fields.Append(_FieldEntry3{field, 0, 0});
            break;
        }
        case kDependentSort:
        case kDependentFlags: {
            // Sort key and flags belong to the dependent field read last, so one arriving before
            // the first field is a structure error.
            if (Fields.GetCount() == 0) {
                member = ZTErr::SQL_BLSTRUCT;
                break;
            }
            int32_t value = 0;
            member = reader.ReadLong(value);
            if (member == 0) {
                _FieldEntry3 &last = Fields.GetAt(Fields.GetCount() - 1);
                if (id == kDependentSort)
                    last.SortKey = value;
                else
                    last.Flags = static_cast<uint32_t>(value);
            }
            break;
        }
        default:
            // Ids up to 15 without a case here are skipped, so a stream carrying them still loads;
            // higher ones are rejected.
            member = id > kCritLastSkipped ? ZTErr::SQL_BLSTRUCT : reader.SkipValue();
            break;
        }
        return member;
    });
    // Done after the loop because the field id and the sort key may arrive in either order, or the
    // key not at all.
    if (Crit.SortKey == 0)
        Crit.SortKey = Crit.FieldId;
    // A loop result of 1 is not an error: the status becomes 0 while the caller still receives the
    // 1.
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t _TabCrit3::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(kField, Crit.FieldId);
    if (rc == 0)
        rc = writer.WriteLong(kSortKey, Crit.SortKey);
    if (rc == 0)
        rc = writer.WriteLong(kFlags, static_cast<int32_t>(Crit.Flags));
    // The field id has to precede its sort key and flags, because reading attaches those to the
    // last entry. Zero values are left out, as a newly read entry starts with zeros.
    for (int32_t i = 0; rc == 0 && i < Fields.GetCount(); ++i) {
        const _FieldEntry3 &entry = Fields.GetAt(i);
        rc = writer.WriteLong(kDependentField, entry.FieldId);
        if (rc == 0 && entry.SortKey != 0)
            rc = writer.WriteLong(kDependentSort, entry.SortKey);
        if (rc == 0 && entry.Flags != 0)
            rc = writer.WriteLong(kDependentFlags, static_cast<int32_t>(entry.Flags));
    }
    return m_error = rc;
}
