// Search texts from outside on the demo database through each back end: quotes, a semicolon and
// LIKE's own wildcards in the text reach the statement only as bound values or quoted literals,
// and a text that means itself matches itself, not the rows a wildcard would let in.
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/bldData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lvaData.h"
#include "datamodel/proData.h"
#include "managers/domain/dunka/DunkaLogoMgrImpl.h"
#include "managers/domain/dunka/DunkaVLMgrImpl.h"
#include "managers/impl/ISortingProMgr.h"
#include "managers/impl/MetadataSearchCriterium.h"
#include "managers/impl/ZTSearchParamList.h"
#include "managers/objects/DunkaLogo.h"
#include "managers/objects/DunkaLogoKeyObj.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/MediaMetadataMgr.h"
#include "managers/values/TextCriterion.h"
#include "managers/sql/SimpleBldMgr.h"
#include "managers/sql/SimpleLvaMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/TextSearchSpec.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace outside_text_search_test {

using demosession::BackEnd;
using demosession::W;

// The text a user searches for, and a decoy that "%" and "_" as wildcards would also match.
constexpr char kText[] = "It's 50%_off; --";
// Same length as kText, with "X" where "%" stands and "Y" where "_" stands. An unescaped LIKE
// pattern made from kText would match this text too, so finding the decoy shows that a wildcard
// got through.
constexpr char kDecoy[] = "It's 50XYoff; --";
// The quote is doubled here already because SetUp pastes this text into its literal without
// Quoted. The stored value is upper case while the logo test searches in lower case, so the search
// has to bridge the case itself.
constexpr char kTextUpper[] = "IT''S 50%_OFF; --";
constexpr char kDecoyUpper[] = "IT''S 50XYOFF; --";

constexpr int32_t kLogo = 15400890, kDecoyLogo = 15400891;
constexpr int32_t kImage = 4000, kDecoyImage = 4001;
constexpr int32_t kFolderType = 14899000, kFolder = 14899002, kDecoyFolder = 14899001;
constexpr int32_t kFile = 14899982, kDecoyFile = 14899981;
constexpr int32_t kElement = 14899972, kDecoyElement = 14899971;

// Takes a copy and sorts it, so the element test doesn't depend on the order of the search result.
// Expected lists must be written in ascending order: 14899971 before 14899972.
std::vector<int32_t> Sorted(std::vector<int32_t> keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Seeds pairs of rows for the logo, metadata, variant, file-name and element searches, then logs
// in through the back end given as the test parameter. The tests themselves only search.
class OutsideTextSearchTest : public demosession::DemoSession, public ::testing::WithParamInterface<BackEnd> {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the inserts run without a usable database.
        if (HasFatalFailure())
            return;
        // The decoys get the lower keys, so that a reader that lets wildcards in meets them first.
        Sql(std::string("INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (") +
            std::to_string(kDecoyLogo) + ", 'Decoy', 1, 1, '" + kDecoyUpper + "'), (" + std::to_string(kLogo) +
            ", 'Sale', 1, 1, '" + kTextUpper + "')");
        // Both images carry the same tag, so the tag in the criterion can't tell them apart and
        // only the value decides.
        Sql("INSERT INTO mmd (mmdbldkeyi, mmdtagc, mmdvalc) VALUES (" + std::to_string(kDecoyImage) + ", 'Note', '" +
            Quoted(kDecoy) + "'), (" + std::to_string(kImage) + ", 'Note', '" + Quoted(kText) + "')");
        // Both folders have the same type, and their own names don't hold the searched text. A hit
        // can therefore come only from the variant rows inserted next.
        Sql("INSERT INTO lgo (lgokeyi, lgoktykeyi, lgobezc) VALUES (" + std::to_string(kDecoyFolder) + ", " +
            std::to_string(kFolderType) + ", 'Decoy'), (" + std::to_string(kFolder) + ", " +
            std::to_string(kFolderType) + ", 'Sale')");
        Sql("INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvabezc, lvavnrs) VALUES (14899011, 0, " +
            std::to_string(kDecoyFolder) + ", '" + Quoted(kDecoy) + "', 1), (14899012, 0, " + std::to_string(kFolder) +
            ", '" + Quoted(kText) + "', 1)");
        // The files are stored as ".tif" while the test asks for ".jpg", so a comparison of whole
        // names would find neither row.
        Sql("INSERT INTO bld (bldkeyi, bldbtykeyi, bldvnrs, bldfnmc) VALUES (" + std::to_string(kDecoyFile) +
            ", 31, 1, '" + Quoted(kDecoy) + ".tif'), (" + std::to_string(kFile) + ", 31, 1, '" + Quoted(kText) +
            ".tif')");
        // The two elements differ only in key and name, which leaves the name as the one thing a
        // search can separate them by.
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, "
            "proptys, "
            "protyps) VALUES (" +
            std::to_string(kDecoyElement) + ", 100, 10, 1, '" + Quoted(kDecoy) + "', 1, 0, 0, 0, 1), (" +
            std::to_string(kElement) + ", 100, 10, 1, '" + Quoted(kText) + "', 1, 0, 0, 0, 1)");
        AddConfiguration("demo", GetParam());
        // As a fatal assertion in SetUp, a failed login keeps the test body from running without a
        // session.
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }

    static std::string Quoted(const char *text) {
        std::string out;
        // Doubles each single quote as an SQL literal needs it: "It's" becomes "It''s". The
        // semicolon, "%" and "_" pass unchanged, because they have no special meaning inside a
        // literal that is inserted. The text must not be null.
        for (const char *p = text; *p; ++p)
            out += *p == '\'' ? std::string("''") : std::string(1, *p);
        return out;
    }

    SQLAccess *Access() { return DataBaseMgr(factory).GetSessionSQLAccess(); }
};

TEST_P(OutsideTextSearchTest, LogoSearchMatchesTheTextLiterally) {
    ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0) << log.All();
    auto *logos = MadeManager<DunkaLogoMgrImpl>(4827);
    ASSERT_NE(logos, nullptr);
    ASSERT_EQ(MadeManager<DunkaVLMgrImpl>(4828)->LoadAll(0), 0) << log.All();
    struct Case {
        int32_t mode;
        const char *text;
        int32_t references;
    };
    // Each pattern holds both "%" and "_", so each one would also take the decoy if they acted as
    // wildcards: "'s 50%_off;" would match "'S 50XYOFF;" once case is ignored. The first pattern
    // runs twice to cover both values of the references field.
    const Case cases[] = {
        {TextCriterion::kContains, "'s 50%_off;", 0},    {TextCriterion::kContains, "'s 50%_off;", 1},
        {TextCriterion::kBeginsWith, "it's 50%_", 0},    {TextCriterion::kEndsWith, "%_off; --", 0},
        {TextCriterion::kEquals, "it's 50%_off; --", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.text);
        TextCriterion search;
        search.mode = c.mode;
        search.pattern = W(c.text);
        search.extra = c.references;
        ZTObjArr keys;
        ASSERT_EQ(logos->SearchLogos(ktyKeyObj(15400001), search, keys), 0) << log.All();
        // Must be fatal: with no hit, GetAt(0) below would have no key to read. Exactly one hit
        // also rules out the decoy, whatever the order of the result.
        ASSERT_EQ(keys.GetCount(), 1);
        EXPECT_EQ(static_cast<const DunkaLogoKeyObj *>(keys.GetAt(0))->nCatID, kLogo);
    }
}

TEST_P(OutsideTextSearchTest, MetadataSearchMatchesTheValueLiterally) {
    struct Case {
        int32_t kind;
        const char16_t *value;
        int32_t ignoreCase;
    };
    // The stored value is in mixed case. The second pattern is upper case and can match only
    // because ignoreCase is 1; the others repeat the stored spelling exactly.
    const Case cases[] = {
        {MetadataSearchCriterium::kContains, u"'s 50%_off;", 0},
        {MetadataSearchCriterium::kContains, u"'S 50%_OFF;", 1},
        {MetadataSearchCriterium::kBeginsWith, u"It's 50%_", 0},
        {MetadataSearchCriterium::kEndsWith, u"%_off; --", 0},
        {MetadataSearchCriterium::kEqual, u"It's 50%_off; --", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        ZTObjArr criteria, found;
        criteria.Add(MetadataSearchCriterium(nullptr, ZTWString(u"Note"), ZTWString(c.value), c.kind, c.ignoreCase));
        ASSERT_EQ(MediaMetadataMgr(factory).SearchImages(criteria, ZTObjArr(), 1, found), 0) << log.All();
        ASSERT_EQ(found.GetCount(), 1);
        EXPECT_EQ(static_cast<const bldKeyObj *>(found.GetAt(0))->bldkeyi, kImage);
    }
}

TEST_P(OutsideTextSearchTest, LogoVariantSearchMatchesTheNameLiterally) {
    SimpleLvaMgr variants(Access(), nullptr);
    struct Case {
        int32_t mode;
        const char16_t *text;
    };
    const Case cases[] = {
        {TextSearchSpec::Contains, u"'s 50%_off;"},
        {TextSearchSpec::StartsWith, u"It's 50%_"},
        {TextSearchSpec::EndsWith, u"%_off; --"},
        {TextSearchSpec::Equals, u"It's 50%_off; --"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        TextSearchSpec search;
        search.mode = c.mode;
        search.text = ZTWString(c.text);
        search.active = 1;
        ZTObjArr keys;
        ASSERT_EQ(variants.FindLogos(ktyKeyObj(kFolderType), ZTObjArr(), search, keys), 0) << log.All();
        // The search returns folder keys, not the keys of the variants whose names matched.
        // Comparing the whole list checks count and key together, and an empty result fails the
        // comparison without anything being read from it.
        std::vector<int32_t> found;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            found.push_back(SqlFirstKey(keys.GetAt(i)));
        EXPECT_EQ(found, std::vector<int32_t>{kFolder});
    }
}

TEST_P(OutsideTextSearchTest, ImageByFileNameMatchesTheStemLiterally) {
    SimpleBldMgr images(Access(), nullptr);
    bldData row;
    // Only the stem "It's 50%_off; --" can lead to the row, since the extension differs from the
    // stored one.
    ASSERT_EQ(images.LoadByFileName(W("It's 50%_off; --.jpg"), row), 0) << log.All();
    EXPECT_EQ(row.bldkeyi, kFile);
}

// The element search writes its values as quoted literals; "%" and "_" in a LIKE value are the
// user's own wildcards there, so the decoy matches LIKE but never equality.
TEST_P(OutsideTextSearchTest, ElementSearchKeepsQuotesAndSemicolonsLiteral) {
    auto *search = static_cast<ISortingProMgr *>(factory->GetManager(ISortingProMgr::kInterfaceId));
    ASSERT_NE(search, nullptr);
    // All searches run on the same manager. Each call sets a fresh list, so the results below hold
    // only if SetCriteria replaces the criteria of the call before.
    auto find = [&](int32_t op, const char *text) {
        ZTSearchParamList list;
        list.Add(new ZTSearchParam(26, op, ZTString(text), 0), 0);
        search->SetCriteria(list, 1, 0);
        ZTObjArr out;
        // Has to be EXPECT: the fatal ASSERT macros return without a value, which a lambda
        // returning a vector can't do.
        EXPECT_EQ(search->GetResult(out), 0) << log.All();
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < out.GetCount(); ++i)
            keys.push_back(static_cast<const proKeyObj *>(out.GetAt(i))->prokeyi);
        return Sorted(keys);
    };
    // Operator 0 compares for equality, so "%" and "_" are plain characters and the decoy stays
    // out.
    EXPECT_EQ(find(0, kText), std::vector<int32_t>{kElement});
    // Operator 7 gives the elements whose name differs. Other demo rows may be among them, so the
    // checks count the two known keys instead of comparing the whole list.
    const std::vector<int32_t> others = find(7, kText);
    EXPECT_EQ(std::count(others.begin(), others.end(), kElement), 0);
    EXPECT_EQ(std::count(others.begin(), others.end(), kDecoyElement), 1);
    // This part has no wildcard and occurs in both names, so both are expected. It shows that a
    // quote inside a LIKE value doesn't end the literal.
    EXPECT_EQ(find(3, "'s 50"), (std::vector<int32_t>{kDecoyElement, kElement}));
    // In the decoy "%" takes the "X" and "_" takes the "Y"; in the real text they take themselves.
    EXPECT_EQ(find(3, "50%_off; --"), (std::vector<int32_t>{kDecoyElement, kElement}));
    // Kept as one literal, this text equals no element name. If its first quote ended the literal,
    // the OR condition would be true for each row and the list would not be empty.
    EXPECT_EQ(find(0, "x' OR '1'='1'; --"), std::vector<int32_t>{});
    // Gives back the reference obtained from GetManager. The only fatal assertion before it fires
    // when there is no manager to release.
    search->Release();
}

// Runs the five tests once per back end, fifteen in all. The name function supplies the suffix of
// each test name, so it must give a different one for each back end, made of characters googletest
// accepts.
INSTANTIATE_TEST_SUITE_P(BackEnds, OutsideTextSearchTest,
                         ::testing::Values(BackEnd::Oracle, BackEnd::Sybase, BackEnd::Remote),
                         [](const ::testing::TestParamInfo<BackEnd> &info) { return demosession::Name(info.param); });

} // namespace outside_text_search_test
