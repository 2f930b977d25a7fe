// A property type (table pty) of a catalogue type's objects: the kind of object it belongs to,
// its value type, length, flags, value list and formula. Owned by its catalogue type.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/mnuData.h"
#include "datamodel/ptyData.h"
#include "managers/objects/BusinessObject.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class CatalogType;
class ZTKeyArr;

class GenericPropertyType : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4596;

    // A formula (ptyppdc) that does not compile leaves the compiled list empty.
    GenericPropertyType(ZTUnknown *context, const ptyData &row);
    GenericPropertyType(const GenericPropertyType &other);
    GenericPropertyType &operator=(const GenericPropertyType &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.ptykeyi; }
    ZTObject *Clone() const override { return new GenericPropertyType(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, kClassId, m_context, id); }

    ptyKeyObj GetKey() const { return ptyKeyObj(m_row.ptykeyi); }
    void GetData(ptyData &row) const { row = m_row; }
    const ptyData &GetData() const { return m_row; }
    ZTWString GetTranslatedName(int32_t language) const;
    // 2000 when no length is stored.
    int16_t GetLength() const { return m_row.ptylens == 0 ? int16_t(2000) : m_row.ptylens; }
    mnuKeyObj GetMenuKey() const;
    int16_t GetScos() const { return m_row.ptyscos; }
    int32_t HasFlag2() const { return (m_row.ptyflgi & 2) ? 1 : 0; }
    int32_t HasFlag32() const { return (m_row.ptyflgi & 32) ? 1 : 0; }
    int32_t HasFlag64() const { return (m_row.ptyflgi & 64) ? 1 : 0; }
    int32_t HasMenuAndFlag512() const { return m_row.ptymnukeys != 0 && (m_row.ptyflgi & 512) ? 1 : 0; }
    const LBArray2 &GetFormula() const { return m_formula; }

private:
    ZTUnknown *m_context; // not owned
    ptyData m_row;
    LBArray2 m_formula;
};

// (key, name in the language) of each kept key whose property type the catalogue type holds,
// in key order, sorted by name without regard to case when asked; emptied on an error.
[[nodiscard]] int32_t ListPropertyTypes(const CatalogType *type, const ZTKeyArr &keys, int32_t language, int32_t sort,
                                        LBArray2 &list);
