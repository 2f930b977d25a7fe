// The editor and workflow status of a loaded demo document: who holds the file according to the
// database, setting a status through the workflow manager only when it changes, and noticing a
// status that someone else stored meanwhile.
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/Document.h"
#include "managers/values/WorkflowObject.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/OpenDocuments.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace document_workflow_status_test {

// The fixture opens the north file of the demo data and puts a recording double in place of the
// workflow manager. The tests then call the document manager by file key and check its answer, its
// output values and the status kept in the open catalogue document. Rows changed through Sql
// bypass the manager, so the database and the loaded document can differ on purpose. The south
// file is not opened by the fixture, and each call for it is expected to answer that the document
// was not found.
constexpr int32_t kNorthFile = opendocuments::kNorthFile, kSouthFile = opendocuments::kSouthFile;
constexpr int32_t kNorthWorkflow = 9700400;

// The server side of the workflow: each status set is kept, answered with a chosen code.
class ServerWorkflowMgr : public opendocuments::StoreWorkflowMgr {
public:
    using StoreWorkflowMgr::StoreWorkflowMgr;
    // The call is recorded before the answer is given, so a refused set counts as well. The double
    // changes no status itself.
    int32_t SetStatus(const wobKeyObj &object, const staKeyObj &status) override {
        calls.emplace_back(object.wobkeyi, status.stakeys);
        return answer;
    }
    std::vector<std::pair<int32_t, int16_t>> calls;
    int32_t answer = 0;
};

class DocumentWorkflowStatus : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // lines below would run on a session that is half built.
        if (HasFatalFailure())
            return;
        server = new ServerWorkflowMgr(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWorkflowObjectMgr::kInterfaceId, server), 0);
        document = Open(kNorthFile);
        ASSERT_NE(document, nullptr);
        catalog = document->GetCatalogDocument();
        ASSERT_NE(catalog, nullptr);
    }

    void Sql(const std::string &sql) { demosession::QueryRows(m_file, sql); }

    ServerWorkflowMgr *server = nullptr;
    Document *document = nullptr;
    CatalogDocument *catalog = nullptr;
};

TEST_F(DocumentWorkflowStatus, EditorComesFromTheDatabase) {
    // The stale text and the 7 show that the call writes both outputs even when nobody holds the
    // file.
    ZTWString editor(u"stale");
    int32_t found = 7;
    ASSERT_EQ(manager->GetDocumentEditor(dvfKeyObj(kNorthFile), editor, found), 0) << log.All();
    EXPECT_TRUE(editor.IsEmpty());
    EXPECT_EQ(found, 0);

    // Taken by a colleague after the load: the cached row does not know, the database does.
    Sql("UPDATE dvf SET dvfbenc = 'COLLEAGUE' WHERE dvfkeyi = 9700301");
    ASSERT_EQ(manager->GetDocumentEditor(dvfKeyObj(kNorthFile), editor, found), 0) << log.All();
    EXPECT_TRUE(editor == ZTWString(u"COLLEAGUE"));
    EXPECT_EQ(found, 1);

    // Both outputs are spoiled again, because the failing call has to clear them too.
    editor = ZTWString(u"stale");
    found = 7;
    EXPECT_EQ(manager->GetDocumentEditor(dvfKeyObj(kSouthFile), editor, found), VESKNGERR_DOK_NOTFOUND);
    EXPECT_TRUE(editor.IsEmpty());
    EXPECT_EQ(found, 0);
}

TEST_F(DocumentWorkflowStatus, StatusIsSetOnTheServerOnlyWhenItChanges) {
    struct Case {
        const char *name;
        int16_t status;
        int32_t answer;
        size_t calls;
        int16_t after;
    };
    // The rows build on each other. The document starts at 52, so the first row needs no call. The
    // refused 53 leaves 52 in place, and therefore the third row still counts as a change and
    // reaches the server.
    const Case cases[] = {
        {"same status", 52, 0, 0, 52},
        {"refused by the server", 53, 0x700C9, 1, 52},
        {"new status", 53, 0, 1, 53},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server->calls.clear();
        server->answer = c.answer;
        EXPECT_EQ(manager->SetWorkflowStatus(dvfKeyObj(kNorthFile), c.status), c.answer);
        ASSERT_EQ(server->calls.size(), c.calls);
        // In the first row the list is empty, and reading its first entry would be out of range.
        if (c.calls) {
            EXPECT_EQ(server->calls[0], std::make_pair(kNorthWorkflow, c.status));
        }
        EXPECT_EQ(catalog->GetStatus(), c.after);
    }
    EXPECT_EQ(manager->SetWorkflowStatus(dvfKeyObj(kSouthFile), 53), VESKNGERR_DOK_NOTFOUND);
}

TEST_F(DocumentWorkflowStatus, ChangedStatusIsOneThatDiffersFromCurrentAndRemembered) {
    int32_t changed = 7;
    // Key 0 is a plain "not changed", unlike the unopened file at the end, which is an error.
    ASSERT_EQ(manager->HasWorkflowStatusChanged(dvfKeyObj(0), changed), 0);
    EXPECT_EQ(changed, 0);
    ASSERT_EQ(manager->HasWorkflowStatusChanged(dvfKeyObj(kNorthFile), changed), 0) << log.All();
    EXPECT_EQ(changed, 0);

    struct Case {
        const char *name;
        int16_t stored;
        int16_t remembered;
        int32_t changed;
        int16_t after;
    };
    // The current status carries over from row to row. Row one stores 54 against current 52 and
    // remembered 52, so it is a change and 54 becomes current. Row three stores 52, which differs
    // from 54 but equals the remembered 52, so 54 stays.
    const Case cases[] = {
        {"someone else moved it on", 54, 52, 1, 54},
        {"same as the current status", 54, 52, 0, 54},
        {"back to the remembered status", 52, 52, 0, 54},
        {"neither", 55, 52, 1, 55},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        catalog->SetLoadedStatus(c.remembered);
        Sql("UPDATE wob SET wobstakeys = " + std::to_string(c.stored) + " WHERE wobkeyi = 9700400");
        changed = 7;
        ASSERT_EQ(manager->HasWorkflowStatusChanged(dvfKeyObj(kNorthFile), changed), 0) << log.All();
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(catalog->GetStatus(), c.after);
    }
    EXPECT_EQ(manager->HasWorkflowStatusChanged(dvfKeyObj(kSouthFile), changed), VESKNGERR_DOK_NOTFOUND);
}

} // namespace document_workflow_status_test
