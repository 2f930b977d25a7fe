// A criterion of a table matrix: its own entry (grouping field, sort key of the groups,
// criterion flags) and its dependent fields, the fields shown once per group. Stored as a
// structure value of the tagged stream, without a version: members 2, 3, 4 and 7 are the older
// form of the flag word and are still read.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "tables/matrix/_FieldArr3.h"

#include <cstdint>

class ZTKeyArr;
class ZTTagReader;
class ZTTagWriter;

class _TabCrit3 : public ZTStruct {
public:
    _TabCrit3();
    ~_TabCrit3() override;
    // The item copy of the criterion list; a failed copy is left in the status member.
    _TabCrit3 &operator=(const _TabCrit3 &other);

    // Own entry all zeros, dependent fields emptied.
    int32_t Clear() override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    [[nodiscard]] int32_t Assign(const _TabCrit3 &other);
    // Replaces the own entry, carrying the old grouping field's dependent entry over to the new
    // one, then normalises.
    [[nodiscard]] int32_t Set(const _FieldEntry3 &entry);
    int16_t FindField(int32_t fieldId) const { return Fields.FindField(fieldId); }
    // Makes the entry and the dependent fields agree with the flags.
    [[nodiscard]] int32_t Normalize();
    [[nodiscard]] int32_t SetFieldIds(const ZTKeyArr &ids);

    bool Has(uint32_t flag) const { return (Crit.Flags & flag) != 0; }

    _FieldEntry3 Crit;
    _FieldArr3 Fields;
};
