#include "app/core/DataSetArrMessage.h"

#include "app/core/MessageListCount.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/bldData.h"
#include "datamodel/cwoData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/hirData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/kypData.h"
#include "datamodel/lovData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/rafData.h"
#include "datamodel/rakData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/thiData.h"
#include "ix/storage/IxWriter.h"

#include <memory>

namespace data_set_arr_message {

// The article field value's key travels with its field type before its catalogue variant.
int32_t StreamColumn(const ZTDataSet2 &key, int32_t position) {
    if (key.GetClassId() == aflKeyObj::kClassId && position > 0)
        return position == 1 ? 2 : 1;
    return position;
}

ZTDataSet2 *AsKnownKey(ZTObject *object) {
    auto *key = dynamic_cast<ZTDataSet2 *>(object);
    if (!key)
        return nullptr;
    std::unique_ptr<ZTDataSet2> probe(DataSetArrMessage::NewKeyOfClass(key->GetClassId()));
    return probe ? key : nullptr;
}

} // namespace data_set_arr_message

using namespace data_set_arr_message;

DataSetArrMessage::DataSetArrMessage(int32_t type, const ZTObjArr &keys) : IxStorageData(type) {
    ZTDiscard(m_keys.CopyFrom(keys), "a copy short of memory carries the keys it could clone");
}

ZTDataSet2 *DataSetArrMessage::NewKeyOfClass(int32_t classId) {
    switch (classId) {
    case aflKeyObj::kClassId:
        return new aflKeyObj;
    case artKeyObj::kClassId:
        return new artKeyObj;
    case cwoKeyObj::kClassId:
        return new cwoKeyObj;
    case dokKeyObj::kClassId:
        return new dokKeyObj;
    case dvaKeyObj::kClassId:
        return new dvaKeyObj;
    case dvfKeyObj::kClassId:
        return new dvfKeyObj;
    case hirKeyObj::kClassId:
        return new hirKeyObj;
    case komKeyObj::kClassId:
        return new komKeyObj;
    case korKeyObj::kClassId:
        return new korKeyObj;
    case kypKeyObj::kClassId:
        return new kypKeyObj;
    case lovKeyObj::kClassId:
        return new lovKeyObj;
    case proKeyObj::kClassId:
        return new proKeyObj;
    case prsKeyObj::kClassId:
        return new prsKeyObj;
    case rafKeyObj::kClassId:
        return new rafKeyObj;
    case rakKeyObj::kClassId:
        return new rakKeyObj;
    case rasKeyObj::kClassId:
        return new rasKeyObj;
    case rfpKeyObj::kClassId:
        return new rfpKeyObj;
    case rkpKeyObj::kClassId:
        return new rkpKeyObj;
    case thiKeyObj::kClassId:
        return new thiKeyObj;
    case bldKeyObj::kClassId:
        return new bldKeyObj;
    default:
        return nullptr;
    }
}

int32_t DataSetArrMessage::WriteMembers(IxWriter &writer) {
    int32_t count = 0;
    for (int32_t i = 0; i < m_keys.GetCount(); ++i)
        if (AsKnownKey(m_keys.GetAt(i)))
            ++count;
    int32_t rc = writer.WriteInt(count);
    for (int32_t i = 0; i < m_keys.GetCount() && rc == 0; ++i) {
        const ZTDataSet2 *key = AsKnownKey(m_keys.GetAt(i));
        if (!key)
            continue;
        rc = writer.WriteInt(key->GetClassId());
        for (int32_t position = 0; position < key->ColumnCount() && rc == 0; ++position) {
            const int32_t column = StreamColumn(*key, position);
            const void *value = key->ColumnAddress(column);
            if (key->ColumnType(column) == 1)
                rc = writer.WriteShort(*static_cast<const int16_t *>(value));
            else
                rc = writer.WriteInt(*static_cast<const int32_t *>(value));
        }
    }
    return rc;
}

int32_t DataSetArrMessage::ReadMembers(IxReader &reader) {
    m_keys.Reset(0);
    int32_t count = 0;
    int32_t rc = ReadListCount(reader, count);
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        int32_t classId = 0;
        if ((rc = reader.ReadInt(classId)) != 0)
            break;
        std::unique_ptr<ZTDataSet2> key(NewKeyOfClass(classId));
        if (!key)
            continue;
        for (int32_t position = 0; position < key->ColumnCount() && rc == 0; ++position) {
            const int32_t column = StreamColumn(*key, position);
            void *value = key->ColumnAddress(column);
            if (key->ColumnType(column) == 1)
                rc = reader.ReadShort(*static_cast<int16_t *>(value));
            else
                rc = reader.ReadInt(*static_cast<int32_t *>(value));
        }
        if (rc == 0)
            rc = m_keys.Add(*key);
    }
    return rc;
}
