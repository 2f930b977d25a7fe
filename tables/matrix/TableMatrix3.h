// The table matrix: which fields a generated table shows and how its records are grouped and
// sorted. An ordered list of criteria, a list of body fields arranged in lines, and the switch
// "Automatic update on open". Stored in the matrix table's blob and, for direct tables, inside
// the table marks and slugs of documents, as a structure value of the tagged stream without a
// version: members 57 and 58 are the older form of a body field's sort key.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "tables/matrix/_CritArr3.h"
#include "tables/matrix/_FieldArr3.h"

#include <cstdint>

class ZTKeyArr;
class ZTTagReader;
class ZTTagWriter;

class TableMatrix3 : public ZTStruct {
public:
    TableMatrix3();
    ~TableMatrix3() override;

    // AutoUpdate 0, both lists deleted.
    int32_t Clear() override;
    // True while the matrix has no criterion, whatever its body fields.
    bool IsEmpty() const override;
    // Clears the matrix first; reads up to the end marker or the first error, with no
    // normalisation.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    [[nodiscard]] int32_t Assign(const TableMatrix3 &other);

    uint16_t GetCriterionCount() const;
    // The criterion's own entry, in place; the position must be in range.
    _FieldEntry3 &GetCriterion(uint16_t position);
    int32_t GetCriterionField(uint16_t position) const;
    // Sets criterion i, or appends a new one for any position beyond the count, then
    // normalises the criteria.
    [[nodiscard]] int32_t SetCriterion(uint16_t position, const _FieldEntry3 &entry);
    // Keeps the first n criteria; 0 deletes the list.
    void TruncateCriteria(uint16_t n);
    // The criterion itself, null out of range.
    _TabCrit3 *GetCriterionAt(uint16_t position) const;

    uint16_t GetCriterionFieldCount(uint16_t criterion) const;
    int32_t GetCriterionFieldAt(uint16_t criterion, uint16_t position) const;
    int16_t FindCriterionField(uint16_t criterion, int32_t fieldId) const;
    void GetCriterionFieldSort(uint16_t criterion, uint16_t position, int32_t &sortKey, uint32_t &flags) const;
    void SetCriterionFieldSort(uint16_t criterion, uint16_t position, int32_t sortKey, uint32_t flags);
    [[nodiscard]] int32_t GetCriterionFieldIds(uint16_t criterion, ZTKeyArr &ids);
    [[nodiscard]] int32_t SetCriterionFieldIds(uint16_t criterion, const ZTKeyArr &ids);
    // Line id of dependent field j of criterion i, of the criterion itself for j < 0; -1 for
    // none.
    int32_t GetCriterionLineId(uint16_t criterion, int16_t position) const;

    uint16_t GetBodyFieldCount() const;
    int32_t GetBodyField(uint16_t position) const;
    void GetBodyFieldSort(uint16_t position, int32_t &sortKey, uint32_t &flags) const;
    void SetBodyFieldSort(uint16_t position, int32_t sortKey, uint32_t flags);
    [[nodiscard]] int32_t GetBodyFieldIds(ZTKeyArr &ids);
    [[nodiscard]] int32_t SetBodyFieldIds(const ZTKeyArr &ids);
    void GetBodyLayout(uint16_t &lines, uint16_t &longest) const;
    int32_t GetBodyFieldAtCell(int16_t line, int16_t position, int16_t &index) const;
    int32_t GetBodyLineId(int16_t line, int16_t position) const;

    // Whether the matrix dialog accepts the matrix.
    bool IsUsable() const;
    // Whether the table is a plain list: one line of fields per record.
    bool IsFlatList() const;
    // Every field the matrix names, base fields of list forms and sort fields included, once
    // each, sorted; for the data source.
    [[nodiscard]] int32_t CollectFieldIds(ZTKeyArr &ids) const;

    int32_t AutoUpdate;
    _CritArr3 *Criteria;
    _FieldArr3 *BodyFields;

private:
    void NormalizeCriteria();
    int32_t AppendCriterion(const _TabCrit3 &criterion);
    _FieldEntry3 *BodyEntry(uint16_t position) const;
    int32_t MakeBodyFields();
};

// The maker of the table marks' and slugs' embedded matrix: a new, empty matrix, null without
// memory.
ZTStruct *NewTableMatrix3();
