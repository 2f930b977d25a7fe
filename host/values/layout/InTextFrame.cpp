/*
 * Holds the option set of a text frame apart from the two host frames it relates to. CopyOptions
 * is the one list of options used for copying: assignment adds the frames to it, while CopyValues
 * uses it alone, so a frame can take over another's options and keep its own identity. A new
 * option has to be added to CopyOptions, operator== and both stream methods, since IsModified and
 * IsEmpty build on the comparison. The stored frame reference travels as a plain 32-bit number
 * without its database.
 */
#include "host/values/layout/InTextFrame.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

namespace in_text_frame {

// Id 2 is not used.
enum : int16_t {
    kFrameRef = 1,
    kFirstLineOffsetMethod = 3,
    kMinFirstLineOffset = 4,
    kVerticalJustification = 5,
    kMaxVerticalJustificationSpacing = 6,
    kColumns = 7,
    kInset = 8,
    kIgnoreTextWrap = 9,
    kBaselineGrid = 10,
};

} // namespace in_text_frame

InTextFrame::InTextFrame() = default;

InTextFrame::InTextFrame(const IxUIDRef &frameRef) : m_frameRef(frameRef) {}

InTextFrame::InTextFrame(const InTextFrame &other) : ZTStruct() {
    *this = other;
}

InTextFrame::~InTextFrame() = default;

InTextFrame &InTextFrame::operator=(const InTextFrame &other) {
    if (this != &other) {
        m_frameRef = other.m_frameRef;
        m_textFrameRef = other.m_textFrameRef;
        CopyOptions(other);
    }
    return *this;
}

void InTextFrame::CopyOptions(const InTextFrame &source) {
    firstLineOffsetMethod = source.firstLineOffsetMethod;
    minFirstLineOffset = source.minFirstLineOffset;
    verticalJustification = source.verticalJustification;
    maxVerticalJustificationSpacing = source.maxVerticalJustificationSpacing;
    columns = source.columns;
    inset = source.inset;
    ignoreTextWrap = source.ignoreTextWrap;
    baselineGrid = source.baselineGrid;
}

// Assigning a default object also resets both frame references, which CopyOptions alone would
// leave.
int32_t InTextFrame::Clear() {
    *this = InTextFrame();
    return 0;
}

// The frame is tested on its own because the comparison behind IsModified leaves it out; the frame
// last applied to has no say here.
bool InTextFrame::IsEmpty() const {
    return m_frameRef.IsNull() && !IsModified();
}

bool InTextFrame::IsModified() const {
    return *this != InTextFrame();
}

// Flags of 0x3, text and image, change nothing; 0x4 or 0x7 copy the options. The result is 0
// either way.
int32_t InTextFrame::CopyValues(const InTextFrame &source, int32_t flags) {
    if ((flags & kCopyOptions) != 0 && this != &source)
        CopyOptions(source);
    return 0;
}

bool InTextFrame::operator==(const InTextFrame &other) const {
    return firstLineOffsetMethod == other.firstLineOffsetMethod && minFirstLineOffset == other.minFirstLineOffset &&
           verticalJustification == other.verticalJustification &&
           maxVerticalJustificationSpacing == other.maxVerticalJustificationSpacing && columns == other.columns &&
           inset == other.inset && ignoreTextWrap == other.ignoreTextWrap && baselineGrid == other.baselineGrid;
}

int32_t InTextFrame::ReadValues(ZTTagReader &reader) {
    using namespace in_text_frame;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        int32_t uid = 0;
        int32_t rc = 0;
        switch (id) {
        case kFrameRef:
            // A 32-bit UID widens to the handle's id with its sign, as stories read their frames;
            // the database stays null until the host side sets it.
            rc = reader.ReadLong(uid);
            // The reference is replaced only after a successful read, so a failure keeps the old
            // one.
            if (rc == 0)
                m_frameRef = IxUIDRef(0, static_cast<int64_t>(uid));
            return rc;
        case kFirstLineOffsetMethod:
            return reader.ReadLong(firstLineOffsetMethod);
        case kMinFirstLineOffset:
            return reader.ReadDouble(minFirstLineOffset);
        case kVerticalJustification:
            return reader.ReadLong(verticalJustification);
        case kMaxVerticalJustificationSpacing:
            return reader.ReadDouble(maxVerticalJustificationSpacing);
        case kColumns:
            return reader.ReadStruct(columns);
        case kInset:
            return reader.ReadStruct(inset);
        case kIgnoreTextWrap:
            return reader.ReadShort(ignoreTextWrap);
        case kBaselineGrid:
            return reader.ReadStruct(baselineGrid);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InTextFrame::WriteValues(ZTTagWriter &writer) {
    using namespace in_text_frame;
    InValueWriter out(writer);
    const int64_t id = m_frameRef.GetId();
    // The low 32 bits of the id are stored: 500 goes out as 500 and comes back as id 500 without a
    // database. The checksum pass skips it, so the same options in another frame are not told
    // apart by the reference.
    out.Long(kFrameRef, static_cast<int32_t>(static_cast<uint32_t>(id)), id != 0 && !out.IsChecksumPass());
    // Numbers at their default of 0 are left out of the stream.
    out.Long(kFirstLineOffsetMethod, firstLineOffsetMethod, firstLineOffsetMethod != 0);
    out.Double(kMinFirstLineOffset, minFirstLineOffset, minFirstLineOffset != 0.0);
    out.Long(kVerticalJustification, verticalJustification, verticalJustification != 0);
    out.Double(kMaxVerticalJustificationSpacing, maxVerticalJustificationSpacing,
               maxVerticalJustificationSpacing != 0.0);
    out.Struct(kColumns, columns);
    out.Struct(kInset, inset);
    out.Short(kIgnoreTextWrap, ignoreTextWrap, ignoreTextWrap != 0);
    out.Struct(kBaselineGrid, baselineGrid);
    return m_error = out.GetResult();
}
