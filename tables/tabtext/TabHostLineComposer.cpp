/*
 * Answers line geometry from the list that Compose fills, while text, tab stops, indents and scale
 * go straight to the host's text utilities. Compose must therefore run before the line queries,
 * and again after a change that moves text, since the setters do not refresh the list. The line
 * queries ignore their story argument and refer to the story composed last.
 */
#include "tables/tabtext/TabHostLineComposer.h"

#include "base/core/string/ZTWString.h"
#include "host/values/text/InTabStopArr.h"
#include "interchange/aic/text/AicFragments.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxTextTabArr.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"

const IxComposedLine *TabHostLineComposer::Line(int32_t line) const {
    return line >= 1 && line <= static_cast<int32_t>(m_lines.size()) ? &m_lines[static_cast<size_t>(line - 1)]
                                                                     : nullptr;
}

int32_t TabHostLineComposer::Compose(const IxUIDRef &story) {
    return IxTextUtils::GetComposedLines(story, m_lines);
}

int32_t TabHostLineComposer::GetStoryText(const IxUIDRef &story, int32_t start, int32_t count, ZTWString &text) {
    return IxTextUtils::GetStoryText(story, start, count, text);
}

int32_t TabHostLineComposer::FindLine(const IxUIDRef &, int32_t index, int32_t &line) {
    line = 0;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const IxComposedLine &l = m_lines[i];
        // The end is exclusive: a line with start 10 and span 5 holds 10 to 14, and index 15 is
        // left to a later line. A line with span 0 is never found.
        if (index >= l.start && index < l.start + l.span) {
            line = static_cast<int32_t>(i) + 1;
            return 1;
        }
    }
    return 0;
}

int32_t TabHostLineComposer::NextLine(const IxUIDRef &, int32_t line, int32_t &next) {
    next = 0;
    // The given line is checked first, so line + 1 is formed only from a valid number. With three
    // lines, 2 gives 3, while 3 gives 0.
    if (!Line(line) || !Line(line + 1))
        return 0;
    next = line + 1;
    return 1;
}

int32_t TabHostLineComposer::GetLine(const IxUIDRef &, int32_t line, TabComposedLine &info) {
    const IxComposedLine *l = Line(line);
    // info keeps its earlier values when the line does not exist.
    if (!l)
        return 0;
    info.start = l->start;
    info.span = l->span;
    info.width = l->width;
    return 1;
}

int32_t TabHostLineComposer::GetRuns(const IxUIDRef &, int32_t line, std::vector<TabComposedRun> &runs) {
    runs.clear();
    const IxComposedLine *l = Line(line);
    if (!l)
        return 0;
    for (const IxComposedRun &r : l->runs) {
        TabComposedRun run;
        run.start = r.start;
        run.span = r.span;
        run.x = r.x;
        run.width = r.width;
        double end = 0;
        // Advances are summed into end positions relative to the run: 3, 4, 2 become 3, 7, 9. A
        // run without advances keeps ends empty.
        for (double advance : r.advances)
            run.ends.push_back(end += advance);
        runs.push_back(std::move(run));
    }
    return 1;
}

int32_t TabHostLineComposer::GetParcel(const IxUIDRef &, int32_t line, int32_t &parcel, double &left, double &right) {
    parcel = 0;
    left = right = 0;
    const IxComposedLine *l = Line(line);
    // Parcel 0 stands for no frame column; the outputs are then all zero.
    if (!l || l->parcel == 0)
        return 0;
    parcel = static_cast<int32_t>(l->parcel);
    left = l->parcelLeft;
    right = l->parcelRight;
    return 1;
}

int32_t TabHostLineComposer::GetParagraphTabStops(const IxUIDRef &story, int32_t start, int32_t end,
                                                  IxTextTabArr &tabs) {
    InTabStopArr stops;
    if (int32_t rc = IxTextUtils::GetParagraphTabStops(story, start, end, stops))
        return rc;
    IxTextTabArr read;
    if (int32_t rc = TabStopsToTabulators(stops, read, 0))
        return rc;
    // tabs is touched only in this last step, so a failed read or conversion leaves it unchanged.
    return IxTextTabArr::AppendAll(tabs, read);
}

int32_t TabHostLineComposer::GetIndents(const IxUIDRef &story, int32_t position, double &left, double &right,
                                        double &firstLine, int32_t &paragraphStart) {
    return IxTextUtils::GetParagraphIndents(story, position, left, right, firstLine, paragraphStart);
}

int32_t TabHostLineComposer::SetParagraphTabStops(const IxUIDRef &story, int32_t start, int32_t end,
                                                  const IxTextTabArr &tabs) {
    InTabStopArr stops;
    if (int32_t rc = FieldTabsToTabStops(tabs, stops, 0))
        return rc;
    return IxTextUtils::SetParagraphTabStops(story, start, end, stops);
}

int32_t TabHostLineComposer::ApplyHorizontalScale(const IxUIDRef &story, int32_t start, int32_t end, double scale) {
    // An empty or reversed range succeeds without issuing a command.
    if (end <= start)
        return 0;
    // The host call takes a length, so [20, 26) is passed as 20 and 6. Every failure is turned
    // into the same error code.
    return IxTextUtils::SetCharAttributeB(story, start, end - start, scale, 1) == 0 ? 0 : InErr::UNKNOWN_ERROR;
}
