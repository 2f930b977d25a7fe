/*
 * Ties a text thread to the list of frames it runs through and reads and writes both as one
 * record. Text and formatting work is left to the thread; the code here handles the frame ids, the
 * copy rules and the search for a paragraph style name. Frames do not count for equality and are
 * left out of a checksum, so stories that differ only in frames match in both.
 */
#include "interchange/xp/story/XpStory.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "interchange/xp/attributes/XpAttributeList.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"
#include "interchange/xp/styles/XpTextStyle.h"
#include "ix/objects/IxAttributeIdName.h"

namespace {
constexpr int32_t kParaStyleId = 55;
}

XpStory::XpStory() = default;

XpStory::XpStory(const XpStory &other) : ZTStruct() {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
}

XpStory::~XpStory() = default;

int32_t XpStory::Assign(const XpStory &other) {
    if (this == &other)
        return 0;
    // The frames are copied even when the thread fails, so that as much as possible arrives; the
    // thread's error is then the one reported.
    const int32_t rc = m_thread.Assign(other.m_thread);
    const int32_t frames = m_frames.CopyFrom(other.m_frames);
    return rc != 0 ? rc : frames;
}

int32_t XpStory::CopyFrom(const XpStory &other, int32_t flags) {
    // Only the lowest bit counts: flags of 2 copy nothing and still return 0. The frames stay
    // untouched in either case.
    if ((flags & kCopyThread) == 0 || this == &other)
        return 0;
    return m_thread.Assign(other.m_thread);
}

int32_t XpStory::Clear() {
    ZTDiscard(m_thread.Clear(), "clearing only empties and returns 0");
    m_frames.SetSize(0);
    return 0;
}

bool XpStory::IsEmpty() const {
    return m_thread.IsDefault() && m_frames.GetCount() == 0;
}

int32_t XpStory::AddFrame(int64_t id) {
    return m_frames.Add(IxUIDRef(0, id));
}

int32_t XpStory::ReadValues(ZTTagReader &reader) {
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        switch (tag) {
        case 401:
            return reader.ReadStruct(m_thread);
        // The 32-bit id is widened by AddFrame and goes out under 404 at the next write.
        case 402: {
            int32_t id = 0;
            const int32_t rc = reader.ReadLong(id);
            return rc != 0 ? rc : AddFrame(id);
        }
        case 404: {
            int64_t id = 0;
            const int32_t rc = reader.ReadInt64(id);
            return rc != 0 ? rc : AddFrame(id);
        }
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
}

int32_t XpStory::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    out.Struct(401, m_thread);
    for (int32_t i = 0; i < m_frames.GetCount(); ++i)
        out.IdInt64(404, m_frames.GetAt(i)->GetId());
    return out.Finish(*this);
}

ZTWString XpStory::FindParaStyleName(int32_t firstRun, bool skip, int32_t *start, int32_t *length) const {
    // The style name lives in the paragraph style runs.
    const XpTextRunAttributeArr &runs = m_thread.GetParaStyleRuns();
    // A negative index starts at the first run; one at or beyond the count finds nothing.
    for (int32_t i = firstRun < 0 ? 0 : firstRun; i < runs.GetCount(); ++i) {
        const XpTextRunAttribute &run = *runs.GetItem(i);
        const IxAttribute *style = XpAttributeList::FindById(run, kParaStyleId);
        // The type test must come before the cast below, as the id alone does not prove that the
        // attribute carries a name.
        if (!style || style->GetType() != IxAttributeType::IdName)
            continue;
        const ZTWString &name = static_cast<const IxAttributeIdName *>(style)->GetName();
        if (skip && name.Compare(XpTextStyle::GetNoStyleName()) == 0)
            continue;
        if (start)
            *start = run.GetStart();
        if (length)
            *length = run.GetEnd() - run.GetStart();
        return name;
    }
    return ZTWString();
}
