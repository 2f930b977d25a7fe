/*
 * Saves and restores a story handle by passing the owner's XpStory as one nested record, so
 * reading fills that story in place.
 */
#include "interchange/xp/objects/IxStoryXpStruct.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/objects/IxStoryXpImpl.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

int32_t IxStoryXpStruct::Clear() {
    return m_owner.Clear();
}

int32_t IxStoryXpStruct::ReadValues(ZTTagReader &reader) {
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        // Other tags, the model tag included, are answered with kUnknownTag if they get here.
        if (tag == kTagStory)
            return reader.ReadStruct(m_owner.GetStory());
        return XpRecordReader::kUnknownTag;
    });
}

int32_t IxStoryXpStruct::WriteValues(ZTTagWriter &writer) {
    const int32_t rc = writer.WriteChars(kTagModel, "XPRESS", 0);
    // A failed model name ends the write before the story's record is begun.
    if (rc != 0) {
        SetError(rc);
        return rc;
    }
    XpRecordWriter out(writer);
    out.Struct(kTagStory, m_owner.GetStory());
    return out.Finish(*this);
}
