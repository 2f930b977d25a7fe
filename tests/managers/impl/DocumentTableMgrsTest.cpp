// The managers of the document, hierarchy, department and index tables in a real registry over
// the recording cursor: each answers under its interface id, the lock and project operations act
// for the session's login user, the refreshing file read replaces the cached copy (and caches
// nothing without a session), and the search-index manager has only the base operations.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/cozData.h"
#include "datamodel/dvfData.h"
#include "datamodel/hirData.h"
#include "datamodel/inxAssData.h"
#include "datamodel/saiData.h"
#include "managers/impl/IDepMgr.h"
#include "managers/impl/IDokMgr.h"
#include "managers/impl/IDpcMgr.h"
#include "managers/impl/IDruMgr.h"
#include "managers/impl/IDveMgr.h"
#include "managers/impl/IDvfMgr.h"
#include "managers/impl/IFazMgr.h"
#include "managers/impl/IFntMgr.h"
#include "managers/impl/IGozMgr.h"
#include "managers/impl/IHirMgr.h"
#include "managers/impl/IInxAssMgr.h"
#include "managers/impl/IIozMgr.h"
#include "managers/impl/IKatMgr.h"
#include "tests/managers/support/FakeSession.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace document_table_mgrs_test {

using mgrtest::FakeSession;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;

class DocumentTableMgrsTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        if (HasFatalFailure())
            return;
        // The tests expect this name as the bind "text 'anna'" although they never pass a user to
        // the managers.
        session->userName = ZTWString(u"anna");
    }
    // A dvf result row: key, document variant, project variant and editor.
    static Row FileRow(int64_t key, const char *editor) {
        // Sized from the column count of dvfData, so the row has an entry for each column even
        // though only the first four are filled in.
        Row row(static_cast<size_t>(dvfData().ColumnCount()));
        row[0] = key;
        row[1] = int64_t{60};
        row[2] = int64_t{7};
        row[3] = std::string(editor);
        return row;
    }
    // Looks straight into the factory's cache instead of asking the manager, so the check sends no
    // statement and cannot change what it observes. A missing entry, or one of another type, gives
    // "(none)".
    std::string CachedEditor(int32_t key) {
        auto *row = dynamic_cast<dvfData *>(factory.GetCache()->Find(dvfKeyObj(key)));
        if (!row)
            return "(none)";
        std::string out;
        // Each character is narrowed to char, which is enough for the plain ASCII editor names
        // used here.
        for (int32_t i = 0; i < row->dvfbenc.GetLength(); ++i)
            out.push_back(static_cast<char>(row->dvfbenc.GetText()[i]));
        return out;
    }
};

TEST_F(DocumentTableMgrsTest, EveryManagerAnswersUnderItsInterfaceId) {
    const std::vector<int32_t> ids = {IDepMgr::kInterfaceId, IDokMgr::kInterfaceId,    IDpcMgr::kInterfaceId,
                                      IDruMgr::kInterfaceId, IDveMgr::kInterfaceId,    IDvfMgr::kInterfaceId,
                                      IFazMgr::kInterfaceId, IFntMgr::kInterfaceId,    IGozMgr::kInterfaceId,
                                      IHirMgr::kInterfaceId, IInxAssMgr::kInterfaceId, IIozMgr::kInterfaceId,
                                      IKatMgr::kInterfaceId};
    // Pins the numeric ids, in the same order as the list above. A new manager has to be added at
    // the same position in both lists.
    EXPECT_EQ(ids,
              (std::vector<int32_t>{4898, 4900, 4901, 4903, 4906, 4907, 4911, 4913, 4915, 4919, 4920, 4921, 4923}));
    for (int32_t id : ids) {
        ZTUnknown *manager = factory.GetManager(id);
        ASSERT_NE(manager, nullptr) << id;
        EXPECT_EQ(manager->GetClassId(), id);
        // GetManager hands out a reference that the caller has to give back.
        manager->Release();
    }
    // The search-index manager: base operations only, a clone is another object of the same id.
    IIozMgr *ioz = Manager<IIozMgr>();
    ZTObject *clone = ioz->Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetClassId(), 4921);
    // The clone has the same class id, yet Compare must tell the two objects apart.
    EXPECT_NE(clone->Compare(*ioz), 0);
    // Asking one manager for the interface of another must lead to the same object that the
    // factory gives out.
    ZTUnknown *found = ioz->QueryInterface(IKatMgr::kInterfaceId);
    EXPECT_EQ(found, factory.GetManager(IKatMgr::kInterfaceId));
    // Two releases for two references: one from QueryInterface, one from the GetManager call
    // inside the comparison above.
    found->Release();
    found->Release();
    delete clone;
}

TEST_F(DocumentTableMgrsTest, LockAndProjectListsActForTheLoginUser) {
    IDvfMgr *files = Manager<IDvfMgr>();
    // Starts at -1, a value the check does not accept, so the expected 1 must have been written by
    // SetLock.
    int32_t changed = -1;
    ASSERT_EQ(files->SetLock(dvfKeyObj(5), 1, changed), 0);
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(cursor.statements.size(), 1u);
    // The WHERE clause lets the update take only a file without an editor, so a lock that is
    // already held is not overwritten. The binds are recorded by placeholder number, not by place
    // in the text: the key 5 is :1 and the user is :2.
    EXPECT_EQ(cursor.statements[0].sql,
              "UPDATE dvf SET dvfbenc = :2 WHERE dvfkeyi = :1 AND (dvfbenc = '' OR dvfbenc IS NULL)");
    EXPECT_EQ(cursor.statements[0].binds, (std::vector<std::string>{"int 5", "text 'anna'"}));

    IKatMgr *projects = Manager<IKatMgr>();
    ZTObjArr keys;
    // Only the key 3 is passed in; the second bind has to come from the session. The statement
    // list is not cleared, so this one is at index 1.
    ASSERT_EQ(projects->LoadVisibleBySai(saiKeyObj(3), keys), 0);
    ASSERT_EQ(cursor.statements.size(), 2u);
    EXPECT_EQ(cursor.statements[1].binds, (std::vector<std::string>{"int 3", "text 'anna'"}));
}

TEST_F(DocumentTableMgrsTest, TheRefreshingFileReadReplacesTheCachedCopy) {
    IDvfMgr *files = Manager<IDvfMgr>();
    cursor.Queue(Reply{{FileRow(5, "old")}});
    dvfData row;
    ASSERT_EQ(files->LoadByKey(dvfKeyObj(5), row, 0), 0);
    EXPECT_EQ(CachedEditor(5), "old");
    // Queued before the cached read on purpose: if that read went to the cursor, it would use up
    // this reply and the statement count would be 2 instead of 1.
    cursor.Queue(Reply{{FileRow(5, "new")}});
    ASSERT_EQ(files->LoadByKey(dvfKeyObj(5), row, 0), 0); // from the cache
    EXPECT_EQ(cursor.statements.size(), 1u);
    // The last argument 1 forces a read although key 5 is cached. Both the caller's row and the
    // cached copy must then show "new".
    ASSERT_EQ(files->LoadByKey(dvfKeyObj(5), row, 1), 0);
    EXPECT_EQ(cursor.statements.size(), 2u);
    EXPECT_EQ(row.dvfbenc, ZTWString(u"new"));
    EXPECT_EQ(CachedEditor(5), "new");
    // A key not cached yet is added.
    cursor.Queue(Reply{{FileRow(6, "first")}});
    ASSERT_EQ(files->LoadByKey(dvfKeyObj(6), row, 1), 0);
    EXPECT_EQ(CachedEditor(6), "first");
}

TEST_F(DocumentTableMgrsTest, WithoutASessionNothingIsReadOrCached) {
    // Replaces the session set up by the fixture. The recording cursor stays in place, so its
    // empty statement list at the end shows that neither call reached it.
    ASSERT_EQ(mgrtest::InstallSession(factory, new FakeSession(nullptr)), 0);
    IDvfMgr *files = Manager<IDvfMgr>();
    dvfData row;
    // The result is 0 although nothing was read, so a return of 0 alone does not tell a caller
    // that the row was filled.
    EXPECT_EQ(files->LoadByKey(dvfKeyObj(5), row, 1), 0);
    EXPECT_EQ(factory.GetCache()->GetCount(), 0);
    IHirMgr *nodes = Manager<IHirMgr>();
    ZTObjArr rows;
    // The list starts with one row to show that LoadTopNodes empties it even when it cannot read.
    rows.Add(hirData());
    EXPECT_EQ(nodes->LoadTopNodes(rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_TRUE(cursor.statements.empty());
}

TEST_F(DocumentTableMgrsTest, IndexEntriesAndTopNodesRunTheirStatements) {
    IInxAssMgr *index = Manager<IInxAssMgr>();
    // The last of the four values, 2, is the one expected in komsnrs below.
    cursor.Queue(Reply{{{int64_t{1000}, int64_t{1}, int64_t{1}, int64_t{2}}}});
    cozKeyObj assignment;
    assignment.cozcwokeyi = 40;
    assignment.cozkavkeyi = 7;
    ZTObjArr rows;
    ASSERT_EQ(index->LoadIndexEntries(assignment, rows), 0);
    // Fatal, because the next lines access element 0.
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(rows.GetAt(0)->GetClassId(), inxAssData::kClassId);
    EXPECT_EQ(static_cast<const inxAssData *>(rows.GetAt(0))->komsnrs, 2);
    EXPECT_EQ(cursor.statements[0].binds, (std::vector<std::string>{"int 40", "int 7"}));

    IHirMgr *nodes = Manager<IHirMgr>();
    // The list still holds the index entry from above, but only the statement is checked here. The
    // call takes no key, so all four binds come from the manager side; the recorded text includes
    // the bind type, so a short sent as an int would fail too.
    ASSERT_EQ(nodes->LoadTopNodes(rows), 0);
    EXPECT_EQ(cursor.statements[1].binds, (std::vector<std::string>{"int 0", "short 4", "short 15", "int 0"}));
}

} // namespace document_table_mgrs_test
