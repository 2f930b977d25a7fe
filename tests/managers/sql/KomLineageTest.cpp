// The component lineage lookups on the recording cursor: the chain of source components (the
// nearer source first, a repeated key stopping the walk with an error), the counterparts whose
// element column must be a column of pro, and the placed components of a document.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/sql/KomPoliInfoArr.h"
#include "managers/sql/KomPredecessorInfo.h"
#include "managers/sql/KomPredecessorInfoArr.h"
#include "managers/sql/SimpleKomMgr.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kom_lineage_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// Checks the lineage lookups of SimpleKomMgr by the statements they send and by what they make of
// prepared rows. Replies are queued on the cursor before a load, which uses them in order; the
// recorded texts and binds are compared afterwards. The loads treat the caller's array differently
// when they find nothing or fail, so several tests fill it beforehand to show whether it is
// emptied, kept or extended.
constexpr int32_t kRepeatedKey = ZTErr::HSH_DUPKEY; // what the chain guard gives for a key met twice

// One step of the walk: the copy, its element variant, the source element and component.
Row Step(int64_t copy, int64_t sourceElement, int64_t sourceComponent, int64_t sourceVariant, const char *name) {
    // The cells are read by position, so their order has to stay. The fixed 7s are variant keys;
    // the one after sourceElement goes with it into the binds of the next step.
    return Row{copy,
               int64_t{7},
               int64_t{7},
               sourceElement,
               int64_t{7},
               sourceComponent,
               sourceVariant,
               std::string(name),
               std::string("element"),
               std::string("catalogue")};
}

TEST(KomLineageTest, PredecessorChainFollowsSourcesAndStopsOnARepeat) {
    {
        RecordingCursor cursor;
        // A component without a source ends the chain at once: one statement, no infos and
        // success.
        cursor.Queue(Reply{});
        SimpleKomMgr mgr(&cursor, nullptr);
        KomPredecessorInfoArr infos;
        ASSERT_EQ(mgr.LoadPredecessorChain(proKeyObj(5, 7), komKeyObj(60, 7), infos), 0);
        EXPECT_EQ(infos.GetCount(), 0);
        ASSERT_EQ(cursor.statements.size(), 1u);
        EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 5", "int 7", "int 60"}));
    }
    {
        // Stored data in which 61 is the source of every component: the walk goes 60 -> 61, then
        // meets 61 again and stops with an error instead of running forever.
        RecordingCursor cursor;
        // The same row answers both steps. The first run, for 60, names 61 as the source and adds
        // an info; the second, for 61, adds another and names 61 again, which the guard refuses.
        cursor.Queue(Reply{{Step(60, 6, 61, 0, "source")}});
        SimpleKomMgr mgr(&cursor, nullptr);
        KomPredecessorInfoArr infos;
        EXPECT_EQ(mgr.LoadPredecessorChain(proKeyObj(5, 7), komKeyObj(60, 7), infos), kRepeatedKey);
        // The infos gathered before the error stay in the array, including the one from the step
        // that met the repeat.
        ASSERT_EQ(infos.GetCount(), 2);
        EXPECT_EQ(infos[0].component.komkeyi, 60);
        EXPECT_EQ(infos[0].elementVariant, 7);
        EXPECT_EQ(std::u16string(infos[0].componentName.GetText(), size_t(infos[0].componentName.GetLength())),
                  u"source");
        EXPECT_EQ(std::u16string(infos[0].catalogName.GetText(), size_t(infos[0].catalogName.GetLength())),
                  u"catalogue");
        ASSERT_EQ(cursor.statements.size(), 1u) << "one statement serves every step";
        EXPECT_EQ(cursor.statements[0].sql.rfind("SELECT /*+ Ordered */       copykom.komkeyi", 0), 0u);
        // The recorded binds are those of the last step: source element 6, its variant 7 and
        // source component 61, in place of the 5, 7 and 60 of the start. The source component's
        // own variant, 0 in the row, is not bound.
        EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 6", "int 7", "int 61"}));
    }
}

TEST(KomLineageTest, CounterpartsTakeOnlyColumnsOfTheElementTable) {
    // A column name cannot be a bind variable, so it is written into the statement text and has to
    // be checked against the columns of pro first. The name must match as a whole: "prospli;"
    // begins with a real column and is still refused.
    const std::string prefix = "p2.prokatkeyi = p1.prokatkeyi AND p2.";
    struct Case {
        const char *column;
        int32_t rc;
        const char *compared; // column written into the statement, null when refused
    };
    const std::vector<Case> cases = {
        {"", 0, "prospli"},
        {"provf5c", 0, "provf5c"},
        {"nosuchcolumn", ZTErr::DAT_INVAL, nullptr},
        {"prospli = p1.prospli OR 1 = 1 OR p2.prospli", ZTErr::DAT_INVAL, nullptr},
        {"prospli;", ZTErr::DAT_INVAL, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        RecordingCursor cursor;
        SimpleKomMgr mgr(&cursor, nullptr);
        ZTObjArr rows;
        // A key left in the array shows that it is emptied on success without rows and on refusal
        // alike.
        rows.Add(komKeyObj(1, 1));
        EXPECT_EQ(mgr.LoadCounterparts(60, 3, 9, ZTString(c.column), rows), c.rc);
        EXPECT_EQ(rows.GetCount(), 0);
        // A refused column must end the call before anything reaches the cursor.
        if (!c.compared) {
            EXPECT_TRUE(cursor.statements.empty());
            continue;
        }
        ASSERT_EQ(cursor.statements.size(), 1u);
        // The same column has to stand on both sides of the comparison, for example p2.provf5c =
        // p1.provf5c.
        const std::string field = c.compared;
        EXPECT_NE(cursor.statements[0].sql.find(prefix + field + " = p1." + field + " AND"), std::string::npos)
            << cursor.statements[0].sql;
        EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 60", "int 3", "int 9"}));
    }
}

TEST(KomLineageTest, PlacedKeysOfADocument) {
    RecordingCursor cursor;
    // One row feeds both arrays: 60 and 7 become the component key, 5 and 7 the element key, so
    // equal indexes belong together.
    cursor.Queue(Reply{{Row{int64_t{60}, int64_t{7}, int64_t{5}, int64_t{7}}}});
    SimpleKomMgr mgr(&cursor, nullptr);
    ZTObjArr components;
    ZTObjArr elements;
    ASSERT_EQ(mgr.LoadPlacedKeysByDok(dokKeyObj(50, 7), components, elements), 0);
    ASSERT_EQ(components.GetCount(), 1);
    ASSERT_EQ(elements.GetCount(), 1);
    EXPECT_EQ(static_cast<komKeyObj *>(components.GetAt(0))->komkeyi, 60);
    EXPECT_EQ(static_cast<proKeyObj *>(elements.GetAt(0))->prokeyi, 5);
    // The prosnei and prosnli conditions test whether two ranges overlap: an element from 3 to 5
    // meets a document from 4 to 8, as 3 <= 8 and 5 >= 4, while one from 9 to 10 fails on 9 <= 8.
    // Components with variant 0 count for every variant of their element. Only the document key is
    // bound; its variant is compared through dokkavkeyi.
    EXPECT_EQ(cursor.statements[0].sql,
              "SELECT komkeyi, komkavkeyi, prokeyi, prokavkeyi FROM kom, pro, dok WHERE komprokeyi = prokeyi AND "
              "(komkavkeyi = prokavkeyi OR komkavkeyi = 0) AND prokavkeyi = dokkavkeyi AND prosnei <= doksnli AND "
              "prosnli >= doksnei AND komplas != 0 AND komdokkeyi = dokkeyi AND (komtyps != 1 OR komlf1i != 0) AND "
              "dokkeyi = :1");
    // The first statement has to go, or the check for no statement below would see it. Document
    // key 0 is answered without the database, and both arrays come back empty.
    cursor.statements.clear();
    ASSERT_EQ(mgr.LoadPlacedKeysByDok(dokKeyObj(0, 7), components, elements), 0);
    EXPECT_EQ(components.GetCount(), 0);
    EXPECT_EQ(elements.GetCount(), 0);
    EXPECT_TRUE(cursor.statements.empty());
}

// The infos of several elements come from one IN list of their distinct keys and are appended
// to what the array holds; a failing read empties it.
TEST(KomLineageTest, PredecessorInfosAppendAndFailEmpty) {
    // Key 5 comes twice with different variants. The list is built from the element keys alone, so
    // it reads 5, 6.
    ZTObjArr elements;
    for (const auto &[key, variant] : std::vector<std::pair<int32_t, int32_t>>{{5, 7}, {6, 0}, {5, 0}})
        elements.Add(proKeyObj(key, variant));
    RecordingCursor cursor;
    cursor.Queue(
        Reply{{Row{int64_t{60}, int64_t{7}, int64_t{7}, std::string("kom"), std::string("pro"), std::string("kat")}}});
    SimpleKomMgr mgr(&cursor, nullptr);
    KomPredecessorInfoArr infos;
    // This entry has to survive at index 0, with the row read placed behind it at index 1.
    infos.Add(KomPredecessorInfo());
    ASSERT_EQ(mgr.LoadPredecessorInfos(elements, infos), 0);
    ASSERT_EQ(infos.GetCount(), 2);
    EXPECT_EQ(infos[1].component.komkeyi, 60);
    EXPECT_EQ(std::u16string(infos[1].elementName.GetText(), size_t(infos[1].elementName.GetLength())), u"pro");
    ASSERT_EQ(cursor.statements.size(), 1u);
    EXPECT_NE(cursor.statements[0].sql.find("WHERE copypro.prokeyi IN ( 5, 6 ) AND copypro.prokavkeyi IS NOT NULL"),
              std::string::npos);

    Reply broken{
        {Row{int64_t{60}, int64_t{7}, int64_t{7}, std::string("kom"), std::string("pro"), std::string("kat")}}};
    // The statement itself runs and the error comes only while fetching, after the load has
    // started on its result.
    broken.failAtFetch = 0;
    broken.fetchError = ZTErr::SQL_CMDINVAL;
    cursor.Queue(broken);
    EXPECT_EQ(mgr.LoadPredecessorInfos(elements, infos), ZTErr::SQL_CMDINVAL);
    // The two infos from before the call are lost as well, so a caller who collects over several
    // calls cannot rely on the earlier ones after an error.
    EXPECT_EQ(infos.GetCount(), 0);
}

// Variant rows first, then master rows whose variant keys are 0; nothing found leaves the
// caller's array as it was.
TEST(KomLineageTest, PoliInfosOfVariantAndMasterRows) {
    ZTObjArr elements;
    elements.Add(proKeyObj(5, 7));
    RecordingCursor cursor;
    // The replies match the two statements in order. A variant row carries both variant keys: 60/7
    // refers to 61/7 with check 3. A master row has three columns only, 60, 62 and 4.
    cursor.Queue(Reply{{Row{int64_t{60}, int64_t{7}, int64_t{61}, int64_t{7}, int64_t{3}}}});
    cursor.Queue(Reply{{Row{int64_t{60}, int64_t{62}, int64_t{4}}}});
    SimpleKomMgr mgr(&cursor, nullptr);
    KomPoliInfoArr infos;
    ASSERT_EQ(mgr.LoadPoliInfos(elements, infos), 0);
    ASSERT_EQ(infos.GetCount(), 2);
    EXPECT_EQ(std::vector<int32_t>({infos[0].component.komkavkeyi, infos[0].referred.komkeyi, infos[0].check}),
              (std::vector<int32_t>{7, 61, 3}));
    EXPECT_EQ(std::vector<int32_t>({infos[1].component.komkavkeyi, infos[1].referred.komkeyi,
                                    infos[1].referred.komkavkeyi, infos[1].check}),
              (std::vector<int32_t>{0, 62, 0, 4}));
    ASSERT_EQ(cursor.statements.size(), 2u);
    // Both variant keys are fixed to 0 by the condition, so they are not selected and the load has
    // to set them to 0 itself.
    EXPECT_EQ(cursor.statements[1].sql, "SELECT cur.komkeyi, ori.komkeyi, ori.komchki FROM kom cur, kom ori  WHERE "
                                        "cur.komprokeyi IN ( 5 ) AND cur.komkavkeyi = 0 AND ori.komkavkeyi = 0 AND "
                                        "ori.komkeyi = cur.kompoli");
    // With no replies queued both statements find nothing, and the two infos from the first load
    // must still be there.
    RecordingCursor empty;
    SimpleKomMgr none(&empty, nullptr);
    ASSERT_EQ(none.LoadPoliInfos(elements, infos), 0);
    EXPECT_EQ(infos.GetCount(), 2);
}

} // namespace kom_lineage_test
