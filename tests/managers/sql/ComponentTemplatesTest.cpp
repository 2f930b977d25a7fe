// The component-template, component-article and kdc classes: statement texts and binds on the
// recording cursor, the guards of the article loads, and on the stand-in database one template
// for several variant types, the master rows with variant rows, the appending template load and
// the kdc insert that reports a key only for a row that is in the database.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/kazData.h"
#include "datamodel/kdcData.h"
#include "datamodel/komData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/sdsData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimpleKazMgr.h"
#include "managers/sql/SimpleKdcMgr.h"
#include "managers/sql/SimpleKypMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace component_templates_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using Strings = std::vector<std::string>;

TEST(ComponentTemplatesTest, StatementTextsAndBinds) {
    using Case = mgrtest::SingleStatementCase;
    // The cases share this array as their output; the statements are compared here, not the loaded
    // rows.
    ZTObjArr out;
    const std::string kdc = ColumnList(kdcData(), "kdc");
    ZTObjArr components;
    // Key 9 is added twice and before 3, so the expected "IN ( 3, 9 )" shows both sorting and
    // removal of duplicates. The 7 in the key objects takes no part in the statements.
    for (int32_t k : {9, 3, 9})
        components.Add(komKeyObj(k, 7));
    // The four kdc loads by document supply the kdctyps value 160 themselves; the caller passes
    // the object and variant keys. The type in front of each bind counts as well: kdctyps and
    // kdcspns are bound as short, the keys as int. Texts are compared in full, so a trailing blank
    // such as the one after ":4" belongs to the expectation.
    const std::vector<Case> cases = {
        {"kyp LoadByVgb",
         [&](SQLAccess *a) { return SimpleKypMgr(a, nullptr).LoadByVgb(vgbKeyObj(70), out); },
         "SELECT /*+ INDEX(kyp kyp_i2) */ " + ColumnList(kypData(), "kyp") + " FROM kyp WHERE kypvgbkeyi = :1",
         {"int 70"}},
        {"kyp DeleteByVgb",
         [&](SQLAccess *a) { return SimpleKypMgr(a, nullptr).DeleteByVgb(vgbKeyObj(70)); },
         "DELETE /*+ INDEX(kyp kyp_i2) */ FROM kyp WHERE kypvgbkeyi = :1",
         {"int 70"}},
        {"kyp LoadKeysWithVariantRows",
         [&](SQLAccess *a) { return SimpleKypMgr(a, nullptr).LoadKeysWithVariantRows(vgbKeyObj(70), out); },
         "SELECT /*+ INDEX(kyp kyp_i2) */ K1.kypkeyi, K1.kypkvtkeyi FROM kyp K1 WHERE K1.kypkvtkeyi = 0 AND "
         "K1.kypvgbkeyi = :1 AND EXISTS (SELECT 1 FROM kyp K2 WHERE K2.kypkeyi = K1.kypkeyi AND K2.kypkvtkeyi != 0 )",
         {"int 70"}},
        {"kaz LoadByKomKeys",
         [&](SQLAccess *a) { return SimpleKazMgr(a, nullptr).LoadByKomKeys(components, out); },
         "SELECT /*+ INDEX(kaz PK_KAZ) */ " + ColumnList(kazData()) + " FROM kaz WHERE kazkomkeyi IN ( 3, 9 )",
         {}},
        {"kaz LoadByKom",
         [&](SQLAccess *a) { return SimpleKazMgr(a, nullptr).LoadByKom(komKeyObj(9, 7), out); },
         "SELECT " + ColumnList(kazData(), "kaz") + " FROM kaz WHERE kazkomkeyi = :1",
         {"int 9"}},
        {"kaz DeleteByKom",
         [&](SQLAccess *a) { return SimpleKazMgr(a, nullptr).DeleteByKom(komKeyObj(9, 7)); },
         "DELETE FROM kaz WHERE kazkomkeyi = :1",
         {"int 9"}},
        {"kdc LoadByDvaAfterPage",
         [&](SQLAccess *a) { return SimpleKdcMgr(a, nullptr).LoadByDvaAfterPage(dvaKeyObj(40), kavKeyObj(7), 3, out); },
         "SELECT " + kdc + " FROM kdc WHERE kdcobjkeyi = :1 AND kdcvarkeyi = :2 AND kdctyps = :3 AND kdcspns > :4 ",
         {"int 40", "int 7", "short 160", "short 3"}},
        {"kdc LoadByDvaSds",
         [&](SQLAccess *a) {
             // The same two keys as in the page load, but the last condition is now equality on
             // kdcsdskeyi, bound as int and not as short.
             return SimpleKdcMgr(a, nullptr).LoadByDvaSds(dvaKeyObj(40), kavKeyObj(7), sdsKeyObj(9), out);
         },
         "SELECT " + kdc + " FROM kdc WHERE kdcobjkeyi = :1 AND kdcvarkeyi = :2 AND kdctyps = :3 AND kdcsdskeyi = :4",
         {"int 40", "int 7", "short 160", "int 9"}},
        {"kdc LoadByDva",
         [&](SQLAccess *a) { return SimpleKdcMgr(a, nullptr).LoadByDva(dvaKeyObj(40), kavKeyObj(7), out); },
         "SELECT " + kdc + " FROM kdc WHERE kdcobjkeyi = :1 AND kdcvarkeyi = :2 AND kdctyps = :3",
         {"int 40", "int 7", "short 160"}},
        {"kdc LoadByDvf",
         [&](SQLAccess *a) { return SimpleKdcMgr(a, nullptr).LoadByDvf(dvfKeyObj(30), out); },
         "SELECT " + kdc +
             " FROM kdc, dvf WHERE dvfkeyi = :1 AND kdcobjkeyi = dvfdvakeyi AND kdcvarkeyi = dvfkavkeyi AND kdctyps "
             "= :2",
         {"int 30", "short 160"}},
    };
    // The lambdas run here, not where the table is built; the objects they capture by reference
    // must live until this call returns.
    mgrtest::ExpectSingleStatements(cases);
}

// A zero component reads and deletes nothing; a template row without document template is refused.
TEST(ComponentTemplatesTest, GuardsSendNothing) {
    RecordingCursor recording;
    ZTObjArr out;
    // The array starts with an entry so that the count of 0 below shows the guard emptying it. A
    // caller never sees old rows after a load for component 0.
    out.Add(kazKeyObj(1, 2, 3));
    EXPECT_EQ(SimpleKazMgr(&recording, nullptr).LoadByKom(komKeyObj(0, 7), out), 0);
    EXPECT_EQ(out.GetCount(), 0);
    // Deleting for component 0 counts as success, while the insert below reports an error: there
    // is nothing to delete, but a row without its vgb key can't be stored.
    EXPECT_EQ(SimpleKazMgr(&recording, nullptr).DeleteByKom(komKeyObj(0, 7)), 0);
    EXPECT_EQ(SimpleKypMgr(&recording, nullptr).InsertChecked(kypData()), VESKNGERR_VGB_NOT_IN_DB);
    EXPECT_TRUE(recording.statements.empty());
}

class ComponentTemplatesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {};

// Builds a template without a variant type, since InsertForVariantTypes takes the types from its
// own array. Key 0 asks for a new key; any other key is used as given.
kypData Template(int32_t key, int32_t vgb) {
    kypData row;
    row.kypkeyi = key;
    row.kypvgbkeyi = vgb;
    row.kypbezc = ZTWString(u"template");
    return row;
}

// Three variant types share one new key; a template with its own key keeps it; only masters
// with variant rows are listed; the template load appends to what the array holds.
TEST_F(ComponentTemplatesDatabaseTest, TemplatesForVariantTypes) {
    SimpleKypMgr mgr(cursor.get(), nullptr);
    ZTObjArr types;
    // Type 0 makes the master row, the one with kypkvtkeyi = 0 that LoadKeysWithVariantRows
    // searches for; 4 and 5 make its variant rows.
    for (int32_t t : {0, 4, 5})
        types.Add(kvtKeyObj(t));
    ZTObjArr keys;
    ASSERT_EQ(mgr.InsertForVariantTypes(Template(0, 70), types, keys), 0) << m_log.All();
    // One key object comes back for each variant type, in this case three.
    ASSERT_EQ(keys.GetCount(), 3);
    // The new key is generated by the database side and read from the first entry; the count below
    // proves that all three rows carry it.
    const int32_t shared = static_cast<kypKeyObj *>(keys.GetAt(0))->kypkeyi;
    EXPECT_NE(shared, 0);
    EXPECT_EQ(Count("SELECT count(*) FROM kyp WHERE kypkeyi = " + std::to_string(shared)), 3);
    ZTObjArr one;
    // Template 900 gets a master row and no variant rows, so it must be missing from the list of
    // masters below.
    one.Add(kvtKeyObj(0));
    keys.Reset(0);
    ASSERT_EQ(mgr.InsertForVariantTypes(Template(900, 70), one, keys), 0) << m_log.All();
    EXPECT_EQ(static_cast<kypKeyObj *>(keys.GetAt(0))->kypkeyi, 900);

    ZTObjArr masters;
    // An entry put in beforehand shows that the load appends: it stays at position 0, and the one
    // match, the shared key, follows at position 1.
    masters.Add(kypKeyObj(1, 1));
    ASSERT_EQ(mgr.LoadKeysWithVariantRows(vgbKeyObj(70), masters), 0) << m_log.All();
    ASSERT_EQ(masters.GetCount(), 2);
    EXPECT_EQ(static_cast<kypKeyObj *>(masters.GetAt(1))->kypkeyi, shared);
    EXPECT_EQ(static_cast<kypKeyObj *>(masters.GetAt(1))->kypkvtkeyi, 0);

    ZTObjArr rows;
    rows.Add(Template(1, 1));
    ASSERT_EQ(mgr.LoadByVgb(vgbKeyObj(70), rows), 0) << m_log.All();
    // One row was there before, three belong to the shared key and one to template 900, which
    // makes five. A caller who wants just the loaded rows has to empty the array first.
    EXPECT_EQ(rows.GetCount(), 5);
    EXPECT_EQ(static_cast<kypData *>(rows.GetAt(0))->kypkeyi, 1);
}

// The key object names the inserted row; an insert that fails leaves it cleared.
TEST_F(ComponentTemplatesDatabaseTest, KdcInsertReportsOnlyAnInsertedKey) {
    SimpleKdcMgr mgr(cursor.get(), nullptr);
    kdcData row;
    row.kdcobjkeyi = 40;
    row.kdctyps = 160;
    row.kdcvarkeyi = 7;
    row.kdcspns = 4;
    // The numbers 55 and 66 are placeholders that must not survive the call, whether the insert
    // works or fails.
    kdcKeyObj key(55, 66);
    ASSERT_EQ(mgr.InsertReturningKey(row, key), 0) << m_log.All();
    EXPECT_NE(key.kdckeyi, 0);
    // The row was inserted without an sds key, so the second key part comes back as 0 instead of
    // the old 66.
    EXPECT_EQ(key.kdcsdskeyi, 0);
    kdcData loaded;
    // Loading by the reported key proves that it names the stored row and was not just filled with
    // some number.
    ASSERT_EQ(mgr.LoadByKey(key, loaded), 0);
    EXPECT_EQ(loaded.kdcspns, 4);

    kdcData twin(row);
    // The copy gets the key of the row already stored, so its insert collides with that row and
    // fails.
    twin.kdckeyi = key.kdckeyi;
    kdcKeyObj failed(55, 66);
    EXPECT_NE(mgr.InsertReturningKey(twin, failed), 0);
    // Both parts are cleared on failure; a caller can't mistake the old 55 and 66 for an inserted
    // row.
    EXPECT_EQ(failed.kdckeyi, 0);
    EXPECT_EQ(failed.kdcsdskeyi, 0);

    ZTObjArr after;
    ASSERT_EQ(mgr.LoadKeysByDvaAfterPage(dvaKeyObj(40), kavKeyObj(7), 3, after), 0) << m_log.All();
    // The stored row has page 4, which is greater than 3. The count of one also shows that the
    // failed copy left nothing behind.
    EXPECT_EQ(after.GetCount(), 1);
    ASSERT_EQ(mgr.LoadKeysByDvaAfterPage(dvaKeyObj(40), kavKeyObj(7), 4, after), 0) << m_log.All();
    // The comparison is strict, so page 4 is not after page 4. The array held one key before this
    // call: these loads replace the content, unlike the kyp loads that append.
    EXPECT_EQ(after.GetCount(), 0);
}

} // namespace component_templates_test
