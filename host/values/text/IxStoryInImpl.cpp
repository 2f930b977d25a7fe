/*
 * Carries out the operations of a story handle on the story value this object owns, mostly by
 * passing them straight to the story's thread. What it adds itself lies at the edges: it clamps
 * the ranges of Delete and ReplaceText, drops empty text, joins the run lists for GetRunText,
 * looks for default-style runs and keeps a caller's range when a mark search misses. The functions
 * at the end create, assign and compare implementations, and IxStoryInImplFamily bundles them for
 * the handle.
 */
#include "host/values/text/IxStoryInImpl.h"

#include "host/values/AsInImpl.h"
#include "host/values/text/InCharOptions.h"
#include "host/values/text/InTextStyle.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"

#include <new>

namespace {

// The story value behind a handle of the host kind.
InStoryThread &ThreadOf(const IxStory &story) {
    // The result of the cast is used without a null check, so the handle must already be known to
    // hold a host implementation. The reference points into that handle's own story and lasts only
    // as long as it does.
    return AsInImpl<IxStoryInImpl>(story.GetImpl())->GetStory().GetThread();
}

} // namespace

// m_value is declared before m_story, so the story does not exist yet when m_value receives its
// owner. That works because IxStoryInStruct only stores the reference in its constructor.
IxStoryInImpl::IxStoryInImpl() : m_value(*this) {}

IxStoryInImpl::IxStoryInImpl(const InStory &story) : m_value(*this), m_story(story) {}

IxStoryInImpl::~IxStoryInImpl() = default;

int32_t IxStoryInImpl::Clear() {
    // Replaces the whole story, its frame list included, not just the text. IxStoryInStruct::Clear
    // calls this method, so calling m_value.Clear from here would recurse without end.
    m_story = InStory();
    return 0;
}

int32_t IxStoryInImpl::IsEmpty() {
    // Asks the thread alone, whereas the stored form decides by the story's own IsEmpty; the two
    // questions are separate.
    return m_story.GetThread().IsEmpty() ? 1 : 0;
}

int32_t IxStoryInImpl::ClearFormatting(int32_t all) {
    return m_story.GetThread().ClearFormatting(all);
}

int32_t IxStoryInImpl::GetLength() {
    return m_story.GetThread().length;
}

int32_t IxStoryInImpl::AppendStory(const IxStory &story) {
    return m_story.GetThread().AppendThread(ThreadOf(story));
}

int32_t IxStoryInImpl::AppendText(const ZTWString &text) {
    // Empty text counts as done and does not reach the thread. InsertText does the same, and
    // ReplaceText relies on that when it is used as a plain deletion.
    return text.IsEmpty() ? 0 : m_story.GetThread().AppendText(text);
}

int32_t IxStoryInImpl::InsertStory(int32_t position, const IxStory &story) {
    return m_story.GetThread().InsertThread(position, ThreadOf(story));
}

int32_t IxStoryInImpl::InsertText(int32_t position, const ZTWString &text) {
    return text.IsEmpty() ? 0 : m_story.GetThread().InsertText(position, text);
}

ZTWString IxStoryInImpl::GetText() {
    return m_story.GetThread().GetText();
}

char16_t IxStoryInImpl::GetChar(int32_t position) {
    return m_story.GetThread().GetCharAt(position);
}

int32_t IxStoryInImpl::SetChar(int32_t position, char16_t c) {
    return m_story.GetThread().SetCharAt(position, c);
}

int32_t IxStoryInImpl::Delete(int32_t start, int32_t length) {
    InStoryThread &thread = m_story.GetThread();
    // The thread trusts its range; a module's range is checked here.
    if (start < 0 || start >= thread.length || length == 0 || length < -1)
        return 0;
    // Comparing with the remaining length avoids the overflow that start + length could run into.
    // In a text of 10 units, start 8 with length 5 or with length -1 becomes length 2.
    if (length == -1 || length > thread.length - start)
        length = thread.length - start;
    return thread.DeleteText(start, length);
}

ZTWString IxStoryInImpl::GetRunText(int32_t run, int32_t option, int32_t &start, int32_t &length) {
    const InStoryThread &thread = m_story.GetThread();
    // Gathers the boundaries of all five run lists over the text, so that a run is counted across
    // paragraph styles, paragraph attributes, character styles, character attributes and inline
    // objects together. A list left out here would no longer separate runs, and the run numbers
    // callers pass in would shift.
    IxTextRunCuts cuts(thread.length);
    cuts.Add(thread.paraStyleRuns);
    cuts.Add(thread.paraAttrRuns);
    cuts.Add(thread.charStyleRuns);
    cuts.Add(thread.charAttrRuns);
    cuts.Add(thread.inlineRuns);
    return cuts.RunText(thread.GetText(), run, option, start, length);
}

// Inserts first and deletes afterwards, so a failed insertion returns its code with the old text
// not yet deleted. Unlike Delete it accepts a start equal to the text length, where the clamped
// length is 0 and the call merely appends.
int32_t IxStoryInImpl::ReplaceText(int32_t start, int32_t length, const ZTWString &text) {
    InStoryThread &thread = m_story.GetThread();
    if (start < 0 || start > thread.length || length < -1)
        return 0;
    // The length has to be settled before the insertion, because thread refers to the same thread
    // that InsertText makes longer.
    if (length == -1 || length > thread.length - start)
        length = thread.length - start;
    if (const int32_t rc = InsertText(start, text))
        return rc;
    // The old units now sit behind the new ones. Replacing 3 units at 2 of "abcdef" with "XY"
    // gives "abXYcdef" first, then deletes 3 units at 4 and leaves "abXYf".
    return length > 0 ? thread.DeleteText(start + text.GetLength(), length) : 0;
}

// This getter and those after it, up to GetCharStyleName, hand the position and the optional range
// pointers on untouched; what an odd position yields is decided by the thread.
ZTWString IxStoryInImpl::GetFontName(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetFontName(position, start, length);
}

ZTWString IxStoryInImpl::GetFontFace(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetFontFace(position, start, length);
}

double IxStoryInImpl::GetFontSize(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetPointSize(position, start, length);
}

uint16_t IxStoryInImpl::GetFontStyle(int32_t position, int32_t *start, int32_t *length) {
    // The cast gives the style bits as an unsigned value, matching the unsigned flags and mask
    // that SetFontStyle takes.
    return static_cast<uint16_t>(m_story.GetThread().GetTypeStyle(position, start, length));
}

ZTWString IxStoryInImpl::GetColorName(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetColorName(position, start, length);
}

double IxStoryInImpl::GetColorTint(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetColorTint(position, start, length);
}

double IxStoryInImpl::GetHScale(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetHorizontalScale(position, start, length);
}

double IxStoryInImpl::GetVScale(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetVerticalScale(position, start, length);
}

double IxStoryInImpl::GetTracking(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetTracking(position, start, length);
}

double IxStoryInImpl::GetBaselineShift(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetBaselineShift(position, start, length);
}

ZTWString IxStoryInImpl::GetCharStyleName(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetCharStyleName(position, start, length);
}

int32_t IxStoryInImpl::HasCharStyles() {
    return m_story.GetThread().GetCharStyleRunCount() > 0 ? 1 : 0;
}

ZTWString IxStoryInImpl::GetParaStyleName(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetParaStyleName(position, start, length);
}

// Searches the paragraph style runs from index firstRun onwards. With defaultOnly set, a hit is a
// run whose style name equals the name that stands for no paragraph style, and a firstRun past the
// last run is simply a miss.
ZTWString IxStoryInImpl::FindParaStyleRun(int32_t firstRun, int32_t defaultOnly, int32_t *start, int32_t *length) {
    const InStoryThread &thread = m_story.GetThread();
    if (!defaultOnly)
        return thread.GetNextParaStyleName(firstRun, 0, start, length);
    // The thread's own flag passes the default style over; here only a run of it counts.
    for (int32_t i = firstRun < 0 ? 0 : firstRun; i < thread.paraStyleRuns.GetCount(); ++i) {
        const InTextRunStyle *run = thread.paraStyleRuns.GetAt(i);
        if (!run->paraStyle.name.EqualsText(InTextStyle::GetNoParagraphStyleName()))
            continue;
        if (start)
            *start = run->start;
        // The end of a run is inclusive: a run from 4 to 9 has length 6.
        if (length)
            *length = run->end - run->start + 1;
        return run->paraStyle.name;
    }
    // A miss is told by start -1 and length 0 along with the empty name, so a caller that passes
    // the pointers need not test the name.
    if (start)
        *start = -1;
    if (length)
        *length = 0;
    return ZTWString();
}

// The setters from here to SetAlignment do not check or clamp the range, in contrast to Delete,
// and return the thread's result code as it is.
int32_t IxStoryInImpl::SetFont(int32_t start, int32_t length, const ZTWString &font) {
    return m_story.GetThread().SetFont(start, length, font);
}

int32_t IxStoryInImpl::SetFontFace(int32_t start, int32_t length, const ZTWString &face) {
    return m_story.GetThread().SetFontFace(start, length, face);
}

int32_t IxStoryInImpl::SetFontSize(int32_t start, int32_t length, double size) {
    return m_story.GetThread().SetPointSize(start, length, size);
}

int32_t IxStoryInImpl::SetFontStyle(int32_t start, int32_t length, uint16_t flags, uint16_t mask) {
    // The casts change only the signedness and keep the bits: 0x8000 is passed as -32768.
    return m_story.GetThread().SetTypeStyle(start, length, static_cast<int16_t>(flags), static_cast<int16_t>(mask));
}

int32_t IxStoryInImpl::SetColor(int32_t start, int32_t length, const ZTWString &colorName) {
    return m_story.GetThread().SetColor(start, length, colorName);
}

int32_t IxStoryInImpl::SetColorTint(int32_t start, int32_t length, double tint) {
    return m_story.GetThread().SetColorTint(start, length, tint);
}

int32_t IxStoryInImpl::SetHScale(int32_t start, int32_t length, double scale) {
    return m_story.GetThread().SetHorizontalScale(start, length, scale);
}

int32_t IxStoryInImpl::SetVScale(int32_t start, int32_t length, double scale) {
    return m_story.GetThread().SetVerticalScale(start, length, scale);
}

int32_t IxStoryInImpl::SetTracking(int32_t start, int32_t length, double tracking) {
    return m_story.GetThread().SetTracking(start, length, tracking);
}

int32_t IxStoryInImpl::SetBaselineShift(int32_t start, int32_t length, double shift) {
    return m_story.GetThread().SetBaselineShift(start, length, shift);
}

int32_t IxStoryInImpl::SetCharStyle(int32_t start, int32_t length, const ZTWString &styleName) {
    return m_story.GetThread().ApplyCharStyle(start, length, styleName);
}

int32_t IxStoryInImpl::SetParaStyle(int32_t start, int32_t length, const ZTWString &styleName) {
    return m_story.GetThread().ApplyParaStyle(start, length, styleName);
}

int32_t IxStoryInImpl::SetAlignment(int32_t start, int32_t length, int16_t alignment) {
    return m_story.GetThread().SetParaAlignment(start, length, alignment);
}

// Layout objects and tables are counted and fetched through separate thread calls, so an index
// belongs to the count of its own sort.
int32_t IxStoryInImpl::CountInlineLayObjs() {
    return m_story.GetThread().GetLayObjCount();
}

int32_t IxStoryInImpl::GetInlineLayObjPos(int32_t index) {
    return m_story.GetThread().GetLayObjPosition(index);
}

int32_t IxStoryInImpl::GetInlineLayObj(int32_t index, IxLayObj &layObj) {
    return m_story.GetThread().GetLayObj(index, layObj);
}

int32_t IxStoryInImpl::SetInlineLayObj(int32_t index, const IxLayObj &layObj) {
    return m_story.GetThread().SetLayObj(index, layObj);
}

int32_t IxStoryInImpl::AppendTable(const IxTabObj &table) {
    return m_story.GetThread().AppendTabObj(table);
}

int32_t IxStoryInImpl::AppendLayObj(const IxLayObj &layObj) {
    return m_story.GetThread().AppendLayObj(layObj);
}

int32_t IxStoryInImpl::InsertTable(int32_t position, const IxTabObj &table) {
    return m_story.GetThread().InsertTabObj(position, table);
}

int32_t IxStoryInImpl::InsertLayObj(int32_t position, const IxLayObj &layObj) {
    return m_story.GetThread().InsertLayObj(position, layObj);
}

int32_t IxStoryInImpl::CountInlineTables() {
    return m_story.GetThread().GetTabObjCount();
}

int32_t IxStoryInImpl::GetInlineTablePos(int32_t index) {
    return m_story.GetThread().GetTabObjPosition(index);
}

int32_t IxStoryInImpl::GetInlineTable(int32_t index, IxTabObj &table) {
    return m_story.GetThread().GetTabObj(index, table);
}

int32_t IxStoryInImpl::SetInlineTable(int32_t index, const IxTabObj &table) {
    return m_story.GetThread().SetTabObj(index, table);
}

namespace {

// A search that finds nothing leaves the caller's range as it was.
template <class Find> int32_t KeepRangeOnMiss(int32_t &start, int32_t &length, Find &&find) {
    // The search works on copies that start out with the caller's values and are written back only
    // on a hit, which yields 1. A caller holding 5 and 3 still holds them after a miss. Only the
    // range is shielded this way; the data object of a mark search goes to the thread directly.
    int32_t foundStart = start, foundLength = length;
    if (!find(foundStart, foundLength))
        return 0;
    start = foundStart;
    length = foundLength;
    return 1;
}

} // namespace

int32_t IxStoryInImpl::FindNextMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) {
    return KeepRangeOnMiss(
        start, length, [&](int32_t &s, int32_t &l) { return m_story.GetThread().FindFirstMark(position, s, l, data); });
}

int32_t IxStoryInImpl::FindPrevMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) {
    return KeepRangeOnMiss(
        start, length, [&](int32_t &s, int32_t &l) { return m_story.GetThread().FindLastMark(position, s, l, data); });
}

int32_t IxStoryInImpl::FindMarkAt(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) {
    return KeepRangeOnMiss(start, length,
                           [&](int32_t &s, int32_t &l) { return m_story.GetThread().GetMarkAt(position, s, l, data); });
}

int32_t IxStoryInImpl::SetMark(int32_t start, int32_t length, IxStorageData &data) {
    return m_story.GetThread().SetMark(start, length, data);
}

int32_t IxStoryInImpl::WriteAttributeOptions(int32_t position, ZTWString &options, ZTWString &colors) {
    return InCharOptions::Write(m_story.GetThread(), position, options, colors);
}

int32_t IxStoryInImpl::ApplyAttributeOptions(int32_t start, int32_t length, const ZTWString &options,
                                             const ZTWString &colors) {
    return InCharOptions::Apply(m_story.GetThread(), start, length, options, colors);
}

int32_t IxStoryInImpl::GetFrames(IxUIDRefList &frames) {
    // Emptying the list first keeps a second call from adding the frames twice. If an Add fails,
    // its code is returned and the list keeps the frames added before it.
    frames.SetSize(0);
    for (int32_t i = 0; i < m_story.frames.GetCount(); ++i) {
        if (const int32_t rc = frames.Add(*m_story.frames.GetAt(i)))
            return rc;
    }
    return 0;
}

namespace {

IIxStory *CreateStoryImpl() {
    // Yields null instead of throwing when there is no memory for the object, so the caller has to
    // test the result.
    return new (std::nothrow) IxStoryInImpl();
}

int32_t AssignStoryImpl(IIxStory &target, const IIxStory &source) {
    // The casts are unchecked, so both sides must be host implementations. Only the story is
    // assigned; m_value stays bound to its own object, which is why the class itself is not
    // copyable.
    static_cast<IxStoryInImpl &>(target).GetStory() = static_cast<const IxStoryInImpl &>(source).GetStory();
    return 0;
}

int32_t DifferStoryImpl(const IIxStory &a, const IIxStory &b) {
    // The result is 1 for different stories and 0 for equal ones, the reverse of an equality test.
    return static_cast<const IxStoryInImpl &>(a).GetStory() != static_cast<const IxStoryInImpl &>(b).GetStory() ? 1 : 0;
}

} // namespace

IxImplFamily<IIxStory> IxStoryInImplFamily() {
    IxImplFamily<IIxStory> family;
    family.create = CreateStoryImpl;
    family.assign = AssignStoryImpl;
    family.differ = DifferStoryImpl;
    return family;
}
