/*
 * Adapts a caller's wide string to the structure read and write calls. Reading empties the target
 * first and then fills it from the text members the loop meets, so a record with none leaves it
 * empty; writing emits the wide form alone.
 */
#include "base/core/value/ZTWStringWR.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

ZTWStringWR::ZTWStringWR(ZTWString *target, int32_t codePage) : m_target(target), m_codePage(codePage) {}

ZTWStringWR::~ZTWStringWR() = default;

int32_t ZTWStringWR::Clear() {
    if (m_target)
        m_target->Empty();
    m_status = 0;
    return m_error = 0;
}

bool ZTWStringWR::IsEmpty() const {
    return !m_target || m_target->IsEmpty();
}

int32_t ZTWStringWR::ReadValues(ZTTagReader &reader) {
    Clear();
    const int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) -> int32_t {
        // Without a target every member is passed over.
        if (!m_target)
            return ZTMemberLoop::kUnknownMember;
        if (id == 1)
            return reader.ReadWString(*m_target);
        if (id == 0) {
            ZTString text;
            const int32_t read = reader.ReadString(text);
            // Assigned only after a complete read, so a failed one leaves the target as it was.
            if (read == 0)
                m_target->AssignFromString(text, m_codePage);
            return read;
        }
        // Text of a form it does not know is no text of this record.
        reader.SkipValue();
        return ZTErr::SQL_BLSTRUCT;
    });
    // A loop result of 1 is kept as success in the status, while the caller still receives the 1.
    m_status = rc == 1 ? 0 : rc;
    return rc;
}

int32_t ZTWStringWR::WriteValues(ZTTagWriter &writer) {
    return m_target ? writer.WriteWString(1, *m_target) : 0;
}
