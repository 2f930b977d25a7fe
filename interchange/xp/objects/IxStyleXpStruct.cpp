/*
 * Saves and restores a text-style handle by passing the owner's XpTextStyle as one nested record.
 */
#include "interchange/xp/objects/IxStyleXpStruct.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/objects/IxStyleXpImpl.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

int32_t IxStyleXpStruct::Clear() {
    return m_owner.Clear();
}

int32_t IxStyleXpStruct::ReadValues(ZTTagReader &reader) {
    // The keeping variant of the member reader is chosen on purpose: switching to ReadMembers
    // would change what is left in the style after a failure.
    return XpRecordReader::ReadMembersKeeping(*this, reader, [&](int16_t tag) -> int32_t {
        if (tag == kTagStyle)
            return reader.ReadStruct(m_owner.GetStyle());
        return XpRecordReader::kUnknownTag;
    });
}

int32_t IxStyleXpStruct::WriteValues(ZTTagWriter &writer) {
    const int32_t rc = writer.WriteChars(kTagModel, "XPRESS", 0);
    if (rc != 0) {
        SetError(rc);
        return rc;
    }
    XpRecordWriter out(writer);
    out.Struct(kTagStyle, m_owner.GetStyle());
    // An error while writing the style is not tested above; it reaches the caller through Finish.
    return out.Finish(*this);
}
