/*
 * Reads and writes the tagged record of an XPress-style table object. It holds no table data
 * itself: reading fills the owner's table, stories and slugs in place, and writing walks the same
 * three in that order. A slug takes two members, the size first, because the reader needs that
 * size when the bytes arrive.
 */
#include "interchange/xp/objects/IxTabObjXpStruct.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"
#include "interchange/xp/story/XpStory.h"

#include <new>

int32_t IxTabObjXpStruct::Clear() {
    return m_owner.Clear();
}

int32_t IxTabObjXpStruct::ReadValues(ZTTagReader &reader) {
    // Declared outside the handler so that the value lasts from a size member to the slug member
    // that follows it.
    int32_t slugSize = 0;
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        switch (tag) {
        case kTagTable:
            return reader.ReadStruct(m_owner.GetTable());
        case kTagStory:
            return XpRecordReader::ReadItem<XpStory>(reader, m_owner.GetStories());
        case kTagSlugSize:
            return reader.ReadLong(slugSize);
        case kTagSlug: {
            // The size must name bytes the member holds; a larger one is a broken record.
            if (slugSize < 0 || static_cast<uint32_t>(slugSize) > reader.GetBinaryLength())
                return ZTErr::SQL_BLSTRUCT;
            auto *slug = new (std::nothrow) ZTBuffer();
            if (!slug)
                return ZTErr::ALLOCERR;
            int32_t rc = m_owner.GetSlugs().Add(slug);
            if (rc != 0) {
                delete slug;
                return rc;
            }
            // The list holds the slug from here on, so a failure below must not delete it. With a
            // size of 12 and a member of 16 bytes, the buffer gets 12 bytes and 12 are read.
            rc = slug->SetSize(slugSize);
            if (rc != 0)
                return rc;
            return slugSize == 0 ? reader.SkipValue() : reader.ReadBytes(slug->GetData(), slugSize);
        }
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
}

int32_t IxTabObjXpStruct::WriteValues(ZTTagWriter &writer) {
    const int32_t rc = writer.WriteChars(kTagModel, "XPRESS", 0);
    if (rc != 0) {
        SetError(rc);
        return rc;
    }
    XpRecordWriter out(writer);
    XpTable &table = m_owner.GetTable();
    out.Struct(kTagTable, table, !table.IsEmpty());
    XpStoryArr &stories = m_owner.GetStories();
    for (int32_t i = 0; i < stories.GetCount(); ++i)
        out.Struct(kTagStory, *stories.GetItem(i));
    ZTBufPtrArr2 &slugs = m_owner.GetSlugs();
    for (int32_t i = 0; i < slugs.GetCount(); ++i) {
        const ZTBuffer &slug = *slugs.GetBuffer(i);
        // Both members go out under the same condition, so a size is not written without its
        // bytes.
        out.Long(kTagSlugSize, slug.GetSize(), slug.GetSize() > 0);
        out.Bytes(kTagSlug, slug.GetData(), static_cast<uint32_t>(slug.GetSize()), slug.GetSize() > 0);
    }
    return out.Finish(*this);
}
