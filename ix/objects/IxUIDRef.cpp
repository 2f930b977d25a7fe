#include "ix/objects/IxUIDRef.h"

#include <cinttypes>
#include <cstdio>

int32_t IxUIDRef::Compare(const IxUIDRef &other) const {
    if (m_id != other.m_id)
        return m_id < other.m_id ? -1 : 1;
    if (m_database != other.m_database)
        return m_database < other.m_database ? -1 : 1;
    return 0;
}

ZTWString IxUIDRef::ToString() const {
    // Fixed width, so that a null handle shows a zero pointer rather than the C library's
    // "(nil)".
    char text[80];
    const int n = std::snprintf(text, sizeof(text), "DocRef: 0x%016" PRIxPTR ", ID: %" PRId64, m_database, m_id);
    ZTWString out;
    for (int i = 0; i < n && i < static_cast<int>(sizeof(text)); ++i)
        out.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(text[i])));
    return out;
}
