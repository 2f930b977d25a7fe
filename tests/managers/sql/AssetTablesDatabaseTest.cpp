// The classes of the small asset tables run for real on the stand-in Oracle client: keywords
// of any language and type, one key for the languages of a word, the metadata copy, the asset
// types without catalogue type and those a user may see.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bkzData.h"
#include "datamodel/bldData.h"
#include "datamodel/btyData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/mmdData.h"
#include "datamodel/slwData.h"
#include "datamodel/stbData.h"
#include "managers/sql/SimpleBkzMgr.h"
#include "managers/sql/SimpleBtyMgr.h"
#include "managers/sql/SimpleMmdMgr.h"
#include "managers/sql/SimpleSlwMgr.h"
#include "managers/sql/SimpleStbMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace asset_tables_database_test {

class AssetTablesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {};

std::vector<std::pair<int32_t, int32_t>> Pairs(const ZTObjArr &keys) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *k = static_cast<const ZTDataSet2 *>(keys.GetAt(i));
        out.emplace_back(*static_cast<const int32_t *>(k->ColumnAddress(0)),
                         *static_cast<const int32_t *>(k->ColumnAddress(1)));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Language 0 or NULL means every language, type 0 or NULL every type.
TEST_F(AssetTablesDatabaseTest, KeywordsOfTypeAndLanguage) {
    Sql("INSERT INTO slw ( slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc ) VALUES ( 1, 2, 0, 3, 'red' )");
    Sql("INSERT INTO slw ( slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc ) VALUES ( 2, 0, 0, 0, 'blue' )");
    Sql("INSERT INTO slw ( slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc ) VALUES ( 3, 2, 0, NULL, 'green' )");
    Sql("INSERT INTO slw ( slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc ) VALUES ( 4, 5, 0, 0, 'grey' )");
    Sql("INSERT INTO slw ( slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc ) VALUES ( 5, 2, 0, 7, 'pink' )");
    SimpleSlwMgr mgr(cursor.get(), nullptr);
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysByTypeAndLanguage(ktyKeyObj(1), btyKeyObj(0), lanKeyObj(2), keys), 0) << m_log.All();
    EXPECT_EQ(Pairs(keys), (std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {3, 2}}));
    keys.Reset(0);
    ASSERT_EQ(mgr.LoadKeysByTypeAndLanguage(ktyKeyObj(1), btyKeyObj(3), lanKeyObj(2), keys), 0);
    EXPECT_EQ(Pairs(keys), (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));

    ZTKeyArr words;
    ASSERT_EQ(mgr.LoadWordKeys(0, words), 0);
    EXPECT_EQ(words.GetCount(), 3);
    ASSERT_EQ(mgr.LoadWordKeys(7, words), 0);
    ASSERT_EQ(words.GetCount(), 1);
    EXPECT_EQ(words.GetAt(0), 5);
}

// The first language draws the key that the others share; a failing language stops the loop
// with its error and an empty key list.
TEST_F(AssetTablesDatabaseTest, InsertWordSharesOneKeyAcrossLanguages) {
    SimpleSlwMgr mgr(cursor.get(), nullptr);
    LBArray2 words;
    words.Add(ZTWString(u"Rot"), 1);
    words.Add(ZTWString(u"Red"), 2);
    words.Add(ZTWString(u"Rouge"), 3);
    ZTObjArr keys;
    ASSERT_EQ(mgr.InsertWord(ktyKeyObj(9), btyKeyObj(4), words, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 3);
    const int32_t word = static_cast<slwKeyObj *>(keys.GetAt(0))->slwkeyi;
    EXPECT_NE(word, 0);
    EXPECT_EQ(Pairs(keys), (std::vector<std::pair<int32_t, int32_t>>{{word, 1}, {word, 2}, {word, 3}}));
    EXPECT_EQ(Count("SELECT count(*) FROM slw WHERE slwbtykeyi = 4 AND slwktykeyi IS NULL AND slwkeyi = " +
                    std::to_string(word)),
              3);

    LBArray2 twice;
    twice.Add(ZTWString(u"Blau"), 1);
    twice.Add(ZTWString(u"Bleu"), 1);
    EXPECT_EQ(mgr.InsertWord(ktyKeyObj(9), btyKeyObj(4), twice, keys), ZTErr::SQL_NOUNIQ);
    EXPECT_EQ(keys.GetCount(), 0);
}

// The copy replaces the target's tags by the source's; onto itself it keeps them.
TEST_F(AssetTablesDatabaseTest, CopyMetadataReplacesTheTargetsTags) {
    Sql("INSERT INTO mmd ( mmdbldkeyi, mmdtagc, mmdvalc ) VALUES ( 1, 'Author', 'Anna' )");
    Sql("INSERT INTO mmd ( mmdbldkeyi, mmdtagc, mmdvalc ) VALUES ( 1, 'Title', 'Sea' )");
    Sql("INSERT INTO mmd ( mmdbldkeyi, mmdtagc, mmdvalc ) VALUES ( 2, 'Old', 'x' )");
    SimpleMmdMgr mgr(cursor.get(), nullptr);
    ASSERT_EQ(mgr.CopyMetadata(bldKeyObj(1), bldKeyObj(2)), 0) << m_log.All();
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadOfAsset(bldKeyObj(2), rows), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM mmd WHERE mmdbldkeyi = 2 AND mmdtagc = 'Title' AND mmdvalc = 'Sea'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM mmd WHERE mmdtagc = 'Old'"), 0);

    ASSERT_EQ(mgr.CopyMetadata(bldKeyObj(1), bldKeyObj(1)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM mmd WHERE mmdbldkeyi = 1"), 2);
    ASSERT_EQ(mgr.DeleteOfAsset(bldKeyObj(1)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM mmd"), 2);
}

// Catalogue type 0 gives (type, 0) for each asset type no catalogue type offers; a user sees the
// assignments of the catalogue types on which the user or a group of the user holds a right.
TEST_F(AssetTablesDatabaseTest, AssetTypesOfCatalogTypesAndUsers) {
    for (int32_t type : {3, 4, 5}) {
        btyData row;
        row.btykeyi = type;
        row.btybezc = ZTWString(u"Type");
        Put(row);
    }
    Sql("INSERT INTO bkz ( bkzbtykeyi, bkzktykeyi ) VALUES ( 3, 9 )");
    Sql("INSERT INTO bkz ( bkzbtykeyi, bkzktykeyi ) VALUES ( 4, 8 )");
    Sql("INSERT INTO obz ( obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc ) VALUES ( 9, 0, 0, 0, 'ann' )");
    Sql("INSERT INTO obz ( obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc ) VALUES ( 8, 0, 0, 70, NULL )");
    Sql("INSERT INTO baz ( bazagrkeyi, bazbnunamc ) VALUES ( 70, 'bob' )");
    SimpleBkzMgr mgr(cursor.get(), nullptr);
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysOfCatalogType(ktyKeyObj(0), keys), 0) << m_log.All();
    EXPECT_EQ(Pairs(keys), (std::vector<std::pair<int32_t, int32_t>>{{5, 0}}));
    keys.Reset(0);
    ASSERT_EQ(mgr.LoadKeysForUser(ZTWString(u"ann"), keys), 0) << m_log.All();
    EXPECT_EQ(Pairs(keys), (std::vector<std::pair<int32_t, int32_t>>{{3, 9}}));
    keys.Reset(0);
    ASSERT_EQ(mgr.LoadKeysForUser(ZTWString(u"bob"), keys), 0);
    EXPECT_EQ(Pairs(keys), (std::vector<std::pair<int32_t, int32_t>>{{4, 8}}));

    btyData type;
    EXPECT_EQ(SimpleBtyMgr(cursor.get(), nullptr).LoadByKey(btyKeyObj(99), type), VESKNGERR_BTY_NOT_IN_DB);
    stbData status;
    EXPECT_EQ(SimpleStbMgr(cursor.get(), nullptr).LoadByKey(stbKeyObj(99), status), VESKNGERR_STB_NOT_IN_DB);
}

} // namespace asset_tables_database_test
