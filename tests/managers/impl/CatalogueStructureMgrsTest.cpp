// The section, store, campaign, shop and style-sheet managers in a registry over the recording
// cursor: the forwarding operations, the section list made from the rows in their order, and
// the campaigns of the session's user.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/cltData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/proData.h"
#include "datamodel/saiData.h"
#include "datamodel/shoData.h"
#include "datamodel/stlData.h"
#include "datamodel/stoData.h"
#include "datamodel/strData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/ISaiMgr.h"
#include "managers/impl/IShoMgr.h"
#include "managers/impl/IStlMgr.h"
#include "managers/impl/IStoMgr.h"
#include "managers/impl/IStrMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/OperationCases.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace catalogue_structure_mgrs_test {

using mgrtest::Reply;

// Runs the five catalogue-structure managers without a database, checking the SQL and bound values
// they send and what they make of the answers. SetUp lets the base fixture build the registry
// first and then looks up one interface pointer per manager, which the tests use directly. A test
// queues replies on the shared cursor, calls an operation, and then compares the recorded
// statements, the return code and the filled containers. With nothing queued, a statement succeeds
// and brings no rows, which the lookups by key report as a not-in-database code.
class CatalogueStructureMgrsTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the lookups below would run on a half-built registry.
        if (HasFatalFailure())
            return;
        str = Manager<IStrMgr>();
        sto = Manager<IStoMgr>();
        sai = Manager<ISaiMgr>();
        sho = Manager<IShoMgr>();
        stl = Manager<IStlMgr>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use these
        // pointers without checking them again.
        ASSERT_NE(str, nullptr);
        ASSERT_NE(sto, nullptr);
        ASSERT_NE(sai, nullptr);
        ASSERT_NE(sho, nullptr);
        ASSERT_NE(stl, nullptr);
    }

    // Section rows of the given keys and names.
    static Reply Sections(const std::vector<std::pair<int64_t, std::string>> &rows) {
        std::vector<std::map<std::string, mgrtest::Value>> values;
        // Values are addressed by column name, so a row needs only the key and the name that the
        // list is made from.
        for (const auto &[key, name] : rows)
            values.push_back({{"strkeyi", key}, {"strbezc", name}});
        return mgrtest::RowsOf(strData(), values);
    }

    IStrMgr *str = nullptr;
    IStoMgr *sto = nullptr;
    ISaiMgr *sai = nullptr;
    IShoMgr *sho = nullptr;
    IStlMgr *stl = nullptr;
};

TEST_F(CatalogueStructureMgrsTest, OperationsRunTheirClassMethods) {
    // The lambdas capture these containers and rows by reference, so they have to be declared
    // before the case list and outlive its run.
    ZTObjArr out;
    ZTObjArr variants;
    stoData store;
    shoData shop;
    stlData style;
    // Each entry gives a label, the call, a piece of the expected SQL, the binds and, where it is
    // not 0, the return code. Binds are listed by parameter number and not by place in the text:
    // for sto LoadByObject the SQL names :3 first, yet the list is 170 for :1, 100 for :2 and 130
    // for :3.
    const std::vector<mgrtest::OperationCase> cases = {
        {"str LoadKeysByKat",
         [&] { return str->LoadKeysByKat(katKeyObj(10), out); },
         "WHERE strkatkeyi = :1 ORDER BY strnums",
         {"int 10"}},
        {"str LoadKeyNamesByKat",
         [&] { return str->LoadKeyNamesByKat(katKeyObj(10), out); },
         "SELECT strkeyi, strbezc FROM str WHERE strkatkeyi = :1 ORDER BY strnums",
         {"int 10"}},
        {"sto LoadByObject",
         [&] { return sto->LoadByObject(170, 100, 130, out); },
         "soztyps = :3 AND sozobjkeyi = :1 AND sozvarkeyi = :2",
         {"int 170", "int 100", "short 130"}},
        {"sto LoadByKey",
         [&] { return sto->LoadByKey(stoKeyObj(3), store); },
         "FROM sto",
         {"int 3"},
         VESKNGERR_STO_NOT_IN_DB},
        {"sai LoadKeyNamesByKtyClt",
         [&] { return sai->LoadKeyNamesByKtyClt(ktyKeyObj(1), cltKeyObj(2), out); },
         "SELECT saikeyi, saibezc FROM sai WHERE saiktykeyi = :1",
         {"int 1", "int 2"}},
        {"sho LoadByPro",
         [&] { return sho->LoadByPro(proKeyObj(170, 100), variants, out); },
         "pszprokeyi = :1",
         {"int 170"}},
        {"sho LoadByParent",
         [&] { return sho->LoadByParent(shoKeyObj(4, 100), variants, out); },
         "WHERE shoshokeyi =:1 ",
         {"int 4"}},
        {"sho LoadByKey",
         [&] { return sho->LoadByKey(shoKeyObj(4, 100), shop); },
         "FROM sho",
         {"int 4", "int 100"},
         VESKNGERR_SHO_NOT_IN_DB},
        {"stl LoadByVgb", [&] { return stl->LoadByVgb(vgbKeyObj(9), out); }, "WHERE stlvgbkeyi = :1", {"int 9"}},
        {"stl LoadByKey",
         [&] { return stl->LoadByKey(stlKeyObj(6, 2), style); },
         "FROM stl",
         {},
         VESKNGERR_STL_NOT_IN_DB},
        {"stl DeleteByVgb",
         [&] { return stl->DeleteByVgb(vgbKeyObj(9)); },
         "DELETE FROM stl WHERE stlvgbkeyi = :1",
         {"int 9"}},
    };
    mgrtest::ExpectFirstStatements(cursor, cases);
}

TEST_F(CatalogueStructureMgrsTest, SectionListKeepsTheOrderOfTheQuery) {
    // The rows are in neither key order (3, 5, 7) nor name order (Cover, Drinks, Food), so a list
    // that sorted its entries would show up below.
    cursor.Queue(Sections({{7, "Cover"}, {3, "Food"}, {5, "Drinks"}}));
    LBArray2 list;
    // A leftover entry must be replaced and not appended to; otherwise the count below would be 4
    // instead of 3.
    list.Add(ZTWString(u"stale"), 99);
    ASSERT_EQ(str->LoadKeyNameListByKat(katKeyObj(10), list), 0);
    ASSERT_EQ(cursor.statements.size(), 1u);
    EXPECT_EQ(cursor.statements[0].binds, (std::vector<std::string>{"int 10"}));
    // The order by strnums is made by the database alone; the list only keeps the sequence of the
    // rows.
    EXPECT_NE(cursor.statements[0].sql.find("WHERE strkatkeyi = :1 ORDER BY strnums"), std::string::npos);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetKeyAt(0), 7);
    EXPECT_EQ(list.GetKeyAt(1), 3);
    EXPECT_EQ(list.GetKeyAt(2), 5);
    // Index 1 holds key 3 and the name Food, so key and text of one row stay together.
    EXPECT_TRUE(*list.GetTextAt(1) == ZTWString(u"Food"));
}

TEST_F(CatalogueStructureMgrsTest, SectionListIsEmptyWithoutSectionsAndAfterAFailure) {
    LBArray2 list;
    list.Add(ZTWString(u"stale"), 99);
    // Nothing is queued, so the query succeeds without rows: the result is 0 and the leftover
    // entry is still removed.
    ASSERT_EQ(str->LoadKeyNameListByKat(katKeyObj(10), list), 0);
    EXPECT_EQ(list.GetCount(), 0);

    Reply failing = Sections({{7, "Cover"}, {3, "Food"}});
    // The error comes while fetching, after the statement itself was accepted, so the list has to
    // end up empty even if rows were already read.
    failing.failAtFetch = 1;
    failing.fetchError = 0x7002A;
    cursor.Queue(failing);
    // The first call emptied the list, so an entry is put back to show that the failing path
    // clears it too.
    list.Add(ZTWString(u"stale"), 99);
    EXPECT_EQ(str->LoadKeyNameListByKat(katKeyObj(10), list), 0x7002A);
    EXPECT_EQ(list.GetCount(), 0);
}

// Nobody logged in: the query still runs, for the empty user name.
TEST_F(CatalogueStructureMgrsTest, CampaignsForUserTakeTheSessionsUser) {
    ZTObjArr names;
    ASSERT_EQ(sai->LoadKeyNamesForUser(ktyKeyObj(1), names), 0);
    ASSERT_EQ(cursor.statements.size(), 1u);
    // Searching backwards from position 0 can only match at the start of the text, so this is a
    // prefix test.
    EXPECT_EQ(cursor.statements[0].sql.rfind("SELECT saikeyi, saibezc FROM sai WHERE saiktykeyi = :1", 0), 0u);
    EXPECT_EQ(cursor.statements[0].binds, (std::vector<std::string>{"int 1", "text ''", "short 4000"}));
}

TEST_F(CatalogueStructureMgrsTest, EveryManagerClones) {
    mgrtest::ExpectClonesWithTheirIds({{str, 4990}, {sto, 4989}, {sai, 4976}, {sho, 4979}, {stl, 4988}});
}

} // namespace catalogue_structure_mgrs_test
