// The element search in a real registry over the recording cursor: the statement it writes from
// the criteria, when it searches again, how it reads and orders the keys, and what it refuses
// to write.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/proData.h"
#include "managers/impl/ElementSearchServices.h"
#include "managers/impl/ISortingProMgr.h"
#include "managers/impl/SortingProMgrImpl.h"
#include "managers/impl/ZTSearchParamList.h"
#include "tests/managers/impl/ElementSearchCriteria.h"
#include "tests/managers/support/RegistryFixture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace element_search_test {

using mgrtest::Reply;
using mgrtest::Row;

// The service functions are installed as plain function addresses and carry no state of their own,
// so what they answer and what they were last asked lives here. Tests set planning and
// allDocuments before a search; WordQuery fills words, kinds and language for the test to read
// afterwards.
struct Rights {
    int32_t planning = 1;
    int32_t allDocuments = 1;
    std::vector<std::u16string> words;
    int32_t kinds = 0;
    int32_t language = 0;
};

// One instance serves the whole test program. SetUp assigns a fresh Rights to it, otherwise a test
// that takes a right away would change the statements of the tests after it.
Rights &Given() {
    static Rights rights;
    return rights;
}

int32_t Planning(ZTUnknown *) {
    return Given().planning;
}
int32_t AllDocuments(ZTUnknown *) {
    return Given().allDocuments;
}
ZTWString Normalize(const ZTWString &word, int32_t) {
    // Words of punctuation only come back empty, as the word index drops them.
    return word.GetAt(0) == u'-' ? ZTWString() : word;
}
// Like the word index, it hands the words back to be bound under :1, :2, ...
ZTWString WordQuery(const lanKeyObj &language, const ZTObjArr &kinds, const LBArray2 &words, const kvtKeyObj &,
                    int32_t, ZTWStrArr &binds) {
    // Words of an earlier query are dropped first, so after two searches for three words the list
    // holds three entries and not six.
    Given().words.clear();
    for (int32_t i = 0; i < words.GetCount(); ++i) {
        Given().words.emplace_back(words.GetTextAt(i)->GetText(), words.GetTextAt(i)->GetLength());
        // The words go into binds in the order they came in. The full text test relies on this
        // when it compares the recorded runs with red, chair, lamp.
        EXPECT_EQ(binds.Add(*words.GetTextAt(i)), 0);
    }
    Given().kinds = kinds.GetCount();
    Given().language = language.lankeyi;
    // The subselect is a fixed text without placeholders, so tests can look for it word for word;
    // the words show up only in the recorded binds.
    return ZTWString(u"(SELECT wixprokeyi, wixkavkeyi FROM wix)");
}

using element_search_criteria::Key;
using element_search_criteria::Text;
using element_search_criteria::UserSession;

// The inner select up to the first criterion, as written when planning and allDocuments are both 1
// and deleted elements are excluded. It is compared character for character, so the doubled spaces
// belong to the expectation.
constexpr const char *kInnerHead =
    "SELECT prokeyi, prokavkeyi, protyps, probezc, provnrs FROM pro  WHERE pro.prokatkeyi "
    "IN (SELECT katkeyi FROM kat WHERE katspes IN(0,2)) AND  '1'='1'   AND  (prodels <> 1 "
    "AND prodels <> 2 OR prodels IS NULL)  AND ";

// Tests hand criteria to the real manager, let it search, and read the statement back from the
// recording cursor. No database is involved, so a wrong join or column name shows up only as a
// text difference.
class ElementSearchTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    testsupport::ScopedSlot<ElementSearchServices> servicesSlot{ElementSearchServicesSlot};
    void SetUp() override {
        // A failed ASSERT leaves SetUp at once and GoogleTest then skips the test body, so no test
        // runs with a null mgr.
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        // The pointer is kept after the session is installed so that a test can change the login
        // name between two searches.
        user = new UserSession(&cursor);
        ASSERT_EQ(mgrtest::InstallSession(factory, user), 0);
        mgr = Manager<ISortingProMgr>();
        ASSERT_NE(mgr, nullptr);
        Given() = Rights();
        ElementSearchServices services;
        services.maySeeCatalogsInPlanning = &Planning;
        services.mayAccessAllDocumentsGlobal = &AllDocuments;
        services.normalizeIndexWord = &Normalize;
        services.buildWordIndexQuery = &WordQuery;
        servicesSlot.Fill(services);
    }

    // Searches once with the criteria (exclude deleted on) and gives the statement sent.
    std::string StatementOf(std::initializer_list<ZTSearchParam *> params, int32_t *rc = nullptr) {
        // Takes the criteria as freshly created objects and passes them on to a list. Criteria
        // equal to those of the search before start no new search, and the result is then an empty
        // string; a test that needs the same criteria twice must set others in between.
        ZTSearchParamList list;
        // The 0 appends even when the kind is already in the list. With 1 the new criterion would
        // replace those of the same kind, and cases with several variant types would lose all but
        // the last.
        for (ZTSearchParam *p : params)
            list.Add(p, 0);
        mgr->SetCriteria(list, 1, 0);
        // Emptied after SetCriteria and right before the search, so that a refused search cannot
        // pass off an earlier statement as its own.
        cursor.statements.clear();
        ZTObjArr out;
        const int32_t code = mgr->GetResult(out);
        // Callers that expect a refusal pass rc and check the code themselves; for all others a
        // code other than 0 fails the test.
        if (rc)
            *rc = code;
        else
            EXPECT_EQ(code, 0);
        return Search();
    }

    // The search statement (a project criterion reads the project before it), empty when none ran.
    std::string Search() const {
        // rfind with position 0 tests whether the text starts with the prefix. When the last
        // statement is something else, such as the read of the project, no search was sent and the
        // answer is empty.
        if (cursor.statements.empty() || cursor.statements.back().sql.rfind("SELECT prokeyi,", 0) != 0)
            return std::string();
        return cursor.statements.back().sql;
    }

    UserSession *user = nullptr;
    ISortingProMgr *mgr = nullptr;
};

TEST_F(ElementSearchTest, NoCriteriaFindsNothingWithoutAStatement) {
    ZTObjArr out;
    // The list starts with a key in it, so the count of 0 below shows that GetResult empties the
    // list even when it does not search.
    out.Add(proKeyObj(1, 2));
    EXPECT_EQ(mgr->GetResult(out), 0);
    EXPECT_EQ(out.GetCount(), 0);
    EXPECT_TRUE(cursor.statements.empty());
}

TEST_F(ElementSearchTest, WholeStatementOfOneElementCriterion) {
    // Operator 3 puts a percent sign on both sides of the text, and the final 1 wraps column and
    // value in upper(). Without a criterion for group elements there is no UNION, so the inner
    // select is followed directly by the closing brackets and the ORDER BY.
    const std::string sql = StatementOf({Text(26, 3, "sofa", 1)});
    EXPECT_EQ(sql, std::string("SELECT prokeyi, prokavkeyi, protyps, probezc, provnrs FROM pro WHERE (prokeyi, "
                               "prokavkeyi) IN ( SELECT prokeyi, prokavkeyi FROM(") +
                       kInnerHead + "upper(probezc) LIKE upper('%sofa%') )) ORDER BY probezc, prokeyi");
}

TEST_F(ElementSearchTest, WorkedExampleOfAJoinedCondition) {
    // The 12 of the project criterion appears twice: as s_kat.katktykeyi = 12 for the project
    // itself, and again as s_art.artktykeyi = 12 beside the article name. Both criteria share one
    // EXISTS, whose table list and join conditions are built from the tables they need.
    const std::string sql = StatementOf({Key(0, 0, 12), Text(12, 3, "sofa")});
    EXPECT_NE(sql.find(" AND  EXISTS(SELECT 1 FROM kat s_kat,art s_art,aez s_aez WHERE pro.prokatkeyi = s_kat.katkeyi "
                       "AND s_kat.katktykeyi = 12 AND (s_art.artbezc LIKE '%sofa%' AND s_art.artktykeyi = 12) AND "
                       "pro.prokatkeyi = s_kat.katkeyi AND s_aez.aezartkeyi = s_art.artkeyi AND s_aez.aezkavkeyi = "
                       "s_art.artkavkeyi AND pro.prokeyi = s_aez.aezprokeyi AND pro.prokavkeyi = s_aez.aezkavkeyi) "),
              std::string::npos)
        << sql;
}

TEST_F(ElementSearchTest, ConditionsOfSingleCriteria) {
    ZTDatum may;
    // Years count from 1900 and months from 0, so 124, 4, 1 is 1 May 2024, here at 10:30 local
    // time.
    ASSERT_EQ(may.SetFromTm(124, 4, 1, 10, 30, 0), 0);
    struct Case {
        // Each row owns criteria made with new that are handed to a list once, so a row can be run
        // only once.
        const char *name;
        std::vector<ZTSearchParam *> params;
        std::string part;
    };
    // The operators used here write 0 as =, 1 as >=, 2 as <=, 3 as LIKE, 5 as >, 6 as < and 7 as
    // <>. For element texts 7 also accepts NULL, because a comparison with NULL is never true in
    // SQL and elements without a value would drop out. Free fields are numbered by kind: article
    // kind 25 is field 25 - 15 = 10, element kind 30 is field 30 - 27 = 3, price kind 141 is field
    // 141 - 121 = 20.
    std::vector<Case> cases = {
        {"not equal keeps the earlier condition outside",
         {Key(1, 0, 5), Text(26, 7, "x")},
         "AND prokatkeyi  = 5 AND ( probezc <> 'x' OR probezc IS NULL ) "},
        {"empty equal", {Text(27, 0, "")}, "AND proinfc IS NULL  "},
        {"empty not equal", {Text(27, 7, "")}, "AND proinfc IS NOT NULL "},
        {"empty like", {Text(27, 3, "")}, "AND proinfc LIKE '%%' "},
        {"apostrophe doubled", {Text(26, 0, "O'Neil")}, "AND probezc = 'O''Neil' "},
        {"two apostrophes doubled each", {Text(26, 0, "''")}, "AND probezc = ''''''"},
        {"a backslash stays one", {Text(26, 0, "a\\b")}, "AND probezc = 'a\\b'"},
        {"percent without a pattern operator stays text", {Text(26, 0, "50%")}, "AND probezc = '50%'"},
        {"underscore without a pattern operator stays text", {Text(26, 7, "a_b")},
         "AND ( probezc <> 'a_b' OR probezc IS NULL ) "},
        {"apostrophe inside a pattern", {Text(26, 3, "O'N")}, "AND probezc LIKE '%O''N%'"},
        {"article field 10", {Text(25, 0, "a")}, "WHERE s_art.artvf10c = 'a' AND s_aez"},
        {"element field 3 ignoring case",
         {Text(30, 7, "b", 1)},
         "AND ( upper(provf3c) <> upper('b') OR provf3c IS NULL ) "},
        {"price field 20",
         {Text(141, 0, "c")},
         "WHERE s_prs.prsvf20c = 'c' AND s_aez.aezkavkeyi = s_prs.prskavkeyi  AND pro.prokeyi"},
        {"folio version without folio writes nothing", {Key(113, 0, 4)}, "OR prodels IS NULL)  )) ORDER"},
        {"valid from", {new ZTSearchParam(114, 1, may, 0, 0)}, "AND provfrd  >=  TO_DATE('2024:05:01','yyyy:mm:dd') "},
        {"price field date with time",
         {new ZTSearchParam(122, 5, may, 1, 0)},
         "WHERE  ZT_UF_TODATE(s_prs.prsvf1c)  >  ZT_UF_TODATE('2024-05-01T08:30:00Z')  AND s_aez"},
        {"article field date without time",
         {new ZTSearchParam(16, 6, may, 0, 0)},
         "WHERE  ZT_UF_TODATE(s_art.artvf1c)  <  ZT_UF_TODATE('2024-05-01')  AND s_aez"},
        {"retail price",
         {Text(120, 2, "-12.50")},
         "WHERE ZT_TONUMBER(s_prs.prsprsc)  <= -12.50 AND s_aez.aezkavkeyi = s_prs.prskavkeyi  AND"},
        {"two article criteria join once",
         {Text(12, 0, "a"), Text(14, 0, "b")},
         "EXISTS(SELECT 1 FROM art s_art,aez s_aez WHERE s_art.artbezc = 'a' AND s_art.artanrc = 'b' AND"},
        {"variant types and document range",
         {Key(107, 0, 3), Key(107, 7, 4), Key(108, 0, 0), Key(107, 0, 5)},
         "FROM pro ,kav, dok WHERE"},
        {"variant types",
         {Key(107, 0, 3), Key(107, 7, 4), Key(107, 0, 3)},
         "FROM pro ,kav WHERE pro.prokatkeyi IN (SELECT katkeyi FROM kat WHERE katspes IN(0,2)) AND  '1'='1'  AND  "
         "(prokavkeyi = kavkeyi AND kavkvtkeyi  =  3)  AND  (prokavkeyi = kavkeyi AND kavkvtkeyi  <>  4)  AND  "
         "(prokavkeyi = kavkeyi AND kavkvtkeyi  =  3)   AND  (prodels"},
    };
    // The value is copied because setenv may invalidate the text getenv points to; afterwards tz
    // only tells whether the variable was set at all.
    const char *tz = std::getenv("TZ");
    const std::string saved = tz ? tz : "";
    // The expected literal depends on the zone: 10:30 in Berlin summer time is two hours ahead of
    // UTC and becomes 08:30Z. tzset makes the C library take up the new value.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // Repeats the steps of StatementOf, whose initializer list cannot be built from a vector.
    // Neighbouring rows must differ in their criteria, or the second would not search and Search()
    // would come back empty.
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        ZTSearchParamList list;
        for (ZTSearchParam *p : c.params)
            list.Add(p, 0);
        mgr->SetCriteria(list, 1, 0);
        cursor.statements.clear();
        ZTObjArr out;
        // The checks in this loop are EXPECT and not ASSERT, because a fatal one would return
        // before the time zone is put back.
        EXPECT_EQ(mgr->GetResult(out), 0);
        EXPECT_NE(Search().find(c.part), std::string::npos) << Search();
    }
    // A variable that was not set before is removed again, since an empty TZ is not the same as
    // none.
    if (tz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(ElementSearchTest, KindsThatWriteNothingMatchNothingOnRequest) {
    ZTSearchParamList list;
    list.Add(Key(106, 0, 0), 0);
    list.Add(Key(38, 0, 1), 0);
    list.Add(Key(113, 0, 1), 0);
    // The flags are reversed here: deleted elements are not excluded, and criteria that write no
    // condition are to match nothing. The statement still runs, but prokeyi = -123456 stands in
    // place of the conditions. Kind 106 with value 0 asks for no group elements, so no UNION may
    // appear.
    mgr->SetCriteria(list, 0, 1);
    ZTObjArr out;
    EXPECT_EQ(mgr->GetResult(out), 0);
    ASSERT_EQ(cursor.statements.size(), 1u);
    const std::string &sql = cursor.statements[0].sql;
    EXPECT_NE(sql.find("'1'='1'   AND  prokeyi = -123456  )) ORDER BY"), std::string::npos) << sql;
    EXPECT_EQ(sql.find("UNION"), std::string::npos);
    EXPECT_EQ(sql.find("prodels"), std::string::npos);
}

// Outside text reaches the statement only inside a literal; what cannot be written safely
// stops the search before any statement.
TEST_F(ElementSearchTest, HostileValuesStayLiteralsOrAreRefused) {
    // Each apostrophe of the value is doubled, so x' OR '1'='1 becomes 'x'' OR ''1''=''1' and
    // remains one literal.
    std::string sql = StatementOf({Text(26, 0, "x' OR '1'='1")});
    EXPECT_NE(sql.find("probezc = 'x'' OR ''1''=''1' "), std::string::npos) << sql;
    sql = StatementOf({Text(121, 0, "A' OR 'a'='a")});
    EXPECT_NE(sql.find("s_prs.prsnums  = 'A'' OR ''a''=''a' AND"), std::string::npos) << sql;

    struct Refused {
        const char *name;
        ZTSearchParam *param;
        int32_t rc;
    };
    // A price is written into the statement without quotes, as in <= -12.50, so nothing would hold
    // other text back; it has to be a number or the search stops. Operators outside the permitted
    // range stop it in the same way.
    const std::vector<Refused> refused = {
        {"price that is no number", Text(120, 0, "1 OR 1=1"), ZTErr::SQL_SYNTAX},
        {"price with two points", Text(120, 0, "1.2.3"), ZTErr::SQL_SYNTAX},
        {"empty price", Text(120, 0, ""), ZTErr::SQL_SYNTAX},
        {"operator beyond the table", Text(26, 12, "a"), ZTErr::SQL_SYNTAX},
        {"negative operator", Key(3, -1, 5), ZTErr::SQL_SYNTAX},
        {"variant type with a scope operator", Key(107, 9, 5), ZTErr::SQL_SYNTAX},
    };
    for (const Refused &r : refused) {
        SCOPED_TRACE(r.name);
        // Starts at 0, the success code, so a search that went through would fail the comparison
        // with r.rc.
        int32_t rc = 0;
        EXPECT_EQ(StatementOf({r.param}, &rc), "");
        EXPECT_EQ(rc, r.rc);
    }
}

TEST_F(ElementSearchTest, JoinsTheDatabaseCanRun) {
    // Variant and document workflow together: two aliases, not one table twice.
    std::string sql = StatementOf({Key(8, 0, 3), Key(119, 0, 4)});
    // The statuses 3 and 4 belong to two different rows of wob. Under a single alias one row would
    // need both values at once and nothing could ever match.
    EXPECT_NE(sql.find("FROM wob s_wov,dok s_dok,sta s_sta,wob s_wob WHERE s_wov.wobstakeys = 3 AND s_wov.wobvarkeyi = "
                       "pro.prokavkeyi AND s_sta.stakeys = 4 AND s_wov.wobtyps = 170 AND"),
              std::string::npos)
        << sql;
    // Alone the variant workflow keeps its usual alias.
    sql = StatementOf({Key(8, 0, 3)});
    EXPECT_NE(sql.find("FROM wob s_wob WHERE s_wob.wobstakeys = 3 AND s_wob.wobvarkeyi = pro.prokavkeyi AND "
                       "s_wob.wobtyps = 170)"),
              std::string::npos)
        << sql;
    // A folio criterion brings the project whose folio version the folio link names.
    sql = StatementOf({Key(5, 0, 7), Key(113, 0, 2)});
    // The condition on katpavkeyi needs kat in the table list of this subselect, as the select
    // around it reads only from pro.
    EXPECT_NE(sql.find("FROM pag s_pag,dok s_dok,pav s_pav,kat s_kat WHERE s_pag.pagpags != 0 AND s_pag.pagpags IS "
                       "NOT NULL AND s_pag.pagpags  = 7 AND s_pav.pavkeyi  = 2 AND s_pag.pagpavkeyi = katpavkeyi"),
              std::string::npos)
        << sql;
}

TEST_F(ElementSearchTest, RightsDecideProjectStatesAndVisibility) {
    std::string sql = StatementOf({Key(1, 0, 5)});
    EXPECT_NE(sql.find("katspes IN(0,2)) AND "), std::string::npos);
    EXPECT_EQ(sql.find("obz2"), std::string::npos);

    // Rights and login name go into the statement when it is written, so they are changed between
    // the two searches. The apostrophe in the name shows that it is doubled like any other text.
    Given().planning = 0;
    Given().allDocuments = 0;
    user->user = ZTWString(u"d'Arc");
    mgr->SetCriteria(ZTSearchParamList(), 0, 0); // a change, so the next search runs
    sql = StatementOf({Key(1, 0, 5)});
    EXPECT_NE(sql.find("katspes IN(0,2,3)) AND "), std::string::npos);
    // Without the right to all documents an element is still found when it is on no page, that is
    // when prosnei and prosnli are both 0; otherwise a link in obz must grant access.
    EXPECT_NE(sql.find("prokatkeyi  = 5 AND ((prosnei = 0 AND prosnli = 0)  OR EXISTS( SELECT 1 FROM kat WHERE"),
              std::string::npos)
        << sql;
    // The link may name the user directly or name a group in which baz lists the user, so the name
    // is written twice and must be escaped in both places.
    EXPECT_NE(sql.find("( obz2.obzbnunamc = 'd''Arc'  OR EXISTS ( SELECT 1 FROM baz baz2 WHERE baz2.bazagrkeyi = "
                       "obz2.obzagrkeyi AND baz2.bazbnunamc = 'd''Arc' ) ) ) ) )"),
              std::string::npos)
        << sql;
}

TEST_F(ElementSearchTest, SearchesAgainOnlyWhenSomethingChanged) {
    // The values follow the column order of the select: prokeyi, prokavkeyi, protyps, probezc,
    // provnrs. The resulting key is therefore (1, 7).
    cursor.Queue(Reply{{Row{int64_t(1), int64_t(7), int64_t(1), std::string("a"), int64_t(0)}}});
    ZTSearchParamList first;
    first.Add(Key(3, 1, 5), 0);
    first.Add(Text(26, 3, "a"), 0);
    mgr->SetCriteria(first, 1, 0);
    ZTObjArr out;
    EXPECT_EQ(mgr->GetResult(out), 0);
    // The same criteria in another order count as unchanged, so the second GetResult hands out the
    // keys of the first search without a statement.
    ZTSearchParamList reordered;
    reordered.Add(Text(26, 3, "a"), 0);
    reordered.Add(Key(3, 1, 5), 0);
    mgr->SetCriteria(reordered, 1, 0);
    mgr->SetVariantTypes(ZTKeyArr()); // never makes the result stale
    ZTObjArr again;
    EXPECT_EQ(mgr->GetResult(again), 0);
    EXPECT_EQ(cursor.statements.size(), 1u);
    ASSERT_EQ(again.GetCount(), 1);
    EXPECT_TRUE(again.GetAt(0)->IsEqual(proKeyObj(1, 7)));

    mgr->SetCriteria(reordered, 0, 0); // a flag differs
    EXPECT_EQ(mgr->GetResult(out), 0);
    EXPECT_EQ(cursor.statements.size(), 2u);
}

TEST_F(ElementSearchTest, FullTextRunsEveryTimeThroughTheWordIndex) {
    mgr->SetLanguage(lanKeyObj(3));
    ZTSearchParamList list;
    // Double spaces, the tab and the line break all separate words, and Normalize turns the lone
    // dash into an empty word that is left out. Three words remain.
    list.Add(Text(142, 8, "red  chair\t-\r\nlamp"), 0);
    list.Add(Key(106, 0, 1), 0);
    // The same list is set twice, and still two statements are expected: a full text criterion
    // does not compare equal even to its own copy, so the result is stale each time.
    for (int i = 0; i < 2; ++i) {
        mgr->SetCriteria(list, 1, 0);
        ZTObjArr out;
        EXPECT_EQ(mgr->GetResult(out), 0);
    }
    ASSERT_EQ(cursor.statements.size(), 2u);
    EXPECT_EQ(Given().words, (std::vector<std::u16string>{u"red", u"chair", u"lamp"}));
    // Each search binds every word again, in order, at the positions the word index gave.
    for (const mgrtest::Statement &s : cursor.statements)
        EXPECT_EQ(s.runs, (std::vector<std::vector<std::string>>{{"text 'red'", "text 'chair'", "text 'lamp'"}}));
    EXPECT_EQ(Given().kinds, 5);
    EXPECT_EQ(Given().language, 3);
    const std::string &sql = cursor.statements[1].sql;
    EXPECT_EQ(sql.rfind("SELECT prokeyi, prokavkeyi, protyps, probezc, provnrs FROM pro WHERE (prokeyi, prokavkeyi) IN "
                        "(SELECT wixprokeyi, wixkavkeyi FROM wix) AND (prokeyi, prokavkeyi) IN (",
                        0),
              0u)
        << sql;
    // In the half for group elements the word index is matched against ppzsubkeyi, so a group is
    // found through the words of an element it holds and not through its own.
    EXPECT_NE(sql.find("FROM ppz WHERE  (ppzsubkeyi, ppzkavkeyi) IN (SELECT wixprokeyi, wixkavkeyi FROM wix) AND  "
                       "(ppzsubkeyi, ppzkavkeyi) IN ((SELECT prokeyi, prokavkeyi FROM(SELECT"),
              std::string::npos)
        << sql;

    // Without a word index the words cannot be looked up: no statement instead of every element.
    servicesSlot.Clear();
    mgr->SetCriteria(list, 1, 0);
    ZTObjArr out;
    EXPECT_EQ(mgr->GetResult(out), ZTErr::SQL_NOTIMPL);
    EXPECT_EQ(cursor.statements.size(), 2u);
}

TEST_F(ElementSearchTest, VariantTypesWrapBothSelects) {
    ZTKeyArr types;
    types.Add(4);
    types.Add(9);
    // Has to come before the first search, because setting the variant types alone does not make
    // an existing result stale.
    mgr->SetVariantTypes(types);
    const std::string sql = StatementOf({Key(1, 0, 5), Key(106, 0, 1)});
    EXPECT_NE(
        sql.find("(prokeyi, prokavkeyi) IN (SELECT prokeyi, prokavkeyi FROM kav kav1, kvt kvt1, ( SELECT prokeyi, "
                 "prokavkeyi FROM(SELECT"),
        std::string::npos)
        << sql;
    // Each half of the UNION gets its own wrapper with its own aliases, kav1, kvt1 and pro1 in the
    // first and kav2, kvt2 and pro2 in the second. The sorting stands once, behind the second
    // half.
    EXPECT_NE(sql.find(")) pro1 WHERE pro1.prokavkeyi = kav1.kavkeyi AND kav1.kavkvtkeyi = kvt1.kvtkeyi AND "
                       "kvt1.kvtkeyi IN ( 4, 9 )) UNION SELECT prokeyi, prokavkeyi, protyps, probezc, provnrs FROM pro "
                       "WHERE (prokeyi,prokavkeyi) IN (SELECT ppzprokeyi, ppzkavkeyi FROM kav kav2, kvt kvt2, (SELECT "
                       "ppzprokeyi,ppzkavkeyi FROM ppz WHERE  (ppzsubkeyi, ppzkavkeyi) IN ((SELECT"),
              std::string::npos)
        << sql;
    EXPECT_NE(sql.find(")))) pro2 WHERE pro2.ppzkavkeyi = kav2.kavkeyi AND kav2.kavkvtkeyi = kvt2.kvtkeyi AND "
                       "kvt2.kvtkeyi IN ( 4, 9 )) ORDER BY probezc, prokeyi"),
              std::string::npos)
        << sql;
}

TEST_F(ElementSearchTest, KeysAreCappedAndGroupElementsFollow) {
    struct Case {
        const char *name;
        int32_t plain;
        int32_t held;
        int32_t expectPlain;
        int32_t expectHeld;
    };
    // The limit of 16000 applies to plain and held-back keys separately. In the second case the
    // 20000 held-back rows exceed it, yet the 100 plain rows behind them are still read, which
    // gives 100 + 16000 = 16100 keys.
    const std::vector<Case> cases = {
        {"many plain elements", 20000, 0, 16000, 0},
        {"few plain, many held back", 100, 20000, 100, 16000},
    };
    // Goes up with each case so that the criteria differ; with equal ones the second case would
    // get the first result again.
    int32_t key = 5;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Reply reply;
        // The held-back rows come first; the result still lists them last.
        for (int32_t i = 0; i < c.held; ++i)
            reply.rows.push_back(Row{int64_t(100000 + i), int64_t(7), int64_t(2), std::string("g"), int64_t(0)});
        for (int32_t i = 0; i < c.plain; ++i)
            reply.rows.push_back(Row{int64_t(i + 1), int64_t(7), int64_t(1), std::string("e"), int64_t(0)});
        cursor.Queue(reply);
        ZTSearchParamList list;
        list.Add(Key(3, 0, key++), 0);
        mgr->SetCriteria(list, 1, 0);
        ZTObjArr out;
        EXPECT_EQ(mgr->GetResult(out), 0);
        ASSERT_EQ(out.GetCount(), c.expectPlain + c.expectHeld);
        EXPECT_TRUE(out.GetAt(0)->IsEqual(proKeyObj(1, 7)));
        if (c.expectHeld) {
            // The first held-back key follows directly after the last plain one, at index 100 in
            // the second case.
            EXPECT_TRUE(out.GetAt(c.expectPlain)->IsEqual(proKeyObj(100000, 7)));
        }
    }
}

TEST_F(ElementSearchTest, AFailedFetchKeepsTheKeysReadBefore) {
    Reply reply;
    reply.rows = {Row{int64_t(9), int64_t(7), int64_t(2), std::string("g"), int64_t(0)},
                  Row{int64_t(1), int64_t(7), int64_t(1), std::string("a"), int64_t(0)},
                  Row{int64_t(2), int64_t(7), int64_t(1), std::string("b"), int64_t(0)}};
    // Fetches count from 0: the rows with keys 9 and 1 arrive and the third fetch fails. Key 9 is
    // of type 2 and waits for the end of the reading, which never comes, so only key 1 is in the
    // result.
    reply.failAtFetch = 2;
    reply.fetchError = ZTErr::DB_ORAERR;
    cursor.Queue(reply);
    ZTSearchParamList list;
    list.Add(Key(3, 0, 5), 0);
    mgr->SetCriteria(list, 1, 0);
    ZTObjArr out;
    EXPECT_EQ(mgr->GetResult(out), ZTErr::DB_ORAERR);
    ASSERT_EQ(out.GetCount(), 1); // the held-back key is dropped
    EXPECT_TRUE(out.GetAt(0)->IsEqual(proKeyObj(1, 7)));
    // The error is reported once. The next call returns 0 with the same partial result and sends
    // nothing, so a caller that wants a new attempt has to change the criteria.
    EXPECT_EQ(mgr->GetResult(out), 0); // not stale any more
    EXPECT_EQ(out.GetCount(), 1);
    EXPECT_EQ(cursor.statements.size(), 1u);
}

TEST(SearchParamListTest, EqualityReplaceAndLookup) {
    ZTSearchParamList a;
    a.Add(Key(5, 0, 1), 0);
    a.Add(Key(5, 0, 1), 0);
    ZTSearchParamList b;
    b.Add(Key(5, 0, 1), 0);
    b.Add(Key(6, 0, 1), 0);
    // Both lists hold two criteria, and each one of a also occurs in b. They still differ, so a
    // comparison that only looks up the entries of a in b would not be enough.
    EXPECT_EQ(a.IsEqual(b), 0);
    ZTSearchParamList c;
    c.Add(Key(6, 0, 1), 0);
    c.Add(Key(5, 0, 1), 0);
    EXPECT_EQ(b.IsEqual(c), 1);
    int32_t index = -1;
    EXPECT_EQ(a.FindById(5, &index), a.GetParam(0));
    EXPECT_EQ(index, 0);
    // Replacing removes both criteria of kind 5 and not just the first, which leaves the new one
    // alone.
    a.Add(Key(5, 1, 2), 1);
    ASSERT_EQ(a.GetCount(), 1);
    EXPECT_EQ(a.GetParam(0)->GetOperator(), 1);

    ZTSearchParamList full;
    full.Add(Text(142, 8, "x"), 0);
    ZTSearchParamList copy(full);
    // This inequality makes a search with full text run every time.
    EXPECT_EQ(full.IsEqual(copy), 0);
    ZTSearchParamList shorts;
    shorts.Add(new ZTSearchParam(5, 0, int16_t(1), 0), 0);
    ZTSearchParamList ints;
    ints.Add(Key(5, 0, 1), 0);
    // The value 1 is the same, but one is stored as a 16-bit and the other as a 32-bit number, and
    // the type counts in the comparison.
    EXPECT_EQ(shorts.IsEqual(ints), 0);
    ZTSearchParamList upper;
    upper.Add(Text(26, 0, "a", 1), 0);
    ZTSearchParamList lower;
    lower.Add(Text(26, 0, "a", 0), 0);
    EXPECT_EQ(upper.IsEqual(lower), 0);
}

} // namespace element_search_test

namespace element_search_test {

TEST_F(ElementSearchTest, CloneStartsWithoutTheSearchState) {
    ZTSearchParamList list;
    list.Add(Key(3, 0, 5), 0);
    // The criteria are set but not searched for, so the original has a search pending. The clone
    // must not take it over: its GetResult succeeds without sending a statement.
    mgr->SetCriteria(list, 1, 0);
    auto *clone = static_cast<SortingProMgrImpl *>(mgr->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Registry(), static_cast<SortingProMgrImpl *>(mgr)->Registry());
    ZTObjArr out;
    EXPECT_EQ(clone->GetResult(out), 0);
    EXPECT_TRUE(cursor.statements.empty());
    // The clone belongs to the test and is deleted through its concrete type.
    delete clone;
}

} // namespace element_search_test
