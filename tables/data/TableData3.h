// The table generator's data source: the records of one table and everything the matrix editor,
// the builder and the creators ask about them. Callers know records by their keys (above 0) and
// fields by their ids (above 0); value id -100 is the group value "<GS>".
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class LBArray2;
class PlhMark;
class PlhMarkArr;
class ZTKeyArr;
class ZTWStrArr;

class TableData3 {
public:
    static constexpr int32_t kGroupValueId = -100;

    TableData3() = default;
    TableData3(const TableData3 &) = delete;
    TableData3 &operator=(const TableData3 &) = delete;

    virtual ~TableData3();
    virtual int32_t GetDataKind() const = 0;
    virtual int32_t GetRecordCount() const = 0;
    // The fields worth offering as criteria, (name, id); field f always among them. Default:
    // empty.
    [[nodiscard]] virtual int32_t GetVaryingFields(LBArray2 &names, int32_t fieldId);
    // The distinct values of a field, (value text, value id), in value order.
    [[nodiscard]] virtual int32_t GetFieldValues(int32_t fieldId, LBArray2 &values) = 0;
    [[nodiscard]] virtual int32_t ValueTextToId(int32_t fieldId, const ZTWString &text, int32_t &valueId) = 0;
    [[nodiscard]] virtual int32_t ValueIdToText(int32_t fieldId, int32_t valueId, ZTWString &text) = 0;
    // All records when the field or the value is 0, else those equal to record v in the field;
    // ascending by record key.
    [[nodiscard]] virtual int32_t SelectRecords(ZTKeyArr &records, int32_t fieldId, int32_t valueId) = 0;
    [[nodiscard]] virtual int32_t GetText(int32_t textId, ZTWString &text) = 0;
    [[nodiscard]] virtual int32_t GetFieldList(LBArray2 &names) = 0;
    virtual bool IsMarkField(int32_t fieldId);
    virtual bool IsListMarkField(int32_t fieldId);
    virtual bool IsCatalogField(int32_t fieldId);
    virtual bool MayBeListed(int32_t fieldId);
    virtual bool MayBeGroupField(int32_t fieldId);
    virtual bool MayBeSortField(int32_t fieldId);
    // One representative per distinct value among the records, ascending by value; the first
    // record with a value represents it.
    [[nodiscard]] virtual int32_t GetDistinctRecords(const ZTKeyArr &records, ZTKeyArr &distinct, int32_t fieldId) = 0;
    // The records whose value equals the representative's, in their order.
    [[nodiscard]] virtual int32_t GetEqualRecords(const ZTKeyArr &records, ZTKeyArr &equal, int32_t fieldId,
                                                  int32_t representative) = 0;
    // With bare clear, the field's prefix and suffix are added.
    virtual ZTWString GetValueText(int32_t record, int32_t fieldId, bool bare) = 0;
    virtual ZTWString GetPrefixText(int32_t fieldId);
    virtual ZTWString GetSuffixText(int32_t fieldId);
    virtual ZTWString GetSeparatorText(int32_t fieldId);
    virtual ZTWString GetEmptyValueText(int32_t fieldId);
    // The value as aic placeholder text: a placeholder mark around the value.
    virtual ZTWString GetMarkText(int32_t record, int32_t fieldId, bool bare) = 0;
    virtual ZTWString GetListValueText(const ZTKeyArr &records, int32_t fieldId);
    virtual ZTWString GetListMarkText(const ZTKeyArr &records, int32_t fieldId);
    [[nodiscard]] virtual int32_t GetMarkTexts(const ZTKeyArr &records, int32_t fieldId, ZTWStrArr &texts);
    [[nodiscard]] virtual int32_t SetUsedFields(const ZTKeyArr &fieldIds);
    [[nodiscard]] virtual int32_t RestrictFieldList(const ZTKeyArr &fieldIds);
    [[nodiscard]] virtual int32_t SortRecords(ZTKeyArr &records, int32_t fieldId) = 0;
    // Clears the mark, then fills it for the value; it stays empty when the field has no marks.
    [[nodiscard]] virtual int32_t GetMark(int32_t record, int32_t fieldId, PlhMark &mark) = 0;
    [[nodiscard]] virtual int32_t GetMarks(const ZTKeyArr &records, int32_t fieldId, PlhMarkArr &marks);
    // Empty for an id that names no field.
    virtual ZTWString GetFieldName(int32_t fieldId) = 0;
    virtual ZTWString GetAltMarkText(int32_t record, int32_t fieldId) = 0;
    // 0 when no field has marks like it.
    virtual int32_t GetFieldIdOfMark(const PlhMark &mark) = 0;

private:
    ZTWString JoinTexts(const ZTKeyArr &records, int32_t fieldId, bool marks);
};
