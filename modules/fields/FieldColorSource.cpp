// What the table-field colours read of a deciding field: the field evaluator's plain columns
// of the Document's records, so that a cell takes the colour of a value the database holds.
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "managers/config/FieldValueSource.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fields/FieldEvaluator.h"

#include <new>

namespace field_color_source {

class EvaluatorSource : public FieldValueSource {
public:
    // Columns as stored: a deciding value is compared with the colours' values, not shown.
    explicit EvaluatorSource(Document *document) : m_evaluator(document, 0) {}

    ZTWString GetElementFieldByKey(const proKeyObj &element, int32_t column) override {
        return m_evaluator.GetElementFieldByKey(element, column);
    }
    ZTWString GetArticleFieldByKey(const proKeyObj &element, const artKeyObj &article, int32_t column) override {
        return m_evaluator.GetArticleFieldByKey(element.prokeyi, article, column);
    }
    ZTWString GetPriceFieldByKey(const proKeyObj &element, const prsKeyObj &price, int32_t column) override {
        return m_evaluator.GetPriceFieldByKey(element.prokeyi, price, column);
    }
    ZTWString GetAttributeFieldByKey(const proKeyObj &element, const aflKeyObj &attribute, int32_t column) override {
        return m_evaluator.GetAttributeFieldByKey(element.prokeyi, attribute, column);
    }
    ZTWString GetCatalogVariantField(const kavKeyObj &variant, int32_t column) override {
        return m_evaluator.GetCatalogVariantField(variant, column);
    }
    // Only a document stored in the database has these values.
    ZTWString GetDocumentValue(const Document *document, char16_t code, const kavKeyObj &variant) override {
        if (!document || document->GetDokKeyValue() == 0)
            return ZTWString();
        if (code == u'A') {
            // The pagination's text of the first page; a page it does not number is the first page
            // of the document's range.
            ZTWString prefix, suffix;
            int32_t number = document->GetPaginationPageValue(0, &prefix, &suffix);
            if (number == 0) {
                int32_t last = 0;
                document->GetPageRange(number, last);
            }
            ZTWString text = prefix;
            text += ZTWStringFromInt(number);
            text += suffix;
            return text;
        }
        if (code == u'B') {
            const DocumentVariant *own = document->GetVariant();
            return own ? own->GetData().dvabezc : ZTWString();
        }
        if (code == u'C') {
            ZTUnknown *own = document->GetFactory();
            auto *factory =
                own && own->GetClassId() == DataModelFactory::kClassId ? static_cast<DataModelFactory *>(own) : nullptr;
            const CatalogVariant *found =
                factory && variant.kavkeyi ? ClientCatalogMgr(factory).FindCatalogVariant(variant) : nullptr;
            return found ? found->GetData().kavbezc : ZTWString();
        }
        const CatalogDocument *catalogDocument = document->GetCatalogDocument();
        const int32_t index = code - u'a';
        if (catalogDocument && code >= u'a' && code <= u'j' && index < catalogDocument->GetUserFieldCount())
            return catalogDocument->GetUserFieldText(index);
        return ZTWString();
    }

private:
    FieldEvaluator m_evaluator;
};

} // namespace field_color_source

FieldValueSource *MakeFieldColorSource(ZTUnknown *context, const Document *document) {
    (void)context;
    // The evaluator only reads through the Document; it never changes it.
    return new (std::nothrow) field_color_source::EvaluatorSource(const_cast<Document *>(document));
}
