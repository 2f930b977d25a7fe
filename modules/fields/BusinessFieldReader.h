// The database variables of field scripts read from the business objects of the session: the
// element, the article, the price, the attribute, the document, the catalogue variant, its
// catalogue and the variant type the script's context names.
#pragma once

#include "modules/fields/FieldRecordReader.h"

#include <vector>

class Article;
class DataModelFactory;
class Document;
class Element;
class ZTKeyArr;
class artKeyObj;
class proKeyObj;

class BusinessFieldReader : public FieldRecordReader {
public:
    // document: the Document of the evaluation, the one its executor is made with (null: the
    // document, variant-type and raster-field kinds find nothing). Neither is owned.
    BusinessFieldReader(DataModelFactory *factory, Document *document) : m_factory(factory), m_document(document) {}

    [[nodiscard]] int32_t ReadValue(const FieldScriptContext &context, char executorKind, char kind, char letter,
                                    const ZTWString &tail, ZTWString &out, bool &found) override;
    [[nodiscard]] int32_t CountRecords(const FieldScriptContext &context, char executorKind, char kind,
                                       int32_t &count) override;
    // The values of an element ("0"), article ("3") or price ("4") field over the records the
    // context covers: the Document's elements for the document-wide kinds, else the context's.
    [[nodiscard]] int32_t CollectFieldValues(const FieldScriptContext &context, char executorKind, char kind,
                                             char letter, std::vector<ZTWString> &values, bool &undefined) override;

private:
    // The document, catalogue, variant and variant-type scripts fold over the whole Document.
    static bool IsDocumentWide(char executorKind);
    // The elements the context covers, ascending by key: the Document's (neither page elements
    // nor of kind 3) for the document-wide kinds, else the context's element (0x7009C when it
    // does not load).
    [[nodiscard]] int32_t CollectElementKeys(const FieldScriptContext &context, char executorKind,
                                             std::vector<proKeyObj> &keys) const;
    // The articles of those elements (element and document-wide kinds) ascending without
    // duplicates, counted once per element that uses them, with the prices the elements assign;
    // else the context's article. Any error leaves the outputs empty.
    [[nodiscard]] int32_t CollectArticleKeys(const FieldScriptContext &context, char executorKind,
                                             std::vector<artKeyObj> *keys, int32_t *articleCount,
                                             int32_t *priceCount) const;
    Element *ElementOf(const FieldScriptContext &context) const;
    Article *ArticleOf(const FieldScriptContext &context) const;

    // One reader per kind of the field-name table; each fills out and found or gives 0x7009C.
    [[nodiscard]] int32_t ReadElement(const FieldScriptContext &context, char letter, const ZTWString &tail,
                                      ZTWString &out, bool &found) const;
    [[nodiscard]] int32_t ReadArticle(const FieldScriptContext &context, char letter, ZTWString &out,
                                      bool &found) const;
    [[nodiscard]] int32_t ReadPrice(const FieldScriptContext &context, char letter, const ZTWString &tail,
                                    ZTWString &out, bool &found) const;
    [[nodiscard]] int32_t ReadDocument(char letter, ZTWString &out, bool &found) const;
    [[nodiscard]] int32_t ReadAttribute(const FieldScriptContext &context, char letter, const ZTWString &tail,
                                        ZTWString &out, bool &found) const;
    [[nodiscard]] int32_t ReadVariant(const FieldScriptContext &context, char letter, ZTWString &out,
                                      bool &found) const;
    [[nodiscard]] int32_t ReadCatalog(const FieldScriptContext &context, char letter, ZTWString &out,
                                      bool &found) const;
    [[nodiscard]] int32_t ReadVariantType(char letter, ZTWString &out, bool &found) const;
    // The raster-field position of the context's element in the Document: its info ("C") or
    // its user fields ("K" to "O") within the catalogue type's raster-field definitions.
    [[nodiscard]] int32_t ReadRasterField(const FieldScriptContext &context, char letter, ZTWString &out,
                                          bool &found) const;
    // The stored price texts of the price numbers, in their order; an article that does not load
    // and a number without a price are left out.
    static void PriceTexts(const Article &article, const ZTKeyArr &numbers, std::vector<ZTWString> &texts);

    DataModelFactory *m_factory; // not owned
    Document *m_document;        // not owned
};
