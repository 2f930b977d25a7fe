#include "ix/objects/IxTextRunInline.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTTagReader.h"
#include "base/core/stream/ZTTagWriter.h"
#include "ix/objects/IIxInlineObj.h"
#include "ix/objects/IxInlineObjFactory.h"

IxTextRunInline::IxTextRunInline(int32_t libKind, int32_t first, int32_t last, char16_t placeholder)
    : first(first), last(last), placeholder(placeholder), m_libKind(libKind) {}

IxTextRunInline::IxTextRunInline(const IxTextRunInline &other) : ZTStruct(), m_libKind(other.m_libKind) {
    CopyFrom(other);
}

IxTextRunInline &IxTextRunInline::operator=(const IxTextRunInline &other) {
    if (this != &other)
        CopyFrom(other);
    return *this;
}

IxTextRunInline::~IxTextRunInline() {
    delete m_object;
}

void IxTextRunInline::CopyFrom(const IxTextRunInline &other) {
    m_libKind = other.m_libKind;
    first = other.first;
    last = other.last;
    placeholder = other.placeholder;
    SetInlineObj(0, nullptr);
    if (other.m_object) {
        if (IIxInlineObj *copy = IxInlineObjFactory::Copy(other.m_inlineKind, *other.m_object))
            SetInlineObj(other.m_inlineKind, copy);
    }
}

void IxTextRunInline::SetInlineObj(int16_t kind, IIxInlineObj *object) {
    if (object != m_object)
        delete m_object;
    m_object = object;
    m_inlineKind = kind;
}

int32_t IxTextRunInline::IsEqual(const IxTextRunInline &other) const {
    if (m_libKind != other.m_libKind || first != other.first || last != other.last ||
        m_inlineKind != other.m_inlineKind || placeholder != other.placeholder)
        return 0;
    if (m_inlineKind == 0)
        return 1;
    return IxInlineObjFactory::Compare(m_inlineKind, m_object, other.m_object);
}

int32_t IxTextRunInline::Clear() {
    SetInlineObj(0, nullptr);
    return m_error = 0;
}

int32_t IxTextRunInline::IsDefault() const {
    return m_inlineKind == 0 && !m_object ? 1 : 0;
}

int32_t IxTextRunInline::ReadValues(ZTTagReader &reader) {
    Clear();
    // A value under 403 without a kind before it is a layout object.
    int16_t kind = 1;
    int32_t rc = 0;
    while (rc == 0) {
        int16_t tag = 0;
        uint16_t textLength = 0;
        rc = reader.ReadTag(tag, textLength);
        if (rc != 0)
            break;
        switch (tag) {
        case 401:
            rc = reader.ReadLong(first);
            break;
        case 402:
            rc = reader.ReadLong(last);
            break;
        case 404:
            rc = reader.ReadShort(kind);
            break;
        case 403: {
            IIxInlineObj *object = nullptr;
            rc = IxInlineObjFactory::Create(m_libKind, kind, object);
            ZTStruct *value = object ? object->GetData() : nullptr;
            if (rc == 0 && !value) {
                delete object;
                rc = ZTErr::ALLOCERR;
            }
            if (rc != 0) {
                (void)reader.SkipValue();
                break;
            }
            SetInlineObj(kind, object);
            rc = reader.ReadStruct(*value);
            break;
        }
        case 405: {
            int16_t unit = 0;
            rc = reader.ReadShort(unit);
            placeholder = static_cast<char16_t>(static_cast<uint16_t>(unit));
            break;
        }
        default:
            (void)reader.SkipValue();
            rc = ZTErr::SQL_BLSTRUCT;
            break;
        }
    }
    if (rc != 1)
        Clear();
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t IxTextRunInline::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(401, first);
    if (rc == 0)
        rc = writer.WriteLong(402, last);
    if (rc == 0)
        rc = writer.WriteShort(404, m_inlineKind);
    if (rc == 0 && m_object) {
        if (ZTStruct *value = m_object->GetData())
            rc = writer.WriteStruct(403, *value);
    }
    if (rc == 0)
        rc = writer.WriteShort(405, static_cast<int16_t>(placeholder));
    return m_error = rc;
}
