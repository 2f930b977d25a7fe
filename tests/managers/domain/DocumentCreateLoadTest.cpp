// Creating a document or a document variant and opening it at once, on the demo database (keys
// 11800000 on): first through the real document, element, component and object-creation
// managers, with stand-ins for the catalogue, blob and template managers a later issue brings
// and the stand-in server for the web-service session and the placeholder texts; then with the
// load recorded, for what the two wrappers pass on and hand out when creation or load fail.
#include "base/core/object/ZTNotify.h"
#include "datamodel/abpData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/pavData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/impl/IBlobMgr.h"
#include "managers/impl/ICatalogMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/Document.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/DocTemplateLoadSupport.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/services/ServicesAt.h"
#include "tests/services/StandinServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace document_create_load_test {

using demosession::W;

const char *const kNs = "http://create.vesk.test/xsd";
// The second project has no catalogue variants, so a creation in it yields no file to open.
constexpr int32_t kProject = 11800001, kEmptyProject = 11800002;
// The first two belong to kProject. kOtherVariant belongs to another project, so neither a new
// document in kProject nor kBase has a file for it.
constexpr int32_t kAlpha = 11800011, kBeta = 11800012, kOtherVariant = 11800031;
constexpr int32_t kTemplate = 11800050, kSmallTemplate = 11800051, kPlan = 11800060;
// A stored document with rows in both kAlpha and kBeta; the variant tests add to it instead of
// creating a document first.
constexpr int32_t kBase = 11800101;

// Fills just the project, the template and pages 3 to 4. The page range test further down expects
// exactly these two numbers back from the opened document.
dokData Request(int32_t project = kProject) {
    dokData row;
    row.dokkatkeyi = project;
    row.dokvgbkeyi = kTemplate;
    row.doksnei = 3;
    row.doksnli = 4;
    return row;
}

// Catalogues held from their rows on first load.
class Catalogs : public documentmodel::CatalogMgr {
public:
    using CatalogMgr::CatalogMgr;
    // The rows are read only when the key is not held yet, so a later load of the same key hands
    // out the object already there. A caller that needs no pointer may pass null.
    int32_t LoadCatalog(const katKeyObj &key, Catalog **loaded) override {
        if (!FindCatalog(key))
            Load(key.katkeyi);
        if (loaded)
            *loaded = FindCatalog(key);
        // The answer is 0 whatever the lookup found; a catalogue that is not held shows only as a
        // null pointer in loaded.
        return 0;
    }
    // Releasing drops nothing, so a catalogue stays held for the next load.
    int32_t ReleaseCatalog(const katKeyObj &) override { return 0; }
};

class DocumentCreateLoadTest : public templateloading::LoadingSession {
protected:
    void SetUp() override {
        LoadingSession::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // lines below would run on a session that was not set up.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
        auto *blobs = Register(factory, IBlobMgr::kInterfaceId, new domaindoubles::BlobMgr(model));
        // sizeof counts the closing zero as well, so 16 bytes are stored for the 15 characters.
        const char layout[] = "template layout";
        // Both templates get a layout because the tests open a document on the one and a document
        // variant on the other.
        blobs->stored[{kTemplate, 0, 0}].SetData(layout, sizeof layout);
        blobs->stored[{kSmallTemplate, 0, 0}].SetData(layout, sizeof layout);
        Register(factory, ICatalogMgr::kInterfaceId, new Catalogs(model));
        Register(factory, IElementMgr::kInterfaceId, new ElementMgrImpl(model));
        Register(factory, IComponentMgr::kInterfaceId, new ComponentMgrImpl(model));
        manager = MadeManager<DocumentMgrImpl>(IDocumentMgr::kInterfaceId);
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs));
    }

    // GoogleTest calls this even after a failed SetUp, so it also runs when the server was never
    // started. The server stops last and is still there while the session is torn down.
    void TearDown() override {
        documentservices::ClearSettings();
        LoadingSession::TearDown();
        server.Stop();
    }

    // COALESCE turns a NULL editor into an empty string, so a file nobody holds reads as "" either
    // way.
    std::string Editor(int32_t file) {
        return Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = " + std::to_string(file));
    }

    shippedtexts::ShippedMessagesA texts{3};
    DocumentMgrImpl *manager = nullptr; // the manager the login made
    servicestest::StandinServer server;
    // Declared after the server and therefore destroyed before it.
    servicestest::ServicesAt services;
};

TEST_F(DocumentCreateLoadTest, ANewDocumentOpensForEditingInTheAskedVariant) {
    Document *loaded = nullptr;
    ASSERT_EQ(
        manager->CreateDocumentAndLoad(Request(), abpKeyObj(kPlan), pavKeyObj(0), kavKeyObj(kBeta), nullptr, &loaded),
        0)
        << log.All();
    ASSERT_NE(loaded, nullptr);
    // A copy of the key, because it is still needed for the checks after the release, when the
    // document is no longer held.
    const dvfKeyObj file = loaded->GetDvfKey();
    EXPECT_EQ(manager->FindDocument(file), loaded);
    EXPECT_EQ(loaded->GetVariantKavKeyValue(), kBeta);
    EXPECT_EQ(loaded->GetKavKeyValue(), kBeta);
    EXPECT_EQ(loaded->IsReadOnly(), 0);
    // The user holds the new file's lock; the new document's pages are the open document's.
    EXPECT_EQ(Editor(file.dvfkeyi), "EDITOR");
    // Both start at 0, so a call that leaves them untouched fails the checks for 3 and 4.
    int32_t first = 0, last = 0;
    loaded->GetPageRange(first, last);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 4);
    // The request carries no variant name; this one comes from the creation.
    EXPECT_EQ(demosession::S(loaded->GetVariantName()), "Standard");
    manager->ReleaseDocument(file, 1);
    EXPECT_EQ(manager->FindDocument(file), nullptr);
    EXPECT_EQ(Editor(file.dvfkeyi), "");
}

TEST_F(DocumentCreateLoadTest, ANewVariantOpensForEditingUnderItsName) {
    Document *loaded = nullptr;
    ASSERT_EQ(manager->CreateDocumentVariantAndLoad(dokKeyObj(kBase, kAlpha), vgbKeyObj(kSmallTemplate),
                                                    W("Small format"), kavKeyObj(kAlpha), nullptr, &loaded),
              0)
        << log.All();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(demosession::S(loaded->GetVariantName()), "Small format");
    EXPECT_EQ(loaded->GetVariantKavKeyValue(), kAlpha);
    // Compares the open document with the database: the variant it reports must be the one its own
    // file row points to.
    EXPECT_EQ(loaded->GetDvaKey().dvakeyi, std::stoi(Text("SELECT dvfdvakeyi FROM dvf WHERE dvfkeyi = " +
                                                          std::to_string(loaded->GetDvfKey().dvfkeyi))));
    EXPECT_EQ(Editor(loaded->GetDvfKey().dvfkeyi), "EDITOR");
    manager->ReleaseDocument(loaded->GetDvfKey(), 1);
}

// The load of the wrappers recorded: what it was asked, and its answer scripted.
class LoadRecordingMgr : public DocumentMgrImpl {
public:
    using DocumentMgrImpl::DocumentMgrImpl;
    // Only the load is replaced. The creation before it runs for real and writes its rows, which
    // is why the file key passed in can be checked.
    int32_t LoadDocumentDefaultPagination(const dvfKeyObj &file, const kavKeyObj &catalogVariant,
                                          const kavKeyObj &secondVariant, ZTNotify *notifier, Document **loaded,
                                          int32_t edit, int32_t lock) override {
        // One string per call: 1 for a file key other than 0, both variants, the word notifier if
        // one came, then the edit and lock digits. The key is reduced to 1 because its value is
        // not known beforehand.
        asked.push_back(std::to_string(file.dvfkeyi != 0) + " " + std::to_string(catalogVariant.kavkeyi) + " " +
                        std::to_string(secondVariant.kavkeyi) + (notifier ? " notifier" : "") + " " +
                        std::to_string(edit) + std::to_string(lock));
        *loaded = left;
        // The document is set before any answer, failures included, so a case can tell whether a
        // wrapper hands it on. That write has no null check: the wrapper must pass a real place
        // even if its own caller gave none.
        return answer;
    }
    std::vector<std::string> asked;
    Document *left = nullptr;
    int32_t answer = 0;
};

struct WrapperCase {
    const char *what;
    bool variant;    // CreateDocumentVariantAndLoad, else CreateDocumentAndLoad
    // Read only for CreateDocumentAndLoad; the variant cases work on kBase.
    int32_t project; // of the new document
    int32_t kav;     // the asked catalogue variant
    int32_t answer;  // of the load
    // Expected from the wrapper: the load's answer if the load is reached, otherwise the reason
    // there was no file. For the project without variants CreateDocument itself answers 0 with
    // file key 0, and the wrapper makes VESKNGERR_DOK_NOTFOUND of it.
    int32_t code;
    bool loads;     // the load is asked
    bool handedOut; // the document the load left reaches the caller
};

TEST_F(DocumentCreateLoadTest, TheWrappersPassTheFileOnAndHandOutWhatTheirPartSays) {
    const WrapperCase cases[] = {
        {"document loaded", false, kProject, kBeta, 0, 0, true, true},
        // The document wrapper hands out what a failed load left; the variant wrapper does not.
        {"document load failed", false, kProject, kBeta, VESKNGERR_DVF_LOCKED, VESKNGERR_DVF_LOCKED, true, true},
        {"variant loaded", true, kProject, kAlpha, 0, 0, true, true},
        {"variant load failed", true, kProject, kAlpha, VESKNGERR_DVF_LOCKED, VESKNGERR_DVF_LOCKED, true, false},
        {"project without variants", false, kEmptyProject, kAlpha, 0, VESKNGERR_DOK_NOTFOUND, false, false},
        {"variant of another project", false, kProject, kOtherVariant, 0, VESKNGERR_KAV_NOT_IN_DB, false, false},
        {"variant the document lacks", true, kProject, kOtherVariant, 0, VESKNGERR_KAV_NOT_IN_DB, false, false},
    };
    // Only its address is compared, so its key need not belong to a stored file.
    Document sentinel(ObjectModel(), dvfKeyObj(11899999), kavKeyObj(0), kavKeyObj(0));
    ZTNotify *notifier = nullptr;
    for (const WrapperCase &c : cases) {
        // A fresh manager per case starts with an empty record, yet shares the registry and so the
        // managers registered in SetUp. The database is not reset between cases: several variants
        // named "Recorded" pile up on kBase.
        LoadRecordingMgr wrapper(manager->Registry());
        wrapper.left = &sentinel;
        wrapper.answer = c.answer;
        Document *out = reinterpret_cast<Document *>(&wrapper); // anything but null before the call
        const int32_t rc =
            c.variant ? wrapper.CreateDocumentVariantAndLoad(dokKeyObj(kBase, kAlpha), vgbKeyObj(kSmallTemplate),
                                                             W("Recorded"), kavKeyObj(c.kav), notifier, &out)
                      : wrapper.CreateDocumentAndLoad(Request(c.project), abpKeyObj(kPlan), pavKeyObj(0),
                                                      kavKeyObj(c.kav), notifier, &out);
        EXPECT_EQ(rc, c.code) << c.what;
        // For the first case this is "1 11800012 11800012 11": the asked variant goes in both
        // places, and edit and lock are both 1. A refused creation must leave the record empty.
        EXPECT_EQ(wrapper.asked,
                  c.loads ? std::vector<std::string>{"1 " + std::to_string(c.kav) + " " + std::to_string(c.kav) + " 11"}
                          : std::vector<std::string>{})
            << c.what;
        // Since out was not null before the call, a case expecting null passes only if the wrapper
        // cleared it.
        EXPECT_EQ(out, c.handedOut ? &sentinel : nullptr) << c.what;
        // Without a place for the document the wrappers still create and load.
        if (c.code == 0) {
            // Its left stays null and its answer 0, so the load succeeds without a document.
            LoadRecordingMgr second(manager->Registry());
            EXPECT_EQ(c.variant
                          ? second.CreateDocumentVariantAndLoad(dokKeyObj(kBase, kAlpha), vgbKeyObj(kSmallTemplate),
                                                                W("Again"), kavKeyObj(c.kav), nullptr, nullptr)
                          : second.CreateDocumentAndLoad(Request(c.project), abpKeyObj(kPlan), pavKeyObj(0),
                                                         kavKeyObj(c.kav), nullptr, nullptr),
                      0)
                << c.what;
            // A result of 0 alone would not show that the load was reached; the record shows it
            // was asked exactly once.
            EXPECT_EQ(second.asked.size(), 1u) << c.what;
        }
    }
}

} // namespace document_create_load_test
