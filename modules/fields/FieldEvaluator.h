// Turns one column of an element, article, price, attribute, catalogue-variant or document
// record into the text the lists and palettes show: a field script where the column's definition
// has one and scripts are on, translated type names, the element columns' own texts, and amounts
// in the number form of the Document's template. Made for one request; the result is always a
// text, a record or definition that cannot be loaded gives the empty one.
#pragma once

#include "base/core/string/ZTWString.h"
#include "managers/objects/FieldEvaluation.h"

#include <cstdint>

class Article;
class Attribute;
class DataModelFactory;
class Document;
class Element;
class FieldDef;
class FieldValueSource;
class LBArray2;
class Price;
class ZTObject;
class ZTUnknown;
class aflKeyObj;
class artKeyObj;
class dokKeyObj;
class ftyKeyObj;
class kavKeyObj;
class proKeyObj;
class prsKeyObj;

class FieldEvaluator {
public:
    // document: the context of the managers, the template's number settings and the scripts
    // (not owned, may be null); scripts 0: the plain columns.
    FieldEvaluator(Document *document, int32_t language, int32_t scripts);
    FieldEvaluator(Document *document, int32_t scripts);
    virtual ~FieldEvaluator() = default;
    FieldEvaluator(const FieldEvaluator &) = delete;
    FieldEvaluator &operator=(const FieldEvaluator &) = delete;

    virtual ZTWString GetDocumentField(const dokKeyObj &key, int32_t column);
    virtual ZTWString GetCatalogVariantField(const kavKeyObj &key, int32_t column);
    virtual ZTWString GetAttributeField(int32_t elementKey, Article &article, const artKeyObj &articleKey,
                                        Attribute &attribute, const aflKeyObj &attributeKey, int32_t column);
    virtual ZTWString GetAttributeFieldByKey(int32_t elementKey, const aflKeyObj &key, int32_t column);
    virtual ZTWString GetPriceField(int32_t elementKey, Article &article, const artKeyObj &articleKey,
                                    const Price &price, const prsKeyObj &priceKey, int32_t column);
    virtual ZTWString GetPriceFieldByKey(int32_t elementKey, const prsKeyObj &key, int32_t column);
    virtual ZTWString GetArticleField(int32_t elementKey, Article &article, const artKeyObj &articleKey,
                                      int32_t column);
    virtual ZTWString GetArticleFieldByKey(int32_t elementKey, const artKeyObj &key, int32_t column);
    virtual ZTWString GetElementField(Element &element, const proKeyObj &elementKey, int32_t column);
    virtual ZTWString GetElementFieldByKey(const proKeyObj &key, int32_t column);

    // Digits read as hundredths in the amount form: "123456" with "." and "," gives 1.234,56,
    // "5" gives 0,05; the thousands delimiter only from 1000 on. Other texts stay as they are.
    static ZTWString FormatAmount(const ZTWString &text, const ZTWString &thousands, const ZTWString &decimal);

    int32_t GetLanguage() const { return m_language; }
    int32_t GetScripts() const { return m_scripts; }

private:
    DataModelFactory *Factory() const;
    // The template's price and numeric delimiters of the Document's variant type.
    void PriceDelimiters(ZTWString &thousands, ZTWString &decimal) const;
    void NumberDelimiters(ZTWString &thousands, ZTWString &decimal) const;
    // An amount column's text (field type 6) in the price form; other types as they are.
    ZTWString AmountOf(const ZTWString &text, int32_t fieldType) const;
    bool RunsScript(const LBArray2 &formula) const;
    // "result" of the program with the family's context; empty when the run fails.
    ZTWString RunScript(const LBArray2 &formula, char kind, const proKeyObj &element, const artKeyObj *article,
                        const prsKeyObj *price, const ftyKeyObj *attributeType) const;

    Document *m_document; // not owned
    int32_t m_language;
    ZTWString m_defaultDelimiter{u","};
    int32_t m_scripts;
};

// The evaluators the business objects' field caches call: the element's through its own slot
// (source: the Document, mode: the scripts switch), the article's, price's and attribute's
// through the evaluation routines.
[[nodiscard]] int32_t EvaluateElementFieldText(ZTWString &text, void *source, ZTObject *context, int32_t mode,
                                               const proKeyObj &element, int32_t field);
FieldEvaluation FieldEvaluatorRoutines();

// The deciding fields of the table-field colours, read for the Document (may be null); the
// caller deletes the source.
FieldValueSource *MakeFieldColorSource(ZTUnknown *context, const Document *document);
