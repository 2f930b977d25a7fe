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

class BusinessFieldReader : public FieldRecordReader {
public:
    // document: the Document of the evaluation (null: the document and variant-type kinds
    // find nothing). Neither is owned.
    explicit BusinessFieldReader(DataModelFactory *factory, Document *document = nullptr)
        : m_factory(factory), m_document(document) {}

    [[nodiscard]] int32_t ReadValue(const FieldScriptContext &context, char executorKind, char kind, char letter,
                                    const ZTWString &tail, ZTWString &out, bool &found) override;
    [[nodiscard]] int32_t CountRecords(const FieldScriptContext &context, char executorKind, char kind,
                                       int32_t &count) override;
    // The prices' stored texts of the context's article (price letters "A" to "C").
    [[nodiscard]] int32_t CollectFieldValues(const FieldScriptContext &context, char executorKind, char kind,
                                             char letter, std::vector<ZTWString> &values, bool &undefined) override;

private:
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
    // The stored price texts of the price numbers, in their order; an article that does not load
    // and a number without a price are left out.
    static void PriceTexts(const Article &article, const ZTKeyArr &numbers, std::vector<ZTWString> &texts);

    DataModelFactory *m_factory; // not owned
    Document *m_document;        // not owned
};
