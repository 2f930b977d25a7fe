// The asset-table managers and the property-type, format, menu and language managers in a real
// registry over the recording cursor: each runs its class's method under its own name, the
// operations with other arguments pass them as their methods need, and the managers whose
// classes keep out of the object cache leave it alone.
#include "base/core/container/LBArray2.h"
#include "base/core/value/ZTDatumArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/bkzData.h"
#include "datamodel/bldData.h"
#include "datamodel/btyData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kypData.h"
#include "datamodel/lanData.h"
#include "datamodel/lsoData.h"
#include "datamodel/mnuData.h"
#include "datamodel/plfData.h"
#include "datamodel/proData.h"
#include "datamodel/ptyData.h"
#include "datamodel/pvgData.h"
#include "datamodel/sbzData.h"
#include "datamodel/slwData.h"
#include "datamodel/stbData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/IBkzMgr.h"
#include "managers/impl/IBldMgr.h"
#include "managers/impl/IBtyMgr.h"
#include "managers/impl/ILanMgr.h"
#include "managers/impl/ILsoMgr.h"
#include "managers/impl/IMmdMgr.h"
#include "managers/impl/IMniMgr.h"
#include "managers/impl/IMnuMgr.h"
#include "managers/impl/IOriInfMgr.h"
#include "managers/impl/IPfmMgr.h"
#include "managers/impl/IPlfMgr.h"
#include "managers/impl/IPozMgr.h"
#include "managers/impl/IPtyMgr.h"
#include "managers/impl/IPvgMgr.h"
#include "managers/impl/ISbzMgr.h"
#include "managers/impl/ISlwMgr.h"
#include "managers/impl/IStbMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/CacheCount.h"
#include "tests/managers/support/OperationCases.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace asset_property_mgrs_test {

using mgrtest::Reply;
using mgrtest::Row;

using AssetPropertyMgrsTest = mgrtest::RegistryOnRecordingCursor;

// Each case holds a label, the call, the beginning of the first statement it must send and, where
// it matters, the binds and the return code. Nothing is queued on the cursor, so the reads find no
// rows; this is why several loads by key expect their table's code for a missing row. A manager
// wired to the wrong method shows up by the table in its statement.
TEST_F(AssetPropertyMgrsTest, AssetOperationsRunTheirClassMethods) {
    auto *stb = Manager<IStbMgr>();
    auto *slw = Manager<ISlwMgr>();
    auto *sbz = Manager<ISbzMgr>();
    auto *mmd = Manager<IMmdMgr>();
    auto *bty = Manager<IBtyMgr>();
    auto *bld = Manager<IBldMgr>();
    auto *bkz = Manager<IBkzMgr>();
    // The managers have different types, so they are checked through their common base pointer.
    // The check is fatal because the calls below use the pointers without asking again.
    for (ZTUnknown *m : std::vector<ZTUnknown *>{stb, slw, sbz, mmd, bty, bld, bkz})
        ASSERT_NE(m, nullptr);
    // The cases share this array and the other result variables, since the test looks at the
    // statements and not at what is read.
    ZTObjArr out;
    ZTKeyArr keys;
    // The list has a single asset key, the same 4101 that the calls for one asset use.
    keys.Add(4101);
    ZTKeyArr outKeys;
    LBArray2 names;
    // These receive the row of a load by key. With no rows queued they play no part in the
    // expectations.
    stbData status;
    slwData word;
    sbzData assignment;
    btyData type;
    bldData asset;
    bkzData offer;
    ZTWString name;
    ZTWStrArr parts;
    // The part is passed plain and comes back in the bind as '%kettle%', so the method adds the
    // wildcards on both sides.
    parts.Add(ZTWString(u"kettle"));
    // The bind order follows the statement and not the parameters: LoadByBtyAndLanguage takes the
    // type 31 before the language 1 but binds "int 1" first, and the empty catalogue type key adds
    // no bind. File names are cut before they are bound: "kettle.jpg" becomes 'kettle.%', and
    // "photo#2.jpg" becomes 'photo#%', which drops both the number and the extension so that every
    // numbered name of that stem matches. The calls capture the variables above by reference, so
    // those must live until this helper returns.
    mgrtest::ExpectFirstStatements(
        cursor,
        {
            {"stb LoadByKey", [&] { return stb->LoadByKey(stbKeyObj(2), status); }, "SELECT stb.",
             VESKNGERR_STB_NOT_IN_DB},
            {"stb LoadAll", [&] { return stb->LoadAll(out); }, "SELECT stb."},
            {"LoadByBtyAndLanguage",
             [&] { return slw->LoadByBtyAndLanguage(ktyKeyObj(), btyKeyObj(31), lanKeyObj(1), out); }, "SELECT slw.",
             {"int 1", "int 31"}},
            {"slw LoadByKey", [&] { return slw->LoadByKey(slwKeyObj(3, 1), word); }, "SELECT slw."},
            {"slw LoadKeysByBty", [&] { return slw->LoadKeysByBty(31, outKeys); }, "SELECT "},
            {"LoadKeysByBtyAndLanguage",
             [&] { return slw->LoadKeysByBtyAndLanguage(ktyKeyObj(), btyKeyObj(31), lanKeyObj(1), out); },
             "SELECT slw.",
             {"int 1", "int 31"}},
            {"sbz LoadByKey", [&] { return sbz->LoadByKey(sbzKeyObj(4101, 3), assignment); }, "SELECT sbz."},
            {"LoadKeysByBldList", [&] { return sbz->LoadKeysByBldList(keys, out); }, "SELECT "},
            {"LoadKeysByBld", [&] { return sbz->LoadKeysByBld(bldKeyObj(4101), out); }, "SELECT "},
            {"mmd LoadByBld", [&] { return mmd->LoadByBld(bldKeyObj(4101), out); }, "SELECT mmd."},
            // The tags are read first, to drop them from the cache.
            {"mmd DeleteByBld", [&] { return mmd->DeleteByBld(bldKeyObj(4101)); }, "SELECT mmd."},
            {"bty LoadByKey", [&] { return bty->LoadByKey(btyKeyObj(31), type); }, "SELECT bty.",
             VESKNGERR_BTY_NOT_IN_DB},
            {"bty LoadAll", [&] { return bty->LoadAll(out); }, "SELECT bty."},
            {"LoadByKeyList", [&] { return bld->LoadByKeyList(keys, out); }, "SELECT bld."},
            // The stem with its dot and any extension.
            {"LoadByFileName", [&] { return bld->LoadByFileName(ZTWString(u"kettle.jpg"), asset); }, "SELECT bld.",
             {"text 'kettle.%'"}, VESKNGERR_BLD_NOT_IN_DB},
            {"LoadNamesByKeyList", [&] { return bld->LoadNamesByKeyList(keys, names); }, "SELECT bld."},
            {"LoadKeysByChecksum", [&] { return bld->LoadKeysByChecksum(77, outKeys); }, "SELECT bldkeyi FROM bld"},
            {"LoadKeysByParent", [&] { return bld->LoadKeysByParent(bldKeyObj(4101), outKeys); },
             "SELECT bldkeyi FROM bld"},
            {"DetachChildren", [&] { return bld->DetachChildren(bldKeyObj(4101)); }, "UPDATE bld"},
            {"IsEditLockedByWorkflow", [&] { return bld->IsEditLockedByWorkflow(bldKeyObj(4101)); }, "SELECT "},
            {"MakeUniqueFileName", [&] { return bld->MakeUniqueFileName(ZTWString(u"photo#2.jpg"), name); }, "SELECT ",
             {"text 'photo#%'"}},
            // The user and the rights type before the list of name parts, one bind each.
            {"LoadKeysByFileNames", [&] { return bld->LoadKeysByFileNames(parts, ZTWString(u"EDITOR"), outKeys); },
             "SELECT ",
             {"text 'EDITOR'", "short 140", "text '%kettle%'"}},
            {"bkz LoadByKey", [&] { return bkz->LoadByKey(bkzKeyObj(31, 1), offer); }, "SELECT bkz."},
            {"LoadKeysByKty", [&] { return bkz->LoadKeysByKty(ktyKeyObj(1), out); }, "SELECT "},
            {"LoadKeysByBty", [&] { return bkz->LoadKeysByBty(btyKeyObj(31), out); }, "SELECT "},
            {"LoadKeysForUser", [&] { return bkz->LoadKeysForUser(ZTWString(u"EDITOR"), out); }, "SELECT ",
             {"text 'EDITOR'"}},
        });
}

// A statement other than a select of asset keys never reaches the cursor.
TEST_F(AssetPropertyMgrsTest, CallersStatementIsRefusedUnlessItSelectsAssetKeys) {
    // The method takes the text of a statement from its caller, so it has to judge the text before
    // running it. The other operations of this manager build their statements themselves.
    auto *bld = Manager<IBldMgr>();
    ASSERT_NE(bld, nullptr);
    ZTKeyArr keys;
    // Four different reasons for refusal: a condition with a literal and an OR, a second statement
    // after a semicolon, a statement that is no select, and a select of another table's column.
    // The first two begin like a valid select of asset keys, so looking at the beginning alone
    // would not be enough.
    for (const char16_t *text :
         {u"SELECT bldkeyi FROM bld WHERE bldbezc = 'x' OR 1=1", u"SELECT bldkeyi FROM bld; DROP TABLE bld",
          u"DELETE FROM bld", u"SELECT bnupwdc FROM bnu"}) {
        // Only a result other than 0 is required; the test does not fix which code is returned.
        EXPECT_NE(bld->LoadKeysByStatement(ZTWString(text), ZTDatumArr(), keys), 0);
    }
    // Checked once after the loop, so it covers all four texts. An error code alone would not show
    // that the statement was held back.
    EXPECT_TRUE(cursor.statements.empty());
}

// The same kind of table as for the assets: the first statement of each call is compared by its
// beginning, with binds and return codes where a case names them. Rows are not queued, so the
// loads by key of property types, placeholders and menus expect the codes for a missing row.
TEST_F(AssetPropertyMgrsTest, PropertyFormatMenuAndLanguageOperationsRunTheirClassMethods) {
    auto *pty = Manager<IPtyMgr>();
    auto *poz = Manager<IPozMgr>();
    auto *pvg = Manager<IPvgMgr>();
    auto *plf = Manager<IPlfMgr>();
    auto *pfm = Manager<IPfmMgr>();
    auto *mnu = Manager<IMnuMgr>();
    auto *mni = Manager<IMniMgr>();
    auto *lan = Manager<ILanMgr>();
    auto *lso = Manager<ILsoMgr>();
    // Stops the test before the calls below could use a null manager.
    for (ZTUnknown *m : std::vector<ZTUnknown *>{pty, poz, pvg, plf, pfm, mnu, mni, lan, lso})
        ASSERT_NE(m, nullptr);
    ZTObjArr out;
    ZTKeyArr types;
    // A list with one object type, for the load that takes several types at once.
    types.Add(140);
    ptyData property;
    pvgData placeholder;
    // The key of a placeholder has three parts, and the load by key below asks for the same 8, 1
    // and "price" that are set here for the insert.
    placeholder.pvgvgbkeyi = 8;
    placeholder.pvgkvtkeyi = 1;
    placeholder.pvgfldc = ZTWString(u"price");
    // Kept apart from the row above, because the load by key runs before InsertCopy and must not
    // write into the row that is to be inserted.
    pvgData foundPlaceholder;
    // Left as constructed and passed as the pattern for LoadMatching, so the search runs with no
    // criteria set by the test.
    mnuData menu;
    // The target of the load by key, separate from the pattern for the same reason as with the
    // placeholders.
    mnuData foundMenu;
    lanData language;
    // The bind labels include the width: the catalogue type is bound as "int 1" and the object
    // type as "short 3". A change of either column type in the code would be noticed here. Keys
    // that look alike have different types, so the menu key 2 is passed explicitly as a 16-bit
    // number.
    mgrtest::ExpectFirstStatements(
        cursor,
        {
            {"pty LoadAllKeys", [&] { return pty->LoadAllKeys(out); }, "SELECT pty."},
            {"LoadByKtyAndType", [&] { return pty->LoadByKtyAndType(ktyKeyObj(1), 3, out); }, "SELECT pty.",
             {"int 1", "short 3"}},
            {"pty LoadByKty", [&] { return pty->LoadByKty(ktyKeyObj(1), out); }, "SELECT pty."},
            {"pty LoadByKey", [&] { return pty->LoadByKey(ptyKeyObj(5), property); }, "SELECT pty.",
             VESKNGERR_PTY_NOT_IN_DB},
            {"poz LoadByKty", [&] { return poz->LoadByKty(ktyKeyObj(1), out); }, "SELECT poz."},
            {"poz LoadAll", [&] { return poz->LoadAll(out); }, "SELECT poz."},
            {"LoadKeysByVgb", [&] { return pvg->LoadKeysByVgb(vgbKeyObj(8), out); }, "SELECT pvg."},
            {"LoadByVgb", [&] { return pvg->LoadByVgb(vgbKeyObj(8), out); }, "SELECT pvg."},
            {"pvg LoadByKey", [&] { return pvg->LoadByKey(pvgKeyObj(8, 1, ZTWString(u"price")), foundPlaceholder); },
             "SELECT pvg.", VESKNGERR_PVG_NOT_IN_DB},
            {"pvg InsertCopy", [&] { return pvg->InsertCopy(placeholder); }, "INSERT INTO pvg"},
            {"DeleteByVgb", [&] { return pvg->DeleteByVgb(vgbKeyObj(8)); }, "DELETE FROM pvg"},
            {"LoadByKypTemplate", [&] { return plf->LoadByKypTemplate(kypKeyObj(4, 1), out); }, "SELECT plf."},
            {"LoadByVgbTemplate", [&] { return plf->LoadByVgbTemplate(vgbKeyObj(8), out, 0); }, "SELECT plf."},
            {"plf LoadByMaster", [&] { return plf->LoadByMaster(1, 8, out); }, "SELECT plf."},
            {"pfm LoadAll", [&] { return pfm->LoadAll(out); }, "SELECT pfm."},
            {"mnu LoadAllKeys", [&] { return mnu->LoadAllKeys(out); }, "SELECT mnu."},
            {"LoadMatching", [&] { return mnu->LoadMatching(menu, out); }, "SELECT mnu."},
            {"mnu LoadByKey", [&] { return mnu->LoadByKey(mnuKeyObj(int16_t(2)), foundMenu); }, "SELECT mnu.",
             VESKNGERR_MNU_NOT_IN_DB},
            {"LoadByMnu", [&] { return mni->LoadByMnu(mnuKeyObj(int16_t(2)), out); }, "SELECT mni."},
            {"lan LoadByKey", [&] { return lan->LoadByKey(lanKeyObj(1), language); }, "SELECT lan."},
            {"lan LoadAll", [&] { return lan->LoadAll(out); }, "SELECT lan."},
            {"lso LoadByTypes", [&] { return lso->LoadByTypes(types, out); }, "SELECT lso."},
            {"lso LoadAll", [&] { return lso->LoadAll(out); }, "SELECT lso."},
        });
}

// Without an object type the catalogue type's property types of every object type are read:
// the same statement as asking for object type 0.
TEST_F(AssetPropertyMgrsTest, PropertyTypesOfACatalogueTypeAreThoseOfObjectTypeZero) {
    // The three loads are compared through what the cursor recorded, not through their results,
    // which stay empty. Their order matters, because the statements are addressed by position
    // below.
    auto *pty = Manager<IPtyMgr>();
    ASSERT_NE(pty, nullptr);
    ZTObjArr all;
    ZTObjArr zero;
    ZTObjArr three;
    ASSERT_EQ(pty->LoadByKty(ktyKeyObj(1), all), 0);
    ASSERT_EQ(pty->LoadByKtyAndType(ktyKeyObj(1), 0, zero), 0);
    ASSERT_EQ(pty->LoadByKtyAndType(ktyKeyObj(1), 3, three), 0);
    // Fatal, since the positions 0 to 2 are read next. It also shows that each load sends exactly
    // one statement.
    ASSERT_EQ(cursor.statements.size(), 3u);
    // Text and binds are compared separately: equal text with different binds would still be a
    // different query.
    EXPECT_EQ(cursor.statements[0].sql, cursor.statements[1].sql);
    EXPECT_EQ(cursor.statements[0].binds, cursor.statements[1].binds);
    EXPECT_EQ(cursor.statements[0].binds, std::vector<std::string>{"int 1"}) << "type 0 binds no type";
    // Object type 3 adds a condition to the text and a second bind after the catalogue type,
    // whereas type 0 leaves out both.
    EXPECT_NE(cursor.statements[2].sql, cursor.statements[0].sql);
    EXPECT_EQ(cursor.statements[2].binds, (std::vector<std::string>{"int 1", "short 3"}));

    // Clears the record of the three loads, so that an empty list afterwards speaks for the next
    // call alone.
    cursor.statements.clear();
    // An empty key is no error: the call returns 0 without asking the database.
    EXPECT_EQ(pty->LoadByKty(ktyKeyObj(), all), 0);
    EXPECT_TRUE(cursor.statements.empty()) << "catalogue type 0 reads nothing";
}

// Formats of master objects are added to what the caller holds.
TEST_F(AssetPropertyMgrsTest, FormatLoadsAppend) {
    // The other loads in these tests may replace what the array holds, so a caller that collects
    // the formats of several master objects depends on this difference.
    auto *plf = Manager<IPlfMgr>();
    ASSERT_NE(plf, nullptr);
    ZTObjArr rows;
    // Stands for a format the caller already has. Without it, appending and replacing would both
    // end with one row.
    rows.Add(plfData());
    // The reply has to be queued before the load, as the cursor hands it out when the statement
    // runs. Its values fit the arguments below, master type 1 and master key 8.
    cursor.Queue(mgrtest::RowsOf(plfData(), {{{"plfmtys", int64_t(1)}, {"plfmaskeyi", int64_t(8)}}}));
    ASSERT_EQ(plf->LoadByMaster(1, 8, rows), 0);
    // One row from before and one from the reply. A load that cleared the array first would give
    // 1.
    EXPECT_EQ(rows.GetCount(), 2);
}

TEST_F(AssetPropertyMgrsTest, LanguageTextsAndCopySourcesStayOutOfTheCache) {
    // Compares two managers on the same registry and the same cache, so the different outcome
    // comes from the managers and not from the setup.
    auto *lso = Manager<ILsoMgr>();
    auto *ori = Manager<IOriInfMgr>();
    auto *lan = Manager<ILanMgr>();
    ASSERT_NE(lso, nullptr);
    ASSERT_NE(ori, nullptr);
    ASSERT_NE(lan, nullptr);
    // Two texts of the same object 5 in languages 1 and 2, so the rows differ only by language.
    cursor.Queue(mgrtest::RowsOf(lsoData(), {{{"lsolankeyi", int64_t(1)}, {"lsoobjkeyi", int64_t(5)}},
                                             {{"lsolankeyi", int64_t(2)}, {"lsoobjkeyi", int64_t(5)}}}));
    ZTObjArr rows;
    // The return code and the row count are checked before the cache, because an empty cache after
    // a failed or empty read would mean nothing.
    ASSERT_EQ(lso->LoadAll(rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    // Two rows were read and none is in the cache under the table name.
    EXPECT_EQ(mgrtest::CachedRowsOf(factory.GetCache(), "lso"), 0);

    // The language rows of the cached manager do enter it.
    cursor.Queue(mgrtest::RowsOf(lanData(), {{{"lankeyi", int64_t(1)}}, {{"lankeyi", int64_t(2)}}}));
    // Reuses the array that still holds the two language texts.
    ASSERT_EQ(lan->LoadAll(rows), 0);
    // The count is 2 and not 4, so this load replaces the earlier contents, unlike the load of
    // formats by master object.
    EXPECT_EQ(rows.GetCount(), 2);
    // Both rows are counted here, which also confirms that the 0 above is a real result and not a
    // counter that finds nothing.
    EXPECT_EQ(mgrtest::CachedRowsOf(factory.GetCache(), "lan"), 2);
}

TEST_F(AssetPropertyMgrsTest, ManagersCloneAndCarryTheirIds) {
    // Pairs each manager with its class id: those of the two tables of operations above, and
    // IOriInfMgr. The ids are written as numbers on purpose of the check, so a changed id in a
    // class fails here instead of being followed silently. A new manager in this group needs its
    // own entry, since the list is not derived from the registry.
    mgrtest::ExpectClonesWithTheirIds({
        {Manager<IStbMgr>(), 4987},
        {Manager<ISlwMgr>(), 4981},
        {Manager<ISbzMgr>(), 4978},
        {Manager<IMmdMgr>(), 4943},
        {Manager<IBtyMgr>(), 4886},
        {Manager<IBldMgr>(), 4881},
        {Manager<IBkzMgr>(), 4880},
        {Manager<IOriInfMgr>(), 5009},
        {Manager<IPtyMgr>(), 4962},
        {Manager<IPozMgr>(), 4957},
        {Manager<IPvgMgr>(), 4963},
        {Manager<IPlfMgr>(), 4955},
        {Manager<IPfmMgr>(), 4954},
        {Manager<IMnuMgr>(), 4945},
        {Manager<IMniMgr>(), 4944},
        {Manager<ILanMgr>(), 4933},
        {Manager<ILsoMgr>(), 4939},
    });
}

} // namespace asset_property_mgrs_test
