// Operations of the workflow, assignment, link, price and page-grid managers that run a class
// method under another name: each reaches the statement of the method it is meant to run.
#include "base/core/container/LBArray2.h"
#include "base/core/value/ZTDatumArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/abpData.h"
#include "datamodel/aufData.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/ohzData.h"
#include "datamodel/pezData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "datamodel/wobData.h"
#include "datamodel/xcgData.h"
#include "datamodel/zplData.h"
#include "managers/impl/ILnkMgr.h"
#include "managers/impl/ILovMgr.h"
#include "managers/impl/IMlkMgr.h"
#include "managers/impl/IObzMgr.h"
#include "managers/impl/IOhzMgr.h"
#include "managers/impl/IPezMgr.h"
#include "managers/impl/IPflMgr.h"
#include "managers/impl/IPpzMgr.h"
#include "managers/impl/IPrsMgr.h"
#include "managers/impl/IRafMgr.h"
#include "managers/impl/IRakMgr.h"
#include "managers/impl/IRasMgr.h"
#include "managers/impl/IVdzMgr.h"
#include "managers/impl/IVgbMgr.h"
#include "managers/impl/IWfsMgr.h"
#include "managers/impl/IWobMgr.h"
#include "managers/impl/IXcgMgr.h"
#include "managers/impl/IZplMgr.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace forwarded_mgr_ops_test {

// The test drives seventeen managers over a recording cursor and checks only which SQL an
// operation sends, not the rows it gives. The fixture adds nothing to its base, which supplies the
// cursor and the Manager lookup. Shared keys and output containers are set up first, a table then
// pairs an operation with a piece of the statement expected from it, and one loop runs the table.
// The cursor's statement list is the state between operation and check, so it has to be emptied
// before a row runs.
class ForwardedMgrOpsTest : public mgrtest::RegistryOnRecordingCursor {};

// No replies are queued, so the loads meet empty results and are still expected to return 0. A new
// operation is covered by adding a row to the table; the loop needs no change.
TEST_F(ForwardedMgrOpsTest, EachOperationRunsItsMethod) {
    auto *vdz = Manager<IVdzMgr>();
    auto *zpl = Manager<IZplMgr>();
    auto *xcg = Manager<IXcgMgr>();
    auto *wfs = Manager<IWfsMgr>();
    auto *wob = Manager<IWobMgr>();
    auto *vgb = Manager<IVgbMgr>();
    auto *ohz = Manager<IOhzMgr>();
    auto *obz = Manager<IObzMgr>();
    auto *lnk = Manager<ILnkMgr>();
    auto *lov = Manager<ILovMgr>();
    auto *mlk = Manager<IMlkMgr>();
    auto *prs = Manager<IPrsMgr>();
    auto *pez = Manager<IPezMgr>();
    auto *ppz = Manager<IPpzMgr>();
    auto *pfl = Manager<IPflMgr>();
    auto *rak = Manager<IRakMgr>();
    auto *raf = Manager<IRafMgr>();
    // The lambdas below dereference these pointers without a check, so a manager that was not
    // found has to end the test here.
    for (ZTUnknown *m :
         std::vector<ZTUnknown *>{vdz, zpl, xcg, wfs, wob, vgb, ohz, obz, lnk, lov, mlk, prs, pez, ppz, pfl, rak, raf})
        ASSERT_NE(m, nullptr);
    // Most loads write into this one container. Its contents are never examined, so what an
    // earlier row left in it does not matter to the checks.
    ZTObjArr out;
    // Key pairs go to the operations that compare two columns at once, such as the ones expected
    // to send "( wobobjkeyi, wobvarkeyi ) IN".
    ZTObjArr pairs;
    pairs.Add(proKeyObj(2000, 100));
    ZTObjArr jobs;
    jobs.Add(aufKeyObj(500));
    // The input lists hold one key so that the list loads have something to ask for. An operation
    // that sends no statement fails its row, because there is no text to find the fragment in.
    ZTKeyArr ids;
    ids.Add(2000);
    ZTObjArr nodes;
    nodes.Add(hirKeyObj(81, 0));
    // These receive the results of LoadStatusDates and are not read afterwards.
    ZTDatumArr earlier, current;
    ZTWStrArr users;
    LBArray2 names;
    ZTKeyArr groups, objects, variants;
    // The key 70 reappears literally in the fragment "wobkeyi IN ( 70 )", so that row also shows
    // that the key is written into the text and not bound.
    ZTObjArr wobs;
    wobs.Add(wobKeyObj(70));
    // One row of the table: the label for failure messages, the call itself and the text that
    // identifies the statement.
    struct Case {
        const char *name;
        std::function<int32_t()> run;
        std::string fragment; // of one of its statements
    };
    // The lambdas capture by reference, so the managers, lists and outputs above must outlive this
    // table. Building it runs nothing; the calls happen in the loop below. A fragment should be as
    // specific as the case needs: LoadByKtyClt passes cltKeyObj(0) and expects "vgbcltkeyi IS
    // NULL", which shows that a zero key becomes a null test instead of a bind.
    const std::vector<Case> cases = {
        {"vdz LoadByKav", [&] { return vdz->LoadByKav(kavKeyObj(100), out); }, "FROM vdz WHERE vdzkavkeyi = :1"},
        {"zpl LoadByAbp", [&] { return zpl->LoadByAbp(abpKeyObj(5), out); }, "FROM zpl WHERE zplabpkeyi = :1"},
        {"xcg LoadNames", [&] { return xcg->LoadNames(ZTWString(u"k"), ZTWString(u"o"), ZTWString(), names); },
         "FROM xcg"},
        {"wfs LoadByWob", [&] { return wfs->LoadByWob(wobKeyObj(70), out); }, "FROM wfs WHERE wfswobkeyi = :1"},
        {"wfs LoadStatusDates", [&] { return wfs->LoadStatusDates(wobs, earlier, current); }, "wobkeyi IN ( 70 )"},
        {"wob LoadByObjectsType140", [&] { return wob->LoadByObjectsType140(ids, out); }, "wobtyps"},
        {"wob LoadByJobs", [&] { return wob->LoadByJobs(jobs, out); }, "FROM wob, auf WHERE"},
        {"wob LoadByObjects", [&] { return wob->LoadByObjects(pairs, 170, out); }, "( wobobjkeyi, wobvarkeyi ) IN"},
        {"wob LoadByObjectType", [&] { return wob->LoadByObjectType(1000, 150, out); }, "wobobjkeyi = :1 AND wobtyps"},
        {"wob LoadDocumentWobs", [&] { return wob->LoadDocumentWobs(pairs, out); }, "( wobobjkeyi, wobvarkeyi ) IN"},
        {"vgb LoadKeysByKat", [&] { return vgb->LoadKeysByKat(katKeyObj(10), out); }, "kvzkatkeyi = :1"},
        {"vgb LoadByKtyClt", [&] { return vgb->LoadByKtyClt(ktyKeyObj(1), cltKeyObj(0), out); }, "vgbcltkeyi IS NULL"},
        {"vgb LoadKeysInUse", [&] { return vgb->LoadKeysInUse(ktyKeyObj(1), out); }, "FROM dva"},
        {"ohz LoadKeysByHir", [&] { return ohz->LoadKeysByHir(hirKeyObj(81, 0), out); }, "ohzvarkeyi = :2"},
        {"ohz LoadByHirTypes", [&] { return ohz->LoadByHirTypes(130, 170, out); }, "hirmtys = :1"},
        {"ohz DeleteByHirMaster", [&] { return ohz->DeleteByHirMaster(10, 130, 170); }, "hirmaskeyi = :1"},
        {"ohz DeleteByParentHirKey", [&] { return ohz->DeleteByParentHirKey(hirKeyObj(80, 0)); },
         "hirhirkeyi = :1) AND ohzvarkeyi"},
        {"ohz DeleteByParentHirAndKey", [&] { return ohz->DeleteByParentHirAndKey(ohzKeyObj(80, 0, 2000, 170)); },
         "AND ohzobjkeyi = :3"},
        {"ohz DeleteManyByParentHir",
         [&] {
             // The list holds the same key as the DeleteByParentHirAndKey row and expects the same
             // fragment, so deleting many is checked to send a condition of the same form as
             // deleting one.
             ZTObjArr keys;
             keys.Add(ohzKeyObj(80, 0, 2000, 170));
             return ohz->DeleteManyByParentHir(keys);
         },
         "AND ohzobjkeyi = :3"},
        {"obz LoadByUserTypes",
         [&] {
             // The list lives only inside the lambda, which is enough because the call finishes
             // before the lambda returns.
             ZTKeyArr types;
             types.Add(150);
             return obz->LoadByUserTypes(bnuKeyObj(ZTWString(u"EDITOR")), types, out);
         },
         "FROM obz"},
        {"obz LoadGroupKeys", [&] { return obz->LoadGroupKeys(1000, 150, 100, groups); }, "SELECT obzagrkeyi"},
        {"obz LoadUserNames", [&] { return obz->LoadUserNames(1000, 150, 100, users); }, "SELECT obzbnunamc"},
        {"obz LoadForeignObjects",
         [&] { return obz->LoadForeignObjects(150, bnuKeyObj(ZTWString(u"EDITOR")), objects, variants); },
         "NOT EXISTS (SELECT 1 FROM baz"},
        {"lnk LoadBySourceOfType1", [&] { return lnk->LoadBySourceOfType1(katKeyObj(10), proKeyObj(2000, 0), out); },
         "FROM lnk"},
        {"lnk LoadByProIds", [&] { return lnk->LoadByProIds(ids, out); }, "FROM pro WHERE prokeyi IN"},
        {"lnk LoadPlacementInfo", [&] { return lnk->LoadPlacementInfo(7, proKeyObj(2000, 100), out); }, "FROM pro"},
        {"lov LoadByProList", [&] { return lov->LoadByProList(ids, 100, out); }, "FROM lov WHERE lovprokeyi IN"},
        {"lov LoadByPro", [&] { return lov->LoadByPro(proKeyObj(2000, 100), out); }, "FROM lov WHERE lovprokeyi = :1"},
        {"mlk LoadKeysByPro", [&] { return mlk->LoadKeysByPro(proKeyObj(2000, 100), out); }, "FROM mlk"},
        {"mlk LoadByProList", [&] { return mlk->LoadByProList(ids, 100, out); }, "FROM mlk"},
        {"prs LoadByElements", [&] { return prs->LoadByElements(ids, 100, out); }, "FROM prs"},
        {"prs LoadByArtKav", [&] { return prs->LoadByArtKav(proKeyObj(5, 100), out); }, "FROM prs"},
        {"pez LoadByProList", [&] { return pez->LoadByProList(ids, 100, out); }, "FROM pez WHERE pezprokeyi IN"},
        {"pez InsertKey", [&] { return pez->InsertKey(pezKeyObj(2000, 100, 5, 1)); }, "INSERT INTO pez"},
        {"ppz LoadBySubList", [&] { return ppz->LoadBySubList(pairs, out); }, "(ppzsubkeyi, ppzkavkeyi) IN"},
        {"ppz DeleteBySub", [&] { return ppz->DeleteBySub(proKeyObj(2000, 100)); }, "DELETE FROM ppz WHERE ppzsubkeyi"},
        {"pfl LoadArticleValuesOfElements", [&] { return pfl->LoadArticleValuesOfElements(ids, 100, out); },
         "FROM pfl WHERE pfltyps = :1 AND (pflobjkeyi, pflvarkeyi ) IN"},
        {"rak LoadKeysByKty", [&] { return rak->LoadKeysByKty(ktyKeyObj(1), out); }, "FROM rak"},
        {"raf LoadByVgb", [&] { return raf->LoadByVgb(vgbKeyObj(20), out); }, "FROM raf"},
    };
    // The checks in the loop do not abort, so one failing operation does not hide the results of
    // the rows after it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a statement of an earlier row could satisfy a later one: both mlk rows
        // look for "FROM mlk", and the second would pass on the text left by the first.
        cursor.statements.clear();
        // A zero return is required along with the text, so an operation that sends the right
        // statement and then reports an error still fails.
        EXPECT_EQ(c.run(), 0);
        // An operation may send several statements, and the fragment may belong to a later one, so
        // the whole recording is searched.
        bool found = false;
        for (const auto &statement : cursor.statements)
            found = found || statement.sql.find(c.fragment) != std::string::npos;
        // The message shows the first recorded statement. The test for an empty list comes first
        // because there is no element 0 to print when nothing ran.
        EXPECT_TRUE(found) << (cursor.statements.empty() ? "no statement" : cursor.statements[0].sql);
    }
}

} // namespace forwarded_mgr_ops_test
