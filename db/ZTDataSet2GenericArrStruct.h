// Any number of row lists as a structure value, each under a list number; rows of several
// tables are saved to a file through it and read back with the data model's row factory.
// List numbers are member ids of the stream: 0 or 4 to 4094 (1, 2 and 3 carry the columns).
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/value/ZTStruct.h"
#include "db/ZTObjArrPtrArr.h"

#include <cstdint>

class ZTDataSet2Factory;
class ZTObjArr;
class ZTTagReader;
class ZTTagWriter;

class ZTDataSet2GenericArrStruct : public ZTStruct {
public:
    // The factory is not owned and may be null.
    explicit ZTDataSet2GenericArrStruct(ZTDataSet2Factory *factory = nullptr);
    ~ZTDataSet2GenericArrStruct() override;

    // Slot 1: no lists, the same factory, status 0.
    int32_t Clear() override;
    // Slot 2: no lists at all (an empty list still counts).
    bool IsEmpty() const override;
    // Slot 7: the rows up to the end marker (result 1). On an error the struct is left empty
    // and the error returned: 0x70019 also for a row the factory cannot make.
    int32_t ReadValues(ZTTagReader &reader) override;
    // Slot 8: every list in the order of its list number, under that number.
    int32_t WriteValues(ZTTagWriter &writer) override;
    // Slot 9
    virtual int32_t WriteList(int32_t memberId, const ZTObjArr &rows, ZTTagWriter &writer);

    // The list of a number, or null.
    ZTObjArr *GetList(int32_t number) const;
    // Copies of the list's rows replace out's; out is emptied when there is no such list.
    // Always 0.
    int32_t GetRows(int32_t number, ZTObjArr &out) const;
    // Copies of the rows replace the list's, the list is created when needed. Always 0; a
    // failure is left in the status (0x70019, or 0x70035 for a number the stream cannot carry).
    int32_t SetRows(int32_t number, const ZTObjArr &rows);
    // Copies of the other's lists and numbers; the factory stays.
    int32_t Assign(const ZTDataSet2GenericArrStruct &other);
    // The same list numbers in the same order, equal list sizes, and every row of the other's
    // lists in the matching list here by key columns.
    bool IsEqual(const ZTDataSet2GenericArrStruct &other) const;

    const ZTKeyArr &GetListNumbers() const { return m_numbers; }
    ZTDataSet2Factory *GetFactory() const { return m_factory; }

private:
    // The list of a number, created when missing; null when memory runs out.
    ZTObjArr *ListFor(int32_t number, int32_t &rc);
    void DeleteLists();

    ZTKeyArr m_numbers;
    ZTObjArrPtrArr m_lists;
    ZTDataSet2Factory *m_factory;
};
