/*
 * Stores the handle as a single nested struct, the owner's XpBox under kTagBox. Reading fills the
 * owner's box in place, so no separate assignment follows, and any other tag is handed back as
 * kUnknownTag for ReadMembers to deal with.
 */
#include "interchange/xp/objects/IxBoxXpStruct.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/objects/IxBoxXpImpl.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

int32_t IxBoxXpStruct::Clear() {
    return m_owner.Clear();
}

int32_t IxBoxXpStruct::ReadValues(ZTTagReader &reader) {
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        if (tag == kTagBox)
            return reader.ReadStruct(m_owner.GetBox());
        return XpRecordReader::kUnknownTag;
    });
}

int32_t IxBoxXpStruct::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    out.Struct(kTagBox, m_owner.GetBox());
    return out.Finish(*this);
}
