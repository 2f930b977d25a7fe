// What the table-field colours read of the database objects: the getters of the field
// evaluator, which lives with the placeholders far above this library and fills the maker slot
// at start-up. Without one every deciding field reads as an empty text.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/kavData.h"
#include "datamodel/prsData.h"
#include "datamodel/proData.h"

#include <cstdint>

class Document;
class ZTUnknown;

class FieldValueSource {
public:
    virtual ~FieldValueSource() = default;
    // Each gives the column of the object, empty when the object is not found.
    virtual ZTWString GetElementFieldByKey(const proKeyObj &element, int32_t column) = 0;
    virtual ZTWString GetArticleFieldByKey(const proKeyObj &element, const artKeyObj &article, int32_t column) = 0;
    virtual ZTWString GetPriceFieldByKey(const proKeyObj &element, const prsKeyObj &price, int32_t column) = 0;
    virtual ZTWString GetAttributeFieldByKey(const proKeyObj &element, const aflKeyObj &attribute, int32_t column) = 0;
    virtual ZTWString GetCatalogVariantField(const kavKeyObj &variant, int32_t column) = 0;
    // A document field by its code: A the page text, B the text of the variant object, C the
    // name of the catalog variant, a to j the user fields; empty without a document that has a key.
    virtual ZTWString GetDocumentValue(const Document *document, char16_t code, const kavKeyObj &variant) = 0;
};

// A source made for the document (may be null) over the data-model context; the caller deletes
// it.
using FieldValueSourceMaker = FieldValueSource *(*)(ZTUnknown *context, const Document *document);
extern ZTHookSlot<FieldValueSourceMaker> FieldValueSourceMakerSlot;
FieldValueSourceMaker GetFieldValueSourceMaker();
