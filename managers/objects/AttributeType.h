// An attribute type (table fty) with the definitions of the five value fields of its attribute
// values (aflvf1c .. aflvf5c); held by the catalogue type manager.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/ftyData.h"
#include "datamodel/mnuData.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/FieldDefArr.h"
#include "managers/values/SelectableObject.h"
#include "managers/values/ValueObject.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

// Selectable, so that the attribute-type store can be searched by catalogue type and name.
class AttributeType : public ZTUnknown, public SelectableObject {
public:
    static constexpr int32_t kClassId = 4524;
    // The object store of attribute types.
    static constexpr int32_t kCacheId = 4633;
    static constexpr int32_t kValueFields = 5;

    // The five value fields start undefined; the formula is compiled.
    AttributeType(ZTUnknown *context, const ftyData &row);
    // The row, the formula and the other's defined value fields over fresh defaults.
    AttributeType(const AttributeType &other);
    AttributeType &operator=(const AttributeType &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.ftykeyi; }
    ZTObject *Clone() const override { return new AttributeType(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const ftyData &GetData() const { return m_row; }
    const ZTDataSet2 *SelectedRow() const override { return &m_row; }
    void GetData(ftyData &out) const { out = m_row; }
    ftyKeyObj GetKey() const { return ftyKeyObj(m_row.ftykeyi); }
    // The program compiled from ftyppdc; empty without a formula or when it did not compile.
    const LBArray2 &GetFormula() const { return m_formula; }

    // The five undefined value fields again.
    [[nodiscard]] int32_t ResetFieldDefs();
    // Rows of kind 4 for this type naming "aflvf<n>c" or "ftyvf<n>c", n 1 to 5; others are
    // ignored (0). The stored definition takes the type's scope.
    [[nodiscard]] int32_t AddFieldDef(const fdfData &row);
    int32_t GetFieldDefCount() const { return m_fields.GetUsedCount(); }
    // Null outside the five fields: the index may come from a stored field code.
    const FieldDef *GetFieldDef(int32_t index) const { return m_fields.GetDef(index); }

    // The name in a language as the language manager stores it, ftybezc by default.
    ZTWString GetName(int32_t language, int32_t useAlternative) const;
    // The name of a value field in a language, its definition's name by default; empty outside
    // the five fields. The translations are kept under the column names ftytyps .. ftypatc.
    ZTWString GetFieldName(int32_t index, int32_t language, int32_t useAlternative) const;
    // ftyfg1s .. ftyfg5s; 0 for another index.
    int16_t GetGroup(int32_t index) const;
    // ftylens, 2000 when unset.
    int16_t GetLength() const { return m_row.ftylens == 0 ? int16_t(2000) : m_row.ftylens; }
    int16_t GetScope() const { return m_row.ftyscos; }
    mnuKeyObj GetMenuKey() const { return mnuKeyObj(m_row.ftymnukeys); }

    // Tests of ftyflgi.
    int32_t IsEnabled() const { return (m_row.ftyflgi & 1) == 0 ? 1 : 0; }
    int32_t IsFlag1Set() const { return (m_row.ftyflgi & 2) != 0 ? 1 : 0; }
    int32_t IsFlag2Set() const { return (m_row.ftyflgi & 4) != 0 ? 1 : 0; }
    int32_t IsFlag4Set() const { return (m_row.ftyflgi & 16) != 0 ? 1 : 0; }
    int32_t IsFlag5Set() const { return (m_row.ftyflgi & 32) != 0 ? 1 : 0; }
    int32_t UsesMenuList() const { return m_row.ftymnukeys != 0 && (m_row.ftyflgi & 512) != 0 ? 1 : 0; }
    int32_t IsFlag10Set() const { return (m_row.ftyflgi & 1024) != 0 ? 1 : 0; }

private:
    ZTUnknown *m_context; // not owned
    ftyData m_row;
    FieldDefArr m_fields;
    LBArray2 m_formula;
};
