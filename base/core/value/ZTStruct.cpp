/*
 * Keeps a structure as a list of typed member records, filled from the tagged stream and written
 * back in list order. Read puts a tag reader over the plain reader, and ReadValues lets the member
 * loop pass each id to ReadMember; a nested structure comes back to ReadValues through the tag
 * reader's ReadStruct. Write runs WriteValues and then adds the end marker. A record's type
 * decides which union field is valid, how it is written and how it is freed, so type and value
 * must be set together.
 */
#include "base/core/value/ZTStruct.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagStream.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "platform/sys/Memory.h"

namespace {
// Byte members up to this size are read straight into their block; longer ones are collected
// piece by piece, so that a damaged count never allocates more than the data holds.
constexpr uint32_t kDirectBytes = 16384;
} // namespace

// --- _ZTStructValue -------------------------------------------------------------------------

_ZTStructValue::~_ZTStructValue() {
    // The union does not know its own content; the type picks the cast, and with it the right
    // destructor. Numbers and a record still at type 0 own nothing and fall to the default.
    switch (type) {
    case ZTTagType::Chars:
        psys::Delete(static_cast<ZTString *>(value.object));
        break;
    case ZTTagType::Struct:
        psys::Delete(static_cast<ZTStruct *>(value.object));
        break;
    case ZTTagType::Bytes:
        psys::Delete(static_cast<ZTBinary *>(value.object));
        break;
    case ZTTagType::Unused:
        psys::Free(value.object);
        break;
    case ZTTagType::WString:
        psys::Delete(static_cast<ZTWString *>(value.object));
        break;
    default:
        break;
    }
}

// The type test in these four getters keeps the bits of a number from being taken for a pointer.
ZTString *_ZTStructValue::GetString() const {
    return type == ZTTagType::Chars ? static_cast<ZTString *>(value.object) : nullptr;
}
ZTStruct *_ZTStructValue::GetStruct() const {
    return type == ZTTagType::Struct ? static_cast<ZTStruct *>(value.object) : nullptr;
}
ZTBinary *_ZTStructValue::GetBinary() const {
    return type == ZTTagType::Bytes ? static_cast<ZTBinary *>(value.object) : nullptr;
}
ZTWString *_ZTStructValue::GetWString() const {
    return type == ZTTagType::WString ? static_cast<ZTWString *>(value.object) : nullptr;
}

// --- _ZTStructValueArr ----------------------------------------------------------------------

_ZTStructValueArr::~_ZTStructValueArr() {
    FreeAll();
}

// The count stays as it is here, so each slot is set to null to keep a freed record from being
// reached again.
void _ZTStructValueArr::FreeAll() {
    for (int32_t i = 0; i < m_count; ++i) {
        psys::Delete(static_cast<_ZTStructValue *>(m_items[i]));
        m_items[i] = nullptr;
    }
}

// Any new size, a larger one too, drops the records held now.
void _ZTStructValueArr::SetSize(int32_t n) {
    FreeAll();
    ZTPtrArr::SetSize(n);
}

// --- ZTStruct -------------------------------------------------------------------------------

ZTStruct::ZTStruct() : m_version(ZTTagStreamGetDefaultVersion()) {}

ZTStruct::~ZTStruct() = default;

// Nested structures go with their records, level by level, through the record destructor.
int32_t ZTStruct::Clear() {
    m_members.SetSize(0);
    return m_error = 0;
}

// WriteObjectToBlobMode therefore serialises a structure without members too, and its value holds
// at least the end marker.
bool ZTStruct::IsEmpty() const {
    return false;
}

int32_t ZTStruct::Read(ZTReader &reader) {
    ZTTagReader tags(reader);
    int32_t rc = ReadValues(tags);
    // The end marker and the plain end of the data both end a top-level structure.
    if (rc == 1)
        rc = 0;
    // After an error the members read before it stay in the list.
    return m_error = rc;
}

int32_t ZTStruct::Write(ZTWriter &writer) {
    ZTTagWriter tags(writer);
    tags.SetChecksumPass(m_checksumPass);
    int32_t rc = WriteValues(tags);
    // The end marker is written only behind a full set of members; after an error the stream stays
    // without one.
    if (rc == 0)
        rc = tags.WriteEnd();
    return m_error = rc;
}

int32_t ZTStruct::ReadValues(ZTTagReader &reader) {
    Clear();
    // Every member is kept, whatever its id.
    return ZTMemberLoop::Loop(reader, [&](int16_t id) { return ReadMember(id, reader); });
}

// Needs a tag just read by ReadTag. GetValueType has already folded the stored variants of texts
// and doubles into one type each, so the record remembers the kind of value, not the form it was
// stored in.
int32_t ZTStruct::ReadMember(int32_t id, ZTTagReader &reader) {
    const int32_t type = reader.GetValueType();
    if (type < ZTTagType::Byte || type > ZTTagType::Int64 || type == ZTTagType::Unused)
        return ZTErr::SQL_BLSTRUCT;
    _ZTStructValue *record = psys::New<_ZTStructValue>();
    if (!record)
        return ZTErr::ALLOCERR;
    record->id = id;

    int32_t rc = 0;
    // The record takes the type only once it owns an object of that type.
    auto own = [&](auto *object) {
        // With a failed allocation the type stays 0, and deleting the record below touches no
        // pointer.
        if (!object)
            return false;
        record->type = type;
        record->value.object = object;
        return true;
    };
    switch (type) {
    // A zero member keeps its own type, so that WriteValues can give the zero form again;
    // ReadByteValue sets its byte to 0.
    case ZTTagType::Byte:
    case ZTTagType::Zero:
        record->type = type;
        rc = reader.ReadByteValue(record->value.byteValue);
        break;
    case ZTTagType::Short:
        record->type = type;
        rc = reader.ReadShort(record->value.shortValue);
        break;
    case ZTTagType::Long:
        record->type = type;
        rc = reader.ReadLong(record->value.longValue);
        break;
    case ZTTagType::Int64:
        record->type = type;
        rc = reader.ReadInt64(record->value.int64Value);
        break;
    case ZTTagType::Chars: {
        auto *text = psys::New<ZTString>();
        // The record owns the text before reading starts, so a failed read frees it along with the
        // record.
        rc = own(text) ? reader.ReadString(*text) : ZTErr::ALLOCERR;
        break;
    }
    case ZTTagType::Struct: {
        auto *nested = psys::New<ZTStruct>();
        rc = own(nested) ? reader.ReadStruct(*nested) : ZTErr::ALLOCERR;
        break;
    }
    case ZTTagType::Bytes: {
        auto *binary = psys::New<ZTBinary>();
        if (!own(binary)) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        // Must be asked before the value is read, because reading ends the pending state and the
        // length would then be 0.
        const uint32_t count = reader.GetBinaryLength();
        if (count <= kDirectBytes) {
            rc = binary->SetLength(count);
            // A count of 0 is passed on as 0, which ReadBytes takes as "all of it", here no bytes.
            if (rc == 0)
                rc = reader.ReadBytes(binary->GetData(), count);
        } else {
            rc = reader.ReadBlob(*binary);
        }
        break;
    }
    case ZTTagType::WString: {
        auto *text = psys::New<ZTWString>();
        rc = own(text) ? reader.ReadWString(*text) : ZTErr::ALLOCERR;
        break;
    }
    // Doubles land here whether stored as text, fixed or packed, and are all kept as DoubleText,
    // which WriteValues hands to WriteDouble.
    default:
        record->type = ZTTagType::DoubleText;
        rc = reader.ReadDouble(record->value.doubleValue);
        break;
    }
    // Adding comes last: from then on the list owns the record. When reading or adding fails, the
    // record belongs to no list and is deleted here with its object.
    if (rc == 0)
        rc = m_members.Add(record);
    if (rc != 0)
        psys::Delete(record);
    return rc;
}

int32_t ZTStruct::WriteValues(ZTTagWriter &writer) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_members.GetCount(); ++i) {
        const _ZTStructValue &m = *m_members.GetValue(i);
        const uint16_t id = static_cast<uint16_t>(m.id);
        switch (m.type) {
        case ZTTagType::Byte:
            rc = writer.WriteByte(id, m.value.byteValue);
            break;
        case ZTTagType::Short:
            rc = writer.WriteShort(id, m.value.shortValue);
            break;
        case ZTTagType::Long:
            rc = writer.WriteLong(id, m.value.longValue);
            break;
        case ZTTagType::DoubleText:
            rc = writer.WriteDouble(id, m.value.doubleValue);
            break;
        case ZTTagType::Chars:
            // The getters may be dereferenced for records from ReadMember, which sets an owning
            // type only together with its object.
            rc = writer.WriteString(id, *m.GetString());
            break;
        case ZTTagType::Struct:
            rc = writer.WriteStruct(id, *m.GetStruct());
            break;
        case ZTTagType::Bytes: {
            const ZTBinary &binary = *m.GetBinary();
            rc = writer.WriteBytes(id, binary.GetData(), binary.GetSize());
            break;
        }
        case ZTTagType::WString:
            rc = writer.WriteWString(id, *m.GetWString());
            break;
        case ZTTagType::Zero:
            // Always the zero form, whatever the compact switch says.
            rc = writer.WriteTag(id, ZTTagType::Zero);
            break;
        case ZTTagType::Int64:
            rc = writer.WriteInt64(id, m.value.int64Value);
            break;
        // Other types, such as a raw block, are passed over without an error.
        default:
            break;
        }
    }
    return rc;
}
