#include "base/core/value/ZTWStringWR.h"

#include "base/core/object/ZTErrors.h"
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
    int32_t rc = 0;
    while (rc == 0) {
        int16_t id = 0;
        uint16_t length = 0;
        rc = reader.ReadTag(id, length);
        if (rc != 0)
            break;
        if (!m_target) {
            rc = reader.SkipValue();
        } else if (id == 1) {
            rc = reader.ReadWString(*m_target);
        } else if (id == 0) {
            ZTString text;
            rc = reader.ReadString(text);
            if (rc == 0)
                m_target->AssignFromString(text, m_codePage);
        } else {
            reader.SkipValue();
            rc = ZTErr::SQL_BLSTRUCT;
        }
    }
    m_status = rc == 1 ? 0 : rc;
    return rc;
}

int32_t ZTWStringWR::WriteValues(ZTTagWriter &writer) {
    return m_target ? writer.WriteWString(1, *m_target) : 0;
}
