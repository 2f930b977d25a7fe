// The element and article data module (module id 1029): it makes the list palettes outside
// automation mode, keeps them in step with the context through its receivers, and stores the
// element, article, price, attribute and property rows its palettes and editors change. Every
// store works on the database that serves the host document, renumbers or updates what follows
// from it and posts the message of the changed kind.
#pragma once

#include "app/contracts/IModEleArtData.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ClientArticleMgr;
class DataModelFactory;
class Document;
class IxLayObjInfo;
class IxUIDRef;
class ZTRealPoint;
class ZTObjArr;
class ZTWConfig;
class aflData;
class aflKeyObj;
class artData;
class artKeyObj;
class ftyKeyObj;
class lanKeyObj;
class prsKeyObj;
class prsData;
class proData;
class proKeyObj;
struct ElementEdit;

class ModEleArtData : public ModVeskLayoutBase, public IModEleArtData {
public:
    static constexpr int32_t kModuleId = 1029;
    // Object kinds of property rows.
    static constexpr int16_t kElementKind = 170;
    static constexpr int16_t kPriceKind = 211;

    ModEleArtData();
    ~ModEleArtData() override;

    // The message and idle receivers, in automation mode too; 0x70019 when one cannot be made.
    [[nodiscard]] int32_t Init() override;
    // Outside automation mode the element list palette, once; 0x70019 without memory.
    [[nodiscard]] int32_t CreatePalettes() override;
    // The separator of "VESK | Placeholder | DbItemSeparator" ("," when empty; kept when the
    // central configuration cannot be read), the display settings; always 0.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // The element list and the article list read again, the price and attribute lists' edit
    // buttons set again.
    void Logout() override;

    ZTWString GetDbItemSeparator() const override { return m_dbItemSeparator; }
    [[nodiscard]] int32_t ApplyDisplaySettings() override;

    [[nodiscard]] int32_t SaveElementRows(const IxUIDRef &document, const ZTObjArr &rows) override;
    [[nodiscard]] int32_t SaveArticleRows(const IxUIDRef &document, const ZTObjArr &rows) override;
    [[nodiscard]] int32_t SavePriceRows(const IxUIDRef &document, const ZTObjArr &rows) override;
    [[nodiscard]] int32_t SaveAttributeRows(const IxUIDRef &document, const ZTObjArr &rows) override;
    [[nodiscard]] int32_t SavePropertyRows(const IxUIDRef &document, const ZTObjArr &rows) override;
    [[nodiscard]] int32_t DeleteElements(const IxUIDRef &document, int32_t unused, const ZTObjArr &rows,
                                         int32_t allVariants, int32_t permanently) override;
    [[nodiscard]] int32_t DeleteAttributes(const IxUIDRef &document, const artKeyObj &article,
                                           const ZTObjArr &keys) override;
    [[nodiscard]] int32_t ActivateDeletedElements(const IxUIDRef &document) override;
    [[nodiscard]] int32_t SetRootElementStatus(const IxUIDRef &document, const proKeyObj &element) override;
    [[nodiscard]] int32_t SplitElementVariants(const IxUIDRef &document, const ZTObjArr &elements) override;
    [[nodiscard]] int32_t MergeElementVariants(const IxUIDRef &document, const proKeyObj &element) override;
    [[nodiscard]] int32_t CopyElementIntoDocument(const IxUIDRef &document, const proKeyObj &element, double x,
                                                  double y) override;
    int32_t HasDuplicateUniqueKey(int32_t catalogueKey, const proData &element) override;
    // After a split that touched the document's own variant: the page items' component slugs
    // re-keyed to the elements split off (prospli) and their components of the same name or
    // source; the split elements made current.
    [[nodiscard]] int32_t RelinkSplitComponents(const IxUIDRef &document, Document *dbDocument,
                                                const ZTObjArr &elements);
    [[nodiscard]] int32_t FindSimilarArticles(const IxUIDRef &document, const artKeyObj &article, int32_t column,
                                              ZTObjArr *out) override;
    [[nodiscard]] int32_t FindSimilarPrices(const IxUIDRef &document, const prsKeyObj &price, int32_t column,
                                            ZTObjArr *out) override;
    [[nodiscard]] int32_t FindSimilarAttributes(const IxUIDRef &document, const aflKeyObj &attribute, int32_t column,
                                                ZTObjArr *out) override;
    // Field types chosen in the attribute selection (the article's catalogue and article types,
    // its present attributes left out) added as the article's attributes, each once; 0 on
    // Cancel, 0xE0039 without the article.
    [[nodiscard]] int32_t AddAttributes(const IxUIDRef &document, const artKeyObj &article) override;
    // The element dialog ("New element" / "Edit element") in the context's content language over
    // PrepareNewElement's row or the element's own, then CreateEditedElement or
    // StoreEditedElement after OK. A changed element layout is asked for first: Yes takes the
    // element's components out of the document and unbinds their copies in the other variants,
    // No keeps the old layout with the other changes.
    [[nodiscard]] int32_t NewElement(const IxUIDRef &document, const dvfKeyObj &documentFile, int32_t unused,
                                     const ZTKeyArr &dialogKeys, ZTObjArr *newKeys) override;
    [[nodiscard]] int32_t EditElement(const IxUIDRef &document, const dvfKeyObj &documentFile,
                                      const proKeyObj &element, const ZTKeyArr &dialogKeys) override;
    // The article's row read again, edited in DlgEditArticle ("Edit article") and stored as
    // StoreArticleEdit does after OK; VESKNGERR_ART_NOTFOUND without the article.
    [[nodiscard]] int32_t EditArticle(const IxUIDRef &document, const lanKeyObj &language,
                                      const artKeyObj &article) override;
    // The price's row read again, edited with its price-type values in DlgEditPrice ("Edit
    // price", in the context's content language) and stored as StorePriceEdit does after OK;
    // VESKNGERR_PRS_NOTFOUND without the price.
    [[nodiscard]] int32_t EditPrice(const IxUIDRef &document, const prsKeyObj &price) override;
    // The attribute's row read again, edited in DlgEditArtAttr ("Edit attribute") and stored as
    // StoreAttributeEdit does after OK.
    [[nodiscard]] int32_t EditAttribute(const IxUIDRef &document, const lanKeyObj &language, const artKeyObj &article,
                                        const ftyKeyObj &fieldType) override;
    // The attribute selection's result stored: one attribute row of the article's key and
    // variant for each field type (ftyKeyObj) in order, a field type chosen twice (shown under
    // two categories) once only; the first failure ends the inserts. The placeholders follow
    // whatever came of it; 1036 is posted when nothing failed. 0xE0039 without the article.
    [[nodiscard]] int32_t InsertChosenAttributes(const IxUIDRef &document, const artKeyObj &article,
                                                 const ZTObjArr &fieldTypes);

    // What the article, price and attribute editors hand back after OK, stored: an article or an
    // attribute only when it differs from the row loaded (the document not marked modified for
    // an article); a price always, with its price-type values in order. Then the placeholders and
    // the message of the kind (1033, 1041, 1036).
    [[nodiscard]] int32_t StoreArticleEdit(const IxUIDRef &document, const artData &loaded, const artData &edited);
    [[nodiscard]] int32_t StorePriceEdit(const IxUIDRef &document, const prsData &edited, const ZTObjArr &properties);
    [[nodiscard]] int32_t StoreAttributeEdit(const IxUIDRef &document, const aflData &loaded, const aflData &edited);

    // The position-number type of a new element from "VESK | PositionNumbers | DefaultType":
    // a value outside 0 to 4 (a missing key too) gives 2.
    static int16_t NewElementPositionType(int32_t configured);
    // A new element's row for the document: its catalogue and page range, the default
    // position-number type, version 1. 0xE003D without the database document.
    [[nodiscard]] int32_t PrepareNewElement(const IxUIDRef &document, proData &row) const;
    // The element dialog's outcome for a new element: created in the document's variants of the
    // chosen variant types, numbered into the document's order (a group element where its first
    // sub-element stood, another last), its positions and sub-elements stored; the created keys
    // into newKeys; 1026 posted, the document marked modified. Nothing without a target variant.
    [[nodiscard]] int32_t CreateEditedElement(const IxUIDRef &document, ElementEdit &edit, ZTObjArr *newKeys);
    // The outcome for an existing element: row, sub-elements, positions, property values, then
    // placeholders, 1026 and the modified mark.
    [[nodiscard]] int32_t StoreEditedElement(const IxUIDRef &document, const ElementEdit &edit);
    // Before a new element layout: the element's components out of the document, and their copies
    // of the element's other variants bound to no document, copy texts' stored layouts deleted.
    [[nodiscard]] int32_t UnplaceForNewLayout(const IxUIDRef &document, const proKeyObj &element);

    // The reading of the central configuration's group "Placeholder" (the section already read).
    void ReadSeparator(ZTWConfig &central);

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    // The look-up of similar objects run with the database document's catalogue and pages; 0
    // with out untouched without a document, with a key column 0 or without out.
    template <class Lookup>
    [[nodiscard]] int32_t FindSimilar(const IxUIDRef &document, bool keyed, ZTObjArr *out, Lookup lookup) const;
    int32_t IsAutomation() const;
    DataModelFactory *Factory() const;
    Document *DbDocument(const IxUIDRef &document) const;
    // The placeholders of the host document brought up to date; 0 without the fields module.
    [[nodiscard]] int32_t UpdatePlaceholders(const IxUIDRef &document, Document &dbDocument) const;
    // The position numbers of the elements in the document's page ranges assigned again.
    [[nodiscard]] int32_t RenumberPositions(const IxUIDRef &document, Document &dbDocument) const;
    // The section colours of the element in the document, when the row is of the document's own
    // project variant or of its variant file's; 0 without the section-colour module.
    [[nodiscard]] static int32_t UpdateSectionColors(const IxUIDRef &document, const Document &dbDocument,
                                                     const proData &row);
    // The document marked modified and refreshed, the message posted (queued ones of its id
    // dropped first).
    [[nodiscard]] int32_t StoreSubElements(const proKeyObj &parent, const ZTObjArr &subElements) const;
    static void Finish(const IxUIDRef &document, int32_t message, bool markModified);
    // After a store: the placeholders of dbDocument (when given) brought up to date, then Finish.
    [[nodiscard]] int32_t AfterStore(const IxUIDRef &document, Document *dbDocument, int32_t message,
                                     bool markModified) const;
    // The rows of the class, each stored through the article manager in order (the first failure
    // answered); variantOf names a row's project variant. Then AfterStore with the message, with
    // the placeholders when a row was of the document's own variant.
    template <class Row>
    [[nodiscard]] int32_t SaveArticleManagerRows(const IxUIDRef &document, const ZTObjArr &rows,
                                                 int32_t (*store)(ClientArticleMgr &, const Row &),
                                                 int32_t (*variantOf)(const Row &), int32_t message);
    // After attributes were inserted or deleted with result: the placeholders of the database
    // document brought up to date whatever they answer, the message posted when result is 0.
    [[nodiscard]] int32_t AfterAttributesChanged(const IxUIDRef &document, int32_t result) const;

    // The project variants (kavKeyObj) whose variant file, other than the document's own, a user
    // is editing, taken out of variants.
    [[nodiscard]] int32_t RemoveHeldVariants(const Document &document, ZTObjArr &variants) const;
    // The copy's position set to the point on the page, its components shifted with it.
    [[nodiscard]] int32_t MoveCopyToPoint(Document &dbDocument, const proKeyObj &copy, double x, double y,
                                          const IxLayObjInfo &page, const ZTRealPoint &origin);
    // The common run of a split (split 1) or merge over the chosen variants.
    [[nodiscard]] int32_t RunSplitMerge(const IxUIDRef &document, const ZTObjArr &elements, int32_t split);

    // "," until the configuration is read.
    ZTWString m_dbItemSeparator{u","};
};

ModVeskLayoutBase *MakeModEleArtData();
