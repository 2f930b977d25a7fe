/*
 * Walks the text of a document, picks out its field marks and appends a field key and an object
 * key for each distinct mark whose definition passes the translation test. Collect drives the run:
 * it lists the text frames, reads each story once and hands the marks to AddMark, which derives
 * the two keys, drops repeats and asks GetFieldDef for the definition. Two pairs of parallel
 * member arrays hold the state of a run, one for pairs already seen and one for pairs accepted.
 * The caller's array is touched only at the end, by AppendPairs, once the whole scan has
 * succeeded.
 */
#include "modules/automation/TranslationFieldCollector.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/artData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientFtyMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace translation_field_collector {

// The edition whose project fields have a thirteenth one, "W": the project's import name.
constexpr int16_t kAmbrisk = 17;

// The index of a free-field letter: "K" to "T", or "a" to "j", 0 to 9; -1 outside.
int32_t FreeFieldIndex(char letter, char first) {
    // With first 'K', 'M' gives 2, while 'U' gives 10 and 'A' gives -10, and both of these become
    // -1. Callers must test the result before using it as a field index.
    const int32_t index = letter - first;
    return index >= 0 && index <= 9 ? index : -1;
}

void TakeDefinition(const FieldDef *found, FieldDef &definition) {
    if (found)
        definition.Assign(*found);
}

// Serves the letters that stand for a named field instead of a numbered one. A null type has the
// same effect as an unknown name, so the caller learns the outcome only from the definition
// itself.
void TakeOther(const ElementType *type, const char16_t *name, FieldDef &definition) {
    if (type)
        ZTDiscard(type->FindOtherFieldDef(ZTWString(name), definition),
                  "a field the type does not define keeps the definition as it is");
}

void TakeOther(const ArticleType *type, const char16_t *name, FieldDef &definition) {
    if (type)
        ZTDiscard(type->FindOtherFieldDef(ZTWString(name), definition),
                  "a field the type does not define keeps the definition as it is");
}

} // namespace translation_field_collector

// A null app is accepted: Collect then gets no factory and returns 0 without output.
TranslationFieldCollector::TranslationFieldCollector(IModuleApp *app) : m_app(app) {}

TranslationFieldCollector::~TranslationFieldCollector() = default;

// All four conditions must hold: type 1, bit 0x1 clear, bits 0x4 and 0x80 both set. Flags of 0x84
// pass, 0x85 fails on the first bit and 0x80 fails for lack of 0x4.
bool TranslationFieldCollector::IsTranslatable(const FieldDef &definition) {
    const fdfData &row = definition.GetData();
    return row.fdftyps == 1 && (row.fdfflgi & 0x1) == 0 && (row.fdfflgi & 0x4) != 0 && (row.fdfflgi & 0x80) != 0;
}

// The result has three meanings: a positive key names an object, 0 is a valid key for kinds tied
// to the document as a whole, and -1 makes AddMark ignore the mark. Kinds '1' and '2' are keyed by
// the element, although GetFieldDef reads their definition from an article.
int32_t TranslationFieldCollector::ObjectKeyOf(const PlhMark &mark, int32_t elementKey, int32_t articleKey) {
    switch (mark.plhtype) {
    case '0':
    case '1':
    case '2':
        return elementKey;
    case '3':
    case '4':
        return articleKey;
    case 'A':
    case 'B':
        return mark.GetFieldTypeKey();
    case '6':
    case '7':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
        return 0;
    default:
        return -1;
    }
}

// Returns 0 on success and also when there is no document object to read; any other value is the
// error code of the step that failed. Pairs are added behind what out already holds.
int32_t TranslationFieldCollector::Collect(const IxUIDRef &document, ZTKey64Arr &out) {
    m_seenFields.FreeBlock();
    m_seenObjects.FreeBlock();
    m_fields.FreeBlock();
    m_objects.FreeBlock();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    Document *object = factory ? GetDocDbContext(factory, document) : nullptr;
    if (!object)
        return 0;
    IxUIDRefList frames;
    IxTextBoxScan scan(&frames);
    int32_t rc = IxBoxScaner::Scan(scan, document);
    IxUIDRefList stories;
    for (int32_t i = 0; rc == 0 && i < frames.GetCount(); ++i) {
        const IxUIDRef frame = *frames.GetAt(i);
        IxUIDRef story;
        int32_t first = 0, last = 0, length = 0;
        rc = IxTextUtils::GetStoryOfFrame(frame, story, first, last, length);
        // Several frames can show the same story, so a story already listed is skipped and its
        // marks are read only with the first frame found for it. After an error, continue leads to
        // the loop condition, which ends the loop on a nonzero rc.
        if (rc != 0 || story.IsNull() || stories.Find(story) >= 0)
            continue;
        rc = stories.Add(story);
        for (int32_t position = 0; rc == 0;) {
            PlhMark mark;
            int32_t start = 0, end = 0;
            if (!IxMarkTextUtils::GetNextMark(story, position, start, end, mark))
                break;
            rc = AddMark(document, frame, story, start, end, object, mark);
            // The position must always move forward. A mark from 5 to 9 continues at 9; an empty
            // one at 5 continues at 6, since staying at 5 could find it again without end.
            position = end > start ? end : start + 1;
        }
    }
    if (rc != 0 || m_fields.GetCount() != m_objects.GetCount())
        return rc;
    return AppendPairs(out);
}

// Writes a flat list in which field and object alternate: two pairs become field 0, object 0,
// field 1, object 1. If an addition fails, out is freed as a whole, so that no field is left
// without its object.
int32_t TranslationFieldCollector::AppendPairs(ZTKey64Arr &out) const {
    for (int32_t i = 0; i < m_fields.GetCount() && i < m_objects.GetCount(); ++i) {
        int32_t rc = out.Add(m_fields.GetAt(i));
        if (rc == 0)
            rc = out.Add(m_objects.GetAt(i));
        if (rc != 0) {
            out.FreeBlock();
            return rc;
        }
    }
    return 0;
}

// A return of 0 covers both a recorded and an ignored mark; only a failed array addition gives an
// error.
int32_t TranslationFieldCollector::AddMark(const IxUIDRef &document, const IxUIDRef &frame, const IxUIDRef &story,
                                           int32_t start, int32_t end, Document *object, const PlhMark &mark) {
    (void)document;
    (void)story;
    (void)start;
    (void)end;
    if (!object || mark.plhtype == 0)
        return 0;
    const int64_t field = static_cast<int64_t>(MakePlhFieldId(mark.plhtype, mark.plhfield, mark.GetFieldTypeKey()));
    // The element the mark names, else the element of the component whose frame holds it.
    int32_t elementKey = mark.prokeyi;
    KomSlug slug;
    if (elementKey == 0 && IxSlugUtils::GetSlugUnchecked(frame, slug) == 1)
        elementKey = slug.prokey;
    const int32_t articleKey = mark.artkeyi;
    const int32_t objectKey = ObjectKeyOf(mark, elementKey, articleKey);
    if (field == 0 || objectKey < 0)
        return 0;
    for (int32_t i = 0; i < m_seenFields.GetCount(); ++i)
        if (m_seenFields.GetAt(i) == field && m_seenObjects.GetAt(i) == objectKey)
            return 0;
    // The pair is noted before its definition is looked up, so a field that turns out not to be
    // translatable is also looked up just once per run.
    if (const int32_t rc = m_seenFields.Add(field))
        return rc;
    if (const int32_t rc = m_seenObjects.Add(objectKey)) {
        // Takes back the field just added, because the search above reads both arrays with one
        // index and needs them equally long.
        m_seenFields.RemoveAt(m_seenFields.GetCount() - 1);
        return rc;
    }
    FieldDef definition(nullptr);
    GetFieldDef(object, objectKey, mark, definition);
    if (!IsTranslatable(definition))
        return 0;
    if (const int32_t rc = m_fields.Add(field))
        return rc;
    if (const int32_t rc = m_objects.Add(objectKey)) {
        m_fields.RemoveAt(m_fields.GetCount() - 1);
        return rc;
    }
    return 0;
}

void TranslationFieldCollector::GetFieldDef(Document *object, int32_t objectKey, const PlhMark &mark,
                                            FieldDef &definition) {
    using namespace translation_field_collector;
    // Resetting first means that every early return below leaves a default definition, not one
    // from earlier use. IsTranslatable then judges that default.
    definition.ResetToDefault();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!object || !factory || object->GetKtyKey().ktykeyi == 0)
        return;
    const int32_t variant = object->GetKavKeyValue();
    const char kind = mark.plhtype, letter = mark.plhfield;
    const Element *element = nullptr;
    const Article *article = nullptr;
    if (kind == '0' || kind == '1' || kind == '2') {
        element = ClientElementMgr(factory).FindElement(proKeyObj(objectKey, variant), 0);
        if (!element)
            return;
        // These kinds need an article: the one the mark names, else the first the element lists.
        // With artkeyi 0 and articles 12 and 15, article 12 is used; with no articles, first stays
        // 0 and the definition remains the default.
        if (kind != '0') {
            const int32_t articleKey = mark.artkeyi;
            ZTObjArr articles;
            int32_t first = articleKey;
            if (first == 0 && element->CollectArticleKeys(articles, 0) == 0 && articles.GetCount() > 0)
                if (const auto *key = dynamic_cast<const artKeyObj *>(articles.GetAt(0)))
                    first = key->artkeyi;
            article = first ? ClientArticleMgr(factory).FindArticle(artKeyObj(first, variant), 0) : nullptr;
            if (!article)
                return;
        }
    } else if (kind == '3' || kind == '4') {
        article = ClientArticleMgr(factory).FindArticle(artKeyObj(objectKey, variant), 0);
        if (!article)
            return;
    }
    // The lookups above have already returned if they failed, so element is set for kind '0' and
    // article for '1' to '4'. The cases rely on this and test only the type.
    switch (kind) {
    case '0': {
        const ElementType *type = element->GetElementType();
        if (letter == 'C')
            TakeOther(type, u"probezc", definition);
        else if (const int32_t index = FreeFieldIndex(letter, 'K'); index >= 0 && type)
            TakeDefinition(type->GetElementField(index), definition);
        break;
    }
    case '1':
    case '3': {
        const ArticleType *type = article->GetArticleType();
        if (letter == 'A')
            TakeOther(type, u"artanrc", definition);
        else if (letter == 'B')
            TakeOther(type, u"artbnrc", definition);
        else if (letter == 'C')
            TakeOther(type, u"artbezc", definition);
        else if (const int32_t index = FreeFieldIndex(letter, 'K'); index >= 0 && type)
            TakeDefinition(type->GetArticleField(index), definition);
        break;
    }
    // Uses the same article type as '1' and '3' but its price fields, so 'K' here means price
    // field 0, not article field 0.
    case '2':
    case '4': {
        const ArticleType *type = article->GetArticleType();
        if (letter == 'C')
            TakeOther(type, u"prsprsc", definition);
        else if (const int32_t index = FreeFieldIndex(letter, 'K'); index >= 0 && type)
            TakeDefinition(type->GetPriceField(index), definition);
        break;
    }
    case 'A':
    case 'B': {
        // The field type's own field, described by its row.
        ftyData row;
        if (letter != 'A' || objectKey == 0 || ClientFtyMgr(factory).LoadByKey(ftyKeyObj(objectKey), row) != 0)
            return;
        // The row is recast as a field definition so that IsTranslatable can test its type and
        // flags like those of any other field.
        fdfData field;
        field.fdffldc = ZTWString(u"aflfldc");
        field.fdfmnukeys = row.ftymnukeys;
        field.fdfbezc = row.ftybezc;
        field.fdftyps = row.ftytyps;
        field.fdflens = row.ftylens;
        field.fdfscos = row.ftyscos;
        field.fdfflgi = row.ftyflgi;
        definition.Assign(FieldDef(nullptr, field, 1));
        break;
    }
    default: {
        const Catalog *catalog = object->GetCatalog();
        const CatalogType *type = catalog ? catalog->GetCatalogType() : nullptr;
        if (!type)
            return;
        // These two kinds count their free fields from lower-case 'a', so 'c' is document field 2;
        // the kinds below count from 'K'.
        if (kind == '6' || kind == '7') {
            if (const int32_t index = FreeFieldIndex(letter, 'a'); index >= 0)
                TakeDefinition(type->GetDocumentField(index), definition);
            return;
        }
        // 'W' lies 12 past 'K', so the range test below would reject it; it has to be handled
        // first.
        if (kind == 'D' && letter == 'W') {
            if (CentralConfig(factory).IsCustomer(kAmbrisk))
                TakeDefinition(type->FindOtherField(ZTWString(u"katinac")), definition);
            return;
        }
        const int32_t index = FreeFieldIndex(letter, 'K');
        if (index < 0)
            return;
        // Page fields stop at index 4, so for kind 'E' the letters 'K' to 'O' count and 'P' leaves
        // the default.
        if (kind == 'C')
            TakeDefinition(type->GetVariantField(index), definition);
        else if (kind == 'D')
            TakeDefinition(type->GetCatalogField(index), definition);
        else if (kind == 'E' && index <= 4)
            TakeDefinition(type->GetPageField(index), definition);
        else if (kind == 'F')
            TakeDefinition(type->GetVariantTypeField(index), definition);
        break;
    }
    }
}
