/*
 * Stores the owner's bytes as a count followed by the bytes, and reads them back into the owner's
 * ZTBinary. The order is part of the format, because the bytes can be read only once their count
 * is known.
 */
#include "interchange/xp/objects/IxBinaryObjStruct.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/objects/IxBinaryObj.h"
#include "interchange/xp/records/XpRecordReader.h"

int32_t IxBinaryObjStruct::Clear() {
    return m_owner.Clear();
}

// A count of 5 followed by the bytes sizes the owner's block to 5 and reads 5 bytes into it. A tag
// other than these two ends the read with SQL_BLSTRUCT.
int32_t IxBinaryObjStruct::ReadValues(ZTTagReader &reader) {
    int32_t count = 0;
    ZTBinary &data = m_owner.GetBinary();
    XpRecordReader::Begin(*this);
    const int32_t rc = XpRecordReader::Loop(reader, [&](int16_t tag) -> int32_t {
        if (tag == kTagCount)
            return reader.ReadLong(count);
        if (tag != kTagBytes)
            return ZTErr::SQL_BLSTRUCT;
        // Bytes before their count (or a count of 0) carry nothing to keep.
        if (count <= 0)
            return reader.SkipValue();
        // A count beyond the stored bytes cannot be read; refuse it before allocating.
        if (static_cast<uint32_t>(count) > reader.GetBinaryLength())
            return ZTErr::SQL_BLSTRUCT;
        const int32_t set = data.SetLength(static_cast<uint32_t>(count));
        if (set != 0)
            return set;
        return reader.ReadBytes(data.GetData(), static_cast<uint32_t>(count));
    });
    return XpRecordReader::Finish(*this, rc);
}

int32_t IxBinaryObjStruct::WriteValues(ZTTagWriter &writer) {
    const ZTBinary &data = m_owner.GetBinary();
    // An empty object writes neither tag.
    if (data.GetSize() == 0)
        return 0;
    // The count has to go first: ReadValues skips bytes that arrive before it.
    int32_t rc = writer.WriteLong(kTagCount, static_cast<int32_t>(data.GetSize()));
    if (rc == 0)
        rc = writer.WriteBytes(kTagBytes, data.GetData(), data.GetSize());
    SetError(rc);
    return rc;
}
