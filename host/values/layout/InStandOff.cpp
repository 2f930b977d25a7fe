/*
 * Stores, copies and compares a page item's text wrap, with mode deciding whether the rest counts.
 * While mode is -1, WriteValues puts out nothing, so offsets, contour and options set beside it do
 * not reach the stream. ReadValues takes one tag at a time and sends each id to its member, using
 * the same ids that WriteValues emits. Equality is stricter than emptiness: two wraps that both
 * count as empty can still differ.
 */
#include "host/values/layout/InStandOff.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

namespace in_stand_off {

// The ids are the stored form of the wrap: reader and writer share them, so with a changed number
// values already written would no longer be recognised.
enum : int16_t {
    kMode = 1301,
    kForm = 1302,
    kOffsetLeft = 1303,
    kOffsetTop = 1304,
    kOffsetRight = 1305,
    kOffsetBottom = 1306,
    kContour = 1307,
    kWrapOption1 = 1308,
    kWrapOption2 = 1309,
    kWrapFlag = 1310,
};

} // namespace in_stand_off

InStandOff::InStandOff() = default;

InStandOff::InStandOff(const InStandOff &other) : ZTStruct() {
    *this = other;
}

InStandOff::~InStandOff() = default;

InStandOff &InStandOff::operator=(const InStandOff &other) {
    if (this != &other) {
        mode = other.mode;
        form = other.form;
        wrapOption1 = other.wrapOption1;
        wrapOption2 = other.wrapOption2;
        offsets = other.offsets;
        contour = other.contour;
        wrapFlag = other.wrapFlag;
    }
    return *this;
}

int32_t InStandOff::Clear() {
    mode = -1;
    form = wrapOption1 = wrapOption2 = wrapFlag = 0;
    offsets.SetZero();
    return contour.Clear();
}

bool InStandOff::IsEmpty() const {
    return mode == -1;
}

bool InStandOff::operator==(const InStandOff &other) const {
    return mode == other.mode && form == other.form && wrapOption1 == other.wrapOption1 &&
           wrapOption2 == other.wrapOption2 && offsets == other.offsets && contour == other.contour &&
           wrapFlag == other.wrapFlag;
}

int32_t InStandOff::ReadValues(ZTTagReader &reader) {
    using namespace in_stand_off;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kMode:
            return reader.ReadShort(mode);
        case kForm:
            return reader.ReadShort(form);
        case kOffsetLeft:
            return reader.ReadDouble(offsets.left);
        case kOffsetTop:
            return reader.ReadDouble(offsets.top);
        case kOffsetRight:
            return reader.ReadDouble(offsets.right);
        case kOffsetBottom:
            return reader.ReadDouble(offsets.bottom);
        case kContour:
            return reader.ReadStruct(contour);
        case kWrapOption1:
            return reader.ReadShort(wrapOption1);
        case kWrapOption2:
            return reader.ReadShort(wrapOption2);
        case kWrapFlag:
            return reader.ReadShort(wrapFlag);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InStandOff::WriteValues(ZTTagWriter &writer) {
    using namespace in_stand_off;
    InValueWriter out(writer);
    if (mode == -1)
        return m_error = 0;
    // The mode is written even at 0, because 0 is a given wrap mode while the default is -1; left
    // out, it could not be told from no wrap.
    out.Short(kMode, mode, true);
    out.Short(kForm, form, form != 0);
    // One call is given only the first id; the reader expects left, top, right and bottom under
    // 1303 to 1306, so these four ids stay consecutive.
    out.Rect(kOffsetLeft, offsets);
    out.Struct(kContour, contour);
    out.Short(kWrapOption1, wrapOption1, wrapOption1 != 0);
    out.Short(kWrapOption2, wrapOption2, wrapOption2 != 0);
    out.Short(kWrapFlag, wrapFlag, wrapFlag != 0);
    return m_error = out.GetResult();
}
