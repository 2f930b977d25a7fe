// Finding the placeholder at the text cursor: the front document's one selected text frame with
// the text tool active, the mark at the selection start, its field request, and the reader of
// its kind.
#include "modules/elementdata/PlhPropertyInfo.h"

#include "app/contracts/IModField.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/PlhContextResolver.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/lanData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/Document.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

namespace plh_property_selection {

// Compared for equality, not as a mask, so another tool kind reported along with it, giving a
// value such as 3, ends the read.
constexpr int16_t kTextToolOnly = 2;

} // namespace plh_property_selection

namespace pps = plh_property_selection;

// Each check before the field request returns 0 when it is not met, so "no placeholder here"
// reaches the caller as an empty descriptor, not an error. Non-zero codes come from the request,
// the name lists and the readers.
int32_t PlhPropertyInfo::ReadFromSelection(const lanKeyObj &language) {
    // Readers set just the members their letter calls for, and some recognise an unknown letter by
    // the empty label, so values from the last read must go first.
    Reset();
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return 0;
    Document *document = GetDocDbContext(Factory(), front);
    if (!document)
        return 0;
    if (IxLayoutUtils::GetActiveToolKinds() != pps::kTextToolOnly)
        return 0;
    IxUIDRefList selection;
    if (!IxLayoutUtils::GetSelection(&selection, 0) || selection.GetCount() != 1 || !selection.GetAt(0))
        return 0;
    const IxUIDRef pageItem = *selection.GetAt(0);
    if (!IxLayoutUtils::IsTextFrameSelected(&pageItem))
        return 0;
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    if (!IxTextUtils::GetTextSelection(frame, story, start, end, length))
        return 0;
    PlhMark mark;
    int32_t markStart = 0, markEnd = 0;
    // The mark is looked up at the start alone, so a selected range counts by where it begins.
    if (!IxMarkTextUtils::GetMarkAt(story, start, markStart, markEnd, mark))
        return 0;
    IModField *fields = ModFieldPtr().Get();
    if (!fields)
        return 0;
    DocTemplate *docTemplate = document->GetTemplate();
    if (!docTemplate)
        return 0;

    int32_t rc = 0;
    PlhContextResolver resolver(app);
    FieldParam param;
    IxStory text;
    // The request fills param with the text and with the keys from which the cases below build
    // their row keys, so it has to succeed before a reader is chosen.
    rc = fields->GetFText(resolver, front, document, docTemplate, pageItem, IxUIDRef(), story, start, end, mark, param,
                          text);
    if (rc == 0) {
        currentText = param.text;
        const Catalog *catalog = document->GetCatalog();
        if (!catalog)
            return 0;
        LBArray2 variants;
        rc = catalog->GetVariantNames(language.lankeyi, variants);
        if (rc == 0)
            rc = variants.SortByText(1);
        // Goes into the element, article, price and attribute keys; the document, project and
        // variant type readers take their own keys from the document.
        const int32_t variant = param.catalogVariantKey;
        if (rc == 0) {
            // A kind not listed leaves rc at 0 and keeps currentText, with no caption or column
            // set.
            switch (mark.plhtype) {
            case '+':
            case '0':
                rc = ReadElementProperty(mark, document, proKeyObj(param.elementKey, variant), language, variants);
                break;
            case '1':
            case '3':
                rc = ReadArticleProperty(mark, document, artKeyObj(param.articleKey, variant), language, variants);
                break;
            case '2':
            case '4':
            case '9':
                rc = ReadPriceProperty(mark, document, prsKeyObj(param.articleKey, variant, int16_t(param.priceNumber)),
                                       param.elementKey, language, variants);
                break;
            case 'A':
            case 'B': {
                // A non-zero extra key takes precedence over the mark's field type: extraKey 12
                // with field type 5 gives 12, extraKey 0 gives 5.
                const int32_t fieldType = param.extraKey ? param.extraKey : mark.GetFieldTypeKey();
                rc = ReadAttributeProperty(mark, document, aflKeyObj(param.articleKey, variant, fieldType), language,
                                           variants);
                break;
            }
            case '7':
                rc = ReadDocumentProperty(mark, document, language, variants);
                break;
            case 'C':
                rc = ReadProjectVariantProperty(mark, document, variants);
                break;
            case 'D':
                rc = ReadProjectProperty(mark, document);
                break;
            case 'F': {
                // Without a catalogue type the list stays empty and rc stays 0, so the name
                // matching in the reader has no pairs to find.
                LBArray2 variantTypes;
                if (const CatalogType *catalogType = catalog->GetCatalogType())
                    rc = catalogType->GetVariantTypeNames(language.lankeyi, variantTypes);
                if (rc == 0)
                    rc = ReadVariantTypeProperty(mark, document, variantTypes, variants);
                break;
            }
            default:
                break;
            }
        }
    }
    // A reader can fail after filling part of the descriptor, so it is cleared before the code is
    // passed on.
    if (rc != 0) {
        Reset();
        // A placeholder without text: an empty descriptor, not a failure.
        if (rc == VESKNGERR_PZH_EMPTY)
            return 0;
    }
    return rc;
}
