// Per-table managers reached through their proxies on the demo database: reads, the inserts
// with their reference checks, text bound into patterns, and nothing done without a session.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dfzData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/eprData.h"
#include "datamodel/etyData.h"
#include "datamodel/ftyData.h"
#include "datamodel/grdData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "managers/proxies/ClientDfzMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientEprMgr.h"
#include "managers/proxies/ClientEtyMgr.h"
#include "managers/proxies/ClientFtyMgr.h"
#include "managers/proxies/ClientGrdMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace table_managers_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

// Every test starts inside an EDITOR session on the demo configuration and builds the proxies it
// needs from the inherited factory. A proxy holds no rows for the test; results come back through
// the arrays and rows passed in.
class TableManagersTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        // A fatal failure here keeps the test body from running, so the tests need not check the
        // login themselves. The log is printed only on failure.
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

// Turns each row into name@project variant, for example Cover@100. The cast is unchecked, so pass
// only arrays filled with dokData. Row order is kept, so comparing with a vector also checks the
// order the manager returned.
std::vector<std::string> Names(const ZTObjArr &rows) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        out.push_back(S(static_cast<const dokData *>(rows.GetAt(i))->dokbenc) + "@" +
                      std::to_string(static_cast<const dokData *>(rows.GetAt(i))->dokkavkeyi));
    return out;
}

TEST_F(TableManagersTest, DocumentSelectionsRunThroughTheProxy) {
    ClientDokMgr documents(factory);
    ZTObjArr rows, keys;
    EXPECT_EQ(documents.LoadByDocumentKey(1000, rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(documents.KeysByDocumentKey(1000, keys), 0);
    EXPECT_EQ(keys.GetCount(), 2);
    // The array still holds the two rows of the first load. Exactly three names afterwards show
    // that a load replaces the contents and does not append.
    EXPECT_EQ(documents.LoadByProjectPages(katKeyObj(10), 2, 4, rows), 0);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"Cover@100", "Cover@101", "Inside@100"}));
    // A page range that matches nothing is a success with an empty array, not an error, so callers
    // have to look at the count.
    EXPECT_EQ(documents.LoadByProjectPages(katKeyObj(10), 7, 9, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(TableManagersTest, InsertsCheckTheirReferencesAndHandOutKeys) {
    ClientDvaMgr variants(factory);
    dvaData orphan;
    orphan.dvabezc = W("no document");
    // The row has text but no document key, so the reference check refuses it. InsertAndKey
    // refuses it with the same code and leaves the key array empty.
    EXPECT_EQ(variants.Insert(orphan), 0xE000F);
    ZTObjArr keys;
    EXPECT_EQ(variants.InsertAndKey(orphan, keys), 0xE000F);
    EXPECT_EQ(keys.GetCount(), 0);
    dvaData row;
    row.dvadokkeyi = 1001;
    row.dvakavkeyi = 100;
    row.dvabezc = W("Inner, base");
    ASSERT_EQ(variants.InsertAndKey(row, keys), 0) << log.All();
    // Must be fatal, because the first key is dereferenced below.
    ASSERT_EQ(keys.GetCount(), 1);
    dvaData read;
    EXPECT_EQ(variants.LoadByKey(static_cast<const dvaKeyObj &>(*keys.GetAt(0)), read), 0);
    EXPECT_EQ(S(read.dvabezc), "Inner, base");
    EXPECT_GT(read.dvakeyi, 9000);
    // An unknown key has its own code, 0xE0010, distinct from the 0xE000F of a refused reference.
    EXPECT_EQ(variants.LoadByKey(dvaKeyObj(424242), read), 0xE0010);

    ClientEtyMgr types(factory);
    etyData type;
    type.etybezc = W("Flag");
    // Without a project type the insert is refused. Grids and field types answer with the same
    // 0xE001A further down.
    EXPECT_EQ(types.Insert(type), 0xE001A);
    type.etyktykeyi = 1;
    EXPECT_EQ(types.Insert(type), 0);
    etyData pattern;
    // Only the project type is set, and fields left unset do not narrow the match. The result is
    // therefore the new Flag row plus one that was already stored, two in all.
    pattern.etyktykeyi = 1;
    ZTObjArr rows;
    EXPECT_EQ(types.LoadMatching(pattern, rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    // The array still holds the variant key from above. A count of two, not three, shows that it
    // is refilled.
    EXPECT_EQ(types.KeysMatching(pattern, keys), 0);
    EXPECT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(types.DeleteMany(keys), 0);
    EXPECT_EQ(types.LoadMatching(pattern, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(TableManagersTest, GridsAndFieldTypesOfAProjectType) {
    ClientGrdMgr grids(factory);
    grdData grid;
    grid.grdbezc = W("Four columns");
    ZTObjArr keys;
    EXPECT_EQ(grids.InsertAndKey(grid, keys), 0xE001A);
    grid.grdktykeyi = 1;
    ASSERT_EQ(grids.InsertAndKey(grid, keys), 0) << log.All();
    // Inserting the same contents again is allowed and makes a second row. Only the first insert
    // reported its key, so one key stands for two stored grids.
    ASSERT_EQ(grids.Insert(grid), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    // Plain auto drops the reference, so this is a copy of the key that does not depend on the
    // array.
    const auto key = static_cast<const grdKeyObj &>(*keys.GetAt(0));
    grdData read;
    EXPECT_EQ(grids.LoadByKey(key, read), 0);
    EXPECT_EQ(S(read.grdbezc), "Four columns");
    EXPECT_EQ(grids.DeleteByKey(key), 0);
    EXPECT_EQ(grids.LoadByKey(key, read), 0xE0014);
    EXPECT_EQ(grids.DeleteByKey(key), 0); // gone already: still 0
    grdData pattern;
    pattern.grdktykeyi = 1;
    ZTObjArr rows;
    EXPECT_EQ(grids.LoadMatching(pattern, rows), 0);
    // Deleting by key took one of the two equal grids; the second insert is the one left for
    // DeleteByType.
    EXPECT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(grids.DeleteByType(ktyKeyObj(1)), 0);
    EXPECT_EQ(grids.LoadMatching(pattern, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);

    ClientFtyMgr fields(factory);
    ftyData field;
    field.ftybezc = W("Colour");
    EXPECT_EQ(fields.Insert(field), 0xE001A);
    field.ftyktykeyi = 1;
    EXPECT_EQ(fields.Insert(field), 0);
    ftyData fieldPattern;
    fieldPattern.ftyktykeyi = 1;
    EXPECT_EQ(fields.KeysMatching(fieldPattern, keys), 0);
    EXPECT_EQ(keys.GetCount(), 1);
}

TEST_F(TableManagersTest, OutputRowsOfAJobAreMarkedDoneWithTheServersDate) {
    ClientDfzMgr outputs(factory);
    // Counts 60, 61, 62 so that the three rows differ in their key although they share project
    // variant 101.
    int32_t docVariant = 60;
    for (int32_t job : {7, 7, 8}) {
        dfzData row;
        row.dfzdvakeyi = docVariant++; // the key is document variant and project variant
        row.dfzkavkeyi = 101;
        row.dfzkdrkeyi = job;
        row.dfzaqukeyi = job;
        ASSERT_EQ(outputs.Insert(row), 0) << log.All();
    }
    // Jobs 7, 7 and 8 were inserted, so two rows are to be marked. The apostrophe in the file name
    // has to reach the column unchanged; the check below doubles it only because it is written as
    // an SQL literal.
    EXPECT_EQ(outputs.MarkDone(7, W("north's cover.pdf")), 0) << log.All();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM dfz WHERE dfzstas = 1 AND dfzfnac = 'north''s cover.pdf' "
                   "AND dfzdrdd IS NOT NULL"),
              "2");
    // The row of job 8 must keep state 0.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM dfz WHERE dfzstas = 0"), "1");
    EXPECT_EQ(outputs.MarkDone(0, W("none")), 0); // no job: nothing runs
    EXPECT_EQ(Text("SELECT COUNT(*) FROM dfz WHERE dfzfnac = 'none'"), "0");
}

TEST_F(TableManagersTest, PatternTextIsBoundNeverPastedIntoTheStatement) {
    ClientEprMgr processes(factory);
    // The table may already hold rows, so the final count is compared with this number plus the
    // two inserts.
    const int32_t before = std::stoi(Text("SELECT COUNT(*) FROM epr"));
    for (const char *name : {"O'Brien converter", "Other process"}) {
        eprData row;
        row.eprbezc = W(name);
        ASSERT_EQ(processes.Insert(row), 0) << log.All();
        // Insert writes the generated key back into the row it was given.
        EXPECT_GT(row.eprkeyi, 0);
    }
    ZTObjArr rows;
    // The percent sign works as a wildcard while the apostrophe is ordinary text, so only the
    // converter matches.
    EXPECT_EQ(processes.LoadByNamePattern(W("O'B%"), rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(S(static_cast<const eprData *>(rows.GetAt(0))->eprbezc), "O'Brien converter");
    // Pasted into the statement, this text would make the condition true for every row. Bound as a
    // value it is just a name that no process has.
    EXPECT_EQ(processes.LoadByNamePattern(W("x' OR '1'='1"), rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(processes.LoadAll(rows), 0);
    EXPECT_EQ(rows.GetCount(), before + 2);
    eprData missing;
    EXPECT_EQ(processes.LoadByKey(eprKeyObj(777777), missing), 0xE0069);
}

TEST_F(TableManagersTest, WithoutASessionReadsGiveNothingAndDetachedProxiesSaySo) {
    DataBaseMgr(factory).Logout();
    ZTObjArr rows;
    // After logout a read still returns 0 and leaves the array empty, so the return code alone
    // does not tell a missing session from an empty result.
    EXPECT_EQ(ClientDokMgr(factory).LoadByDocumentKey(1000, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    // A proxy built on a null factory has no manager behind it. Its calls can still be made, and
    // Insert reports that through its return code.
    ClientDvaMgr detached(nullptr);
    EXPECT_FALSE(detached.IsAttached());
    dvaData row;
    row.dvadokkeyi = 1000;
    EXPECT_EQ(detached.Insert(row), VESKNGERR_MGR_NOT_AVAILABLE);
    // The clone belongs to the caller, who deletes it, and it is as detached as its source.
    ZTObject *clone = detached.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(static_cast<ClientDvaMgr *>(clone)->IsAttached());
    delete clone;
}

} // namespace table_managers_test
