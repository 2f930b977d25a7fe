// The payload of the messages that carry a list of keys (the current elements, articles,
// prices ...): an owned copy of the keys. Written as the count, then for each key of a class
// the stream knows its class id and key columns; a key of another class is neither written nor
// counted, so the count always matches what follows. The storage type is the message number.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class ZTDataSet2;

class DataSetArrMessage : public IxStorageData {
public:
    explicit DataSetArrMessage(int32_t type) : IxStorageData(type) {}
    // Clones every key of the array.
    DataSetArrMessage(int32_t type, const ZTObjArr &keys);

    // Empties the array, then reads each key; a class id the stream does not know reads no
    // columns and adds nothing.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    // A cleared key of a class the stream knows, or null.
    static ZTDataSet2 *NewKeyOfClass(int32_t classId);

    ZTObjArr m_keys;
};
