// The options of a text frame (first-line offset, vertical justification, columns, inset, text
// wrap handling, baseline grid) and the host text frames they belong to: the one they were read
// from, which is stored, and the one they were last applied to, which lives in memory only.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "host/values/scheme/InBaselineFrameGridData.h"
#include "host/values/scheme/InTextColumnSizer.h"
#include "host/values/scheme/InTextInset.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InTextFrame : public ZTStruct {
public:
    // The content-copy bit under which CopyValues copies the options.
    static constexpr int32_t kCopyOptions = 0x4;

    InTextFrame();
    // Default options for the frame.
    explicit InTextFrame(const IxUIDRef &frameRef);
    InTextFrame(const InTextFrame &other);
    ~InTextFrame() override;
    // Both frames and every option.
    InTextFrame &operator=(const InTextFrame &other);

    // The frames become null, the options their defaults.
    int32_t Clear() override;
    // Never with a frame; without one, when the options are the defaults.
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // The options only, never the frames.
    bool operator==(const InTextFrame &other) const;
    bool operator!=(const InTextFrame &other) const { return !(*this == other); }

    // An option differs from its default; the host applies only modified options.
    bool IsModified() const;
    // With kCopyOptions, the source's options; the frames stay. 0.
    int32_t CopyValues(const InTextFrame &source, int32_t flags);

    const IxUIDRef &GetFrameRef() const { return m_frameRef; }
    void SetFrameRef(const IxUIDRef &ref) { m_frameRef = ref; }
    const IxUIDRef &GetTextFrameRef() const { return m_textFrameRef; }
    void SetTextFrameRef(const IxUIDRef &ref) { m_textFrameRef = ref; }

    // The host's code.
    int32_t firstLineOffsetMethod = 0;
    // Points.
    double minFirstLineOffset = 0.0;
    // The host's code.
    int32_t verticalJustification = 0;
    // Points.
    double maxVerticalJustificationSpacing = 0.0;
    InTextColumnSizer columns;
    InTextInset inset;
    // Flag.
    int16_t ignoreTextWrap = 0;
    InBaselineFrameGridData baselineGrid;

private:
    void CopyOptions(const InTextFrame &source);

    IxUIDRef m_frameRef;
    IxUIDRef m_textFrameRef;
};
