// The field module's rules of the document check: empty placeholders (400), a context order
// number that cannot tell which article it shows (402) and articles of the placed elements that
// no order-number placeholder shows (403).
#include "modules/fields/ModField.h"

#include "app/contracts/FieldContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/PlhContextResolver.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "datamodel/artData.h"
#include "datamodel/crmData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "db/LongKeyObj.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxAllBoxScan.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/Article.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/FieldKinds.h"
#include "modules/fields/PlaceholderCheckEntry.h"

#include <algorithm>
#include <new>
#include <vector>

namespace mod_field_check {

constexpr int32_t kEmptyRule = 400;
constexpr int32_t kOrderNumberRule = 402;
constexpr int32_t kMissingOrderNumberRule = 403;
constexpr int32_t kElementText = 0x6004C;

ZTWString ElementWord() {
    ZTWString text = GetTextById(kElementText);
    return text.IsEmpty() ? ZTWString(u"Element") : text;
}

// Entries that are null or of another key type are passed over by the cast, and an empty list
// requests no rule.
bool Requested(const ZTObjArr &rules, int32_t rule) {
    for (int32_t i = 0; i < rules.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const crmKeyObj *>(rules.GetAt(i)))
            if (key->crmkeyi == rule)
                return true;
    return false;
}

// The folio and page-name fields show "(n)" where no page number is known yet.
bool CountsAsEmpty(const PlhMark &mark, const ZTWString &text) {
    // Tested first because the bracket test below reads the first and the last character.
    if (text.IsEmpty())
        return true;
    // For these marks "(12)" counts as empty and "12" does not; under another type or field "(12)"
    // is ordinary content.
    const bool bracketed =
        (mark.plhtype == '6' || mark.plhtype == '7') && (mark.plhfield == 'A' || mark.plhfield == 'I');
    return bracketed && text.GetAt(0) == u'(' && text.GetAt(text.GetLength() - 1) == u')';
}

// "article (Element 'name' )", the object text of an article or a component of an element.
ZTWString ObjectOfElement(const ZTWString &name, const Element *element) {
    // The name "Shirt" with an element called "Jacket" gives "Shirt (Element 'Jacket' )"; a null
    // element leaves nothing between the quotes.
    ZTWString text(name);
    text.Append(u" (");
    text.Append(ElementWord());
    text.Append(u" '");
    if (element)
        text.Append(element->GetData().probezc);
    text.Append(u"' )");
    return text;
}

// One object serves one check of one document. WalkFrame runs for the frames first and gathers in
// m_referenced the articles that placeholders show; ReportUnreferencedArticles then compares the
// elements' articles with that list, so it must come last. Findings go through Add to the log, and
// their keys to the caller's results.
class CheckWalk {
public:
    CheckWalk(ModField &fields, DataModelFactory *factory, const IxUIDRef &document, Document &documentObject,
              DocTemplate &docTemplate, ZTObjArr &results)
        : m_fields(fields), m_factory(factory), m_document(document), m_documentObject(documentObject),
          m_template(docTemplate), m_results(results),
          m_resolver(factory, &fields, SubErrHand::GetInstance(), fields.IsPlaceholderTracing()) {
        // The document is set once for the whole walk; CheckMark changes just the text position.
        m_resolver.SetDocument(document, &documentObject, &docTemplate);
    }

    bool emptyRule = false;
    // Gates the finding alone; CheckContextOrderNumber gathers references without it too, because
    // the article rule depends on them.
    bool orderRule = false;

    // The marks of one frame's story; 0 or the failure that ends the walk.
    int32_t WalkFrame(const IxUIDRef &pageItem) {
        IxUIDRef story;
        int32_t frameStart = 0, frameEnd = 0, length = 0;
        ZTDiscard(IxTextUtils::GetStoryOfFrame(pageItem, story, frameStart, frameEnd, length),
                  "a frame without story has nothing to check");
        if (story.IsNull())
            return 0;
        int32_t position = 0;
        while (position < length) {
            PlhMark mark;
            int32_t start = 0, end = 0;
            // Anything but 1 ends this frame with success, so the walk goes on with the next
            // frame.
            if (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) != 1)
                break;
            // A mark reaching back before the position has been looked at.
            if (start >= position)
                if (const int32_t rc = CheckMark(pageItem, story, start, mark))
                    return rc;
            // Moves on by at least one character, or an empty mark could be found again and again.
            // From position 10 a mark 12 to 20 leads to 20, an empty mark at 10 leads to 11, and a
            // mark 4 to 8 also leads to 11.
            position = std::max(end, std::max(start, position) + 1);
        }
        return 0;
    }

    // The articles of the document's elements that no order-number placeholder showed.
    int32_t ReportUnreferencedArticles() {
        // An element with articles 11 and 12, of which 11 is referenced, yields one entry, for 12.
        // An unreferenced article held by two elements is reported for both, since reporting does
        // not mark it as referenced.
        ZTObjArr elements;
        if (const int32_t rc = m_documentObject.LoadElements(elements))
            return rc;
        for (int32_t i = 0; i < elements.GetCount(); ++i) {
            const auto &key = static_cast<const proKeyObj &>(*elements.GetAt(i));
            const Element *element = ClientElementMgr(m_factory).FindElement(key, 0);
            if (!element)
                continue;
            ZTObjArr articles;
            if (const int32_t rc = element->CollectArticleKeys(articles, 0))
                return rc;
            for (int32_t k = 0; k < articles.GetCount(); ++k) {
                const auto &article = static_cast<const artKeyObj &>(*articles.GetAt(k));
                if (IsReferenced(article.artkeyi))
                    continue;
                // Needed for the name in the entry; an article that is not found is still
                // reported, with an empty name.
                const Article *loaded = ClientArticleMgr(m_factory).FindArticle(article, 0);
                PlaceholderCheckEntry *entry = NewEntry(PlaceholderCheckEntry::kArticleFinding, u"Article",
                                                        ZTWString(u"The order number is missing."));
                if (!entry)
                    return ZTErr::ALLOCERR;
                entry->objectText = ObjectOfElement(loaded ? loaded->GetData().artbezc : ZTWString(), element);
                entry->article = article.artkeyi;
                entry->element = key.prokeyi;
                entry->articleKey = article;
                entry->elementKey = key;
                if (const int32_t rc = Add(entry))
                    return rc;
            }
        }
        return 0;
    }

private:
    int32_t CheckMark(const IxUIDRef &pageItem, const IxUIDRef &story, int32_t start, const PlhMark &mark) {
        m_resolver.SetTextContext(pageItem, IxUIDRef(), story, start, nullptr);
        proKeyObj elementKey;
        komKeyObj componentKey;
        m_resolver.GetElementKey(elementKey);
        m_resolver.GetComponentKey(componentKey);
        // A mark outside an element is neither checked nor counted as showing an article.
        if (elementKey.prokeyi == 0)
            return 0;
        if (emptyRule)
            if (const int32_t rc = CheckEmpty(pageItem, story, start, mark, elementKey))
                return rc;
        // This mark carries its article key itself, so it can be noted without asking the element.
        if (mark.plhtype == '3' && mark.plhfield == 'B')
            Reference(mark.artkeyi);
        if (mark.plhtype == '1' && mark.plhfield == 'B')
            return CheckContextOrderNumber(pageItem, elementKey);
        return 0;
    }

    // Prepares the field's text through GetFTextPrep and judges the outcome: the result
    // VESKNGERR_PZH_EMPTY and a successful but empty text both lead to an entry.
    int32_t CheckEmpty(const IxUIDRef &pageItem, const IxUIDRef &story, int32_t start, const PlhMark &mark,
                       const proKeyObj &elementKey) {
        FieldParam param;
        FieldContext context;
        const int32_t rc = m_fields.GetFTextPrep(m_resolver, m_document, pageItem, story, start, &m_documentObject,
                                                 &m_template, mark, param, context);
        // Other failures end the walk; they do not tell whether the placeholder is empty.
        if (rc != 0 && rc != VESKNGERR_PZH_EMPTY)
            return rc;
        if (rc == 0 && !CountsAsEmpty(mark, param.text))
            return 0;
        const uint64_t identity = GetMarkFieldIdentity(mark);
        if (identity == 0)
            return VESKNGERR_PLH_STRUCT;
        // If this is still null after a successful call, name stays empty and the message shows
        // empty brackets.
        plhData *definition = nullptr;
        if (const int32_t found = m_fields.GetFieldDef(m_document, identity, definition))
            return found;
        const Element *element = ClientElementMgr(m_factory).FindElement(elementKey, 0);
        // Looked up under the document's own kav key. A mark with article key 0 leaves the article
        // null, and the description is then made without an article type.
        const Article *article =
            mark.artkeyi
                ? ClientArticleMgr(m_factory).FindArticle(artKeyObj(mark.artkeyi, m_documentObject.GetKavKeyValue()), 0)
                : nullptr;
        ZTWString name;
        // The catalogue type names the property types of property fields.
        const Catalog *catalog = m_documentObject.GetCatalog();
        if (definition)
            ZTDiscard(definition->GetDescription(
                          name, m_fields.GetLanguage(), element ? element->GetElementType() : nullptr,
                          article ? article->GetArticleType() : nullptr, catalog ? catalog->GetCatalogType() : nullptr),
                      "the description is always made");
        PlaceholderCheckEntry *entry =
            NewEntry(PlaceholderCheckEntry::kPlaceholderFinding, u"Placeholder",
                     ModField::FillMessage(ZTWString(u"An empty placeholder (%s) was found."), name));
        if (!entry)
            return ZTErr::ALLOCERR;
        entry->pageItem = pageItem;
        entry->element = elementKey.prokeyi;
        entry->elementKey = elementKey;
        if (element)
            entry->objectText = element->GetData().probezc;
        return Add(entry);
    }

    // Three articles and no flash-price article give a finding under rule 402 and no reference, so
    // rule 403 may report all three as well. One article is referenced without a finding. With a
    // flash-price article among three, that one is referenced and the other two are not.
    int32_t CheckContextOrderNumber(const IxUIDRef &pageItem, const proKeyObj &elementKey) {
        const Element *element = ClientElementMgr(m_factory).FindElement(elementKey, 0);
        if (!element)
            return 0;
        ZTObjArr articles;
        if (const int32_t rc = element->CollectArticleKeys(articles, 0))
            return rc;
        // The flash-price article the element names itself: a price picked by rule leaves the
        // order number just as ambiguous.
        artKeyObj flash;
        int16_t priceNumber = 0;
        ZTDiscard(element->GetMainArticle(flash, priceNumber, 0), "no flash-price article leaves the key 0");
        // The main article counts if the element also holds it; a key that GetArticle does not
        // find is treated like none.
        const int32_t flashArticle = flash.artkeyi != 0 && element->GetArticle(flash) ? flash.artkeyi : 0;
        if (orderRule && articles.GetCount() > 1 && flashArticle == 0) {
            PlaceholderCheckEntry *entry =
                NewEntry(PlaceholderCheckEntry::kPlaceholderFinding, u"Order no.",
                         ModField::FillMessage(
                             ZTWString(u"Element %s: Please check order number(context) or set flash price article!"),
                             element->GetData().probezc));
            if (!entry)
                return ZTErr::ALLOCERR;
            entry->pageItem = pageItem;
            entry->element = elementKey.prokeyi;
            entry->elementKey = elementKey;
            entry->objectText = element->GetData().probezc;
            if (const int32_t rc = Add(entry))
                return rc;
        }
        if (flashArticle != 0)
            Reference(flashArticle);
        else if (articles.GetCount() == 1)
            Reference(static_cast<const artKeyObj &>(*articles.GetAt(0)).artkeyi);
        return 0;
    }

    void Reference(int32_t article) {
        if (article != 0 && !IsReferenced(article))
            m_referenced.push_back(article);
    }
    bool IsReferenced(int32_t article) const {
        return std::find(m_referenced.begin(), m_referenced.end(), article) != m_referenced.end();
    }

    // Returns null when memory runs out, which the callers turn into ALLOCERR. The caller owns the
    // entry until it passes it to Add.
    PlaceholderCheckEntry *NewEntry(int32_t kind, const char16_t *category, const ZTWString &message) {
        return new (std::nothrow) PlaceholderCheckEntry(
            m_documentObject.GetDvfKey().dvfkeyi, m_template.GetKey().vgbkeyi, kind, ZTWString(category), message);
    }

    // The log takes the entry and gives its key to the results; a refused entry is still ours.
    int32_t Add(PlaceholderCheckEntry *entry) {
        LongKeyObj key;
        if (const int32_t rc = LogMgr(m_factory).AddLogEntry(entry, key)) {
            delete entry;
            return rc;
        }
        // If this fails, the entry is already with the log and must not be deleted here.
        return m_results.Add(key);
    }

    ModField &m_fields;
    DataModelFactory *m_factory;
    // Held as references, so the caller's document, template and results have to outlive the walk.
    const IxUIDRef &m_document;
    Document &m_documentObject;
    DocTemplate &m_template;
    ZTObjArr &m_results;
    PlhContextResolver m_resolver;
    // Grows over all frames and is not cleared between them, since an article shown in one frame
    // counts for the whole document.
    std::vector<int32_t> m_referenced;
};

} // namespace mod_field_check

// Fills the first %s and leaves further ones in place. The value is inserted as plain text, so a
// %s inside a name is not replaced. A message without %s comes back unchanged.
ZTWString ModField::FillMessage(const ZTWString &message, const ZTWString &value) {
    ZTWString out(message);
    const int32_t at = out.Find(u"%s");
    if (at < 0)
        return out;
    out.Delete(at, 2);
    out.Insert(value, at);
    return out;
}

// Returns 0 without results when there is no document object or template, the document key is 0 or
// none of the three rules is requested. Otherwise it gathers the frames, walks them and reports
// missing articles at the end.
int32_t ModField::CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) {
    using namespace mod_field_check;
    DataModelFactory *factory = Factory();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    // getDocDbContext may be unset, hence the test before the call.
    Document *documentObject =
        factory && routines.getDocDbContext ? routines.getDocDbContext(factory, document) : nullptr;
    if (!documentObject || documentObject->GetDokKeyValue() == 0)
        return 0;
    const bool emptyRule = Requested(ruleIds, kEmptyRule);
    const bool orderRule = Requested(ruleIds, kOrderNumberRule);
    const bool missingRule = Requested(ruleIds, kMissingOrderNumberRule);
    DocTemplate *docTemplate = documentObject->GetTemplate();
    if (!(emptyRule || orderRule || missingRule) || !docTemplate)
        return 0;

    IxUIDRefList items;
    IxAllBoxScan scanner(&items);
    // A failed scan is returned to the caller, unlike a failure in the walk.
    if (const int32_t rc = IxBoxScaner::Scan(scanner, document, 0, 0x7FFFFFFF))
        return rc;

    CheckWalk walk(*this, factory, document, *documentObject, *docTemplate, results);
    walk.emptyRule = emptyRule;
    walk.orderRule = orderRule;
    // A failing step ends the walk and the article rule; the entries made so far stay.
    int32_t rc = 0;
    // The frames are walked even if rule 403 alone was requested, as they supply its references.
    for (int32_t i = 0; rc == 0 && i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        KomSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1 && IxLayObjUtils::IsTextFrame(item))
            rc = walk.WalkFrame(item);
    }
    // After a broken walk the list of references is incomplete, and articles whose placeholders
    // were not reached would be reported as missing.
    if (rc == 0 && missingRule)
        ZTDiscard(walk.ReportUnreferencedArticles(), "the check reports what it found; a failure only ends it");
    return 0;
}
