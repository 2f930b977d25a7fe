// The image search by metadata tags over the recording cursor: the statement it builds, what it
// binds where, and what it answers when there is nothing to search or a step fails.
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/bldData.h"
#include "datamodel/btyData.h"
#include "managers/impl/IMediaMetadataMgr.h"
#include "managers/impl/MetadataSearchCriterium.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace media_metadata_mgr_test {

using mgrtest::Reply;
using mgrtest::Row;

// The helpers fill the criteria and types, SearchImages turns them into one statement, and the
// tests compare the text and binds the cursor recorded with what Exists and the case tables
// predict. The order in which criteria are added matters, since it sets the alias and the marker
// numbers of a condition. The lists are members of the fixture, so a test that searches several
// times has to empty the criteria itself.
class MediaMetadataMgrTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        if (HasFatalFailure())
            return;
        mgr = Manager<IMediaMetadataMgr>();
        ASSERT_NE(mgr, nullptr);
        ZTString name;
        // The cursor names the function that turns text into upper case, so the expected
        // statements take it from there instead of fixing a spelling.
        cursor.GetUpperFunction(name);
        upper = std::string(name.GetText());
        // With an empty name, the expected text for a search that ignores case would be the same
        // as for one that does not, and the tests could not tell them apart.
        ASSERT_FALSE(upper.empty());
    }

    // The context is null, as the search needs only the tag, the value, the kind and the case
    // flag.
    void Criterion(const char16_t *tag, const char16_t *value, int32_t kind, int32_t ignoreCase) {
        criteria.Add(MetadataSearchCriterium(nullptr, ZTWString(tag), ZTWString(value), kind, ignoreCase));
    }
    void Types(std::vector<int32_t> keys) {
        for (int32_t k : keys)
            types.Add(btyKeyObj(k));
    }
    // Builds the condition expected for criterion n, counted from 1. The value has marker 2n-1 and
    // the tag 2n, although the tag comes first in the text: for n = 2 the alias is MMD2, the tag
    // is compared with :4 and the value with :3. An empty function leaves plain parentheses around
    // the column. The ESCAPE clause belongs to LIKE on the value alone.
    static std::string Exists(int32_t n, const std::string &function, const std::string &op) {
        const std::string a = "MMD" + std::to_string(n);
        return " AND EXISTS ( SELECT 1 FROM mmd " + a + " WHERE " + a + ".mmdbldkeyi = bldkeyi AND " + a +
               ".mmdtagc LIKE :" + std::to_string(2 * n) + " AND " + function + "(" + a + ".mmdvalc) " + op + " :" +
               std::to_string(2 * n - 1) + (op == "LIKE" ? " ESCAPE '\\'" : "") + " )";
    }

    IMediaMetadataMgr *mgr = nullptr;
    std::string upper;
    ZTObjArr criteria;
    ZTObjArr types;
    ZTObjArr found;
};

TEST_F(MediaMetadataMgrTest, TwoCriteriaOnTwoTypesMakeOneStatement) {
    Criterion(u"Cam", u"ab", MetadataSearchCriterium::kContains, 1);
    Criterion(u"Size", u"12", MetadataSearchCriterium::kGreater, 0);
    Types({3, 7});
    // One reply with two rows of a single column, the image key.
    cursor.Queue({{Row{int64_t(41)}, Row{int64_t(42)}}});
    // The 0 restricts the search to the listed types. The tests that pass 1 search without a type
    // condition.
    ASSERT_EQ(mgr->SearchImages(criteria, types, 0, found), 0);
    ASSERT_EQ(cursor.statements.size(), 1u);
    EXPECT_EQ(cursor.statements[0].sql, "SELECT bld.bldkeyi FROM bld WHERE (blddels = 0 OR blddels IS NULL) "
                                        "AND bldbtykeyi IN (3,7) " +
                                            Exists(1, upper, "LIKE") + Exists(2, "", ">"));
    // Binds are listed by marker number, so a value stands before its tag. The first value is in
    // upper case because its column goes through the upper function; the tag keeps its case and is
    // searched as a part of the name, even where the value is compared with ">".
    EXPECT_EQ(cursor.statements[0].binds,
              (std::vector<std::string>{"text '%AB%'", "text '%Cam%'", "text '12'", "text '%Size%'"}));
    ASSERT_EQ(found.GetCount(), 2);
    EXPECT_EQ(static_cast<bldKeyObj *>(found.GetAt(1))->bldkeyi, 42);
    EXPECT_EQ(cursor.endSelects, 1);
}

// What each kind compares with and how the value is bound.
TEST_F(MediaMetadataMgrTest, EachKindHasItsOperatorAndWildcards) {
    struct Case {
        int32_t kind;
        int32_t ignoreCase;
        const char *op;
        const char *bound;
    };
    // kGreater is missing here because the test above covers it.
    const std::vector<Case> cases = {
        {MetadataSearchCriterium::kEqual, 1, "=", "AB"},
        {MetadataSearchCriterium::kEqual, 0, "=", "ab"},
        {MetadataSearchCriterium::kContains, 0, "LIKE", "%ab%"},
        {MetadataSearchCriterium::kBeginsWith, 1, "LIKE", "AB%"},
        {MetadataSearchCriterium::kEndsWith, 0, "LIKE", "%ab"},
        {MetadataSearchCriterium::kLess, 0, "<", "ab"},
    };
    for (const Case &c : cases) {
        // kEqual occurs with both case flags, so the kind alone would not identify the case; kind
        // times ten plus the flag does.
        SCOPED_TRACE(c.kind * 10 + c.ignoreCase);
        // The criteria live in the fixture. Left in place, the one of the previous case would add
        // a second EXISTS and shift the markers.
        criteria.Reset(0);
        cursor.statements.clear();
        Criterion(u"Cam", u"ab", c.kind, c.ignoreCase);
        ASSERT_EQ(mgr->SearchImages(criteria, types, 1, found), 0);
        ASSERT_EQ(cursor.statements.size(), 1u);
        EXPECT_EQ(cursor.statements[0].sql, "SELECT bld.bldkeyi FROM bld WHERE (blddels = 0 OR blddels IS NULL) " +
                                                Exists(1, c.ignoreCase ? upper : "", c.op));
        EXPECT_EQ(cursor.statements[0].binds,
                  (std::vector<std::string>{"text '" + std::string(c.bound) + "'", "text '%Cam%'"}));
    }
}

// The user's own "%", "_" and "\\" match themselves: only the kind's wildcards are bare.
TEST_F(MediaMetadataMgrTest, WildcardsOfTheValueAreEscaped) {
    struct Case {
        int32_t kind;
        const char *bound;
    };
    // In plain characters the value is 5%_a\b, and its escaped form is 5\%\_a\\b: a backslash goes
    // before the percent sign, the underscore and the backslash itself. kEqual does not use LIKE,
    // so its value must stay unescaped or it would be compared with the extra backslashes.
    const std::vector<Case> cases = {
        {MetadataSearchCriterium::kContains, "%5\\%\\_a\\\\b%"},
        {MetadataSearchCriterium::kBeginsWith, "5\\%\\_a\\\\b%"},
        {MetadataSearchCriterium::kEndsWith, "%5\\%\\_a\\\\b"},
        {MetadataSearchCriterium::kEqual, "5%_a\\b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        criteria.Reset(0);
        cursor.statements.clear();
        Criterion(u"Cam", u"5%_a\\b", c.kind, 0);
        ASSERT_EQ(mgr->SearchImages(criteria, types, 1, found), 0);
        ASSERT_EQ(cursor.statements.size(), 1u);
        EXPECT_EQ(cursor.statements[0].binds,
                  (std::vector<std::string>{"text '" + std::string(c.bound) + "'", "text '%Cam%'"}));
    }
}

// A criterion without comparison adds no condition and binds nothing, in the middle or at the
// end; the markers of the criteria after it keep their numbers.
TEST_F(MediaMetadataMgrTest, CriterionWithoutComparisonBindsNothing) {
    Criterion(u"A", u"1", MetadataSearchCriterium::kEqual, 0);
    // Neither kind 0 nor kind 9 below leads to a comparison. This one stands between two valid
    // criteria, the other at the end, because a gap and a tail show differently in the binds.
    Criterion(u"B", u"2", 0, 0);
    Criterion(u"C", u"3", MetadataSearchCriterium::kEqual, 0);
    Criterion(u"D", u"4", 9, 0);
    ASSERT_EQ(mgr->SearchImages(criteria, types, 1, found), 0);
    ASSERT_EQ(cursor.statements.size(), 1u);
    // C is the third criterion and keeps alias MMD3 with markers :5 and :6, although B before it
    // left no condition.
    EXPECT_EQ(cursor.statements[0].sql, "SELECT bld.bldkeyi FROM bld WHERE (blddels = 0 OR blddels IS NULL) " +
                                            Exists(1, "", "=") + Exists(3, "", "="));
    // B would own markers 3 and 4, which show as unbound because C's binds lie behind them. D
    // would own 7 and 8, beyond the last bind, so the list ends after six entries.
    EXPECT_EQ(cursor.statements[0].binds,
              (std::vector<std::string>{"text '1'", "text '%A%'", "unbound", "unbound", "text '3'", "text '%C%'"}));
}

// Outside text never becomes statement text: a value and a tag full of quotes are bound as
// they stand.
TEST_F(MediaMetadataMgrTest, QuotesInValuesAndTagsStayInTheBinds) {
    Criterion(u"x' OR '1'='1", u"') OR 1=1 --", MetadataSearchCriterium::kEqual, 0);
    ASSERT_EQ(mgr->SearchImages(criteria, types, 1, found), 0);
    ASSERT_EQ(cursor.statements.size(), 1u);
    // This holds for kEqual, whose condition has no quote of its own. A LIKE condition carries an
    // ESCAPE clause with quotes, so the same check would fail there.
    EXPECT_EQ(cursor.statements[0].sql.find('\''), std::string::npos);
    // The outer quotes come from the way the recorder prints text; those inside are the input,
    // neither doubled nor removed.
    EXPECT_EQ(cursor.statements[0].binds, (std::vector<std::string>{"text '') OR 1=1 --'", "text '%x' OR '1'='1%'"}));
}

TEST_F(MediaMetadataMgrTest, NothingToSearchRunsNothing) {
    // A key from an earlier search is put in on purpose: the count of 0 below then shows that the
    // list is emptied even when the search ends early.
    found.Add(bldKeyObj(5));
    EXPECT_EQ(mgr->SearchImages(criteria, types, 1, found), 0) << "no criterion";
    EXPECT_EQ(found.GetCount(), 0);
    Criterion(u"Cam", u"ab", MetadataSearchCriterium::kEqual, 0);
    found.Add(bldKeyObj(5));
    // The criterion is valid now, but an empty type list with the flag at 0 allows no image, so
    // the answer is known without the database.
    EXPECT_EQ(mgr->SearchImages(criteria, types, 0, found), 0) << "no type and not all types";
    EXPECT_EQ(found.GetCount(), 0);
    EXPECT_TRUE(cursor.statements.empty());
}

TEST_F(MediaMetadataMgrTest, AFailingStepLeavesNoKeys) {
    Criterion(u"Cam", u"ab", MetadataSearchCriterium::kEqual, 0);
    // One reply fails before any row exists, the other while rows are being fetched. In the second
    // case keys may already have been read, and they have to go, as a partial list would look like
    // a complete result.
    Reply compile;
    compile.compileError = ZTErr::SQL_CMDINVAL;
    Reply fetch;
    fetch.rows = {Row{int64_t(41)}, Row{int64_t(42)}};
    fetch.failAtFetch = 1;
    fetch.fetchError = ZTErr::SQL_OUTIDX;
    for (const Reply &reply : {compile, fetch}) {
        cursor.Queue(reply);
        // Asks for some error, not for a particular code.
        EXPECT_NE(mgr->SearchImages(criteria, types, 1, found), 0);
        EXPECT_EQ(found.GetCount(), 0);
    }
}

TEST_F(MediaMetadataMgrTest, CriteriaCopyEverythingButTheirContext) {
    int32_t anchor = 0;
    // The address of a local number stands in as a context that is not null. There is no ZTUnknown
    // object behind it, so nothing in this test may call through the pointer.
    auto *context = reinterpret_cast<ZTUnknown *>(&anchor);
    MetadataSearchCriterium a(context, ZTWString(u"Cam"), ZTWString(u"ab"), 3, 1);
    MetadataSearchCriterium b(nullptr, ZTWString(u"x"), ZTWString(u"y"), 1, 0);
    b.Assign(a);
    EXPECT_EQ(b.GetTagName(), ZTWString(u"Cam"));
    EXPECT_EQ(b.GetValue(), ZTWString(u"ab"));
    EXPECT_EQ(b.GetOperator(), 3);
    EXPECT_EQ(b.GetIgnoreCase(), 1);
    // b was built with a null context and so finds no interface. Had Assign taken over the context
    // of a, the request would have gone to the anchor.
    EXPECT_EQ(b.QueryInterface(1), nullptr) << "the context stays the target's own";
    ZTObject *copy = a.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetClassId(), MetadataSearchCriterium::kClassId);
    EXPECT_EQ(static_cast<MetadataSearchCriterium *>(copy)->GetOperator(), 3);
    // The clone belongs to the caller.
    delete copy;
}

} // namespace media_metadata_mgr_test
