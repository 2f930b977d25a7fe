// What tab-line geometry reads of a story's composition: its composed lines, their runs with
// the horizontal end of each character, the frame column a line lies in, the paragraphs' tab
// stops and indents; and the two changes the fitting makes (tab stops, horizontal scale).
#pragma once

#include "tables/tabtext/TabComposedLine.h"
#include "tables/tabtext/TabComposedRun.h"

#include <cstdint>
#include <vector>

class IxTextTabArr;
class IxUIDRef;
class ZTWString;

class ITabLineComposer {
public:
    virtual ~ITabLineComposer() = default;
    // Brings the story's composition up to date.
    virtual int32_t Compose(const IxUIDRef &story) = 0;
    [[nodiscard]] virtual int32_t GetStoryText(const IxUIDRef &story, int32_t start, int32_t count,
                                               ZTWString &text) = 0;
    // Lines are numbered by the composer; 1 and the line containing the index, or 0.
    virtual int32_t FindLine(const IxUIDRef &story, int32_t index, int32_t &line) = 0;
    // 1 and the line after it, or 0.
    virtual int32_t NextLine(const IxUIDRef &story, int32_t line, int32_t &next) = 0;
    virtual int32_t GetLine(const IxUIDRef &story, int32_t line, TabComposedLine &info) = 0;
    // The line's runs in order; empty when it has none.
    virtual int32_t GetRuns(const IxUIDRef &story, int32_t line, std::vector<TabComposedRun> &runs) = 0;
    // 1 with the frame column holding the line and its left and right edges, when the host
    // accepts it as one; else 0.
    virtual int32_t GetParcel(const IxUIDRef &story, int32_t line, int32_t &parcel, double &left, double &right) = 0;
    // The paragraph tab stops of the range, positions absolute.
    [[nodiscard]] virtual int32_t GetParagraphTabStops(const IxUIDRef &story, int32_t start, int32_t end,
                                                       IxTextTabArr &tabs) = 0;
    // The paragraph's indents at the position, its own where it sets them, else its style's;
    // 0 with the start of that paragraph, or the host's failure.
    [[nodiscard]] virtual int32_t GetIndents(const IxUIDRef &story, int32_t position, double &left, double &right,
                                             double &firstLine, int32_t &paragraphStart) = 0;
    [[nodiscard]] virtual int32_t SetParagraphTabStops(const IxUIDRef &story, int32_t start, int32_t end,
                                                       const IxTextTabArr &tabs) = 0;
    // The horizontal scale on [start, end) by one command; 0x90002 when the command fails.
    [[nodiscard]] virtual int32_t ApplyHorizontalScale(const IxUIDRef &story, int32_t start, int32_t end,
                                                       double scale) = 0;
};
