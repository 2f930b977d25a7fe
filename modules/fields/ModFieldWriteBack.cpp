// Placeholder texts written back into the element, article and price fields they show. Only
// fields whose definition is in use and editable take a text; an article's or price's value also
// goes to the element's other articles that held the same old value. Every changed field is
// logged with its object, field, old and new text, since the text comes from a document that
// was edited outside the system.
#include "modules/fields/ModField.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/Price.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <vector>

namespace mod_field_write_back {

// The edition whose set operations take the element-specific form.
constexpr int16_t kElementSpecificCustomer = 5;
// Compared with the type of a free field's definition; name fields are not held to it.
constexpr int16_t kTextFieldType = 1;

// The gate each write-back passes before a setter is called. A null definition is refused, so
// callers can hand in a lookup result untested. With variable set, the field must also be of the
// text type, since what is written is plain text.
bool Writable(const FieldDef *definition, bool variable) {
    return definition && definition->IsDefined() && definition->IsEnabled() && definition->IsFlag7Set() &&
           (!variable || definition->GetData().fdftyps == kTextFieldType);
}

// Writes one line such as: WriteBack article 12 field K: "old" -> "new". Without an error handler
// nothing is written, and a failed log line does not turn a finished write into an error.
void LogChange(const char *object, int32_t key, char16_t field, const ZTWString &before, const ZTWString &after) {
    SubErrHand *errors = SubErrHand::GetInstance();
    if (!errors)
        return;
    ZTWString number;
    number.Format(u"%ld", static_cast<long>(key));
    // The field letter needs a closing zero, as it is joined to the line as a string.
    const char16_t letter[2] = {field, 0};
    const ZTWString line = ZTWString(u"WriteBack ") + ZTStringToWide(object, 0) + u" " + number + u" field " +
                           letter + u": \"" + before + u"\" -> \"" + after + u"\"";
    ZTDiscard(errors->WriteLog(line), "a log line");
}

// The article field of an index: -1 the name, else the free field.
ZTWString ArticleValue(const Article &article, int32_t index) {
    return index < 0 ? article.GetData().artbezc : article.GetFieldText(index, 1);
}

} // namespace mod_field_write_back

using namespace mod_field_write_back;

// Field C is the element's name, K to T are its free fields 0 to 9. An unknown element, letter or
// a field that may not be written gives 0 without a change, so 0 does not mean that the text was
// taken.
int32_t ModField::WriteBackProField(char16_t field, int32_t elementKey, int32_t variantKey, const ZTWString &text) {
    DataModelFactory *factory = Factory();
    Element *element = factory ? ClientElementMgr(factory).FindElement(proKeyObj(elementKey, variantKey), 0) : nullptr;
    const ElementType *type = element ? element->GetElementType() : nullptr;
    if (!type)
        return 0;
    int32_t written = 0;
    if (field == u'C') {
        FieldDef definition(nullptr);
        if (!type->FindOtherFieldDef(ZTWString(u"probezc"), definition) || !Writable(&definition, false))
            return 0;
        // The old text has to be read before the set, because the log line needs both values.
        const ZTWString before = element->GetData().probezc;
        const int32_t rc = element->SetName(text, nullptr, &written);
        // Logged only when the setter succeeded and reported a change through written.
        if (rc == 0 && written)
            LogChange("element", elementKey, field, before, text);
        return rc;
    }
    // The letter's distance from K is the index: M gives 2, J gives -1 and U gives 10, and the
    // last two are refused.
    const int32_t index = field - u'K';
    if (index < 0 || index > 9 || !Writable(type->GetElementField(index), true))
        return 0;
    const ZTWString before = element->GetFreeFieldText(index, 1);
    const int32_t rc = element->SetFreeField(index, text, nullptr, &written);
    if (rc == 0 && written)
        LogChange("element", elementKey, field, before, text);
    return rc;
}

// Field C is the article's name, K to S are its free fields 0 to 8. The other articles of the
// element are written first and the named one last, so an error on one of them returns before the
// named article is touched; those already written stay changed.
int32_t ModField::WriteBackArtField(char16_t field, int32_t elementKey, int32_t articleKey, int32_t variantKey,
                                    const ZTWString &text) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ClientArticleMgr articles(factory);
    Article *article = articles.FindArticle(artKeyObj(articleKey, variantKey), 0);
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(elementKey, variantKey), 0);
    const ArticleType *type = article ? article->GetArticleType() : nullptr;
    if (!element || !type)
        return 0;
    // -1: the name.
    int32_t index = -1;
    if (field == u'C') {
        FieldDef definition(nullptr);
        if (!type->FindOtherFieldDef(ZTWString(u"artbezc"), definition) || !Writable(&definition, false))
            return 0;
    } else {
        index = field - u'K';
        if (index < 0 || index > 8 || !Writable(type->GetArticleField(index), true))
            return 0;
    }
    const bool elementSpecific = CentralConfig(factory).IsCustomer(kElementSpecificCustomer) != 0;
    const proKeyObj elementKeyObj(elementKey, variantKey);
    // One routine for the named article and its siblings, so both use the same setter form and
    // each is logged under its own key with its own old text.
    auto set = [&](Article &target) {
        int32_t changed = 0;
        const ZTWString before = ArticleValue(target, index);
        int32_t rc = 0;
        if (index < 0)
            rc = elementSpecific ? target.SetNameWith(text, elementKeyObj, &changed) : target.SetName(text, &changed);
        else
            rc = elementSpecific ? target.SetFieldTextWith(index, text, elementKeyObj, &changed)
                                 : target.SetFieldText(index, text, &changed);
        if (rc == 0 && changed)
            LogChange("article", target.GetData().artkeyi, field, before, text);
        return rc;
    };
    ZTObjArr keys;
    if (const int32_t rc = element->CollectArticleKeys(keys, 1))
        return rc;
    if (keys.GetCount() > 1) {
        // Must be read before any set: the siblings are matched against the value the named
        // article held until now.
        const ZTWString old = ArticleValue(*article, index);
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto &key = static_cast<const artKeyObj &>(*keys.GetAt(i));
            // Left out here because it is written after the loop; only the article number is
            // compared.
            if (key.artkeyi == articleKey)
                continue;
            Article *other = articles.FindArticle(key, 0);
            // With articles 7 and 8 at "red" and 9 at "blue", writing "green" to 7 changes 8 and
            // then 7, while 9 keeps its own value. An article that is not found is passed over.
            if (other && ArticleValue(*other, index) == old)
                if (const int32_t rc = set(*other))
                    return rc;
        }
    }
    return set(*article);
}

// Follows the article version, but on the price with the given number, and only some letters reach
// the other articles. Element, article, price and article type must all be found, or the result is
// 0 with nothing written.
int32_t ModField::WriteBackPrsField(char16_t field, int32_t elementKey, int32_t articleKey, int32_t variantKey,
                                    int16_t priceNumber, const ZTWString &text) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ClientArticleMgr articles(factory);
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(elementKey, variantKey), 0);
    Article *article = articles.FindArticle(artKeyObj(articleKey, variantKey), 0);
    Price *price = article ? article->GetPrice(priceNumber) : nullptr;
    const ArticleType *type = article ? article->GetArticleType() : nullptr;
    if (!element || !price || !type)
        return 0;
    // "0" to "7" and "9": price fields 11 to 18 and 20, this price only; "K" to "R" and "T":
    // fields 1 to 8 and 10, also copied to the other articles' price of the number.
    int32_t index = -1;
    bool shared = false;
    // The digit 3 gives index 13 for this price alone; M gives index 2 and is shared. Letters
    // outside the listed ones, such as 8 or S, leave -1 and are refused below.
    if (field >= u'0' && field <= u'7')
        index = 10 + (field - u'0');
    else if (field == u'9')
        index = 19;
    else if (field >= u'K' && field <= u'R')
        index = field - u'K', shared = true;
    else if (field == u'T')
        index = 9, shared = true;
    if (index < 0 || !Writable(type->GetPriceField(index), true))
        return 0;
    const bool elementSpecific = CentralConfig(factory).IsCustomer(kElementSpecificCustomer) != 0;
    const proKeyObj elementKeyObj(elementKey, variantKey);
    // The owner is passed in because the log line names the article's key, not the price.
    auto set = [&](Price &target, int32_t owner) {
        int32_t changed = 0;
        const ZTWString before = target.GetStoredFieldText(index);
        const int32_t rc = elementSpecific ? target.SetFieldTextWith(index, text, elementKeyObj, &changed)
                                           : target.SetFieldText(index, text, &changed);
        if (rc == 0 && changed)
            LogChange("price of article", owner, field, before, text);
        return rc;
    };
    ZTObjArr keys;
    // A failure here is kept rather than returned at once: copying to the other articles is
    // skipped, the named price is still written, and the code is returned at the end.
    const int32_t collected = element->CollectArticleKeys(keys, 1);
    if (collected == 0 && shared && keys.GetCount() > 1) {
        const ZTWString old = price->GetStoredFieldText(index);
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto &key = static_cast<const artKeyObj &>(*keys.GetAt(i));
            if (key.artkeyi == articleKey)
                continue;
            Article *other = articles.FindArticle(key, 0);
            Price *otherPrice = other ? other->GetPrice(priceNumber) : nullptr;
            // Only prices with the same number and the same old stored text follow; an article
            // without that price is passed over.
            if (otherPrice && otherPrice->GetStoredFieldText(index) == old)
                if (const int32_t rc = set(*otherPrice, key.artkeyi))
                    return rc;
        }
    }
    // An error from this set takes precedence over one kept from collecting the keys.
    if (const int32_t rc = set(*price, articleKey))
        return rc;
    return collected;
}
