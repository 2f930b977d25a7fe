// A document template (table vgb) as a business object in the read (4645) or the editing (4646)
// template store, with the variant type it is worked on in: page size and flags, keys marked in
// memory, its catalogue type's variant types, its layout settings in a blob, its definitions and
// placeholder templates per variant type and the names of its component templates. The set number
// chooses the caches of the related objects.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kvtData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/TrackedObject.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

class CatalogType;
class CatalogVariantType;
class DocTemplateDefinition;
class LBArray2;
class ZTBinary;
class ZTBlob;
class ZTObjArr;
class lanKeyObj;
class tvdData;
class tvdKeyObj;

class DocTemplate : public TrackedObject<DocTemplate, vgbKeyObj, vgbData, 4520> {
public:
    // The caches of the read-only and the editing set.
    static constexpr int32_t kReadOnlyCache = 4645;
    static constexpr int32_t kEditingCache = 4646;

    // From a row: tracking on, unchanged, no variant type yet, nothing marked.
    DocTemplate(ZTUnknown *context, const vgbData &row, int32_t setNumber)
        : TrackedObject(context, vgbKeyObj(row.vgbkeyi), row), m_setNumber(setNumber), m_loadedVersion(row.vgbvnrs) {}
    // Neither the variant type nor the marked keys are copied.
    DocTemplate(const DocTemplate &other)
        : TrackedObject(other), m_setNumber(other.m_setNumber), m_loadedVersion(other.m_loadedVersion) {}
    DocTemplate &operator=(const DocTemplate &) = delete;

    // The catalogue type is kept whatever the row says; a template of the read set stays
    // unchanged. Without tracking the loaded version follows the row.
    void SetData(const vgbData &row);
    // No state change.
    void SetName(const ZTWString &name) { m_row.vgbbezc = name; }

    // In points; stored as 16.16 fixed point.
    double GetPageWidth() const { return m_row.vgbpwii / 65536.0; }
    double GetPageHeight() const { return m_row.vgbphei / 65536.0; }
    void SetPageWidth(double width);
    void SetPageHeight(double height);

    void SetFlags(int32_t flags);
    bool IsFlag0Set() const { return (m_row.vgbflgi & 1) != 0; }
    bool IsFlag1Set() const { return (m_row.vgbflgi & 2) != 0; }
    void SetFlag0(int32_t on);
    void SetFlag1(int32_t on);

    // Keys marked in memory only.
    bool IsMarked(int32_t key) const { return m_marked.Find(key) >= 0; }
    void SetMarked(int32_t key, int32_t on);

    CatalogType *GetCatalogType() const;
    void SetVariantType(const kvtKeyObj &key) { m_variantType = key; }
    // The key of the variant type set last (cleared after construction).
    const kvtKeyObj &GetKvtKey() const { return m_variantType; }
    // The catalogue type's variant type of the key set last; null without catalogue type.
    CatalogVariantType *GetVariantType() const;
    int32_t GetSetNumber() const { return m_setNumber; }
    // The flag the template manager loaded it with: 1 in the editing set (the template editor's
    // template, whose fields show samples), 0 in the read set that documents use.
    int32_t GetLoadFlag() const { return m_setNumber != 0 ? 1 : 0; }
    int16_t GetLoadedVersion() const { return m_loadedVersion; }

    // The variant types (kvtKeyObj) of the template's layout class, or of its catalogue type
    // without one; nothing and 0 without catalogue type.
    [[nodiscard]] int32_t GetVariantTypeKeys(ZTObjArr &keys) const;
    // (kvtkeyi, name in the language) of the same variant types.
    [[nodiscard]] int32_t GetVariantTypeNames(const lanKeyObj &language, LBArray2 &names) const;

    // The layout settings: the object stored in the template's blob, or its bytes.
    [[nodiscard]] int32_t ReadBlobObject(ZTBlob &target);
    [[nodiscard]] int32_t ReadBlobBinary(ZTBinary &target);
    // A failed write leaves the template's state as it was.
    [[nodiscard]] int32_t WriteBlob(const ZTBinary &content);

    // The definition of the key; with fallback the general one (variant type 0) when the
    // variant type has none of its own.
    DocTemplateDefinition *GetDefinitionByKey(const tvdKeyObj &key, int32_t fallback) const;
    DocTemplateDefinition *GetDefinition(const kvtKeyObj &variantType, int32_t fallback) const;
    // Columns of the definition of the variant type (with fallback); empty without one.
    ZTWString GetDefinitionNkn(const kvtKeyObj &variantType) const;
    ZTWString GetDefinitionNkg(const kvtKeyObj &variantType) const;
    ZTWString GetDefinitionVkv(const kvtKeyObj &variantType) const;
    ZTWString GetDefinitionVkg(const kvtKeyObj &variantType) const;
    ZTWString GetDefinitionDpg(const kvtKeyObj &variantType) const;
    ZTWString GetDefinitionDpn(const kvtKeyObj &variantType) const;
    ZTWString GetDefinitionTpn(const kvtKeyObj &variantType) const;
    ZTWString GetDefinitionTpg(const kvtKeyObj &variantType) const;
    ZTWString GetDefinitionTpv(const kvtKeyObj &variantType) const;
    ZTWString GetDefinitionGra(const kvtKeyObj &variantType) const;
    ZTWString GetDefinitionGrr(const kvtKeyObj &variantType) const;
    ZTWString GetDefinitionGrz(const kvtKeyObj &variantType) const;
    int16_t GetDefinitionGrv(const kvtKeyObj &variantType) const;

    // The placeholder template of a field (category character, sub character, number) in the
    // variant type; the variant categories share the templates of their base categories. The
    // outputs (each may be null) are emptied, then filled when there is a template.
    ZTWString GetPlaceholderTemplate(char16_t sub, char16_t category, int32_t number, const kvtKeyObj &variantType,
                                     ZTWString *prefix, ZTWString *postfix, ZTWString *separator) const;
    // The same without the category mapping and without outputs.
    ZTWString GetPlaceholderTemplateText(char16_t sub, char16_t category, int32_t number,
                                         const kvtKeyObj &variantType) const;

    // (kypkeyi, kypbezc) of the template's component templates of the variant type, type and link
    // filter (and raster category); the read set leaves out briefing templates.
    [[nodiscard]] int32_t GetCompTemplateNames(const kvtKeyObj &variantType, int16_t type, int16_t linkFilter,
                                               int32_t rasterCategory, LBArray2 &names) const;
    [[nodiscard]] int32_t GetCompTemplateNamesAnyRaster(const kvtKeyObj &variantType, int16_t type, int16_t linkFilter,
                                                        LBArray2 &names) const;

private:
    void SetFixed(int32_t &column, double value);
    [[nodiscard]] int32_t ReadBlobWith(ZTBlob &target, bool binary);
    [[nodiscard]] int32_t ListCompTemplates(const kvtKeyObj &variantType, int16_t type, int16_t linkFilter,
                                            const int32_t *rasterCategory, LBArray2 &names) const;
    ZTWString DefinitionText(const kvtKeyObj &variantType, ZTWString tvdData::*column) const;
    ZTWString PlaceholderTemplate(const ZTWString &field, const kvtKeyObj &variantType, ZTWString *prefix,
                                  ZTWString *postfix, ZTWString *separator) const;

    kvtKeyObj m_variantType;
    int32_t m_setNumber;
    int16_t m_loadedVersion;
    ZTKeyArr m_marked;
};
