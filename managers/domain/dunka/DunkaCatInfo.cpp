/*
 * Couples a catalogue key with a DunkaWtrKeyObj, a number and an import text as one copyable
 * value; the import number is taken from the text on first request, and copies carry it along.
 */
#include "managers/domain/dunka/DunkaCatInfo.h"

#include "managers/objects/DunkaList.h"
#include "managers/objects/DunkaWtrKeyObj.h"
#include "managers/values/InterfaceQuery.h"

// Only the key numbers are taken over from catalog and vl. The context pointer is stored as it is
// and has to stay valid as long as QueryInterface is used on the object or a copy.
DunkaCatInfo::DunkaCatInfo(ZTUnknown *context, const katKeyObj &catalog, const DunkaWtrKeyObj &wtr, const mvlKeyObj &vl,
                           int32_t number, const ZTWString &importText)
    : m_context(context), m_catalog(catalog.katkeyi), m_wtr(wtr), m_vl(vl.mvlvlid), m_number(number),
      m_importText(importText) {}

// The base is built afresh; nothing of the other object's ZTUnknown part is taken over.
DunkaCatInfo::DunkaCatInfo(const DunkaCatInfo &other)
    : ZTUnknown(), m_context(other.m_context), m_catalog(other.m_catalog.katkeyi), m_wtr(other.m_wtr), m_vl(other.m_vl),
      m_number(other.m_number), m_importText(other.m_importText), m_importNumber(other.m_importNumber) {}

DunkaCatInfo &DunkaCatInfo::operator=(const DunkaCatInfo &other) {
    if (&other != this) {
        m_context = other.m_context;
        m_catalog.katkeyi = other.m_catalog.katkeyi;
        m_wtr = other.m_wtr;
        m_vl = other.m_vl;
        m_number = other.m_number;
        m_importText = other.m_importText;
        m_importNumber = other.m_importNumber;
    }
    return *this;
}

DunkaCatInfo::~DunkaCatInfo() = default;

ZTUnknown *DunkaCatInfo::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

int32_t DunkaCatInfo::GetImportNumber() {
    if (m_importNumber == 0)
        GetDunkaListValue(m_importText, 1, m_importNumber);
    return m_importNumber;
}
