/*
 * Builds the content of a story thread from a sequence of Begin, End and text calls, after
 * SetStory or SetThread has named the destination. Styles and attributes first gather in four
 * templates, the current values at the write position, and WriteText turns a changed template into
 * a new run or lengthens the last one. Between the Begin and End of a style definition, added
 * attributes go to that style instead. Marks and hidden ranges wait in open lists that grow with
 * the text, and their End calls move them into the thread. Inline objects are filled through a
 * builder between Get and Release. BeginDocument empties the thread, and EndDocument takes out the
 * runs left without attributes.
 */
#include "interchange/ztxp/story/XpStoryWriteDriver.h"

#include "base/core/container/ZTKey64Arr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/value/ZTBlob.h"
#include "interchange/xp/attributes/XpAttributeHidden.h"
#include "interchange/xp/attributes/XpAttributeList.h"
#include "interchange/xp/attributes/XpAttributeTabSpec.h"
#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "interchange/xp/objects/IxBinaryObj.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "interchange/xp/styles/XpTextStyle.h"
#include "interchange/ztxp/drivers/IXpLayObjDriver.h"
#include "interchange/ztxp/drivers/IXpTabObjDriver.h"
#include "interchange/ztxp/story/XpStoryInlinePlayers.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeChar.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunString.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"

#include <new>

namespace {

// Ids of the attributes that hold the style name in the two style templates. Setting and ending a
// style must use the same id, or the name would not be found again.
constexpr int32_t kXpStoryParaStyleId = 55;
constexpr int32_t kXpStoryCharStyleId = 20;
// An attribute id like the two above, not a value; BeginParaKeepTogether stores 1 under it.
constexpr int32_t kXpStoryKeepTogetherOn = 4;

// Bits 5 to 7 of a range opcode are 010; every other opcode is a point item.
bool XpStoryIsRangeOpcode(int32_t opcode) {
    // Low bytes 0x40 to 0x5F are ranges: 0x45 gives 0x40 and is one, 0x65 gives 0x60 and is a
    // point. Higher bits are masked away, so 0x145 counts as a range too.
    return (opcode & 0xE0) == 0x40;
}

int32_t XpStoryCopyBytes(const uint8_t *data, int32_t length, ZTBuffer &bytes) {
    // No data is valid input: the buffer stays as the caller made it and the call succeeds.
    if (!data || length <= 0)
        return 0;
    return bytes.SetData(data, length) == 0 ? 0 : ZTErr::ALLOCERR;
}

// Moves the attribute at the index of one list to the end of another; deleted when it cannot move.
void XpStoryMoveAttribute(IxAttributeArr &from, int32_t index, IxAttributeArr &to) {
    // RemoveAt leaves the attribute without an owner, so from here it must end up in the other
    // list or be deleted.
    auto *attribute = static_cast<IxAttribute *>(from.RemoveAt(index));
    if (to.Add(attribute) != 0)
        delete attribute;
}

// Goes from the end to the front, so a deletion does not shift the items still to be visited.
template <class Arr> void XpStoryRemoveEmpty(Arr &list) {
    for (int32_t i = list.GetCount() - 1; i >= 0; --i)
        if (list.GetItem(i)->GetList().GetCount() == 0)
            list.DeleteItemAt(i);
}

// The builder of the inline object being filled: the first Get opens a new object (a builder left
// from an earlier one goes), the Gets after it hand out the same builder.
template <class Object, class Driver>
int32_t XpStoryOpenInline(Object *&open, Driver *&builder, Driver *&driver, Driver *(*make)(Object &)) {
    // Cleared first, so that a failing Get leaves the caller with null and not with an old
    // pointer.
    driver = nullptr;
    if (!open) {
        open = new (std::nothrow) Object();
        if (!open)
            return ZTErr::ALLOCERR;
        // The old builder was made for another object, so it cannot be used to fill the new one.
        delete builder;
        builder = nullptr;
    }
    if (!builder)
        builder = make(*open);
    // The object stays open when its builder cannot be made; a later Get tries again on the same
    // object.
    if (!builder)
        return ZTErr::ALLOCERR;
    driver = builder;
    return 0;
}

// Drops the builder and hands over the object it filled (none when none was open).
template <class Object, class Driver> Object *XpStoryCloseInline(Object *&open, Driver *&builder) {
    // The builder works on the object by reference, so it goes before the object is given to a
    // caller who may delete it.
    delete builder;
    builder = nullptr;
    Object *object = open;
    open = nullptr;
    return object;
}

} // namespace

// Builders are deleted ahead of the objects they fill. Style, table and layout object are still
// set here only if their End or Release never came.
XpStoryWriteDriver::~XpStoryWriteDriver() {
    delete m_tabObjBuilder;
    delete m_layObjBuilder;
    for (XpTextRunAttribute *t : m_templates)
        psys::Delete(t);
    psys::Delete(m_openStyle);
    delete m_openTable;
    delete m_openLayObj;
}

// Null detaches the driver: with no thread, the writing calls store nothing.
void XpStoryWriteDriver::SetStory(XpStory *story) {
    m_story = story;
    m_thread = story ? &story->GetThread() : nullptr;
}

// A bare thread has no frame list, so WriteFrameIdList does nothing after this call.
void XpStoryWriteDriver::SetThread(XpStoryThread *thread) {
    m_story = nullptr;
    m_thread = thread;
}

// The position the next character will take, one past the last written: start 0 and length 5 give
// 5. Needs a thread; callers test for it first.
int32_t XpStoryWriteDriver::Position() const {
    return m_thread->GetStart() + m_thread->GetLength();
}

// Pairs each template with the run list of the thread that receives its copies. The default branch
// serves kCharAttr. Needs a thread.
XpTextRunAttributeArr &XpStoryWriteDriver::ListOf(Template which) {
    switch (which) {
    case kParaStyle:
        return m_thread->GetParaStyleRuns();
    case kCharStyle:
        return m_thread->GetCharStyleRuns();
    case kParaAttr:
        return m_thread->GetParaAttrRuns();
    default:
        return m_thread->GetCharAttrRuns();
    }
}

// Like the other New methods below, returns null when memory runs out. AddAttribute accepts that
// null and reports it, so calls can be nested without a test in between.
IxAttribute *XpStoryWriteDriver::NewByte(int32_t id, uint8_t value) {
    auto *a = new (std::nothrow) IxAttributeChar(id);
    if (a)
        a->SetValue(value);
    return a;
}

IxAttribute *XpStoryWriteDriver::NewShort(int32_t id, int16_t value) {
    auto *a = new (std::nothrow) IxAttributeShort(id);
    if (a)
        a->SetValue(value);
    return a;
}

IxAttribute *XpStoryWriteDriver::NewLong(int32_t id, int32_t value) {
    auto *a = new (std::nothrow) IxAttributeLong(id);
    if (a)
        a->SetValue(value);
    return a;
}

IxAttribute *XpStoryWriteDriver::NewDouble(int32_t id, double value) {
    auto *a = new (std::nothrow) IxAttributeDouble(id);
    if (a)
        a->SetValue(value);
    return a;
}

IxAttribute *XpStoryWriteDriver::NewName(int32_t id, const ZTWString &name) {
    return NewIdName(id, name, 0);
}

// Number and name are stored side by side; NewName passes 0 for callers that know the name alone.
IxAttribute *XpStoryWriteDriver::NewIdName(int32_t id, const ZTWString &name, int32_t number) {
    auto *a = new (std::nothrow) IxAttributeIdName(id);
    if (a) {
        a->SetName(name);
        a->SetNumber(number);
    }
    return a;
}

IxAttribute *XpStoryWriteDriver::NewTabs(int32_t id, const XpTabSpec &tabs) {
    auto *a = new (std::nothrow) XpAttributeTabSpec(id);
    if (a)
        a->GetTabSpec().Assign(tabs);
    return a;
}

// Owns the attribute from the call on: it is in the template afterwards or deleted. No run is made
// yet, so several changes at one position end in a single run when text comes.
int32_t XpStoryWriteDriver::AddToTemplate(Template which, IxAttribute *attribute) {
    XpTextRunAttribute *&t = m_templates[which];
    const int32_t p = Position();
    if (!t) {
        t = psys::New<XpTextRunAttribute>(p, p);
        if (!t) {
            delete attribute;
            return ZTErr::ALLOCERR;
        }
    }
    // A template that already existed still carries the position of its last change. WriteText
    // copies start and end along with the attributes, so they must be brought up to date here.
    t->SetStart(p);
    t->SetEnd(p);
    if (int32_t rc = XpAttributeList::Add(*t, attribute)) {
        delete attribute;
        return rc;
    }
    m_changed[which] = true;
    return 0;
}

// The common entry for new attributes, which takes ownership in every outcome. Null stands for a
// failed allocation of the caller.
int32_t XpStoryWriteDriver::AddAttribute(Template which, IxAttribute *attribute) {
    if (!attribute)
        return ZTErr::ALLOCERR;
    if (!m_thread) {
        // Without a destination the attribute is dropped, and that counts as success.
        delete attribute;
        return 0;
    }
    // An open definition takes the attribute for itself. The templates stay unchanged, so defining
    // a style does not affect the text that follows.
    if (m_openStyle) {
        const int32_t rc =
            which == kCharAttr ? m_openStyle->AddCharAttr(attribute) : m_openStyle->AddParaAttr(attribute);
        if (rc)
            delete attribute;
        return rc;
    }
    return AddToTemplate(which, attribute);
}

int32_t XpStoryWriteDriver::AddCharAttribute(IxAttribute *attribute) {
    return AddAttribute(kCharAttr, attribute);
}

int32_t XpStoryWriteDriver::AddParaAttribute(IxAttribute *attribute) {
    return AddAttribute(kParaAttr, attribute);
}

// Takes the attribute out of the current values. The run already in the thread is a separate copy
// and keeps it, so earlier text is not affected.
int32_t XpStoryWriteDriver::EndInTemplate(Template which, int32_t id) {
    XpTextRunAttribute *t = m_templates[which];
    if (!m_thread || !t)
        return 0;
    const int32_t p = Position();
    t->SetStart(p);
    t->SetEnd(p);
    int32_t index = -1;
    if (XpAttributeList::FindById(*t, id, &index))
        DeleteAttributeAt(t->GetList(), index);
    // Set even when the id was not found; the next text then starts a new run with the same
    // values.
    m_changed[which] = true;
    return 0;
}

int32_t XpStoryWriteDriver::EndCharAttribute(int32_t id) {
    return EndInTemplate(kCharAttr, id);
}

int32_t XpStoryWriteDriver::EndParaAttribute(int32_t id) {
    return EndInTemplate(kParaAttr, id);
}

// Changes the name within the attribute already held, so a second style replaces the first without
// an End between them. Otherwise a new attribute is added with number 0.
int32_t XpStoryWriteDriver::SetStyleName(Template which, int32_t id, const ZTWString &name) {
    if (!m_thread)
        return 0;
    if (XpTextRunAttribute *t = m_templates[which]) {
        IxAttribute *a = XpAttributeList::FindById(*t, id);
        if (a && a->GetType() == IxAttributeType::IdName) {
            const int32_t p = Position();
            t->SetStart(p);
            t->SetEnd(p);
            static_cast<IxAttributeIdName *>(a)->SetName(name);
            m_changed[which] = true;
            return 0;
        }
    }
    IxAttribute *a = NewName(id, name);
    if (!a)
        return ZTErr::ALLOCERR;
    return AddToTemplate(which, a);
}

int32_t XpStoryWriteDriver::BeginDocument(int32_t) {
    if (m_thread)
        ZTDiscard(m_thread->Clear(), "clearing only empties and returns 0");
    return 0;
}

int32_t XpStoryWriteDriver::EndDocument(int32_t) {
    if (!m_thread)
        return 0;
    // Style runs stay even when empty: an ended character style leaves such a run.
    XpStoryRemoveEmpty(m_thread->GetCharAttrRuns());
    XpStoryRemoveEmpty(m_thread->GetParaAttrRuns());
    IxTextRunMarkArr &marks = m_thread->GetMarkRuns();
    for (int32_t i = marks.GetCount() - 1; i >= 0; --i)
        if (marks.GetAt(i)->GetAttributeCount() == 0)
            marks.DeleteAt(i);
    XpStoryRemoveEmpty(m_thread->GetHiddenRuns());
    return 0;
}

int32_t XpStoryWriteDriver::BeginStyleDef(XpTextStyle *style) {
    // Null means that the caller's allocation failed, which is reported here for both kinds of
    // style.
    if (!style)
        return ZTErr::ALLOCERR;
    // A definition that was never ended is discarded when the next one begins.
    psys::Delete(m_openStyle);
    m_openStyle = style;
    return 0;
}

// Related styles are recorded by name, with their ids set to 0. The style joins the thread's list
// only at its End.
int32_t XpStoryWriteDriver::BeginParaStyleDef(const ZTWString &name, const ZTWString &baseStyle,
                                              const ZTWString &nextStyle, const ZTWString &charStyle, int16_t key,
                                              int16_t modifiers) {
    if (!m_thread)
        return 0;
    auto *style = psys::New<XpTextStyle>();
    if (style) {
        style->SetName(name);
        style->SetBaseStyleName(baseStyle);
        style->SetBaseStyleId(0);
        style->SetNextStyleName(nextStyle);
        style->SetNextStyleId(0);
        style->SetCharStyleName(charStyle);
        style->SetCharStyleId(0);
        style->SetKey(static_cast<uint16_t>(key));
        style->SetModifiers(static_cast<uint16_t>(modifiers));
    }
    m_openStyleIsPara = true;
    return BeginStyleDef(style);
}

int32_t XpStoryWriteDriver::BeginCharStyleDef(const ZTWString &name, const ZTWString &baseStyle, int16_t key,
                                              int16_t modifiers) {
    if (!m_thread)
        return 0;
    auto *style = psys::New<XpTextStyle>();
    if (style) {
        style->SetName(name);
        style->SetBaseStyleName(baseStyle);
        style->SetBaseStyleId(0);
        style->SetKey(static_cast<uint16_t>(key));
        style->SetModifiers(static_cast<uint16_t>(modifiers));
    }
    m_openStyleIsPara = false;
    return BeginStyleDef(style);
}

int32_t XpStoryWriteDriver::EndStyleDef(bool para) {
    if (!m_thread || !m_openStyle)
        return 0;
    // The End call chooses the list, not the Begin call.
    XpTextStyleArr &list = para ? m_thread->GetParaStyleDefs() : m_thread->GetCharStyleDefs();
    XpTextStyle *style = m_openStyle;
    // Cleared before the Add, so attributes go to the templates again and the style has one owner
    // even if the Add fails.
    m_openStyle = nullptr;
    if (list.Add(style) != 0) {
        psys::Delete(style);
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t XpStoryWriteDriver::EndParaStyleDef(const ZTWString &) {
    return EndStyleDef(true);
}

int32_t XpStoryWriteDriver::EndCharStyleDef(const ZTWString &) {
    return EndStyleDef(false);
}

// Appends text at the current position. Changed templates become runs first, then the string run
// is added, then the ends of runs and open items are moved, and the length grows last because
// Position depends on it.
int32_t XpStoryWriteDriver::WriteText(const ZTWString &text) {
    const int32_t n = text.GetLength();
    // Empty text leaves pending changes pending. An attribute begun and ended with no text between
    // them therefore never reaches the thread as a run.
    if (!m_thread || n == 0)
        return 0;
    const int32_t p = Position();
    // Run ends are inclusive: at position 5, three characters take 5 to 7.
    const int32_t last = p + n - 1;
    bool fresh[kTemplates] = {};
    for (Template which : {kParaStyle, kCharStyle, kParaAttr, kCharAttr}) {
        if (!m_changed[which])
            continue;
        // A changed flag is set only where the template exists, so the pointer needs no test. A
        // copy is stored because the template goes on changing with later calls.
        XpTextRunAttribute *copy = psys::New<XpTextRunAttribute>(*m_templates[which]);
        if (!copy)
            return ZTErr::ALLOCERR;
        if (ListOf(which).Add(copy) != 0) {
            psys::Delete(copy);
            return ZTErr::ALLOCERR;
        }
        // Cleared only after the copy is in the list, so a failed copy stays pending.
        m_changed[which] = false;
        fresh[which] = true;
    }
    auto *run = psys::New<IxTextRunString>(p, last);
    if (!run)
        return ZTErr::ALLOCERR;
    run->SetText(text);
    if (m_thread->GetStringRuns().Add(run) != 0) {
        psys::Delete(run);
        return ZTErr::ALLOCERR;
    }
    for (Template which : {kParaStyle, kCharStyle, kParaAttr, kCharAttr}) {
        XpTextRunAttributeArr &list = ListOf(which);
        if (list.GetCount() == 0)
            continue;
        XpTextRunAttribute *tail = list.GetItem(list.GetCount() - 1);
        // A fresh run still ends at the position of its change, so adding the length would go one
        // too far: at 5 with three characters, 5 + 3 is 8 while the last is 7. An older run ending
        // at 4 gives 4 + 3 = 7.
        tail->SetEnd(fresh[which] ? last : tail->GetEnd() + n);
    }
    // Marks and hidden ranges that are still open cover the new text as well; their ends stop
    // moving in the thread once End has stored them there.
    for (int32_t i = 0; i < m_openMarks.GetCount(); ++i)
        m_openMarks.GetAt(i)->end = last;
    for (int32_t i = 0; i < m_openHidden.GetCount(); ++i)
        m_openHidden.GetItem(i)->SetEnd(last);
    m_thread->SetLength(m_thread->GetLength() + n);
    return 0;
}

int32_t XpStoryWriteDriver::SetParaStyle(const ZTWString &name) {
    return SetStyleName(kParaStyle, kXpStoryParaStyleId, name);
}

int32_t XpStoryWriteDriver::BeginCharStyle(const ZTWString &name) {
    return SetStyleName(kCharStyle, kXpStoryCharStyleId, name);
}

int32_t XpStoryWriteDriver::EndCharStyle() {
    return EndInTemplate(kCharStyle, kXpStoryCharStyleId);
}

// Stores four separate paragraph attributes. The first failure returns, and those added before it
// stay.
int32_t XpStoryWriteDriver::BeginParaKeepTogether(uint8_t all, int16_t start, int16_t end) {
    if (int32_t rc = AddParaAttribute(NewByte(kXpStoryKeepTogetherOn, 1)))
        return rc;
    if (int32_t rc = AddParaAttribute(NewByte(5, all)))
        return rc;
    if (int32_t rc = AddParaAttribute(NewShort(21, start)))
        return rc;
    return AddParaAttribute(NewShort(22, end));
}

// Repeats are kept: the list is the frames in the order given.
int32_t XpStoryWriteDriver::WriteFrameIdList(const ZTKey64Arr &ids) {
    if (!m_story)
        return 0;
    // The old list is replaced, not extended. If an Add fails, the ids before it remain in the
    // story.
    IxUIDRefList &frames = m_story->GetFrames();
    while (frames.GetCount() > 0)
        frames.RemoveAt(frames.GetCount() - 1);
    for (int32_t i = 0; i < ids.GetCount(); ++i)
        if (int32_t rc = frames.Add(IxUIDRef(0, ids.GetAt(i))))
            return rc;
    return 0;
}

// Puts the object at the current position without changing the length here, so the next text
// starts at the same position. Takes ownership of the object, also on failure.
int32_t XpStoryWriteDriver::AddInline(int16_t kind, IIxInlineObj *object) {
    const int32_t p = Position();
    auto *run = psys::New<IxTextRunInline>(2, p, p, static_cast<int16_t>(35));
    if (!run) {
        delete object;
        return ZTErr::ALLOCERR;
    }
    // From here the run holds the object, so the failure path below deletes just the run.
    run->SetInlineObj(kind, object);
    if (m_thread->AddInlineRun(run) != 0) {
        psys::Delete(run);
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t XpStoryWriteDriver::InlineBinaryObject(ZTBlob &blob) {
    if (!m_thread || blob.IsEmpty())
        return 0;
    auto *object = new (std::nothrow) IxBinaryObj();
    if (!object)
        return ZTErr::ALLOCERR;
    ZTBuffer bytes;
    ZTBufferWriter writer(bytes);
    if (int32_t rc = blob.Write(writer)) {
        delete object;
        return rc;
    }
    // The length comes from the writer's position, the number of bytes written, and not from the
    // size of the buffer.
    if (object->GetBinary().SetData(bytes.GetData(), static_cast<uint32_t>(writer.GetPosition())) != 0) {
        delete object;
        return ZTErr::ALLOCERR;
    }
    return AddInline(3, object);
}

// Opens a mark at the current position. Marks beginning at the same position share one open run,
// and a type is held once in it: a repeat replaces the buffer.
int32_t XpStoryWriteDriver::BeginMark(IxStorageData &mark) {
    if (!m_thread)
        return 0;
    const int32_t p = Position();
    // The last open run is enough to look at, since runs are added in the order of the text and a
    // run starting here would be the newest.
    IxTextRunMark *open = m_openMarks.GetCount() ? m_openMarks.GetAt(m_openMarks.GetCount() - 1) : nullptr;
    if (!open || open->start != p) {
        open = psys::New<IxTextRunMark>(p, p);
        if (!open)
            return ZTErr::ALLOCERR;
        if (m_openMarks.Add(open) != 0) {
            psys::Delete(open);
            return ZTErr::ALLOCERR;
        }
    }
    if (int32_t rc = mark.Read())
        return rc;
    // Type and buffer are taken after Read has succeeded, not before.
    const int32_t type = mark.GetType();
    if (IxAttribute *held = open->FindAttribute(type)) {
        if (held->GetType() == IxAttributeType::Buffer)
            static_cast<IxAttributeBuffer *>(held)->SetBuffer(mark.GetBuffer());
        return 0;
    }
    auto *attribute = new (std::nothrow) IxAttributeBuffer(type);
    if (!attribute)
        return ZTErr::ALLOCERR;
    attribute->SetBuffer(mark.GetBuffer());
    if (open->AddAttribute(attribute) != 0) {
        delete attribute;
        return ZTErr::ALLOCERR;
    }
    return 0;
}

// Closes a type in every open run that holds it, not just the newest. A type begun at 2 and again
// at 5, ended after position 7, yields the ranges 2 to 7 and 5 to 7. Null data keeps the buffer
// given at Begin.
int32_t XpStoryWriteDriver::EndMarks(int32_t type, const ZTBuffer *data) {
    for (int32_t i = 0; i < m_openMarks.GetCount(); ++i) {
        IxTextRunMark *open = m_openMarks.GetAt(i);
        int32_t held = -1;
        IxAttribute *attribute = open->FindAttribute(type, &held);
        if (!attribute)
            continue;
        if (data && attribute->GetType() == IxAttributeType::Buffer)
            static_cast<IxAttributeBuffer *>(attribute)->SetBuffer(*data);
        int32_t at = 0;
        // Looks for a stored run with exactly this range to share; without one, the index says
        // where a new run goes.
        IxTextRunMark *run = m_thread->FindMarkRun(open->start, open->end, &at);
        if (run && run->FindAttribute(type)) {
            // The stored run already has this type for the same range, so the open attribute is
            // dropped and the stored one wins.
            open->RemoveAttribute(held);
            continue;
        }
        if (!run) {
            run = psys::New<IxTextRunMark>(open->start, open->end);
            if (!run)
                return ZTErr::ALLOCERR;
            if (m_thread->InsertMarkRun(at, run) != 0) {
                psys::Delete(run);
                return ZTErr::ALLOCERR;
            }
        }
        // The open run stays in its list even when this empties it; later searches by type pass
        // over it.
        XpStoryMoveAttribute(open->attributes, held, run->attributes);
    }
    return 0;
}

int32_t XpStoryWriteDriver::EndMark(IxStorageData &mark) {
    if (!m_thread)
        return 0;
    // Write comes before the buffer is handed on, because that buffer replaces the one stored at
    // Begin.
    if (int32_t rc = mark.Write())
        return rc;
    return EndMarks(mark.GetType(), &mark.GetBuffer());
}

int32_t XpStoryWriteDriver::EndMarkOfType(int32_t type) {
    return m_thread ? EndMarks(type, nullptr) : 0;
}

// A range item waits in the open list for its End, while a point item goes straight into the
// thread. In both cases a repeat of the opcode at the same position is ignored and the first data
// kept, unlike marks, where the later buffer wins.
int32_t XpStoryWriteDriver::BeginHidden(int32_t opcode, const uint8_t *data, int32_t length) {
    if (!m_thread)
        return 0;
    const int32_t p = Position();
    ZTBuffer bytes;
    if (int32_t rc = XpStoryCopyBytes(data, length, bytes))
        return rc;
    if (XpStoryIsRangeOpcode(opcode)) {
        const int32_t n = m_openHidden.GetCount();
        // Range items begun at one position share an open run, found as in BeginMark.
        XpTextRunAttribute *open = n ? m_openHidden.GetItem(n - 1) : nullptr;
        if (!open || open->GetStart() != p) {
            open = psys::New<XpTextRunAttribute>(p, p);
            if (!open)
                return ZTErr::ALLOCERR;
            if (m_openHidden.Add(open) != 0) {
                psys::Delete(open);
                return ZTErr::ALLOCERR;
            }
        }
        if (XpAttributeList::FindById(*open, opcode))
            return 0;
        auto *hidden = new (std::nothrow) XpAttributeHidden(opcode);
        if (!hidden || hidden->SetBeginData(bytes) != 0) {
            delete hidden;
            return ZTErr::ALLOCERR;
        }
        if (int32_t rc = XpAttributeList::Add(*open, hidden)) {
            delete hidden;
            return rc;
        }
        return 0;
    }
    int32_t at = 0;
    // A point has equal start and end, and points at the same position share one stored run.
    XpTextRunAttribute *run = m_thread->FindHiddenRun(p, p, &at);
    if (run && XpAttributeList::FindById(*run, opcode))
        return 0;
    auto *point = new (std::nothrow) IxAttributeBuffer(opcode);
    if (!point)
        return ZTErr::ALLOCERR;
    point->SetBuffer(bytes);
    if (!run) {
        run = psys::New<XpTextRunAttribute>(p, p);
        if (!run || m_thread->InsertHiddenRun(at, run) != 0) {
            // The run is null here if its allocation was what failed.
            psys::Delete(run);
            delete point;
            return ZTErr::ALLOCERR;
        }
    }
    if (int32_t rc = XpAttributeList::Add(*run, point)) {
        // A run inserted just before stays in the thread without attributes; EndDocument removes
        // it.
        delete point;
        return rc;
    }
    return 0;
}

// Works like EndMarks: the opcode is closed in each open run holding it, and a stored run of the
// same range is shared. A point opcode finds nothing here, as its item never was in the open list.
int32_t XpStoryWriteDriver::EndHidden(int32_t opcode, const uint8_t *data, int32_t length) {
    if (!m_thread)
        return 0;
    ZTBuffer bytes;
    if (int32_t rc = XpStoryCopyBytes(data, length, bytes))
        return rc;
    for (int32_t i = 0; i < m_openHidden.GetCount(); ++i) {
        XpTextRunAttribute *open = m_openHidden.GetItem(i);
        int32_t held = -1;
        IxAttribute *attribute = XpAttributeList::FindById(*open, opcode, &held);
        if (!attribute)
            continue;
        int32_t at = 0;
        XpTextRunAttribute *run = m_thread->FindHiddenRun(open->GetStart(), open->GetEnd(), &at);
        if (run && XpAttributeList::FindById(*run, opcode)) {
            DeleteAttributeAt(open->GetList(), held);
            continue;
        }
        if (!run) {
            run = psys::New<XpTextRunAttribute>(open->GetStart(), open->GetEnd());
            if (!run || m_thread->InsertHiddenRun(at, run) != 0) {
                psys::Delete(run);
                return ZTErr::ALLOCERR;
            }
        }
        // The end data joins the begin data in the same attribute, before the move, while the open
        // run still owns it.
        if (attribute->GetType() == IxAttributeType::XpHidden &&
            static_cast<XpAttributeHidden *>(attribute)->SetEndData(bytes) != 0)
            return ZTErr::ALLOCERR;
        XpStoryMoveAttribute(open->GetList(), held, run->GetList());
    }
    return 0;
}

// Takes the object in every case. An object left empty produces no run, so a Get and Release with
// nothing between them leaves no trace in the thread.
int32_t XpStoryWriteDriver::AddFilledInline(int16_t kind, IIxInlineObj *object) {
    if (!object)
        return 0;
    if (!m_thread || object->IsEmpty()) {
        delete object;
        return 0;
    }
    // A failed allocation is not reported to the caller: Release returns 0 and the text goes on
    // without the object.
    ZTDiscard(AddInline(kind, object),
              "an inline run that cannot be allocated drops the object, which AddInline deletes");
    return 0;
}

// Works without a thread too: the caller can fill the object, and the Release discards it.
int32_t XpStoryWriteDriver::GetTabObjDriver(IXpTabObjDriver *&driver) {
    return XpStoryOpenInline(m_openTable, m_tabObjBuilder, driver, XpNewTabObjBuilder);
}

// The close runs first and clears both members, so the next Get starts a new table. With nothing
// open it yields null, which AddFilledInline accepts.
int32_t XpStoryWriteDriver::ReleaseTabObjDriver() {
    return AddFilledInline(2, XpStoryCloseInline(m_openTable, m_tabObjBuilder));
}

int32_t XpStoryWriteDriver::GetLayObjDriver(IXpLayObjDriver *&driver) {
    return XpStoryOpenInline(m_openLayObj, m_layObjBuilder, driver, XpNewLayObjBuilder);
}

int32_t XpStoryWriteDriver::ReleaseLayObjDriver() {
    return AddFilledInline(1, XpStoryCloseInline(m_openLayObj, m_layObjBuilder));
}
