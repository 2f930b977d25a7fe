// The contract of ModEleArtData: what other subsystems call on it. Every operation takes the host
// document and works on the database that serves it; 0 or a result code.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxUIDRef;
class ZTKeyArr;
class ZTObjArr;
class dvfKeyObj;
class proKeyObj;
class artKeyObj;
class ftyKeyObj;
class lanKeyObj;
class prsKeyObj;
class aflKeyObj;
class proData;

class IModEleArtData {
public:
    virtual ~IModEleArtData() = default;

    // What goes between several values chosen for one database field in the property lists.
    virtual ZTWString GetDbItemSeparator() const = 0;
    // Hands the user's display settings to the list palettes; 0.
    [[nodiscard]] virtual int32_t ApplyDisplaySettings() = 0;

    // Element rows (proData) edited elsewhere, stored in order; a null document or no row is 0.
    [[nodiscard]] virtual int32_t SaveElementRows(const IxUIDRef &document, const ZTObjArr &rows) = 0;
    // Article (artData), price (prsData), attribute (aflData) and property (pflData) rows.
    [[nodiscard]] virtual int32_t SaveArticleRows(const IxUIDRef &document, const ZTObjArr &rows) = 0;
    [[nodiscard]] virtual int32_t SavePriceRows(const IxUIDRef &document, const ZTObjArr &rows) = 0;
    [[nodiscard]] virtual int32_t SaveAttributeRows(const IxUIDRef &document, const ZTObjArr &rows) = 0;
    [[nodiscard]] virtual int32_t SavePropertyRows(const IxUIDRef &document, const ZTObjArr &rows) = 0;
    // The element rows (proData) deleted as one undoable command on the document, in all their
    // variants and permanently as asked; 0 without the document's database document.
    [[nodiscard]] virtual int32_t DeleteElements(const IxUIDRef &document, int32_t unused, const ZTObjArr &rows,
                                                 int32_t allVariants, int32_t permanently) = 0;
    // The article edited in the article editor in the language; stored (1033) only when changed.
    [[nodiscard]] virtual int32_t EditArticle(const IxUIDRef &document, const lanKeyObj &language,
                                              const artKeyObj &article) = 0;
    // The price and its price-type values edited in the price editor; stored (1041) after OK.
    [[nodiscard]] virtual int32_t EditPrice(const IxUIDRef &document, const prsKeyObj &price) = 0;
    // The article's attribute of the field type edited in the attribute editor; stored (1036) only
    // when changed; without the article or the attribute nothing opens.
    [[nodiscard]] virtual int32_t EditAttribute(const IxUIDRef &document, const lanKeyObj &language,
                                                const artKeyObj &article, const ftyKeyObj &fieldType) = 0;
    // A new element asked for in the element dialog and created in the document's variants of the
    // chosen variant types; their keys into newKeys when given. 0 on Cancel.
    [[nodiscard]] virtual int32_t NewElement(const IxUIDRef &document, const dvfKeyObj &documentFile, int32_t unused,
                                             const ZTKeyArr &dialogKeys, ZTObjArr *newKeys) = 0;
    // The element edited in the element dialog and stored after OK; a missing or deleted
    // element opens nothing.
    [[nodiscard]] virtual int32_t EditElement(const IxUIDRef &document, const dvfKeyObj &documentFile,
                                              const proKeyObj &element, const ZTKeyArr &dialogKeys) = 0;
    // Field types the user chooses added to the article as attributes.
    [[nodiscard]] virtual int32_t AddAttributes(const IxUIDRef &document, const artKeyObj &article) = 0;
    // The article's attributes of the given keys (aflKeyObj) removed.
    [[nodiscard]] virtual int32_t DeleteAttributes(const IxUIDRef &document, const artKeyObj &article,
                                                   const ZTObjArr &keys) = 0;
    // The rows of the objects that share the given one's value in the column (an index of the
    // row class) on the same elements within the document's pages: articles of the same article
    // type, prices (the article's other prices too) and attributes of the same field type. Left
    // untouched and 0 without a database document or with a key column 0.
    [[nodiscard]] virtual int32_t FindSimilarArticles(const IxUIDRef &document, const artKeyObj &article,
                                                      int32_t column, ZTObjArr *out) = 0;
    [[nodiscard]] virtual int32_t FindSimilarPrices(const IxUIDRef &document, const prsKeyObj &price, int32_t column,
                                                    ZTObjArr *out) = 0;
    [[nodiscard]] virtual int32_t FindSimilarAttributes(const IxUIDRef &document, const aflKeyObj &attribute,
                                                        int32_t column, ZTObjArr *out) = 0;

    // The deleted elements of the document's page range offered in the activation dialog; the
    // chosen ones brought back (in all their variants when asked) as one undoable command.
    // "There are no deleted elements in the page range of the document." when there are none.
    [[nodiscard]] virtual int32_t ActivateDeletedElements(const IxUIDRef &document) = 0;
    // The element's root-element status (prorefs) chosen from what its present status allows;
    // only for the customer type that has root elements.
    [[nodiscard]] virtual int32_t SetRootElementStatus(const IxUIDRef &document, const proKeyObj &element) = 0;
    // The elements (proKeyObj) split into the project variants chosen in the variant dialog; the
    // document's page items follow the new elements when its own variant was split off.
    [[nodiscard]] virtual int32_t SplitElementVariants(const IxUIDRef &document, const ZTObjArr &elements) = 0;
    // The element and its split partners merged in the chosen project variants.
    [[nodiscard]] virtual int32_t MergeElementVariants(const IxUIDRef &document, const proKeyObj &element) = 0;
    // The element (from another project or variant) copied into the document's project variants
    // chosen in the copy dialog (CopyElementDialogSlot), the copy and its components put at the
    // point (spread coordinates) on the page under it. 0 on Cancel, without a target variant and
    // when the element's unique key is already in the document's catalogue (a message says so).
    [[nodiscard]] virtual int32_t CopyElementIntoDocument(const IxUIDRef &document, const proKeyObj &element,
                                                          double x, double y) = 0;
    // 1 when the catalogue holds an element whose value in one of the configured unique-key user
    // fields ("Elements/ElementUniqueKey", provf1c to provf10c) equals the row's non-empty value.
    virtual int32_t HasDuplicateUniqueKey(int32_t catalogueKey, const proData &element) = 0;
};
