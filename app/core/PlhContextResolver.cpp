/*
 * Works out for which element, article, price, image and template a placeholder mark's field is to
 * be read. Callers set the document first, then the text position, and then ask the getters or
 * GetFieldParam, which fills its result from this context and the mark. The context is kept
 * between calls, so walking through a story repeats few lookups. Article, image and template keys
 * are resolved at the first request: -1 means not resolved yet, 0 means there is none.
 */
#include "app/core/PlhContextResolver.h"

#include "app/contracts/IModField.h"
#include "app/core/AppErrHand.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModFieldPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "datamodel/komData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxStory.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/sql/VeskNGErrors.h"

namespace plh_context_resolver {

// The edition whose own price kind the type '8' fields show.
constexpr int16_t kPriceKindEdition = 4;

IModField *RegisteredFieldModule() {
    return ModFieldPtr().Get();
}

} // namespace plh_context_resolver

using namespace plh_context_resolver;

// The field module comes from its own registration, so it can be present even when the application
// is null.
PlhContextResolver::PlhContextResolver(IModuleApp *application)
    : m_factory(application ? application->GetDataModelFactory() : nullptr), m_fields(RegisteredFieldModule()),
      m_errors(application ? application->GetErrorHandler() : nullptr),
      m_trace(application ? application->GetPlaceholderTrace() : 0) {
    Reset();
}

PlhContextResolver::PlhContextResolver(DataModelFactory *factory, IModField *fieldModule, SubErrHand *errors,
                                       int32_t trace)
    : m_factory(factory), m_fields(fieldModule), m_errors(errors), m_trace(trace) {
    Reset();
}

void PlhContextResolver::Reset() {
    m_document = IxUIDRef();
    m_documentObject = nullptr;
    m_template = nullptr;
    m_pageItem = IxUIDRef();
    m_tableStory = IxUIDRef();
    m_story = IxUIDRef();
    m_markFound = 0;
    m_markPosition = 0;
    m_elementKey = 0;
    m_variantKey = 0;
    m_componentKey = 0;
    m_componentVariantKey = 0;
    m_templateKey = -1;
    m_variantTypeKey = 0;
    // The article number has no marker of its own; it counts as resolved as soon as the article
    // key is no longer -1.
    m_articleKey = -1;
    m_articleNumber = 0;
    m_imageKey = -1;
}

void PlhContextResolver::SetDocument(const IxUIDRef &document, Document *documentObject, DocTemplate *docTemplate) {
    // Without a host document (null handle) the objects given say whether it is the same one.
    const bool sameObjects = documentObject == m_documentObject && docTemplate == m_template;
    // An unchanged handle that is not null returns whatever objects are given; a null handle
    // returns only when both objects are unchanged too. Returning keeps everything resolved so
    // far.
    if (!(document != m_document) && (!document.IsNull() || sameObjects))
        return;
    // Must come before the assignments, since it clears these three fields as well.
    Reset();
    m_document = document;
    m_documentObject = documentObject;
    m_template = docTemplate;
    // The front document routines are asked only when the caller gave neither object. Each routine
    // may be unfilled, and what it would have supplied then stays null.
    if (!m_documentObject && !m_template) {
        const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
        if (routines.getDocDbContext)
            m_documentObject = routines.getDocDbContext(m_factory, document);
        if (m_documentObject)
            m_template = m_documentObject->GetTemplate();
        else if (routines.loadVgbOfObject)
            m_template = routines.loadVgbOfObject(m_factory, document);
    }
    // The document's variant key completes every element key built later; without a document
    // object it stays 0 from Reset.
    if (m_documentObject) {
        m_variantKey = m_documentObject->GetKavKeyValue();
        m_variantTypeKey = m_documentObject->GetKvtKey().kvtkeyi;
    }
}

// Takes element and component from the mark at the position, or sets them to 0 when there is none.
// Without a content story the search runs in m_story, which the caller must have set before.
void PlhContextResolver::FindComponentMark(const IxStory *contentStory, int32_t position) {
    KomMark mark;
    int32_t start = 0, end = 0;
    const int32_t found = contentStory ? contentStory->FindMarkAt(position, start, end, mark)
                                       : IxMarkTextUtils::GetMarkAt(m_story, position, start, end, mark);
    if (found == 1) {
        SetElementKey(mark.prokey);
        m_componentKey = mark.komkey;
        m_componentVariantKey = mark.kavkey;
    } else {
        SetElementKey(0);
        m_componentKey = 0;
        m_componentVariantKey = 0;
    }
    // Recorded after a miss too, so that asking for the same position again does not repeat the
    // search.
    m_markPosition = position;
}

void PlhContextResolver::SetTextContext(const IxUIDRef &pageItem, const IxUIDRef &tableStory, const IxUIDRef &story,
                                        int32_t position, const IxStory *contentStory) {
    // The image key is looked up by page item, so another item makes the cached one stale.
    if (pageItem != m_pageItem) {
        m_pageItem = pageItem;
        m_templateKey = -1;
        m_imageKey = -1;
    }
    // Element and component are followed only with a document object. The page item is stored
    // before this return because GetTemplateKey reads its slug in that case.
    if (!m_documentObject)
        return;
    if (!tableStory.IsNull()) {
        // A table's text carries the component marks of its rows in the table story itself.
        if (tableStory != m_tableStory) {
            m_tableStory = tableStory;
            // Set to the table story only for the search, which runs in m_story; the story of the
            // text itself takes its place right after.
            m_story = tableStory;
            FindComponentMark(nullptr, position);
        }
        m_story = story;
        return;
    }
    // Forgetting the table here makes a later return to it search for its mark again.
    m_tableStory = IxUIDRef();
    if (story != m_story) {
        m_story = story;
        KomMark mark;
        int32_t start = 0, end = 0;
        const int32_t found = contentStory ? contentStory->FindMarkAt(position, start, end, mark)
                                           : IxMarkTextUtils::GetMarkAt(story, position, start, end, mark);
        // The first lookup in a story decides how its later positions are treated: with a mark
        // they are searched again, without one the page item's slug supplies the keys for the
        // whole story.
        if (found == 1) {
            m_markFound = 1;
            SetElementKey(mark.prokey);
            m_markPosition = position;
            m_componentKey = mark.komkey;
            m_componentVariantKey = mark.kavkey;
        } else {
            m_markFound = 0;
            m_markPosition = 0;
            KomSlug slug;
            const bool slugFound = IxSlugUtils::GetSlug(pageItem, slug) == 1;
            SetElementKey(slugFound ? slug.prokey : 0);
            m_componentKey = slugFound ? slug.komkey : 0;
            m_componentVariantKey = slugFound ? slug.kavkey : 0;
        }
        return;
    }
    // A story entered at position 5 on a mark is searched again at 9, but not at a second call for
    // 9.
    if (m_markFound && position != m_markPosition)
        FindComponentMark(contentStory, position);
}

// The article hangs on the element, so another element makes it unresolved; the same key keeps it
// and saves the lookup.
void PlhContextResolver::SetElementKey(int32_t key) {
    if (key == m_elementKey)
        return;
    m_elementKey = key;
    m_articleKey = -1;
    m_articleNumber = 0;
}

void PlhContextResolver::GetElementKey(proKeyObj &key) const {
    key = proKeyObj(m_elementKey, m_variantKey);
}

void PlhContextResolver::GetComponentKey(komKeyObj &key) const {
    key = komKeyObj(m_componentKey, m_componentVariantKey);
}

void PlhContextResolver::ResolveArticle() {
    // Set to 0 before the test, so that a missing element or field module also counts as resolved
    // and is not tried at every call.
    m_articleKey = 0;
    m_articleNumber = 0;
    if (!m_elementKey || !m_fields)
        return;
    int32_t article = 0, number = 0;
    // A missing element or one without flash price leaves both 0.
    ZTDiscard(m_fields->GetFlashPriceKeys(proKeyObj(m_elementKey, m_variantKey), article, number),
              "the article lookup always succeeds");
    m_articleKey = article;
    m_articleNumber = static_cast<int16_t>(number);
}

int32_t PlhContextResolver::GetArticleKey() {
    if (m_articleKey == -1)
        ResolveArticle();
    return m_articleKey;
}

int32_t PlhContextResolver::GetArticleNumber() {
    if (m_articleKey == -1)
        ResolveArticle();
    return m_articleNumber;
}

int32_t PlhContextResolver::GetImageKey() {
    // Without a field module the key is 0, and that is cached like a found one until the page item
    // or the document changes.
    if (m_imageKey == -1)
        m_imageKey = m_fields ? m_fields->GetContextImageKey(m_document, m_pageItem, m_documentObject ? 1 : 0) : 0;
    return m_imageKey;
}

int32_t PlhContextResolver::GetTemplateKey() {
    if (m_templateKey != -1)
        return m_templateKey;
    int32_t key = 0;
    // Without a document object the page item's own slug names the template; with one, the data of
    // the current component does.
    if (!m_documentObject) {
        KypSlug slug;
        if (IxSlugUtils::GetSlug(m_pageItem, slug) == 1)
            key = slug.kypkey;
    } else if (m_componentKey && m_factory) {
        if (LComponent *component =
                ClientComponentMgr(m_factory).FindComponent(komKeyObj(m_componentKey, m_componentVariantKey), 0))
            key = component->GetData().komkypkeyi;
    }
    // A negative key is stored as 0, because -1 would read as not resolved and repeat the lookup
    // at every call.
    m_templateKey = key < 0 ? 0 : key;
    return m_templateKey;
}

// The code is the same for every empty placeholder; the number only tells the places apart in the
// trace, such as 4 for an absent or deleted variant and 5 for an index out of range.
int32_t PlhContextResolver::Empty(int32_t number) {
    if (m_errors && m_trace) {
        ZTString line("PlhContextResolver::GetFieldParam::VESKNGERR_PZH_EMPTY:");
        line += ZTStringFromInt(number);
        ZTDiscard(m_errors->WriteLogA(line), "the trace line is only a help");
    }
    return VESKNGERR_PZH_EMPTY;
}

// Fills param in steps: the field's definition, the image types, the case without a document
// object, then the keys by mark type. With the code for an empty placeholder, param still holds
// what was set up to then.
int32_t PlhContextResolver::GetFieldParam(const PlhMark &mark, FieldParam &param) {
    const char type = mark.plhtype;
    const char field = mark.plhfield;
    const int32_t selector = mark.GetFieldTypeKey();
    param.Reset();
    // Done ahead of the first error return, so that param names the element for these types even
    // when the definition cannot be read.
    switch (type) {
    case 'A':
    case 'B':
    case 'a':
    case 'b':
    case 'g':
    case 'h':
        param.elementKey = m_elementKey;
        break;
    default:
        break;
    }
    const uint64_t identity = MakePlhFieldId(type, field, selector);
    // An identity of 0 means that type, field and selector form no field id, so the mark is
    // refused before the field module is asked.
    if (identity == 0)
        return VESKNGERR_PLH_STRUCT;
    plhData *definition = nullptr;
    if (m_fields) {
        if (const int32_t rc = m_fields->GetFieldDef(m_document, identity, definition))
            return rc;
    }
    param.kind = type;
    param.field = field;
    param.extraKey = selector;
    if (definition)
        param.definitionAttribute = definition->IsPrimary();

    // The image types end before the document test and so work without a document object: 'I'
    // takes the image of the context, 'i' the key in the mark.
    if (type == 'I') {
        param.imageKey = GetImageKey();
        return 0;
    }
    if (type == 'i') {
        param.imageKey = mark.ikey;
        return 0;
    }

    int32_t rc = 0;
    if (!m_documentObject) {
        if (param.definitionAttribute == 0)
            rc = Empty(8);
        // Runs even after Empty(8), so that a type '8' mark hands over its price number together
        // with that code.
        if (type == '8' && m_factory && CentralConfig(m_factory).IsCustomer(kPriceKindEdition)) {
            param.priceNumber = mark.prsnums;
            param.elementKey = 0;
        }
        return rc;
    }

    param.catalogVariantKey = m_variantKey;
    switch (type) {
    case '#':
        rc = Empty(3);
        break;
    case '+':
    case ',':
    case '-': {
        const Element *element =
            m_factory ? ClientElementMgr(m_factory).FindElement(proKeyObj(m_elementKey, m_variantKey), 0) : nullptr;
        // A zero-based index: with three stored variants, the second deleted, 2 still names the
        // third, 1 ends in Empty(4) and 3 in Empty(5).
        const int32_t index = mark.progrp;
        // The mark's index counts the element's variants as stored, deleted ones too, so that the
        // variants after a deleted one keep their own texts.
        if (index >= 0 && element && element->IsComposite() && index < element->GetSubElementCount(1)) {
            const proKeyObj variantKey = element->GetSubElementKey(index, 1);
            const Element *variant = ClientElementMgr(m_factory).FindElement(variantKey, 0);
            // A variant whose row is marked deleted is loaded with the others but shows nothing.
            if (!variant || variant->GetData().prodels != 0) {
                rc = Empty(4);
                break;
            }
            param.elementKey = variant->GetKey().prokeyi;
            // The article is looked up for the variant itself; the cached article key belongs to
            // the enclosing element and would give the wrong price.
            if (type == '-' && m_fields) {
                int32_t article = 0, number = 0;
                ZTDiscard(m_fields->GetFlashPriceKeys(variant->GetKey(), article, number),
                          "the article lookup always succeeds");
                param.articleKey = article;
                param.priceNumber = number;
            }
        } else {
            rc = Empty(5);
        }
        break;
    }
    case '0':
    case ':':
        param.elementKey = m_elementKey;
        if (!m_elementKey)
            rc = Empty(1);
        break;
    case '1':
    case '2':
    case ';':
    case '<':
        param.elementKey = m_elementKey;
        // Article and price follow the element here, not the mark. Without an element both getters
        // answer 0, and Empty(2) is returned.
        param.articleKey = GetArticleKey();
        param.priceNumber = GetArticleNumber();
        if (!m_elementKey)
            rc = Empty(2);
        break;
    case '3':
    case '=':
        param.elementKey = m_elementKey;
        param.articleKey = mark.artkeyi;
        // The article is fixed in the mark, so a missing element matters only for the five fields
        // from '!' to '%'.
        if (param.field >= '!' && param.field <= '%' && !m_elementKey)
            rc = Empty(7);
        break;
    case '4':
    case '>':
        // A missing element is not reported here: article and price number both come from the
        // mark.
        param.elementKey = m_elementKey;
        param.articleKey = mark.artkeyi;
        param.priceNumber = mark.prsnums;
        break;
    case '6':
        param.pageOffset = mark.pagsnrs;
        break;
    case '8':
        // The article comes from the context but the price number from the mark. In other editions
        // these values stay as Reset left them, and the result is 0.
        if (m_factory && CentralConfig(m_factory).IsCustomer(kPriceKindEdition)) {
            param.articleKey = GetArticleKey();
            param.priceNumber = mark.prsnums;
            param.elementKey = m_elementKey;
        }
        break;
    case '9':
        param.elementKey = m_elementKey;
        param.articleKey = mark.artkeyi;
        param.priceGroup = mark.prsgrp;
        break;
    case 'A':
    case 'L':
    case 'a':
    case 'g':
        // For 'L' this is the only place that sets the element key; the other three types have it
        // from the start of the method.
        param.elementKey = m_elementKey;
        if (m_elementKey) {
            param.articleKey = GetArticleKey();
            param.priceNumber = GetArticleNumber();
        } else {
            rc = Empty(6);
        }
        break;
    case 'B':
    case 'b':
    case 'h':
    case 'l':
        // Needed for 'l', which is not among the types filled at the start.
        param.elementKey = m_elementKey;
        param.articleKey = mark.artkeyi;
        break;
    // Other types are no error: they carry kind, field, selector, the definition's attribute and
    // the catalog variant only.
    default:
        break;
    }
    return rc;
}
