// The document rights on the demo database, through the manager the login made: the rights of
// a document in its own variant and in the whole catalogue, rights of variant files and of the
// statuses named, the per-document grants (per user, read once, gone with the next login) and
// checks that deny when the workflow or the rights rows cannot be read.
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/domain/rights/DocumentRightsMgrImpl.h"
#include "managers/impl/IWorkflowObjectMgr.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/objects/UserRights.h"
#include "managers/values/WorkflowObject.h"
#include "tests/managers/domain/RightsSupport.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace document_rights_test {

using namespace rightstest;

// Rows of data/demo/98_document_rights.sql.
constexpr int32_t kInWorkBase = 12401000, kInWorkRegion = 12401001, kDoneBase = 12401010;
constexpr int32_t kBrochure = 12402000, kLeaflet = 12402001, kArchive = 12402002;
constexpr int32_t kBrochureBaseFile = 12404000, kBrochureRegionFile = 12404001, kLeafletFile = 12404010,
                  kArchiveFile = 12404020;
constexpr int32_t kPlan = 12400001;
constexpr int16_t kLayout = 12401, kLocked = 12402, kReview = 12403, kPrint = 12404;

const dokKeyObj kBrochureBase(kBrochure, kInWorkBase), kBrochureRegion(kBrochure, kInWorkRegion),
    kLeafletBase(kLeaflet, kInWorkBase), kArchiveBase(kArchive, kDoneBase);

// The workflow-object manager's answer for the document in memory: its current status and plan.
class WorkflowDouble : public domaindoubles::Double<IWorkflowObjectMgr> {
public:
    WorkflowDouble(ZTUnknown *context, int16_t status) : Double(context) {
        wobData row;
        row.wobkeyi = 12405000;
        row.wobabpkeyi = kPlan;
        row.wobstakeys = status;
        row.wobobjkeyi = kBrochure;
        row.wobtyps = 150;
        row.wobvarkeyi = kInWorkBase;
        object = std::make_unique<WorkflowObject>(context, row);
    }
    int16_t GetStatusKey(int32_t, int32_t, int16_t) override { return object->GetStatus(); }
    WorkflowObject *FindWorkflowObject(int32_t, int32_t, int16_t) override { return object.get(); }

    std::unique_ptr<WorkflowObject> object;
};

class DocumentRightsTest : public RightsSession {
protected:
    void SetUp() override {
        RightsSession::SetUp();
        if (HasFatalFailure())
            return;
        docs = MadeManager<DocumentRightsMgrImpl>(IDocumentRightsMgr::kInterfaceId);
        ASSERT_NE(docs, nullptr);
    }

    // The answer and the whole-catalogue answer of a document right.
    using DocumentRight = int32_t (DocumentRightsMgr::*)(const dokKeyObj &, int32_t *);
    std::pair<int32_t, int32_t> Ask(DocumentRight right, const dokKeyObj &document) {
        DocumentRightsMgr proxy(model);
        int32_t whole = -1;
        const int32_t result = (proxy.*right)(document, &whole);
        return {result, whole};
    }

    // The brochure of the base variant held in memory, opened in the given status.
    CatalogDocument *HoldBrochure(int16_t loadedStatus) {
        dokData row;
        row.dokkeyi = kBrochure;
        row.dokkavkeyi = kInWorkBase;
        row.dokkatkeyi = 12400100;
        row.dokdvakeyi = 12403000;
        auto *document = new CatalogDocument(model, row);
        EXPECT_EQ(ObjectMgr(model, DocumentMgrImpl::kCatalogDocumentStore).Add(kBrochureBase, document), 0);
        document->SetLoadedStatus(loadedStatus);
        return document;
    }

    DocumentRightsMgrImpl *docs = nullptr;
};

TEST_F(DocumentRightsTest, TheLoginMakesTheManagerAndItDeniesBeforeTheRightsAreLoaded) {
    EXPECT_EQ(docs->GetClassId(), 4795);
    std::unique_ptr<ZTObject> clone(docs->Clone());
    ASSERT_NE(dynamic_cast<DocumentRightsMgrImpl *>(clone.get()), nullptr);
    EXPECT_EQ(Ask(&DocumentRightsMgr::MayModifyCompLayout, kBrochureBase), std::make_pair(0, 0));
    EXPECT_EQ(docs->MayEditDocumentFile(dvfKeyObj(kLeafletFile)), 0);
    EXPECT_EQ(docs->IsTranslationBlocked(kBrochureBase, nullptr), 1);
}

// Own status decides the answer, the statuses of the other variants the whole-catalogue answer.
TEST_F(DocumentRightsTest, DocumentRightsFollowTheStatusesOfTheDocument) {
    struct Case {
        const char *user;
        DocumentRight right;
        dokKeyObj document;
        std::pair<int32_t, int32_t> expected;
        const char *why;
    };
    const std::vector<Case> cases = {
        {"DOCRIGHTS_FULL", &DocumentRightsMgr::MayModifyCompLayout, kBrochureBase, {1, 0}, "locked in the region"},
        {"DOCRIGHTS_FULL", &DocumentRightsMgr::MayModifyCompLayout, kBrochureRegion, {0, 0}, "locked status"},
        {"DOCRIGHTS_TEXT", &DocumentRightsMgr::MayModifyCompLayout, kBrochureBase, {0, 0}, "no layout bit"},
        {"DOCRIGHTS_TEXT", &DocumentRightsMgr::MayModifyTextContent, kBrochureBase, {1, 0}, "text in layout"},
        {"DOCRIGHTS_FULL", &DocumentRightsMgr::MayUpdatePlaceHolders, kBrochureBase, {1, 0}, "locked elsewhere"},
        {"DOCRIGHTS_FULL", &DocumentRightsMgr::MayUpdatePlaceHolders, kBrochureRegion, {0, 0}, "placeholders locked"},
        // Without a workflow object the document has no status: judged by the record of none.
        {"DOCRIGHTS_FULL", &DocumentRightsMgr::MayUpdatePlaceHolders, kLeafletBase, {1, 1}, "no status"},
        {"DOCRIGHTS_FULL", &DocumentRightsMgr::MayModifyCompLayout, kLeafletBase, {1, 1}, "no status"},
        {"DOCRIGHTS_FULL", &DocumentRightsMgr::MayDeleteDocument, kBrochureBase, {1, 1}, "user right only"},
        {"DOCRIGHTS_TEXT", &DocumentRightsMgr::MayDeleteDocument, kBrochureBase, {0, 0}, "no delete bit"},
        {"DOCRIGHTS_BASE", &DocumentRightsMgr::MayDeleteDocument, kBrochureBase, {1, 0}, "region type not his"},
        {"DOCRIGHTS_BASE", &DocumentRightsMgr::MayDeleteDocument, kBrochureRegion, {0, 0}, "variant not his"},
        {"DOCRIGHTS_FULL", &DocumentRightsMgr::MayDeleteDocument, kArchiveBase, {0, 0}, "catalogue not in work"},
        {"DOCRIGHTS_FULL", &DocumentRightsMgr::MayUpdatePlaceHolders, kArchiveBase, {1, 1}, "in work not asked"},
        // Content only: the user without the layout bit, in a status that gives him text alone;
        // a document without a status leaves it to the user.
        {"DOCRIGHTS_TEXT", &DocumentRightsMgr::MayUserModifyCompContentOnly, kBrochureBase, {1, 0}, "text role"},
        {"DOCRIGHTS_TEXT", &DocumentRightsMgr::MayUserModifyCompContentOnly, kLeafletBase, {1, 1}, "text, no status"},
        {"DOCRIGHTS_FULL", &DocumentRightsMgr::MayUserModifyCompContentOnly, kLeafletBase, {0, 0}, "a layout user"},
        {"DOCRIGHTS_FULL", &DocumentRightsMgr::MayUserModifyCompContentOnly, kBrochureBase, {0, 0}, "a layout user"},
        {"DOCRIGHTS_FULL", &DocumentRightsMgr::MayAccessDocument, kBrochureRegion, {1, 1}, "status part alone"},
        {"DOCRIGHTS_BASE", &DocumentRightsMgr::MayAccessDocument, kBrochureRegion, {0, 0}, "variant not his"},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Login(c.user), 0);
        EXPECT_EQ(Ask(c.right, c.document), c.expected) << c.user << " " << c.document.dokkavkeyi << ": " << c.why;
    }
    ASSERT_EQ(Login("DOCRIGHTS_FULL"), 0);
    // The images are updated in every status, also in the one that holds the placeholders.
    EXPECT_EQ(docs->MayUpdateImages(kBrochureBase), 1);
    EXPECT_EQ(docs->MayUpdateImages(kBrochureRegion), 1) << "placeholders locked, images not";
    EXPECT_EQ(docs->MayUpdateImages(kArchiveBase), 1) << "in work not asked";
    int32_t unblocked = -1;
    EXPECT_EQ(docs->IsTranslationBlocked(kBrochureRegion, &unblocked), 1);
    EXPECT_EQ(unblocked, 1);
    // The catalogue-variant step asks the test against the record of no status, whose bit 0 of
    // word 3 is set: translation counts as blocked in any status.
    EXPECT_EQ(docs->IsTranslationBlocked(kBrochureBase, &unblocked), 1);
    EXPECT_EQ(unblocked, 1);
}

TEST_F(DocumentRightsTest, CataloguesAndStatusesNamedByTheCaller) {
    ASSERT_EQ(Login("DOCRIGHTS_FULL"), 0);
    EXPECT_EQ(docs->MayCreateDocument(kavKeyObj(kInWorkBase)), 1);
    EXPECT_EQ(docs->MayCreateDocument(kavKeyObj(kDoneBase)), 0);
    EXPECT_EQ(docs->MayAccessAllDocuments(), 0);
    struct Case {
        std::vector<int32_t> statuses;
        int32_t expected;
    };
    for (const Case &c : std::vector<Case>{{{kLayout}, 1},
                                           {{kLayout, kLocked}, 0},
                                           {{}, 1},       // every right
                                           {{999}, 1}}) { // a status nobody loaded
        ZTKeyArr keys;
        for (const int32_t status : c.statuses)
            ASSERT_EQ(keys.Add(status), 0);
        EXPECT_EQ(docs->MayApplyEleLayoutForStatuses(kavKeyObj(kInWorkBase), keys, 0), c.expected) << c.statuses.size();
    }
    // The base variant is his, the catalogue as a whole is not.
    ASSERT_EQ(Login("DOCRIGHTS_BASE"), 0);
    EXPECT_EQ(docs->MayCreateDocument(kavKeyObj(kInWorkBase)), 0);
    ASSERT_EQ(Login("DOCRIGHTS_ALL"), 0);
    EXPECT_EQ(docs->MayAccessAllDocuments(), 1);
    int32_t whole = -1;
    EXPECT_EQ(docs->MayAccessAllDocuments(kavKeyObj(kDoneBase), &whole), 1);
    EXPECT_EQ(whole, 1);
}

// A variant file's right is its document's; its whole-catalogue answer comes through out.
TEST_F(DocumentRightsTest, VariantFilesAreJudgedByTheirDocument) {
    ASSERT_EQ(Login("DOCRIGHTS_FULL"), 0);
    int32_t whole = -1;
    EXPECT_EQ(docs->MaySaveLocalDoc(dvfKeyObj(kBrochureBaseFile), &whole), 1);
    EXPECT_EQ(whole, 0);
    EXPECT_EQ(docs->MaySaveLocalDoc(dvfKeyObj(kBrochureRegionFile), &whole), 0);
    EXPECT_EQ(docs->StatusAllowsSave(dvfKeyObj(kBrochureRegionFile)), 1);
    EXPECT_EQ(docs->StatusAllowsSave(dvfKeyObj(kBrochureBaseFile)), 0);
    EXPECT_EQ(docs->MaySaveLocalDoc(dvfKeyObj(12409999), &whole), 0);
    EXPECT_EQ(whole, 0);
}

// A variant file opens when the documents palette's open allows it (the file's edit check) or when
// the user may open its document for changes, in the file's own project variant.
TEST_F(DocumentRightsTest, OpeningAVariantFileIsItsEditCheckOrTheOpenRightOfItsDocument) {
    struct File {
        int32_t file;
        dokKeyObj document;
    };
    const std::vector<File> files = {{kBrochureBaseFile, kBrochureBase}, {kBrochureRegionFile, kBrochureRegion}};
    for (const char *user : {"DOCRIGHTS_FULL", "DOCRIGHTS_TEXT", "DOCRIGHTS_BASE"}) {
        ASSERT_EQ(Login(user), 0);
        for (const File &f : files)
            EXPECT_EQ(docs->MayOpenDocumentVariant(dvfKeyObj(f.file)),
                      docs->MayEditDocumentFile(dvfKeyObj(f.file)) || docs->MayOpenDocument(f.document, nullptr) ? 1
                                                                                                                 : 0)
                << user << " " << f.file;
        EXPECT_EQ(docs->MayOpenDocumentVariant(dvfKeyObj(12409999)), 0) << user << ": no such file";
    }
    ASSERT_EQ(Login("DOCRIGHTS_FULL"), 0);
    EXPECT_EQ(docs->MayOpenDocumentVariant(dvfKeyObj(kBrochureBaseFile)), 1);
    ASSERT_EQ(Login("DOCRIGHTS_BASE"), 0);
    EXPECT_EQ(docs->MayOpenDocumentVariant(dvfKeyObj(kBrochureRegionFile)), 0) << "variant not his";
}

// Saving to the server is judged in the status the document was opened in: here the layout
// status, though the database has moved it on to the locked one since.
TEST_F(DocumentRightsTest, SavingToTheServerLooksAtTheStatusTheDocumentWasOpenedIn) {
    ASSERT_EQ(Login("DOCRIGHTS_FULL"), 0);
    Sql("UPDATE wob SET wobstakeys = 12402 WHERE wobkeyi = 12405000;");
    EXPECT_EQ(docs->MaySaveDvaDocToServer(dvfKeyObj(kBrochureBaseFile)), 0);
    HoldBrochure(kLayout);
    EXPECT_EQ(docs->MaySaveDvaDocToServer(dvfKeyObj(kBrochureBaseFile)), 1);
    // The current status comes from the workflow rows while nothing in memory can tell it.
    int32_t whole = -1;
    EXPECT_EQ(docs->MaySaveLocalDoc(dvfKeyObj(kBrochureBaseFile), &whole), 0);
}

// The statuses between the one the document was opened in and its current one (that one not
// included) are tested with their own words; the first that holds is reported.
TEST_F(DocumentRightsTest, StatusRightsWalkTheWorkingPlanFromTheOpenedStatus) {
    ASSERT_EQ(Login("DOCRIGHTS_TEXT"), 0);
    const dvfKeyObj file(kBrochureBaseFile);
    staKeyObj found(0);
    // Nothing in memory: only a status named by the caller is tested.
    EXPECT_EQ(docs->HasStatusPerm1(file, nullptr), 0);
    found = staKeyObj(kReview);
    EXPECT_EQ(docs->HasStatusPerm1(file, &found), 1);
    found = staKeyObj(kLayout);
    EXPECT_EQ(docs->HasStatusPerm1(file, &found), 0);

    HoldBrochure(kLayout);
    auto *workflow = new WorkflowDouble(model, kPrint);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWorkflowObjectMgr::kInterfaceId, workflow), 0);
    found = staKeyObj(0);
    EXPECT_EQ(docs->HasStatusPerm1(file, &found), 1);
    EXPECT_EQ(found.stakeys, kReview);
    EXPECT_EQ(docs->HasStatusPerm3(file), 0);
    found = staKeyObj(0);
    EXPECT_EQ(docs->HasStatusPerm4(file, &found), 0); // only the print status has it
    EXPECT_EQ(found.stakeys, 0);
    EXPECT_EQ(docs->HasStatusPerm2(file), 0);
    // Moved back: there is no way to walk.
    workflow->object->SetStatus(kLayout);
    dynamic_cast<CatalogDocument *>(ObjectMgr(model, DocumentMgrImpl::kCatalogDocumentStore).Find(kBrochureBase))
        ->SetLoadedStatus(kPrint);
    EXPECT_EQ(docs->HasStatusPerm1(file, nullptr), 0);
}

// With strict role checks a status lends only the rights of the user's roles assigned to it:
// the delete role is not assigned to the layout status.
TEST_F(DocumentRightsTest, StrictRoleChecksTakeOnlyTheRolesOfTheStatus) {
    ASSERT_EQ(Login("DOCRIGHTS_FULL"), 0);
    EXPECT_EQ(Ask(&DocumentRightsMgr::MayDeleteDocument, kBrochureBase), std::make_pair(1, 1));
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Workflow', 'StrictRoleCheck', '1');");
    CentralConfig config(model);
    ASSERT_EQ(config.Load(), 0);
    ASSERT_EQ(config.GetStrictRoleCheck(), 1);
    EXPECT_EQ(Ask(&DocumentRightsMgr::MayDeleteDocument, kBrochureBase), std::make_pair(0, 0));
    // Without a status there is no role to take: the user's own rights.
    EXPECT_EQ(Ask(&DocumentRightsMgr::MayDeleteDocument, kLeafletBase), std::make_pair(1, 1));
    EXPECT_EQ(ClientRightsMgr(model).CheckGlobalRight(PermDocumentOp6, nullptr), 1);
}

TEST_F(DocumentRightsTest, EditingAVariantFile) {
    struct Case {
        const char *user;
        int32_t file;
        int32_t expected;
        const char *why;
    };
    const std::vector<Case> cases = {
        {"DOCRIGHTS_ALL", kBrochureRegionFile, 1, "every document"},
        {"DOCRIGHTS_ARCHIVE", kArchiveFile, 1, "finished catalogue"},
        {"DOCRIGHTS_ARCHIVE", kBrochureBaseFile, 0, "catalogue in work, no grant"},
        {"DOCRIGHTS_GROUP", kBrochureBaseFile, 1, "granted to his group"},
        {"DOCRIGHTS_GROUP", kBrochureRegionFile, 0, "granted in the base variant only"},
        {"DOCRIGHTS_TEXT", kLeafletFile, 1, "granted to him"},
        {"DOCRIGHTS_TEXT", kBrochureBaseFile, 0, "no grant"},
        {"DOCRIGHTS_TEXT", 12409999, 0, "no such file"},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Login(c.user), 0);
        EXPECT_EQ(docs->MayEditDocumentFile(dvfKeyObj(c.file)), c.expected) << c.user << ": " << c.why;
    }
}

// Grants are read once per login and belong to the user they were read for.
TEST_F(DocumentRightsTest, DocumentGrantsAreTheUsersAndLastUntilTheNextLogin) {
    ASSERT_EQ(Login("DOCRIGHTS_GROUP"), 0);
    EXPECT_EQ(docs->MayEditDocumentFile(dvfKeyObj(kBrochureBaseFile)), 1);
    EXPECT_EQ(docs->MayEditDocumentFile(dvfKeyObj(kBrochureRegionFile)), 0);
    Sql("DELETE FROM obz WHERE obztyps = 150 AND obzobjkeyi = 12402000;");
    EXPECT_EQ(docs->MayEditDocumentFile(dvfKeyObj(kBrochureBaseFile)), 1);
    // A reload of the rights reads the grant again: it was revoked.
    ASSERT_EQ(Login("DOCRIGHTS_GROUP"), 0);
    EXPECT_FALSE(Holds(DocumentRightsMgrImpl::kDocumentGrants, kBrochureBase));
    EXPECT_EQ(docs->MayEditDocumentFile(dvfKeyObj(kBrochureBaseFile)), 0);

    // An entry made for another user grants nothing to this one.
    ASSERT_EQ(Login("DOCRIGHTS_TEXT"), 0);
    auto *other = new bnuKeyObj(demosession::W("DOCRIGHTS_GROUP"));
    ASSERT_EQ(ObjectMgr(model, DocumentRightsMgrImpl::kDocumentGrants).Add(kBrochureRegion, other), 0);
    EXPECT_EQ(docs->MayEditDocumentFile(dvfKeyObj(kBrochureRegionFile)), 0);
    const auto *kept =
        dynamic_cast<const bnuKeyObj *>(ObjectMgr(model, DocumentRightsMgrImpl::kDocumentGrants).Find(kBrochureRegion));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->bnunamc.GetLength(), 0);
}

// Rows that cannot be read deny, and nothing is kept that would answer the next check.
TEST_F(DocumentRightsTest, UnreadableWorkflowAndRightsRowsDeny) {
    ASSERT_EQ(Login("DOCRIGHTS_TEXT"), 0);
    Sql("ALTER TABLE wob RENAME TO wob_away; ALTER TABLE obz RENAME TO obz_away;");
    // Without a readable workflow the leaflet is not taken for a document without status.
    EXPECT_EQ(Ask(&DocumentRightsMgr::MayUpdatePlaceHolders, kLeafletBase), std::make_pair(0, 0));
    EXPECT_EQ(docs->MayEditDocumentFile(dvfKeyObj(kLeafletFile)), 0);
    EXPECT_FALSE(Holds(DocumentRightsMgrImpl::kDocumentGrants, kLeafletBase));
    Sql("ALTER TABLE wob_away RENAME TO wob; ALTER TABLE obz_away RENAME TO obz;");
    EXPECT_EQ(Ask(&DocumentRightsMgr::MayUpdatePlaceHolders, kLeafletBase), std::make_pair(1, 1));
    EXPECT_EQ(docs->MayEditDocumentFile(dvfKeyObj(kLeafletFile)), 1);
}

} // namespace document_rights_test
