/*
 * Holds one typed value behind an untyped pointer and uses the type code to decide whether, and as
 * which class, Clear frees it before SetData stores another or the object dies.
 */
#include "base/core/value/ZTValue.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"

#include <new> // before Memory.h, whose New<T> uses placement new

#include "platform/sys/Memory.h"

ZTValue::~ZTValue() {
    Clear();
}

bool ZTValue::OwnsData(int32_t type) {
    switch (type) {
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 12:
    case 14:
        return true;
    default:
        return false;
    }
}

// The cases must match OwnsData: the cast selects the class whose destructor runs, and an owning
// type left out here would leak. Resetting the pointer makes a second Clear free nothing.
void ZTValue::Clear() {
    if (m_data) {
        switch (m_type) {
        case 5:
            psys::Delete(static_cast<ZTString *>(m_data));
            break;
        case 6:
        case 7:
        case 8:
            psys::Delete(static_cast<ZTDatum *>(m_data));
            break;
        case 9:
            psys::Delete(static_cast<ZTBlob *>(m_data)); // virtual destructor
            break;
        case 10:
            psys::Delete(static_cast<ZTMemo *>(m_data));
            break;
        case 12:
            psys::Delete(static_cast<ZTNumber *>(m_data));
            break;
        case 14:
            psys::Delete(static_cast<ZTWString *>(m_data));
            break;
        default:
            break; // the caller's storage
        }
    }
    m_data = nullptr;
    m_type = 0;
    m_null = 1;
}

void ZTValue::SetData(int32_t type, void *data, bool null) {
    Clear();
    m_type = type;
    m_data = data;
    m_null = null ? 1 : 0;
}

// Type 2 has no case in Clear, so the integer stays the caller's and must outlive its use here.
int32_t ZTValue::SetLongRef(int32_t *value) {
    SetData(2, value);
    return 0;
}
