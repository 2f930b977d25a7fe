/*
 * Keeps the column records of a result and the one block their values are read into. Columns are
 * added first and AllocateBuffers then sets the data pointers, so a later call of it makes earlier
 * pointers stale.
 */
#include "db/sybase/OutBindArr.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <cstring>

_OutBArr::~_OutBArr() = default;

OutBindArr::~OutBindArr() {
    FreeRecords();
}

void *OutBindArr::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void OutBindArr::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t OutBindArr::AddColumn(int32_t type, int32_t length, int32_t scale, int32_t precision, const char *name,
                              int32_t nameLength) {
    OutBind rec;
    std::memset(&rec, 0, sizeof rec);
    rec.type = type;
    rec.bindType = type;
    rec.length = length;
    rec.scale = scale;
    rec.precision = precision;
    // Longer names are cut to ZTStringMaxLength; a null or empty one leaves rec.name null.
    if (name && nameLength > 0) {
        const auto n = static_cast<uint16_t>(nameLength > ZTStringMaxLength ? ZTStringMaxLength : nameLength);
        rec.name = psys::New<ZTString>(name, n);
        if (!rec.name || rec.name->GetLength() != n) {
            psys::Delete(rec.name);
            return ZTErr::ALLOCERR;
        }
    }
    // The name belongs to the array once Add succeeds; until then it must be deleted here.
    const int32_t rc = Add(&rec);
    if (rc)
        psys::Delete(rec.name);
    return rc;
}

int32_t OutBindArr::AllocateBuffers() {
    psys::Free(m_buffer);
    m_buffer = nullptr;
    uint64_t total = 0;
    for (int32_t i = 0; i < GetCount(); ++i)
        total += static_cast<uint64_t>(At(i).length > 0 ? At(i).length : 0);
    if (total == 0)
        return 0;
    m_buffer = static_cast<char *>(psys::Alloc(static_cast<std::size_t>(total)));
    if (!m_buffer)
        return ZTErr::ALLOCERR;
    std::memset(m_buffer, 0, static_cast<std::size_t>(total));
    uint64_t offset = 0;
    // Lengths 11, 0 and 4 give offset 0, null and offset 11: places are packed without alignment.
    for (int32_t i = 0; i < GetCount(); ++i) {
        OutBind &rec = At(i);
        rec.data = rec.length > 0 ? m_buffer + offset : nullptr;
        offset += static_cast<uint64_t>(rec.length > 0 ? rec.length : 0);
    }
    return 0;
}

void OutBindArr::Reset(int32_t n) {
    FreeRecords();
    SetSize(n);
}

// Names must go before the records are resized or destroyed, as the records hold plain pointers.
void OutBindArr::FreeRecords() {
    for (int32_t i = 0; i < GetCount(); ++i) {
        psys::Delete(At(i).name);
        At(i).name = nullptr;
    }
    psys::Free(m_buffer);
    m_buffer = nullptr;
}
