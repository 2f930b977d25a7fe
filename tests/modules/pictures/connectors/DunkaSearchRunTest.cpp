// The customer edition's searches on the customer's article and logo tables of the demo
// database: what they find, the keys they make and their bound.
#include "managers/proxies/DataBaseMgr.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/connectors/DunkaAttrType.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dunka_search_run_test {

using namespace picturetest;

// Runs DunkaPictCon2 against the demo database through the fake picture interface of
// ConnectorSession. A test fills the connector's own search data, calls GetSelectedPics and
// compares the keys found. The article search appends to the caller's array while the reference
// search empties it first, so the tests prepare their arrays differently. SQL access hangs on the
// interface's access pointer, which SetUp fills and some tests set to null to reach the failure
// paths.
class DunkaSearchRunTest : public ConnectorSession {
protected:
    void SetUp() override {
        ConnectorSession::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the code below would go on to use a missing interface.
        if (HasFatalFailure())
            return;
        // The fake interface starts with a null access pointer, and searches fail without one.
        pictures->access = DataBaseMgr(factory).GetSessionSQLAccess();
        ASSERT_NE(pictures->access, nullptr);
        dunka = std::make_unique<DunkaPictCon2>(pictures.get(), factory, ZTWString());
    }
    void TearDown() override {
        // The connector was given a raw pointer to the picture interface, which the base TearDown
        // destroys, so the connector has to go first.
        dunka.reset();
        ConnectorSession::TearDown();
    }
    // Sorts a copy, so that the expected lists do not depend on the order in which the database
    // returns rows. The caller's array keeps its order.
    std::vector<int32_t> Found(ZTKeyArr &keys) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i));
        std::sort(out.begin(), out.end());
        return out;
    }
    std::unique_ptr<DunkaPictCon2> dunka;
};

// The catalogue's attribute types, as the search dialog offers them: those of the reference
// systems named "KVX2", by system, read once.
TEST_F(DunkaSearchRunTest, TheAttributeTypesOfTheCataloguesReferenceSystemsAreReadOnce) {
    // A second catalogue system comes after the first; the system of another name stays out.
    Sql("INSERT INTO wfs_artrefsys (artrefsys, artrefbez, artrefkeycnt) VALUES (3, 'KVX2', 1)");
    // This type belongs to system 3, so it must not turn up in the list of system 1 that is
    // compared below.
    Sql("INSERT INTO wfs_artattd (artrefsys, artattid, srchkey, editkey, artattdisp, artattbez01, artattbez02, "
        "artattbez03) VALUES (3, 15402203, 0, 1, 'Size', 'Width', 'Height', 'Depth')");
    Sql("INSERT INTO wfs_artattm (artattid, artatttyp, artattcnt) VALUES (15402203, 2, 3)");
    Sql("INSERT INTO wfs_artattd (artrefsys, artattid, srchkey, editkey, artattdisp, artattbez01, artattbez02, "
        "artattbez03) VALUES (2, 15402204, 1, 1, 'Other', 'Other', '', '')");
    Sql("INSERT INTO wfs_artattm (artattid, artatttyp, artattcnt) VALUES (15402204, 1, 1)");
    // No load call comes before this: the getter itself reads the tables on first use.
    _RefSysAttrTypes *first = dunka->GetFirstAttributeTypes();
    ASSERT_NE(first, nullptr) << log.All();
    EXPECT_EQ(first->referenceSystem, 1);
    // A plain copy of the compared fields, so that the defaulted equality can check whole lists at
    // once.
    struct Type {
        int32_t id, search, edit, valueType, count;
        std::string display, first, second, third;
        bool operator==(const Type &) const = default;
    };
    const auto read = [](const _RefSysAttrTypes &system) {
        std::vector<Type> out;
        // A text may be null here, and building a std::string from null is undefined, so null
        // becomes an empty string.
        for (const auto &t : system.types)
            out.push_back({t->attributeId, t->searchKey, t->editKey, t->valueType, t->valueCount,
                           t->displayText.GetText() ? t->displayText.GetText() : "",
                           t->names[0].GetText() ? t->names[0].GetText() : "",
                           t->names[1].GetText() ? t->names[1].GetText() : "",
                           t->names[2].GetText() ? t->names[2].GetText() : ""});
        std::sort(out.begin(), out.end(), [](const Type &a, const Type &b) { return a.id < b.id; });
        return out;
    };
    EXPECT_EQ(read(*first), (std::vector<Type>{{15402201, 1, 0, 1, 1, "Colour", "Colour", "", ""},
                                               {15402202, 1, 0, 2, 1, "Capacity", "Litres", "", ""}}));
    // Read once: what the tables lose afterwards is still offered.
    Sql("DELETE FROM wfs_artattd");
    // Loading again succeeds without replacing anything. The same pointer comes back, so pointers
    // to the types that callers hold stay usable.
    EXPECT_EQ(dunka->LoadAttributeTypes(), 0);
    EXPECT_EQ(dunka->GetFirstAttributeTypes(), first);
    // What was read belongs to one connector. A second one goes to the emptied table and gets
    // null.
    DunkaPictCon2 other(pictures.get(), factory, ZTWString());
    EXPECT_EQ(other.GetFirstAttributeTypes(), nullptr) << "nothing left to read";
    // Without SQL access nothing is read.
    pictures->access = nullptr;
    // Needs a new connector, as the first would still answer from what it has read.
    DunkaPictCon2 cut(pictures.get(), factory, ZTWString());
    EXPECT_NE(cut.LoadAttributeTypes(), 0);
    EXPECT_EQ(cut.GetFirstAttributeTypes(), nullptr);
}

TEST_F(DunkaSearchRunTest, TheArticleSearchFindsByNameNumberAndAttributesWithBoundValues) {
    // The catalogue's own attribute types.
    _RefSysAttrTypes *types = dunka->GetFirstAttributeTypes();
    ASSERT_NE(types, nullptr) << log.All();
    _AttrType *colour = nullptr, *capacity = nullptr;
    // Whatever is not 15402201 lands in capacity, which works because system 1 has just the two
    // types 15402201 and 15402202.
    for (const auto &t : types->types)
        (t->attributeId == 15402201 ? colour : capacity) = t.get();
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(capacity, nullptr);
    // Conditions are joined with AND: capacity 2 alone finds 154021010 and 154021030, and adding
    // the name "tea" leaves 154021030. Likewise "kettle" finds two images by containment, while
    // "kett" with starts-with keeps only 154021020.
    const struct {
        const char *name;
        const char *pattern;
        const char *article;
        int32_t startsWith;
        _AttrType *attribute;
        const char *value;
        std::vector<int32_t> keys;
    } cases[] = {
        // The other reference system's kettle and the lid's image that is no article's stay out.
        {"any case", "kettle", "", 0, nullptr, "", {154021010, 154021020}},
        {"starts with", "kett", "", 1, nullptr, "", {154021020}},
        {"by number", "", "4713", 0, nullptr, "", {154021030}},
        {"a quote is only a value", "' OR 1=1 --", "", 0, nullptr, "", {}},
        {"by a text attribute", "", "", 0, colour, "red", {154021010}},
        {"a text attribute's quote is only a value", "", "", 0, colour, "red' OR 'a'='a", {}},
        {"by a number attribute", "", "", 0, capacity, "2", {154021010, 154021030}},
        {"name and attribute together", "tea", "", 0, capacity, "2", {154021030}},
    };
    // All cases share the connector's one search data object, so each sets every field that the
    // table varies; otherwise a value from the previous case would narrow the next search. The
    // null attribute of the plain cases removes an earlier condition.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DunkaSearchData &data = dunka->GetSearchData();
        data.SetSearchType(DunkaSearchData::kArticleSearch);
        data.SetName(ZTString(c.pattern));
        data.SetArticleNo(ZTString(c.article));
        data.SetStartsWith(c.startsWith);
        ASSERT_EQ(data.SetAttribute(c.attribute, ZTString(c.value)), 0);
        // A new array for each case, because the article search adds to what is already there.
        ZTKeyArr keys;
        ASSERT_EQ(dunka->GetSelectedPics(keys), 0) << log.All();
        EXPECT_EQ(Found(keys), c.keys);
    }
}

TEST_F(DunkaSearchRunTest, AtMostFiveHundredRowsAreTaken) {
    // k runs from 0 to 599, which makes 600 images of one article, 100 more than the bound lets
    // through.
    Sql("WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 599) "
        "INSERT INTO wfs_artimg SELECT 15403000 + k, 15402003, 1 FROM n");
    DunkaSearchData &data = dunka->GetSearchData();
    data.SetSearchType(DunkaSearchData::kArticleSearch);
    data.SetName(ZTString("teapot"));
    ZTKeyArr keys;
    // One key is there beforehand: 1 + 500 gives the 501 expected below, so the bound counts the
    // rows taken and not the size of the array.
    ASSERT_EQ(keys.Add(7), 0);
    ASSERT_EQ(dunka->GetSelectedPics(keys), 0) << log.All();
    // Added to what the array held.
    EXPECT_EQ(keys.GetCount(), 501);
    EXPECT_EQ(keys.GetAt(0), 7);
}

TEST_F(DunkaSearchRunTest, TheConfigurationFindsTheUsersWorkgroup) {
    ASSERT_EQ(dunka->Configure(nullptr), 0) << log.All();
    EXPECT_EQ(dunka->GetUserWorkgroup(), 14900901);
    // Without SQL access nothing is read.
    pictures->access = nullptr;
    DunkaPictCon2 other(pictures.get(), factory, ZTWString());
    // Configuring still succeeds without SQL access and leaves the workgroup 0, whereas a search
    // or loading the attribute types reports an error.
    ASSERT_EQ(other.Configure(nullptr), 0);
    EXPECT_EQ(other.GetUserWorkgroup(), 0);
}

// With the picture interface tracing, each search writes its opening and closing lines and the
// keys it found to the log; without, it writes nothing.
TEST_F(DunkaSearchRunTest, ATracedSearchLogsItsTypeItsResultAndTheKeysFound) {
    DunkaSearchData &data = dunka->GetSearchData();
    data.SetSearchType(2);
    data.SetName(ZTString("blue"));
    ZTKeyArr keys;
    // Drops whatever the log holds from the login and setup, so that the line count is the
    // search's own.
    log.ClearLines();
    ASSERT_EQ(dunka->GetSelectedPics(keys), 0) << log.All();
    EXPECT_EQ(log.lines.size(), 0u) << log.All();

    pictures->trace = true;
    // The array still holds the key of the first run. The log nevertheless shows count=1 and a
    // single key, because this search type empties the array first.
    ASSERT_EQ(dunka->GetSelectedPics(keys), 0) << log.All();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"DunkaPicCon2::GetSelectedPics(<KeyArr& rKeyArr>) GetSearchType()=2 {",
                                                   "DunkaPicCon2::SelectBef(<KeyArr& rKeyArr>) {",
                                                   "} 0=DunkaPicCon2::SelectBef() count=1", "rKeys:154008513"}));

    log.ClearLines();
    data.SetSearchType(DunkaSearchData::kArticleSearch);
    data.SetName(ZTString("kettle"));
    ZTKeyArr articles;
    ASSERT_EQ(dunka->GetSelectedPics(articles), 0) << log.All();
    // Must be fatal, since the expected log line reads entries 0 and 1.
    ASSERT_EQ(articles.GetCount(), 2);
    // The key line follows the array's order, which is not fixed, so it is built from the array
    // instead of being written out.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "DunkaPicCon2::GetSelectedPics(<KeyArr& rKeyArr>) GetSearchType()=0 {",
                             "DunkaPicCon2::SelectArticleBef(<KeyArr& rKeyArr>) {", "} 0=DunkaPicCon2::SelectArticleBef()",
                             "rKeys:" + std::to_string(articles.GetAt(0)) + "," + std::to_string(articles.GetAt(1))}));
    pictures->trace = false;
}

TEST_F(DunkaSearchRunTest, WithoutSqlAccessTheSearchFails) {
    pictures->access = nullptr;
    ZTKeyArr keys;
    // The error comes back as a nonzero result, and no key is added.
    EXPECT_NE(dunka->GetSelectedPics(keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(DunkaSearchRunTest, TheReferenceSearchMakesKeysOfIdAndTypeAndHonoursTheVlList) {
    // The blue logo is withdrawn in VL 12.
    const struct {
        const char *name;
        int32_t type, vl;
        const char *pattern;
        std::vector<int32_t> keys;
    } cases[] = {
        // The old logo is not valid; the sun's variants have no reference system.
        {"logos of both types", 2, 0, "logo", {154008502, 154008513}},
        {"withdrawn in the VL", 2, 12, "logo", {154008502}},
        {"one type only", 1, 0, "logo", {}},
        {"by name", 2, 0, "blue", {154008513}},
        {"every valid logo with a reference system", 2, 0, "", {154008502, 154008513}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DunkaSearchData &data = dunka->GetSearchData();
        data.SetSearchType(c.type);
        // Set in every case, because the 12 of the second case would otherwise still hide the blue
        // logo in the later ones.
        data.SetVL(c.vl);
        data.SetName(ZTString(c.pattern));
        ZTKeyArr keys;
        ASSERT_EQ(keys.Add(99), 0); // emptied first
        ASSERT_EQ(dunka->GetSelectedPics(keys), 0) << log.All();
        EXPECT_EQ(Found(keys), c.keys);
    }
}

} // namespace dunka_search_run_test
