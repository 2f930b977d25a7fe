// The data source of tables about the products of one element: one record per sub-element,
// article and price, and a field catalogue that names the fields, their placeholder codes and
// how their values compare. The layout subclass reads the records from the database and answers
// the hooks; NewRecord is the entry through which records are filled.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/container/ZTWStringCompare.h"
#include "datamodel/proData.h"
#include "tables/data/TableData3.h"

#include <cstdint>
#include <vector>

class PlhMark;
class UserFld2;
class _PTBColInfo3;
class _TabProData3;

// The field id ties the parts together: it finds the catalogue entry, the placeholder code and the
// mark of a value, and GetFieldIdOfMark leads from a mark back to the id. Ids are computed by
// adding offsets in several places, so the ranges below must not overlap.
class ProTableData3 : public TableData3 {
public:
    // Field ids with a meaning of their own.
    enum : int32_t {
        GroupOrdering = 1,
        // The ten user fields of the element follow directly as 3 to 12, up to FlashPrice.
        ElementName = 2,
        FlashPrice = 13,
        PositionOrder = 100,
        PositionNumber = 101,
        ArticleKey = 200,
        ArticleName = 201,
        ArticleNumber = 202,
        // The ten user fields of the article take 204 to 213, between this id and ArticleOrdering.
        OrderNumber = 203,
        ArticleOrdering = 214,
        PriceNumber = 300,
        // The price user fields take 302 to 311 and 350 to 359. Catalogue fields have 400 to 409,
        // and the list forms of the price user fields 1000 to 1019.
        RetailPrice = 301,
        MissingValues = 320,
        PriceGroup = 340,
        PricingRun = 341,
        // An offset, not a field: added to the id of a whole price it gives that price's integer
        // part, so 301 becomes 2301 and, with FractionPart, 4301.
        IntegerPart = 2000,
        FractionPart = 4000,
        // Also an offset, with the attribute's field type key added: key 12 is field 6012. The
        // range is open at the top, and GetMark treats each id from here on as an attribute, so no
        // other field may be placed above it.
        Attribute = 6000,
    };

    ProTableData3();
    ~ProTableData3() override;

    // The table generator settings, in the session's settings; applied to the smart comparator at the next
    // reset.
    static void SetGroupSelect(int32_t on);
    static void SetSortSettings(int32_t smart, int32_t fraction);
    static int32_t GetGroupSelect();
    static int32_t GetSmartSorting();

    // Empty: no records, no catalogue, no element; the shared record counter starts again.
    void Reset();
    // A new record with the next key, inserted; the caller fills it. 0x70019 or 0x70020.
    [[nodiscard]] int32_t NewRecord(_TabProData3 *&record);
    // Callers have to allow for null when the key does not come from AllRecordKeys. The record
    // stays with the table, so don't keep the pointer past a Reset.
    _TabProData3 *GetRecord(int32_t key) const;
    // Null is an ordinary answer: a user field without a label, or one that the types define
    // differently, has no entry.
    const _PTBColInfo3 *GetEntry(int32_t fieldId) const;
    // Call it after the records are filled and the flags below are set; a flag changed later does
    // not alter entries already built.
    [[nodiscard]] int32_t BuildFieldCatalog(const ZTKeyArr &elementTypes, const ZTKeyArr &articleTypes,
                                            bool missingField);
    [[nodiscard]] int32_t GetFieldListOfTypes(int32_t elementType, int32_t articleType, LBArray2 &names);

    // TableData3.
    int32_t GetDataKind() const override { return 2; }
    int32_t GetRecordCount() const override { return m_records.GetCount(); }
    [[nodiscard]] int32_t GetVaryingFields(LBArray2 &names, int32_t fieldId) override;
    [[nodiscard]] int32_t GetFieldValues(int32_t fieldId, LBArray2 &values) override;
    [[nodiscard]] int32_t ValueTextToId(int32_t fieldId, const ZTWString &text, int32_t &valueId) override;
    [[nodiscard]] int32_t ValueIdToText(int32_t fieldId, int32_t valueId, ZTWString &text) override;
    [[nodiscard]] int32_t SelectRecords(ZTKeyArr &records, int32_t fieldId, int32_t valueId) override;
    [[nodiscard]] int32_t GetFieldList(LBArray2 &names) override;
    bool IsMarkField(int32_t fieldId) override;
    bool IsListMarkField(int32_t fieldId) override;
    bool IsCatalogField(int32_t fieldId) override;
    bool MayBeListed(int32_t fieldId) override;
    bool MayBeGroupField(int32_t fieldId) override;
    bool MayBeSortField(int32_t fieldId) override;
    [[nodiscard]] int32_t GetDistinctRecords(const ZTKeyArr &records, ZTKeyArr &distinct, int32_t fieldId) override;
    [[nodiscard]] int32_t GetEqualRecords(const ZTKeyArr &records, ZTKeyArr &equal, int32_t fieldId,
                                          int32_t representative) override;
    ZTWString GetValueText(int32_t record, int32_t fieldId, bool bare) override;
    ZTWString GetPrefixText(int32_t fieldId) override;
    ZTWString GetSuffixText(int32_t fieldId) override;
    ZTWString GetSeparatorText(int32_t fieldId) override;
    ZTWString GetMarkText(int32_t record, int32_t fieldId, bool bare) override;
    ZTWString GetListMarkText(const ZTKeyArr &records, int32_t fieldId) override;
    [[nodiscard]] int32_t GetMarkTexts(const ZTKeyArr &records, int32_t fieldId, ZTWStrArr &texts) override;
    // Call it before asking for marks or mark texts of several records, because it decides whether
    // they may be joined into one price list mark.
    [[nodiscard]] int32_t SetUsedFields(const ZTKeyArr &fieldIds) override;
    [[nodiscard]] int32_t RestrictFieldList(const ZTKeyArr &fieldIds) override;
    [[nodiscard]] int32_t SortRecords(ZTKeyArr &records, int32_t fieldId) override;
    // An unknown record or an attribute the article lacks is no error: the result is 0 with an
    // empty mark, so test plhtype and not only the return value.
    [[nodiscard]] int32_t GetMark(int32_t record, int32_t fieldId, PlhMark &mark) override;
    [[nodiscard]] int32_t GetMarks(const ZTKeyArr &records, int32_t fieldId, PlhMarkArr &marks) override;
    ZTWString GetFieldName(int32_t fieldId) override;
    ZTWString GetAltMarkText(int32_t record, int32_t fieldId) override;
    // Returns 0 for a mark that belongs to no field of this data source.
    int32_t GetFieldIdOfMark(const PlhMark &mark) override;

    // The hooks the layout subclass answers. An empty display name means no such field.
    [[nodiscard]] virtual int32_t GetCatalogFieldDef(int32_t index, UserFld2 &definition) = 0;
    // The index runs from 0 to 9, as it does for catalogue and article fields.
    [[nodiscard]] virtual int32_t GetElementFieldDef(int32_t elementType, int32_t index, UserFld2 &definition) = 0;
    [[nodiscard]] virtual int32_t GetArticleFieldDef(int32_t articleType, int32_t index, UserFld2 &definition) = 0;
    // The index runs from 0 to 19, twice as far as in the other hooks.
    [[nodiscard]] virtual int32_t GetPriceFieldDef(int32_t articleType, int32_t index, UserFld2 &definition) = 0;
    [[nodiscard]] virtual int32_t GetAttributeDef(int32_t fieldTypeKey, UserFld2 &definition) = 0;
    // Asked only for an index whose definition has a label.
    [[nodiscard]] virtual int32_t GetCatalogFieldText(int32_t index, ZTWString &text) = 0;
    [[nodiscard]] virtual int32_t GetAttributeTypeKeys(int32_t articleType, ZTKeyArr &keys);
    // The code is the one GetPlaceholderCode makes, which differs from the characters stored in a
    // mark.
    virtual ZTWString GetCodePrefix(const ZTWString &code) = 0;
    virtual ZTWString GetCodeSuffix(const ZTWString &code) = 0;
    virtual ZTWString GetCodeSeparator(const ZTWString &code) = 0;

    // Placeholder codes and marks.
    ZTWString GetPlaceholderCode(int32_t fieldId) const;
    // Sets only what follows from the field. GetMark adds the article, price or sub-element of the
    // record.
    void SetMarkCode(int32_t fieldId, PlhMark &mark) const;
    // True only when the records are exactly all prices of one article in one price group.
    bool IsPriceList(const ZTKeyArr &records, int32_t fieldId) const;
    // Meant for price user fields only; the id is not checked, so test it first as IsPriceList
    // does.
    static int32_t ListFormOfPriceField(int32_t fieldId);
    static char ListFormLetter(int32_t listFieldId);

    // Ordering.
    int32_t CompareValues(int32_t a, int32_t b, int32_t fieldId);
    [[nodiscard]] int32_t BuildRanks(int32_t fieldId);
    int32_t CompareRecords(int32_t a, int32_t b, int32_t fieldId);
    bool HasGroupIntersection(int32_t fieldId);
    [[nodiscard]] int32_t SelectGroupIntersection(int32_t fieldId, ZTKeyArr &records);

    // Written by the table module before each use.
    int32_t CatalogFieldsHidden = 0;
    // Handed to the mark by GetAltMarkText to choose its table variant.
    int32_t ListMarkVariant = 0;

    proKeyObj ElementKey;
    // Selects the type characters + and - in place of 0 and 2, whose marks then carry the
    // sub-element of the record.
    int32_t GroupElement = 0;
    // Without it BuildFieldCatalog lists no article fields. The method sets this flag and
    // HasPrices itself when it gets no element types.
    int32_t HasArticles = 0;
    int32_t HasPrices = 0;
    // Written by SetUsedFields; while it is 0 there are no price list marks.
    int32_t PriceGroupInUse = 0;
    // Adds the price group field and its two parts, but only if HasPrices is set too.
    int32_t SeveralPrices = 0;

protected:
    // Ascending, which is the order in which the records were made.
    [[nodiscard]] int32_t AllRecordKeys(ZTKeyArr &keys) const;

private:
    int32_t AddEntry(int32_t fieldId, char type, char field, int32_t mark, int16_t dataType, const ZTWString &name,
                     const char16_t *column, _PTBColInfo3 **made = nullptr);
    int32_t AddDefined(int32_t fieldId, char type, char field, const UserFld2 &definition,
                       _PTBColInfo3 **made = nullptr);
    int32_t AddUserFields(const ZTKeyArr &types, int32_t first, int32_t count, char type, int32_t genericText,
                          const char16_t *genericColumn, int32_t kind);
    ZTWString Text(int32_t textId);
    ZTWString CodeText(const ZTWString &text) const;
    ZTWString PricingRunText(const _TabProData3 &record) const;
    int32_t ArticlePrices(int32_t articleKey, std::vector<const _TabProData3 *> &prices) const;
    int32_t SubElementGroups(std::vector<ZTKeyArr> &groups);

    ZTKeyArr m_rankedFields;
    ZTWStringCompare m_smart;
    // _PTBColInfo3 entries under their field id.
    ZTHashTable m_catalog;
    // _TabProData3 records under their key, which starts at 1.
    ZTHashTable m_records;
};
