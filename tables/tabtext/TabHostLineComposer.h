// The composer of the document's host behind tab-line geometry: the story's composed lines
// (numbered from 1 in composer order, read afresh at each Compose), their runs and frame columns,
// the paragraphs' tab stops and indents, and the two changes the fitting makes.
#pragma once

#include "ix/objects/IxComposedLine.h"
#include "tables/tabtext/ITabLineComposer.h"

#include <cstdint>
#include <vector>

class TabHostLineComposer : public ITabLineComposer {
public:
    int32_t Compose(const IxUIDRef &story) override;
    [[nodiscard]] int32_t GetStoryText(const IxUIDRef &story, int32_t start, int32_t count, ZTWString &text) override;
    int32_t FindLine(const IxUIDRef &story, int32_t index, int32_t &line) override;
    int32_t NextLine(const IxUIDRef &story, int32_t line, int32_t &next) override;
    int32_t GetLine(const IxUIDRef &story, int32_t line, TabComposedLine &info) override;
    int32_t GetRuns(const IxUIDRef &story, int32_t line, std::vector<TabComposedRun> &runs) override;
    int32_t GetParcel(const IxUIDRef &story, int32_t line, int32_t &parcel, double &left, double &right) override;
    [[nodiscard]] int32_t GetParagraphTabStops(const IxUIDRef &story, int32_t start, int32_t end,
                                               IxTextTabArr &tabs) override;
    [[nodiscard]] int32_t GetIndents(const IxUIDRef &story, int32_t position, double &left, double &right,
                                     double &firstLine, int32_t &paragraphStart) override;
    [[nodiscard]] int32_t SetParagraphTabStops(const IxUIDRef &story, int32_t start, int32_t end,
                                               const IxTextTabArr &tabs) override;
    [[nodiscard]] int32_t ApplyHorizontalScale(const IxUIDRef &story, int32_t start, int32_t end,
                                               double scale) override;

private:
    const IxComposedLine *Line(int32_t line) const;

    std::vector<IxComposedLine> m_lines;
};
