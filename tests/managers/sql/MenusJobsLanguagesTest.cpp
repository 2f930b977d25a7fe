// Popup menus, media and file-server jobs, languages and language texts on the stand-in Oracle
// client: keys in load order, matches by parent, the current image version only, inserts that
// leave the caller's row alone, and type lists of 200 a statement.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/bldData.h"
#include "datamodel/lanData.h"
#include "datamodel/lsoData.h"
#include "datamodel/mjbData.h"
#include "datamodel/mniData.h"
#include "datamodel/mnuData.h"
#include "datamodel/vfjData.h"
#include "managers/sql/SimpleLanMgr.h"
#include "managers/sql/SimpleLsoMgr.h"
#include "managers/sql/SimpleMjbMgr.h"
#include "managers/sql/SimpleMniMgr.h"
#include "managers/sql/SimpleMnuMgr.h"
#include "managers/sql/SimpleVfjMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace menus_jobs_languages_test {

// Runs six managers against stored rows and checks what each load returns and what each insert
// does to the row it was given. Menus, file-server jobs and languages do not report their new key
// in that row, so the tests fetch it with a load afterwards, while media jobs do report it. Result
// arrays are reused between calls: most loads here replace the content, but the load of current
// media jobs adds to it. Some managers are given a shared object cache and others none.
class MenusJobsLanguagesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {};

TEST_F(MenusJobsLanguagesDatabaseTest, MenusAndItems) {
    ZTObjHashTable cache;
    SimpleMnuMgr menus(cursor.get(), &cache);
    ZTObjArr keys;
    // An empty table is no error: the load returns 0 and no keys.
    ASSERT_EQ(menus.LoadAllKeys(keys), 0) << m_log.All();
    EXPECT_EQ(keys.GetCount(), 0);
    for (int32_t type : {3, 3, 4}) {
        mnuData menu;
        menu.mnuktykeyi = type;
        menu.mnubezc = ZTWString(u"Menu");
        ASSERT_EQ(menus.Insert(menu), 0) << m_log.All();
        // The stored row gets a key, but the caller's copy keeps 0.
        EXPECT_EQ(menu.mnukeys, 0);
    }
    ZTObjArr rows;
    ASSERT_EQ(menus.LoadAll(rows), 0);
    ASSERT_EQ(menus.LoadAllKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 3);
    // Keys and rows must come in the same order, so that an index means the same menu in both
    // arrays.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<mnuKeyObj *>(keys.GetAt(i))->mnukeys, static_cast<mnuData *>(rows.GetAt(i))->mnukeys);
    // Only the type is set in the pattern, so two of the three menus match it.
    mnuData pattern;
    pattern.mnuktykeyi = 3;
    ASSERT_EQ(menus.LoadKeysMatching(pattern, keys), 0);
    EXPECT_EQ(keys.GetCount(), 2);
    mnuData missing;
    EXPECT_EQ(menus.LoadByKey(mnuKeyObj(999), missing), VESKNGERR_MNU_NOT_IN_DB);

    // The array now holds the two matches of the load above, not the three keys from before.
    const int16_t first = static_cast<mnuKeyObj *>(keys.GetAt(0))->mnukeys;
    SimpleMniMgr items(cursor.get(), &cache);
    // The second item belongs to another menu key, so a load that ignored the menu would return
    // two items. The sum is an int and has to be cast back to the 16-bit key.
    for (auto [key, menu] : {std::pair<int32_t, int16_t>{1, first}, std::pair<int32_t, int16_t>{2, int16_t(first + 50)}}) {
        mniData item;
        item.mnikeyi = key;
        item.mnimnukeys = menu;
        ASSERT_EQ(items.Insert(item), 0) << m_log.All();
    }
    ASSERT_EQ(items.LoadByMenu(mnuKeyObj(first), rows), 0);
    // The array held three menus before; now it holds one item, which makes the cast to mniData
    // below correct.
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<mniData *>(rows.GetAt(0))->mnikeyi, 1);
}

// Image 5 is at version 2: its version-1 job is not current. Two images accumulate in one array.
TEST_F(MenusJobsLanguagesDatabaseTest, MediaJobsOfTheCurrentImageVersion) {
    for (auto [image, version] : {std::pair{5, 2}, std::pair{6, 1}}) {
        bldData bld;
        bld.bldkeyi = image;
        // bldvnrs is the image's current version, and a job is current when its mjbbvns equals it.
        bld.bldvnrs = static_cast<int16_t>(version);
        Put(bld);
    }
    SimpleMjbMgr mgr(cursor.get(), nullptr);
    for (auto [image, version, text] : {std::tuple{5, 1, u"old"}, std::tuple{5, 2, u"Scale"}, std::tuple{6, 1, u"new"}}) {
        mjbData job;
        job.mjbbldkeyi = image;
        job.mjbbvns = static_cast<int16_t>(version);
        job.mjbinsc = ZTWString(text);
        ASSERT_EQ(mgr.Insert(job), 0) << m_log.All();
        EXPECT_NE(job.mjbkeyi, 0);
    }
    ZTObjArr jobs;
    ASSERT_EQ(mgr.LoadCurrentForImage(5, jobs), 0) << m_log.All();
    ASSERT_EQ(jobs.GetCount(), 1);
    EXPECT_EQ(static_cast<mjbData *>(jobs.GetAt(0))->mjbinsc, ZTWString(u"Scale"));
    // The job of image 6 is added to the one already in the array, 1 + 1 = 2; a caller who wants
    // one image alone must pass an empty array.
    ASSERT_EQ(mgr.LoadCurrentForImage(6, jobs), 0);
    EXPECT_EQ(jobs.GetCount(), 2);
    ZTObjArr matched;
    // The instructions are compared with regard to case: "scale" finds nothing, "Scale" finds the
    // job of version 2.
    ASSERT_EQ(mgr.LoadCurrentForImageAndInstructions(5, ZTWString(u"scale"), matched), 0) << m_log.All();
    EXPECT_EQ(matched.GetCount(), 0);
    ASSERT_EQ(mgr.LoadCurrentForImageAndInstructions(5, ZTWString(u"Scale"), matched), 0);
    EXPECT_EQ(matched.GetCount(), 1);
}

TEST_F(MenusJobsLanguagesDatabaseTest, FileServerJobsAndLanguages) {
    ZTObjHashTable cache;
    SimpleVfjMgr jobs(cursor.get(), &cache);
    ZTObjArr keys;
    ASSERT_EQ(jobs.LoadAllKeys(keys), 0) << m_log.All();
    EXPECT_EQ(keys.GetCount(), 0);
    vfjData job;
    job.vfjvfskeyi = 2;
    ASSERT_EQ(jobs.Insert(job), 0) << m_log.All();
    // The key of the new job is not written back, so it is taken from LoadAllKeys below.
    EXPECT_EQ(job.vfjkeyi, 0);
    ASSERT_EQ(jobs.LoadAllKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    vfjData loaded;
    ASSERT_EQ(jobs.LoadByKey(*static_cast<vfjKeyObj *>(keys.GetAt(0)), loaded), 0);
    EXPECT_EQ(loaded.vfjvfskeyi, 2);
    // A key that is not in the table gives the error of this table.
    EXPECT_EQ(jobs.LoadByKey(vfjKeyObj(4242), loaded), VESKNGERR_VFJ_NOT_IN_DB);

    SimpleLanMgr languages(cursor.get(), &cache);
    lanData lan;
    lan.lanbezc = ZTWString(u"Deutsch");
    ASSERT_EQ(languages.Insert(lan), 0);
    EXPECT_EQ(lan.lankeyi, 0);
    ZTObjArr rows;
    ASSERT_EQ(languages.LoadAll(rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    // Once loaded, the language answers from the cache even when the table no longer has it.
    const int32_t key = static_cast<lanData *>(rows.GetAt(0))->lankeyi;
    // The row is deleted with plain SQL, past the manager, so the cache is not told about it.
    Sql("DELETE FROM lan");
    ASSERT_EQ(languages.LoadByKey(lanKeyObj(key), lan), 0);
    EXPECT_EQ(lan.lanbezc, ZTWString(u"Deutsch"));
}

// 201 types: two statements (200 and 1), the rows of both returned; no types run nothing.
TEST_F(MenusJobsLanguagesDatabaseTest, LanguageTextsByTypeLists) {
    SimpleLsoMgr mgr(cursor.get(), nullptr);
    // Type 1 falls in the first list and 201 in the second, while 300 is not asked for; two of the
    // three rows come back.
    for (int16_t type : {1, 201, 300}) {
        lsoData row;
        row.lsolankeyi = 1;
        row.lsoobjkeyi = 7;
        row.lsotyps = type;
        row.lsofldc = ZTWString(u"name");
        ASSERT_EQ(mgr.Insert(row), 0) << m_log.All();
    }
    ZTKeyArr types;
    for (int32_t t = 1; t <= 201; ++t)
        types.Add(t);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByTypes(types, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 2);

    // The same list on a recording cursor shows the split itself, with the last type alone in the
    // second statement.
    mgrtest::RecordingCursor recording;
    SimpleLsoMgr recorded(&recording, nullptr);
    ASSERT_EQ(recorded.LoadByTypes(types, rows), 0);
    ASSERT_EQ(recording.statements.size(), 2u);
    EXPECT_NE(recording.statements[1].sql.find("WHERE lsotyps IN (201) "), std::string::npos);
    // Clearing the record makes the check below concern the empty list alone.
    recording.statements.clear();
    ASSERT_EQ(recorded.LoadByTypes(ZTKeyArr(), rows), 0);
    EXPECT_TRUE(recording.statements.empty());
    EXPECT_EQ(rows.GetCount(), 0);
}

} // namespace menus_jobs_languages_test
