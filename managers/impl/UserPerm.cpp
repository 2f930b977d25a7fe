#include "managers/impl/UserPerm.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

int32_t UserPerm::IsAnySet() const {
    return (m_words[0] | m_words[1] | m_words[2] | m_words[3]) != 0 ? 1 : 0;
}

int32_t UserPerm::Equals(const UserPerm &other) const {
    for (int32_t i = 0; i < 4; ++i)
        if (m_words[i] != other.m_words[i])
            return 0;
    return 1;
}

int32_t UserPerm::ReadValues(ZTTagReader &reader) {
    for (;;) {
        int16_t id = 0;
        uint16_t textLength = 0;
        const int32_t rc = reader.ReadTag(id, textLength);
        if (rc == 1)
            return 0;
        if (rc != 0)
            return rc;
        if (id >= 1 && id <= 4) {
            int32_t value = 0;
            const int32_t read = reader.ReadLong(value);
            if (read != 0)
                return read;
            m_words[id - 1] = static_cast<uint32_t>(value);
        }
    }
}

int32_t UserPerm::WriteValues(ZTTagWriter &writer) const {
    for (uint16_t id = 1; id <= 4; ++id) {
        const int32_t rc = writer.WriteLong(id, static_cast<int32_t>(m_words[id - 1]));
        if (rc != 0)
            return rc;
    }
    return 0;
}
