#include "host/values/scheme/InObjectStylesStoryOptions.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

InObjectStylesStoryOptions::InObjectStylesStoryOptions() = default;

InObjectStylesStoryOptions::InObjectStylesStoryOptions(const InObjectStylesStoryOptions &other) : ZTStruct() {
    *this = other;
}

InObjectStylesStoryOptions::~InObjectStylesStoryOptions() = default;

InObjectStylesStoryOptions &InObjectStylesStoryOptions::operator=(const InObjectStylesStoryOptions &other) {
    if (this != &other) {
        storyOption1 = other.storyOption1;
        storyOption2 = other.storyOption2;
        storyOption3 = other.storyOption3;
        storyOption4 = other.storyOption4;
    }
    return *this;
}

int32_t InObjectStylesStoryOptions::Clear() {
    *this = InObjectStylesStoryOptions();
    return 0;
}

bool InObjectStylesStoryOptions::IsEmpty() const {
    return *this == InObjectStylesStoryOptions();
}

bool InObjectStylesStoryOptions::operator==(const InObjectStylesStoryOptions &other) const {
    return storyOption1 == other.storyOption1 && storyOption2 == other.storyOption2 &&
           storyOption3 == other.storyOption3 && storyOption4 == other.storyOption4;
}

int32_t InObjectStylesStoryOptions::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case 101:
            return reader.ReadShort(storyOption1);
        case 102:
            return reader.ReadLong(storyOption2);
        case 103:
            return reader.ReadDouble(storyOption3);
        case 104:
            return reader.ReadShort(storyOption4);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InObjectStylesStoryOptions::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Short(101, storyOption1, storyOption1 != 0);
    out.Long(102, storyOption2, storyOption2 != 0);
    out.Double(103, storyOption3, storyOption3 != 0.0);
    out.Short(104, storyOption4, storyOption4 != 0);
    return m_error = out.GetResult();
}
