#include "managers/impl/UserPerm.h"

#include "base/core/value/ZTMemberLoop.h"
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
    const int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) -> int32_t {
        // The value of an id of no word stays pending, and the next tag reports the stream as
        // malformed: a permission set is never read in part from a later writer's stream.
        if (id < 1 || id > 4)
            return 0;
        int32_t value = 0;
        const int32_t read = reader.ReadLong(value);
        if (read == 0)
            m_words[id - 1] = static_cast<uint32_t>(value);
        return read;
    });
    return rc == 1 ? 0 : rc;
}

int32_t UserPerm::WriteValues(ZTTagWriter &writer) const {
    for (uint16_t id = 1; id <= 4; ++id) {
        const int32_t rc = writer.WriteLong(id, static_cast<int32_t>(m_words[id - 1]));
        if (rc != 0)
            return rc;
    }
    return 0;
}
