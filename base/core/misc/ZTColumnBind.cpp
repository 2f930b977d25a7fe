#include "base/core/misc/ZTColumnBind.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"

void ZTColumnBind::SetNull(int32_t flag) {
    m_null = flag;
    if (flag)
        ClearVariable();
}

void ZTColumnBind::ClearVariable() {
    if (!m_variable)
        return;
    switch (m_type) {
    case TypeShort:
        *static_cast<int16_t *>(m_variable) = 0;
        break;
    case TypeLong:
        *static_cast<int32_t *>(m_variable) = 0;
        break;
    case TypeDouble:
        *static_cast<double *>(m_variable) = 0.0;
        break;
    case TypeString:
        static_cast<ZTString *>(m_variable)->Empty();
        break;
    case TypeDateTime:
        static_cast<ZTDatum *>(m_variable)->SetNull();
        break;
    case TypeBlob:
        static_cast<ZTBlob *>(m_variable)->Clear();
        break;
    case TypeMemo:
        static_cast<ZTMemo *>(m_variable)->Clear();
        break;
    case TypeNumber:
        static_cast<ZTNumber *>(m_variable)->Clear();
        break;
    case TypeWString:
        static_cast<ZTWString *>(m_variable)->Empty();
        break;
    default:
        break;
    }
}
