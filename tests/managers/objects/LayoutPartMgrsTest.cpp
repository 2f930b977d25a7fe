// The section, campaign, raster, thumbnail and style-sheet managers on the demo database: the
// section list in section order, the campaigns the logged-in user may choose, the raster
// fields of a document by variant, the raster parts of a template, thumbnails written over and
// written anew, and style sheets made for every variant type of a template.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/cltData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kypData.h"
#include "datamodel/kvtData.h"
#include "datamodel/rfaData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rozData.h"
#include "datamodel/stlData.h"
#include "datamodel/thnData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/IRfaMgr.h"
#include "managers/impl/IRkpMgr.h"
#include "managers/impl/IRkrMgr.h"
#include "managers/impl/IRozMgr.h"
#include "managers/impl/ISaiMgr.h"
#include "managers/impl/IStlMgr.h"
#include "managers/impl/IStrMgr.h"
#include "managers/impl/IThnMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace layout_part_mgrs_test {

using demosession::BackEnd;
using demosession::S;
using mgrtest::SortedFirstKeys;

// Each test starts from a fresh login as EDITOR to the "demo" configuration. The managers it
// fetches are collected on the way and released together in TearDown, so a test body never calls
// Release itself, not even when an ASSERT ends it early.
class LayoutPartMgrsTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
    void TearDown() override {
        // The managers go before DemoSession::TearDown, so that none of them is still held when
        // the base class takes the session down.
        for (ZTUnknown *m : m_held)
            m->Release();
        m_held.clear();
        DemoSession::TearDown();
    }

    // Looks the manager up by the interface's own id. The cast is unchecked, so kInterfaceId must
    // belong to I. A pointer that is not null is noted in m_held and owes one Release there, also
    // when the same manager is asked for twice. Null is handed back unnoted, which is why callers
    // assert on it before use.
    template <class I> I *Manager() {
        auto *m = static_cast<I *>(factory->GetManager(I::kInterfaceId));
        if (m)
            m_held.push_back(m);
        return m;
    }
    // Keeps the order of the records. The cast is unchecked: the array must hold KeyNameData
    // records.
    static std::vector<std::string> Names(const ZTObjArr &records) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < records.GetCount(); ++i)
            out.push_back(S(static_cast<const KeyNameData *>(records.GetAt(i))->_aName));
        return out;
    }

private:
    // One entry for each successful Manager call, and so one Release each in TearDown.
    std::vector<ZTUnknown *> m_held;
};

TEST_F(LayoutPartMgrsTest, SectionsInOrder) {
    auto *sections = Manager<IStrMgr>();
    ASSERT_NE(sections, nullptr);
    LBArray2 list;
    ASSERT_EQ(sections->LoadKeyNameListByKat(katKeyObj(10), list), 0) << log.All();
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(S(*list.GetTextAt(0)), "Cover");
    EXPECT_EQ(S(*list.GetTextAt(1)), "Drinks");
    EXPECT_EQ(list.GetKeyAt(2), 2481);
    // The list still holds the three sections from above. A count of 0 therefore also shows that a
    // load replaces the contents, even when it finds nothing.
    ASSERT_EQ(sections->LoadKeyNameListByKat(katKeyObj(24), list), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

// The campaigns of the logged-in user: the editor is in no cluster and sees every campaign of
// the type; the layouter works in the south cluster only and sees the campaign of its project,
// not the one of the north cluster's project, nor the one no project uses.
class CampaignsOfTheUserTest : public LayoutPartMgrsTest {
protected:
    // Calls DemoSession::SetUp directly and passes over the parent fixture's, which would already
    // log EDITOR in. Here the test logs in itself, once per user. The parent's TearDown still
    // applies and releases the managers of both rounds.
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("account", BackEnd::Oracle, {{"db-user-name", "system"}, {"db-user-password", "manager"}});
    }
};

TEST_F(CampaignsOfTheUserTest, ClustersOfTheSessionsUserDecide) {
    struct Case {
        const char *user;
        const char *password;
        std::vector<std::string> campaigns;
    };
    for (const Case &c :
         std::vector<Case>{{"EDITOR", "Editor-Pass2", {"Autumn campaign", "Unplanned campaign", "Winter campaign"}},
                           {"LAYOUT", "Layout-Pass3", {"Autumn campaign"}}}) {
        SCOPED_TRACE(c.user);
        ASSERT_EQ(LoginWith("account", c.user, c.password), 0) << log.All();
        auto *campaigns = Manager<ISaiMgr>();
        ASSERT_NE(campaigns, nullptr);
        ZTObjArr names;
        // No user is passed: the same type key gives three campaigns for EDITOR and one for
        // LAYOUT, so the result depends on who is logged in.
        ASSERT_EQ(campaigns->LoadKeyNamesForUser(ktyKeyObj(24), names), 0) << log.All();
        std::vector<std::string> got = Names(names);
        // Sorted because the order of the rows is not part of the check; the expected lists above
        // must stay in alphabetical order.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.campaigns);
        // With the cluster given, the login no longer matters: LAYOUT gets the winter campaign
        // too, which its own list lacks. The array is reused, and the single name shows that the
        // earlier ones were replaced.
        ASSERT_EQ(campaigns->LoadKeyNamesByKtyClt(ktyKeyObj(24), cltKeyObj(2471), names), 0);
        EXPECT_EQ(Names(names), (std::vector<std::string>{"Winter campaign"}));
        // Each round ends its session before the next user logs in.
        DataBaseMgr session(factory);
        ASSERT_EQ(session.Logout(), 0);
    }
}

TEST_F(LayoutPartMgrsTest, RasterFieldsOfADocumentByVariant) {
    auto *fields = Manager<IRfaMgr>();
    ASSERT_NE(fields, nullptr);
    ZTObjArr rows;
    ASSERT_EQ(fields->LoadByDok(dokKeyObj(1000, 0), rows), 0) << log.All();
    EXPECT_EQ(SortedFirstKeys(rows), (std::vector<int32_t>{2495, 2496}));
    // A separate array, since LoadByDok adds to what it is given and the count for variant 101 has
    // to stand alone.
    ZTObjArr north;
    ASSERT_EQ(fields->LoadByDok(dokKeyObj(1000, 101), north), 0);
    ASSERT_EQ(north.GetCount(), 1);
    EXPECT_EQ(static_cast<const rfaData *>(north.GetAt(0))->rfakavkeyi, 101);
    // Appended to what the array holds.
    ASSERT_EQ(fields->LoadByDok(dokKeyObj(1000, 101), rows), 0);
    // Two rows from the first load and one from this one make 3. Whoever reuses an array here must
    // empty it first.
    EXPECT_EQ(rows.GetCount(), 3);
}

TEST_F(LayoutPartMgrsTest, RasterPartsOfATemplate) {
    auto *components = Manager<IRkpMgr>();
    auto *relations = Manager<IRkrMgr>();
    auto *rules = Manager<IRozMgr>();
    ASSERT_NE(components, nullptr);
    ASSERT_NE(relations, nullptr);
    ASSERT_NE(rules, nullptr);
    ZTObjArr keys;
    // The key found here, 2491, is the master whose rules are loaded, deleted and inserted below.
    ASSERT_EQ(components->LoadKeysByVgb(vgbKeyObj(2400), keys), 0) << log.All();
    EXPECT_EQ(SortedFirstKeys(keys), (std::vector<int32_t>{2491}));
    ZTObjArr rows;
    ASSERT_EQ(relations->LoadByVgb(vgbKeyObj(2400), rows), 0) << log.All();
    EXPECT_EQ(rows.GetCount(), 1);
    ASSERT_EQ(rules->LoadByMaster(rkpKeyObj(2491), rows), 0) << log.All();
    EXPECT_EQ(rows.GetCount(), 2);

    // Unlike LoadByDok, this load replaces: the array held two rows and ends with one.
    ASSERT_EQ(components->LoadByKyp(kypKeyObj(2489, 0), rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);

    // The template's assignments go; the one of kind 412 names no component template and stays.
    ASSERT_EQ(rules->DeleteByVgb(vgbKeyObj(2400)), 0) << log.All();
    // Joins the kinds of all remaining rows, so "412" means exactly one is left; two would read
    // "412,412".
    EXPECT_EQ(Text("SELECT group_concat(rozmtys) FROM roz WHERE rozmaskeyi = 2491"), "412");
    rozData rule;
    rule.rozmaskeyi = 2491;
    rule.rozmtys = 412;
    rule.rozprukeyi = 9;
    ASSERT_EQ(rules->InsertChecked(rule), 0) << log.All();
    // Only the kind changes, so it alone decides whether the component template must exist: 412
    // was accepted with the same keys, 411 is refused.
    rule.rozmtys = 411;
    EXPECT_EQ(rules->InsertChecked(rule), VESKNGERR_KYP_NOT_IN_DB);
    // The row that survived the deletion plus the accepted insert; the refused one left nothing
    // behind.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM roz WHERE rozmaskeyi = 2491"), "2");
}

TEST_F(LayoutPartMgrsTest, ThumbnailsWrittenOverAndAnew) {
    auto *thumbnails = Manager<IThnMgr>();
    ASSERT_NE(thumbnails, nullptr);
    // Sets the ground for the writes below: 2497 has a thumbnail, 2498 has none.
    EXPECT_EQ(thumbnails->Exists(thnKeyObj(2497, 4, 0)), 1);
    EXPECT_EQ(thumbnails->Exists(thnKeyObj(2498, 4, 0)), 0);

    const uint8_t image[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3};
    thnData row;
    row.thnobjkeyi = 2497;
    row.thntyps = 4;
    ASSERT_EQ(row.thnthnb.SetData(image, sizeof image), 0);
    ASSERT_EQ(thumbnails->InsertOrUpdate(row), 0) << log.All(); // present: updated
    // Type and image bytes stay in the row; just the object key moves on to the absent thumbnail.
    row.thnobjkeyi = 2498;
    ASSERT_EQ(thumbnails->UpdateOrInsert(0, row), 0) << log.All(); // absent: inserted
    // Counts both rows by the length of the 11-byte image, so an update that left other data in
    // 2497 would show.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM thn WHERE thnobjkeyi IN (2497, 2498) AND length(thnthnb) = 11"), "2");

    thnData read;
    ASSERT_EQ(thumbnails->LoadByKey(thnKeyObj(2498, 4, 0), read), 0);
    // Must hold before the comparison, which reads sizeof image bytes from the loaded data.
    ASSERT_EQ(read.thnthnb.GetSize(), sizeof image);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(read.thnthnb.GetData()), sizeof image),
              std::string(reinterpret_cast<const char *>(image), sizeof image));
}

TEST_F(LayoutPartMgrsTest, StyleSheetsForEveryVariantType) {
    auto *styles = Manager<IStlMgr>();
    ASSERT_NE(styles, nullptr);
    // Carries only template and name. The variant type and the key are left open, as they differ
    // for each style sheet made from it.
    stlData row;
    row.stlvgbkeyi = 2401;
    row.stlbezc = demosession::W("Body");
    ZTObjArr types;
    for (int32_t t : {241, 242, 243})
        types.Add(kvtKeyObj(t));
    ZTObjArr keys;
    ASSERT_EQ(styles->InsertForVariantTypes(row, types, keys), 0) << log.All();
    ASSERT_EQ(keys.GetCount(), 3);
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const stlKeyObj *>(keys.GetAt(i));
        // The keys come back in the order of the types passed in: index 0 belongs to 241, index 2
        // to 243.
        EXPECT_EQ(key->stlkvtkeyi, 241 + i);
        EXPECT_GE(key->stlkeyi, 9000);
        seen.push_back(key->stlkeyi);
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    ZTObjArr rows;
    ASSERT_EQ(styles->LoadByVgb(vgbKeyObj(2401), rows), 0);
    EXPECT_EQ(rows.GetCount(), 3);

    // Everything else in the row stays as it was, so the refusal comes from the template key 0.
    row.stlvgbkeyi = 0;
    EXPECT_EQ(styles->InsertChecked(row), VESKNGERR_VGB_NOT_IN_DB);
}

} // namespace layout_part_mgrs_test
