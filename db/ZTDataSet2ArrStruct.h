// Row lists as a structure value: the binary payload of the web-service calls. A request fills
// the three lists and writes the structure into a binary value; the answer is read back
// through a row factory that makes each row from its class name. The server side writes and
// reads the same layout, so the stream is a wire format.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTDataSet2Factory;
class ZTTagReader;
class ZTTagWriter;

class ZTDataSet2ArrStruct : public ZTStruct {
public:
    // The factory is not owned and may be null (a struct that is only written needs none).
    explicit ZTDataSet2ArrStruct(ZTDataSet2Factory *factory = nullptr);
    ~ZTDataSet2ArrStruct() override;

    // Slot 1: empty lists, the same factory, status 0.
    int32_t Clear() override;
    // Slot 2: all three lists empty.
    bool IsEmpty() const override;
    // Slot 7: the rows up to the end marker (result 1). On an error the struct is left empty
    // and the error returned: 0x700D4 for a class name the factory does not know (or no
    // factory), 0x70049 for a column type the stream cannot carry, 0x70035 for a malformed
    // stream.
    int32_t ReadValues(ZTTagReader &reader) override;
    // Slot 8: list 1, 2 and 3 under member ids 1, 2 and 3.
    int32_t WriteValues(ZTTagWriter &writer) override;
    // Slot 9: the rows of one list under a member id; 0x70049 for a column type the stream
    // cannot carry (the rows before it stay written).
    virtual int32_t WriteList(int32_t memberId, const ZTObjArr &rows, ZTTagWriter &writer);

    // Copies of the other's rows; its factory only when this struct has none.
    int32_t Assign(const ZTDataSet2ArrStruct &other);
    // Equal list sizes, and every row of each list here is in the other's list by key columns.
    bool IsEqual(const ZTDataSet2ArrStruct &other) const;

    ZTDataSet2Factory *GetFactory() const { return m_factory; }

    ZTObjArr list1;
    ZTObjArr list2;
    ZTObjArr list3;

private:
    ZTDataSet2Factory *m_factory;
};
