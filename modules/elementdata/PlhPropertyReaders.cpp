// The readers of the placeholder description: each turns the field letter of a placeholder into
// the caption, type, column and limits of its value, then completes the targets and the right.
#include "modules/elementdata/PlhPropertyInfo.h"

#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/dokData.h"
#include "datamodel/fdfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/ptyData.h"
#include "host/values/records/PlhMark.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/UserRights.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/proxies/LanguageMgr.h"

namespace plh_property_readers {

// The block goes into the upper 16 bits and n into the lower ones, so Text(4, 32) is 4 * 65536 +
// 32 = 262176; an n above 65535 would spill into the block.
constexpr int32_t Text(int32_t block, int32_t n) {
    return (block << 16) | n;
}

constexpr int32_t kUserFields = 10;
// The configured customer whose documents call the market list the page name.
constexpr int16_t kPageNameCustomer = 17;

// "K" to "T" name the user fields 0 to 9; -1 for any other letter.
int32_t UserField(char letter) {
    return letter >= 'K' && letter <= 'T' ? letter - 'K' : -1;
}

const FieldDef *Defined(const FieldDef *field) {
    return field && field->IsDefined() ? field : nullptr;
}

// The settings of one fixed document letter. Rows of value type 1 carry a length limit, those of
// types 2, 4 and 5 carry 0.
struct DocumentLetter {
    char letter;
    int32_t text;
    int32_t valueType;
    int32_t column;
    int32_t maxLength;
    int16_t scope;
};

// Each letter may stand here once: the search in ReadDocumentProperty does not stop at a match, so
// a second row for a letter would replace the settings of the first.
const DocumentLetter kDocumentLetters[] = {
    {'A', Text(4, 32), 2, -1, 0, 0},    {'B', Text(4, 33), 1, -1, 80, 2},   {'C', Text(4, 43), 1, 1, 40, 0},
    {'D', Text(4, 36), 4, -1, 0, 1},    {'E', Text(4, 37), 5, -1, 0, 1},    {'F', Text(4, 38), 1, -1, 20, 1},
    {'G', Text(4, 39), 1, -1, 2000, 0}, {'H', Text(4, 40), 2, -1, 0, 0},    {'J', Text(4, 42), 1, -1, 2000, 0},
    {'K', Text(4, 50), 1, -1, 2000, 0}, {'L', Text(4, 51), 1, -1, 2000, 0}, {'M', Text(4, 52), 1, -1, 40, 0},
    {'N', Text(4, 53), 1, -1, 80, 2},   {'O', Text(4, 54), 1, -1, 80, 0},   {'U', Text(4, 48), 1, -1, 2000, 0},
    {'W', Text(4, 57), 1, -1, 2000, 0}, {'X', Text(4, 60), 1, -1, 2000, 0}, {'Y', Text(4, 61), 1, -1, 20, 2},
    {'Z', Text(4, 62), 1, -1, 2000, 0},
};

} // namespace plh_property_readers

namespace ppr = plh_property_readers;

// The switch turns the letter into caption, type, column and rule; a Completion then describes the
// rows that hold the value, and Complete finishes the descriptor from both. The members should be
// reset before the call, as ReadFromSelection does, because a letter that matches nothing leaves
// them untouched.
int32_t PlhPropertyInfo::ReadElementProperty(const PlhMark &mark, Document *document, const proKeyObj &element,
                                             const lanKeyObj &language, const LBArray2 &variants) {
    if (!document || element.prokeyi == 0 || element.prokavkeyi == 0)
        return 0;
    DataModelFactory *factory = Factory();
    // An element that is not found does not end the read: type stays null, the letters with fixed
    // captions still work, and the extension and user fields, which need the type, add nothing.
    Element *row = ClientElementMgr(factory).FindElement(element, 0);
    const ElementType *type = row ? row->GetElementType() : nullptr;
    const int32_t catalogType = document->GetKtyKey().ktykeyi;
    FieldRule rule;
    // A caption configured for this catalogue type and language wins over the stock text: 'A' asks
    // for column 18 and falls back to Text(4, 9) when the answer is empty.
    auto fixedCaption = [&](int32_t captionColumn, int32_t text) {
        ZTWString caption = LanguageMgr(factory).GetElementFieldTranslation(catalogType, captionColumn,
                                                                             language.lankeyi);
        return caption.IsEmpty() ? GetTextById(text) : caption;
    };
    auto definition = [&](const char16_t *name, fdfData &out) {
        return type && type->FindFieldDef(ZTWString(name), out);
    };
    fdfData def;
    // A property value: its own row names the keys to write.
    pflData propertyRow;
    bool property = false;
    switch (mark.plhfield) {
    case PlhMark::kExtensionField: {
        const CatalogType *catalog = type ? type->GetCatalogType() : nullptr;
        const GenericPropertyType *propertyType =
            catalog ? catalog->FindPropertyType(ptyKeyObj(mark.GetFieldTypeKey())) : nullptr;
        // row needs no test of its own: propertyType is non-null only if catalog, type and
        // therefore row are.
        const GenericProperty *value = propertyType ? row->FindProperty(mark.GetFieldTypeKey()) : nullptr;
        if (!value)
            break;
        TakePropertySettings(*propertyType, language.lankeyi, rule);
        column = 5;
        propertyRow = value->GetData();
        property = true;
        break;
    }
    case 'A':
        label = fixedCaption(18, ppr::Text(4, 9));
        valueType = 2;
        column = 18;
        rule.scope = definition(u"propnrs", def) ? def.fdfscos : 0;
        break;
    case 'C':
        label = fixedCaption(11, ppr::Text(4, 11));
        valueType = 1;
        column = 11;
        maxLength = 200;
        // Bit 0x4 makes the field editable and bit 0x2 sets rightFlag: flags of 6 set both, flags
        // of 4 give an editable field with rightFlag 0. Without a definition the field is editable
        // with scope 2, and rightFlag keeps its default.
        if (definition(u"probezc", def)) {
            rule.scope = def.fdfscos;
            rule.editable = (def.fdfflgi & 0x4) ? 1 : 0;
            rule.rightFlag = (def.fdfflgi & 0x2) ? 1 : 0;
        } else {
            rule.scope = 2;
            rule.editable = 1;
        }
        break;
    case 'D':
    case 'E':
        label = GetTextById(ppr::Text(4, mark.plhfield == 'D' ? 13 : 14));
        valueType = 1;
        maxLength = 80;
        rule.scope = 0;
        break;
    case 'F':
        label = GetTextById(ppr::Text(4, 15));
        valueType = 2;
        rule.scope = 0;
        break;
    default: {
        const int32_t n = ppr::UserField(mark.plhfield);
        const FieldDef *field = type && n >= 0 ? ppr::Defined(type->GetElementField(n)) : nullptr;
        if (!field)
            break;
        label = type->GetElementFieldName(n, language.lankeyi);
        if (label.IsEmpty())
            label = field->GetData().fdfbezc;
        TakeSettings(*field, 200, rule);
        // The ten user fields lie side by side from column 27: 'K' gives 27 and 'T', with n = 9,
        // gives 36.
        column = n + 27;
        break;
    }
    }
    const int32_t number = element.prokeyi;
    Completion how;
    how.rowClassId = kElementRows;
    how.columnCount = proData().ColumnCount();
    how.ownKey = &element;
    // Declared outside the if so that the key is still alive when Complete runs. For an ordinary
    // element column it is built from the unfilled propertyRow and not used.
    const pflKeyObj ownValue(propertyRow.pflobjkeyi, propertyRow.pfltyps, propertyRow.pflvarkeyi,
                             propertyRow.pflosckeyi, propertyRow.pflptykeyi);
    // Comes after the element's class, column count and key are entered and before the variant,
    // key maker, key loader and right, so those four apply to property values too.
    if (property)
        CompleteAsPropertyValue(propertyRow, ownValue, how);
    how.ownVariant = element.prokavkeyi;
    // Each call allocates a new key and keeps no hold on it, so whoever calls keyIn owns the
    // result.
    how.keyIn = [number](int32_t variant) -> ZTDataSet2 * { return new proKeyObj(number, variant); };
    // The element manager's variant list answers only the variants already cached; the table
    // holds every variant the element exists in.
    how.loadKeys = [factory, number](ZTObjArr &keys) { return ClientProMgr(factory).LoadKeysByPro(number, keys); };
    const dvfKeyObj file = document->GetDvfKey();
    how.mayEditRight = [factory, file](int32_t rightFlag, int32_t *out) {
        return ElementRightsMgr(factory).MayEditElement(file, rightFlag, out);
    };
    return Complete(document, rule, how, variants);
}

// Upper-case letters are settled from kDocumentLetters, 'a' to 'j' from the catalogue type. The
// sets do not overlap, so at most one of the two blocks sets anything.
int32_t PlhPropertyInfo::ReadDocumentProperty(const PlhMark &mark, Document *document, const lanKeyObj &language,
                                              const LBArray2 &variants) {
    if (!document)
        return 0;
    DataModelFactory *factory = Factory();
    FieldRule rule;
    for (const ppr::DocumentLetter &fixed : ppr::kDocumentLetters) {
        if (fixed.letter != mark.plhfield)
            continue;
        int32_t text = fixed.text;
        if (fixed.letter == 'U' && CentralConfig(factory).IsCustomer(ppr::kPageNameCustomer))
            text = ppr::Text(6, 1948);
        label = GetTextById(text);
        valueType = fixed.valueType;
        column = fixed.column;
        maxLength = fixed.maxLength;
        rule.scope = fixed.scope;
    }
    if (mark.plhfield >= 'a' && mark.plhfield <= 'j') {
        const int32_t n = mark.plhfield - 'a';
        const CatalogType *catalogType = ClientCatalogTypeMgr(factory).FindCatalogType(document->GetKtyKey());
        // A catalogue type may define fewer than ten document fields, so the index is checked
        // first: with 4 fields, 'd' (n = 3) is looked up and 'e' (n = 4) is not.
        const FieldDef *field = catalogType && n < catalogType->GetDocumentFieldCount()
                                    ? ppr::Defined(catalogType->GetDocumentField(n))
                                    : nullptr;
        if (field) {
            label = field->GetData().fdfbezc;
            TakeSettings(*field, 200, rule);
            column = n + 14;
        }
    }
    (void)language; // document user fields carry one label for every language
    const dokKeyObj own = document->GetDokKey();
    Completion how;
    how.rowClassId = kDocumentRows;
    how.columnCount = dokData().ColumnCount();
    how.ownVariant = document->GetKavKeyValue();
    const dokKeyObj inOwnVariant(own.dokkeyi, how.ownVariant);
    // Has to follow the letter blocks, which set the scope. A shared value is addressed by the
    // document's own key, any other by the document number with the current variant: 'B' has scope
    // 2 and uses own, 'A' has scope 0 and uses inOwnVariant.
    const bool shared = rule.scope == 1 || rule.scope == 2 || rule.scope == 4;
    how.ownKey = shared ? &own : &inOwnVariant;
    const int32_t number = own.dokkeyi;
    how.keyIn = [number](int32_t variant) -> ZTDataSet2 * { return new dokKeyObj(number, variant); };
    // The document's fields are the user's to edit with the document permission.
    how.mayEditRight = [factory, own](int32_t, int32_t *out) {
        return ClientRightsMgr(factory).CheckDocumentRight(own, 0, PermEditDocumentFields, out, nullptr, 0);
    };
    // The document lists variant keys, but document keys are wanted, so each variant is paired
    // with the document number: document 7 in variants 3 and 5 gives (7, 3) and (7, 5). Entries of
    // another class are passed over.
    how.loadKeys = [document, number](ZTObjArr &keys) {
        ZTObjArr found;
        if (const int32_t rc = document->GetKavKeys(found))
            return rc;
        for (int32_t i = 0; i < found.GetCount(); ++i)
            if (const auto *variant = dynamic_cast<const kavKeyObj *>(found.GetAt(i)))
                if (const int32_t rc = keys.Add(dokKeyObj(number, variant->kavkeyi)))
                    return rc;
        return 0;
    };
    return Complete(document, rule, how, variants);
}

// Fills the descriptor itself instead of calling Complete, because the value has one target and
// there are no variants to go through.
int32_t PlhPropertyInfo::ReadProjectProperty(const PlhMark &mark, Document *document) {
    if (!document)
        return 0;
    const CatalogType *catalogType = ClientCatalogTypeMgr(Factory()).FindCatalogType(document->GetKtyKey());
    FieldRule rule;
    const int32_t n = ppr::UserField(mark.plhfield);
    if (n >= 0) {
        const FieldDef *field = catalogType ? ppr::Defined(catalogType->GetCatalogField(n)) : nullptr;
        if (field) {
            label = field->GetData().fdfbezc;
            TakeSettings(*field, 200, rule);
            column = n + 23;
        }
    } else if (mark.plhfield == 'W') {
        // 'W' lies beyond 'T', so UserField answers -1 for it; its column 22 is the one just
        // before the user fields.
        label = GetTextById(ppr::Text(4, 58));
        valueType = 1;
        column = 22;
        maxLength = 100;
        menuKey = 0;
    }
    // An unknown letter shows up here as an empty label. A column that katData does not have is
    // dropped too: with 30 columns, 'T' (9 + 23 = 32) would be refused, while -1 passes. Reset and
    // 0 mean "nothing to show", not an error.
    if (label.IsEmpty() || column < -1 || column >= katData().ColumnCount()) {
        Reset();
        return 0;
    }
    // One value per project: every variant shares it and the palette never edits it.
    rowClassId = kProjectRows;
    variantKey = document->GetKavKey();
    sharedByAllVariants = 1;
    // One entry with key 0 stands for all variants; its partner in targetKeys follows, so the same
    // position in both lists means the same target.
    if (const int32_t rc = targetVariants.Add(GetTextById(ppr::Text(6, 5)), 0))
        return rc;
    if (const int32_t rc = targetKeys.Add(document->GetKatKey()))
        return rc;
    mayEdit = 0;
    return 0;
}

int32_t PlhPropertyInfo::ReadProjectVariantProperty(const PlhMark &mark, Document *document,
                                                    const LBArray2 &variants) {
    if (!document)
        return 0;
    const CatalogType *catalogType = ClientCatalogTypeMgr(Factory()).FindCatalogType(document->GetKtyKey());
    FieldRule rule;
    const int32_t n = ppr::UserField(mark.plhfield);
    const FieldDef *field = catalogType && n >= 0 ? ppr::Defined(catalogType->GetVariantField(n)) : nullptr;
    if (field) {
        label = field->GetData().fdfbezc;
        TakeSettings(*field, 200, rule);
        column = n + 10;
    }
    // A local copy, because ownKey points at it and it has to live until Complete returns.
    const kavKeyObj own = document->GetKavKey();
    Completion how;
    how.rowClassId = kProjectVariantRows;
    how.columnCount = kavData().ColumnCount();
    how.ownKey = &own;
    how.ownVariant = own.kavkeyi;
    how.keyIn = [](int32_t variant) -> ZTDataSet2 * { return new kavKeyObj(variant); };
    // Not shared: every variant of the project is a target, whatever exists in it; no
    // right is asked, so the palette never edits it.
    return Complete(document, rule, how, variants);
}

int32_t PlhPropertyInfo::ReadVariantTypeProperty(const PlhMark &mark, Document *document,
                                                 const LBArray2 &variantTypes, const LBArray2 &variants) {
    if (!document)
        return 0;
    const CatalogType *catalogType = ClientCatalogTypeMgr(Factory()).FindCatalogType(document->GetKtyKey());
    FieldRule rule;
    const int32_t n = ppr::UserField(mark.plhfield);
    const FieldDef *field = catalogType && n >= 0 ? ppr::Defined(catalogType->GetVariantTypeField(n)) : nullptr;
    if (field) {
        label = field->GetData().fdfbezc;
        TakeSettings(*field, 200, rule);
        column = n + 13;
    }
    if (label.IsEmpty() || column < -1 || column >= kvtData().ColumnCount()) {
        Reset();
        return 0;
    }
    rowClassId = kVariantTypeRows;
    variantTypeKey = document->GetKavKvtKey();
    variantKey = document->GetKavKey();
    sharedByAllVariants = (rule.scope == 1 || rule.scope == 2 || rule.scope == 4) ? 1 : 0;
    // The common entry goes into targetVariantTypes rather than targetVariants, with the
    // document's current variant type as its one key.
    if (sharedByAllVariants) {
        if (const int32_t rc = targetVariantTypes.Add(GetTextById(ppr::Text(6, 5)), 0))
            return rc;
        return targetKeys.Add(variantTypeKey);
    }
    // Variant types and variants meet by exact name; of several variants with that name the
    // last in the list is taken.
    for (int32_t i = 0; i < variantTypes.GetCount(); ++i) {
        const ZTWString &name = *variantTypes.GetTextAt(i);
        const int32_t at = variants.FindText(name);
        // A type without a variant of the same name is left out of all three lists. They grow
        // together, so one index means one target in each: types DE, FR, IT against variants DE
        // and IT give two entries, with IT at index 1.
        if (at < 0)
            continue;
        // A failure partway leaves lists of unequal length; ReadFromSelection resets the
        // descriptor on a non-zero code, so its caller does not see them.
        if (const int32_t rc = targetVariantTypes.Add(name, variantTypes.GetKeyAt(i)))
            return rc;
        if (const int32_t rc = targetVariants.Add(name, variants.GetKeyAt(at)))
            return rc;
        if (const int32_t rc = targetKeys.Add(kvtKeyObj(variantTypes.GetKeyAt(i))))
            return rc;
    }
    mayEdit = 0;
    return 0;
}
