/*
 * Copies, compares and streams a fixed set of numeric settings whose default is zero. Writing
 * skips zeros, and the read callback assigns only the members whose ids turn up. Clear relies on
 * the assignment operator and IsEmpty on the comparison, so a new member has to be added to both
 * as well as to the two stream methods.
 */
#include "host/values/layout/InAnchoredObjectData.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

namespace in_anchored_object_data {

enum : int16_t {
    // The eight settings take ids 301 to 308, directly below kOffsetX. A ninth would get 309 and
    // collide with it.
    kFirstSetting = 301,
    kOffsetX = 309,
    kOffsetY = 310,
    kRealSetting = 311,
    // The second of the pair uses the next id, 313, which has no name of its own.
    kFirstLastSetting = 312,
};

} // namespace in_anchored_object_data

InAnchoredObjectData::InAnchoredObjectData() = default;

InAnchoredObjectData::InAnchoredObjectData(const InAnchoredObjectData &other) : ZTStruct() {
    *this = other;
}

InAnchoredObjectData::~InAnchoredObjectData() = default;

InAnchoredObjectData &InAnchoredObjectData::operator=(const InAnchoredObjectData &other) {
    if (this != &other) {
        for (int32_t i = 0; i < kSettingCount; ++i)
            settings[i] = other.settings[i];
        offsetX = other.offsetX;
        offsetY = other.offsetY;
        realSetting = other.realSetting;
        lastSettings[0] = other.lastSettings[0];
        lastSettings[1] = other.lastSettings[1];
    }
    return *this;
}

int32_t InAnchoredObjectData::Clear() {
    *this = InAnchoredObjectData();
    return 0;
}

bool InAnchoredObjectData::IsEmpty() const {
    return *this == InAnchoredObjectData();
}

bool InAnchoredObjectData::operator==(const InAnchoredObjectData &other) const {
    for (int32_t i = 0; i < kSettingCount; ++i)
        if (settings[i] != other.settings[i])
            return false;
    return offsetX == other.offsetX && offsetY == other.offsetY && realSetting == other.realSetting &&
           lastSettings[0] == other.lastSettings[0] && lastSettings[1] == other.lastSettings[1];
}

int32_t InAnchoredObjectData::ReadValues(ZTTagReader &reader) {
    using namespace in_anchored_object_data;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        // The range test also guards the array index: id 303 goes to settings[2], while 309 falls
        // through to the switch.
        if (id >= kFirstSetting && id < kFirstSetting + kSettingCount)
            return reader.ReadShort(settings[id - kFirstSetting]);
        switch (id) {
        case kOffsetX:
            return reader.ReadDouble(offsetX);
        case kOffsetY:
            return reader.ReadDouble(offsetY);
        case kRealSetting:
            return reader.ReadDouble(realSetting);
        case kFirstLastSetting:
            return reader.ReadShort(lastSettings[0]);
        case kFirstLastSetting + 1:
            return reader.ReadShort(lastSettings[1]);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InAnchoredObjectData::WriteValues(ZTTagWriter &writer) {
    using namespace in_anchored_object_data;
    InValueWriter out(writer);
    // Only settings other than zero are written, each under an id that gives its position: a 5 in
    // settings[2] goes out as id 303, so the gaps do not shift the others.
    for (int32_t i = 0; i < kSettingCount; ++i)
        out.Short(static_cast<uint16_t>(kFirstSetting + i), settings[i], settings[i] != 0);
    out.Double(kOffsetX, offsetX, offsetX != 0.0);
    out.Double(kOffsetY, offsetY, offsetY != 0.0);
    out.Double(kRealSetting, realSetting, realSetting != 0.0);
    out.Short(kFirstLastSetting, lastSettings[0], lastSettings[0] != 0);
    out.Short(kFirstLastSetting + 1, lastSettings[1], lastSettings[1] != 0);
    // The outcome is fetched once, after the last member, and kept in m_error as well as returned.
    return m_error = out.GetResult();
}
