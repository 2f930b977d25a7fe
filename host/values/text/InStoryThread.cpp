/*
 * Keeps a piece of text as parallel lists of runs: string runs hold the characters, while style,
 * attribute, mark and inline runs lay ranges of positions over them. The lookups by position rest
 * on a binary search, which needs each list sorted by start and free of overlaps. A character is
 * reached by finding its string run and subtracting the run's start from the position. Copying,
 * clearing, comparing, reading and writing go through every list, so a new kind of run needs a
 * place in each of them.
 */
#include "host/values/text/InStoryThread.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "platform/sys/Memory.h"

#include <type_traits>

namespace InStoryThreadRuns {
// These numbers are stored with the data; changing one would make existing streams unreadable.
enum : uint16_t {
    kStringRun = 701,
    kParaStyleRun = 702,
    kParaAttrRun = 703,
    kCharStyleRun = 704,
    kCharAttrRun = 705,
    kMarkRun = 706,
    kInlineRun = 707,
    kStart = 708,
    kLength = 709
};

// A paragraph includes the return that ends it, and the paragraph methods below count that way.
constexpr char16_t kReturn = 0x0D;

// Binary search over runs sorted by start that do not overlap.
template <class Arr> auto *FindRunAt(const Arr &runs, int32_t position, int32_t *index) {
    using Run = std::remove_pointer_t<decltype(runs.GetAt(0))>;
    // On a miss the index is where a run at this position would be inserted. With runs 0 to 4 and
    // 5 to 9, position 7 finds index 1, while 12 finds nothing and gives index 2.
    Run *found = nullptr;
    int32_t at = 0;
    if (runs.GetCount() > 0) {
        int32_t lo = 0;
        int32_t hi = runs.GetCount() - 1;
        for (;;) {
            const int32_t mid = (lo + hi) >> 1;
            Run *run = runs.GetAt(mid);
            // The end is the last position inside the run, not the one after it.
            if (run->start <= position && position <= run->end) {
                found = run;
                at = mid;
                break;
            }
            if (lo >= hi) {
                // One candidate is left: the place is behind it when it starts before the
                // position, else at it.
                at = run->start < position ? mid + 1 : mid;
                break;
            }
            if (position < run->start) {
                // Nothing is left below mid. Going on would set hi below lo, and with lo at 0 the
                // next mid would be -1.
                if (lo == mid) {
                    at = mid;
                    break;
                }
                hi = mid - 1;
            } else {
                lo = mid + 1;
            }
        }
    }
    if (index)
        *index = at;
    return found;
}

// Empties target and appends a copy of each run of source; a run that cannot be copied is
// left out.
template <class Arr> void CopyRuns(const Arr &source, Arr &target) {
    using Run = std::remove_pointer_t<decltype(source.GetAt(0))>;
    // The source must be another list, or its runs would be gone before they are copied.
    target.DeleteAll();
    for (int32_t i = 0; i < source.GetCount(); ++i) {
        Run *copy = psys::New<Run>(*source.GetAt(i));
        // A copy that the list did not take has no other owner and is deleted here.
        if (copy && target.Add(copy) != 0)
            psys::Delete(copy);
    }
}

template <class Arr> bool SameRuns(const Arr &a, const Arr &b) {
    // Counts by the first list alone, so the caller has to compare the counts beforehand, as
    // operator== does.
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (!(*a.GetAt(i) == *b.GetAt(i)))
            return false;
    return true;
}

template <class Arr> int32_t WriteRuns(ZTTagWriter &writer, uint16_t id, const Arr &runs) {
    // Each run becomes a nested value of its own under the same tag, in list order; the first
    // failure ends the writing.
    for (int32_t i = 0; i < runs.GetCount(); ++i)
        if (const int32_t rc = writer.WriteStruct(id, *runs.GetAt(i)))
            return rc;
    return 0;
}

// Appends a default run and reads the pending nested value into it.
template <class Run, class Arr, class... Args> int32_t ReadRun(ZTTagReader &reader, Arr &runs, Args... args) {
    Run *run = psys::New<Run>(args...);
    if (!run)
        return ZTErr::ALLOCERR;
    // The run joins the list before its value is read, so a failing read leaves it there partly
    // filled.
    if (const int32_t rc = runs.Add(run)) {
        psys::Delete(run);
        return rc;
    }
    return reader.ReadStruct(*run);
}
} // namespace InStoryThreadRuns

InStoryThread::InStoryThread() = default;

InStoryThread::InStoryThread(const InStoryThread &other) : ZTStruct() {
    *this = other;
}

InStoryThread::~InStoryThread() = default;

InStoryThread &InStoryThread::operator=(const InStoryThread &other) {
    using namespace InStoryThreadRuns;
    // Copying a thread onto itself would delete its runs first, as CopyRuns empties its target.
    if (this == &other)
        return *this;
    start = other.start;
    length = other.length;
    CopyRuns(other.stringRuns, stringRuns);
    CopyRuns(other.paraStyleRuns, paraStyleRuns);
    CopyRuns(other.paraAttrRuns, paraAttrRuns);
    CopyRuns(other.charStyleRuns, charStyleRuns);
    CopyRuns(other.charAttrRuns, charAttrRuns);
    CopyRuns(other.markRuns, markRuns);
    CopyRuns(other.inlineRuns, inlineRuns);
    return *this;
}

int32_t InStoryThread::Clear() {
    start = 0;
    length = 0;
    stringRuns.DeleteAll();
    paraStyleRuns.DeleteAll();
    paraAttrRuns.DeleteAll();
    charStyleRuns.DeleteAll();
    charAttrRuns.DeleteAll();
    markRuns.DeleteAll();
    inlineRuns.DeleteAll();
    return 0;
}

bool InStoryThread::IsEmpty() const {
    // The start counts as well: a thread without text or runs but with a start of 5 is not empty.
    return *this == InStoryThread();
}

bool InStoryThread::operator==(const InStoryThread &other) const {
    using namespace InStoryThreadRuns;
    // The counts come first, as SameRuns relies on them. The number of string runs is left out on
    // purpose of the text comparison at the end.
    if (start != other.start || length != other.length || paraStyleRuns.GetCount() != other.paraStyleRuns.GetCount() ||
        paraAttrRuns.GetCount() != other.paraAttrRuns.GetCount() ||
        charStyleRuns.GetCount() != other.charStyleRuns.GetCount() ||
        charAttrRuns.GetCount() != other.charAttrRuns.GetCount() || markRuns.GetCount() != other.markRuns.GetCount() ||
        inlineRuns.GetCount() != other.inlineRuns.GetCount())
        return false;
    if (!SameRuns(paraStyleRuns, other.paraStyleRuns) || !SameRuns(paraAttrRuns, other.paraAttrRuns) ||
        !SameRuns(charStyleRuns, other.charStyleRuns) || !SameRuns(charAttrRuns, other.charAttrRuns))
        return false;
    if (!SameRuns(markRuns, other.markRuns) || !SameRuns(inlineRuns, other.inlineRuns))
        return false;
    // How the text is split does not matter: runs "ab" and "c" equal a single run "abc".
    return GetText().Compare(other.GetText()) == 0;
}

int32_t InStoryThread::ReadValues(ZTTagReader &reader) {
    using namespace InStoryThreadRuns;
    // Begin, Loop and Finish are called one by one because the placeholder pass has to run between
    // the loop and the finish.
    InValueReader::Begin(*this);
    int32_t rc = InValueReader::Loop(reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kStringRun:
            return ReadRun<IxTextRunString>(reader, stringRuns, 0, 0);
        case kParaStyleRun:
            return ReadRun<InTextRunStyle>(reader, paraStyleRuns, 0, 0);
        case kParaAttrRun:
            return ReadRun<InTextRunStyle>(reader, paraAttrRuns, 0, 0);
        case kCharStyleRun:
            return ReadRun<InTextRunStyle>(reader, charStyleRuns, 0, 0);
        case kCharAttrRun:
            return ReadRun<InTextRunStyle>(reader, charAttrRuns, 0, 0);
        case kMarkRun:
            return ReadRun<IxTextRunMark>(reader, markRuns, 0, 0);
        case kInlineRun:
            return ReadRun<IxTextRunInline>(reader, inlineRuns, 1, 0, 0, int16_t{0});
        case kStart:
            return reader.ReadLong(start);
        case kLength:
            return reader.ReadLong(length);
        default:
            return InValueReader::kUnknownMember;
        }
    });
    // Streams from before placeholders were kept in the text: the object's '#' goes in now.
    // From the last run to the first, so that the positions of the runs still to visit hold.
    for (int32_t i = inlineRuns.GetCount() - 1; i >= 0 && rc == 1; --i) {
        IxTextRunInline *run = inlineRuns.GetAt(i);
        // The text already holds the character of such a run, and a second one would shift
        // everything behind it.
        if (run->placeholder != 0)
            continue;
        // The bounds are taken before the insertion and set again after it, so the run stays over
        // the place where the '#' went in, whatever the insertion does to the runs.
        const int32_t first = run->start;
        const int32_t last = run->end;
        const char16_t hash[] = {IxTextRunInline::kPlaceholder, 0};
        // A failed insertion replaces the 1 in rc, which ends the loop and hands the error to
        // Finish.
        if (const int32_t inserted = InsertText(first, ZTWString(hash)))
            rc = inserted;
        run->start = first;
        run->end = last;
        run->placeholder = IxTextRunInline::kPlaceholder;
    }
    return InValueReader::Finish(*this, rc);
}

int32_t InStoryThread::WriteValues(ZTTagWriter &writer) {
    using namespace InStoryThreadRuns;
    int32_t rc = WriteRuns(writer, kStringRun, stringRuns);
    if (rc == 0)
        rc = WriteRuns(writer, kParaStyleRun, paraStyleRuns);
    if (rc == 0)
        rc = WriteRuns(writer, kParaAttrRun, paraAttrRuns);
    if (rc == 0)
        rc = WriteRuns(writer, kCharStyleRun, charStyleRuns);
    if (rc == 0)
        rc = WriteRuns(writer, kCharAttrRun, charAttrRuns);
    if (rc == 0)
        rc = WriteRuns(writer, kMarkRun, markRuns);
    if (rc == 0)
        rc = WriteRuns(writer, kInlineRun, inlineRuns);
    // Start and length are not written once a list of runs has failed.
    if (rc != 0)
        return m_error = rc;
    InValueWriter out(writer);
    // Where a thread begins in its story is no part of its content.
    out.Long(kStart, start, start != 0 && !out.IsChecksumPass());
    out.Long(kLength, length, length != 0);
    return m_error = out.GetResult();
}

int32_t InStoryThread::ClearFormatting(int32_t all) {
    // Direct attributes always go, the named styles just when all is not 0. Text, marks and inline
    // runs stay.
    paraAttrRuns.DeleteAll();
    charAttrRuns.DeleteAll();
    if (all) {
        paraStyleRuns.DeleteAll();
        charStyleRuns.DeleteAll();
    }
    return 0;
}

int32_t InStoryThread::RemoveEmptyRuns() {
    // Each list is walked from its end, so that a deletion does not shift the runs still to be
    // visited.
    for (InTextRunStyleArr *runs : {&paraStyleRuns, &paraAttrRuns, &charStyleRuns, &charAttrRuns})
        for (int32_t i = runs->GetCount() - 1; i >= 0; --i)
            if (runs->GetAt(i)->IsEmpty())
                runs->DeleteAt(i);
    for (int32_t i = markRuns.GetCount() - 1; i >= 0; --i)
        if (markRuns.GetAt(i)->GetAttributeCount() == 0)
            markRuns.DeleteAt(i);
    return 0;
}

InTextRunStyleArr &InStoryThread::GetStyleRuns(StyleKind kind) {
    // Dropping the const is sound here, as this object is not const itself; the choice of list
    // stays in one place.
    return const_cast<InTextRunStyleArr &>(static_cast<const InStoryThread *>(this)->GetStyleRuns(kind));
}

const InTextRunStyleArr &InStoryThread::GetStyleRuns(StyleKind kind) const {
    switch (kind) {
    case kParaStyle:
        return paraStyleRuns;
    case kParaAttr:
        return paraAttrRuns;
    case kCharStyle:
        return charStyleRuns;
    default:
        return charAttrRuns;
    }
}

// Gives null when no run covers the position; the index, if asked for, then tells where such a run
// would go.
IxTextRunString *InStoryThread::FindStringRunAt(int32_t position, int32_t *index) const {
    return InStoryThreadRuns::FindRunAt(stringRuns, position, index);
}

InTextRunStyle *InStoryThread::FindStyleRunAt(StyleKind kind, int32_t position, int32_t *index) const {
    return InStoryThreadRuns::FindRunAt(GetStyleRuns(kind), position, index);
}

IxTextRunInline *InStoryThread::FindInlineRunAt(int32_t position, int32_t *index) const {
    return InStoryThreadRuns::FindRunAt(inlineRuns, position, index);
}

ZTWString InStoryThread::GetText() const {
    ZTWString text;
    // Joins the runs in list order without looking at their positions.
    for (int32_t i = 0; i < stringRuns.GetCount(); ++i)
        text.Append(stringRuns.GetAt(i)->text);
    return text;
}

int32_t InStoryThread::GetStringRunText(int32_t index, ZTWString &text) const {
    text = stringRuns.GetAt(index)->text;
    return 0;
}

char16_t InStoryThread::GetCharAt(int32_t position) const {
    const IxTextRunString *run = FindStringRunAt(position);
    // A run's range can be longer than its text, so the offset is checked against the text too; 0
    // means no character there.
    if (!run || position - run->start >= run->text.GetLength())
        return 0;
    return run->text.GetText()[position - run->start];
}

int32_t InStoryThread::SetCharAt(int32_t position, char16_t unit) {
    IxTextRunString *run = FindStringRunAt(position);
    // SetAt copies a buffer another string shares before it writes.
    if (run && position - run->start < run->text.GetLength())
        run->text.SetAt(unit, position - run->start);
    return 0;
}

int32_t InStoryThread::FindCharacter(char16_t unit) const {
    // Counts the characters passed, not run positions, so the result is an offset into what
    // GetText returns. With runs "abc" and "de", searching for 'e' gives 3 + 1 = 4.
    int32_t before = 0;
    for (int32_t i = 0; i < stringRuns.GetCount(); ++i) {
        const ZTWString &text = stringRuns.GetAt(i)->text;
        const int32_t hit = text.FindChar(unit, 0);
        if (hit >= 0)
            return before + hit;
        before += text.GetLength();
    }
    return -1;
}

bool InStoryThread::IsParagraphEnd(int32_t position) const {
    return FindStringRunAt(position) && GetCharAt(position) == InStoryThreadRuns::kReturn;
}

int32_t InStoryThread::GetParagraphStart(int32_t position) const {
    // Searches backwards from the last run that starts at or before the position, since the
    // nearest return before it decides.
    for (int32_t i = stringRuns.GetCount() - 1; i >= 0; --i) {
        const IxTextRunString *run = stringRuns.GetAt(i);
        if (run->start > position)
            continue;
        int32_t result = 0;
        for (int32_t at = run->text.FindChar(InStoryThreadRuns::kReturn, 0); at >= 0;
             at = run->text.FindChar(InStoryThreadRuns::kReturn, at + 1)) {
            // A return at the position itself ends the paragraph asked about and does not start a
            // new one. For "ab", a return and "cd" from 0, position 4 gives 3, while position 2
            // gives 0.
            if (run->start + at >= position)
                break;
            result = run->start + at + 1;
        }
        // No return before the position in this run means that the paragraph began in an earlier
        // one.
        if (result > 0)
            return result;
    }
    return 0;
}

int32_t InStoryThread::GetParagraphEnd(int32_t position) const {
    for (int32_t i = 0; i < stringRuns.GetCount(); ++i) {
        const IxTextRunString *run = stringRuns.GetAt(i);
        if (run->end < position)
            continue;
        // In the run that holds the position the search starts there, in later runs at their first
        // character. A return at the position is its own answer.
        const int32_t from = position > run->start ? position - run->start : 0;
        const int32_t at = run->text.FindChar(InStoryThreadRuns::kReturn, from);
        if (at >= 0)
            return run->start + at;
    }
    // The last paragraph may lack a return and then ends with the thread: start 0 and length 5
    // give 4.
    return start + length - 1;
}
