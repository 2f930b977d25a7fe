/*
 * Answers the operations of a story handle by passing them to one XpStory: text, inline objects
 * and marks go to the story itself, character and paragraph formatting to its thread. A story
 * given as an argument is first resolved through Of, and one of another kind ends the call with 0.
 * Mark searches write to the caller's range only on a hit. Logic beyond forwarding lies mainly in
 * the default-style search, the font name split, the run cutting and the text replacement. The
 * family routine at the end bundles creation, assignment and comparison for the handle.
 */
#include "interchange/xp/objects/IxStoryXpImpl.h"

#include "interchange/xp/attributes/XpAttributeList.h"
#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "interchange/xp/objects/AsXpImpl.h"
#include "interchange/xp/styles/XpTextStyle.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"

#include <new>

namespace ix_story_xp_impl {

// The paragraph style attribute of a paragraph style run.
constexpr int32_t kParaStyleId = 55;

IIxStory *CreateStoryImpl() {
    return IxStoryXpImpl::New();
}

// The static_casts check nothing, so both arguments must already be IxStoryXpImpl objects. The
// result is the error code of the story's copy, with 0 for success.
int32_t AssignStoryImpl(IIxStory &target, const IIxStory &source) {
    return static_cast<IxStoryXpImpl &>(target).Assign(static_cast<const IxStoryXpImpl &>(source));
}

// The sense is turned round: equal stories give 0, different ones 1. Both arguments must be
// IxStoryXpImpl objects here too.
int32_t DifferStoryImpl(const IIxStory &a, const IIxStory &b) {
    return static_cast<const IxStoryXpImpl &>(a).IsEqual(static_cast<const IxStoryXpImpl &>(b)) ? 0 : 1;
}

// A search that finds nothing leaves the caller's range as it was, as the host model does.
template <class Find> int32_t KeepRangeOnMiss(int32_t &start, int32_t &length, Find &&find) {
    int32_t foundStart = start;
    int32_t foundLength = length;
    // The search gets copies because it may write to them even when it fails. With 4 and 2 passed
    // in, a miss returns 0 and the caller still has 4 and 2. Only the range is held back: mark
    // data that a lambda captures by reference is written directly.
    if (!find(foundStart, foundLength))
        return 0;
    start = foundStart;
    length = foundLength;
    return 1;
}

} // namespace ix_story_xp_impl

// m_value is declared before m_story and so is built first. Its constructor may keep the reference
// to this object but must not reach for the story yet.
IxStoryXpImpl::IxStoryXpImpl() : m_value(*this) {}

IxStoryXpImpl::~IxStoryXpImpl() = default;

IxStoryXpImpl *IxStoryXpImpl::New() {
    // With std::nothrow a failed allocation of the object gives null instead of an exception, so
    // callers have to test the result.
    return new (std::nothrow) IxStoryXpImpl();
}

IxStoryXpImpl *IxStoryXpImpl::Of(const IxStory &story) {
    return AsXpImpl<IxStoryXpImpl>(story.GetImpl());
}

int32_t IxStoryXpImpl::Clear() {
    return m_story.Clear();
}

int32_t IxStoryXpImpl::ClearFormatting(int32_t all) {
    return m_story.GetThread().ClearFormatting(all != 0);
}

int32_t IxStoryXpImpl::GetInlineLayObj(int32_t index, IxLayObj &layObj) {
    return m_story.GetInlineLayObj(index, layObj);
}

int32_t IxStoryXpImpl::SetInlineLayObj(int32_t index, const IxLayObj &layObj) {
    return m_story.SetInlineLayObj(index, layObj);
}

int32_t IxStoryXpImpl::AppendStory(const IxStory &story) {
    const IxStoryXpImpl *other = Of(story);
    // 0 is also the success code, so a story that is passed over is not reported as an error.
    return other ? m_story.AppendThread(other->m_story) : 0;
}

int32_t IxStoryXpImpl::AppendText(const ZTWString &text) {
    return m_story.AppendText(text);
}

int32_t IxStoryXpImpl::AppendTable(const IxTabObj &table) {
    return m_story.AppendInlineTable(table);
}

int32_t IxStoryXpImpl::AppendLayObj(const IxLayObj &layObj) {
    return m_story.AppendInlineLayObj(layObj);
}

int32_t IxStoryXpImpl::InsertStory(int32_t position, const IxStory &story) {
    const IxStoryXpImpl *other = Of(story);
    return other ? m_story.InsertThread(position, other->m_story) : 0;
}

int32_t IxStoryXpImpl::InsertText(int32_t position, const ZTWString &text) {
    return m_story.InsertText(position, text);
}

int32_t IxStoryXpImpl::InsertTable(int32_t position, const IxTabObj &table) {
    return m_story.InsertInlineTable(position, table);
}

int32_t IxStoryXpImpl::InsertLayObj(int32_t position, const IxLayObj &layObj) {
    return m_story.InsertInlineLayObj(position, layObj);
}

int32_t IxStoryXpImpl::GetInlineTable(int32_t index, IxTabObj &table) {
    return m_story.GetInlineTable(index, table);
}

int32_t IxStoryXpImpl::SetInlineTable(int32_t index, const IxTabObj &table) {
    return m_story.SetInlineTable(index, table);
}

// Returns 1 for a hit and 0 for a miss, as do the two searches below. That differs from
// InsertText, where 0 is success and other values are errors.
int32_t IxStoryXpImpl::FindNextMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) {
    return ix_story_xp_impl::KeepRangeOnMiss(
        start, length, [&](int32_t &s, int32_t &l) { return m_story.FindFirstMark(position, s, l, data); });
}

int32_t IxStoryXpImpl::FindPrevMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) {
    return ix_story_xp_impl::KeepRangeOnMiss(
        start, length, [&](int32_t &s, int32_t &l) { return m_story.FindLastMark(position, s, l, data); });
}

int32_t IxStoryXpImpl::FindMarkAt(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) {
    return ix_story_xp_impl::KeepRangeOnMiss(
        start, length, [&](int32_t &s, int32_t &l) { return m_story.GetMarkAt(position, s, l, data); });
}

int32_t IxStoryXpImpl::SetMark(int32_t start, int32_t length, IxStorageData &data) {
    return m_story.SetMark(start, length, data);
}

// Here and in the getters down to GetParaStyleName, start and length are handed on untested; what
// a null pointer means there is settled by the thread.
ZTWString IxStoryXpImpl::GetFontName(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetCfont(position, start, length);
}

ZTWString IxStoryXpImpl::GetFontFace(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetCfaceName(position, start, length);
}

double IxStoryXpImpl::GetFontSize(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetCsize(position, start, length);
}

uint16_t IxStoryXpImpl::GetFontStyle(int32_t position, int32_t *start, int32_t *length) {
    // The cast keeps the low 16 bits, so a signed -32768 comes out as 0x8000. SetFontStyle
    // converts the other way.
    return static_cast<uint16_t>(m_story.GetThread().GetCface(position, start, length));
}

ZTWString IxStoryXpImpl::GetColorName(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetCclr(position, start, length);
}

double IxStoryXpImpl::GetColorTint(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetCclrtint(position, start, length);
}

double IxStoryXpImpl::GetHScale(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetChscale(position, start, length);
}

double IxStoryXpImpl::GetVScale(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetCverts(position, start, length);
}

double IxStoryXpImpl::GetTracking(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetCtrack(position, start, length);
}

double IxStoryXpImpl::GetBaselineShift(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetCbshift(position, start, length);
}

ZTWString IxStoryXpImpl::GetCharStyleName(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetCstyle(position, start, length);
}

ZTWString IxStoryXpImpl::GetParaStyleName(int32_t position, int32_t *start, int32_t *length) {
    return m_story.GetThread().GetPstyle(position, start, length);
}

// firstRun counts style runs, not text positions. Without defaultOnly the model's own search
// answers; with it, the runs are walked here until one has the default style's name. A miss gives
// an empty name and leaves start and length untouched.
ZTWString IxStoryXpImpl::FindParaStyleRun(int32_t firstRun, int32_t defaultOnly, int32_t *start, int32_t *length) {
    if (!defaultOnly)
        return m_story.FindParaStyleName(firstRun, false, start, length);
    // Only a run of the model's default paragraph style counts.
    const XpTextRunAttributeArr &runs = m_story.GetThread().GetParaStyleRuns();
    // A negative index begins at the first run, and one past the last run skips the loop and ends
    // as a miss.
    for (int32_t i = firstRun < 0 ? 0 : firstRun; i < runs.GetCount(); ++i) {
        const XpTextRunAttribute &run = *runs.GetItem(i);
        const IxAttribute *style = XpAttributeList::FindById(run, ix_story_xp_impl::kParaStyleId);
        // The type has to be tested before the cast below, because only an IdName attribute has
        // the name that is read there.
        if (!style || style->GetType() != IxAttributeType::IdName)
            continue;
        const ZTWString &name = static_cast<const IxAttributeIdName *>(style)->GetName();
        if (name.Compare(XpTextStyle::GetNoStyleName()) != 0)
            continue;
        // Either pointer may be null when the caller does not need that value. A run from 10 to 25
        // gives start 10 and length 15.
        if (start)
            *start = run.GetStart();
        if (length)
            *length = run.GetEnd() - run.GetStart();
        return name;
    }
    return ZTWString();
}

int32_t IxStoryXpImpl::SetFont(int32_t start, int32_t length, const ZTWString &font) {
    // "family#face"; a text that gives no family is the family as a whole.
    ZTWString family;
    ZTWString face;
    SplitFontName(font, family, face);
    // "Serif#Bold" sets the family Serif and then the face Bold. When the split yields no family,
    // the whole text is used and any face it gave is dropped, so that no part of the text is
    // applied twice.
    if (family.IsEmpty()) {
        family = font;
        face.Empty();
    }
    const int32_t rc = m_story.GetThread().SetCfont(start, length, family);
    // A failed family returns before the face is touched. A text without a face leaves the range's
    // face to whatever SetCfont does with it.
    if (rc != 0 || face.IsEmpty())
        return rc;
    return m_story.GetThread().SetCfaceName(start, length, face);
}

int32_t IxStoryXpImpl::SetFontFace(int32_t start, int32_t length, const ZTWString &face) {
    return m_story.GetThread().SetCfaceName(start, length, face);
}

int32_t IxStoryXpImpl::SetFontSize(int32_t start, int32_t length, double size) {
    return m_story.GetThread().SetCsize(start, length, size);
}

int32_t IxStoryXpImpl::SetFontStyle(int32_t start, int32_t length, uint16_t flags, uint16_t mask) {
    // The thread takes signed 16-bit values, so flags and mask are converted with their bits
    // unchanged: 0x8000 travels as -32768.
    return m_story.GetThread().SetCface(start, length, static_cast<int16_t>(flags), static_cast<int16_t>(mask));
}

int32_t IxStoryXpImpl::SetColor(int32_t start, int32_t length, const ZTWString &colorName) {
    return m_story.GetThread().SetCclr(start, length, colorName);
}

int32_t IxStoryXpImpl::SetColorTint(int32_t start, int32_t length, double tint) {
    return m_story.GetThread().SetCclrtint(start, length, tint);
}

int32_t IxStoryXpImpl::SetHScale(int32_t start, int32_t length, double scale) {
    return m_story.GetThread().SetChscale(start, length, scale);
}

int32_t IxStoryXpImpl::SetVScale(int32_t start, int32_t length, double scale) {
    return m_story.GetThread().SetCverts(start, length, scale);
}

int32_t IxStoryXpImpl::SetTracking(int32_t start, int32_t length, double tracking) {
    return m_story.GetThread().SetCtrack(start, length, tracking);
}

int32_t IxStoryXpImpl::SetBaselineShift(int32_t start, int32_t length, double shift) {
    return m_story.GetThread().SetCbshift(start, length, shift);
}

int32_t IxStoryXpImpl::SetCharStyle(int32_t start, int32_t length, const ZTWString &styleName) {
    return m_story.GetThread().SetCstyle(start, length, styleName);
}

int32_t IxStoryXpImpl::SetParaStyle(int32_t start, int32_t length, const ZTWString &styleName) {
    return m_story.GetThread().SetPstyle(start, length, styleName);
}

int32_t IxStoryXpImpl::SetAlignment(int32_t start, int32_t length, int16_t alignment) {
    return m_story.GetThread().SetPjust(start, length, alignment);
}

int32_t IxStoryXpImpl::GetFrames(IxUIDRefList &frames) {
    // Append adds to what is there, so the list is emptied first; otherwise frames from an earlier
    // use would stay in the result.
    frames.SetSize(0);
    return frames.Append(m_story.GetFrames());
}

// The three routines belong together: assign and differ cast without a test and rely on objects of
// the kind that create makes.
IxImplFamily<IIxStory> IxStoryXpImplFamily() {
    IxImplFamily<IIxStory> family;
    family.create = ix_story_xp_impl::CreateStoryImpl;
    family.assign = ix_story_xp_impl::AssignStoryImpl;
    family.differ = ix_story_xp_impl::DifferStoryImpl;
    return family;
}

// Returns the piece of text numbered run, after cutting the thread wherever its formatting or
// inline runs have a boundary. start and length are filled by RunText.
ZTWString IxStoryXpImpl::GetRunText(int32_t run, int32_t option, int32_t &start, int32_t &length) {
    const XpStoryThread &thread = m_story.GetThread();
    IxTextRunCuts cuts(thread.GetLength());
    // The four lists are independent and their runs may overlap: a style run 0 to 4 and an
    // attribute run 2 to 6 are both added as they are. A run list left out here could not
    // influence the cuts.
    for (const XpTextRunAttributeArr *runs : {&thread.GetParaStyleRuns(), &thread.GetParaAttrRuns(),
                                              &thread.GetCharStyleRuns(), &thread.GetCharAttrRuns()})
        for (int32_t i = 0; i < runs->GetCount(); ++i)
            cuts.AddRange(runs->GetItem(i)->GetStart(), runs->GetItem(i)->GetEnd());
    cuts.Add(thread.GetInlineRuns());
    return cuts.RunText(thread.GetText(), run, option, start, length);
}

int32_t IxStoryXpImpl::ReplaceText(int32_t start, int32_t length, const ZTWString &text) {
    // The length must be read before the insertion, since the clipping below refers to the old
    // text.
    const int32_t total = m_story.GetLength();
    // start may equal the total, which makes the call a plain insertion at the end. Values outside
    // the range return 0 with the text unchanged.
    if (start < 0 || start > total || length < -1)
        return 0;
    // -1 means up to the end. Comparing with total - start, rather than adding start and length,
    // keeps a very large length from overflowing: with 10 units and start 4, a length of 20
    // becomes 6.
    if (length == -1 || length > total - start)
        length = total - start;
    // A failed insertion returns before anything is deleted, so the old text is still there. An
    // empty text skips this step and leaves a plain deletion.
    if (const int32_t rc = text.IsEmpty() ? 0 : m_story.InsertText(start, text))
        return rc;
    // The old range now lies behind the new text. Replacing 3 units at 4 with "ab" inserts at 4
    // and then deletes 3 units from 6.
    return length > 0 ? m_story.DeleteText(start + text.GetLength(), length) : 0;
}
