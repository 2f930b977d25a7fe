// Sections, stores, campaigns, shops and snapshots: the shop loads run one statement per chunk
// of variant keys, loads without an object run nothing (recording cursor); on the stand-in
// Oracle client the campaigns a user sees follow the user's clusters and section names come
// in number order.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/bczData.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/oczData.h"
#include "datamodel/proData.h"
#include "datamodel/saiData.h"
#include "datamodel/sdsData.h"
#include "datamodel/shoData.h"
#include "datamodel/snpData.h"
#include "datamodel/strData.h"
#include "managers/sql/SimpleSaiMgr.h"
#include "managers/sql/SimpleSdsMgr.h"
#include "managers/sql/SimpleShoMgr.h"
#include "managers/sql/SimpleSnpMgr.h"
#include "managers/sql/SimpleStoMgr.h"
#include "managers/sql/SimpleStrMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace section_classes_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;

// Counts the keys of an IN list as commas plus one: "IN (4,5,6)" has two commas and gives 3.
// Without a list the result is 0. The count runs to the end of the statement, so a comma after the
// list, say in an ORDER BY, would be counted as a key too.
size_t Keys(const std::string &sql) {
    const size_t open = sql.find("IN (");
    if (open == std::string::npos)
        return 0;
    return static_cast<size_t>(std::count(sql.begin() + static_cast<long>(open), sql.end(), ',')) + 1;
}

TEST(SectionClassesTest, ShopLoadsRunOneStatementPerVariantChunk) {
    {
        SCOPED_TRACE("no variants");
        RecordingCursor recording;
        SimpleShoMgr mgr(&recording, nullptr);
        ZTObjArr rows;
        ASSERT_EQ(mgr.LoadByMaster(katKeyObj(44), ZTObjArr(), rows), 0);
        ASSERT_EQ(recording.statements.size(), 1u);
        // An empty variant list means no restriction, not an empty result. The search is for the
        // bare letters IN, so an INDEX hint in this statement would fail the check as well.
        EXPECT_EQ(recording.statements[0].sql.find("IN"), std::string::npos);
        EXPECT_NE(recording.statements[0].sql.find("WHERE shomaskeyi =:1 AND shomtys = :2 "), std::string::npos);
        // The call passes only the catalogue key 44; the object type 130 is added on the way to
        // the statement.
        EXPECT_EQ(recording.statements[0].binds, (std::vector<std::string>{"int 44", "short 130"}));
    }
    {
        SCOPED_TRACE("2,500 variants");
        RecordingCursor recording;
        SimpleShoMgr mgr(&recording, nullptr);
        ZTObjArr variants;
        // 2500 keys give two full chunks of 1000 and a rest of 500. A thousand entries is the
        // long-standing limit of an IN list in Oracle, so a larger chunk could be refused by the
        // database.
        for (int32_t k = 1; k <= 2500; ++k)
            variants.Add(katKeyObj(k));
        ZTObjArr rows;
        ASSERT_EQ(mgr.LoadByElement(proKeyObj(9, 0), variants, rows), 0);
        ASSERT_EQ(recording.statements.size(), 3u);
        const std::vector<size_t> sizes = {1000, 1000, 500};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NE(recording.statements[i].sql.find("pszprokeyi = :1  AND pszkavkeyi IN ("), std::string::npos);
            EXPECT_EQ(Keys(recording.statements[i].sql), sizes[i]);
            // The variant keys are written into the text. Only the element key is bound, and it is
            // bound again for every chunk.
            EXPECT_EQ(recording.statements[i].binds, std::vector<std::string>{"int 9"});
        }
    }
    {
        SCOPED_TRACE("a failing chunk empties the result");
        RecordingCursor recording;
        // 1500 keys make two chunks. The first gets a plain reply and the second the error, so the
        // failure comes after part of the load has already run.
        recording.Queue(Reply{});
        Reply failing;
        failing.executeError = 0x70088;
        recording.Queue(failing);
        SimpleShoMgr mgr(&recording, nullptr);
        ZTObjArr variants;
        for (int32_t k = 1; k <= 1500; ++k)
            variants.Add(katKeyObj(k));
        ZTObjArr rows;
        // The code must reach the caller unchanged, and the list must be empty on failure so that
        // nobody takes a part of the shops for the whole.
        EXPECT_EQ(mgr.LoadChildren(shoKeyObj(3, 0), variants, rows), 0x70088);
        EXPECT_EQ(rows.GetCount(), 0);
    }
}

TEST(SectionClassesTest, LoadsWithoutObjectRunNothing) {
    RecordingCursor recording;
    SimpleStoMgr sto(&recording, nullptr);
    ZTObjArr rows;
    // Object key 0 means there is no object. A list load answers that with success and no rows,
    // whereas the single-row snapshot load below has to report that nothing was found.
    EXPECT_EQ(sto.LoadForObject(0, 3, 150, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    SimpleSnpMgr snp(&recording, nullptr);
    snpData row;
    // A key is set beforehand so that the check for 0 after the call proves the row was reset
    // rather than left as it was.
    row.snpkeyi = 5;
    // The second argument is 0 here and the first one in the later call; either zero is enough to
    // stop the load.
    EXPECT_EQ(snp.LoadByObject(7, 0, 1, row), VESKNGERR_SNP_NOT_IN_DB);
    EXPECT_EQ(row.snpkeyi, 0);
    EXPECT_EQ(snp.LoadByObject(0, 2, 1, row), VESKNGERR_SNP_NOT_IN_DB);
    // Both managers share this cursor, so one check covers the three calls.
    EXPECT_TRUE(recording.statements.empty());
}

class SectionClassesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Returns the keys sorted, so the campaign checks depend on which names were loaded and not on
    // their order. Tests that care about order read the list by position instead. The entries must
    // be KeyNameData, because the cast does not check.
    std::vector<int32_t> Names(const ZTObjArr &names) {
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < names.GetCount(); ++i)
            keys.push_back(static_cast<const KeyNameData *>(names.GetAt(i))->_nKey);
        std::sort(keys.begin(), keys.end());
        return keys;
    }
};

// Campaign 1 is used by a catalogue of cluster 10, campaign 2 by one of cluster 20, campaign 3
// by no catalogue but assigned to cluster 20, campaign 4 by nothing at all.
TEST_F(SectionClassesDatabaseTest, CampaignsFollowTheUsersClusters) {
    for (int32_t c : {10, 20}) {
        cltData clt;
        clt.cltkeyi = c;
        Put(clt);
    }
    for (int32_t s = 1; s <= 4; ++s) {
        saiData sai;
        sai.saikeyi = s;
        sai.saiktykeyi = 7;
        Put(sai);
    }
    // Catalogue 101 ties campaign 1 to cluster 10, and catalogue 102 ties campaign 2 to cluster
    // 20.
    for (int32_t k : {1, 2}) {
        katData kat;
        kat.katkeyi = 100 + k;
        kat.katktykeyi = 7;
        kat.katsaikeyi = k;
        kat.katcltkeyi = k * 10;
        Put(kat);
    }
    // This row links campaign 3 to cluster 20 directly, without a catalogue. The object key alone
    // does not say what kind of object is meant, so the type goes with it.
    oczData ocz;
    ocz.oczcltkeyi = 20;
    ocz.oczobjkeyi = 3;
    ocz.ocztyps = 4000;
    Put(ocz);
    // Only berta gets a cluster row. The user anna has none, which the load treats as
    // unrestricted.
    bczData bcz;
    bcz.bczbnunamc = ZTWString(u"berta");
    bcz.bczcltkeyi = 20;
    Put(bcz);

    SimpleSaiMgr mgr(cursor.get(), nullptr);
    ZTObjArr names;
    ASSERT_EQ(mgr.LoadNamesForUser(bnuKeyObj(ZTWString(u"anna")), ktyKeyObj(7), names), 0) << m_log.All();
    // Campaign 4 belongs to no cluster, so it shows up only for the unrestricted user.
    EXPECT_EQ(Names(names), (std::vector<int32_t>{1, 2, 3, 4}));
    ASSERT_EQ(mgr.LoadNamesForUser(bnuKeyObj(ZTWString(u"berta")), ktyKeyObj(7), names), 0) << m_log.All();
    // Campaign 2 comes through its catalogue and campaign 3 through the direct assignment. The
    // list held four names before this call, so the load replaces its content instead of
    // appending.
    EXPECT_EQ(Names(names), (std::vector<int32_t>{2, 3}));
    ASSERT_EQ(mgr.LoadNamesByCluster(ktyKeyObj(7), cltKeyObj(10), names), 0);
    EXPECT_EQ(Names(names), std::vector<int32_t>{1});
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysByCatalogType(ktyKeyObj(7), keys), 0);
    // The load by catalogue type takes no user or cluster, so campaign 4 is counted here as well.
    EXPECT_EQ(keys.GetCount(), 4);
}

TEST_F(SectionClassesDatabaseTest, SectionNamesComeInNumberOrder) {
    // Pairs of key and section number. Sorted by number the keys read 2, 3, 1, which is neither
    // the order of the keys nor the order of insertion, so an unsorted load would be noticed.
    const std::vector<std::pair<int32_t, int16_t>> sections = {{1, 3}, {2, 1}, {3, 2}};
    for (const auto &[key, number] : sections) {
        strData str;
        str.strkeyi = key;
        str.strkatkeyi = 5;
        str.strnums = number;
        Put(str);
    }
    SimpleStrMgr mgr(cursor.get(), nullptr);
    ZTObjArr names;
    ASSERT_EQ(mgr.LoadNamesByCatalog(katKeyObj(5), names), 0);
    ASSERT_EQ(names.GetCount(), 3);
    const std::vector<int32_t> order = {2, 3, 1};
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<const KeyNameData *>(names.GetAt(i))->_nKey, order[i]);
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysByCatalog(katKeyObj(5), keys), 0);
    ASSERT_EQ(keys.GetCount(), 3);
    // The key load follows the section number too: key 2 comes first because its number is 1.
    EXPECT_EQ(static_cast<const strKeyObj *>(keys.GetAt(0))->strkeyi, 2);
}

TEST_F(SectionClassesDatabaseTest, SnapshotsByObjectAndShopsByMaster) {
    snpData snp;
    snp.snpkeyi = 31;
    snp.snpobjkeyi = 7;
    snp.snptyps = 2;
    snp.snpnumi = 4;
    Put(snp);
    SimpleSnpMgr snps(cursor.get(), nullptr);
    snpData row;
    ASSERT_EQ(snps.LoadByObject(7, 2, 4, row), 0);
    EXPECT_EQ(row.snpkeyi, 31);
    // Same object and type, but number 5 where 4 is stored: all three values have to match.
    EXPECT_EQ(snps.LoadByObject(7, 2, 5, row), VESKNGERR_SNP_NOT_IN_DB);

    // One shop, key 50, in three variants. Master 8 and type 130 must agree with what LoadByMaster
    // binds for a catalogue key, or no row would be found.
    for (int32_t variant : {1, 2, 3}) {
        shoData sho;
        sho.shokeyi = 50;
        sho.shovarkeyi = variant;
        sho.shomaskeyi = 8;
        sho.shomtys = 130;
        Put(sho);
    }
    SimpleShoMgr shops(cursor.get(), nullptr);
    ZTObjArr variants;
    variants.Add(katKeyObj(1));
    variants.Add(katKeyObj(3));
    ZTObjArr rows;
    // Variants 1 and 3 are asked for, so the row of variant 2 stays out.
    ASSERT_EQ(shops.LoadByMaster(katKeyObj(8), variants, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(shops.LoadByMaster(katKeyObj(8), ZTObjArr(), rows), 0);
    // Without variants the three rows come back. The result is 3 and not 5 because the load starts
    // from an empty list.
    EXPECT_EQ(rows.GetCount(), 3);
}

} // namespace section_classes_test

namespace section_classes_test {

TEST_F(SectionClassesDatabaseTest, StatusRecordsOfOneObjectTypeInNumberOrder) {
    // Each entry is key, object type, number. Record 3 has the other type and the lowest number,
    // so it would come first if the type were not part of the condition.
    const std::vector<std::array<int32_t, 3>> records = {{1, 160, 3}, {2, 160, 1}, {3, 150, 0}, {4, 160, 2}};
    for (const auto &[key, type, number] : records) {
        sdsData sds;
        sds.sdskeyi = key;
        sds.sdsobjkeyi = 9;
        // The array holds 32-bit values while the columns are 16 bits wide; the numbers used here
        // fit.
        sds.sdstyps = static_cast<int16_t>(type);
        sds.sdsnums = static_cast<int16_t>(number);
        Put(sds);
    }
    SimpleSdsMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    // The caller passes a catalogue key and no type, and the load picks the records of type 160
    // for it. By number 1, 2, 3 these are the keys 2, 4, 1.
    ASSERT_EQ(mgr.LoadByObject(katKeyObj(9), rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 3);
    const std::vector<int32_t> order = {2, 4, 1};
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<const sdsData *>(rows.GetAt(i))->sdskeyi, order[i]);
}

} // namespace section_classes_test
