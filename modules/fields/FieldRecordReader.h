// What a field script reads from the database: the value of one field of the record its
// context points at, the number of records and the values of one field over the records the
// context covers. Kind and field letters are those of the field-name table.
#pragma once

#include "base/core/string/ZTWString.h"
#include "modules/fields/FieldScriptContext.h"

#include <cstdint>
#include <vector>

class FieldRecordReader {
public:
    virtual ~FieldRecordReader() = default;

    // 0 with out set, 0 with found false when the kind gives nothing to store (a catalogue
    // variant that does not load), 0x7009C when the record or the field is missing, or a
    // manager's error.
    [[nodiscard]] virtual int32_t ReadValue(const FieldScriptContext &context, char executorKind, char kind,
                                            char letter, const ZTWString &tail, ZTWString &out, bool &found) = 0;
    // The elements (kind "0"), the article uses ("3") or the price uses ("4") the context covers.
    [[nodiscard]] virtual int32_t CountRecords(const FieldScriptContext &context, char executorKind, char kind,
                                               int32_t &count) = 0;
    // The values of one field over the records, in walk order; undefined is set for a user field
    // beyond the type's definitions. 0x7009C for a combination that is not served.
    [[nodiscard]] virtual int32_t CollectFieldValues(const FieldScriptContext &context, char executorKind, char kind,
                                                     char letter, std::vector<ZTWString> &values, bool &undefined) = 0;
};
