// The search-index row source run on the demo database through the session of a login: which
// elements each kind of hit gives, with the words bound, and the element search that uses it.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/komData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "db/SQLAccess.h"
#include "managers/impl/ElementSearchServices.h"
#include "managers/impl/ISortingProMgr.h"
#include "managers/impl/ZTSearchParamList.h"
#include "managers/search/SearchIndexSqlBuilder.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace search_index_demo_test {

using demosession::S;
using Keys = std::set<std::pair<int32_t, int32_t>>;

// Runs the SQL of SearchIndexSqlBuilder on the demo database and compares the pairs of element and
// variant that come back. Run turns words and kind flags into the builder's arguments, puts the
// built source into a select over pro, binds the words and collects the pairs in a set, so row
// order and repeats do not count. The second test goes through the sorting manager with a list of
// criteria. Both keep to prokeyi 7500000 to 7599999, so other elements cannot disturb the expected
// sets.
constexpr int32_t kLanguage = 7500120;
constexpr int32_t kVariantType = 7500110;
constexpr int32_t kV1 = 7500130;
constexpr int32_t kV2 = 7500131;

// Each kind is one bit, so a case can join kinds with | and Run tests them one by one; all five
// together give 31.
enum Kind { kElements = 1, kArticles = 2, kFieldValues = 4, kPrices = 8, kComponents = 16 };

// A fixed yes for the rights question in the search services, so that the expected hits do not
// hang on the document rights of the login.
int32_t AllDocuments(ZTUnknown *) {
    return 1;
}

class SearchIndexDemoTest : public demosession::EditorSession {
protected:
    // The elements (among this file's rows) that the row source yields, or the code of a failure.
    Keys Run(const std::vector<std::u16string> &words, int32_t kinds, int32_t language, int32_t *rc = nullptr) {
        LBArray2 terms;
        for (const auto &w : words)
            EXPECT_EQ(terms.Add(ZTWString(w.c_str()), terms.GetCount()), 0);
        ZTObjArr kindKeys;
        // The keys are built without a value; the class of each one tells the builder which kind
        // of hit is wanted.
        if (kinds & kElements)
            kindKeys.Add(proKeyObj());
        if (kinds & kArticles)
            kindKeys.Add(artKeyObj());
        if (kinds & kFieldValues)
            kindKeys.Add(aflKeyObj());
        if (kinds & kPrices)
            kindKeys.Add(prsKeyObj());
        if (kinds & kComponents)
            kindKeys.Add(komKeyObj());
        ZTWStrArr binds;
        const ZTWString sources = SearchIndexSqlBuilder().BuildSources(kvtKeyObj(kVariantType), terms, kindKeys,
                                                                       lanKeyObj(language), 1, binds);
        const ZTWString sql = ZTWString(u"SELECT prokeyi, prokavkeyi FROM pro WHERE (prokeyi, prokavkeyi) IN ") +
                              sources + ZTWString(u" AND prokeyi BETWEEN 7500000 AND 7599999");
        DataBaseMgr session(factory);
        SQLAccess *access = session.GetSessionSQLAccess();
        // ASSERT_NE cannot be used in a function that returns a value, so the null case is
        // reported here and left by hand below.
        EXPECT_NE(access, nullptr);
        Keys keys;
        if (!access)
            return keys;
        // Each step runs only while code is 0, so the first failure skips the rest and its code
        // survives to the end. Values are bound after Compile and before Execute, by their index
        // in binds, which BuildSources filled.
        int32_t code = access->Compile(sql);
        for (int32_t i = 0; code == 0 && i < binds.GetCount(); ++i)
            code = access->BindWString(static_cast<int16_t>(i), binds.GetAt(i));
        if (code == 0)
            code = access->Execute();
        while (code == 0) {
            // Code 1 means that no row is left and is the normal end of the loop. A pair is kept
            // only when the fetch and both reads gave 0.
            code = access->Fetch();
            int32_t key = 0, variant = 0;
            if (code == 0)
                code = access->GetValue(0, key);
            if (code == 0)
                code = access->GetValue(1, variant);
            if (code == 0)
                keys.emplace(key, variant);
        }
        // Reached after a failure as well, so the select is closed on every way out of the loop.
        access->EndSelect();
        if (rc)
            *rc = code == 1 ? 0 : code;
        else
            EXPECT_EQ(code, 1) << S(sql);
        return keys;
    }
};

// More words narrow the result: chair alone gives 7500200 and 7500203, chair with RED just
// 7500203. That case also shows that blanks around a word and its letter case do not matter.
TEST_F(SearchIndexDemoTest, EachKindMapsItsHitsToElements) {
    struct Case {
        const char *what;
        std::vector<std::u16string> words;
        int32_t kinds;
        int32_t language;
        Keys expected;
    } cases[] = {
        {"an element word", {u"Chair"}, kElements, kLanguage, {{7500200, kV1}, {7500203, kV1}}},
        {"every word must occur", {u"chair", u" RED "}, kElements, kLanguage, {{7500203, kV1}}},
        {"an article's word gives its elements", {u"cover"}, kArticles, kLanguage, {{7500201, kV1}}},
        {"a component of a variant", {u"brass"}, kComponents, kLanguage, {{7500202, kV1}}},
        {"a component of every variant", {u"oak"}, kComponents, kLanguage, {{7500200, kV1}, {7500200, kV2}}},
        {"a quote in the word", {u"O'Neil"}, kElements, kLanguage, {{7500202, kV1}}},
        {"the language of the variant type", {u"chair"}, kElements, 0, {{7500200, kV1}, {7500203, kV1}}},
        {"another language", {u"chair"}, kElements, 7500121, {{7500202, kV1}}},
        {"a wildcard compares with LIKE", {u"ch%"}, kElements, kLanguage, {{7500200, kV1}, {7500203, kV1}}},
        {"all kinds",
         {u"red"},
         kElements | kArticles | kFieldValues | kPrices | kComponents,
         kLanguage,
         {{7500201, kV1}, {7500203, kV1}}},
        {"SQL in a word is only a word", {u"x' OR '1'='1"}, kElements | kComponents, kLanguage, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Run(c.words, c.kinds, c.language), c.expected) << c.what;
}

TEST_F(SearchIndexDemoTest, TheElementSearchFindsByIndexedWordsWithTheWordsBound) {
    ElementSearchServices services = GetElementSearchServices();
    ASSERT_NE(services.buildWordIndexQuery, nullptr); // start-up filled in the builder
    // services is a copy, and one entry of it is changed; the builder checked above stays in
    // place. The change must come before the copy goes into the slot.
    services.mayAccessAllDocumentsGlobal = &AllDocuments;
    testsupport::ScopedSlot withRights(ElementSearchServicesSlot, services);
    auto *search = static_cast<ISortingProMgr *>(factory->GetManager(ISortingProMgr::kInterfaceId));
    ASSERT_NE(search, nullptr);
    search->SetLanguage(lanKeyObj(kLanguage));
    struct Case {
        // The text as a user types it, which the search splits itself: the two blanks in the
        // second case still give two words and no empty one.
        const char *text;
        int32_t op; // 9 elements, 13 components
        Keys expected;
    } cases[] = {
        {"o'neil", 9, {{7500202, kV1}}},
        {"RED  chair", 9, {{7500203, kV1}}},
        {"oak", 13, {{7500200, kV1}, {7500200, kV2}}},
        {"x') OR 1=1 --", 9, {}},
    };
    for (const Case &c : cases) {
        ZTSearchParamList criteria;
        criteria.Add(new ZTSearchParam(ZTSearchParam::kFullTextId, c.op, ZTString(c.text), 0), 0);
        // One manager serves all cases, so each call has to replace the criteria of the case
        // before; otherwise oak would be searched together with chair.
        search->SetCriteria(criteria, 1, 0);
        ZTObjArr out;
        EXPECT_EQ(search->GetResult(out), 0) << c.text << log.All();
        Keys keys;
        for (int32_t i = 0; i < out.GetCount(); ++i) {
            const auto *key = static_cast<const proKeyObj *>(out.GetAt(i));
            if (key->prokeyi >= 7500000 && key->prokeyi <= 7599999)
                keys.emplace(key->prokeyi, key->prokavkeyi);
        }
        EXPECT_EQ(keys, c.expected) << c.text;
    }
    // Gives back the manager after its last use, so search must not be used below this line.
    search->Release();
}

} // namespace search_index_demo_test
