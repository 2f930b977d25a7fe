/*
 * Puts one XpBox behind a box handle. Geometry calls go straight to the box, while flags, strings
 * and doubles pass through a translation from the handle's codes to the model's attribute ids. A
 * code without an attribute is ignored with result 0, so 0 does not prove that something was read
 * or written. Colours and insets touch more than one attribute, and the setters here keep those
 * together.
 */
#include "interchange/xp/objects/IxBoxXpImpl.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "interchange/xp/objects/AsXpImpl.h"
#include "ix/objects/IxBox.h"

#include <new>

namespace ix_box_xp_impl {

// The handle's attribute codes.
constexpr int32_t kFrameWidth = 1;
constexpr int32_t kFrameColor = 2;
constexpr int32_t kFrameShade = 3;
constexpr int32_t kFillColor = 4;
constexpr int32_t kFillShade = 5;
constexpr int32_t kFillOpacity = 6;
constexpr int32_t kArrowStart = 7;
constexpr int32_t kArrowEnd = 8;
constexpr int32_t kImagePath = 9;
constexpr int32_t kTextAlign = 10;
constexpr int32_t kTextWrap = 11;
constexpr int32_t kFlipHorizontal = 14;
constexpr int32_t kFlipVertical = 15;
constexpr int32_t kVariedInsets = 16;
constexpr int32_t kInsetTop = 17;
constexpr int32_t kInsetLeft = 18;
constexpr int32_t kInsetRight = 19;
constexpr int32_t kInsetBottom = 20;

// The model's box attributes behind them.
constexpr int32_t kAttrFillNone = 2;
constexpr int32_t kAttrFrameWidth = 12;
// The two none flags stand beside a colour attribute: 1 means no colour. SetColor keeps flag and
// colour in step.
constexpr int32_t kAttrFrameNone = 13;
constexpr int32_t kAttrEndCaps = 15;
constexpr int32_t kAttrFrameColor = 18;
constexpr int32_t kAttrFrameShade = 19;
constexpr int32_t kAttrRunaround = 27;
constexpr int32_t kAttrFlipHorizontal = 47;
constexpr int32_t kAttrFlipVertical = 48;
constexpr int32_t kAttrFillColor = 58;
constexpr int32_t kAttrFillShade = 59;
constexpr int32_t kAttrFillOpacity = 60;
constexpr int32_t kAttrInsetsVaried = 1010;
constexpr int32_t kAttrInsetTop = 1013;
constexpr int32_t kAttrInsetLeft = 1014;
constexpr int32_t kAttrInsetRight = 1015;
constexpr int32_t kAttrInsetBottom = 1016;
constexpr int32_t kAttrTextAlign = 1020;
constexpr int32_t kAttrVariedInsets = 1030;
constexpr int32_t kAttrImagePath = 2045;

// The string attribute of a code, 0 for a code without one.
int32_t StringId(int32_t code) {
    // 0 is the answer for "no attribute", so no real id in this table may be 0.
    switch (code) {
    case kFrameColor:
        return kAttrFrameColor;
    case kFillColor:
        return kAttrFillColor;
    case kImagePath:
        return kAttrImagePath;
    default:
        return 0;
    }
}

// The double attribute of a code, 0 for a code without one; percent set for the shares.
int32_t DoubleId(int32_t code, bool &percent) {
    // The three shares are percentages at the handle and fractions in the model; the flag tells
    // GetDouble and SetDouble to convert.
    percent = code == kFrameShade || code == kFillShade || code == kFillOpacity;
    switch (code) {
    case kFrameWidth:
        return kAttrFrameWidth;
    case kFrameShade:
        return kAttrFrameShade;
    case kFillShade:
        return kAttrFillShade;
    case kFillOpacity:
        return kAttrFillOpacity;
    case kInsetTop:
        return kAttrInsetTop;
    case kInsetLeft:
        return kAttrInsetLeft;
    case kInsetRight:
        return kAttrInsetRight;
    case kInsetBottom:
        return kAttrInsetBottom;
    default:
        return 0;
    }
}

// End caps: 1 arrow at the end, 2 at the start, 3 and 4 the other forms of those, 5 both.
bool HasStartArrow(uint8_t caps) {
    return caps == 2 || caps == 4 || caps == 5;
}

bool HasEndArrow(uint8_t caps) {
    return caps == 1 || caps == 3 || caps == 5;
}

// Changes the start arrow and keeps the end one: 1 (end) switched on gives 5, and 5 switched off
// gives 1. Forms 3 and 4 do not survive a pass through 5: 3 with the start switched on and off
// again comes back as 1.
uint8_t WithStartArrow(uint8_t caps, bool on) {
    if (on)
        return caps == 1 || caps == 3 ? 5 : HasStartArrow(caps) ? caps : 2;
    return caps == 2 || caps == 4 ? 0 : caps == 5 ? 1 : caps;
}

// The mirror of WithStartArrow: 2 switched on gives 5, 5 switched off gives 2, and 1 or 3 switched
// off gives 0.
uint8_t WithEndArrow(uint8_t caps, bool on) {
    if (on)
        return caps == 2 || caps == 4 ? 5 : HasEndArrow(caps) ? caps : 1;
    return caps == 1 || caps == 3 ? 0 : caps == 5 ? 2 : caps;
}

IIxBox *CreateBoxImpl() {
    return IxBoxXpImpl::New();
}

// The cast is unchecked, so both sides must be XPress-style implementations.
int32_t AssignBoxImpl(IIxBox &target, const IIxBox &source) {
    return static_cast<IxBoxXpImpl &>(target).Assign(static_cast<const IxBoxXpImpl &>(source));
}

// The sense is reversed against IsEqual: 0 means equal, 1 different.
int32_t DifferBoxImpl(const IIxBox &a, const IIxBox &b) {
    return static_cast<const IxBoxXpImpl &>(a).IsEqual(static_cast<const IxBoxXpImpl &>(b)) ? 0 : 1;
}

} // namespace ix_box_xp_impl

using namespace ix_box_xp_impl;

// m_value is declared before m_box and so is built first; that works because its constructor just
// stores the reference.
IxBoxXpImpl::IxBoxXpImpl() : m_value(*this) {}

IxBoxXpImpl::~IxBoxXpImpl() = default;

IxBoxXpImpl *IxBoxXpImpl::New() {
    return new (std::nothrow) IxBoxXpImpl();
}

IxBoxXpImpl *IxBoxXpImpl::Of(const IxBox &box) {
    return AsXpImpl<IxBoxXpImpl>(box.GetImpl());
}

int32_t IxBoxXpImpl::Clear() {
    ZTDiscard(m_box.Clear(), "clearing only empties and returns 0");
    return 0;
}

// Empty means equal to a freshly constructed box, not merely without content.
bool IxBoxXpImpl::IsEmpty() const {
    const XpBox empty;
    return m_box.IsEqual(empty);
}

int32_t IxBoxXpImpl::SetRect(const ZTRealPoint &topLeft, const ZTRealPoint &bottomRight) {
    return m_box.SetLine(topLeft, bottomRight);
}

int32_t IxBoxXpImpl::SetShape(const ZTRealRect &rect, int16_t contentKind, int16_t shape) {
    return m_box.MakeShape(rect, contentKind, shape);
}

int32_t IxBoxXpImpl::FitContent(uint32_t mode, double imageWidth, double imageHeight) {
    return m_box.FitImage(static_cast<int32_t>(mode), imageWidth, imageHeight);
}

// The caller's value is written only after a successful read. Codes without a case, kVariedInsets
// among them, return 0 and leave it alone, so a caller sets its default first.
int32_t IxBoxXpImpl::GetFlag(int32_t code, int16_t &value) {
    XpAttributeStorage &attrs = m_box.GetAttributes();
    uint8_t byte = 0;
    int32_t rc = 0;
    switch (code) {
    case kArrowStart:
    case kArrowEnd:
        rc = attrs.GetChar(kAttrEndCaps, byte);
        if (rc == 0)
            value = (code == kArrowStart ? HasStartArrow(byte) : HasEndArrow(byte)) ? 1 : 0;
        return rc;
    case kTextAlign:
    case kFlipHorizontal:
    case kFlipVertical:
        rc = attrs.GetChar(code == kTextAlign        ? kAttrTextAlign
                           : code == kFlipHorizontal ? kAttrFlipHorizontal
                                                     : kAttrFlipVertical,
                           byte);
        // The stored byte is read as signed: 0xFF comes back as -1, which SetFlag had cut to its
        // low byte 0xFF.
        if (rc == 0)
            value = static_cast<int8_t>(byte);
        return rc;
    case kTextWrap:
        // Only "no wrap" is reported; any other runaround leaves the caller's value.
        rc = attrs.GetChar(kAttrRunaround, byte);
        if (rc == 0 && byte == 0)
            value = 0;
        return rc;
    default:
        return 0;
    }
}

int32_t IxBoxXpImpl::GetString(int32_t code, ZTWString &value) {
    // The value is emptied before the code is checked, so an unknown code yields an empty string,
    // unlike GetFlag and GetDouble, which keep the caller's value.
    value = ZTWString();
    const int32_t id = StringId(code);
    if (id == 0)
        return 0;
    int32_t number = 0;
    return m_box.GetAttributes().GetIdName(id, number, value);
}

int32_t IxBoxXpImpl::GetDouble(int32_t code, double &value) {
    bool percent = false;
    const int32_t id = DoubleId(code, percent);
    if (id == 0)
        return 0;
    const int32_t rc = m_box.GetAttributes().GetDouble(id, value);
    // A stored 0.5 is reported as 50. On an error the value is not scaled, since it may still be
    // the caller's own.
    if (rc == 0 && percent)
        value *= 100.0;
    return rc;
}

// The flag is written before the colour, and an error there leaves the colour untouched. An empty
// name sets the flag to 1 and removes the colour; a real name clears the flag first, so that the
// box does not count as having none.
int32_t IxBoxXpImpl::SetColor(int32_t noneId, int32_t colorId, const ZTWString &name) {
    XpAttributeStorage &attrs = m_box.GetAttributes();
    if (name.IsEmpty()) {
        const int32_t rc = attrs.SetChar(noneId, 1);
        if (rc == 0)
            attrs.Remove(colorId);
        return rc;
    }
    const int32_t rc = attrs.SetChar(noneId, 0);
    return rc != 0 ? rc : attrs.SetIdName(colorId, 0, name);
}

int32_t IxBoxXpImpl::SetFlag(int32_t code, const int16_t *value) {
    // A null pointer means nothing to set and is no error.
    if (!value)
        return 0;
    XpAttributeStorage &attrs = m_box.GetAttributes();
    const auto low = static_cast<uint8_t>(*value & 0xFF);
    switch (code) {
    case kFrameColor:
    case kFillColor:
        // The 16-bit value is no text: colour names come through SetString with the same code.
        return 0;
    case kArrowStart:
    case kArrowEnd: {
        uint8_t caps = 0;
        const int32_t rc = attrs.GetChar(kAttrEndCaps, caps);
        if (rc != 0)
            return rc;
        // Only exactly 1 switches an arrow on; any other value, 2 or -1 included, switches it off.
        const bool on = *value == 1;
        return attrs.SetChar(kAttrEndCaps, code == kArrowStart ? WithStartArrow(caps, on) : WithEndArrow(caps, on));
    }
    case kTextAlign:
        return attrs.SetChar(kAttrTextAlign, low);
    case kTextWrap:
        // Matches GetFlag, which reports just the "no wrap" case: a value other than 0 leaves the
        // stored runaround as it is.
        return *value == 0 ? attrs.SetChar(kAttrRunaround, 0) : 0;
    case kFlipHorizontal:
        return attrs.SetChar(kAttrFlipHorizontal, low);
    case kFlipVertical:
        return attrs.SetChar(kAttrFlipVertical, low);
    // The insets' varied state lives in two attributes; the second is written only when the first
    // succeeded.
    case kVariedInsets: {
        const int32_t rc = attrs.SetChar(kAttrVariedInsets, low);
        return rc != 0 ? rc : attrs.SetChar(kAttrInsetsVaried, low);
    }
    default:
        return 0;
    }
}

int32_t IxBoxXpImpl::SetString(int32_t code, const ZTWString &value) {
    // The two colours branch off before StringId, which knows them as well; written as plain
    // strings they would leave their none flag unchanged.
    if (code == kFrameColor)
        return SetColor(kAttrFrameNone, kAttrFrameColor, value);
    if (code == kFillColor)
        return SetColor(kAttrFillNone, kAttrFillColor, value);
    const int32_t id = StringId(code);
    return id == 0 ? 0 : m_box.GetAttributes().SetIdName(id, 0, value);
}

int32_t IxBoxXpImpl::SetDouble(int32_t code, const double *value) {
    bool percent = false;
    const int32_t id = DoubleId(code, percent);
    if (id == 0 || !value)
        return 0;
    // The reverse of GetDouble: 50 is stored as 0.5.
    return m_box.GetAttributes().SetDouble(id, percent ? *value / 100.0 : *value);
}

// The parameters run top, left, bottom, right, but the table lists right before bottom, so each
// value is paired with its code by hand. An error stops the loop: insets already written stay, and
// the box is not marked as varied.
int32_t IxBoxXpImpl::SetTextInset(double top, double left, double bottom, double right) {
    const struct {
        int32_t code;
        double value;
    } insets[] = {{kInsetTop, top}, {kInsetLeft, left}, {kInsetRight, right}, {kInsetBottom, bottom}};
    for (const auto &inset : insets) {
        const int32_t rc = SetDouble(inset.code, &inset.value);
        if (rc != 0)
            return rc;
    }
    const int16_t varied = 1;
    return SetFlag(kVariedInsets, &varied);
}

// Gives the stored value, not just 0 or 1: a byte of 0xFF reads as -1, so callers should test
// against 0.
int16_t IxBoxXpImpl::IsFlippedVertical() {
    int16_t value = 0;
    ZTDiscard(GetFlag(kFlipVertical, value), "a missing value reads as the default set above");
    return value;
}

int16_t IxBoxXpImpl::IsFlippedHorizontal() {
    int16_t value = 0;
    ZTDiscard(GetFlag(kFlipHorizontal, value), "a missing value reads as the default set above");
    return value;
}

IxImplFamily<IIxBox> IxBoxXpImplFamily() {
    IxImplFamily<IIxBox> family;
    family.create = ix_box_xp_impl::CreateBoxImpl;
    family.assign = ix_box_xp_impl::AssignBoxImpl;
    family.differ = ix_box_xp_impl::DifferBoxImpl;
    return family;
}
