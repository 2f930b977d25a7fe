// The change-information manager the login registers, on the demo database: marking the listed
// elements (reference dates, new marks in the server's time, the newly-marked flag), loading
// and building their change information end to end, the notify flags, and the changed price
// fields and attribute types since a date.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/crpData.h"
#include "managers/domain/elements/ChangeInfoMgrImpl.h"
#include "managers/impl/ICrpMgr.h"
#include "managers/objects/ArticleChangeInfo.h"
#include "managers/objects/AttributeChangeInfo.h"
#include "managers/objects/PriceChangeInfo.h"
#include "managers/proxies/ClientChangeInfoMgr.h"
#include "managers/values/ElementChangeInfo.h"
#include "tests/managers/domain/ChangeInfoSupport.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace change_info_mgr_test {

using namespace changeinfosupport;

// Runs the change-information manager of a real login against the demo rows, calling it both
// directly through `changes` and through a ClientChangeInfoMgr built on the same object model, so
// both routes reach the same cached change information. The tests first fill the element and
// article caches, then load or mark elements, and last read the result from the cache or straight
// from the crp table. Marks written by one step stay for the later steps of the same test, so
// fresh element keys are used wherever a missing mark matters. Only the last test swaps the mark
// manager for a double, to control where reading or writing fails.
ZTObjArr Keys(std::initializer_list<int32_t> elements) {
    ZTObjArr out;
    for (int32_t element : elements)
        out.Add(proKeyObj(element, kVariant));
    return out;
}

// Keeps the order of the list and skips objects that are not artKeyObj, so a key of a wrong type
// shows up as a missing entry in the comparison.
std::vector<int32_t> ArticleKeys(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const artKeyObj *>(keys.GetAt(i)))
            out.push_back(key->artkeyi);
    return out;
}

// Marks in memory: none to read, renewals find nothing, inserts recorded until a chosen one fails.
class CrpMgr : public domaindoubles::Double<ICrpMgr> {
public:
    using Double::Double;
    // The list is emptied even when a failure is answered; with readFailure at 0 every element
    // therefore looks unmarked.
    int32_t LoadByObjects(const ZTObjArr &, ZTObjArr &rows) override {
        rows.Reset(0);
        return readFailure;
    }
    // The chosen index is compared with the number of inserts that succeeded. With failingInsert 1
    // the first row is recorded, and the second finds a size of 1 and fails; as the size no longer
    // grows, every later insert would fail too. The default -1 matches no size, so nothing fails.
    int32_t Insert(const crpData &row) override {
        if (int32_t(inserted.size()) == failingInsert)
            return 0x7002A;
        inserted.push_back(row.crpobjkeyi);
        return 0;
    }
    // The key is recorded before the failure is answered, so `updated` lists the attempts in
    // order, not the successes.
    int32_t UpdateMark(const crpData &row) override {
        updated.push_back(row.crpobjkeyi);
        return 0x7002F;
    }

    int32_t readFailure = 0;
    int32_t failingInsert = -1;
    std::vector<int32_t> inserted;
    std::vector<int32_t> updated;
};

class ChangeInfoMgrTest : public ChangeInfoSession {
protected:
    void SetUp() override {
        ChangeInfoSession::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lookup would go on with a half-built session.
        if (HasFatalFailure())
            return;
        changes = MadeManager<ChangeInfoMgrImpl>(IChangeInfoMgr::kInterfaceId);
        ASSERT_NE(changes, nullptr) << "the login registers the change-information manager";
    }

    // (user, date) of the seen marks of the element.
    std::vector<std::vector<std::string>> Marks(int32_t element) {
        // COALESCE turns a missing user name into empty text, so a mark without a user compares
        // equal to "". The user is not part of the condition, so the marks of all users are
        // counted.
        return demosession::QueryRows(m_file, "SELECT COALESCE(crpbnunamc, ''), crprtsd FROM crp WHERE crptyps = 1 "
                                              "AND crpvarkeyi = " +
                                                  std::to_string(kVariant) +
                                                  " AND crpobjkeyi = " + std::to_string(element));
    }

    // Loaded as a document showing the demo rows leaves it.
    void LoadDemo(std::initializer_list<int16_t> shownPrices = {}) {
        CacheDemoObjects(shownPrices);
        // kUserMarked is deliberately not in this list; the first test relies on that when it
        // expects no change information for it.
        ASSERT_EQ(changes->LoadElementChangeInfo(Keys({kNamed, kShowing, kUnmarked})), 0) << log.All();
    }

    ChangeInfoMgrImpl *changes = nullptr;
};

TEST_F(ChangeInfoMgrTest, LoadingMarksTheElementsAndBuildsEveryKindOfChange) {
    // Taken before loading, as the lower bound for the date of the new mark. Only the year is
    // compared later, so a few hours between the local clock and the database clock do not matter
    // except around New Year.
    ZTDatum before;
    before.SetNow();
    LoadDemo();
    ClientChangeInfoMgr proxy(model);

    const ElementChangeInfo *named = proxy.FindElementChangeInfo(proKeyObj(kNamed, kVariant));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetChangeDate().Compare(At(2025, 1, 1, 10)), 0) << "the mark's date";
    EXPECT_EQ(named->GetNumber(), 0);
    EXPECT_EQ(Sorted(named->GetChangedColumns()), std::vector<int32_t>{Column<proData>("probezc")})
        << "compared with the first history row after the mark";

    const ElementChangeInfo *showing = proxy.FindElementChangeInfo(proKeyObj(kShowing, kVariant));
    ASSERT_NE(showing, nullptr);
    EXPECT_EQ(ArticleKeys(showing->GetExistingArticles()), std::vector<int32_t>{kArticle});
    EXPECT_EQ(ArticleKeys(showing->GetMissingArticles()), std::vector<int32_t>{kUnassigned});

    // Marked now, in the database's time: its change dated 2099 is the first after the mark.
    const ElementChangeInfo *unmarked = proxy.FindElementChangeInfo(proKeyObj(kUnmarked, kVariant));
    ASSERT_NE(unmarked, nullptr);
    EXPECT_EQ(unmarked->GetNumber(), 1) << "newly marked while others had marks";
    EXPECT_GE(unmarked->GetChangeDate().GetYear(), before.GetYear());
    EXPECT_LT(unmarked->GetChangeDate().Compare(At(2099, 1, 1)), 0);
    EXPECT_EQ(Sorted(unmarked->GetChangedColumns()), std::vector<int32_t>{Column<proData>("probezc")});
    // Reads the table itself, because the cached change information alone would not prove that the
    // mark was stored.
    const auto marks = Marks(kUnmarked);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0][0], "");
    EXPECT_EQ(Marks(kNamed).size(), 1u) << "an existing mark is not renewed";

    const ArticleChangeInfo *article = proxy.FindArticleChangeInfo(artKeyObj(kArticle, kVariant));
    ASSERT_NE(article, nullptr);
    ZTKeyArr columns;
    article->GetChangedColumns(At(2025, 1, 1), columns);
    EXPECT_EQ(Sorted(columns), std::vector<int32_t>{Column<artData>("artbezc")});
    ZTObjArr prices;
    article->GetInsertedPrices(At(2025, 1, 1), prices);
    ASSERT_EQ(prices.GetCount(), 1);
    EXPECT_EQ(static_cast<const prsKeyObj *>(prices.GetAt(0))->prsnums, 2);
    // `prices` still holds price 2 from the call before, so a count of 1 also shows that the call
    // replaces the content of the list and does not append to it.
    article->GetDeletedPrices(At(2025, 1, 1), prices);
    ASSERT_EQ(prices.GetCount(), 1);
    EXPECT_EQ(static_cast<const prsKeyObj *>(prices.GetAt(0))->prsnums, 3);
    // A deleted price is known only through its article's list of deleted prices; it has no change
    // information of its own.
    EXPECT_EQ(proxy.FindPriceChangeInfo(prsKeyObj(kArticle, kVariant, 3)), nullptr);

    struct PriceCase {
        int16_t number;
        const char *column;
    };
    for (const PriceCase &c : {PriceCase{1, "prsprsc"}, PriceCase{2, "prsvf1c"}}) {
        const PriceChangeInfo *price = proxy.FindPriceChangeInfo(prsKeyObj(kArticle, kVariant, c.number));
        ASSERT_NE(price, nullptr) << c.number;
        // `columns` is reused across the article, the prices and the attribute; each expectation
        // of a single column holds only if every call clears what the previous one left.
        price->GetChangedColumns(At(2025, 1, 1), columns);
        EXPECT_EQ(Sorted(columns), std::vector<int32_t>{Column<prsData>(c.column)}) << c.number;
    }
    const AttributeChangeInfo *attribute = proxy.FindAttributeChangeInfo(aflKeyObj(kArticle, kVariant, kFieldType));
    ASSERT_NE(attribute, nullptr);
    attribute->GetChangedColumns(At(2025, 1, 1), columns);
    EXPECT_EQ(Sorted(columns), std::vector<int32_t>{Column<aflData>("aflfldc")});
    EXPECT_EQ(proxy.FindElementChangeInfo(proKeyObj(kUserMarked, kVariant)), nullptr) << "not listed";
}

TEST_F(ChangeInfoMgrTest, MarksAreWrittenOnceForTheElementsThatHadNone) {
    struct Case {
        std::vector<int32_t> listed;
        std::vector<int32_t> fresh; // marked by this call
        int32_t number;             // newly-marked flag of the fresh ones
    };
    // The cases run in one session and their marks stay, so each case needs unmarked keys that no
    // earlier case has used.
    const Case cases[] = {
        {{13900121, 13900122}, {13900121, 13900122}, 0}, // none had a mark
        {{kNamed, kNamed}, {}, 0},                       // listed twice, one change information
        {{kNamed, 13900123, 13900123}, {13900123}, 1},   // one had a mark
        {{kUserMarked, 13900124}, {13900124}, 1},        // a user's mark counts as a mark
    };
    for (const Case &c : cases) {
        ZTObjArr listed;
        for (int32_t element : c.listed)
            ASSERT_EQ(listed.Add(proKeyObj(element, kVariant)), 0);
        ASSERT_EQ(changes->MarkElements(listed), 0) << log.All();
        for (int32_t element : c.listed) {
            const ElementChangeInfo *info = changes->FindElementChangeInfo(proKeyObj(element, kVariant));
            ASSERT_NE(info, nullptr) << element;
            // Holds for duplicates too: 13900123 is listed twice in the third case and must still
            // end up with one row.
            EXPECT_EQ(Marks(element).size(), 1u) << element;
            const bool fresh = std::find(c.fresh.begin(), c.fresh.end(), element) != c.fresh.end();
            // The flag depends on the whole list, not on the element alone. In the first case both
            // elements are new and get 0, as nothing listed had a mark; in the third, 13900123
            // gets 1 because kNamed had one, while kNamed itself stays at 0.
            EXPECT_EQ(info->GetNumber(), fresh ? c.number : 0) << element;
            if (!fresh) {
                EXPECT_EQ(info->GetChangeDate().Compare(At(2025, 1, 1, 10)), 0) << element;
            }
        }
    }
    // An empty list is a success, not an error.
    EXPECT_EQ(changes->LoadElementChangeInfo(ZTObjArr()), 0);
}

TEST_F(ChangeInfoMgrTest, NotifyFlagsFollowTheElementAndThePricesItShows) {
    LoadDemo({2});
    ClientChangeInfoMgr proxy(model);
    // Looks every object up again on each call, so it sees the current flags. The order is
    // element, article, price 1, price 2, attribute, and all five must have been loaded.
    auto flags = [&] {
        return std::vector<int32_t>{
            proxy.FindElementChangeInfo(proKeyObj(kShowing, kVariant))->GetChangeFlag(),
            proxy.FindArticleChangeInfo(artKeyObj(kArticle, kVariant))->GetChangeFlag(),
            proxy.FindPriceChangeInfo(prsKeyObj(kArticle, kVariant, 1))->GetChangeFlag(),
            proxy.FindPriceChangeInfo(prsKeyObj(kArticle, kVariant, 2))->GetChangeFlag(),
            proxy.FindAttributeChangeInfo(aflKeyObj(kArticle, kVariant, kFieldType))->GetChangeFlag(),
        };
    };
    // Loading leaves each of these flags at 1, the starting point for the steps below.
    ASSERT_EQ(flags(), (std::vector<int32_t>{1, 1, 1, 1, 1}));

    // An element without change information of its own changes nothing, not even its articles.
    Show(CacheElement(13900141, u"Other"), articles->FindArticle(artKeyObj(kArticle, kVariant), 0));
    // The element is cached and shows kArticle, but was never loaded or marked; the call still
    // answers 0 and the 7 reaches nothing.
    EXPECT_EQ(proxy.SetElementNotifyFlag(proKeyObj(13900141, kVariant), 7), 0);
    EXPECT_EQ(flags(), (std::vector<int32_t>{1, 1, 1, 1, 1}));

    // The element shows price 2 only: price 1 keeps its flag.
    EXPECT_EQ(proxy.SetElementNotifyFlag(proKeyObj(kShowing, kVariant), 0), 0);
    EXPECT_EQ(flags(), (std::vector<int32_t>{0, 0, 1, 0, 0}));

    // An element that shows no price numbers for the article: every price.
    EXPECT_EQ(proxy.SetArticleNotifyFlag(artKeyObj(kArticle, kVariant), 13900141, 5), 0);
    // The element flag stays 0: setting an article's flag goes down to its prices and attributes,
    // not up to the element that shows it.
    EXPECT_EQ(flags(), (std::vector<int32_t>{0, 5, 5, 5, 5}));
    EXPECT_EQ(proxy.SetArticleNotifyFlag(artKeyObj(13900299, kVariant), kShowing, 3), 0) << "not cached";
}

TEST_F(ChangeInfoMgrTest, ChangedPriceFieldsAndAttributeTypesSinceADate) {
    LoadDemo({2});
    // Shows the same article as kShowing but without price numbers, so the two elements differ
    // only in which prices count for them.
    Show(CacheElement(13900151, u"All prices"), articles->FindArticle(artKeyObj(kArticle, kVariant), 0));
    ClientChangeInfoMgr proxy(model);
    struct Case {
        int32_t article;
        int32_t element;
        ZTDatum since;
        std::vector<int32_t> fields;
    };
    // Price 1 changed in prsprsc and price 2 in prsvf1c. Element 13900151 gets both, kShowing only
    // the field of price 2. Both changes still count from noon on 2 January and neither from 5
    // January. The expected fields must be in ascending column order, because they are compared
    // with a sorted list.
    const Case cases[] = {
        {kArticle, 13900151, At(2025, 1, 1), {Column<prsData>("prsprsc"), Column<prsData>("prsvf1c")}},
        {kArticle, kShowing, At(2025, 1, 1), {Column<prsData>("prsvf1c")}},
        {kArticle, 13900151, At(2025, 1, 2, 12), {Column<prsData>("prsprsc"), Column<prsData>("prsvf1c")}},
        {kArticle, 13900151, At(2025, 1, 5), {}},
        {13900299, 13900151, At(2025, 1, 1), {}},
    };
    for (const Case &c : cases) {
        ZTKeyArr fields;
        // A leftover entry that must be gone afterwards, also where nothing is found, such as for
        // the article 13900299 that is not cached.
        ASSERT_EQ(fields.Add(99), 0);
        proxy.GetChangedPriceFields(artKeyObj(c.article, kVariant), c.element, c.since, fields);
        EXPECT_EQ(Sorted(fields), c.fields) << c.article << " / " << c.element << " / " << c.since.GetDay();
    }

    struct TypeCase {
        int32_t article;
        ZTDatum since;
        std::vector<int32_t> types;
    };
    const TypeCase types[] = {
        {kArticle, At(2025, 1, 1), {kFieldType}},
        {kArticle, At(2025, 1, 5), {}},
        {13900299, At(2025, 1, 1), {}},
    };
    for (const TypeCase &c : types) {
        ZTKeyArr found;
        // Seeded for the same reason: the cases that expect no types fail if the call returns
        // early without clearing the list.
        ASSERT_EQ(found.Add(99), 0);
        proxy.GetChangedAttributeTypes(artKeyObj(c.article, kVariant), c.since, found);
        EXPECT_EQ(Sorted(found), c.types) << c.article << " / " << c.since.GetDay();
    }
}

TEST_F(ChangeInfoMgrTest, TheFirstFailingMarkStopsAndWhatWasWrittenStays) {
    auto *marks = new CrpMgr(model);
    // `changes` was fetched in SetUp, before this replacement, yet its later calls must reach the
    // double; the expectations below depend on that.
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICrpMgr::kInterfaceId, marks), 0);
    marks->readFailure = 0x7002A;
    // A failing read is passed on with its own code, and no mark is renewed or inserted after it.
    EXPECT_EQ(changes->LoadElementChangeInfo(Keys({13900161})), 0x7002A);
    EXPECT_TRUE(marks->updated.empty());

    marks->readFailure = 0;
    marks->failingInsert = 1;
    // 13900161 is renewed without success and inserted; 13900162 is renewed without success and
    // its insert fails; 13900163 is never tried. The caller gets the code of the insert, not the
    // 0x7002F of the renewal.
    EXPECT_EQ(changes->LoadElementChangeInfo(Keys({13900161, 13900162, 13900163})), 0x7002A);
    EXPECT_EQ(marks->updated, (std::vector<int32_t>{13900161, 13900162})) << "renewed first, inserted when missing";
    EXPECT_EQ(marks->inserted, std::vector<int32_t>{13900161});
    // Change information exists only for the element whose mark was written, so after an error the
    // cache agrees with the marks that were stored.
    EXPECT_NE(changes->FindElementChangeInfo(proKeyObj(13900161, kVariant)), nullptr);
    EXPECT_EQ(changes->FindElementChangeInfo(proKeyObj(13900162, kVariant)), nullptr);
    EXPECT_EQ(changes->FindElementChangeInfo(proKeyObj(13900163, kVariant)), nullptr);
}

} // namespace change_info_mgr_test
