// Opening documents of the demo database (keys 10700000 on) through the document manager the
// login made, with the stand-in server for the web-service session and the placeholder texts:
// what a load writes and caches, the edit lock, the read-only project, the pagination a load
// picks, and what a failing load leaves behind (nothing of its own, nothing of an earlier load).
#include "base/core/container/ZTObjArr.h"
#include "base/core/stream/ZTRC4.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/impl/IBlobMgr.h"
#include "managers/impl/ICatalogMgr.h"
#include "managers/impl/ICreateObjectMgr.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Settings.h"
#include "services/soap/WebServiceRegistration.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/managers/domain/DocTemplateLoadSupport.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/services/ServicesAt.h"
#include "tests/services/StandinServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace document_load_test {

const char *const kNs = "http://placeholders.vesk.test/xsd";

constexpr int32_t kCatalog = 10700001, kArchive = 10700002, kTemplate = 10700050;
constexpr int32_t kAlpha = 10700011, kBeta = 10700012, kArchiveAlpha = 10700021;
constexpr int32_t kDocument = 10700101, kArchiveDocument = 10700102;
constexpr int32_t kAlphaFile = 10700301, kBetaFile = 10700302, kArchiveFile = 10700303;
constexpr int32_t kWorkflow = 10700401;
constexpr int32_t kProjectPagination = 10700051, kAlphaPagination = 10700052;

// The stores of an open document's objects.
constexpr int32_t kDocuments = 4636, kPages = 4637, kFiles = 4640, kVariants = 4641, kCatalogDocuments = 4642;

// The document-object creator: an object per document, variant, variant file and page row, each
// holding one reference per load that brings its row (an object already cached gains one).
class DocumentCreator : public ICreateObjectMgr {
public:
    explicit DocumentCreator(ZTUnknown *context) : m_context(context) {}
    int32_t GetClassId() const override { return 4786; }
    int32_t HashValue() const override { return 4786; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return m_context->QueryInterface(id); }

    int32_t CreateObjects(const ZTObjArr &rows, int32_t option) override {
        options.push_back(option);
        if (failure)
            return failure;
        int32_t rc = 0;
        for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
            const ZTObject *row = rows.GetAt(i);
            if (const auto *dok = dynamic_cast<const dokData *>(row))
                rc = Hold(kCatalogDocuments, dokKeyObj(dok->dokkeyi, dok->dokkavkeyi),
                          [&] { return new CatalogDocument(m_context, *dok); });
            else if (const auto *dva = dynamic_cast<const dvaData *>(row); dva && !withoutVariants)
                rc = Hold(kVariants, dvaKeyObj(dva->dvakeyi), [&] { return new DocumentVariant(m_context, *dva); });
            else if (const auto *dvf = dynamic_cast<const dvfData *>(row))
                rc = Hold(kFiles, dvfKeyObj(dvf->dvfkeyi), [&] { return new DocVarFile(m_context, *dvf); });
            else if (const auto *dpg = dynamic_cast<const dpgData *>(row))
                rc = Hold(kPages, dpgKeyObj(dpg->dpgdokkeyi, dpg->dpgkavkeyi, dpg->dpgsnrs),
                          [&] { return new DocumentPage(m_context, *dpg); });
            else if (const auto *pro = dynamic_cast<const proData *>(row))
                rc = elements ? elements->RegisterElement(*pro) : 0;
            else if (const auto *kom = dynamic_cast<const komData *>(row))
                rc = components ? Components(*kom) : 0;
        }
        return rc;
    }

    std::vector<int32_t> options;
    int32_t failure = 0;
    bool withoutVariants = false; // the document-variant rows are left out
    // The managers the login made; the elements and components of a document go there.
    ElementMgrImpl *elements = nullptr;
    ComponentMgrImpl *components = nullptr;

private:
    int32_t Components(const komData &row) {
        ZTObjArr one;
        const int32_t rc = one.Add(row);
        return rc ? rc : components->RegisterComponentObjects(one);
    }

    template <class Make> int32_t Hold(int32_t store, const ZTObject &key, Make make) {
        ObjectMgr objects(m_context, store);
        if (auto *held = dynamic_cast<ZTUnknown *>(objects.Find(key))) {
            held->AddRef();
            return 0;
        }
        ZTUnknown *made = make();
        const int32_t rc = objects.Add(key, made);
        if (rc)
            delete made;
        else
            made->AddRef();
        return rc;
    }

    ZTUnknown *m_context;
};

// Catalogues from the kat and kav rows, each load and release counted.
using Catalogs = documentmodel::CountingCatalogMgr;

class DocumentLoad : public templateloading::LoadingSession {
public:
    // The shipped English progress texts.
    shippedtexts::ShippedMessagesA texts{3};

protected:
protected:
    void SetUp() override {
        LoadingSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
        blobs = Register(factory, IBlobMgr::kInterfaceId, new domaindoubles::BlobMgr(model));
        const char layout[] = "template layout";
        blobs->stored[{kTemplate, 0, 0}].SetData(layout, sizeof layout);
        catalogs = Register(factory, ICatalogMgr::kInterfaceId, new Catalogs(model));
        creator = Register(factory, 4786, new DocumentCreator(model));
        // The real element and component managers in place of the session's stand-ins.
        creator->elements = Register(factory, IElementMgr::kInterfaceId, new ElementMgrImpl(model));
        creator->components = Register(factory, IComponentMgr::kInterfaceId, new ComponentMgrImpl(model));
        ASSERT_NE(creator->elements, nullptr);
        ASSERT_NE(creator->components, nullptr);
        documents = MadeManager<DocumentMgrImpl>(IDocumentMgr::kInterfaceId);
        ASSERT_NE(documents, nullptr);

        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs));
    }

    void TearDown() override {
        documentservices::ClearSettings();
        LoadingSession::TearDown();
        server.Stop();
    }

    int32_t Load(int32_t file, int32_t edit, int32_t lock, Document **loaded = nullptr, ZTNotify *notifier = nullptr,
                 int32_t kav = 0) {
        return documents->LoadDocument(dvfKeyObj(file), kavKeyObj(kav), kavKeyObj(0), pavKeyObj(0), notifier, loaded,
                                       edit, lock);
    }

    int32_t Count(const std::string &sql) { return std::stoi(Text(sql)); }
    // What a load of the flyer writes: page rows, page elements and status entries.
    std::string Written() {
        return std::to_string(Count("SELECT COUNT(*) FROM dpg WHERE dpgdokkeyi = " + std::to_string(kDocument))) +
               " pages, " +
               std::to_string(
                   Count("SELECT COUNT(*) FROM pro WHERE protyps = 2 AND promaskeyi = " + std::to_string(kDocument))) +
               " page elements, " +
               std::to_string(Count("SELECT COUNT(*) FROM wfs WHERE wfswobkeyi = " + std::to_string(kWorkflow))) +
               " status entries";
    }
    std::string Editor(int32_t file) {
        return Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = " + std::to_string(file));
    }
    // The flyer's objects held in the object model, store by store.
    std::string Cached() {
        int32_t pages = 0;
        for (int32_t variant : {kAlpha, kBeta})
            for (int16_t page = 0; page < 3; ++page)
                pages += FindIn(kPages, dpgKeyObj(kDocument, variant, page)) ? 1 : 0;
        return std::string(FindIn(kDocuments, dvfKeyObj(kAlphaFile)) ? "document" : "no document") + ", " +
               std::to_string(pages) + " pages, " + (FindIn(kFiles, dvfKeyObj(kAlphaFile)) ? "file" : "no file") +
               ", " + (FindIn(kVariants, dvaKeyObj(10700201)) ? "variant" : "no variant") + ", " +
               (FindIn(kCatalogDocuments, dokKeyObj(kDocument, kAlpha)) ? "catalogue document"
                                                                        : "no catalogue document");
    }
    // The pages evaluated since the last look.
    std::vector<std::string> Evaluations() {
        std::vector<std::string> out;
        for (const std::string &line : server.TakeSoapCalls()) {
            const size_t key = line.find("{page ");
            if (line.rfind("PlaceholderService.evaluate(", 0) == 0 && key != std::string::npos)
                out.push_back(line.substr(key + 6, line.find('}', key) - key - 6));
        }
        return out;
    }

    domaindoubles::BlobMgr *blobs = nullptr; // owned by the registry
    Catalogs *catalogs = nullptr;            // owned by the registry
    DocumentCreator *creator = nullptr;      // owned by the registry
    DocumentMgrImpl *documents = nullptr;    // the manager the login made
    servicestest::StandinServer server;
    servicestest::ServicesAt services;
};

std::vector<std::string> FlyerPages(int32_t variant) {
    std::vector<std::string> out;
    for (int page = 0; page < 3; ++page)
        out.push_back(std::to_string(kDocument) + "/" + std::to_string(variant) + "/" + std::to_string(page));
    return out;
}

TEST_F(DocumentLoad, AnEditingLoadWritesWhatTheDocumentMissesAndTakesTheLock) {
    ASSERT_EQ(Written(), "0 pages, 0 page elements, 0 status entries");
    Document *loaded = nullptr;
    ASSERT_EQ(Load(kAlphaFile, 1, 1, &loaded), 0) << log.All();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded, documents->FindDocument(dvfKeyObj(kAlphaFile)));
    EXPECT_EQ(loaded->GetCount(), 1);
    EXPECT_EQ(loaded->IsReadOnly(), 0);
    // Two project variants are few enough to load together.
    EXPECT_EQ(loaded->IsOwnVariantOnly(), 0);
    EXPECT_EQ(creator->options, std::vector<int32_t>{0});

    // Committed: the pages of both variants, a page element each, the first status entry.
    EXPECT_EQ(Written(), "6 pages, 2 page elements, 1 status entries");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dpg WHERE dpgdokkeyi = 10700101 AND dpgsnrs BETWEEN 0 AND 2"), 6);
    EXPECT_EQ(Cached(), "document, 6 pages, file, variant, catalogue document");
    EXPECT_EQ(catalogs->loads[kCatalog], 1);
    EXPECT_NE(FindIn(templateloading::kTemplates[0], vgbKeyObj(kTemplate)), nullptr);
    // One evaluation per page in the document's variant; the text goes to the page.
    EXPECT_EQ(Evaluations(), FlyerPages(kAlpha));
    EXPECT_EQ(demosession::S(loaded->GetPageText3(2)), "Load flyer, page 5 of 5");

    // The lock is the login user's, in the database and in the cached file.
    EXPECT_EQ(Editor(kAlphaFile), "EDITOR");
    EXPECT_EQ(demosession::S(documents->FindVariantFile(dvfKeyObj(kAlphaFile))->GetData().dvfbenc), "EDITOR");
}

TEST_F(DocumentLoad, EachLoadOfAnOpenFileHoldsOneReference) {
    Document *first = nullptr, *second = nullptr;
    ASSERT_EQ(Load(kAlphaFile, 1, 1, &first), 0) << log.All();
    ASSERT_EQ(Load(kAlphaFile, 0, 0, &second), 0) << log.All();
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->GetCount(), 2);
    // The second load adds its rows to the model again and reads neither catalogue nor template.
    EXPECT_EQ(creator->options, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(catalogs->loads[kCatalog], 1);
    EXPECT_EQ(Written(), "6 pages, 2 page elements, 1 status entries");

    // One release per load: the first keeps the document open, the last gives the lock back.
    documents->ReleaseDocument(dvfKeyObj(kAlphaFile), 1);
    EXPECT_EQ(documents->FindDocument(dvfKeyObj(kAlphaFile)), first);
    EXPECT_EQ(Editor(kAlphaFile), "EDITOR");
    documents->ReleaseDocument(dvfKeyObj(kAlphaFile), 1);
    EXPECT_EQ(documents->FindDocument(dvfKeyObj(kAlphaFile)), nullptr);
    EXPECT_EQ(Editor(kAlphaFile), "");
    EXPECT_EQ(catalogs->releases[kCatalog], 1);
}

struct Holder {
    const char *editor; // in the database before the load
    int32_t code;
    const char *after;
};

class DocumentLoadLock : public DocumentLoad, public ::testing::WithParamInterface<Holder> {};

TEST_P(DocumentLoadLock, AnotherUsersLockRefusesTheEditingLoadAndLeavesNothing) {
    const Holder &c = GetParam();
    Sql("UPDATE dvf SET dvfbenc = " + std::string(c.editor ? "'" + std::string(c.editor) + "'" : "NULL") +
        " WHERE dvfkeyi = " + std::to_string(kAlphaFile));
    Document *loaded = nullptr;
    EXPECT_EQ(Load(kAlphaFile, 1, 1, &loaded), c.code) << log.All();
    EXPECT_EQ(Editor(kAlphaFile), c.after);
    if (c.code == 0) {
        EXPECT_NE(loaded, nullptr);
        EXPECT_EQ(Written(), "6 pages, 2 page elements, 1 status entries");
        return;
    }
    // Nothing the load wrote stays, nothing it cached, and the catalogue it took goes back.
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(Written(), "0 pages, 0 page elements, 0 status entries");
    EXPECT_EQ(Cached(), "no document, 0 pages, no file, no variant, no catalogue document");
    EXPECT_EQ(catalogs->releases[kCatalog], catalogs->loads[kCatalog]);
    // Viewing is still possible; it does not touch the lock.
    ASSERT_EQ(Load(kAlphaFile, 0, 0, &loaded), 0) << log.All();
    EXPECT_EQ(loaded->IsReadOnly(), 1);
    EXPECT_EQ(Editor(kAlphaFile), c.after);
}

INSTANTIATE_TEST_SUITE_P(Holders, DocumentLoadLock,
                         ::testing::Values(Holder{"LAYOUT", VESKNGERR_DVF_LOCKED, "LAYOUT"},
                                           // The login user's own lock, and none.
                                           Holder{"EDITOR", 0, "EDITOR"}, Holder{nullptr, 0, "EDITOR"}));

TEST_F(DocumentLoad, AFailingPlaceholderEvaluationFailsTheLoadWithItsCode) {
    ASSERT_EQ(server.Control("soap fail=PlaceholderService.evaluate:2"), "ok\n");
    Document *loaded = nullptr;
    EXPECT_EQ(Load(kAlphaFile, 1, 1, &loaded), SoapErr::FAULT);
    EXPECT_EQ(loaded, nullptr);
    // The page rows and page elements the collection inserted went with the rollback.
    EXPECT_EQ(Written(), "0 pages, 0 page elements, 0 status entries");
    EXPECT_EQ(Cached(), "no document, 0 pages, no file, no variant, no catalogue document");
    EXPECT_EQ(Editor(kAlphaFile), "");
    EXPECT_EQ(catalogs->releases[kCatalog], 1);

    // The same failure in a second load of an open file leaves the first load's document open.
    ASSERT_EQ(Load(kAlphaFile, 1, 1, &loaded), 0) << log.All();
    Evaluations();
    ASSERT_EQ(server.Control("soap fail=PlaceholderService.evaluate:1"), "ok\n");
    Document *again = nullptr;
    EXPECT_EQ(Load(kAlphaFile, 0, 0, &again), SoapErr::FAULT);
    EXPECT_EQ(again, nullptr);
    EXPECT_EQ(documents->FindDocument(dvfKeyObj(kAlphaFile)), loaded);
    EXPECT_EQ(loaded->GetCount(), 1);
    EXPECT_EQ(Cached(), "document, 6 pages, file, variant, catalogue document");
    EXPECT_EQ(Editor(kAlphaFile), "EDITOR");
}

TEST_F(DocumentLoad, FailuresBeforeThePlaceholdersLeaveNothingEither) {
    // The template's stored layout cannot be read.
    blobs->stored.clear();
    EXPECT_EQ(Load(kAlphaFile, 1, 1), 0xE003C);
    EXPECT_EQ(Written(), "0 pages, 0 page elements, 0 status entries");
    EXPECT_EQ(Cached(), "no document, 0 pages, no file, no variant, no catalogue document");
    EXPECT_EQ(Evaluations(), std::vector<std::string>{});

    // The objects cannot be made from the rows.
    const char layout[] = "template layout";
    blobs->stored[{kTemplate, 0, 0}].SetData(layout, sizeof layout);
    creator->failure = ZTErr::ALLOCERR;
    EXPECT_EQ(Load(kAlphaFile, 1, 1), ZTErr::ALLOCERR);
    EXPECT_EQ(Written(), "0 pages, 0 page elements, 0 status entries");
    EXPECT_EQ(Cached(), "no document, 0 pages, no file, no variant, no catalogue document");
    EXPECT_EQ(catalogs->releases[kCatalog], catalogs->loads[kCatalog]);

    // A variant file that does not exist.
    creator->failure = 0;
    EXPECT_NE(Load(10799999, 1, 1), 0);
    EXPECT_EQ(documents->FindDocument(dvfKeyObj(10799999)), nullptr);
}

TEST_F(DocumentLoad, AnEditingLoadWithoutItsDocumentVariantGivesTheLockBack) {
    creator->withoutVariants = true;
    for (int32_t lock : {1, 0}) {
        SCOPED_TRACE(lock);
        EXPECT_EQ(Load(kAlphaFile, 1, lock), VESKNGERR_DVA_NOTFOUND);
        // The lock taken before the check went with the rollback, as did the rows.
        EXPECT_EQ(Editor(kAlphaFile), "");
        EXPECT_EQ(Written(), "0 pages, 0 page elements, 0 status entries");
        EXPECT_EQ(documents->FindDocument(dvfKeyObj(kAlphaFile)), nullptr);
    }
    // Viewing does not ask for the variant.
    EXPECT_EQ(Load(kAlphaFile, 0, 0), 0) << log.All();
}

TEST_F(DocumentLoad, AReadOnlyProjectOpensItsDocumentsForViewingOnly) {
    Document *loaded = nullptr;
    ASSERT_EQ(Load(kArchiveFile, 1, 1, &loaded), 0) << log.All();
    EXPECT_EQ(loaded->IsReadOnly(), 1);
    EXPECT_EQ(loaded->IsOwnVariantOnly(), 1);
    EXPECT_EQ(Editor(kArchiveFile), "");
    EXPECT_EQ(demosession::S(documents->FindVariantFile(dvfKeyObj(kArchiveFile))->GetData().dvfbenc), "");
    // Only the file's own project variant is collected.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dpg WHERE dpgdokkeyi = " + std::to_string(kArchiveDocument) +
                    " AND dpgkavkeyi = " + std::to_string(kArchiveAlpha)),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dpg WHERE dpgdokkeyi = " + std::to_string(kArchiveDocument)), 1);
    EXPECT_EQ(catalogs->loads[kArchive], 1);
}

TEST_F(DocumentLoad, ProgressIsBegunAndEndedOnEveryWayOut) {
    templateloading::RecordingNotify notify;
    notify.onlyLevel = 1; // the template load nests a level of its own
    ASSERT_EQ(Load(kAlphaFile, 0, 0, nullptr, &notify), 0) << log.All();
    ASSERT_FALSE(notify.shown.empty());
    EXPECT_EQ(notify.shown.front(), "Start document loading 6");
    // The value is cleared before the first stage; the template load nested at stage 2 clears its own.
    EXPECT_EQ(notify.modes, (std::vector<std::string>{"level 1: mode 0 first", "level 2: mode 0"}));
    EXPECT_EQ(notify.GetLevel(), 0);

    templateloading::RecordingNotify failing;
    ASSERT_EQ(server.Control("soap fail=PlaceholderService.evaluate:1"), "ok\n");
    EXPECT_EQ(Load(kBetaFile, 0, 0, nullptr, &failing), SoapErr::FAULT);
    EXPECT_EQ(failing.GetLevel(), 0);
}

// Which copied components of the document's elements are marked as changed in their original.
std::vector<std::string> MarkedCopies(ZTUnknown *model) {
    std::vector<std::string> out;
    ClientComponentMgr components(model);
    for (int32_t key : {10700701, 10700703}) {
        const LComponent *copy = components.FindComponent(komKeyObj(key, kAlpha), 1);
        out.push_back(!copy                       ? "not cached"
                      : copy->IsOriginalChanged() ? "changed in " + std::to_string(copy->GetOriginalVariant())
                                                  : "unchanged");
    }
    return out;
}

TEST_F(DocumentLoad, CopiesOfAChangedOriginalAreMarkedWhenTheSwitchSaysSo) {
    // Off by default.
    ASSERT_EQ(Load(kAlphaFile, 0, 0), 0) << log.All();
    EXPECT_EQ(MarkedCopies(model), (std::vector<std::string>{"unchanged", "unchanged"}));
    documents->ReleaseDocument(dvfKeyObj(kAlphaFile), 0);

    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Components', 'UpdateFromOriginal', "
        "'Y')");
    ClientCentralConfigMgr(factory).Clear();
    Document *loaded = nullptr;
    ASSERT_EQ(Load(kAlphaFile, 0, 0, &loaded), 0) << log.All();
    // The copy whose check number differs from its original's; the other stays unmarked.
    EXPECT_EQ(MarkedCopies(model), (std::vector<std::string>{"changed in " + std::to_string(kAlpha), "unchanged"}));

    // A second load of the open document does not mark again.
    ClientComponentMgr(factory).FindComponent(komKeyObj(10700701, kAlpha), 1)->SetOriginalChanged(0, 0);
    ASSERT_EQ(Load(kAlphaFile, 0, 0), 0) << log.All();
    EXPECT_EQ(MarkedCopies(model), (std::vector<std::string>{"unchanged", "unchanged"}));
}

struct Pagination {
    int32_t file, variant, second, pagination;
};

class DocumentLoadPagination : public DocumentLoad, public ::testing::WithParamInterface<Pagination> {};

TEST_P(DocumentLoadPagination, TheVariantsPaginationElseTheProjects) {
    const Pagination &c = GetParam();
    Document *loaded = nullptr;
    ASSERT_EQ(documents->LoadDocumentDefaultPagination(dvfKeyObj(c.file), kavKeyObj(c.variant), kavKeyObj(c.second),
                                                       nullptr, &loaded, 0, 0),
              0)
        << log.All();
    EXPECT_EQ(loaded->GetPaginationKey().pavkeyi, c.pagination);
    // A loaded document keeps its own.
    Sql("UPDATE kav SET kavpavkeyi = 0 WHERE kavkeyi = " + std::to_string(kAlpha));
    Document *again = nullptr;
    ASSERT_EQ(documents->LoadDocumentDefaultPagination(dvfKeyObj(c.file), kavKeyObj(c.variant), kavKeyObj(c.second),
                                                       nullptr, &again, 0, 0),
              0)
        << log.All();
    EXPECT_EQ(again, loaded);
    EXPECT_EQ(again->GetPaginationKey().pavkeyi, c.pagination);
}

INSTANTIATE_TEST_SUITE_P(Variants, DocumentLoadPagination,
                         ::testing::Values(Pagination{kAlphaFile, 0, 0, kAlphaPagination},
                                           Pagination{kBetaFile, 0, 0, kProjectPagination},
                                           Pagination{kAlphaFile, kAlpha, kBeta, kProjectPagination},
                                           Pagination{kBetaFile, kAlpha, 0, kAlphaPagination}));

TEST_F(DocumentLoad, ADocumentModelIsLoadedRestrictedWithoutTemplateOrLock) {
    ASSERT_EQ(documents->LoadDocumentModel(dvfKeyObj(kBetaFile)), 0) << log.All();
    Document *model = documents->FindDocument(dvfKeyObj(kBetaFile));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->IsReadOnly(), 1);
    EXPECT_EQ(model->IsOwnVariantOnly(), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dpg WHERE dpgdokkeyi = 10700101 AND dpgkavkeyi = 10700012"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dpg WHERE dpgdokkeyi = 10700101 AND dpgkavkeyi = 10700011"), 0);
    EXPECT_EQ(Editor(kBetaFile), "");
    EXPECT_EQ(FindIn(templateloading::kTemplates[0], vgbKeyObj(kTemplate)), nullptr);
    EXPECT_EQ(Evaluations(), std::vector<std::string>{});
    // Loaded already: left as it is.
    EXPECT_EQ(documents->LoadDocumentModel(dvfKeyObj(kBetaFile)), 0);
    EXPECT_EQ(documents->FindDocument(dvfKeyObj(kBetaFile)), model);
    EXPECT_EQ(model->GetCount(), 1);

    // A model that cannot be made leaves no document and no rows.
    creator->failure = ZTErr::ALLOCERR;
    EXPECT_EQ(documents->LoadDocumentModel(dvfKeyObj(kAlphaFile)), ZTErr::ALLOCERR);
    EXPECT_EQ(documents->FindDocument(dvfKeyObj(kAlphaFile)), nullptr);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dpg WHERE dpgdokkeyi = 10700101 AND dpgkavkeyi = 10700011"), 0);
}

} // namespace document_load_test
