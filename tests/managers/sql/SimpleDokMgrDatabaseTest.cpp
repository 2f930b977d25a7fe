// The document selections run for real on the stand-in Oracle client: page-range overlaps in
// page order, the documents under an element or component, object rights of a user or a
// workgroup, and the literal pair lists.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/artData.h"
#include "datamodel/aufData.h"
#include "datamodel/bnuData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/pavData.h"
#include "datamodel/proData.h"
#include "datamodel/strData.h"
#include "datamodel/wobData.h"
#include "managers/sql/SimpleDokMgr.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace simple_dok_mgr_database_test {

using Keys = std::vector<std::pair<int32_t, int32_t>>;

Keys DocumentKeys(const ZTObjArr &rows, bool sorted) {
    Keys out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const ZTDataSet2 *>(rows.GetAt(i));
        out.emplace_back(*static_cast<const int32_t *>(row->ColumnAddress(0)),
                         *static_cast<const int32_t *>(row->ColumnAddress(1)));
    }
    if (sorted)
        std::sort(out.begin(), out.end());
    return out;
}

bnuKeyObj User(const char16_t *name) {
    bnuKeyObj user;
    user.bnunamc = ZTWString(name);
    return user;
}

class SimpleDokMgrDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Documents of project 4: 50 on pages 1-3, 51 on 6-8, 52 on 4-5 (variant 7); 50 also in
    // variant 8. 52 belongs to structure 3, the others to structure 2.
    void Documents() {
        const struct {
            int32_t key, variant, first, last;
        } docs[] = {{50, 7, 1, 3}, {51, 7, 6, 8}, {52, 7, 4, 5}, {50, 8, 1, 3}};
        for (const auto &d : docs) {
            dokData dok;
            dok.dokkeyi = d.key;
            dok.dokkavkeyi = d.variant;
            dok.dokkatkeyi = 4;
            dok.dokstrkeyi = d.key == 52 ? 3 : 2;
            dok.doksnei = d.first;
            dok.doksnli = d.last;
            Put(dok);
        }
    }
    ZTObjHashTable cache;
};

// The range 3 to 5 meets the documents on 1-3 and 4-5, not the one on 6-8, by first page.
TEST_F(SimpleDokMgrDatabaseTest, PageRangesReturnOverlappingDocumentsByFirstPage) {
    Documents();
    SimpleDokMgr mgr(cursor.get(), &cache);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByKavPages(kavKeyObj(7), 3, 5, rows), 0) << m_log.All();
    EXPECT_EQ(DocumentKeys(rows, false), (Keys{{50, 7}, {52, 7}}));
    ASSERT_EQ(mgr.LoadByKatPages(katKeyObj(4), 3, 3, rows), 0);
    EXPECT_EQ(DocumentKeys(rows, true), (Keys{{50, 7}, {50, 8}}));
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysByKatPages(katKeyObj(4), 6, 9, keys), 0);
    EXPECT_EQ(DocumentKeys(keys, false), (Keys{{51, 7}}));
    EXPECT_EQ(keys.GetAt(0)->GetClassId(), dokKeyObj::kClassId);
    // Loaded rows were merged into the cache.
    EXPECT_NE(cache.Find(dokKeyObj(50, 8)), nullptr);
}

// Element 5 on pages 2-4 in variant 7 lies on documents 50 and 52; its component in the
// master row finds the documents of every variant in which the element has a row.
TEST_F(SimpleDokMgrDatabaseTest, DocumentsUnderElementsAndComponents) {
    Documents();
    for (int32_t variant : {7, 8}) {
        proData pro;
        pro.prokeyi = 5;
        pro.prokavkeyi = variant;
        pro.prokatkeyi = 4;
        pro.prosnei = 2;
        pro.prosnli = 4;
        Put(pro);
    }
    komData kom;
    kom.komkeyi = 60;
    kom.komkavkeyi = 0;
    kom.komprokeyi = 5;
    Put(kom);
    SimpleDokMgr mgr(cursor.get(), &cache);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByPro(proKeyObj(5, 7), rows), 0) << m_log.All();
    EXPECT_EQ(DocumentKeys(rows, true), (Keys{{50, 7}, {52, 7}}));
    ASSERT_EQ(mgr.LoadByKom(komKeyObj(60, 0), rows), 0) << m_log.All();
    EXPECT_EQ(DocumentKeys(rows, true), (Keys{{50, 7}, {50, 8}, {52, 7}}));
    ASSERT_EQ(mgr.LoadByProAnyVariant(5, rows), 0);
    EXPECT_EQ(DocumentKeys(rows, true), (Keys{{50, 7}, {50, 8}, {52, 7}}));
    ZTObjArr elements;
    elements.Add(proKeyObj(5, 8));
    ASSERT_EQ(mgr.LoadByProList(elements, rows), 0) << m_log.All();
    EXPECT_EQ(DocumentKeys(rows, false), (Keys{{50, 8}}));
}

// With a user only documents that an object right names, for the user or a workgroup of the
// user, each once; narrowing by structure and ordering by first page combine with it.
TEST_F(SimpleDokMgrDatabaseTest, ProjectSelectionHonoursObjectRights) {
    Documents();
    Sql("INSERT INTO obz ( obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc ) VALUES ( 50, 150, 7, 0, 'anna' )");
    Sql("INSERT INTO obz ( obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc ) VALUES ( 51, 150, 7, 90, NULL )");
    Sql("INSERT INTO obz ( obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc ) VALUES ( 50, 150, 7, 90, NULL )");
    Sql("INSERT INTO obz ( obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc ) VALUES ( 52, 170, 7, 0, 'anna' )");
    Sql("INSERT INTO baz ( bazagrkeyi, bazbnunamc ) VALUES ( 90, 'anna' )");
    SimpleDokMgr mgr(cursor.get(), &cache);
    struct Case {
        const char *name;
        strKeyObj structure;
        bnuKeyObj user;
        kavKeyObj variant;
        int32_t ordered;
        Keys expected;
        bool sorted;
    };
    // (The user cases name a structure too: markers :1 to :3 without a gap, see the recording test
    // for the texts with gaps.)
    const std::vector<Case> cases = {
        {"all", strKeyObj(), bnuKeyObj(), kavKeyObj(), 0, {{50, 7}, {50, 8}, {51, 7}, {52, 7}}, true},
        {"structure 2", strKeyObj(2), bnuKeyObj(), kavKeyObj(), 0, {{50, 7}, {50, 8}, {51, 7}}, true},
        {"anna, ordered", strKeyObj(2), User(u"anna"), kavKeyObj(), 1, {{50, 7}, {51, 7}}, false},
        {"anna, right of another kind", strKeyObj(3), User(u"anna"), kavKeyObj(), 0, {}, false},
        {"someone else", strKeyObj(2), User(u"otto"), kavKeyObj(), 0, {}, false},
    };
    for (const Case &c : cases) {
        ZTObjArr rows;
        ASSERT_EQ(mgr.LoadByKat(katKeyObj(4), c.structure, c.user, pavKeyObj(), c.variant, c.ordered, rows), 0)
            << c.name << m_log.All();
        EXPECT_EQ(DocumentKeys(rows, c.sorted), c.expected) << c.name;
    }
}

TEST_F(SimpleDokMgrDatabaseTest, JobListFindsTheDocumentsOfWorkflowObjects) {
    Documents();
    wobData wob;
    wob.wobkeyi = 150;
    wob.wobabpkeyi = 1;
    wob.wobobjkeyi = 51;
    wob.wobtyps = 150;
    wob.wobvarkeyi = 7;
    Put(wob);
    aufData auf;
    auf.aufkeyi = 3;
    auf.aufwobkeyi = 150;
    Put(auf);
    SimpleDokMgr mgr(cursor.get(), &cache);
    ZTObjArr jobs;
    jobs.Add(aufKeyObj(3));
    jobs.Add(aufKeyObj(4));
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByJobList(jobs, rows), 0) << m_log.All();
    EXPECT_EQ(DocumentKeys(rows, false), (Keys{{51, 7}}));
    ZTObjArr keys;
    keys.Add(dokKeyObj(50, 8));
    keys.Add(dokKeyObj(52, 7));
    ASSERT_EQ(mgr.LoadByKeyList(keys, rows), 0);
    EXPECT_EQ(DocumentKeys(rows, true), (Keys{{50, 8}, {52, 7}}));
}

} // namespace simple_dok_mgr_database_test
