/*
 * Copies, clears and streams a story value made of a thread and two lists of object references.
 * Assignment, clearing and the emptiness test cover all three parts, while the reader and the
 * writer handle the thread and the frames. A frame is written as its bare UID, one tag per frame,
 * and reading appends them in the order they arrive.
 */
#include "host/values/text/InStory.h"

#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

namespace InStoryStream {
enum : uint16_t { kThread = 401, kFrame = 403 };
} // namespace InStoryStream

InStory::InStory() = default;

InStory::InStory(const InStory &other) : ZTStruct() {
    *this = other;
}

InStory::~InStory() = default;

InStory &InStory::operator=(const InStory &other) {
    // Without this check the SetSize(0) calls below would empty the very lists that are to be
    // copied.
    if (this == &other)
        return *this;
    thread = other.thread;
    frames.SetSize(0);
    for (int32_t i = 0; i < other.frames.GetCount(); ++i)
        (void)frames.Add(*other.frames.GetAt(i));
    inlineItems.SetSize(0);
    for (int32_t i = 0; i < other.inlineItems.GetCount(); ++i)
        (void)inlineItems.Add(*other.inlineItems.GetAt(i));
    return *this;
}

int32_t InStory::Clear() {
    (void)thread.Clear();
    frames.SetSize(0);
    inlineItems.SetSize(0);
    return m_error = 0;
}

bool InStory::IsEmpty() const {
    return thread.IsEmpty() && frames.GetCount() == 0 && inlineItems.GetCount() == 0;
}

int32_t InStory::ReadValues(ZTTagReader &reader) {
    using namespace InStoryStream;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kThread:
            return reader.ReadStruct(thread);
        case kFrame: {
            int32_t uid = 0;
            int32_t rc = reader.ReadLong(uid);
            // A UID that could not be read adds no frame.
            if (rc == 0)
                rc = frames.Add(IxUIDRef(0, uid));
            return rc;
        }
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InStory::WriteValues(ZTTagWriter &writer) {
    using namespace InStoryStream;
    InValueWriter out(writer);
    out.Struct(kThread, thread);
    // Stories that differ in nothing but their frames therefore get the same checksum.
    const bool withFrames = !out.IsChecksumPass();
    for (int32_t i = 0; withFrames && i < frames.GetCount(); ++i)
        out.Long(kFrame, static_cast<int32_t>(frames.GetAt(i)->GetId()), true);
    return m_error = out.GetResult();
}

int32_t InStory::CopyText(const InStory &other, int32_t flags) {
    // Tests bit 0 alone: flags 3 copies the thread, flags 2 changes nothing.
    if ((flags & 1) && this != &other)
        thread = other.thread;
    return 0;
}
