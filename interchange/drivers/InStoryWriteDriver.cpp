/*
 * Turns story calls into runs on an attached InStoryThread, which it borrows and does not delete.
 * Style and attribute setters only change a template and flag it; AddText copies flagged templates
 * into new runs, or stretches the last run of a kind when nothing changed, and then advances the
 * length that End reports. Run ends are inclusive, so n characters at p cover p to p + n - 1. A
 * target must be attached before BeginDocument, and EndDocument removes empty runs at the close.
 * Without a thread, setters, text and marks return 0 and have no effect.
 */
#include "interchange/drivers/InStoryWriteDriver.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/InPlugInIds.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InAttributeFont.h"
#include "host/values/text/InAttributeTabs.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTextRunStyle.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/drivers/InLayObjWriteDriver.h"
#include "interchange/drivers/InTableWriteDriver.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/sys/Memory.h"

#include <new>

namespace in_story_write_driver {

constexpr int16_t kTableInline = 2;
constexpr int16_t kLayObjInline = 1;
constexpr int16_t kAnchorUnit = 35;

// Runs without attributes (or marks) are dropped, each list from its end.
void DropEmptyStyleRuns(InTextRunStyleArr &runs, bool para) {
    // Going backwards keeps the indexes still to be visited valid after a DeleteAt. Empty runs
    // arise when ClearAttr takes the last attribute from a template and text follows.
    for (int32_t i = runs.GetCount() - 1; i >= 0; --i) {
        const InTextRunStyle &run = *runs.GetAt(i);
        if ((para ? run.GetParaAttributeCount() : run.GetCharAttributeCount()) == 0)
            runs.DeleteAt(i);
    }
}

} // namespace in_story_write_driver

InStoryWriteDriver::InStoryWriteDriver() = default;

// The thread and story are borrowed and left alone. A pending table or layout object is still
// owned here if its driver was never released.
InStoryWriteDriver::~InStoryWriteDriver() {
    psys::Delete(m_tableWriter);
    psys::Delete(m_layObjWriter);
    psys::Delete(m_paraStyle);
    psys::Delete(m_paraAttrs);
    psys::Delete(m_charStyle);
    psys::Delete(m_charAttrs);
    delete m_pendingTable;
    delete m_pendingLayObj;
}

// With the story null, SetFrameidlist does nothing, since the frame list belongs to the story.
void InStoryWriteDriver::AttachStoryThread(InStoryThread *thread) {
    m_thread = thread;
    m_story = nullptr;
}

void InStoryWriteDriver::AttachStory(InStory *story) {
    m_story = story;
    m_thread = story ? &story->thread : nullptr;
}

// The position just past the last character: start 0 and length 5 give 5, where the next text
// begins. Callers must have checked m_thread.
int32_t InStoryWriteDriver::End() const {
    return m_thread->start + m_thread->length;
}

int32_t InStoryWriteDriver::PrepareTemplate(int32_t level, InTextRunStyle *&run) {
    InTextRunStyle *&slot = level == kCharLevel ? m_charAttrs : m_paraAttrs;
    const int32_t p = End();
    if (slot) {
        // An existing template keeps its attributes and only moves, so values set for earlier text
        // stay in force for the next run.
        slot->start = slot->end = p;
    } else if ((slot = psys::New<InTextRunStyle>(p, p)) == nullptr) {
        run = nullptr;
        return ZTErr::ALLOCERR;
    }
    run = slot;
    return 0;
}

// Takes ownership of the attribute on every path: it ends up in the template or is deleted here.
// Null stands for a failed allocation in the setter, so the setters need no error return of their
// own.
int32_t InStoryWriteDriver::AddAttr(int32_t level, IxAttribute *attribute) {
    if (!m_thread) {
        delete attribute;
        return 0;
    }
    InTextRunStyle *run = nullptr;
    int32_t rc = PrepareTemplate(level, run);
    if (rc == 0 && !attribute)
        rc = ZTErr::ALLOCERR;
    if (rc == 0)
        rc = level == kCharLevel ? run->AddCharAttribute(attribute) : run->AddParaAttribute(attribute);
    if (rc != 0) {
        delete attribute;
        return rc;
    }
    (level == kCharLevel ? m_charAttrsPending : m_paraAttrsPending) = 1;
    return 0;
}

int32_t InStoryWriteDriver::SetShortAttr(int32_t level, int32_t id, int16_t value) {
    auto *attribute = new (std::nothrow) IxAttributeShort(id);
    if (attribute)
        attribute->SetValue(value);
    return AddAttr(level, attribute);
}

int32_t InStoryWriteDriver::SetLongAttr(int32_t level, int32_t id, int32_t value) {
    auto *attribute = new (std::nothrow) IxAttributeLong(id);
    if (attribute)
        attribute->SetValue(value);
    return AddAttr(level, attribute);
}

int32_t InStoryWriteDriver::SetDoubleAttr(int32_t level, int32_t id, double value) {
    auto *attribute = new (std::nothrow) IxAttributeDouble(id);
    if (attribute)
        attribute->SetValue(value);
    return AddAttr(level, attribute);
}

int32_t InStoryWriteDriver::SetIdNameAttr(int32_t level, int32_t id, int32_t number, const ZTWString &name) {
    auto *attribute = new (std::nothrow) IxAttributeIdName(id);
    if (attribute) {
        attribute->SetNumber(number);
        attribute->SetName(name);
    }
    return AddAttr(level, attribute);
}

int32_t InStoryWriteDriver::SetFontAttr(int32_t level, int32_t id, const ZTWString &face, int32_t flag) {
    auto *attribute = new (std::nothrow) InAttributeFont(id);
    if (attribute) {
        attribute->SetFontName(face);
        attribute->SetExtraValue(static_cast<int16_t>(flag));
    }
    return AddAttr(level, attribute);
}

int32_t InStoryWriteDriver::SetTintAttr(int32_t level, int32_t id, const ZTWString &name, double tint) {
    auto *attribute = new (std::nothrow) InAttributeColor(id);
    if (attribute) {
        attribute->SetName(name);
        attribute->SetTint(tint);
    }
    return AddAttr(level, attribute);
}

int32_t InStoryWriteDriver::SetColorAttr(int32_t level, int32_t id, const ZTWString &name, const InColorData &color) {
    auto *attribute = new (std::nothrow) InAttributeColor(id);
    if (attribute) {
        attribute->SetName(name);
        attribute->SetColorData(color);
    }
    return AddAttr(level, attribute);
}

int32_t InStoryWriteDriver::SetGradientAttr(int32_t level, int32_t id, const ZTWString &name,
                                            const InGradientData &gradient) {
    auto *attribute = new (std::nothrow) InAttributeGradient(id);
    if (attribute) {
        attribute->SetName(name);
        attribute->SetGradientData(gradient);
    }
    return AddAttr(level, attribute);
}

int32_t InStoryWriteDriver::SetTabsAttr(int32_t level, int32_t id, const InTabStopArr &tabs) {
    auto *attribute = new (std::nothrow) InAttributeTabs(id);
    // Stops that could not be set discard the attribute, and the null then makes AddAttr answer
    // ALLOCERR, whatever code SetStops gave.
    if (attribute && attribute->SetStops(tabs) != 0) {
        delete attribute;
        attribute = nullptr;
    }
    return AddAttr(level, attribute);
}

// Changes the template only; runs already in the thread keep the attribute. The flag is set even
// when the id is not found, so the next text opens a new run instead of stretching the last.
// Example: "abc" with one attribute, a clear, then "de" gives runs 0 to 2 and 3 to 4, and
// EndDocument drops the second as empty.
int32_t InStoryWriteDriver::ClearAttr(int32_t level, int32_t id) {
    InTextRunStyle *run = level == kCharLevel ? m_charAttrs : m_paraAttrs;
    if (!m_thread || !run)
        return 0;
    run->start = run->end = End();
    int32_t index = -1;
    if (level == kCharLevel) {
        if (run->FindCharAttribute(id, &index))
            run->DeleteCharAttributeAt(index);
        m_charAttrsPending = 1;
    } else {
        if (run->FindParaAttribute(id, &index))
            run->DeleteParaAttributeAt(index);
        m_paraAttrsPending = 1;
    }
    return 0;
}

int32_t InStoryWriteDriver::SetStyle(bool para, const ZTWString &name) {
    if (!m_thread)
        return 0;
    InTextRunStyle *&slot = para ? m_paraStyle : m_charStyle;
    const int32_t p = End();
    if (slot)
        slot->start = slot->end = p;
    else if ((slot = psys::New<InTextRunStyle>(p, p)) == nullptr)
        return ZTErr::ALLOCERR;
    // Known by name alone.
    if (para) {
        slot->paraStyle.name = name;
        slot->paraStyle.nameUid = 0;
        m_paraStylePending = 1;
    } else {
        slot->charStyle.name = name;
        slot->charStyle.nameUid = 0;
        m_charStylePending = 1;
    }
    return 0;
}

int32_t InStoryWriteDriver::BeginDocument(int32_t) {
    if (m_thread)
        m_thread->Clear();
    return 0;
}

// The paragraph and character style runs are not swept, as they carry a style name rather than
// attributes. Marks still open are not written here; only CloseMark moves them into the thread.
int32_t InStoryWriteDriver::EndDocument(int32_t) {
    if (!m_thread)
        return 0;
    using namespace in_story_write_driver;
    DropEmptyStyleRuns(m_thread->charAttrRuns, false);
    DropEmptyStyleRuns(m_thread->paraAttrRuns, true);
    for (int32_t i = m_thread->GetMarkRunCount() - 1; i >= 0; --i)
        if (m_thread->GetMarkRunAt(i)->GetAttributeCount() == 0)
            m_thread->DeleteMarkRunAt(i);
    return 0;
}

int32_t InStoryWriteDriver::AddText(const ZTWString &text) {
    const int32_t n = text.GetLength();
    // Empty text returns before the templates are looked at, so their changes stay flagged for the
    // next real text. A run for it would end before its start.
    if (!m_thread || n == 0)
        return 0;
    const int32_t p = End();
    struct Template {
        InTextRunStyle *run;
        int32_t *pending;
        InStoryThread::StyleKind kind;
        bool added;
    } templates[] = {{m_paraStyle, &m_paraStylePending, InStoryThread::kParaStyle, false},
                     {m_charStyle, &m_charStylePending, InStoryThread::kCharStyle, false},
                     {m_paraAttrs, &m_paraAttrsPending, InStoryThread::kParaAttr, false},
                     {m_charAttrs, &m_charAttrsPending, InStoryThread::kCharAttr, false}};
    int32_t rc = 0;
    for (Template &t : templates) {
        if (!t.run || !*t.pending)
            continue;
        // The thread gets a copy, because the template must stay here to collect later changes for
        // the next run.
        InTextRunStyle *copy = psys::New<InTextRunStyle>(*t.run);
        if (!copy) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        if ((rc = m_thread->AddStyleRun(t.kind, copy)) != 0) {
            psys::Delete(copy);
            break;
        }
        *t.pending = 0;
        t.added = true;
    }
    if (rc == 0) {
        IxTextRunString *run = psys::New<IxTextRunString>(p, p + n - 1);
        if (!run)
            return ZTErr::ALLOCERR;
        run->SetText(text);
        if ((rc = m_thread->AddStringRun(run)) != 0)
            psys::Delete(run);
    }
    // Ends move only after the string run is accepted, so a refused string does not stretch
    // earlier runs over text that is not there.
    if (rc != 0)
        return rc;
    // A new run gets an absolute end, an older one grows by n. With p = 5 and n = 3, a run just
    // added becomes 5 to 7, while one that covered 0 to 4 becomes 0 to 7. The flags are already
    // cleared by now, hence the separate added field.
    for (const Template &t : templates) {
        InTextRunStyleArr &runs = m_thread->GetStyleRuns(t.kind);
        if (runs.GetCount() == 0)
            continue;
        InTextRunStyle &last = *runs.GetAt(runs.GetCount() - 1);
        if (t.added)
            last.end = p + n - 1;
        else
            last.end += n;
    }
    for (int32_t i = 0; i < m_openMarks.GetCount(); ++i)
        m_openMarks.GetAt(i)->end = p + n - 1;
    m_thread->length += n;
    return 0;
}

int32_t InStoryWriteDriver::SetPstyle(const ZTWString &name) {
    return SetStyle(true, name);
}

int32_t InStoryWriteDriver::SetCstyle(const ZTWString &name) {
    return SetStyle(false, name);
}

int32_t InStoryWriteDriver::SetCfont(const ZTWString &font, const ZTWString &face) {
    if (int32_t rc = SetIdNameAttr(kCharLevel, 0x1B2B, 0, font))
        return rc;
    return SetFontAttr(kCharLevel, 0x1B02, face, 0);
}

int32_t InStoryWriteDriver::ClearCfont() {
    ZTDiscard(ClearAttr(kCharLevel, 0x1B2B), "clearing a template attribute always succeeds");
    return ClearAttr(kCharLevel, 0x1B02);
}

// Replaces the story's frame list, so an empty id list clears it. After a failed Add the ids
// gathered so far are still stored, and the first error is returned.
int32_t InStoryWriteDriver::SetFrameidlist(const ZTKeyArr &ids) {
    if (!m_story)
        return 0;
    IxUIDRefList list;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < ids.GetCount(); ++i)
        rc = list.Add(IxUIDRef(0, static_cast<int64_t>(ids.GetAt(i))));
    m_story->frames.SetSize(0);
    if (int32_t copied = m_story->frames.Append(list); rc == 0)
        rc = copied;
    return rc;
}

int32_t InStoryWriteDriver::CopyMark(const IxStorageData &mark, IxStorageData &copy) {
    copy = IxStorageData(mark.GetType());
    copy.GetBuffer().Assign(mark.GetBuffer());
    if (copy.GetBuffer().GetSize() != mark.GetBuffer().GetSize())
        return ZTErr::ALLOCERR;
    return copy.Read();
}

int32_t InStoryWriteDriver::BeginMark(const IxStorageData &mark) {
    if (!m_thread)
        return 0;
    IxStorageData copy;
    // A mark whose bytes say another type is refused before anything is opened.
    if (int32_t rc = CopyMark(mark, copy))
        return rc;
    const int32_t p = End();
    const int32_t count = m_openMarks.GetCount();
    // Marks begun at the same position share one open run. Checking the newest run is enough, as
    // positions grow with the text: two marks begun at 5 share a run, and one begun at 8 gets its
    // own.
    IxTextRunMark *run = count ? m_openMarks.GetAt(count - 1) : nullptr;
    if (!run || run->start != p) {
        if ((run = psys::New<IxTextRunMark>(p, p)) == nullptr)
            return ZTErr::ALLOCERR;
        if (int32_t rc = m_openMarks.Add(run)) {
            psys::Delete(run);
            return rc;
        }
    }
    // EndMark must form the same sum of type and base, or CloseMark will not find the entry. A
    // second mark of a type already in this run is ignored, and the first one's bytes stay.
    const int32_t key = copy.GetType() + inid::kClassMarkStartBase;
    if (run->FindAttribute(key))
        return 0;
    auto *entry = new (std::nothrow) IxAttributeBuffer(key);
    if (!entry)
        return ZTErr::ALLOCERR;
    entry->SetBuffer(copy.GetBuffer());
    if (int32_t rc = run->AddAttribute(entry)) {
        delete entry;
        return rc;
    }
    return 0;
}

// Moves the key's entry from each open run that has it to a thread run with the same start and
// end. A type opened at 0 and again at 4, then ended after character 9, gives runs 0 to 9 and 4 to
// 9. The open run stays behind and keeps growing with the text for its other keys, so the thread
// needs a run of its own.
int32_t InStoryWriteDriver::CloseMark(int32_t key, const ZTBuffer *data) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_openMarks.GetCount(); ++i) {
        IxTextRunMark &open = *m_openMarks.GetAt(i);
        int32_t index = -1;
        if (!open.FindAttribute(key, &index))
            continue;
        auto *entry = static_cast<IxAttributeBuffer *>(open.attributes.RemoveAt(index));
        bool found = false;
        const int32_t at = m_thread->FindMarkRunIndex(open.start, open.end, &found);
        IxTextRunMark *stored = found ? m_thread->GetMarkRunAt(at) : nullptr;
        // The thread already holds this type over the same span; the stored entry is kept and the
        // open one dropped.
        if (stored && stored->FindAttribute(key)) {
            delete entry;
            continue;
        }
        // When the search finds nothing, its index is the place to insert, so the mark runs must
        // not change between the two calls.
        if (!stored) {
            if ((stored = psys::New<IxTextRunMark>(open.start, open.end)) == nullptr) {
                delete entry;
                return ZTErr::ALLOCERR;
            }
            if ((rc = m_thread->InsertMarkRunAt(at, stored)) != 0) {
                psys::Delete(stored);
                delete entry;
                return rc;
            }
        }
        // Bytes given at the end replace those from the begin; without them the entry keeps what
        // BeginMark stored.
        if (data)
            entry->SetBuffer(*data);
        if ((rc = stored->AddAttribute(entry)) != 0)
            delete entry;
    }
    return rc;
}

int32_t InStoryWriteDriver::EndMark(const IxStorageData &mark) {
    if (!m_thread)
        return 0;
    IxStorageData copy;
    if (int32_t rc = CopyMark(mark, copy))
        return rc;
    return CloseMark(copy.GetType() + inid::kClassMarkStartBase, &copy.GetBuffer());
}

int32_t InStoryWriteDriver::EndMark(int32_t type) {
    if (!m_thread)
        return 0;
    return CloseMark(type + inid::kClassMarkStartBase, nullptr);
}

// Until the release, repeated calls return the same writer on the same table. If making the table
// fails, the writer is kept for another try and driver stays null.
int32_t InStoryWriteDriver::GetTableDriver(IInTableDriver *&driver) {
    driver = nullptr;
    if (!m_tableWriter && (m_tableWriter = psys::New<InTableWriteDriver>()) == nullptr)
        return ZTErr::ALLOCERR;
    if (!m_pendingTable) {
        if ((m_pendingTable = IxTabObjInImpl::New()) == nullptr)
            return ZTErr::ALLOCERR;
        m_tableWriter->SetTarget(m_pendingTable);
    }
    driver = m_tableWriter;
    return 0;
}

// Owns the object from the call on, so a failure deletes it, directly or with its run. Content
// released after "abc" in a thread starting at 0 is anchored at 3.
int32_t InStoryWriteDriver::Anchor(int16_t kind, IIxInlineObj *object) {
    const int32_t p = End();
    IxTextRunInline *run = psys::New<IxTextRunInline>(1, p, p, in_story_write_driver::kAnchorUnit);
    if (!run) {
        delete object;
        return ZTErr::ALLOCERR;
    }
    run->SetInlineObj(kind, object);
    if (int32_t rc = m_thread->AddInlineRun(run)) {
        // The run owns the object now.
        psys::Delete(run);
        return rc;
    }
    return 0;
}

int32_t InStoryWriteDriver::ReleaseTableDriver() {
    // The writer goes first, so that it does not outlive the table it writes into.
    psys::Delete(m_tableWriter);
    m_tableWriter = nullptr;
    IxTabObjInImpl *table = m_pendingTable;
    // Cleared before Anchor takes the table, so the destructor cannot delete it again and the next
    // GetTableDriver starts a new one.
    m_pendingTable = nullptr;
    if (!table)
        return 0;
    if (!m_thread || *table == IxTabObjInImpl()) {
        delete table;
        return 0;
    }
    return Anchor(in_story_write_driver::kTableInline, table);
}

int32_t InStoryWriteDriver::GetLayObjDriver(IInLayObjDriver *&driver) {
    driver = nullptr;
    if (!m_layObjWriter && (m_layObjWriter = psys::New<InLayObjWriteDriver>()) == nullptr)
        return ZTErr::ALLOCERR;
    if (!m_pendingLayObj) {
        if ((m_pendingLayObj = IxLayObjInImpl::New()) == nullptr)
            return ZTErr::ALLOCERR;
        m_layObjWriter->SetTarget(m_pendingLayObj);
    }
    driver = m_layObjWriter;
    return 0;
}

// Follows the order and ownership of ReleaseTableDriver; an object still equal to a default one
// leaves no anchor.
int32_t InStoryWriteDriver::ReleaseLayObjDriver() {
    psys::Delete(m_layObjWriter);
    m_layObjWriter = nullptr;
    IxLayObjInImpl *layObj = m_pendingLayObj;
    m_pendingLayObj = nullptr;
    if (!layObj)
        return 0;
    if (!m_thread || *layObj == IxLayObjInImpl()) {
        delete layObj;
        return 0;
    }
    return Anchor(in_story_write_driver::kLayObjInline, layObj);
}
