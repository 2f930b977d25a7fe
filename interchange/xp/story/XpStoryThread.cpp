/*
 * Keeps a story's text and its formatting in separate lists of runs that share one numbering of
 * positions, where a run's start and end both belong to it. Copying, comparing and clearing go
 * through the lists one by one, so a list added to the class needs a place in each of them. The
 * position searches rely on lists that are sorted and free of overlaps. Reading fills the lists
 * tag by tag in whatever order they come, and only afterwards restores missing anchors in the
 * text.
 */
#include "interchange/xp/story/XpStoryThread.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"
#include "interchange/xp/story/XpStoryRuns.h"
#include "platform/sys/Memory.h"

using namespace xp_story_runs;

namespace {

// Appends copies of the other's elements; false when one cannot be made.
template <class L> bool CopyList(L &target, const L &source) {
    // The old content goes first, so the copy replaces it. When an element fails, the copies made
    // so far stay in the target.
    Empty(target);
    for (int32_t i = 0; i < source.GetCount(); ++i) {
        auto *copy = CopyOf(*At(source, i));
        if (!copy || target.Add(copy) != 0) {
            psys::Delete(copy);
            return false;
        }
    }
    return true;
}

bool CopyStyles(XpTextStyleArr &target, const XpTextStyleArr &source) {
    return target.AssignFrom(source) == 0;
}

// Runs are compared by index, so the same formatting split into different runs is not equal.
template <class L> bool SameRuns(const L &a, const L &b) {
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (!At(a, i)->IsEqual(*At(b, i)))
            return false;
    return true;
}

bool SameStyles(const XpTextStyleArr &a, const XpTextStyleArr &b) {
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (!a.GetItem(i)->Equals(*b.GetItem(i)))
            return false;
    return true;
}

template <class L> void DropEmpty(L &list) {
    // Goes from the back, because a deletion moves the later runs down by one, and those have been
    // looked at already.
    for (int32_t i = list.GetCount() - 1; i >= 0; --i)
        if (!HasAttributes(*At(list, i)))
            DeleteAt(list, i);
}

} // namespace

XpStoryThread::XpStoryThread() = default;

XpStoryThread::XpStoryThread(const XpStoryThread &other) : ZTStruct() {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
}

XpStoryThread::~XpStoryThread() = default;

int32_t XpStoryThread::Assign(const XpStoryThread &other) {
    // Without this test CopyList would empty the source along with the target.
    if (this == &other)
        return 0;
    m_start = other.m_start;
    m_length = other.m_length;
    bool whole = CopyStyles(m_paraStyleDefs, other.m_paraStyleDefs);
    // The copy stands left of && so that it runs even after an earlier failure; the other way
    // round, one failed list would leave the following ones uncopied.
    whole = CopyStyles(m_charStyleDefs, other.m_charStyleDefs) && whole;
    whole = CopyList(m_strings, other.m_strings) && whole;
    whole = CopyList(m_paraStyles, other.m_paraStyles) && whole;
    whole = CopyList(m_paraAttrs, other.m_paraAttrs) && whole;
    whole = CopyList(m_charStyles, other.m_charStyles) && whole;
    whole = CopyList(m_charAttrs, other.m_charAttrs) && whole;
    whole = CopyList(m_hidden, other.m_hidden) && whole;
    whole = CopyList(m_marks, other.m_marks) && whole;
    // If whole still holds after this, both inline lists have the same count, so the loop below
    // can use one index for both.
    whole = CopyList(m_inlines, other.m_inlines) && whole;
    // A run copy whose object could not be copied has none.
    for (int32_t i = 0; whole && i < other.m_inlines.GetCount(); ++i)
        if (other.m_inlines.GetAt(i)->GetInlineObj() && !m_inlines.GetAt(i)->GetInlineObj())
            whole = false;
    return whole ? 0 : ZTErr::ALLOCERR;
}

// The text is compared joined, so how it is split into string runs does not matter: "ab" and "cd"
// equal one run "abcd". It comes last because it builds two whole strings.
bool XpStoryThread::IsEqual(const XpStoryThread &other) const {
    return m_start == other.m_start && m_length == other.m_length &&
           SameStyles(m_paraStyleDefs, other.m_paraStyleDefs) && SameStyles(m_charStyleDefs, other.m_charStyleDefs) &&
           SameRuns(m_paraStyles, other.m_paraStyles) && SameRuns(m_paraAttrs, other.m_paraAttrs) &&
           SameRuns(m_charStyles, other.m_charStyles) && SameRuns(m_charAttrs, other.m_charAttrs) &&
           SameRuns(m_hidden, other.m_hidden) && SameRuns(m_marks, other.m_marks) &&
           SameRuns(m_inlines, other.m_inlines) && GetText().Compare(other.GetText()) == 0;
}

int32_t XpStoryThread::Clear() {
    m_start = 0;
    m_length = 0;
    m_paraStyleDefs.SetSize(0);
    m_charStyleDefs.SetSize(0);
    m_strings.DeleteAll();
    m_paraStyles.SetSize(0);
    m_paraAttrs.SetSize(0);
    m_charStyles.SetSize(0);
    m_charAttrs.SetSize(0);
    m_hidden.SetSize(0);
    m_marks.DeleteAll();
    m_inlines.DeleteAll();
    return 0;
}

bool XpStoryThread::IsDefault() const {
    const XpStoryThread fresh;
    return IsEqual(fresh);
}

// The text, hidden runs, marks and inline objects stay in both modes. Style definitions go
// together with the runs that use styles, so neither is left without the other.
int32_t XpStoryThread::ClearFormatting(bool withStyles) {
    m_paraAttrs.SetSize(0);
    m_charAttrs.SetSize(0);
    if (withStyles) {
        m_paraStyleDefs.SetSize(0);
        m_charStyleDefs.SetSize(0);
        m_paraStyles.SetSize(0);
        m_charStyles.SetSize(0);
    }
    return 0;
}

int32_t XpStoryThread::ReadValues(ZTTagReader &reader) {
    XpRecordReader::Begin(*this);
    int32_t rc = XpRecordReader::Loop(reader, [&](int16_t tag) -> int32_t {
        switch (tag) {
        case 701:
            return XpRecordReader::ReadItem<IxTextRunString>(reader, m_strings);
        case 702:
            return XpRecordReader::ReadItem<XpTextStyle>(reader, m_paraStyleDefs);
        case 703:
            return XpRecordReader::ReadItem<XpTextStyle>(reader, m_charStyleDefs);
        case 704:
            return XpRecordReader::ReadItem<XpTextRunAttribute>(reader, m_paraStyles);
        case 705:
            return XpRecordReader::ReadItem<XpTextRunAttribute>(reader, m_paraAttrs);
        case 706:
            return XpRecordReader::ReadItem<XpTextRunAttribute>(reader, m_charStyles);
        case 707:
            return XpRecordReader::ReadItem<XpTextRunAttribute>(reader, m_charAttrs);
        case 708:
            return XpRecordReader::ReadItem<XpTextRunAttribute>(reader, m_hidden);
        case 709:
            return XpRecordReader::ReadItem<IxTextRunMark>(reader, m_marks);
        case 710: {
            // The XPress-style model's own objects.
            auto *run = psys::New<IxTextRunInline>(2);
            if (!run)
                return ZTErr::ALLOCERR;
            // Until Add succeeds the run belongs to this code and must be deleted here. Afterwards
            // the list owns it, so a failed ReadStruct must not delete it.
            if (m_inlines.Add(run) != 0) {
                psys::Delete(run);
                return ZTErr::ALLOCERR;
            }
            return reader.ReadStruct(*run);
        }
        case 711:
            return reader.ReadLong(m_start);
        case 712:
            return reader.ReadLong(m_length);
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
    // The repair waits for the end of the loop, because the text may come after the inline runs in
    // the stream. With another result it is skipped and the code goes straight to Finish.
    if (rc == 1) {
        // Anchors the stream left out go back into the text, behind-first so that the
        // positions still to repair do not move.
        for (int32_t i = m_inlines.GetCount() - 1; i >= 0; --i) {
            IxTextRunInline *run = m_inlines.GetAt(i);
            if (run->placeholder != 0)
                continue;
            // The range is saved before the insertion and put back after it, so that the run keeps
            // the range it was read with even if InsertText moves it.
            const int32_t s = run->start;
            const int32_t e = run->end;
            const char16_t anchor[] = {kAnchor, 0};
            const int32_t inserted = InsertText(s, ZTWString(anchor));
            if (inserted != 0) {
                rc = inserted;
                break;
            }
            run->start = s;
            run->end = e;
            // A non-zero placeholder marks the anchor as present in the text.
            run->placeholder = kAnchor;
        }
    }
    return XpRecordReader::Finish(*this, rc);
}

int32_t XpStoryThread::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    for (int32_t i = 0; i < m_paraStyleDefs.GetCount(); ++i)
        out.Struct(702, *m_paraStyleDefs.GetItem(i));
    for (int32_t i = 0; i < m_charStyleDefs.GetCount(); ++i)
        out.Struct(703, *m_charStyleDefs.GetItem(i));
    // The string runs go out as one: runs 0-4 and 5-9 become a single run 0-9 with the joined
    // text. Nothing is written for an empty text.
    IxTextRunString whole;
    if (m_strings.GetCount() > 0) {
        whole.start = m_strings.GetAt(0)->start;
        whole.end = m_strings.GetAt(m_strings.GetCount() - 1)->end;
        whole.text = GetText();
    }
    out.Struct(701, whole, whole.text.GetLength() > 0);
    // The order of this array fixes the tags, 704 for the first to 708 for the last, and must
    // match the cases in ReadValues.
    const XpTextRunAttributeArr *lists[] = {&m_paraStyles, &m_paraAttrs, &m_charStyles, &m_charAttrs, &m_hidden};
    for (int32_t l = 0; l < 5; ++l)
        for (int32_t i = 0; i < lists[l]->GetCount(); ++i)
            out.Struct(static_cast<uint16_t>(704 + l), *lists[l]->GetItem(i));
    for (int32_t i = 0; i < m_marks.GetCount(); ++i)
        out.Struct(709, *m_marks.GetAt(i));
    for (int32_t i = 0; i < m_inlines.GetCount(); ++i)
        out.Struct(710, *m_inlines.GetAt(i));
    out.Long(711, m_start);
    out.Long(712, m_length);
    return out.Finish(*this);
}

// Gives the first definition of that name, or null. The list keeps ownership, so the pointer is of
// no use once the list is emptied.
XpTextStyle *XpStoryThread::FindParaStyleDef(const ZTWString &name) const {
    for (int32_t i = 0; i < m_paraStyleDefs.GetCount(); ++i)
        if (m_paraStyleDefs.GetItem(i)->GetName().Compare(name) == 0)
            return m_paraStyleDefs.GetItem(i);
    return nullptr;
}

XpTextStyle *XpStoryThread::FindCharStyleDef(const ZTWString &name) const {
    for (int32_t i = 0; i < m_charStyleDefs.GetCount(); ++i)
        if (m_charStyleDefs.GetItem(i)->GetName().Compare(name) == 0)
            return m_charStyleDefs.GetItem(i);
    return nullptr;
}

// This and the finders below are binary searches. With runs 0-4 and 10-14, position 7 gives null
// and index 1, the place where a run for it would go in.
IxTextRunString *XpStoryThread::FindRunAt(int32_t position, int32_t *index) const {
    return FindAt(m_strings, position, index);
}
XpTextRunAttribute *XpStoryThread::FindParaStyleRunAt(int32_t position, int32_t *index) const {
    return FindAt(m_paraStyles, position, index);
}
XpTextRunAttribute *XpStoryThread::FindParaAttrRunAt(int32_t position, int32_t *index) const {
    return FindAt(m_paraAttrs, position, index);
}
XpTextRunAttribute *XpStoryThread::FindCharStyleRunAt(int32_t position, int32_t *index) const {
    return FindAt(m_charStyles, position, index);
}
XpTextRunAttribute *XpStoryThread::FindCharAttrRunAt(int32_t position, int32_t *index) const {
    return FindAt(m_charAttrs, position, index);
}
IxTextRunInline *XpStoryThread::FindInlineRunAt(int32_t position, int32_t *index) const {
    return FindAt(m_inlines, position, index);
}

// Looks back for the last character 13 before the position and returns the place after it, or 0 if
// there is none. In "ab", 13, "cd" from 0, position 4 gives 3; position 2, the 13 itself, gives 0,
// as it still belongs to the paragraph it ends.
int32_t XpStoryThread::ParagraphStartAt(int32_t position) const {
    for (int32_t i = m_strings.GetCount() - 1; i >= 0; --i) {
        const IxTextRunString *run = m_strings.GetAt(i);
        if (run->start > position)
            continue;
        int32_t found = 0;
        for (int32_t k = 0; k < run->text.GetLength() && run->start + k < position; ++k)
            if (run->text.GetAt(k) == 13)
                found = run->start + k + 1;
        if (found > 0)
            return found;
    }
    return 0;
}

// The counterpart includes the position itself: in the same text, position 1 and position 2 both
// give 2. Position 3 finds no further 13 and gives the thread's last position, 4 for a length of
// 5; an empty thread starting at 0 gives -1.
int32_t XpStoryThread::ParagraphEndAt(int32_t position) const {
    for (int32_t i = 0; i < m_strings.GetCount(); ++i) {
        const IxTextRunString *run = m_strings.GetAt(i);
        if (run->end < position)
            continue;
        const int32_t from = run->start > position ? 0 : position - run->start;
        const int32_t hit = run->text.FindChar(13, from);
        if (hit >= 0)
            return run->start + hit;
    }
    return m_start + m_length - 1;
}

bool XpStoryThread::IsParagraphEnd(int32_t position) const {
    return FindRunAt(position) != nullptr && GetCharAt(position) == 13;
}

// The runs are joined without filling gaps, so an index into the result equals a position only
// when the runs start at 0 and follow each other directly.
ZTWString XpStoryThread::GetText() const {
    ZTWString text;
    for (int32_t i = 0; i < m_strings.GetCount(); ++i)
        text.Append(m_strings.GetAt(i)->text);
    return text;
}

// The index must be that of an existing run, since it is used without a test.
int32_t XpStoryThread::GetRunText(int32_t index, ZTWString &text) const {
    text = m_strings.GetAt(index)->text;
    return 0;
}

char16_t XpStoryThread::GetCharAt(int32_t position) const {
    const IxTextRunString *run = FindRunAt(position);
    return run ? run->text.GetAt(position - run->start) : u'\0';
}

// A position outside the runs, or beyond the text its run holds, changes nothing and still returns
// 0.
int32_t XpStoryThread::SetCharAt(int32_t position, char16_t unit) {
    IxTextRunString *run = FindRunAt(position);
    if (run && position - run->start < run->text.GetLength())
        run->text.SetAt(unit, position - run->start);
    return 0;
}

// String and inline runs are not touched, since they carry content and not attributes.
int32_t XpStoryThread::RemoveEmptyRuns() {
    DropEmpty(m_paraStyles);
    DropEmpty(m_paraAttrs);
    DropEmpty(m_charStyles);
    DropEmpty(m_charAttrs);
    DropEmpty(m_hidden);
    DropEmpty(m_marks);
    return 0;
}
