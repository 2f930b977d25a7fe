/*
 * Resets a caller's variable through an untyped pointer, with the kind code choosing the type to
 * write.
 */
#include "db/SQLOutParam.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"

void SQLOutParam::SetNull(int32_t flag) {
    // Clearing the flag leaves the target as it is.
    m_null = flag;
    if (flag)
        Clear();
}

void SQLOutParam::Clear() {
    if (!m_target)
        return;
    // The casts trust m_kind: a target of another type would be overwritten wrongly, for example 8
    // bytes for kind 4. Kinds without a case, such as 3, leave the target unchanged.
    switch (m_kind) {
    case 1:
        *static_cast<int16_t *>(m_target) = 0;
        break;
    case 2:
        *static_cast<int32_t *>(m_target) = 0;
        break;
    case 4:
        *static_cast<double *>(m_target) = 0.0;
        break;
    case 5:
        static_cast<ZTString *>(m_target)->Empty();
        break;
    case 8:
        static_cast<ZTDatum *>(m_target)->SetNull();
        break;
    case 9:
        static_cast<ZTBlob *>(m_target)->Clear();
        break;
    case 10:
        static_cast<ZTMemo *>(m_target)->Clear();
        break;
    case 12:
        static_cast<ZTNumber *>(m_target)->Clear();
        break;
    case 14:
        static_cast<ZTWString *>(m_target)->Empty();
        break;
    default:
        break;
    }
}
