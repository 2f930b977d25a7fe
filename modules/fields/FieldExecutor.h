// Runs the script of a field definition. Names the script does not declare are database
// variables: the field-name table says which field of which record of the context they read,
// and a value read once is kept as a script variable for the rest of the run. The aggregate
// functions fold the values of a field over the records of the context.
#pragma once

#include "base/io/expr/ZTExecutor2.h"
#include "modules/fields/FieldScriptContext.h"

#include <cstdint>

class Document;
class FieldRecordReader;
class LBArray2;
class artKeyObj;
class ftyKeyObj;
class proKeyObj;
class prsKeyObj;

class FieldExecutor : public ZTExecutor2 {
public:
    // kind: the family that made the executor ("0" element, "3" article, "4" price, "7"
    // document, "B" attribute, "C" catalogue variant, "D" catalogue, "F" variant type).
    // document and reader are not owned.
    FieldExecutor(Document *document, char kind, FieldRecordReader &reader);

    // The context from key objects: the catalogue variant comes from the record's own key
    // (the article's, the price's), the element key from the element.
    void SetElementContext(const proKeyObj &element);
    void SetArticleContext(const proKeyObj &element, const artKeyObj &article);
    void SetPriceContext(const proKeyObj &element, const prsKeyObj &price);
    void SetAttributeContext(const proKeyObj &element, const artKeyObj &article, const ftyKeyObj &attributeType);
    void SetContext(int32_t variantKey, int32_t elementKey, int32_t articleKey, int16_t priceNumber,
                    int32_t attributeTypeKey);
    const FieldScriptContext &GetContext() const { return m_context; }
    Document *GetDocument() const { return m_document; }
    char GetKind() const { return m_kind; }

    [[nodiscard]] int32_t GetVariable(ZTWString name, ZTWString &out) override;
    [[nodiscard]] int32_t CallFunction(ZTWString name, const LBArray2 &args, ZTWString &out) override;

private:
    Document *m_document;
    char m_kind;
    FieldRecordReader &m_reader;
    FieldScriptContext m_context;
};
