/*
 * Keeps an inline object together with its inline kind and moves both through copying, comparison
 * and tagged storage. SetInlineObj is the common way in for new objects and for clearing, so the
 * old object is deleted there. Reading makes the object from the run's library kind, which is not
 * in the stream and must therefore be right before ReadValues is called.
 */
#include "ix/objects/IxTextRunInline.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "ix/objects/IIxInlineObj.h"
#include "ix/objects/IxInlineObjFactory.h"

namespace IxTextRunInlineStream {
// These numbers are stored in the stream; ReadValues rejects a tag it does not know, so changing
// one breaks existing data.
enum : uint16_t { kStart = 401, kEnd = 402, kObject = 403, kType = 404, kPlaceholder = 405 };
}

IxTextRunInline::IxTextRunInline(const IxTextRunInline &other)
    : ZTStruct(), hostKind(other.hostKind), start(0), end(0), placeholder(0) {
    *this = other;
}

IxTextRunInline::~IxTextRunInline() {
    delete m_object;
}

IxTextRunInline &IxTextRunInline::operator=(const IxTextRunInline &other) {
    // Needed because the code below deletes the held object, which on self-assignment would also
    // be the source.
    if (this == &other)
        return *this;
    hostKind = other.hostKind;
    start = other.start;
    end = other.end;
    placeholder = other.placeholder;
    delete m_object;
    m_object = nullptr;
    // The kind stays 0 until a copy exists, so a failed copy leaves no kind without an object.
    type = 0;
    IIxInlineObj *copy = nullptr;
    if (other.m_object && IxInlineObjFactory::Copy(other.type, other.m_object, copy) == 0) {
        m_object = copy;
        type = other.type;
    }
    return *this;
}

// The range, the placeholder and the library kind are kept.
int32_t IxTextRunInline::Clear() {
    SetInlineObj(0, nullptr);
    return m_error = 0;
}

bool IxTextRunInline::IsEmpty() const {
    return type == 0 && !m_object;
}

bool IxTextRunInline::IsEqual(const IxTextRunInline &other) const {
    if (hostKind != other.hostKind || start != other.start || end != other.end || type != other.type ||
        placeholder != other.placeholder)
        return false;
    return type == 0 || IxInlineObjFactory::Compare(type, m_object, other.m_object);
}

void IxTextRunInline::SetInlineObj(int16_t inlineType, IIxInlineObj *object) {
    // Passing the object already held changes its kind without deleting it.
    if (object != m_object)
        delete m_object;
    m_object = object;
    type = inlineType;
}

IIxInlineObj *IxTextRunInline::TakeInlineObj() {
    IIxInlineObj *object = m_object;
    m_object = nullptr;
    type = 0;
    return object;
}

int32_t IxTextRunInline::ReadValues(ZTTagReader &reader) {
    using namespace IxTextRunInlineStream;
    SetInlineObj(0, nullptr);
    // The kind is held back until an object arrives. A 404 without a following 403 leaves the run
    // at kind 0, and a 404 after the object does not change that object's kind.
    int16_t pendingType = IxInlineObjType::LayObj;
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case kStart:
            member = reader.ReadLong(start);
            break;
        case kEnd:
            member = reader.ReadLong(end);
            break;
        case kType:
            member = reader.ReadShort(pendingType);
            break;
        case kObject: {
            IIxInlineObj *object = nullptr;
            member = IxInlineObjFactory::Create(hostKind, pendingType, object);
            if (member != 0)
                break;
            // The run takes ownership before the object's data is read, so a failed read is
            // cleaned up by the reset after the loop. A second 403 replaces the first object.
            SetInlineObj(pendingType, object);
            ZTStruct *data = object->GetData();
            member = data ? reader.ReadStruct(*data) : reader.SkipValue();
            break;
        }
        case kPlaceholder:
            member = reader.ReadShort(placeholder);
            break;
        default:
            member = ZTErr::SQL_BLSTRUCT;
            break;
        }
        return member;
    });
    // The loop reports its normal end as 1, not 0; any other result discards the object and is
    // kept as the error.
    if (rc != 1) {
        SetInlineObj(0, nullptr);
        m_error = rc;
    }
    return rc;
}

int32_t IxTextRunInline::WriteValues(ZTTagWriter &writer) {
    using namespace IxTextRunInlineStream;
    int32_t rc = writer.WriteLong(kStart, start);
    if (rc == 0)
        rc = writer.WriteLong(kEnd, end);
    // The kind must precede the object, since the reader needs it to make one.
    if (rc == 0)
        rc = writer.WriteShort(kType, type);
    if (rc == 0 && m_object) {
        ZTStruct *data = m_object->GetData();
        if (data)
            rc = writer.WriteStruct(kObject, *data);
    }
    if (rc == 0)
        rc = writer.WriteShort(kPlaceholder, placeholder);
    return m_error = rc;
}
