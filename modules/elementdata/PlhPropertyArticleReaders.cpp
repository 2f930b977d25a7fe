// The readers of article, price and article attribute placeholders. Their fields may be locked
// for the object, and their rows exist per project variant in the article tables.
#include "modules/elementdata/PlhPropertyInfo.h"

#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "datamodel/lanData.h"
#include "datamodel/pflData.h"
#include "datamodel/ptyData.h"
#include "datamodel/prsData.h"
#include "host/values/records/PlhMark.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/selectors/ArticleSelector.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/objects/Price.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ArticleRightsMgr.h"
#include "managers/proxies/ClientAflMgr.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientPrsMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/proxies/PriceRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

namespace plh_property_article_readers {

// Packs a text id with the block in the upper 16 bits and the number in the lower: Text(4, 18) is
// 4 * 65536 + 18 = 262162. The number has to stay within 0 to 65535, or it would spill into the
// block.
constexpr int32_t Text(int32_t block, int32_t n) {
    return (block << 16) | n;
}

constexpr int32_t kPriceFields = 20;

// The price user field a letter names; -1 for a letter that names none.
int32_t PriceField(char letter) {
    // Three sets of letters reach the first ten fields, so 'M', 'c' and 'h' all give 2, and 'R',
    // 'r' and 'w' all give 7.
    if (letter >= 'K' && letter <= 'T')
        return letter - 'K';
    // Only the digits reach the second ten: '0' gives 10 and '9' gives 19, the last index below
    // kPriceFields.
    if (letter >= '0' && letter <= '9')
        return 10 + letter - '0';
    if (letter >= 'a' && letter <= 'e')
        return letter - 'a';
    if (letter >= 'p' && letter <= 't')
        return 5 + letter - 'p';
    if (letter >= 'f' && letter <= 'j')
        return letter - 'f';
    if (letter >= 'u' && letter <= 'y')
        return 5 + letter - 'u';
    return -1;
}

const FieldDef *Defined(const FieldDef *field) {
    return field && field->IsDefined() ? field : nullptr;
}

// The keys of the rows a table manager read, made by the caller from each row.
template <class Row, class Make> int32_t KeysOfRows(const ZTObjArr &rows, ZTObjArr &keys, Make make) {
    // A null entry or a row of another class fails the cast and is skipped. The first key that
    // cannot be added ends the loop with its error.
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const Row *>(rows.GetAt(i)))
            if (const int32_t rc = keys.Add(make(*row)))
                return rc;
    return 0;
}

} // namespace plh_property_article_readers

namespace ppar = plh_property_article_readers;

int32_t PlhPropertyInfo::VariantKeysOf(const LBArray2 &variants, ZTObjArr &keys) {
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        if (const int32_t rc = keys.Add(kavKeyObj(variants.GetKeyAt(i))))
            return rc;
    return 0;
}

// Works in two stages: the switch fills label, column, limits and rule for the one field the mark
// names, then Complete lists the rows an edit would write, using the callbacks of the Completion.
// Complete appends to the target lists and takes an empty label as nothing found, so the
// descriptor has to come in freshly reset.
int32_t PlhPropertyInfo::ReadArticleProperty(const PlhMark &mark, Document *document, const artKeyObj &article,
                                             const lanKeyObj &language, const LBArray2 &variants) {
    if (!document || article.artkeyi == 0 || article.artkavkeyi == 0)
        return 0;
    DataModelFactory *factory = Factory();
    Article *object = ClientArticleMgr(factory).FindArticle(article, 0);
    // An article that is not found leaves the type null: 'A' to 'D' are still described, while 'K'
    // to 'T' need the type and come out empty.
    const ArticleType *type = object ? object->GetArticleType() : nullptr;
    const int32_t catalogType = document->GetKtyKey().ktykeyi;
    FieldRule rule;
    FieldDef definition(factory);
    auto fixed = [&](int32_t captionColumn, int32_t text, int32_t length, const char16_t *name) {
        label = LanguageMgr(factory).GetArticleFieldTranslation(catalogType, captionColumn, language.lankeyi);
        if (label.IsEmpty())
            label = GetTextById(text);
        valueType = 1;
        column = captionColumn;
        maxLength = length;
        if (type && type->FindOtherFieldDef(ZTWString(name), definition) && definition.IsDefined()) {
            // TakeSettings overwrites length and value type with those of the definition, so both
            // are saved and put back. For 'C' the length stays 80 even if the definition says 200;
            // menu, flags, scope and right flag do come from the definition.
            const int32_t fixedLength = maxLength, fixedType = valueType;
            TakeSettings(definition, int16_t(fixedLength), rule);
            maxLength = fixedLength;
            valueType = fixedType;
        } else {
            rule.scope = 0;
            rule.editable = 1;
        }
    };
    switch (mark.plhfield) {
    case 'A':
        fixed(9, ppar::Text(4, 18), 20, u"artanrc");
        break;
    case 'B':
        fixed(10, ppar::Text(4, 19), 20, u"artbnrc");
        break;
    case 'C':
        fixed(7, ppar::Text(4, 20), 80, u"artbezc");
        break;
    case 'D':
        // This value is shown but not edited: editable stays 0 and no column is set. Scope 2
        // counts as shared, so Complete gives it the single entry for all variants.
        label = GetTextById(ppar::Text(4, 22));
        valueType = 2;
        rule.scope = 2;
        break;
    default: {
        // 'K' to 'T' are the user fields 0 to 9, which start at column 13: 'M' gives n = 2 and
        // column 15. A letter outside that range gives -1, leaves the label empty and ends with
        // Complete resetting the descriptor.
        const int32_t n = mark.plhfield >= 'K' && mark.plhfield <= 'T' ? mark.plhfield - 'K' : -1;
        const FieldDef *field = type && n >= 0 ? ppar::Defined(type->GetArticleField(n)) : nullptr;
        if (!field)
            break;
        // A field without a name in the language falls back to fdfbezc of its definition; only if
        // both are empty does it count as not found.
        label = type->GetArticleFieldName(n, language.lankeyi);
        if (label.IsEmpty())
            label = field->GetData().fdfbezc;
        TakeSettings(*field, 200, rule);
        column = n + 13;
        break;
    }
    }
    // Has to follow the switch, because the lock is asked per column. An empty label means no
    // field was found, so there is no column to ask about.
    if (rule.editable && !label.IsEmpty() && ArticleRightsMgr(factory).IsArticleFieldReadOnly(article, column))
        rule.editable = 0;
    const int32_t number = article.artkeyi;
    // The Completion points to the arguments, through ownKey and the captured variant list, so it
    // is only good until this call returns.
    Completion how;
    how.rowClassId = kArticleRows;
    how.columnCount = artData().ColumnCount();
    how.ownKey = &article;
    how.ownVariant = article.artkavkeyi;
    // Complete owns the key it gets here: it either deletes it or hands it to targetKeys.
    how.keyIn = [number](int32_t variant) -> ZTDataSet2 * { return new artKeyObj(number, variant); };
    const bool manyVariants = document->HasManyVariants() != 0;
    how.loadKeys = [factory, number, manyVariants, &variants](ZTObjArr &keys) {
        if (!manyVariants)
            return ClientArticleMgr(factory).SelectArticleKeys(ArticleSelector(number), keys, 0);
        // Only the document's own variant is loaded: the other variants' rows come from the database.
        ZTObjArr variantKeys, rows;
        if (const int32_t rc = VariantKeysOf(variants, variantKeys))
            return rc;
        if (const int32_t rc = ClientArtMgr(factory).LoadVariants(number, variantKeys, rows))
            return rc;
        return ppar::KeysOfRows<artData>(rows, keys,
                                         [](const artData &row) { return artKeyObj(row.artkeyi, row.artkavkeyi); });
    };
    const dokKeyObj documentKey = document->GetDokKey();
    how.mayEditRight = [factory, documentKey](int32_t rightFlag, int32_t *out) {
        return ArticleRightsMgr(factory).MayEditArticle(documentKey, rightFlag, out);
    };
    return Complete(document, rule, how, variants);
}

// Takes the same course as the article reader, but the value may also be an extension property of
// the price, whose rows belong to another class. Article, variant and price number must all be
// non-zero; element may be 0, and then no element narrows the prices.
int32_t PlhPropertyInfo::ReadPriceProperty(const PlhMark &mark, Document *document, const prsKeyObj &price,
                                           int32_t element, const lanKeyObj &language, const LBArray2 &variants) {
    if (!document || price.prsartkeyi == 0 || price.prskavkeyi == 0 || price.prsnums == 0)
        return 0;
    DataModelFactory *factory = Factory();
    Article *article = ClientArticleMgr(factory).FindArticle(artKeyObj(price.prsartkeyi, price.prskavkeyi), 0);
    const ArticleType *type = article ? article->GetArticleType() : nullptr;
    FieldRule rule;
    pflData propertyRow;
    bool property = false;
    if (mark.plhfield == PlhMark::kExtensionField) {
        // A null passes through the whole chain. If the catalog type, property type, price or
        // property is missing, the label stays empty and the result is an empty descriptor with 0,
        // not an error.
        const CatalogType *catalog = type ? type->GetCatalogType() : nullptr;
        const ptyKeyObj key(mark.GetFieldTypeKey());
        const GenericPropertyType *propertyType = catalog ? catalog->FindPropertyType(key) : nullptr;
        const Price *object = propertyType ? ClientArticleMgr(factory).FindPrice(price) : nullptr;
        if (const GenericProperty *value = object ? object->FindProperty(key) : nullptr) {
            TakePropertySettings(*propertyType, language.lankeyi, rule);
            column = 5;
            propertyRow = value->GetData();
            property = true;
        }
    } else if (mark.plhfield == 'A' || mark.plhfield == 'B' || mark.plhfield == 'C') {
        label = LanguageMgr(factory).GetPriceFieldTranslation(document->GetKtyKey().ktykeyi, 4, language.lankeyi);
        if (label.IsEmpty())
            label = GetTextById(ppar::Text(4, 24));
        FieldDef definition(factory);
        if (type && type->FindOtherFieldDef(ZTWString(u"prsprsc"), definition) && definition.IsDefined()) {
            TakeSettings(definition, 20, rule);
        } else {
            rule.scope = 0;
            rule.editable = 1;
        }
        // Has to follow TakeSettings, which would otherwise put the definition's type and length
        // in place of 6 and 20.
        valueType = 6;
        maxLength = 20;
        column = 4;
    } else {
        // User fields start at column 5: 'M' gives n = 2 and column 7, '7' gives n = 17 and column
        // 22. The check of n keeps the -1 of an unknown letter away from GetPriceField.
        const int32_t n = ppar::PriceField(mark.plhfield);
        const FieldDef *field = type && n >= 0 && n < ppar::kPriceFields ? ppar::Defined(type->GetPriceField(n))
                                                                          : nullptr;
        if (field) {
            label = type->GetPriceFieldName(n, language.lankeyi);
            if (label.IsEmpty())
                label = field->GetData().fdfbezc;
            TakeSettings(*field, 200, rule);
            column = n + 5;
        }
    }
    if (rule.editable && !label.IsEmpty() && PriceRightsMgr(factory).IsPriceFieldReadOnly(price, column))
        rule.editable = 0;
    const int32_t number = price.prsartkeyi;
    const int16_t priceNumber = price.prsnums;
    Completion how;
    how.rowClassId = kPriceRows;
    how.columnCount = prsData().ColumnCount();
    how.ownKey = &price;
    // Declared outside the if below, because how.ownKey may point to it until Complete has run.
    // For an ordinary price field it is built from an empty row and not used.
    const pflKeyObj ownValue(propertyRow.pflobjkeyi, propertyRow.pfltyps, propertyRow.pflvarkeyi,
                             propertyRow.pflosckeyi, propertyRow.pflptykeyi);
    // Comes after the price settings above, since it replaces row class, column count and own key
    // with those of the property value.
    if (property)
        CompleteAsPropertyValue(propertyRow, ownValue, how);
    how.ownVariant = price.prskavkeyi;
    // Stays a price key even for a property: Complete looks it up among the loaded price keys to
    // see whether the price exists in the variant, and only then stores the key from appendIn
    // instead.
    how.keyIn = [number, priceNumber](int32_t variant) -> ZTDataSet2 * {
        return new prsKeyObj(number, variant, priceNumber);
    };
    // An element that does not show the price's article names no prices: then every price of the
    // article with that number counts.
    int32_t shownBy = element;
    if (shownBy != 0) {
        // The element matters only on the single-variant path; the load across variants goes by
        // article and price number alone.
        const Element *shown = ClientElementMgr(factory).FindElement(proKeyObj(shownBy, price.prskavkeyi), 0);
        if (!shown || !shown->HasArticle(artKeyObj(number, price.prskavkeyi)))
            shownBy = 0;
    }
    const bool manyVariants = document->HasManyVariants() != 0;
    how.loadKeys = [factory, number, priceNumber, shownBy, manyVariants, &variants](ZTObjArr &keys) {
        if (!manyVariants)
            return ClientArticleMgr(factory).GetPriceKeys(shownBy, number, 0, priceNumber, keys);
        // Only the document's own variant is loaded: the other variants' rows come from the database.
        ZTObjArr variantKeys, rows;
        if (const int32_t rc = VariantKeysOf(variants, variantKeys))
            return rc;
        if (const int32_t rc = ClientPrsMgr(factory).LoadByArtNum(number, priceNumber, variantKeys, rows))
            return rc;
        return ppar::KeysOfRows<prsData>(rows, keys, [](const prsData &row) {
            return prsKeyObj(row.prsartkeyi, row.prskavkeyi, row.prsnums);
        });
    };
    const dokKeyObj documentKey = document->GetDokKey();
    how.mayEditRight = [factory, documentKey](int32_t rightFlag, int32_t *out) {
        return PriceRightsMgr(factory).MayEditPrice(documentKey, rightFlag, out);
    };
    return Complete(document, rule, how, variants);
}

int32_t PlhPropertyInfo::ReadAttributeProperty(const PlhMark &mark, Document *document, const aflKeyObj &attribute,
                                               const lanKeyObj &language, const LBArray2 &variants) {
    if (!document || attribute.aflartkeyi == 0 || attribute.aflkavkeyi == 0 || attribute.aflftykeyi == 0)
        return 0;
    DataModelFactory *factory = Factory();
    Attribute *object = ClientArticleMgr(factory).FindArticleField(attribute);
    const AttributeType *fieldType = object ? object->GetAttributeType() : nullptr;
    // Here a missing object is an error and not an empty descriptor, because even the caption
    // comes from the attribute type. The descriptor is still untouched at this point.
    if (!fieldType)
        return VESKNGERR_FTY_NOTFOUND;
    FieldRule rule;
    if (mark.plhfield == 'A') {
        // The flags are read bit by bit: with ftyflgi 0x206 the value is editable, has the right
        // flag set and allows several entries if there is a menu, but takes no custom value.
        const ftyData &d = fieldType->GetData();
        label = fieldType->GetName(language.lankeyi, 0);
        valueType = d.ftytyps;
        maxLength = fieldType->GetLength();
        menuKey = d.ftymnukeys;
        allowsCustomValue = (d.ftyflgi & 0x400) ? 1 : 0;
        allowsMultipleValues = d.ftymnukeys != 0 && (d.ftyflgi & 0x200) ? 1 : 0;
        rule.scope = d.ftyscos;
        rule.editable = (d.ftyflgi & 0x4) ? 1 : 0;
        rule.rightFlag = (d.ftyflgi & 0x2) ? 1 : 0;
        column = 3;
    } else if (mark.plhfield >= 'K' && mark.plhfield <= 'T') {
        // The ten user fields lie in columns 7 to 16, so 'M' gives n = 2 and column 9.
        const int32_t n = mark.plhfield - 'K';
        if (const FieldDef *field = ppar::Defined(fieldType->GetFieldDef(n))) {
            label = fieldType->GetFieldName(n, language.lankeyi, 0);
            if (label.IsEmpty())
                label = field->GetData().fdfbezc;
            TakeSettings(*field, 2000, rule);
            column = n + 7;
        }
    }
    if (rule.editable && !label.IsEmpty() && ArticleRightsMgr(factory).IsAttributeReadOnly(attribute, column))
        rule.editable = 0;
    const int32_t number = attribute.aflartkeyi, kind = attribute.aflftykeyi;
    Completion how;
    how.rowClassId = kAttributeRows;
    how.columnCount = aflData().ColumnCount();
    how.ownKey = &attribute;
    how.ownVariant = attribute.aflkavkeyi;
    // Article and field type stay fixed and only the variant changes, so the candidates are the
    // same attribute in the project's variants.
    how.keyIn = [number, kind](int32_t variant) -> ZTDataSet2 * { return new aflKeyObj(number, variant, kind); };
    const bool manyVariants = document->HasManyVariants() != 0;
    how.loadKeys = [factory, number, kind, manyVariants, &variants](ZTObjArr &keys) {
        if (!manyVariants)
            return ClientArticleMgr(factory).GetArticleFieldKeys(number, kind, keys);
        // Only the document's own variant is loaded: the other variants' rows come from the database.
        ZTObjArr variantKeys, rows;
        if (const int32_t rc = VariantKeysOf(variants, variantKeys))
            return rc;
        if (const int32_t rc = ClientAflMgr(factory).LoadByArticleAndFieldType(number, kind, variantKeys, rows))
            return rc;
        return ppar::KeysOfRows<aflData>(rows, keys, [](const aflData &row) {
            return aflKeyObj(row.aflartkeyi, row.aflkavkeyi, row.aflftykeyi);
        });
    };
    const dokKeyObj documentKey = document->GetDokKey();
    // The two results are kept apart: Complete uses the return value for a value per variant and
    // out for a shared one.
    how.mayEditRight = [factory, documentKey](int32_t rightFlag, int32_t *out) {
        return ArticleRightsMgr(factory).MayEditAttributes(documentKey, rightFlag, out);
    };
    return Complete(document, rule, how, variants);
}
