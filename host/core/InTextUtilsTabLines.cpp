// The composed lines of a story with their runs, character advances and frame columns, for the
// measuring of tab lines.
#include <algorithm>
#include <set>

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/TextTypes.h"

namespace in_text_utils_tab_lines {

constexpr ClassID kLinesStrand = hostid::kClass_228;
constexpr ClassID kParagraphStrand = 0x236;
constexpr ClassID kLeftIndent = 0x1B16;
constexpr ClassID kRightIndent = 0x1B17;
constexpr ClassID kFirstLineIndent = 0x1B18;

// The value in the paragraph's own attributes, else in its style and the styles it is based on.
double ParagraphReal(IDataBase *db, IStoryStyleRuns &paragraphs, int32_t position, ClassID cls) {
    // Reports whether the attribute is there separately from its value, so an indent set to 0
    // counts as found and hides the one in the style.
    auto take = [cls](const AttributeBossList *list, double &value) {
        HostInterfacePtr<IAttrRealValue> real(list ? list->QueryByClassID(cls, IAttrRealValue::kDefaultIID) : nullptr);
        if (!real)
            return false;
        value = real->GetRealValue();
        return true;
    };
    double value = 0;
    int32_t length = 0;
    if (take(paragraphs.GetOverridesAt(position, length), value))
        return value;
    std::set<UID> seen;
    // The set of visited styles ends the walk if styles are based on each other in a ring: with A
    // on B and B on A, the second visit to A fails the insert and the result is 0. The nearest
    // style that has the attribute wins.
    for (UID style = paragraphs.GetStyleAt(position, length); style != kInvalidUID && seen.insert(style).second;) {
        HostInterfacePtr<ITextStyleAttributeSet> own(
            QueryInterfaceIntoPtr(db, style, ITextStyleAttributeSet::kDefaultIID));
        if (own && take(&own->GetAttributeList(), value))
            return value;
        HostInterfacePtr<ITextStyleDescription> info(
            QueryInterfaceIntoPtr(db, style, ITextStyleDescription::kDefaultIID));
        style = info ? info->GetBasedOnUID() : kInvalidUID;
    }
    return 0;
}

UID ParentOf(IDataBase *db, UID uid) {
    HostInterfacePtr<IPageItemTree> hierarchy(QueryInterfaceIntoPtr(db, uid, IPageItemTree::kDefaultIID));
    return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
}

// The column's edges from its frame's inner bounds, column count and gutter; false for a parcel
// that is not one of the story's frame columns. The host keeps a frame's text inset to itself:
// columns are measured from the inner bounds.
bool ColumnEdges(IDataBase *db, IStoryFrameRoster &frames, uint32_t parcel, double &left, double &right) {
    // Only parcels in the story's frame list have an index; the index also bounds the count of
    // earlier columns below.
    const int32_t index = frames.GetFrameIndex(parcel);
    if (index < 0)
        return false;
    // The climb is fixed at two steps: from the column to the text content, which holds the column
    // settings, and from there to the frame, which holds the bounds.
    const UID content = ParentOf(db, parcel);
    const UID frame = ParentOf(db, content);
    HostInterfacePtr<ITextFrameColumnLayout> columns(
        QueryInterfaceIntoPtr(db, content, ITextFrameColumnLayout::kDefaultIID));
    HostInterfacePtr<IItemBoundsSpace> geometry(QueryInterfaceIntoPtr(db, frame, IItemBoundsSpace::kDefaultIID));
    if (!columns || !geometry)
        return false;
    // The column's place in its own frame: the frame list runs through all frames of the thread.
    int32_t nth = 0;
    // Only earlier columns under the same content count. If the first frame has two columns and
    // the second three, list index 3 is column 1 of the second frame, counted from 0.
    for (int32_t k = 0; k < index; ++k) {
        HostInterfacePtr<IStoryColumnEntry> other(frames.QueryNthFrame(k));
        if (other && ParentOf(db, GetUID(other.Get())) == content)
            ++nth;
    }
    // At least one column is assumed, which keeps the division below from dividing by 0.
    const int32_t count = std::max(columns->GetColumnCount(), 1);
    const double gutter = columns->GetGutter();
    const PMRect box = geometry->GetInnerBounds();
    // The gutters between the columns come off first and the rest is shared evenly. A box 320 wide
    // with 3 columns and a gutter of 10 gives (320 - 20) / 3 = 100, so column 1 runs from 110 to
    // 210 right of the box's left edge.
    const double width = (box.Width() - (count - 1) * gutter) / count;
    left = box.Left() + nth * (width + gutter);
    right = left + width;
    return true;
}

} // namespace in_text_utils_tab_lines

// Walks from position 0 to the last line the iterator gives. A missing story or iterator yields 0
// with an empty list; recomposing and column edges are left out when their interfaces are missing.
int32_t InTextUtils::GetComposedLines(const IxUIDRef &story, std::vector<IxComposedLine> &lines) {
    using namespace in_text_utils_tab_lines;
    lines.clear();
    const UIDRef ref = IxUIDRefToUIDRef(story);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IStoryTextStore> model(db ? InstantiateInterface(ref, IStoryTextStore::kDefaultIID) : nullptr);
    if (!model)
        return 0;
    HostInterfacePtr<IPMUnknown> list(model->QueryFrameList());
    HostInterfacePtr<IStoryFrameRoster> frames(QueryHostInterface(list.Get(), IStoryFrameRoster::kDefaultIID));
    HostInterfacePtr<IStoryRecomposer> composer(QueryHostInterface(list.Get(), IStoryRecomposer::kDefaultIID));
    if (composer)
        composer->Recompose();
    HostInterfacePtr<ILineIteratorSource> source(model->QueryStrand(kLinesStrand, ILineIteratorSource::kDefaultIID));
    HostInterfacePtr<IComposedLineWalker> iterator(source ? source->QueryLineIterator(0) : nullptr);
    if (!iterator)
        return 0;
    for (HostInterfacePtr<IWaxLine> line(iterator->QueryLineContaining(0, 0)); line;
         line.Reset(iterator->QueryNextLine())) {
        if (line->IsSkipped())
            continue;
        IxComposedLine out;
        out.start = line->GetTextStart(0);
        out.span = line->GetCharCount();
        ParcelKey key;
        line->GetParcelKey(key);
        // The parcel is recorded only when its edges were found. A line without a usable column is
        // still listed, unlike in GetTextLineRects, so its start, span and runs are not lost.
        if (key.IsValid() && frames && ColumnEdges(db, *frames.Get(), key.GetColumn(), out.parcelLeft, out.parcelRight))
            out.parcel = key.GetColumn();
        for (int32_t i = 0; i < line->CountRuns(); ++i) {
            HostInterfacePtr<IWaxRun> run(line->QueryRun(i));
            if (!run)
                continue;
            IxComposedRun r;
            r.start = run->GetTextStart();
            r.span = run->CountChars();
            // The run's position is made relative to the column's left edge, so the edges have to
            // be worked out before the runs are read.
            r.x = run->GetXPosition() - out.parcelLeft;
            r.width = run->GetWidth();
            HostInterfacePtr<IGlyphRunMetrics> glyphs(QueryHostInterface(run.Get(), IGlyphRunMetrics::kDefaultIID));
            // One advance per character of the run. Without glyph metrics the list stays empty,
            // though the run's width still counts towards the line.
            for (int32_t j = 0; glyphs && j < r.span; ++j)
                r.advances.push_back(glyphs->GetGlyphWidth(j));
            out.width += r.width;
            out.runs.push_back(std::move(r));
        }
        lines.push_back(std::move(out));
    }
    return 0;
}

// Only a missing story is an error. Without the paragraph strand the indents stay 0 and the
// paragraph's start is still worked out.
int32_t InTextUtils::GetParagraphIndents(const IxUIDRef &story, int32_t position, double &left, double &right,
                                         double &firstLine, int32_t &paragraphStart) {
    using namespace in_text_utils_tab_lines;
    left = right = firstLine = 0;
    paragraphStart = 0;
    const UIDRef ref = IxUIDRefToUIDRef(story);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IStoryTextStore> model(db ? InstantiateInterface(ref, IStoryTextStore::kDefaultIID) : nullptr);
    if (!model)
        return InErr::UNKNOWN_ERROR;
    HostInterfacePtr<IStoryStyleRuns> paragraphs(model->QueryStrand(kParagraphStrand, IStoryStyleRuns::kDefaultIID));
    if (paragraphs) {
        // Each indent is looked up on its own, so one may come from the paragraph's own attributes
        // and another from a style further up.
        left = ParagraphReal(db, *paragraphs.Get(), position, kLeftIndent);
        right = ParagraphReal(db, *paragraphs.Get(), position, kRightIndent);
        firstLine = ParagraphReal(db, *paragraphs.Get(), position, kFirstLineIndent);
    }
    // A paragraph starts after a carriage return or at its thread's start.
    int32_t threadStart = 0, threadLength = 0;
    model->GetThreadRange(position, threadStart, threadLength);
    ZTWString before;
    // Only the text from the thread's start up to position is read. At the very start of the
    // thread, or if the text cannot be read, the thread's start serves as the paragraph's.
    if (position > threadStart && GetStoryText(story, threadStart, position - threadStart, before) == 0) {
        paragraphStart = threadStart;
        // Searches backwards for the nearest carriage return. With a thread at 100, a position of
        // 108 and a return at index 4 of the text, i is 5 and the paragraph starts at 105. A
        // return standing at position itself is not in the text read, so it belongs to the
        // paragraph it closes.
        for (int32_t i = before.GetLength(); i > 0; --i)
            if (before.GetAt(i - 1) == 13) {
                paragraphStart = threadStart + i;
                break;
            }
    } else {
        paragraphStart = threadStart;
    }
    return 0;
}
