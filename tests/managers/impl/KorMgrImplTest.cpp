// The correction-mark manager in a real registry over the recording cursor: found under its
// interface id, each operation runs its class method on the session cursor, and no clone.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "datamodel/aufData.h"
#include "managers/impl/IKorMgr.h"
#include "managers/sql/DocCorrCounterArr.h"
#include "managers/sql/JobDocCorrCounterArr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/FakeSession.h"
#include "tests/managers/support/RecordingCursor.h"

#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kor_mgr_impl_test {

using mgrtest::FakeSession;
using mgrtest::RecordingCursor;

// SetUp fetches the manager through its interface id. The test then calls its operations one after
// another with fixed keys and compares the first statement the cursor recorded with an expected
// beginning. The cursor belongs to the base fixture and is shared by the cases, so its record is
// emptied before a call. No rows are queued here: loads of lists answer 0 with nothing found,
// while the load by key reports its missing row.
class KorMgrImplTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        // A fatal assertion in the base SetUp ends just that function, not this one. Without this
        // check the lookup below would run on a registry that was not fully set up.
        if (HasFatalFailure())
            return;
        mgr = Manager<IKorMgr>();
        ASSERT_NE(mgr, nullptr);
    }

    IKorMgr *mgr = nullptr;
};

TEST_F(KorMgrImplTest, OperationsRunTheirClassMethods) {
    // The lambdas in the case table capture these arguments by reference, so they have to be
    // declared before the table and stay alive until the loop is done.
    ZTKeyArr ids;
    ids.Add(5);
    ZTObjArr out;
    korData row;
    ZTObjArr jobs;
    jobs.Add(aufKeyObj(3));
    ZTObjArr documents;
    documents.Add(dokKeyObj(50, 7));
    JobDocCorrCounterArr symbols;
    DocCorrCounterArr counts;
    // An expected return code can be left out and is then 0; LoadByKey sets one, because it needs
    // exactly one row and gets none.
    struct Case {
        const char *name;
        std::function<int32_t()> run;
        std::string start;
        int32_t rc = 0;
    };
    const std::vector<Case> cases = {
        {"LoadByProList", [&] { return mgr->LoadByProList(ids, 7, out); }, "SELECT /*+ INDEX(kor kor_i2) */ korkeyi"},
        {"LoadByProSds", [&] { return mgr->LoadByProSds(proKeyObj(5, 7), 9, out); }, "SELECT DISTINCT kor.korkeyi"},
        {"LoadByDva", [&] { return mgr->LoadByDva(dvaKeyObj(40), kavKeyObj(7), out); }, "SELECT DISTINCT kor.korkeyi"},
        {"LoadByDvaPage", [&] { return mgr->LoadByDvaPage(dvaKeyObj(40), kavKeyObj(7), 3, 9, out); },
         "SELECT DISTINCT kor.korkeyi"},
        {"LoadByDvfSds", [&] { return mgr->LoadByDvfSds(dvfKeyObj(30), 9, out); },
         "SELECT /*+ Ordered INDEX(kor kor_i2) */"},
        {"LoadByDvf", [&] { return mgr->LoadByDvf(dvfKeyObj(30), out); }, "SELECT /*+ Ordered INDEX(kor kor_i2) */"},
        {"LoadByKey", [&] { return mgr->LoadByKey(korKeyObj(5, 0), row); }, "SELECT kor.korkeyi",
         VESKNGERR_KOR_NOT_IN_DB},
        {"DeleteByKom", [&] { return mgr->DeleteByKom(komKeyObj(60, 0)); }, "DELETE FROM kor WHERE korobjkeyi = :1"},
        {"DeleteByDok", [&] { return mgr->DeleteByDok(dokKeyObj(50, 0)); }, "DELETE FROM kor WHERE korobjkeyi IN"},
        {"DeleteByDva", [&] { return mgr->DeleteByDva(dvaKeyObj(40)); }, "DELETE FROM kor WHERE korobjkeyi = :1"},
        {"DeleteByDvf", [&] { return mgr->DeleteByDvf(dvfKeyObj(30)); }, "DELETE FROM kor WHERE korobjkeyi IN"},
        {"LoadJobMarkSymbols", [&] { return mgr->LoadJobMarkSymbols(jobs, symbols); },
         "SELECT DISTINCT aufkeyi, korsyms FROM auf, wob, dva, kor WHERE"},
        {"LoadDocMarkCounts", [&] { return mgr->LoadDocMarkCounts(documents, counts); },
         "SELECT DISTINCT dokkeyi, dokkavkeyi, korsyms, COUNT(*) FROM dok, dva, kor WHERE"},
        {"NumberMarks", [&] { return mgr->NumberMarks(dvaKeyObj(40), kavKeyObj(7), 3); }, "SELECT korkeyi FROM kor"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, statements[0] would still be the statement of the first case.
        cursor.statements.clear();
        EXPECT_EQ(c.run(), c.rc);
        // Guards the index access below. Being fatal, it ends the whole test, so the cases after a
        // silent one are not run.
        ASSERT_FALSE(cursor.statements.empty());
        // rfind with position 0 can match at the very beginning or not at all, so 0 means "starts
        // with" and a mismatch gives npos. The full text is printed on failure.
        EXPECT_EQ(cursor.statements[0].sql.rfind(c.start, 0), 0u) << cursor.statements[0].sql;
    }
    EXPECT_EQ(mgr->Clone(), nullptr);
}

} // namespace kor_mgr_impl_test
