// Which fields of one text table line are narrowed by a horizontal scale, and by how much: each
// field with a minimum font scale takes the factor that lets it keep the gap in its column, and
// one that would need less than its minimum is not scaled at all in that line.
#pragma once

#include <cstdint>

class DocTabLine;
class TCTxtRow3;
class TDTxtRow3;
class TabTxtLineFormat3;
class _ScaleParamArr;

class TableFieldScales {
public:
    // The entries of the line, made afresh; the row and the composed line stand against the
    // created line.
    [[nodiscard]] static int32_t Compute(const TCTxtRow3 &line, const TDTxtRow3 &row, const DocTabLine &composed,
                                         const TabTxtLineFormat3 *format, double frameWidth, double gap,
                                         _ScaleParamArr &entries);
    // The entry of the field, or -1.
    static int32_t Find(const _ScaleParamArr &entries, int32_t fieldId);
};
