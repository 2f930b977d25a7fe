// The customer edition's search statements: every value from the search data as a bound
// placeholder, upper-cased for the case-blind comparison of the database in use.
#include "modules/pictures/connectors/DunkaAttrType.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "modules/pictures/connectors/DunkaSearchData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dunka_search_sql_test {

// Checks the SQL text and the bind list that the static builders of DunkaPictCon2 make from search
// data, without a connector or a database. The article statement is this head, then the optional
// conditions, then the tail, and it is compared whole, so even the double space after WHERE
// counts. Names and attribute values travel in the bind list in placeholder order, while numbers
// such as the article number and the keys stand in the text itself.
const std::string kArticleHead = "SELECT obj2.glbbldid, obj.glbartid, obj.artrefsys, obj.artrefkey01, obj.artrefkey02, "
                                 "obj.artbezdisp, obj.artbezsrch FROM wfs_artbas obj, wfs_artimg obj2 WHERE  "
                                 "obj.artrefsys = 1";
// Joins the images to their articles. The object type keeps out images whose object is not an
// article but has the same id.
const std::string kArticleTail = " AND obj.glbartid = obj2.glbobjid AND obj2.glbobjtyp = 1 ";

// Each bind must hold a text, since a std::string cannot be built from null.
std::vector<std::string> Texts(const std::vector<ZTString> &binds) {
    std::vector<std::string> out;
    for (const ZTString &b : binds)
        out.emplace_back(b.GetText());
    return out;
}

TEST(DunkaSearchSql, TheArticleSearchBindsItsNameAndTakesOnlyADigitArticleNumber) {
    // The article number is written into the statement unquoted, so a value with any other
    // character is dropped whole, not cut down to its leading 47. For the name, "kettle" with
    // ignore-case becomes "%KETTLE%" and "Ket" with starts-with becomes "Ket%". "O'Brien%" already
    // ends in a percent sign and gets no second one.
    const struct {
        const char *name;
        const char *article;
        const char *pattern;
        int32_t ignoreCase, startsWith;
        const char *kind;
        std::string middle;
        std::vector<std::string> binds;
    } cases[] = {
        {"nothing", "", "", 1, 0, "Oracle", "", {}},
        {"digits", "4711", "", 1, 0, "Oracle", " AND obj.artrefkey01 = 4711", {}},
        {"no digits stay out", "47' OR 1=1 --", "", 1, 0, "Oracle", "", {}},
        {"name, case-blind", "", "kettle", 1, 0, "Oracle", " AND NLS_UPPER(obj.artbezsrch) LIKE :1", {"%KETTLE%"}},
        {"on Sybase", "", "kettle", 1, 0, "Sybase", " AND upper(obj.artbezsrch) LIKE :1", {"%KETTLE%"}},
        {"starts with, case kept", "", "Ket", 0, 1, "Oracle", " AND obj.artbezsrch LIKE :1", {"Ket%"}},
        {"quotes stay in the value", "", "O'Brien%", 0, 0, "Oracle", " AND obj.artbezsrch LIKE :1", {"%O'Brien%"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DunkaSearchData data;
        data.SetArticleNo(ZTString(c.article));
        data.SetName(ZTString(c.pattern));
        data.SetIgnoreCase(c.ignoreCase);
        data.SetStartsWith(c.startsWith);
        ZTString sql;
        std::vector<ZTString> binds;
        // The first argument is the reference system, found again as "artrefsys = 1" in the head.
        // The database kind picks the upper-casing function: NLS_UPPER for Oracle, upper for
        // Sybase.
        DunkaPictCon2::BuildArticleSelect(1, data, ZTString(c.kind), sql, binds);
        EXPECT_EQ(std::string(sql.GetText()), kArticleHead + c.middle + kArticleTail);
        EXPECT_EQ(Texts(binds), c.binds);
    }
}

TEST(DunkaSearchSql, AnAttributeConditionBindsTheValuesItsTypeDeclares) {
    // The search data keeps the pointer to the type, so both types are declared outside the loop
    // and outlive each case's data.
    _AttrType colour;
    colour.attributeId = 17;
    colour.valueType = 1;
    colour.valueCount = 2;
    _AttrType weight;
    weight.attributeId = 18;
    weight.valueType = 2;
    // One more than the two number columns used: the condition stops at attvaln02, and the value
    // is bound twice, not three times.
    weight.valueCount = 3;
    // The value type picks the column family, and the count says how many columns are compared,
    // each with its own bind of the same value. A percent sign in a text value turns "=" into
    // "like".
    const struct {
        const char *name;
        _AttrType *type;
        const char *value;
        std::string condition;
        std::vector<std::string> binds;
    } cases[] = {
        {"text values", &colour, "red",
         " ( AtvMgtObj.artattid = 17 AND AtvMgtObj.attvalt01s =  :2  AND AtvMgtObj.attvalt02s = :3 ) ",
         {"%KETTLE%", "red", "red"}},
        {"a text pattern", &colour, "re%",
         " ( AtvMgtObj.artattid = 17 AND AtvMgtObj.attvalt01s like :2  AND AtvMgtObj.attvalt02s like :3 ) ",
         {"%KETTLE%", "re%", "re%"}},
        {"numbers use two columns", &weight, "5",
         " ( AtvMgtObj.artattid = 18 AND AtvMgtObj.attvaln01 = :2 AND AtvMgtObj.attvaln02 = :3) ",
         {"%KETTLE%", "5", "5"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DunkaSearchData data;
        // The name takes :1, so the attribute's placeholders have to start at :2. This shows that
        // the numbering carries on across conditions.
        data.SetName(ZTString("kettle"));
        ASSERT_EQ(data.SetAttribute(c.type, ZTString(c.value)), 0);
        ZTString sql;
        std::vector<ZTString> binds;
        DunkaPictCon2::BuildArticleSelect(3, data, ZTString("Oracle"), sql, binds);
        const std::string expected =
            " AND NLS_UPPER(obj.artbezsrch) LIKE :1 AND obj.glbartid IN ( SELECT AtvRefObj.glbartid FROM "
            "wfs_artatvref AtvRefObj, wfs_artatvmgt AtvMgtObj WHERE AtvRefObj.artrefsys = 3 AND AtvRefObj.atvid = "
            "AtvMgtObj.atvid AND AtvRefObj.artattid = AtvMgtObj.artattid AND (" +
            c.condition + ")) ";
        const std::string text(sql.GetText());
        // Searches for the part instead of comparing the whole, as the head and tail are checked
        // by the test before.
        EXPECT_NE(text.find(expected), std::string::npos) << text;
        EXPECT_EQ(Texts(binds), c.binds);
    }
}

TEST(DunkaSearchSql, TheReferenceSearchFillsItsListsAndBindsTheUpperCasedPattern) {
    // Search type 1 stands for reference type 1, and search type 2 for 2 and 3. VL 0 is in the
    // list in both cases, and a chosen VL such as 12 is added to it.
    const struct {
        int32_t type, vl;
        const char *name;
        const char *types, *vls;
        std::vector<std::string> binds;
    } cases[] = {
        {1, 0, "", "1", "0", {}},
        {2, 12, "logo", "2, 3", "0, 12", {"%LOGO%"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        DunkaSearchData data;
        data.SetSearchType(c.type);
        data.SetVL(c.vl);
        // Case-blindness is off, yet "logo" is still bound as "%LOGO%": this statement upper-cases
        // its pattern regardless of the setting.
        data.SetIgnoreCase(0);
        data.SetName(ZTString(c.name));
        ZTString sql;
        std::vector<ZTString> binds;
        DunkaPictCon2::BuildReferenceSelect(data, sql, binds);
        const std::string text(sql.GetText());
        EXPECT_NE(text.find(std::string("s.vlnum IN (") + c.vls + ")"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("m2.reftype IN (") + c.types + ")"), std::string::npos) << text;
        // Any "<" fails here, so a list marker in angle brackets that was left unfilled would
        // show.
        EXPECT_EQ(text.find("<"), std::string::npos) << text;
        // The name condition and its bind must appear together or not at all; an empty name gives
        // neither.
        EXPECT_EQ(text.find("LIKE :1") != std::string::npos, !c.binds.empty()) << text;
        EXPECT_EQ(Texts(binds), c.binds);
    }
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(3), 0);
    ASSERT_EQ(keys.Add(14), 0);
    // Keys keep the array's order, and the spaces at both ends let the list be put straight into a
    // statement.
    EXPECT_EQ(std::string(DunkaPictCon2::FormatInList(keys).GetText()), " IN ( 3, 14 ) ");
}

} // namespace dunka_search_sql_test
