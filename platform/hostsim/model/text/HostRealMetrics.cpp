/*
 * Breaks story text into lines, one per call, using real font advances, and places the resulting
 * runs by the paragraph's alignment. Measure supplies looks and widths; ComposeLineIn fills words
 * and tabs up to the right indent, takes the line's height and last shifts or stretches what it
 * placed. It returns the position after the line, which is the start to pass for the next one. Tab
 * stops follow the rules in HostTabMetrics.
 */
#include "platform/hostsim/model/text/HostRealMetrics.h"

#include <algorithm>
#include <map>

#include "platform/hostsim/model/text/FontResolver.h"
#include "platform/hostsim/model/text/HostTabMetrics.h"
#include "platform/hostsim/model/text/TextStyleReader.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/TextAttributeTypes.h"

namespace hostsim {

namespace host_real_metrics {

constexpr double kSlack = 1e-9;

bool IsLineEnd(char16_t c) {
    return c == u'\r' || c == u'\n';
}
// A no-break space measures as ink: it neither ends a word nor is widened by justification.
bool IsSpace(char16_t c) {
    return c == u' ';
}

using Stop = HostTabMetrics::Stop;

// Advances and line heights of one story's characters, read once each.
class Measure {
public:
    Measure(IDataBase *db, UID story, const std::u16string &text)
        : fReader(db, story), fText(text), fFonts(FontResolver::OfSession()) {}
    // Looks are kept by position; map nodes do not move, so a returned reference stays valid while
    // later looks are added.
    const CharacterLook &Look(int32_t p) {
        auto it = fLooks.find(p);
        if (it == fLooks.end())
            it = fLooks.emplace(p, fReader.Character(p)).first;
        return it->second;
    }
    // The result is in the units of the size: a face advance of 0.5 at size 12, scale 1 and
    // tracking 0.02 gives 6 + 0.24 = 6.24.
    double Advance(int32_t p) {
        const char16_t c = fText[static_cast<size_t>(p)];
        // A low surrogate advances nothing because its high half carries the width of the pair.
        if (IsLineEnd(c) || c == 0xAD || c == u'\t' || (c >= 0xDC00 && c < 0xE000))
            return 0;
        char32_t code = c;
        if (c >= 0xD800 && c < 0xDC00 && static_cast<size_t>(p) + 1 < fText.size())
            code = 0x10000 + ((c - 0xD800) << 10) + (fText[static_cast<size_t>(p) + 1] - 0xDC00);
        const CharacterLook &look = Look(p);
        const FontFace &face = fFonts.Resolve(look.family, look.style);
        return fFonts.Advance(face, code) * look.size * look.horizontalScale + look.tracking * look.size;
    }
    ParagraphLook Paragraph(int32_t p) const { return fReader.Paragraph(p); }

private:
    TextStyleReader fReader;
    const std::u16string &fText;
    FontResolver &fFonts;
    std::map<int32_t, CharacterLook> fLooks;
};

int32_t ComposeLineIn(IDataBase *db, UID story, const std::u16string &text, int32_t start, int32_t end, double left,
                      double width, std::vector<ComposedRunData> &runs, double &height,
                      const std::function<bool(int32_t)> &isBreak) {
    Measure measure(db, story, text);
    auto at = [&](int32_t i) { return text[static_cast<size_t>(i)]; };
    const ParagraphLook paragraph = measure.Paragraph(start);
    const bool firstLine = start == 0 || IsLineEnd(at(start - 1));
    const double indent = paragraph.leftIndent + (firstLine ? paragraph.firstLineIndent : 0.0);
    // x, indent, limit and the tab stops all count from the column's left edge; left is added only
    // in run.left. With width 200 and right indent 20 the limit is 180, whatever the left indent.
    const double limit = width - paragraph.rightIndent;
    // runs may already hold earlier lines, so alignment must touch only the runs from here on.
    const size_t firstRun = runs.size();
    std::vector<Stop> stops;
    bool stopsRead = false, hasTab = false, lineEnd = false;
    double x = indent;
    int32_t p = start;
    while (p < end) {
        if (p > start && isBreak && isBreak(p))
            break;
        ComposedRunData run;
        run.start = p;
        run.left = left + x;
        run.pointSize = measure.Look(p).size;
        if (at(p) == u'\t') {
            if (!stopsRead) {
                stops = HostTabMetrics::ParagraphStops(db, story, start);
                stopsRead = true;
            }
            const Stop stop = HostTabMetrics::NextStop(stops, x);
            // The field the stop aligns: up to the next tab or line end, or its alignment character.
            double field = 0, before = -1;
            for (int32_t q = p + 1; q < end && at(q) != u'\t' && !IsLineEnd(at(q)); ++q) {
                if (stop.alignment == 3 && before < 0 && at(q) == stop.alignChar)
                    before = field;
                field += measure.Advance(q);
            }
            const double target = HostTabMetrics::FieldStart(stop, field, before);
            // A field too wide for the room before its stop leaves the tab no width instead of a
            // negative one: with a right-aligned stop at 100 and x at 60, a field of 30 gives 10,
            // one of 50 gives 0.
            run.widths.push_back(std::max(0.0, target - x));
            hasTab = true;
        } else {
            // The next word, then its trailing spaces and a line end after it.
            int32_t q = p;
            double ink = 0;
            std::vector<double> widths;
            while (q < end && !IsSpace(at(q)) && at(q) != u'\t' && !IsLineEnd(at(q)) &&
                   !(q > p && isBreak && isBreak(q))) {
                widths.push_back(measure.Advance(q++));
                ink += widths.back();
            }
            // Only the ink is tested: trailing spaces may hang past the limit, and alignment
            // leaves them out later.
            if (x + ink > limit + kSlack) {
                if (runs.size() > firstRun)
                    break;
                // A word wider than the line: as much of it as fits, one character at least.
                size_t fit = 0;
                // With x at 0, widths of 6 and a limit of 20, three characters fit (18) and the
                // fourth (24) waits for the next line.
                double used = 0;
                while (fit < widths.size() && (fit == 0 || x + used + widths[fit] <= limit + kSlack))
                    used += widths[fit++];
                widths.resize(fit);
                q = p + static_cast<int32_t>(fit);
            } else {
                while (q < end && IsSpace(at(q)))
                    widths.push_back(measure.Advance(q++));
            }
            if (q < end && IsLineEnd(at(q))) {
                // The zero keeps one width per character, as the run's count and p are taken from
                // the number of widths.
                widths.push_back(0.0);
                ++q;
                lineEnd = true;
            }
            run.widths = std::move(widths);
        }
        run.count = static_cast<int32_t>(run.widths.size());
        for (double w : run.widths)
            x += w;
        p += run.count;
        runs.push_back(std::move(run));
        if (lineEnd)
            break;
    }
    // The line's height: the largest its characters ask for; a line end counts only on a line of
    // its own (the story's last one carries no attributes of the text before it).
    height = 0;
    for (int32_t q = start; q < p; ++q)
        if (!IsLineEnd(at(q)))
            height = std::max(height, measure.Look(q).LineHeight());
    if (height <= 0 && start < static_cast<int32_t>(text.size()))
        height = measure.Look(start).LineHeight();
    if (runs.size() == firstRun)
        return p;
    // Alignment: the room between the last ink and the line's end.
    double inkEnd = indent, cursor = indent;
    // Trailing spaces move neither inkEnd nor spacesBeforeInk. For "ab cd " without indent,
    // letters 6 and spaces 3 wide, inkEnd is 27, spaces 2 and spacesBeforeInk 1; a limit of 40
    // then leaves a room of 13.
    int32_t spaces = 0, spacesBeforeInk = 0;
    for (size_t r = firstRun; r < runs.size(); ++r) {
        for (int32_t i = 0; i < runs[r].count; ++i) {
            const char16_t c = at(runs[r].start + i);
            cursor += runs[r].widths[static_cast<size_t>(i)];
            if (IsSpace(c)) {
                ++spaces;
            } else if (!IsLineEnd(c) && c != 0xAD) {
                inkEnd = cursor;
                spacesBeforeInk = spaces;
            }
        }
    }
    const double room = std::max(0.0, limit - inkEnd);
    const int32_t a = paragraph.alignment;
    const bool lastLine = lineEnd || p >= end;
    const bool justify = !hasTab && ((a >= 3 && a <= 6 && !lastLine) || (a == 4 && lastLine));
    double shift = 0;
    if (!justify && (a == 1 || (a == 5 && lastLine)))
        shift = room / 2;
    else if (!justify && (a == 2 || (a == 6 && lastLine)))
        shift = room;
    if (justify && spacesBeforeInk > 0) {
        // In the example above the inner space grows from 3 to 16, so "cd" starts at 28 and ends
        // at 40, the limit. Each run must start where the widened one before it ends, hence the
        // running next.
        const double extra = room / spacesBeforeInk;
        int32_t seen = 0;
        double next = runs[firstRun].left;
        for (size_t r = firstRun; r < runs.size(); ++r) {
            runs[r].left = next;
            for (int32_t i = 0; i < runs[r].count; ++i) {
                double &w = runs[r].widths[static_cast<size_t>(i)];
                if (IsSpace(at(runs[r].start + i)) && seen < spacesBeforeInk) {
                    w += extra;
                    ++seen;
                }
                next += w;
            }
        }
    }
    for (size_t r = firstRun; r < runs.size(); ++r)
        runs[r].left += shift;
    return p;
}

} // namespace host_real_metrics

bool HostRealMetrics::Active() {
    return HostRuntime::Get().GetTextMetrics() == HostRuntime::TextMetrics::kRealFonts;
}

double HostRealMetrics::Advance(IDataBase *db, UID story, const std::u16string &text, int32_t position) {
    if (position < 0 || static_cast<size_t>(position) >= text.size())
        return 0;
    // Looks are kept for this one call only; asking position by position reads the styles again
    // each time.
    host_real_metrics::Measure measure(db, story, text);
    return measure.Advance(position);
}

int32_t HostRealMetrics::ComposeLine(IDataBase *db, UID story, const std::u16string &text, int32_t start, int32_t end,
                                     double left, double width, std::vector<ComposedRunData> &runs, double &height,
                                     const std::function<bool(int32_t)> &isBreak) {
    return host_real_metrics::ComposeLineIn(db, story, text, start, end, left, width, runs, height, isBreak);
}

} // namespace hostsim
