// Marks, hidden text and inline objects of the story thread.
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "interchange/xp/attributes/XpAttributeList.h"
#include "interchange/xp/story/XpStoryRuns.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "ix/objects/IIxInlineObj.h"
#include "ix/objects/IIxLayObj.h"
#include "ix/objects/IIxTabObj.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxTabObj.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"

using namespace xp_story_runs;

namespace {

// The first buffer attribute of the run whose mark type is t, with its index.
IxAttribute *MarkOfType(const IxTextRunMark &run, int32_t t, int32_t &index) {
    // The Buffer test has to come first: callers cast the result to IxAttributeBuffer without
    // checking again. On a miss the index is -1, which SetMark reads as "no mark of this type
    // here".
    for (int32_t i = 0; i < run.GetAttributeCount(); ++i) {
        IxAttribute *a = run.GetAttribute(i);
        if (a->GetType() == IxAttributeType::Buffer && GetMarkType(a->GetId()) == t) {
            index = i;
            return a;
        }
    }
    index = -1;
    return nullptr;
}

// Loads the mark of the data's type from the run; false when it has none or it cannot be read.
int32_t LoadMark(const IxTextRunMark &run, IxStorageData &data) {
    // Three results rather than two: 0 when the mark was loaded, 1 when the run has no mark of
    // that type, -1 when the bytes could not be read. The searches below go on to the next run at
    // 1 but give up at -1.
    int32_t index = -1;
    const IxAttribute *mark = MarkOfType(run, data.GetType(), index);
    if (!mark)
        return 1;
    data.GetBuffer().Assign(static_cast<const IxAttributeBuffer *>(mark)->GetBuffer());
    return data.Read() == 0 ? 0 : -1;
}

// Run ends are inclusive, so the length needs the extra one: a run over 5..9 gives start 5 and
// length 5. Returning true lets the callers end with this call.
bool Found(const IxTextRunMark &run, int32_t &start, int32_t &length) {
    start = run.start;
    length = run.end - run.start + 1;
    return true;
}

// The value of one object copied into another of the same class through its stored form.
int32_t CopyValue(const IIxInlineObj &from, IIxInlineObj &to) {
    // GetData is called without const, hence the cast; the source is written out, not changed. If
    // either side has no data, nothing is copied and the result is still 0.
    ZTStruct *source = const_cast<IIxInlineObj &>(from).GetData();
    ZTStruct *target = to.GetData();
    if (!source || !target)
        return 0;
    ZTBuffer buffer;
    ZTBufferWriter writer(buffer);
    // The writer has to fill the buffer before the reader is put on it. A failed write returns
    // here, with the target not yet touched.
    if (int32_t rc = source->Write(writer))
        return rc;
    ZTBufferReader reader(buffer);
    return target->Read(reader);
}

} // namespace

XpTextRunAttribute *XpStoryThread::FindHiddenRun(int32_t start, int32_t end, int32_t *index) const {
    return FindExact(m_hidden, start, end, index);
}

// When no run has exactly this range, index receives the place where such a run belongs in the
// sorted list. SetMark and InsertMarkInNewRun ignore the returned pointer and call this just for
// that place.
IxTextRunMark *XpStoryThread::FindMarkRun(int32_t start, int32_t end, int32_t *index) const {
    return FindExact(m_marks, start, end, index);
}

// Runs may nest or overlap, so several can cover one position, and the whole list is scanned. The
// indexes come out in list order and hold until a run is added to m_marks or taken out of it.
bool XpStoryThread::FindMarkRunsAt(int32_t position, ZTKeyArr &indexes) const {
    EmptyKeys(indexes);
    for (int32_t i = 0; i < m_marks.GetCount(); ++i)
        if (m_marks.GetAt(i)->start <= position && position <= m_marks.GetAt(i)->end)
            ZTDiscard(indexes.Add(i), "an index list short of memory finds fewer runs");
    return indexes.GetCount() > 0;
}

// One shared character is enough: for 4..6 a run over 6..9 is listed, a run over 7..9 is not.
bool XpStoryThread::FindMarkRunsIn(int32_t start, int32_t end, ZTKeyArr &indexes) const {
    EmptyKeys(indexes);
    for (int32_t i = 0; i < m_marks.GetCount(); ++i)
        if (m_marks.GetAt(i)->start <= end && m_marks.GetAt(i)->end >= start)
            ZTDiscard(indexes.Add(i), "an index list short of memory finds fewer runs");
    return indexes.GetCount() > 0;
}

// Sets, shrinks or removes the mark of the data's type over the range. The work falls into two
// parts: first find the run to reuse, or refuse the call while nothing has changed yet, then alter
// the list. Other mark types on the same characters do not stand in the way.
int32_t XpStoryThread::SetMark(int32_t a, int32_t length, IxStorageData &data) {
    const int32_t e = a + length - 1;
    const int32_t t = data.GetType();
    // Data holding its default value means the mark is to be taken off; there is no separate call
    // for it.
    const bool removing = data.IsDefault();
    ZTKeyArr listed;
    (void)FindMarkRunsIn(a, e, listed);
    IxTextRunMark *target = nullptr;
    int32_t matchIndex = -1;
    // Looks for a run in the range that already has a mark of this type. Runs with other types are
    // passed over, and the loop ends at the first hit, which either can be reused or makes the
    // call fail.
    for (int32_t k = 0; k < listed.GetCount() && !target; ++k) {
        IxTextRunMark *run = m_marks.GetAt(listed.GetAt(k));
        int32_t index = -1;
        if (!MarkOfType(*run, t, index))
            continue;
        const bool exact = run->start == a && run->end == e;
        // A new range may cut an existing mark back from one side. With a mark over 3..9, setting
        // 3..6 or 5..9 shrinks it, while 4..6 (neither end shared) and 3..12 (longer than the
        // mark) return MARKOVERLAP. Removing needs the exact range.
        const bool oneEnd = (run->start == a && run->end > e) || (run->start < a && run->end == e);
        if (exact || (!removing && oneEnd)) {
            target = run;
            matchIndex = index;
        } else {
            return IxErr::MARKOVERLAP;
        }
    }
    // No mark of this type was met, but a run with exactly this range may hold other types and can
    // take the new one. matchIndex stays -1, which tells the steps below that the attribute has
    // yet to be made.
    if (!target)
        for (int32_t k = 0; k < listed.GetCount() && !target; ++k) {
            IxTextRunMark *run = m_marks.GetAt(listed.GetAt(k));
            if (run->start == a && run->end == e)
                target = run;
        }
    // Removing a mark that is not there is no error. A run left without attributes is deleted,
    // since a mark run without marks would mean nothing.
    if (removing) {
        if (target && matchIndex >= 0) {
            target->RemoveAttribute(matchIndex);
            if (target->GetAttributeCount() == 0)
                m_marks.DeleteAt(m_marks.IndexOf(target));
        }
        return 0;
    }
    // Brings the data's buffer up to date; the steps below store that buffer in the attribute. It
    // runs before the list is altered, so a failure here leaves the marks as they were.
    if (int32_t rc = data.Write())
        return rc;
    // The run's other marks must keep their range, so this one leaves for a run of its own instead
    // of dragging them along.
    if (target && matchIndex >= 0 && target->GetAttributeCount() > 1)
        return MoveMarkToNewRun(*target, matchIndex, a, e, data);
    if (target && matchIndex >= 0 && (target->start != a || target->end != e)) {
        // The range changes: the run goes back to where the list order puts it, so that
        // the searches by halving still find it.
        IxTextRunMark *run = m_marks.RemoveAt(m_marks.IndexOf(target));
        run->start = a;
        run->end = e;
        // The place is looked up after the run has been taken out, because the removal shifts the
        // indexes behind it.
        int32_t at = 0;
        (void)FindMarkRun(a, e, &at);
        if (m_marks.InsertAt(at, run) != 0) {
            // RemoveAt handed the run over, so at this point no list owns it and it has to be
            // deleted here.
            psys::Delete(run);
            return ZTErr::ALLOCERR;
        }
    }
    if (!target)
        return InsertMarkInNewRun(a, e, data);
    IxAttributeBuffer *mark = nullptr;
    // Either the existing attribute gets new bytes or a new one joins the run. target is still
    // good after the move above: the same run went back into the list.
    if (matchIndex >= 0) {
        mark = static_cast<IxAttributeBuffer *>(target->GetAttribute(matchIndex));
    } else {
        mark = psys::New<IxAttributeBuffer>(t);
        if (!mark)
            return ZTErr::ALLOCERR;
        if (target->AddAttribute(mark) != 0) {
            psys::Delete(mark);
            return ZTErr::ALLOCERR;
        }
    }
    // Both branches meet here, with an attribute that already belongs to the run.
    mark->SetBuffer(data.GetBuffer());
    return 0;
}

// Builds the run with its one mark completely and then puts it in its sorted place, so the list
// never holds a half-made run.
int32_t XpStoryThread::InsertMarkInNewRun(int32_t a, int32_t e, const IxStorageData &data) {
    auto *run = psys::New<IxTextRunMark>(a, e);
    auto *mark = run ? psys::New<IxAttributeBuffer>(data.GetType()) : nullptr;
    // When AddAttribute fails, the run has not taken the mark, so both are deleted. Further down
    // the run owns it, and deleting the run is enough.
    if (!mark || run->AddAttribute(mark) != 0) {
        psys::Delete(mark);
        psys::Delete(run);
        return ZTErr::ALLOCERR;
    }
    mark->SetBuffer(data.GetBuffer());
    int32_t at = 0;
    (void)FindMarkRun(a, e, &at);
    if (m_marks.InsertAt(at, run) != 0) {
        psys::Delete(run);
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t XpStoryThread::MoveMarkToNewRun(IxTextRunMark &shared, int32_t index, int32_t a, int32_t e,
                                        const IxStorageData &data) {
    // The new run is in the list before the old mark goes, so that a failure keeps the mark.
    if (int32_t rc = InsertMarkInNewRun(a, e, data))
        return rc;
    // The index is still right, because the insertion changed the list of runs and not the
    // attributes of this one.
    shared.RemoveAttribute(index);
    return 0;
}

// The type held by data selects which mark is sought. If several runs with that type cover the
// position, the first in list order wins. Without a result, start and length are 0.
bool XpStoryThread::GetMarkAt(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const {
    data.MakeFresh();
    start = length = 0;
    ZTKeyArr listed;
    (void)FindMarkRunsAt(position, listed);
    for (int32_t k = 0; k < listed.GetCount(); ++k) {
        const IxTextRunMark &run = *m_marks.GetAt(listed.GetAt(k));
        const int32_t rc = LoadMark(run, data);
        // An unreadable mark ends the search; a later run that also covers the position is not
        // tried in its place.
        if (rc < 0)
            return false;
        if (rc == 0)
            return Found(run, start, length);
    }
    return false;
}

bool XpStoryThread::FindFirstMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const {
    data.MakeFresh();
    start = length = 0;
    for (int32_t i = 0; i < m_marks.GetCount(); ++i) {
        const IxTextRunMark &run = *m_marks.GetAt(i);
        // The position is compared with the end of a run, so a mark that began earlier still
        // counts: from position 10, a run over 4..12 is taken and one over 4..9 is skipped. Runs
        // whose end lies before their start are passed over.
        if (run.end < run.start || run.end < position)
            continue;
        const int32_t rc = LoadMark(run, data);
        if (rc < 0)
            return false;
        if (rc == 0)
            return Found(run, start, length);
    }
    return false;
}

bool XpStoryThread::FindLastMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const {
    data.MakeFresh();
    start = length = 0;
    // Walks backwards, with position still the lower limit. With runs over 4..12 and 20..25 and
    // position 10, the result is 20..25.
    for (int32_t i = m_marks.GetCount() - 1; i >= 0; --i) {
        const IxTextRunMark &run = *m_marks.GetAt(i);
        if (run.end < position)
            continue;
        const int32_t rc = LoadMark(run, data);
        if (rc < 0)
            return false;
        if (rc == 0)
            return Found(run, start, length);
    }
    return false;
}

// n counts from 0 among the runs of this kind alone. In a list of table, layout object, table,
// asking for table 1 gives the third run. A negative n, or one past the last, gives null.
IxTextRunInline *XpStoryThread::FindInlineOfKind(int16_t kind, int32_t n) const {
    int32_t count = 0;
    for (int32_t i = 0; i < m_inlines.GetCount(); ++i) {
        IxTextRunInline *run = m_inlines.GetAt(i);
        if (run->type != kind)
            continue;
        if (count == n)
            return run;
        ++count;
    }
    return nullptr;
}

int32_t XpStoryThread::GetInlineLayObjCount() const {
    int32_t count = 0;
    for (int32_t i = 0; i < m_inlines.GetCount(); ++i)
        count += m_inlines.GetAt(i)->type == IxInlineObjType::LayObj ? 1 : 0;
    return count;
}

int32_t XpStoryThread::GetInlineTableCount() const {
    int32_t count = 0;
    for (int32_t i = 0; i < m_inlines.GetCount(); ++i)
        count += m_inlines.GetAt(i)->type == IxInlineObjType::Table ? 1 : 0;
    return count;
}

// The position is that of the anchor character in the text; -1 means there is no object number n.
int32_t XpStoryThread::GetInlineLayObjPos(int32_t n) const {
    const IxTextRunInline *run = FindInlineOfKind(IxInlineObjType::LayObj, n);
    return run ? run->start : -1;
}

int32_t XpStoryThread::GetInlineTablePos(int32_t n) const {
    const IxTextRunInline *run = FindInlineOfKind(IxInlineObjType::Table, n);
    return run ? run->start : -1;
}

// layObj is emptied first, so it keeps no old content when there is no object n. That case also
// returns 0, so a caller that must tell the two apart has to check the count beforehand.
int32_t XpStoryThread::GetInlineLayObj(int32_t n, IxLayObj &layObj) const {
    ZTDiscard(layObj.Clear(), "clearing only empties and returns 0");
    const IxTextRunInline *run = FindInlineOfKind(IxInlineObjType::LayObj, n);
    if (!run || !run->GetInlineObj())
        return 0;
    // CopyValue needs source and target of the same class, so the wrapper is switched to the
    // XPress implementation before its content is read in.
    if (layObj.GetLibType() != IxHostKind::XPress)
        ZTDiscard(layObj.SetLibType(IxHostKind::XPress),
                  "a failed switch leaves no implementation, which the next line checks");
    return layObj.GetImpl() ? CopyValue(*run->GetInlineObj(), *layObj.GetImpl()) : 0;
}

int32_t XpStoryThread::GetInlineTable(int32_t n, IxTabObj &table) const {
    ZTDiscard(table.Clear(), "clearing only empties and returns 0");
    const IxTextRunInline *run = FindInlineOfKind(IxInlineObjType::Table, n);
    if (!run || !run->GetInlineObj())
        return 0;
    if (table.GetLibType() != IxHostKind::XPress)
        ZTDiscard(table.SetLibType(IxHostKind::XPress),
                  "a failed switch leaves no implementation, which the next line checks");
    return table.GetImpl() ? CopyValue(*run->GetInlineObj(), *table.GetImpl()) : 0;
}

// Overwrites the value of the object already in the text. Its run and anchor character stay where
// they are, so no other list needs to follow.
int32_t XpStoryThread::SetInlineLayObj(int32_t n, const IxLayObj &layObj) {
    IxTextRunInline *run = FindInlineOfKind(IxInlineObjType::LayObj, n);
    if (!run || !run->GetInlineObj() || !layObj.GetImpl())
        return 0;
    return CopyValue(*layObj.GetImpl(), *run->GetInlineObj());
}

int32_t XpStoryThread::SetInlineTable(int32_t n, const IxTabObj &table) {
    IxTextRunInline *run = FindInlineOfKind(IxInlineObjType::Table, n);
    if (!run || !run->GetInlineObj() || !table.GetImpl())
        return 0;
    return CopyValue(*table.GetImpl(), *run->GetInlineObj());
}

// An inline object consists of an anchor character in the text and a run of one character over it.
// The text goes in first, because InsertText moves the inline runs at or behind the position; a
// run added earlier would be moved off its own anchor.
int32_t XpStoryThread::AddInlineObject(bool insert, int32_t position, int16_t kind, const IIxInlineObj *object) {
    const char16_t anchor[] = {kAnchor, 0};
    int32_t p = insert ? position : m_length;
    // InsertText falls back to appending when no text run holds the position, so the anchor then
    // lands at the old end. In a text of 12 characters, position 40 gives p = 12. The length has
    // to be read before the text grows.
    if (insert && !FindRunAt(position))
        p = m_length;
    if (int32_t rc = insert ? InsertText(position, ZTWString(anchor)) : AppendText(ZTWString(anchor)))
        return rc;
    IIxInlineObj *copy = nullptr;
    // Without an object to copy, a new one of the given kind is made.
    if (object) {
        if (int32_t rc = IxInlineObjFactory::Copy(kind, object, copy))
            return rc;
    } else if (int32_t rc = IxInlineObjFactory::Create(2, kind, copy)) {
        return rc;
    }
    auto *run = psys::New<IxTextRunInline>(2, p, p, kAnchor);
    if (!run) {
        // The run does not exist yet, so the copy has no owner. Once SetInlineObj has been called,
        // deleting the run is enough.
        delete copy;
        return ZTErr::ALLOCERR;
    }
    run->SetInlineObj(kind, copy);
    // Keeps the list ordered by start. An object that stood at p has already been moved to p + 1
    // by InsertText, so the new run goes in front of it. Appending skips the loop and goes last.
    int32_t at = m_inlines.GetCount();
    for (int32_t i = 0; insert && i < m_inlines.GetCount(); ++i)
        if (m_inlines.GetAt(i)->start > p) {
            at = i;
            break;
        }
    if (m_inlines.InsertAt(at, run) != 0) {
        psys::Delete(run);
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t XpStoryThread::AppendInlineLayObj(const IxLayObj &layObj) {
    // The position is ignored when appending, so the 0 has no meaning.
    return AddInlineObject(false, 0, IxInlineObjType::LayObj, layObj.GetImpl());
}

int32_t XpStoryThread::AppendInlineTable(const IxTabObj &table) {
    return AddInlineObject(false, 0, IxInlineObjType::Table, table.GetImpl());
}

int32_t XpStoryThread::InsertInlineLayObj(int32_t position, const IxLayObj &layObj) {
    return AddInlineObject(true, position, IxInlineObjType::LayObj, layObj.GetImpl());
}

int32_t XpStoryThread::InsertInlineTable(int32_t position, const IxTabObj &table) {
    return AddInlineObject(true, position, IxInlineObjType::Table, table.GetImpl());
}
