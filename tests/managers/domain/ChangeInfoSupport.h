// A demo login with the element and article caches at hand, for the change-information tests:
// the keys of the change-history rows of the demo database and helpers that cache elements,
// articles, prices and attribute values as opened documents leave them.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/pezData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/domain/elements/ArticleMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/objects/Article.h"
#include "managers/objects/Element.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace changeinfosupport {

// The rows of the demo database (A7_change_info.sql).
constexpr int32_t kVariant = 13900001;
constexpr int32_t kNamed = 13900101;    // element history after its mark
constexpr int32_t kShowing = 13900102;  // shows kArticle; assignment, article, price, attribute history
constexpr int32_t kUnmarked = 13900103; // no seen mark; a change dated 2099
constexpr int32_t kUserMarked = 13900104;
constexpr int32_t kArticle = 13900201;
constexpr int32_t kUnassigned = 13900203; // removed from kShowing, not cached
constexpr int32_t kFieldType = 13900301;

inline ZTDatum At(int year, int month, int day, int hour = 0, int minute = 0) {
    ZTDatum out;
    out.SetFromTm(year - 1900, month - 1, day, hour, minute, 0);
    return out;
}

inline std::vector<int32_t> Sorted(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    std::sort(out.begin(), out.end());
    return out;
}

template <class Row> int32_t Column(const char *name) {
    return Row().FindColumn(name);
}

class ChangeInfoSession : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        elements = MadeManager<ElementMgrImpl>(IElementMgr::kInterfaceId);
        articles = MadeManager<ArticleMgrImpl>(IArticleMgr::kInterfaceId);
        ASSERT_NE(elements, nullptr);
        ASSERT_NE(articles, nullptr);
    }

    Element *CacheElement(int32_t element, const char16_t *name, int32_t variant = kVariant) {
        proData row;
        row.prokeyi = element;
        row.prokavkeyi = variant;
        row.probezc = ZTWString(name);
        EXPECT_EQ(elements->RegisterElement(row), 0);
        return elements->FindElement(proKeyObj(element, variant), 0);
    }

    Article *CacheArticle(int32_t article, const char16_t *name, int32_t variant = kVariant) {
        artData row;
        row.artkeyi = article;
        row.artkavkeyi = variant;
        row.artbezc = ZTWString(name);
        EXPECT_EQ(articles->AddArticle(row), 0);
        return articles->FindArticle(artKeyObj(article, variant), 0);
    }

    void CachePrice(Article *article, int16_t number, const char16_t *price, const char16_t *note = u"") {
        ASSERT_NE(article, nullptr);
        prsData row;
        row.prsartkeyi = article->GetData().artkeyi;
        row.prskavkeyi = article->GetData().artkavkeyi;
        row.prsnums = number;
        row.prsprsc = ZTWString(price);
        row.prsvf1c = ZTWString(note);
        ASSERT_EQ(article->AddPrice(row), 0);
    }

    void CacheAttribute(Article *article, int32_t fieldType, const char16_t *text) {
        ASSERT_NE(article, nullptr);
        aflData row;
        row.aflartkeyi = article->GetData().artkeyi;
        row.aflkavkeyi = article->GetData().artkavkeyi;
        row.aflftykeyi = fieldType;
        row.aflfldc = ZTWString(text);
        ASSERT_EQ(article->AddAttribute(row), 0);
    }

    // The element shows the cached article, with the listed price numbers (none: every price).
    void Show(Element *element, Article *article, std::initializer_list<int16_t> numbers = {}) {
        ASSERT_NE(element, nullptr);
        ASSERT_NE(article, nullptr);
        aezData use;
        use.aezprokeyi = element->GetData().prokeyi;
        use.aezkavkeyi = element->GetData().prokavkeyi;
        use.aezartkeyi = article->GetData().artkeyi;
        ASSERT_EQ(element->AddArticleAssignment(use), 0);
        ASSERT_EQ(article->AddElement(use), 0);
        for (int16_t number : numbers) {
            pezData price;
            price.pezprokeyi = use.aezprokeyi;
            price.pezkavkeyi = use.aezkavkeyi;
            price.pezartkeyi = use.aezartkeyi;
            price.pezprsnums = number;
            ASSERT_EQ(element->AddArticlePrice(price), 0);
        }
    }

    // The caches as a document showing the history rows of the demo database leaves them: the
    // elements under their present names, the article with prices 1 and 2 and one attribute,
    // shown by kShowing with the listed price numbers (none: every price).
    void CacheDemoObjects(std::initializer_list<int16_t> shownPrices = {}) {
        CacheElement(kNamed, u"Current name");
        CacheElement(kUnmarked, u"Present name");
        Article *article = CacheArticle(kArticle, u"Article");
        CachePrice(article, 1, u"2.49");
        CachePrice(article, 2, u"5.00", u"note");
        CacheAttribute(article, kFieldType, u"new text");
        Show(CacheElement(kShowing, u"Showing"), article, shownPrices);
    }

    ZTUnknown *model = nullptr;
    ElementMgrImpl *elements = nullptr;
    ArticleMgrImpl *articles = nullptr;
};

} // namespace changeinfosupport
