/*
 * Streams a host marker and the owner's story, reaching the story through the stored reference, so
 * the owner has to outlive this object.
 */
#include "host/values/text/IxStoryInStruct.h"

#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/text/IxStoryInImpl.h"

namespace IxStoryInStream {
enum : uint16_t { kLibrary = 4094, kStory = 301 };
} // namespace IxStoryInStream

int32_t IxStoryInStruct::Clear() {
    (void)m_owner.Clear();
    // The owner's Clear resets the story only; m_error belongs to this object and is reset here.
    return m_error = 0;
}

int32_t IxStoryInStruct::ReadValues(ZTTagReader &reader) {
    using namespace IxStoryInStream;
    InStory &story = m_owner.GetStory();
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        return id == kStory ? reader.ReadStruct(story) : InValueReader::kUnknownMember;
    });
}

int32_t IxStoryInStruct::WriteValues(ZTTagWriter &writer) {
    using namespace IxStoryInStream;
    int32_t rc = writer.WriteChars(kLibrary, "INDESIGN", 0);
    InStory &story = m_owner.GetStory();
    // A failed marker write skips the story, and its code is the one returned.
    if (rc == 0 && !story.IsEmpty())
        rc = writer.WriteStruct(kStory, story);
    return m_error = rc;
}
