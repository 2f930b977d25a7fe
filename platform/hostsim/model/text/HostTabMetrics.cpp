/*
 * Composes lines with fixed character widths, scaled by the size and horizontal scale found at
 * each position. Metrics opens a story's character and paragraph strands once, and Lookup searches
 * a strand's overrides and then its chain of styles for the values. ComposeRuns fills a line
 * character by character, while ParagraphStops, NextStop and FieldStart hold the tab rules on
 * their own, so that HostRealMetrics can apply them to its own widths.
 */
#include "platform/hostsim/model/text/HostTabMetrics.h"

#include <algorithm>
#include <set>

#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/TextAttributeTypes.h"

namespace hostsim {

namespace {

constexpr ClassID kCharacterStrand = 0x235;
constexpr ClassID kParagraphStrand = 0x236;
constexpr ClassID kPointSizeAttr = 0x1B03;
constexpr ClassID kHorizontalScale = 0x1B06;
constexpr ClassID kTabStops = 0x1B29;
constexpr double kSlack = 1e-9;

bool IsLineEnd(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// The first list of the character's own attributes, its style and the styles it is based on
// that holds the class; visit answers true when it took a value.
template <class Visit> bool Lookup(IDataBase *db, IStoryStyleRuns *strand, int32_t p, Visit &&visit) {
    if (!strand)
        return false;
    int32_t length = 0;
    if (const AttributeBossList *own = strand->GetOverridesAt(p, length); own && visit(*own))
        return true;
    // A style reached twice ends the search, so styles based on each other in a ring cannot loop
    // forever.
    std::set<UID> seen;
    for (UID style = strand->GetStyleAt(p, length); style != kInvalidUID && seen.insert(style).second;) {
        InterfacePtr<ITextStyleAttributeSet> list(
            static_cast<ITextStyleAttributeSet *>(db->Instantiate(style, ITextStyleAttributeSet::kDefaultIID)));
        if (list && visit(list->GetAttributeList()))
            return true;
        // A style without the value, or without an attribute list at all, still passes the search
        // on to its base.
        InterfacePtr<ITextStyleDescription> info(
            static_cast<ITextStyleDescription *>(db->Instantiate(style, ITextStyleDescription::kDefaultIID)));
        style = info ? info->GetBasedOnUID() : kInvalidUID;
    }
    return false;
}

double RealAt(IDataBase *db, IStoryStyleRuns *strand, int32_t p, ClassID cls, double fallback) {
    double value = fallback;
    (void)Lookup(db, strand, p, [&](const AttributeBossList &list) {
        InterfacePtr<IAttrRealValue> real(
            static_cast<IAttrRealValue *>(list.QueryByClassID(cls, IAttrRealValue::kDefaultIID)));
        if (!real)
            return false;
        value = real->GetRealValue();
        return true;
    });
    return value;
}

using Stop = HostTabMetrics::Stop;

class Metrics {
public:
    Metrics(IDataBase *db, UID story) : fDB(db) {
        InterfacePtr<IStoryTextStore> model(
            db ? static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID)) : nullptr);
        // Without a database or story model both strands stay empty, and lookups then give the
        // fallbacks and no stops.
        if (model) {
            fCharacters.reset(
                static_cast<IStoryStyleRuns *>(model->QueryStrand(kCharacterStrand, IStoryStyleRuns::kDefaultIID)));
            fParagraphs.reset(
                static_cast<IStoryStyleRuns *>(model->QueryStrand(kParagraphStrand, IStoryStyleRuns::kDefaultIID)));
        }
    }
    double Advance(const std::u16string &text, int32_t p) const {
        const char16_t c = text[static_cast<size_t>(p)];
        const double size = Real(p, kPointSizeAttr, kPointSize);
        const double scale = Real(p, kHorizontalScale, 1.0);
        // Units are hundredths of the size: a letter of 60 units at size 12 and scale 1 advances
        // 7.2.
        return size * HostTabMetrics::WidthUnits(c) * scale / 100.0;
    }
    std::vector<Stop> Stops(int32_t p) const {
        std::vector<Stop> stops;
        (void)Lookup(fDB, fParagraphs.get(), p, [&](const AttributeBossList &list) {
            InterfacePtr<IAttrTabStopsValue> tabs(
                static_cast<IAttrTabStopsValue *>(list.QueryByClassID(kTabStops, IAttrTabStopsValue::kDefaultIID)));
            if (!tabs)
                return false;
            // The first table found is taken whole; stops from styles further down the chain are
            // not merged in.
            const TabStopTable table = tabs->GetTabStops();
            for (int32_t i = 0; i < table.size(); ++i)
                stops.push_back({table[i].GetPosition(), table[i].GetAlignment(), table[i].GetAlignToChar()});
            return true;
        });
        // NextStop takes the first stop past x, so it relies on this order.
        std::sort(stops.begin(), stops.end(), [](const Stop &a, const Stop &b) { return a.position < b.position; });
        return stops;
    }

private:
    // The character's own value or its character style's, else its paragraph's or paragraph style's.
    double Real(int32_t p, ClassID cls, double fallback) const {
        // Marks a missing value, so that a character value equal to the fallback still wins over
        // the paragraph's.
        const double none = -1e300;
        double value = RealAt(fDB, fCharacters.get(), p, cls, none);
        if (value == none)
            value = RealAt(fDB, fParagraphs.get(), p, cls, fallback);
        return value;
    }
    IDataBase *fDB;
    InterfacePtr<IStoryStyleRuns> fCharacters;
    InterfacePtr<IStoryStyleRuns> fParagraphs;
};

} // namespace

// One switch for the whole process, off at first; the reference lets callers both read and set it.
// The functions below do not consult it.
bool &HostTabMetrics::Enabled() {
    static bool enabled = false;
    return enabled;
}

double HostTabMetrics::WidthUnits(char16_t c) {
    if (IsLineEnd(c) || c == 0xAD || c == u'\t')
        return 0;
    if (c >= u'0' && c <= u'9')
        return 50;
    switch (c) {
    case u' ':
    case u'.':
    case u',':
    case u'i':
    case u'l':
        return 25;
    case u'm':
    case u'w':
    case u'M':
    case u'W':
        return 90;
    default:
        return 60;
    }
}

int32_t HostTabMetrics::ComposeRuns(IDataBase *db, UID story, const std::u16string &text, int32_t start, int32_t end,
                                    double left, double width, std::vector<ComposedRunData> &runs,
                                    const std::function<bool(int32_t)> &isBreak) {
    const Metrics metrics(db, story);
    // One lookup of the stops serves the whole line, as a line stops at a line end and so stays in
    // one paragraph.
    const std::vector<Stop> stops = metrics.Stops(start);
    auto at = [&](int32_t i) { return text[static_cast<size_t>(i)]; };
    ComposedRunData run;
    run.start = start;
    run.left = left;
    double x = 0;
    int32_t p = start;
    while (p < end) {
        if (p > start && isBreak && isBreak(p))
            break;
        const char16_t c = at(p);
        double advance = metrics.Advance(text, p);
        if (c == u'\t') {
            const Stop stop = HostTabMetrics::NextStop(stops, x);
            // The field the stop aligns: up to the next tab or line end, or its alignment character.
            double field = 0, before = -1;
            for (int32_t q = p + 1; q < end && at(q) != u'\t' && !IsLineEnd(at(q)); ++q) {
                if (stop.alignment == 3 && before < 0 && at(q) == stop.alignChar)
                    before = field;
                field += metrics.Advance(text, q);
            }
            const double target = HostTabMetrics::FieldStart(stop, field, before);
            advance = std::max(0.0, target - x);
        }
        // The first character is taken even if too wide, and a line end even past the edge, so
        // that it stays with its line. At size 12 and width 20, "aaa" breaks after two letters:
        // 14.4 fits, 21.6 does not.
        if (p > start && !IsLineEnd(c) && x + advance > width + kSlack)
            break;
        run.widths.push_back(advance);
        x += advance;
        ++p;
        if (IsLineEnd(c))
            break;
    }
    run.count = p - start;
    // An empty range adds no run and gives start back.
    if (run.count > 0)
        runs.push_back(run);
    return p;
}

std::vector<HostTabMetrics::Stop> HostTabMetrics::ParagraphStops(IDataBase *db, UID story, int32_t p) {
    return Metrics(db, story).Stops(p);
}

HostTabMetrics::Stop HostTabMetrics::NextStop(const std::vector<Stop> &stops, double x) {
    double last = 0;
    for (const Stop &s : stops) {
        // A tab already standing on a stop goes to the one after it.
        if (s.position > x + kSlack)
            return s;
        last = std::max(last, s.position);
    }
    Stop s;
    // Past the last stop, default stops follow at fixed steps from it, not from the column's edge;
    // without any stops the steps count from 0.
    s.position = last + kDefaultTabStep;
    while (s.position <= x + kSlack)
        s.position += kDefaultTabStep;
    return s;
}

// With a stop at 100, a field 30 wide and 20 of it before the alignment character, the field
// starts at 85 for alignment 1, 70 for 2, 80 for 3 and 100 otherwise. If the character is absent
// (before is negative), 3 acts like 2. The result may lie left of x; both composers then give the
// tab zero width.
double HostTabMetrics::FieldStart(const Stop &stop, double field, double before) {
    if (stop.alignment == 1)
        return stop.position - field / 2;
    if (stop.alignment == 2 || (stop.alignment == 3 && before < 0))
        return stop.position - field;
    if (stop.alignment == 3)
        return stop.position - before;
    return stop.position;
}

} // namespace hostsim
