// The text frame options written into a host document. The option values sit below the host and
// never call it; what writes them lives here, beside the host layout utilities it uses.
#pragma once

#include <cstdint>

class InBaselineFrameGridData;
class InTextColumnSizer;
class InTextFrame;
class InTextInset;
class IxUIDRef;

class InTextFrameUtils {
public:
    // Makes the frame a text frame when it is none, applies the options that differ and sets the
    // value's text frame reference to the frame's text item. 0, or the conversion's failure.
    [[nodiscard]] static int32_t PutIntoDoc(InTextFrame &value, const IxUIDRef &frame);
    // The columns, the inset and the baseline grid of a host text frame (the inset of any page
    // item). Always 0: a refused command is logged, not returned.
    static int32_t PutIntoDoc(const InTextColumnSizer &value, const IxUIDRef &frame);
    static int32_t PutIntoDoc(const InTextInset &value, const IxUIDRef &item);
    static int32_t PutIntoDoc(const InBaselineFrameGridData &value, const IxUIDRef &frame);
};
