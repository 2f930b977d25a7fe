// The asset class run for real on the stand-in Oracle client: file names matched literally,
// free numbered names, case-insensitive uniqueness, the search by name parts that the user may
// see, the lock checks, and cached rows that follow the children's detaching.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTUtf8.h"
#include "datamodel/bldData.h"
#include "datamodel/stbData.h"
#include "managers/sql/SimpleBldMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace simple_bld_mgr_database_test {

class SimpleBldMgrDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void Asset(int32_t key, const char16_t *file, int32_t parent = 0) {
        bldData row;
        row.bldkeyi = key;
        row.bldbldkeyi = parent;
        row.bldbezc = ZTWString(u"Asset");
        row.bldfnmc = ZTWString(file);
        Put(row);
    }
};

std::vector<int32_t> Sorted(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    std::sort(out.begin(), out.end());
    return out;
}

// "_" and "%" in a name match only themselves; a name without extension finds nothing.
TEST_F(SimpleBldMgrDatabaseTest, FileNamesMatchLiterally) {
    Asset(1, u"photoX1.tif");
    Asset(2, u"photo_1.jpg");
    Asset(3, u"plain");
    SimpleBldMgr mgr(cursor.get(), nullptr);
    bldData row;
    ASSERT_EQ(mgr.LoadByFileName(ZTWString(u"photo_1.tif"), row), 0) << m_log.All();
    EXPECT_EQ(row.bldkeyi, 2);
    EXPECT_EQ(mgr.LoadByFileName(ZTWString(u"photo%.tif"), row), VESKNGERR_BLD_NOT_IN_DB);
    EXPECT_EQ(mgr.LoadByFileName(ZTWString(u"plain"), row), VESKNGERR_BLD_NOT_IN_DB);
    EXPECT_EQ(row.bldkeyi, 0);
}

TEST_F(SimpleBldMgrDatabaseTest, MakeUniqueFileNameTakesTheFirstFreeNumber) {
    Asset(1, u"photo#1.tif");
    Asset(2, u"photo#3.jpg");
    Asset(3, u"o'k#1.png");
    Asset(4, u"photoa#2.tif");
    struct Case {
        const char16_t *path;
        const char16_t *expected;
    };
    const std::vector<Case> cases = {
        {u"/in/photo.tif", u"photo#2.tif"},
        {u"C:\\in\\photo#7.tif", u"photo#2.tif"},
        {u"photo#x.tif", u"photo#x#1.tif"},
        {u"o'k.png", u"o'k#2.png"},
        {u"photo", u"photo#2"},
        {u"phot_.tif", u"phot_#1.tif"},
    };
    SimpleBldMgr mgr(cursor.get(), nullptr);
    for (const Case &c : cases) {
        ZTWString name;
        ASSERT_EQ(mgr.MakeUniqueFileName(ZTWString(c.path), name), 0) << m_log.All();
        EXPECT_EQ(ZTWStringToUTF8(name).GetText(), std::string(ZTWStringToUTF8(ZTWString(c.expected)).GetText()));
    }
}

// The comparison is case-insensitive beyond ASCII; the asset's own row does not count.
TEST_F(SimpleBldMgrDatabaseTest, FileNameUniquenessIgnoresCaseAndTheOwnRow) {
    Asset(1, u"Übersicht.tif");
    SimpleBldMgr mgr(cursor.get(), nullptr);
    int32_t unique = -1;
    ASSERT_EQ(mgr.IsFileNameUnique(ZTWString(u"übersicht.TIF"), unique, 0), 0) << m_log.All();
    EXPECT_EQ(unique, 0);
    ASSERT_EQ(mgr.IsFileNameUnique(ZTWString(u"übersicht.TIF"), unique, 1), 0);
    EXPECT_EQ(unique, 1);
    ASSERT_EQ(mgr.IsFileNameUnique(ZTWString(u"other.tif"), unique, 0), 0);
    EXPECT_EQ(unique, 1);
}

// Parts are matched literally; a user in a cluster sees only the assets of the cluster.
TEST_F(SimpleBldMgrDatabaseTest, SearchByPartsHonoursClusters) {
    Asset(1, u"it's sea.tif");
    Asset(2, u"100% sea.tif");
    Asset(3, u"1000 sea.tif");
    Asset(4, u"lake.tif");
    SimpleBldMgr mgr(cursor.get(), nullptr);
    ZTWStrArr parts;
    parts.Add(ZTWString(u"it's"));
    parts.Add(ZTWString(u"100%"));
    ZTKeyArr keys;
    ASSERT_EQ(mgr.FindKeysByPatterns(parts, ZTWString(u"ann"), keys), 0) << m_log.All();
    EXPECT_EQ(Sorted(keys), (std::vector<int32_t>{1, 2}));

    Sql("INSERT INTO clt ( cltkeyi, cltktykeyi, cltbezc ) VALUES ( 1, 1, 'c' )");
    Sql("INSERT INTO clt ( cltkeyi, cltktykeyi, cltbezc ) VALUES ( 2, 1, 'c' )");
    Sql("INSERT INTO bcz ( bczcltkeyi, bczbnunamc ) VALUES ( 1, 'ann' )");
    Sql("INSERT INTO ocz ( oczobjkeyi, ocztyps, oczcltkeyi ) VALUES ( 2, 140, 1 )");
    ASSERT_EQ(mgr.FindKeysByPatterns(parts, ZTWString(u"ann"), keys), 0) << m_log.All();
    EXPECT_EQ(Sorted(keys), (std::vector<int32_t>{2}));
    ASSERT_EQ(mgr.FindKeysByPatterns(parts, ZTWString(u"bob"), keys), 0);
    EXPECT_EQ(Sorted(keys), (std::vector<int32_t>{1, 2}));
}

// Detaching children drops their cached rows, so a cached load sees the new parent; the lock
// checks run on the real tables.
TEST_F(SimpleBldMgrDatabaseTest, DetachChildrenAndCache) {
    Asset(1, u"parent.tif");
    Asset(2, u"child.tif", 1);
    ZTObjHashTable cache;
    SimpleBldMgr mgr(cursor.get(), &cache);
    bldData row;
    ASSERT_EQ(mgr.LoadByKey(bldKeyObj(2), row), 0);
    ASSERT_EQ(row.bldbldkeyi, 1);
    ZTKeyArr children;
    ASSERT_EQ(mgr.LoadChildKeys(bldKeyObj(1), children), 0);
    EXPECT_EQ(Sorted(children), (std::vector<int32_t>{2}));
    ASSERT_EQ(mgr.DetachChildren(bldKeyObj(1)), 0) << m_log.All();
    ASSERT_EQ(mgr.LoadByKey(bldKeyObj(2), row), 0);
    EXPECT_EQ(row.bldbldkeyi, 0);
    EXPECT_EQ(mgr.IsLockedByWorkflowStatus(bldKeyObj(2)), 0) << m_log.All();

    // Dropping all cached assets leaves the rows of other tables.
    stbData status;
    status.stbkeyi = 4;
    ASSERT_EQ(mgr.CacheAdd(status), 0);
    ASSERT_EQ(mgr.LoadByKey(bldKeyObj(1), row), 0);
    ASSERT_EQ(mgr.DropCachedAssets(), 0);
    ZTObjArr left;
    for (ZTObject *entry = cache.FirstEntry(); entry; entry = cache.NextEntry())
        left.Add(*entry);
    ASSERT_EQ(left.GetCount(), 1);
    EXPECT_NE(dynamic_cast<stbData *>(left.GetAt(0)), nullptr);

    LBArray2 names;
    ZTKeyArr keys;
    keys.Add(1);
    keys.Add(2);
    ASSERT_EQ(mgr.LoadNamesByKeys(keys, names), 0) << m_log.All();
    EXPECT_EQ(names.GetCount(), 2);
}

} // namespace simple_bld_mgr_database_test
