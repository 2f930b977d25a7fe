// The search-index row source: how words are normalised, and the SQL text for kinds, languages
// and words, with every word left to a bind marker.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/bldData.h"
#include "datamodel/komData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/search/SearchIndexSqlBuilder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace search_index_sql_builder_test {

using testsupport::U;

// Narrows a string so that it can be compared with plain literals and printed in failure messages.
std::string A(const ZTWString &text) {
    return testsupport::Narrow(text, ZTCodePageMerged);
}

// The search words as the element search hands them over.
struct Terms {
    // Each word is stored with its position, 0, 1, 2 and so on, as the second value. EXPECT is
    // used because a fatal assertion needs a function returning void and can't stand in a
    // constructor.
    explicit Terms(const std::vector<std::u16string> &words) {
        for (const auto &w : words)
            EXPECT_EQ(list.Add(ZTWString(w.c_str()), list.GetCount()), 0);
    }
    // Lets a temporary Terms be passed straight to BuildSources. The list lives until the end of
    // that full expression, so the reference must not be kept longer.
    operator const LBArray2 &() const { return list; }
    LBArray2 list;
};

size_t Occurrences(const std::string &text, const std::string &part) {
    size_t n = 0;
    // Moves on by one character after a hit, so overlapping matches count too: "aa" is found twice
    // in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(SearchIndexSqlBuilderTest, NormalisingWords) {
    struct Case {
        std::u16string term;
        // With 0 each percent sign is dropped, so "a%b%" becomes "ab". With 1 a closing one may
        // stay, as in "ab%", but "%a" and "a%%" give an empty word, while a term made of percent
        // signs alone is kept as it is.
        int32_t wildcards;
        std::u16string expected;
    } cases[] = {
        {u"  M\u00FCller ", 1, u"mueller"},
        {u"Stra\u00DFe!", 1, u"strasse"},
        {u"A-4", 1, u"a4"},
        {u"\u00C4RGER", 1, u"aerger"},
        {u"x_y,z.w?", 1, u"xyzw"},
        {u"%a", 1, u""},
        {u"a%%", 1, u""},
        {u"ab%", 1, u"ab%"},
        {u"%", 1, u"%"},
        {u"%%", 1, u"%%"},
        {u"a%b%", 0, u"ab"},
        {u"%", 0, u""},
        {u"   ", 1, u""},
        {u"", 1, u""},
        {u"O'Neil", 1, u"o'neil"},
    };
    // Blanks at the ends go, letters become lower case, umlauts and sharp s turn into two letters,
    // and punctuation is removed without a gap: "A-4" gives "a4". The apostrophe stays, which is
    // why words must go into binds.
    for (const Case &c : cases)
        EXPECT_EQ(U(SearchIndexSqlBuilder::NormaliseTerm(ZTWString(c.term.c_str()), c.wildcards)), c.expected)
            << A(ZTWString(c.term.c_str())) << " wildcards " << c.wildcards;
}

// With one word there is nothing to tie together, and for elements no further query is wrapped
// around the index query. The whole text is compared, so blanks and line breaks count as well.
TEST(SearchIndexSqlBuilderTest, OneWordInElementsIsTheIndexQueryItself) {
    ZTObjArr kinds;
    kinds.Add(proKeyObj());
    ZTWStrArr binds;
    const ZTWString sql =
        SearchIndexSqlBuilder().BuildSources(kvtKeyObj(0), Terms({u" Sofa "}), kinds, lanKeyObj(3), 1, binds);
    // Language 3 is written into the text as a number, whereas the word appears only as marker :1.
    EXPECT_EQ(A(sql), " (\n (\nSELECT i0.iozobjkeyi, i0.iozvarkeyi\n FROM ioz i0, isw w0\n WHERE 1=1\n"
                      " AND w0.iswlankeyi = 3 AND i0.ioztyps = 170 AND i0.ioziswkeyi = w0.iswkeyi AND "
                      "w0.iswworc = :1\n)  \n)");
    ASSERT_EQ(binds.GetCount(), 1);
    // The bind carries the normalised word, without the blanks and the capital letter of " Sofa ".
    EXPECT_EQ(U(binds.GetAt(0)), u"sofa");
}

// Elements need one part and components two: one leads to the element through komprokeyi, the
// other joins kom with pro to reach each variant of the element. UNION therefore appears twice.
TEST(SearchIndexSqlBuilderTest, TwoWordsInElementsAndComponentsGiveThreePartsWithAliasesPerWord) {
    ZTObjArr kinds;
    kinds.Add(proKeyObj());
    kinds.Add(komKeyObj());
    ZTWStrArr binds;
    // No language is given (0), so it is looked up through variant type 42. Markers start at 5,
    // which leaves the lower numbers to the caller's own binds.
    const std::string sql = A(SearchIndexSqlBuilder().BuildSources(kvtKeyObj(42), Terms({u"red", u"!", u"ch%"}), kinds,
                                                                   lanKeyObj(0), 5, binds));
    EXPECT_EQ(Occurrences(sql, "\nUNION\n"), 2u) << sql;
    EXPECT_EQ(Occurrences(sql, "FROM ioz i0, ioz i1, isw w0, isw w1\n"), 3u) << sql;
    // The language of the variant type, for each word in each part.
    EXPECT_EQ(Occurrences(sql, ".iswlankeyi IN ( SELECT kvtlankeyi FROM kvt WHERE kvtkeyi = 42 )"), 6u) << sql;
    // Markers follow the surviving words: the punctuation-only word is gone.
    EXPECT_EQ(Occurrences(sql, "w0.iswworc = :5\n"), 3u) << sql;
    // The word with a percent sign is compared with LIKE, the plain one with an equals sign. As
    // "!" leaves no gap, "ch%" gets alias w1 and marker :6, not w2 and :7.
    EXPECT_EQ(Occurrences(sql, "w1.iswworc LIKE :6\n"), 3u) << sql;
    const size_t element = sql.find("i0.ioztyps = 170");
    const size_t tied = sql.find("SELECT komprokeyi, komkavkeyi FROM kom WHERE (komkeyi, komkavkeyi) IN (\n SELECT");
    const size_t shared =
        sql.find("SELECT prokeyi, prokavkeyi FROM kom, pro WHERE komprokeyi = prokeyi AND (komkeyi, komkavkeyi) IN (");
    // These must hold before the comparisons below, because a text that isn't found gives npos,
    // the largest position, and would still count as coming after another.
    ASSERT_NE(element, std::string::npos);
    ASSERT_NE(tied, std::string::npos);
    ASSERT_NE(shared, std::string::npos);
    EXPECT_LT(element, tied);
    EXPECT_LT(tied, shared);
    // The search starts at the second part, so an earlier occurrence can't satisfy it.
    EXPECT_NE(sql.find("i1.iozvarkeyi <> 0", tied), std::string::npos);
    // Occurrences without a variant only in the part that joins every variant of the element.
    EXPECT_GT(sql.find(".iozvarkeyi = 0 AND", tied), shared);
    // Searched without the alias, so the conditions on i0 and i1 are both counted: one for each of
    // the two words.
    EXPECT_EQ(Occurrences(sql, "iozvarkeyi <> 0"), 2u);
    // The second word is tied to the object of the first in each part.
    EXPECT_EQ(Occurrences(sql, " AND i1.iozobjkeyi = i0.iozobjkeyi AND (i1.iozvarkeyi = i0.iozvarkeyi OR "
                               "i1.iozvarkeyi = 0)"),
              3u)
        << sql;
    // Again one for each word. The tie between the words ends in "= 0)" and so isn't counted here.
    EXPECT_EQ(Occurrences(sql, ".iozvarkeyi = 0 AND"), 2u);
    std::vector<std::u16string> words;
    for (int32_t i = 0; i < binds.GetCount(); ++i)
        words.push_back(U(binds.GetAt(i)));
    // The order has to follow the markers: entry 0 belongs to :5 and entry 1 to :6.
    EXPECT_EQ(words, (std::vector<std::u16string>{u"red", u"ch%"}));
}

TEST(SearchIndexSqlBuilderTest, WordsNeverReachTheText) {
    ZTObjArr kinds;
    kinds.Add(artKeyObj());
    ZTWStrArr binds;
    const std::string sql = A(SearchIndexSqlBuilder().BuildSources(kvtKeyObj(0), Terms({u"o'neil", u"x') OR 1=1 --"}),
                                                                   kinds, lanKeyObj(1), 1, binds));
    EXPECT_EQ(sql.find("neil"), std::string::npos) << sql;
    EXPECT_EQ(sql.find("OR 1=1"), std::string::npos) << sql;
    // The built text holds no quote at all, so no word can stand in it as a string literal.
    EXPECT_EQ(sql.find('\''), std::string::npos) << sql;
    ASSERT_EQ(binds.GetCount(), 2);
    EXPECT_EQ(U(binds.GetAt(0)), u"o'neil");
    // Quote, bracket and equals sign survive normalising and are harmless only as a bind value.
    // The blank at the end remains because it was still followed by hyphens when the ends were
    // trimmed.
    EXPECT_EQ(U(binds.GetAt(1)), u"x') or 1=1 ");
}

TEST(SearchIndexSqlBuilderTest, KindsChooseTypeSelectListAndSource) {
    struct Case {
        ZTObject *kind;
        const char *type;
        const char *selectList;
        // A piece of text that tells the sources apart: elements use the index query directly, the
        // other three kinds reach their elements through aez.
        const char *source;
    } cases[] = {
        {new proKeyObj(), "ioztyps = 170", "SELECT i0.iozobjkeyi, i0.iozvarkeyi\n", " (\nSELECT i0"},
        {new artKeyObj(), "ioztyps = 210", "SELECT i0.iozobjkeyi, i0.iozvarkeyi\n", "FROM aez WHERE (aezartkeyi"},
        {new prsKeyObj(), "ioztyps = 211", "SELECT i0.iozobjkeyi, i0.iozvarkeyi\n", "FROM aez WHERE (aezartkeyi"},
        {new aflKeyObj(), "ioztyps = 390", "SELECT i0.iozobjkeyi, i0.iozvarkeyi\n", "FROM aez WHERE (aezartkeyi"},
    };
    for (const Case &c : cases) {
        ZTObjArr kinds;
        // The list takes over the object created in the table and frees it at the end of the
        // round, so the pointer in the case must not be used afterwards.
        kinds.AddOwned(c.kind);
        ZTWStrArr binds;
        const std::string sql =
            A(SearchIndexSqlBuilder().BuildSources(kvtKeyObj(0), Terms({u"lamp"}), kinds, lanKeyObj(2), 1, binds));
        EXPECT_NE(sql.find(c.type), std::string::npos) << sql;
        EXPECT_NE(sql.find(c.selectList), std::string::npos) << sql;
        EXPECT_NE(sql.find(c.source), std::string::npos) << sql;
    }
    // Images and other classes have an index type but no source.
    EXPECT_EQ(SearchIndexSqlBuilder::IndexTypeOf(bldKeyObj()), 140);
    EXPECT_EQ(SearchIndexSqlBuilder::IndexTypeOf(lanKeyObj()), 0);
    // For images just the object key is selected, without the variant column that the kinds above
    // have.
    EXPECT_EQ(A(SearchIndexSqlBuilder::IndexSelectList(140)), "i0.iozobjkeyi");
    // Type 140 yields an empty text even though an inner query is passed in.
    EXPECT_EQ(A(SearchIndexSqlBuilder().BuildKindSource(140, ZTWString(u"SELECT 1"), 0)), "");
}

// Each word is lost in a different way: "-" is only punctuation, "%x" starts with a percent sign
// and "  " is only blanks.
TEST(SearchIndexSqlBuilderTest, NoSurvivingWordGivesNoSource) {
    ZTObjArr kinds;
    kinds.Add(proKeyObj());
    ZTWStrArr binds;
    binds.Add(ZTWString(u"stale"));
    EXPECT_TRUE(SearchIndexSqlBuilder()
                    .BuildSources(kvtKeyObj(0), Terms({u"-", u"%x", u"  "}), kinds, lanKeyObj(0), 1, binds)
                    .IsEmpty());
    // The list is emptied even when no source is built, so a bind left from an earlier call can't
    // end up without a marker.
    EXPECT_EQ(binds.GetCount(), 0);
    EXPECT_TRUE(SearchIndexSqlBuilder().BuildSources(kvtKeyObj(0), Terms({}), kinds, lanKeyObj(0), 1, binds).IsEmpty());
}

} // namespace search_index_sql_builder_test
