// One document of one catalogue variant (a dok row) in memory, with its permission records, the
// catalogue variants that take the document (its dve rows) and its raster-field assignments
// (rfa rows). The object-create manager builds and fills it; the object model owns it.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/objects/BusinessObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "managers/impl/UserPerm.h"

#include <cstddef>
#include <cstdint>

class CatalogType;
class FieldDef;
class KtyDocumentScope;
class ZTObjArr;
class dvaKeyObj;
class dveData;
class katKeyObj;
class kavKeyObj;
class rfaData;
class staKeyObj;
class strKeyObj;

class CatalogDocument : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4507;

    // The factory is the data-model context, not owned; the row is copied into the current
    // and the saved data.
    CatalogDocument(ZTUnknown *factory, const dokData &row);
    CatalogDocument(const CatalogDocument &) = delete;
    CatalogDocument &operator=(const CatalogDocument &) = delete;
    ~CatalogDocument() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    // Never copied.
    ZTObject *Clone() const override { return nullptr; }
    int32_t HashValue() const override { return m_data.HashValue(); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, kClassId, m_factory, id); }

    // The current data, the state unchanged.
    void SetDataRaw(const dokData &row);
    // Hands the row to the document manager; the object's data stay as they are.
    [[nodiscard]] int32_t UpdateData(const dokData &row);
    // Writes both pages and marks the object modified when either differs.
    void SetPageRange(int32_t first, int32_t last);

    katKeyObj GetCatalogKey() const;
    dvaKeyObj GetDocumentVariantKey() const;
    strKeyObj GetStructureKey() const;
    int32_t GetKavKeyValue() const { return m_data.dokkavkeyi; }
    int16_t GetPods() const { return m_data.dokpods; }
    ZTWString GetInfoText() const { return m_data.dokinfc; }

    // The ten user fields are defined by the catalogue type of the document's catalogue.
    static constexpr int32_t kUserFields = 10;
    // The type's definition of user field 0 to 9; null when a link is missing.
    const FieldDef *GetFieldDefinition(int32_t index) const;
    // One more than the index of the last user field the type uses; 0 when a link is missing.
    int32_t GetUserFieldCount() const;
    // The stored text formatted for display; empty for a field the type does not define.
    ZTWString GetUserFieldText(int32_t index) const;
    // The text in its stored form goes to the document manager when it differs; a field the
    // type does not define changes nothing (0). The manager's result otherwise.
    [[nodiscard]] int32_t SetUserFieldText(int32_t index, const ZTWString &text);
    // Which document columns each variant scope covers, as the catalogue type builds it on
    // first use; null when a link is missing.
    const KtyDocumentScope *GetDocumentScopeFields() const;

    // The workflow of the document (object type 150 with its dok key).
    int16_t GetStatus() const;
    staKeyObj GetStatusKey() const;
    // The working plan of its workflow object; 0 without one.
    int32_t GetWorkflowValue() const;
    // Sets a differing status in the workflow object and marks that object modified.
    void SetStatus(int16_t status);
    // The status the document was opened with (or last saved in); the rights of a save judge
    // the way from there to the current status.
    int16_t GetLoadedStatus() const { return m_loadedStatus; }
    void SetLoadedStatus(int16_t status) { m_loadedStatus = status; }

    // A dve row of this document: level 0 adds the variant that takes the document, level 1
    // maps a variant to the level-0 variant it takes the document through (only when that one
    // is known already); other rows are ignored. 0 or the list's error.
    [[nodiscard]] int32_t AddEquivalent(const dveData &row);
    [[nodiscard]] int32_t GetEquivalentVariantKeys(ZTKeyArr &out) const;
    // One kavKeyObj per level-0 variant, ascending.
    [[nodiscard]] int32_t ListEquivalentVariants(ZTObjArr &out) const;
    // The given variant and every level-0 variant of the map, ascending.
    [[nodiscard]] int32_t ListMappedVariants(const kavKeyObj &variant, ZTObjArr &out) const;
    // The level-0 variant the map holds for the variant; an empty key when none.
    kavKeyObj GetParentVariant(const kavKeyObj &variant) const;
    // The variants mapped to the variant's level-0 variant, ascending.
    [[nodiscard]] int32_t ListSiblingVariants(const kavKeyObj &variant, ZTObjArr &out) const;

    // A held row with the same key takes the new values; else a copy is held. 0, 0x70019 or
    // the table's error.
    [[nodiscard]] int32_t AddRasterFieldAssignment(const rfaData &row);
    // The first held row of the page and raster-field number, or null.
    const rfaData *FindRasterFieldAssignment(int16_t page, int16_t field);
    int32_t GetRasterFieldAssignmentCount() const { return m_rasterFields.GetCount(); }

    const dokKeyObj &GetKey() const { return m_key; }
    const dokData &GetData() const { return m_data; }
    const dokData &GetSavedData() const { return m_saved; }
    void SetSavedData(const dokData &row) { m_saved = row; }
    ZTState &GetState() { return m_state; }
    UserPerm &GetPermissions() { return m_permissions; }
    UserPerm &GetSavedPermissions() { return m_savedPermissions; }
    UserPerm &GetThirdPermissions() { return m_thirdPermissions; }
    ZTUnknown *GetFactory() const { return m_factory; }

private:
    // The type of the document's catalogue, borrowed from the catalogue-type manager.
    CatalogType *FindCatalogType() const;
    // The definition of a field the type defines (its type is not 0), else null.
    const FieldDef *FindDefinedField(int32_t index) const;

    ZTUnknown *m_factory;
    dokKeyObj m_key;
    dokData m_data;
    UserPerm m_permissions;
    ZTState m_state;
    dokData m_saved;
    UserPerm m_savedPermissions;
    UserPerm m_thirdPermissions;
    int16_t m_loadedStatus = 0;
    ZTKeyArr m_equivalents;
    ZTKeyValueMap m_secondLevel;
    ZTHashTable m_rasterFields;
};
