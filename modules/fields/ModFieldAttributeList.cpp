// The attribute list of an article: one marked placeholder per attribute field of the article,
// each with the list's prefix and postfix, and the attribute fields the list and the palette
// offer.
#include "app/contracts/FieldContext.h"
#include "app/core/PlhContextResolver.h"
#include "base/core/container/LBArray64.h"
#include "base/core/container/ZTKeyArr.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxStory.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/Document.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fields/ModField.h"

// The type keys are collected first, then each enabled type adds its entries to list. An article
// that is found takes precedence, and articleTypeKey counts only without one. The first nonzero
// code ends the work and is returned, with the entries added so far still in list. list is not
// cleared here, so the caller decides what it starts with.
int32_t ModField::ListAttributeFields(const CatalogType *catalogType, Document *documentObject, int32_t articleTypeKey,
                                      int32_t articleKey, bool fixedArticle, LBArray64 &list) {
    if (!catalogType)
        return 0;
    // The article's own attributes in their order, else those its type assigns.
    ZTKeyArr types;
    const Article *article =
        articleKey && documentObject && Factory()
            ? ClientArticleMgr(Factory()).FindArticle(artKeyObj(articleKey, documentObject->GetKavKeyValue()), 0)
            : nullptr;
    // The choice depends on whether the article was found, not on what its order contains: an
    // article with an empty order gives no entries and does not fall back to its type. If neither
    // article nor type is found, types stays empty and the result is 0.
    if (article) {
        if (const int32_t rc = article->GetAttributeOrder(types))
            return rc;
    } else if (const ArticleType *articleType = catalogType->GetArticleType(atyKeyObj(articleTypeKey))) {
        if (const int32_t rc = articleType->GetAttributeTypeKeys(types, 0))
            return rc;
    }
    const char valueKind = fixedArticle ? 'B' : 'A';
    const char nameKind = fixedArticle ? 'b' : 'a';
    const char alternativeKind = fixedArticle ? 'h' : 'g';
    int32_t rc = 0;
    // Adds up to three entries for one field, one per kind. rc is captured by reference, so after
    // a failure the remaining kinds are passed over and the loops below stop as well.
    auto add = [&](char field, int32_t typeKey) {
        for (const char kind : {valueKind, nameKind, alternativeKind}) {
            if (kind == alternativeKind && !m_alternativeFieldTranslations)
                continue;
            if (rc == 0)
                rc = AddFieldEntry(catalogType, list, kind, field, typeKey);
        }
    };
    for (int32_t i = 0; i < types.GetCount() && rc == 0; ++i) {
        const int32_t typeKey = types.GetAt(i);
        const AttributeType *type = catalogType->GetAttributeType(ftyKeyObj(typeKey));
        // Skipping the type here drops its sub-fields too, even those that are enabled themselves.
        if (!type || !type->IsEnabled())
            continue;
        add('A', typeKey);
        // The letter follows the index, 'K' for 0 up to 'O' for 4, so a skipped definition leaves
        // a gap instead of shifting the others. With three definitions and the second disabled,
        // the fields are 'A', 'K' and 'M'.
        for (int32_t field = 0; field < 5 && field < type->GetFieldDefCount() && rc == 0; ++field) {
            const FieldDef *definition = type->GetFieldDef(field);
            if (definition && definition->IsDefined() && definition->IsEnabled())
                add(static_cast<char>('K' + field), typeKey);
        }
    }
    return rc;
}

// Resolves the mark to an article, lists its fields and builds each entry in a story of its own
// before appending it to output. documentObject must not be null once an article key is resolved.
// On an error, entries appended earlier stay in output.
int32_t ModField::GetAttributeList(PlhContextResolver &resolver, const IxUIDRef &document, Document *documentObject,
                                   DocTemplate *docTemplate, const IxUIDRef &pageItem, const IxUIDRef &furtherReference,
                                   const IxUIDRef &story, int32_t textPosition, int32_t endPosition,
                                   const PlhMark &mark, FieldParam &param, IxStory &output) {
    FieldContext context;
    if (const int32_t rc = ResolveFieldParam(resolver, document, documentObject, docTemplate, pageItem, story,
                                             textPosition, mark, param, context))
        return rc;
    DataModelFactory *factory = Factory();
    const int32_t articleKey = param.articleKey;
    const Article *article =
        factory && articleKey
            ? ClientArticleMgr(factory).FindArticle(artKeyObj(articleKey, documentObject->GetKavKeyValue()), 0)
            : nullptr;
    // No article: no list, and no error either.
    if (!article)
        return 0;
    // Without a catalog the type is null, the field list stays empty and nothing is appended.
    const Catalog *catalog = documentObject->GetCatalog();
    const CatalogType *catalogType = catalog ? catalog->GetCatalogType() : nullptr;
    LBArray64 fields;
    if (const int32_t rc = ListAttributeFields(catalogType, documentObject, 0, articleKey, mark.plhtype == 'l', fields))
        return rc;
    ZTWString prefix, postfix;
    if (const int32_t rc = GetPrefixPostfix(documentObject, docTemplate, PlhMark('L', 'A'), prefix, postfix))
        return rc;
    for (int32_t i = 0; i < fields.GetCount(); ++i) {
        const uint64_t identity = static_cast<uint64_t>(fields.GetKeyAt(i));
        if (identity == 0)
            continue;
        plhData *definition = nullptr;
        if (const int32_t rc = GetFieldDefOfType(catalogType, identity, definition))
            return rc;
        int32_t typeKey = 0;
        const uint16_t code = SplitPlhFieldId(identity, &typeKey);
        // The high byte is the kind and the low byte the field: 0x424B splits into 'B' and 'K'.
        PlhMark entry(static_cast<char>(code >> 8), static_cast<char>(code & 0xFF));
        entry.ftykeyi = typeKey;
        if (entry.plhtype != 'A')
            entry.artkeyi = articleKey;
        if (m_onlyVisibleAttributes) {
            const Attribute *value = article->GetAttribute(typeKey);
            // Only a stored value of exactly "0" hides the attribute; one without a value stays
            // listed. The test goes by type key, so it hides the name and sub-field entries as
            // well.
            if (value && value->GetData().aflfldc == ZTWString(u"0"))
                continue;
        }
        IxStory scratch(output.GetLibType());
        if (const int32_t rc = GetFText(resolver, document, documentObject, docTemplate, pageItem, furtherReference,
                                        story, textPosition, endPosition, entry, param, scratch))
            return rc;
        // Measured before prefix and postfix are added, so that the mark covers the field text
        // alone. With prefix "- ", text "Red" and postfix ";" the story reads "- Red;" and the
        // mark starts at 2 with length 3.
        const int32_t length = scratch.GetLength();
        if (!prefix.IsEmpty())
            if (const int32_t rc = scratch.InsertText(0, prefix))
                return rc;
        if (const int32_t rc = scratch.AppendText(postfix))
            return rc;
        if (const int32_t rc = scratch.SetMark(prefix.GetLength(), length, entry))
            return rc;
        if (const int32_t rc = output.AppendStory(scratch))
            return rc;
    }
    return 0;
}
