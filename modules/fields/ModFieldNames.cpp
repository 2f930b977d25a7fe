// The display names of the variable fields that the catalogue type defines for documents, pages,
// catalogues, catalogue variants and variant types.
#include "app/contracts/FieldContext.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "host/values/records/PlhMark.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/Document.h"
#include "managers/objects/FieldDef.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/FieldDefFlags.h"
#include "modules/fields/ModField.h"

namespace mod_field_names {

// The family labels and the name suffix of the text resources.
enum : int32_t {
    // Used only for a template without sample text, where the name is put together as family
    // label, number and TxtFieldName.
    TxtDocumentField = 0x40023,
    TxtVariantField = 0x4002C,
    TxtCatalogField = 0x4002D,
    TxtPageField = 0x4002E,
    TxtVariantTypeField = 0x40038,
    TxtFieldName = 0x50132,
};

// One row describes all that differs between the five getters, so FamilyName holds the logic once.
// A new family needs a row here and, if its catalogue type has a count of its own, a branch in
// CountOf.
struct Family {
    const char *getter;
    char first; // the letter of index 0
    // The number of letters accepted from the first one on, checked before a definition is looked
    // up.
    int32_t count;
    int32_t label;
    // Reads the definition by index, and also tells CountOf which family it has before it.
    const FieldDef *(CatalogType::*definition)(int32_t) const;
};

// Document fields count from the lower-case 'a' to 'j'; the other families start at the capital
// 'K', which reaches 'T' with ten fields and 'O' with the page's five.
const Family kDocument{"GetDokFieldName", 'a', 10, TxtDocumentField, &CatalogType::GetDocumentField};
const Family kPage{"GetDpgFieldName", 'K', 5, TxtPageField, &CatalogType::GetPageField};
const Family kCatalog{"GetKatFieldName", 'K', 10, TxtCatalogField, &CatalogType::GetCatalogField};
const Family kVariant{"GetKavFieldName", 'K', 10, TxtVariantField, &CatalogType::GetVariantField};
const Family kVariantType{"GetKvtFieldName", 'K', 10, TxtVariantTypeField, &CatalogType::GetVariantTypeField};

// For documents and pages the catalogue type itself says how many fields it has; the other
// families use the fixed count of their row.
int32_t CountOf(const Family &family, const CatalogType &type) {
    if (family.definition == &CatalogType::GetDocumentField)
        return type.GetDocumentFieldCount();
    if (family.definition == &CatalogType::GetPageField)
        return type.GetPageFieldCount();
    return family.count;
}

} // namespace mod_field_names

using namespace mod_field_names;

// Writes nothing unless placeholder tracing is on. The tag tells apart the places in a getter that
// give up, for example "ModField::GetDokFieldName::VESKNGERR_PZH_EMPTY:1", so tags should stay
// distinct within a getter where the cause matters.
void ModField::LogEmptyTag(const char *getter, int32_t tag) const {
    if (!IsPlaceholderTracing())
        return;
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    ZTString line("ModField::");
    line += getter;
    line += "::VESKNGERR_PZH_EMPTY:";
    line += ZTStringFromInt(tag);
    ZTDiscard(handler->WriteLogA(line), "the log line is a diagnostic; the code is returned either way");
}

namespace mod_field_names {

int32_t FamilyName(const ModField &module, const Family &family, const PlhMark &mark, FieldContext &context,
                   FieldParam &param) {
    // Compared as unsigned characters, so a letter above 0x7F gives a large index and not a
    // negative one. For a page 'M' gives 2, while 'J' gives -1 and is refused.
    const int32_t index = static_cast<unsigned char>(mark.plhfield) - static_cast<unsigned char>(family.first);
    if (index < 0 || index >= family.count) {
        module.LogEmptyTag(family.getter, 1);
        return VESKNGERR_PZH_EMPTY;
    }
    // A document decides alone: if its catalogue, type or definition is missing, the answer is the
    // empty code, even when the context also holds a template.
    if (context.documentObject) {
        Catalog *catalog = context.documentObject->GetCatalog();
        const CatalogType *type = catalog ? catalog->GetCatalogType() : nullptr;
        // The index is tested against the type's own count before the member function is called,
        // so a type with fewer fields than the row allows is never asked beyond its end.
        const FieldDef *definition =
            type && index < CountOf(family, *type) ? (type->*family.definition)(index) : nullptr;
        if (!definition || !definition->IsEnabled()) {
            module.LogEmptyTag(family.getter, 1);
            return VESKNGERR_PZH_EMPTY;
        }
        FieldDefFlags::Take(*definition, param);
        param.text = definition->GetData().fdfbezc;
        return 0;
    }
    if (context.docTemplate) {
        // The template's own sample text first.
        if (const ZTWString own = module.GetTemplateSampleText(mark, context); !own.IsEmpty()) {
            param.text = own;
            return 0;
        }
        // Shows which field it is when no real name is at hand. The index starts at 0 and the
        // shown number at 1, so the catalogue letter 'K' reads as field 1 and 'T' as field 10.
        ZTWString text = GetTextById(family.label);
        text += ZTWStringFromInt(index + 1);
        text += GetTextById(TxtFieldName);
        param.text = text;
        return 0;
    }
    // Reached when the context has neither a document nor a template to take a name from.
    module.LogEmptyTag(family.getter, 1);
    return VESKNGERR_PZH_EMPTY;
}

} // namespace mod_field_names

int32_t ModField::GetDokFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    return FamilyName(*this, kDocument, mark, context, param);
}

int32_t ModField::GetDpgFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    return FamilyName(*this, kPage, mark, context, param);
}

int32_t ModField::GetKatFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    return FamilyName(*this, kCatalog, mark, context, param);
}

int32_t ModField::GetKavFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    return FamilyName(*this, kVariant, mark, context, param);
}

int32_t ModField::GetKvtFieldName(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    return FamilyName(*this, kVariantType, mark, context, param);
}
