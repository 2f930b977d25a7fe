// Building an element's feature-point rows and rebuilding the text of its feature-point frames.
#include "modules/fields/ModFeaturePoint.h"

#include "app/contracts/DocComponent.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModFieldPtr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "datamodel/artData.h"
#include "datamodel/fdfData.h"
#include "datamodel/proData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/PlhMark.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/components/CompScaner.h"
#include "modules/fields/CmdPutStoryIntoDoc.h"
#include "modules/fields/FeaturePointRows.h"
#include "tables/creator/TabTxt.h"
#include "tables/document/TDTxtEle3.h"
#include "tables/document/TDTxtRow3.h"
#include "tables/document/_TDTxtRowArr3.h"
#include "tables/tabtext/VeskIxTabStringEndDetect.h"

#include <memory>
#include <new>
#include <vector>

namespace mod_feature_point_update {

// The marks built here and in the next two functions serve twice: GetPrefixPostfix looks up the
// template texts with them, and the row functions receive them for the entry itself.
PlhMark FeatureMark(int32_t feature, int32_t article) {
    PlhMark mark('B', 'A');
    mark.ftykeyi = feature;
    mark.artkeyi = article;
    return mark;
}

PlhMark ArticleTextMark(int32_t article) {
    PlhMark mark('3', 'L');
    mark.artkeyi = article;
    return mark;
}

PlhMark PriceMark(int32_t article, int16_t number) {
    PlhMark mark('4', 'A');
    mark.artkeyi = article;
    mark.prsnums = number;
    return mark;
}

// Whether the article lists prices at all: its type has a second field that is not marked off,
// and the main article also needs a text in it.
bool ListsPrices(const Article &article, bool isMain) {
    const ArticleType *type = article.GetArticleType();
    // Index 1 is read below, so the type needs at least two fields in use.
    if (!type || type->GetArticleFieldUsedCount() <= 1)
        return false;
    const FieldDef *field = type->GetArticleField(1);
    if (!field || !field->IsDefined() || (field->GetData().fdfflgi & 1) != 0)
        return false;
    // An article other than the main one passes without a look at its text.
    return !isMain || !article.GetFieldText(1, 0).IsEmpty();
}

// Walks the marks from the front and compares the end of each with the text length: in a text of
// 12 characters a mark at 8 with size 4 ends it, one at 7 with size 4 does not.
bool EndsInPlaceholder(const IxStory &story) {
    const int32_t length = story.GetText().GetLength();
    PlhMark mark;
    int32_t start = 0, size = 0;
    // A mark of size 0 still moves the search on by one, and a start before the search position
    // ends the loop, so the walk cannot stand still.
    for (int32_t at = 0; story.FindNextMark(at, start, size, mark) && start >= at; at = start + (size > 0 ? size : 1))
        if (start + size >= length)
            return true;
    return false;
}

} // namespace mod_feature_point_update

using namespace mod_feature_point_update;

IModField *ModFeaturePoint::Fields() const {
    // A module set through SetFieldModule goes before the registered one.
    if (m_fields)
        return m_fields;
    return ModFieldPtr().Get();
}

int32_t ModFeaturePoint::BuildFeaturePointRows(const IxUIDRef &document, const proKeyObj &elementKey,
                                               _TDTxtRowArr3 &rows) {
    // Cleared first, so that the early returns with 0 below mean "no feature points" and leave no
    // rows of an earlier call.
    rows.Clear();
    DataModelFactory *factory = Factory();
    IModField *fields = Fields();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    DokSlug slug;
    if (!factory || !fields || !routines.getDocDbContext || IxSlugUtils::GetSlug(document, slug) != 1 ||
        slug.dvakey == 0)
        return 0;
    Document *object = routines.getDocDbContext(factory, document);
    DocTemplate *docTemplate = object ? object->GetTemplate() : nullptr;
    Element *element = ClientElementMgr(factory).FindElement(elementKey, 0);
    if (!object || !docTemplate || !element)
        return 0;
    ZTObjArr keys;
    // An element without articles leaves here too, with rc 0 and no rows.
    if (const int32_t rc = element->CollectArticleKeys(keys, 0); rc != 0 || keys.GetCount() == 0)
        return rc;
    // Keeps the first occurrence of each article key and the order of the list: keys 5, 7, 5
    // become 5, 7.
    std::vector<artKeyObj> articles;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const artKeyObj &>(*keys.GetAt(i));
        bool seen = false;
        for (const artKeyObj &known : articles)
            seen = seen || known.artkeyi == key.artkeyi;
        if (!seen)
            articles.push_back(key);
    }
    artKeyObj mainArticle;
    int16_t mainPrice = 0;
    // Moves the main article to the front, so 5, 7, 9 with main article 9 becomes 9, 5, 7. The
    // loop starts at 1 because an article at index 0 is already in place. Without a main price the
    // order stays as it was.
    if (element->GetMainArticle(mainArticle, mainPrice, 0) && mainArticle.artkeyi != 0 && mainPrice != 0)
        for (size_t i = 1; i < articles.size(); ++i)
            if (articles[i].artkeyi == mainArticle.artkeyi) {
                // Copied before the erase, which shifts the later elements and would leave a
                // reference pointing at another article.
                const artKeyObj moved = articles[i];
                articles.erase(articles.begin() + static_cast<std::ptrdiff_t>(i));
                articles.insert(articles.begin(), moved);
                break;
            }
    // The delimiter goes in as interchange text, already escaped or as markup; the other two
    // separators are handed over as they were read.
    const FeaturePointSeparators separators{DelimiterText(), m_priceDelimiter, m_paragraphStart};
    int32_t rc = 0;
    for (size_t a = 0; rc == 0 && a < articles.size(); ++a) {
        const Article *article = element->GetArticle(articles[a]);
        if (!article)
            continue;
        const int32_t key = articles[a].artkeyi;
        const bool isMain = mainPrice != 0 && key == mainArticle.artkeyi;
        // Looks only at whether another key follows, not whether that article yields an entry. The
        // step after the loop takes back a delimiter that was set for nothing.
        const bool articleFollows = a + 1 < articles.size();
        ZTKeyArr numbers;
        // The main article contributes just its main price. Other articles contribute their
        // collected prices, and only in a composite element; elsewhere they get feature entries
        // alone.
        if (ListsPrices(*article, isMain)) {
            if (isMain)
                rc = numbers.Add(mainPrice);
            else if (element->IsComposite())
                rc = element->CollectPriceNumbers(key, numbers);
        }
        std::vector<int32_t> features;
        ZTKeyArr order;
        const ArticleType *type = article->GetArticleType();
        if (rc == 0 && type)
            rc = article->GetAttributeOrder(order);
        // The article's attribute order decides the order of the entries. A feature needs the
        // usage its type asks for and a value text that is not empty, and an article without a
        // type gets no features.
        for (int32_t i = 0; rc == 0 && type && i < order.GetCount(); ++i) {
            const int32_t feature = order.GetAt(i);
            const Attribute *value = article->GetAttribute(feature);
            if (type->IsFirstGroupOne(feature) && value && !value->GetValueText(0).IsEmpty())
                features.push_back(feature);
        }
        for (size_t f = 0; rc == 0 && f < features.size(); ++f) {
            const PlhMark mark = FeatureMark(features[f], key);
            ZTWString prefix, postfix;
            ZTDiscard(fields->GetPrefixPostfix(object, docTemplate, mark, prefix, postfix), "always 0");
            // The last argument says whether another entry is expected and so a delimiter is due.
            // In the last article with two features and one price, both features get true and the
            // price false.
            rc = AppendFeatureRow(rows, separators, mark, prefix, postfix,
                                  articleFollows || f + 1 < features.size() || numbers.GetCount() > 0);
        }
        for (int32_t n = 0; rc == 0 && n < numbers.GetCount(); ++n) {
            const auto number = static_cast<int16_t>(numbers.GetAt(n));
            // The collected numbers may include one this article has no price for; it adds no row.
            if (!article->HasPrice(number))
                continue;
            const PlhMark textMark = ArticleTextMark(key);
            const PlhMark priceMark = PriceMark(key, number);
            ZTWString textPrefix, textPostfix, pricePrefix, pricePostfix;
            ZTDiscard(fields->GetPrefixPostfix(object, docTemplate, textMark, textPrefix, textPostfix), "always 0");
            ZTDiscard(fields->GetPrefixPostfix(object, docTemplate, priceMark, pricePrefix, pricePostfix),
                      "always 0");
            // A price entry is made of two marks, the article text and the price, each with its
            // own template texts.
            rc = AppendPriceRow(rows, separators, textMark, textPrefix, textPostfix, priceMark, pricePrefix,
                                pricePostfix, articleFollows || n + 1 < numbers.GetCount());
        }
    }
    // A delimiter is promised to the articles that follow; when none of them has an entry the
    // paragraph would end in a separator.
    if (rc == 0 && rows.GetCount() > 0 && !separators.delimiterText.IsEmpty()) {
        TDTxtRow3 *last = rows.GetLine(rows.GetCount() - 1);
        const int32_t runs = last ? last->Fields.GetCount() : 0;
        if (runs > 0) {
            // The separator sits in the last run of the last row. It is removed once, and only
            // when the text ends in exactly the delimiter, so a template postfix after it or
            // another text stays.
            ZTWString &text = last->Fields[runs - 1].SepText;
            const int32_t length = separators.delimiterText.GetLength();
            if (text.GetLength() >= length && text.Find(separators.delimiterText.GetText(), text.GetLength() - length) ==
                                                  text.GetLength() - length)
                text.Delete(text.GetLength() - length, length);
        }
    }
    // Rows built before the error are dropped, so a caller does not merge half an element.
    if (rc != 0)
        rows.Clear();
    return rc;
}

// Reads the frame's story into rows, builds fresh rows from the database, merges both and puts the
// result back as one command. Nothing in the document changes before the last step, so an error on
// the way leaves the frame as it was.
int32_t ModFeaturePoint::UpdateFeaturePoints(const IxUIDRef &document, const IxUIDRef &frame) {
    if (!IsFeaturePointFrame(document, frame))
        return 0;
    KomSlug componentSlug;
    if (IxSlugUtils::GetSlug(frame, componentSlug) != 1)
        return 0;
    IxUIDRef story;
    int32_t start = 0, end = 0, count = 0;
    ZTDiscard(IxTextUtils::GetStoryOfFrame(frame, story, start, end, count), "a frame without story has none");
    if (story.IsNull())
        return 0;
    _TDTxtRowArr3 existing;
    std::unique_ptr<VeskIxTabStringEndDetect> endDetect;
    // The detector splits the existing text at the plain delimiter. Without a plain form none is
    // created and the reader gets null.
    if (!m_plainDelimiter.IsEmpty()) {
        endDetect.reset(new (std::nothrow) VeskIxTabStringEndDetect(m_plainDelimiter.GetText()));
        if (!endDetect)
            return ZTErr::ALLOCERR;
    }
    if (const int32_t rc = TabTxt::ReadTabTextTable(document, story, 0, count, 0, existing, endDetect.get(), 1, nullptr))
        return rc;
    _TDTxtRowArr3 fresh;
    if (const int32_t rc =
            BuildFeaturePointRows(document, proKeyObj(componentSlug.prokey, componentSlug.kavkey), fresh))
        return rc;
    FeaturePointMerge merge;
    if (const int32_t rc = MergeFeaturePointRows(existing, fresh, DelimiterText(), m_plainDelimiter, merge))
        return rc;
    // Stopping here keeps an unchanged frame from getting a command that would put the same text
    // in again.
    if (!merge.changed)
        return 0;
    // The story end is left out of the text and added at each parse, so that a paragraph end can
    // still be appended below and the whole parsed again.
    ZTWString text = AicStoryBegin();
    text += merge.body;
    if (merge.endChar != 0)
        text += AicCharText(merge.endChar);
    text += merge.pendingEnd;
    IxStory content;
    if (const int32_t rc = StoryFromXMLText(text + AicStoryEnd(), content, 1, 1, 0))
        return rc;
    // A placeholder's end is anchored on the character after it: one that would end the placed
    // text has nothing to hold it and is lost, so its paragraph is closed.
    if (EndsInPlaceholder(content)) {
        text += AicCharText(u'\r');
        if (const int32_t rc = StoryFromXMLText(text + AicStoryEnd(), content, 1, 1, 0))
            return rc;
    }
    IModField *fields = Fields();
    auto *command = new (std::nothrow) CmdPutStoryIntoDoc(ZTWString(u"Feature points"), fields);
    if (!command)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = command->SetTarget(frame, story, 0, count, content)) {
        // Until ProcessCommand receives it the command belongs to this function, so a failed
        // SetTarget has to delete it. After the handover it must not be deleted here.
        delete command;
        return rc;
    }
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    command->SetDocumentObject(routines.getDocDbContext ? routines.getDocDbContext(Factory(), document) : nullptr);
    return IxCmdUtils::ProcessCommand(document, command);
}

int32_t ModFeaturePoint::UpdateAllFeaturePoints(const IxUIDRef &document) {
    // Resolved once up front, so a lookup error is returned to the caller; inside
    // IsFeaturePointFrame it would merely make every frame look unsuitable.
    if (!m_category.IsEmpty())
        if (const int32_t rc = ResolveCategory(document))
            return rc;
    DokSlug slug;
    if (m_categoryKey == 0 || IxSlugUtils::GetSlug(document, slug) != 1)
        return 0;
    // The placed components as the component scanner finds them: a grouped component is all of
    // its group, an overflow frame that carries the component's slug is not one of its items.
    ZTObjHashTable placed;
    CompScaner scan(placed, 0, 0, 0);
    if (const int32_t rc = IxBoxScaner::Scan(scan, document))
        return rc;
    // The frames are copied out before the first update, so the loop that changes the document
    // does not depend on the scanner's table.
    std::vector<IxUIDRef> frames;
    for (ZTObject *entry = placed.FirstEntry(); entry; entry = placed.NextEntry())
        if (const auto *component = dynamic_cast<const DocComponent *>(entry);
            component && component->PageItems.GetCount() == 1 && !component->PageItems.GetAt(0)->IsNull())
            frames.push_back(*component->PageItems.GetAt(0));
    for (const IxUIDRef &frame : frames) {
        if (!IsFeaturePointFrame(document, frame))
            continue;
        // The error stays with this frame: it is written to the log when there is an error
        // handler, its details are cleared, and the loop goes on with the next frame.
        if (const int32_t rc = UpdateFeaturePoints(document, frame); rc != 0)
            if (SubErrHand *errors = SubErrHand::GetInstance()) {
                ZTString message;
                ZTDiscard(errors->GetMessage(rc, message, nullptr), "an unknown code logs without text");
                ZTString line("Update Featurepoints: ");
                line += message;
                ZTDiscard(errors->WriteLogA(line), "a log line");
                errors->ClearDetails();
            }
    }
    return 0;
}
