// The thread's text marks and its anchored layout objects and tables.
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/InPlugInIds.h"
#include "host/values/text/InStoryThread.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IIxLayObj.h"
#include "ix/objects/IIxTabObj.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxTabObj.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"

#include <new>

namespace InStoryThreadMarks {

// The index of the run's mark of the attribute id, -1 when it carries none.
int32_t MarkIndexOf(const IxTextRunMark &run, int32_t id) {
    for (int32_t i = 0; i < run.GetAttributeCount(); ++i) {
        const IxAttribute *mark = run.GetAttribute(i);
        if (mark->GetType() == IxAttributeType::Buffer && mark->GetId() == id)
            return i;
    }
    return -1;
}

// Loads data from the run's mark of data's type; false when there is none or it does not read.
bool LoadMark(const IxTextRunMark &run, IxStorageData &data) {
    const int32_t index = MarkIndexOf(run, inid::kClassMarkStartBase + data.GetType());
    if (index < 0)
        return false;
    data.GetBuffer().Assign(static_cast<const IxAttributeBuffer *>(run.GetAttribute(index))->GetBuffer());
    return data.Read() == 0;
}

// Mark runs go by start ascending and, for equal starts, by end descending.
bool Before(const IxTextRunMark &run, int32_t first, int32_t last) {
    return run.start < first || (run.start == first && run.end > last);
}

// The handle's implementation when it is of the host kind.
template <class Impl, class Handle> Impl *HostImpl(const Handle &handle) {
    Impl *impl = handle.GetImpl();
    return impl && impl->GetLibType() == IxHostKind::Host ? impl : nullptr;
}
} // namespace InStoryThreadMarks

namespace InStoryThreadInline {
using InStoryThreadMarks::HostImpl;

int32_t CountOfType(const InStoryThread &thread, int16_t type) {
    int32_t n = 0;
    for (int32_t i = 0; i < thread.GetInlineRunCount(); ++i)
        if (thread.GetInlineRunAt(i)->type == type)
            ++n;
    return n;
}

int32_t PositionOf(const InStoryThread &thread, int16_t type, int32_t index) {
    const IxTextRunInline *run = thread.GetInlineRunOfType(type, index);
    return run ? run->start : -1;
}

// The object of the run as the interface of its family, when the run holds one.
template <class Impl> Impl *ObjectOf(const IxTextRunInline *run) {
    return run && run->GetInlineObj() ? static_cast<Impl *>(run->GetInlineObj()) : nullptr;
}

template <class Impl, class Handle>
int32_t Get(const InStoryThread &thread, int16_t type, int32_t index, Handle &handle,
            const ZTHookSlot<IxImplFamily<Impl>> &family) {
    Impl *target = handle.GetImpl();
    if (target)
        ZTDiscard(target->Clear(), "clearing the target before filling it cannot fail");
    Impl *source = ObjectOf<Impl>(thread.GetInlineRunOfType(type, index));
    if (!source || !HostImpl<Impl>(handle) || !family.Get().assign)
        return 0;
    return family.Get().assign(*target, *source);
}

template <class Impl, class Handle>
int32_t Set(InStoryThread &thread, int16_t type, int32_t index, const Handle &handle,
            const ZTHookSlot<IxImplFamily<Impl>> &family) {
    Impl *target = ObjectOf<Impl>(thread.GetInlineRunOfType(type, index));
    Impl *source = HostImpl<Impl>(handle);
    if (!target || !source || !family.Get().assign)
        return 0;
    return family.Get().assign(*target, *source);
}

// A run on the placeholder at the position holding a copy of the handle's object, inserted
// at the index.
template <class Impl>
int32_t PlaceRun(InStoryThread &thread, int16_t type, int32_t position, Impl &source, int32_t index) {
    IIxInlineObj *object = nullptr;
    if (IxInlineObjFactory::Copy(type, &source, object) != 0 || !object)
        return ZTErr::ALLOCERR;
    IxTextRunInline *run = psys::New<IxTextRunInline>(1, position, position, IxTextRunInline::kPlaceholder);
    if (!run) {
        delete object;
        return ZTErr::ALLOCERR;
    }
    run->SetInlineObj(type, object);
    if (int32_t rc = thread.InsertInlineRunAt(index, run)) {
        psys::Delete(run);
        return rc;
    }
    return 0;
}

template <class Impl, class Handle> int32_t Append(InStoryThread &thread, int16_t type, const Handle &handle) {
    Impl *source = HostImpl<Impl>(handle);
    if (!source)
        return ZTErr::ALLOCERR;
    const int32_t position = thread.length;
    if (int32_t rc = thread.AppendText(ZTWString(u"#")))
        return rc;
    return PlaceRun(thread, type, position, *source, thread.GetInlineRunCount());
}

template <class Impl, class Handle>
int32_t Insert(InStoryThread &thread, int16_t type, int32_t position, const Handle &handle) {
    Impl *source = HostImpl<Impl>(handle);
    if (!source)
        return ZTErr::ALLOCERR;
    // A placeholder outside the text would leave its run where no text is.
    if (position < 0)
        position = 0;
    if (position > thread.length)
        position = thread.length;
    if (int32_t rc = thread.InsertText(position, ZTWString(u"#")))
        return rc;
    int32_t index = thread.GetInlineRunCount();
    while (index > 0 && thread.GetInlineRunAt(index - 1)->start > position)
        --index;
    return PlaceRun(thread, type, position, *source, index);
}
} // namespace InStoryThreadInline

bool InStoryThread::FindFirstMark(int32_t position, int32_t &markStart, int32_t &markLength,
                                  IxStorageData &data) const {
    markStart = markLength = 0;
    data.ClearBuffer();
    for (int32_t i = 0; i < markRuns.GetCount(); ++i) {
        const IxTextRunMark &run = *markRuns.GetAt(i);
        if (run.end < position || InStoryThreadMarks::MarkIndexOf(run, inid::kClassMarkStartBase + data.GetType()) < 0)
            continue;
        if (!InStoryThreadMarks::LoadMark(run, data))
            return false;
        markStart = run.start;
        markLength = run.end - run.start + 1;
        return true;
    }
    return false;
}

bool InStoryThread::FindLastMark(int32_t position, int32_t &markStart, int32_t &markLength, IxStorageData &data) const {
    markStart = markLength = 0;
    data.ClearBuffer();
    for (int32_t i = markRuns.GetCount() - 1; i >= 0; --i) {
        const IxTextRunMark &run = *markRuns.GetAt(i);
        if (run.end < position || InStoryThreadMarks::MarkIndexOf(run, inid::kClassMarkStartBase + data.GetType()) < 0)
            continue;
        if (!InStoryThreadMarks::LoadMark(run, data))
            return false;
        markStart = run.start;
        markLength = run.end - run.start + 1;
        return true;
    }
    return false;
}

bool InStoryThread::GetMarkAt(int32_t position, int32_t &markStart, int32_t &markLength, IxStorageData &data) const {
    markStart = markLength = 0;
    data.ClearBuffer();
    for (int32_t i = 0; i < markRuns.GetCount(); ++i) {
        const IxTextRunMark &run = *markRuns.GetAt(i);
        if (position < run.start || position > run.end ||
            InStoryThreadMarks::MarkIndexOf(run, inid::kClassMarkStartBase + data.GetType()) < 0)
            continue;
        if (!InStoryThreadMarks::LoadMark(run, data))
            return false;
        markStart = run.start;
        markLength = run.end - run.start + 1;
        return true;
    }
    return false;
}

int32_t InStoryThread::FindMarkRunIndex(int32_t first, int32_t last, bool *found) const {
    int32_t lo = 0;
    int32_t hi = markRuns.GetCount();
    while (lo < hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (InStoryThreadMarks::Before(*markRuns.GetAt(mid), first, last))
            lo = mid + 1;
        else
            hi = mid;
    }
    if (found)
        *found = lo < markRuns.GetCount() && markRuns.GetAt(lo)->start == first && markRuns.GetAt(lo)->end == last;
    return lo;
}

int32_t InStoryThread::SetMark(int32_t markStart, int32_t markLength, IxStorageData &data) {
    using namespace InStoryThreadMarks;
    const int32_t s = markStart;
    const int32_t e = markStart + markLength - 1;
    const int32_t id = inid::kClassMarkStartBase + data.GetType();
    const bool remove = data.IsDefault();

    // Pass one over the runs that overlap the range: the first with a mark of the type decides.
    IxTextRunMark *matched = nullptr;
    IxTextRunMark *host = nullptr;
    int32_t rc = 0;
    for (int32_t i = 0; i < markRuns.GetCount() && !matched && rc == 0; ++i) {
        IxTextRunMark *run = markRuns.GetAt(i);
        if (run->start > e || run->end < s || MarkIndexOf(*run, id) < 0)
            continue;
        const bool exact = run->start == s && run->end == e;
        const bool fits =
            exact || (!remove && ((run->start == s && run->end > e) || (run->start < s && run->end == e)));
        if (fits)
            matched = run;
        else
            rc = IxErr::MARKOVERLAP;
    }
    // Pass two: a run of exactly the range takes the mark beside its others.
    for (int32_t i = 0; i < markRuns.GetCount() && !matched && !host && rc == 0; ++i) {
        IxTextRunMark *run = markRuns.GetAt(i);
        if (run->start == s && run->end == e)
            host = run;
    }

    if (remove) {
        if (matched) {
            matched->RemoveAttribute(MarkIndexOf(*matched, id));
            if (matched->GetAttributeCount() == 0)
                markRuns.DeleteAt(markRuns.IndexOf(matched));
        }
        return rc;
    }
    if (rc != 0)
        return rc;
    if ((rc = data.Write()) != 0)
        return rc;

    IxTextRunMark *run = host;
    bool created = false;
    if (matched && matched->GetAttributeCount() == 1) {
        // Re-ranged: taken out and put back at its sorted place, so that a lookup by halving
        // still finds every run.
        markRuns.RemoveAt(markRuns.IndexOf(matched));
        matched->start = s;
        matched->end = e;
        if ((rc = markRuns.InsertAt(FindMarkRunIndex(s, e), matched)) != 0) {
            psys::Delete(matched);
            return rc;
        }
        run = matched;
    } else {
        if (matched)
            matched->RemoveAttribute(MarkIndexOf(*matched, id));
        if (!run) {
            run = psys::New<IxTextRunMark>(s, e);
            if (!run)
                return ZTErr::ALLOCERR;
            if ((rc = markRuns.InsertAt(FindMarkRunIndex(s, e), run)) != 0) {
                psys::Delete(run);
                return rc;
            }
            created = true;
        }
    }

    int32_t index = MarkIndexOf(*run, id);
    if (index < 0) {
        IxAttributeBuffer *mark = new (std::nothrow) IxAttributeBuffer(id);
        rc = mark ? run->AddAttribute(mark) : ZTErr::ALLOCERR;
        if (rc != 0) {
            delete mark;
            if (created)
                markRuns.DeleteAt(markRuns.IndexOf(run));
            return rc;
        }
        index = run->GetAttributeCount() - 1;
    }
    static_cast<IxAttributeBuffer *>(run->GetAttribute(index))->SetBuffer(data.GetBuffer());
    return 0;
}

IxTextRunInline *InStoryThread::GetInlineRunOfType(int16_t type, int32_t index) const {
    if (index < 0)
        return nullptr;
    for (int32_t i = 0; i < inlineRuns.GetCount(); ++i) {
        IxTextRunInline *run = inlineRuns.GetAt(i);
        if (run->type == type && index-- == 0)
            return run;
    }
    return nullptr;
}

int32_t InStoryThread::GetLayObjCount() const {
    return InStoryThreadInline::CountOfType(*this, IxInlineObjType::LayObj);
}

int32_t InStoryThread::GetTabObjCount() const {
    return InStoryThreadInline::CountOfType(*this, IxInlineObjType::Table);
}

int32_t InStoryThread::GetLayObjPosition(int32_t index) const {
    return InStoryThreadInline::PositionOf(*this, IxInlineObjType::LayObj, index);
}

int32_t InStoryThread::GetTabObjPosition(int32_t index) const {
    return InStoryThreadInline::PositionOf(*this, IxInlineObjType::Table, index);
}

int32_t InStoryThread::GetLayObj(int32_t index, IxLayObj &handle) const {
    return InStoryThreadInline::Get<IIxLayObj>(*this, IxInlineObjType::LayObj, index, handle, IxLayObjHostSlot);
}

int32_t InStoryThread::GetTabObj(int32_t index, IxTabObj &handle) const {
    return InStoryThreadInline::Get<IIxTabObj>(*this, IxInlineObjType::Table, index, handle, IxTabObjHostSlot);
}

int32_t InStoryThread::SetLayObj(int32_t index, const IxLayObj &handle) {
    return InStoryThreadInline::Set<IIxLayObj>(*this, IxInlineObjType::LayObj, index, handle, IxLayObjHostSlot);
}

int32_t InStoryThread::SetTabObj(int32_t index, const IxTabObj &handle) {
    return InStoryThreadInline::Set<IIxTabObj>(*this, IxInlineObjType::Table, index, handle, IxTabObjHostSlot);
}

int32_t InStoryThread::AppendLayObj(const IxLayObj &handle) {
    return InStoryThreadInline::Append<IIxLayObj>(*this, IxInlineObjType::LayObj, handle);
}

int32_t InStoryThread::AppendTabObj(const IxTabObj &handle) {
    return InStoryThreadInline::Append<IIxTabObj>(*this, IxInlineObjType::Table, handle);
}

int32_t InStoryThread::InsertLayObj(int32_t position, const IxLayObj &handle) {
    return InStoryThreadInline::Insert<IIxLayObj>(*this, IxInlineObjType::LayObj, position, handle);
}

int32_t InStoryThread::InsertTabObj(int32_t position, const IxTabObj &handle) {
    return InStoryThreadInline::Insert<IIxTabObj>(*this, IxInlineObjType::Table, position, handle);
}
