/*
 * Saves and restores a layout object as tagged records without holding data itself: both
 * directions work directly on the owner's box, story and colour lists.
 */
#include "interchange/xp/objects/IxLayObjXpStruct.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"
#include "interchange/xp/styles/XpColorData.h"

int32_t IxLayObjXpStruct::Clear() {
    return m_owner.Clear();
}

int32_t IxLayObjXpStruct::ReadValues(ZTTagReader &reader) {
    // The tag alone picks the list, so nothing here asks for an order among the records. The model
    // tag has no branch and would be answered with kUnknownTag.
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        switch (tag) {
        case kTagBox:
            return XpRecordReader::ReadItem<XpBox>(reader, m_owner.GetBoxes());
        case kTagStory:
            return XpRecordReader::ReadItem<XpStory>(reader, m_owner.GetStories());
        case kTagColor:
            return XpRecordReader::ReadItem<XpColorData>(reader, m_owner.GetColors());
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
}

int32_t IxLayObjXpStruct::WriteValues(ZTTagWriter &writer) {
    const int32_t rc = writer.WriteChars(kTagModel, "XPRESS", 0);
    // The record writer below does not exist yet, so this failure has to be set on the object by
    // hand.
    if (rc != 0) {
        SetError(rc);
        return rc;
    }
    XpRecordWriter out(writer);
    for (int32_t i = 0; i < m_owner.GetBoxes().GetCount(); ++i)
        out.Struct(kTagBox, *m_owner.GetBoxes().GetItem(i));
    for (int32_t i = 0; i < m_owner.GetStories().GetCount(); ++i)
        out.Struct(kTagStory, *m_owner.GetStories().GetItem(i));
    for (int32_t i = 0; i < m_owner.GetColors().GetCount(); ++i)
        out.Struct(kTagColor, *m_owner.GetColors().GetItem(i));
    // The loops do not look at single results; the outcome is what Finish returns. Two boxes and
    // one story give the tags 4094, 1, 1, 2.
    return out.Finish(*this);
}
