// Documents of the demo database opened into the object model as a document load leaves them:
// catalogue documents of every catalogue variant, the document variant with its variant files,
// pages, workflow objects with their statuses, corrections and the elements of the document's
// pages, each taking one reference per load, and the Document under its variant-file key. Rows
// come through the real table managers; the elements go into the real element manager. The
// catalogue and workflow managers, which come with later modules, are stand-ins over the stores.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/impl/IWorkflowObjectMgr.h"
#include "managers/impl/IWorkflowObjectStatusMgr.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDpgMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientWfsMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/objects/Correction.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/WorkflowObjectStatus.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "managers/values/WorkflowObjectSelector.h"
#include "managers/values/WorkflowObjectStatusSelector.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace opendocuments {

// The demo rows of the document manager.
constexpr int32_t kCatalog = 9700000;
constexpr int32_t kNorth = 9700001, kSouth = 9700002;
constexpr int32_t kDocument = 9700100, kBackDocument = 9700110;
constexpr int32_t kMainVariant = 9700200, kSecondVariant = 9700201, kBackVariant = 9700210;
constexpr int32_t kNorthFile = 9700301, kSouthFile = 9700302, kSecondFile = 9700303, kBackFile = 9700311;
constexpr int32_t kGrid = 9700500;

// A page row of the demo document, as a caller adds it.
inline dpgData PageRow(int32_t variant, int16_t page, const char16_t *field = u"") {
    dpgData row;
    row.dpgdokkeyi = kDocument;
    row.dpgkavkeyi = variant;
    row.dpgsnrs = page;
    row.dpgspns = static_cast<int16_t>(page + 1);
    row.dpgvf1c = ZTWString(field);
    return row;
}

// Workflow objects from the workflow store, as the workflow-object manager answers them.
class StoreWorkflowMgr : public domaindoubles::Double<IWorkflowObjectMgr> {
public:
    using Double::Double;
    WorkflowObject *FindWorkflowObject(int32_t object, int32_t variant, int16_t type) override {
        ObjectMgr store(context, DocumentMgrImpl::kWorkflowObjectStore);
        ZTObjArr keys;
        if (store.Select(WorkflowObjectSelector(object, variant, type), keys, 0) != 0 || keys.GetCount() == 0)
            return nullptr;
        return dynamic_cast<WorkflowObject *>(store.Find(*keys.GetAt(0)));
    }
    int16_t GetStatusKey(int32_t object, int32_t variant, int16_t type) override {
        const WorkflowObject *found = FindWorkflowObject(object, variant, type);
        return found ? found->GetStatus() : int16_t(0);
    }
};

// Status entries from the status store; the questions are kept.
class StoreWorkflowStatusMgr : public domaindoubles::Double<IWorkflowObjectStatusMgr> {
public:
    using Double::Double;
    WorkflowObjectStatus *GetWorkflowObjectStatus(int32_t object, int32_t variant, int32_t status,
                                                  int16_t type) override {
        asked.emplace_back(object, variant, status, type);
        ObjectMgr objects(context, DocumentMgrImpl::kWorkflowObjectStore);
        ZTObjArr keys;
        if (objects.Select(WorkflowObjectSelector(object, variant, type), keys, 0) != 0 || keys.GetCount() == 0)
            return nullptr;
        WorkflowObjectStatusSelector selector(*static_cast<const wobKeyObj *>(keys.GetAt(0)));
        selector.status = static_cast<int16_t>(status);
        ObjectMgr statuses(context, DocumentMgrImpl::kWorkflowStatusStore);
        ZTObjArr found;
        if (statuses.Select(selector, found, 0) != 0 || found.GetCount() == 0)
            return nullptr;
        return dynamic_cast<WorkflowObjectStatus *>(statuses.Find(*found.GetAt(0)));
    }

    std::vector<std::tuple<int32_t, int32_t, int32_t, int16_t>> asked;
};

// Catalogues from their rows, as the catalogue manager holds them; loads and releases are
// counted and the releases kept in order.
class HeldCatalogMgr : public documentmodel::CountingCatalogMgr {
public:
    using CountingCatalogMgr::CountingCatalogMgr;
    int32_t ReleaseCatalog(const katKeyObj &key) override {
        released.push_back(key.katkeyi);
        return CountingCatalogMgr::ReleaseCatalog(key);
    }
    std::vector<int32_t> released;
};

class OpenDocumentSession : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        catalogs = new HeldCatalogMgr(model);
        workflow = new StoreWorkflowMgr(model);
        statuses = new StoreWorkflowStatusMgr(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogMgr::kInterfaceId, catalogs), 0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWorkflowObjectMgr::kInterfaceId, workflow), 0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWorkflowObjectStatusMgr::kInterfaceId, statuses), 0);
        manager = dynamic_cast<DocumentMgrImpl *>(Registered(IDocumentMgr::kInterfaceId));
        elements = dynamic_cast<ElementMgrImpl *>(Registered(IElementMgr::kInterfaceId));
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(elements, nullptr);
    }

    // The numbering of the open document's positions: 0 a range per page, 2 one range for the whole
    // document; pages 1 to 2 either way.
    void ArrangeRanges(Document *document, int16_t mode) {
        CatalogDocument *catalogue = document->GetCatalogDocument();
        ASSERT_NE(catalogue, nullptr);
        dokData row = catalogue->GetData();
        row.dokpods = mode;
        row.doksnei = 1;
        row.doksnli = 2;
        catalogue->SetDataRaw(row);
    }

    ZTUnknown *Registered(int32_t id) {
        ZTUnknown *found = factory->GetManager(id);
        if (found)
            found->Release();
        return found;
    }

    // The object cached in the store under the key, else a new one made by make; one reference
    // taken either way.
    template <class Object, class Make> Object *Hold(int32_t storeId, const ZTObject &key, Make make) {
        ObjectMgr store(model, storeId);
        auto *object = dynamic_cast<Object *>(store.Find(key));
        if (!object) {
            object = make();
            EXPECT_EQ(store.Add(key, object), 0);
        }
        object->AddRef();
        return object;
    }

    // Opens the variant file as a load would. A second load of the file takes one more
    // reference on the Document alone: its objects are held once, for as long as it is loaded.
    Document *Open(int32_t file) {
        if (auto *loaded =
                dynamic_cast<Document *>(ObjectMgr(model, DocumentMgrImpl::kDocumentStore).Find(dvfKeyObj(file)))) {
            loaded->AddRef();
            return loaded;
        }
        dvfData fileRow;
        EXPECT_EQ(ClientDvfMgr(model).LoadByKey(dvfKeyObj(file), fileRow, 1), 0) << log.All();
        dvaData variantRow;
        EXPECT_EQ(ClientDvaMgr(model).LoadByKey(dvaKeyObj(fileRow.dvfdvakeyi), variantRow), 0) << log.All();
        Hold<DocumentVariant>(DocumentMgrImpl::kVariantStore, dvaKeyObj(variantRow.dvakeyi),
                              [&] { return new DocumentVariant(model, variantRow); });
        ZTObjArr files;
        EXPECT_EQ(ClientDvfMgr(model).LoadByDocVariant(dvaKeyObj(variantRow.dvakeyi), 0, files), 0) << log.All();
        for (int32_t i = 0; i < files.GetCount(); ++i) {
            const auto &row = *static_cast<const dvfData *>(files.GetAt(i));
            Hold<DocVarFile>(DocumentMgrImpl::kVariantFileStore, dvfKeyObj(row.dvfkeyi),
                             [&] { return new DocVarFile(model, row); });
        }
        ZTObjArr documents;
        EXPECT_EQ(ClientDokMgr(model).LoadByDocumentKey(variantRow.dvadokkeyi, documents), 0) << log.All();
        int32_t first = 0, last = 0;
        for (int32_t i = 0; i < documents.GetCount(); ++i) {
            const auto &row = *static_cast<const dokData *>(documents.GetAt(i));
            first = row.doksnei;
            last = row.doksnli;
            Hold<CatalogDocument>(DocumentMgrImpl::kCatalogDocumentStore, dokKeyObj(row.dokkeyi, row.dokkavkeyi),
                                  [&] { return new CatalogDocument(model, row); });
            HoldPages(dokKeyObj(row.dokkeyi, row.dokkavkeyi));
            HoldWorkflow(row.dokkeyi, row.dokkavkeyi);
            if (row.dokkavkeyi == fileRow.dvfkavkeyi && !catalogs->FindCatalog(katKeyObj(row.dokkatkeyi)))
                catalogs->Load(row.dokkatkeyi);
        }
        ZTObjArr corrections;
        EXPECT_EQ(
            ClientKorMgr(model).LoadByDva(dvaKeyObj(variantRow.dvakeyi), kavKeyObj(fileRow.dvfkavkeyi), corrections),
            0);
        for (int32_t i = 0; i < corrections.GetCount(); ++i) {
            const auto &row = *static_cast<const korData *>(corrections.GetAt(i));
            Hold<Correction>(DocumentMgrImpl::kCorrectionStore, korKeyObj(row.korkeyi, row.korsdskeyi),
                             [&] { return new Correction(model, row); });
        }
        HoldElements(documents.GetCount() ? static_cast<const dokData *>(documents.GetAt(0))->dokkatkeyi : 0, first,
                     last);
        return Hold<Document>(DocumentMgrImpl::kDocumentStore, dvfKeyObj(file), [&] {
            return new Document(model, dvfKeyObj(file), kavKeyObj(fileRow.dvfkavkeyi), kavKeyObj(0));
        });
    }

    void HoldPages(const dokKeyObj &document) {
        ZTObjArr pages;
        EXPECT_EQ(ClientDpgMgr(model).LoadByDocument(document, pages), 0) << log.All();
        for (int32_t i = 0; i < pages.GetCount(); ++i) {
            const auto &row = *static_cast<const dpgData *>(pages.GetAt(i));
            Hold<DocumentPage>(DocumentMgrImpl::kPageStore, dpgKeyObj(row.dpgdokkeyi, row.dpgkavkeyi, row.dpgsnrs),
                               [&] { return new DocumentPage(model, row); });
        }
    }

    void HoldWorkflow(int32_t dokkeyi, int32_t kavkeyi) {
        wobData row;
        if (ClientWobMgr(model).LoadByObject(dokkeyi, kavkeyi, DocumentMgrImpl::kDocumentObjectType, row) != 0 ||
            row.wobkeyi == 0)
            return;
        Hold<WorkflowObject>(DocumentMgrImpl::kWorkflowObjectStore, wobKeyObj(row.wobkeyi),
                             [&] { return new WorkflowObject(model, row); });
        ZTObjArr entries;
        EXPECT_EQ(ClientWfsMgr(model).LoadByWob(wobKeyObj(row.wobkeyi), entries), 0) << log.All();
        for (int32_t i = 0; i < entries.GetCount(); ++i) {
            const auto &entry = *static_cast<const wfsData *>(entries.GetAt(i));
            Hold<WorkflowObjectStatus>(DocumentMgrImpl::kWorkflowStatusStore,
                                       wfsKeyObj(entry.wfswobkeyi, entry.wfsstakeys),
                                       [&] { return new WorkflowObjectStatus(model, entry); });
        }
    }

    // The elements of the catalogue on the pages: a new one enters the element cache with one
    // reference, a cached one takes one more.
    void HoldElements(int32_t catalog, int32_t first, int32_t last) {
        const std::string sql = "SELECT prokeyi, prokavkeyi FROM pro WHERE prokatkeyi = " + std::to_string(catalog) +
                                " AND prosnli >= " + std::to_string(first) + " AND prosnei <= " + std::to_string(last);
        for (const auto &values : demosession::QueryRows(m_file, sql)) {
            const proKeyObj key(std::stoi(values[0]), std::stoi(values[1]));
            if (Element *cached = elements->FindElement(key, 1)) {
                cached->AddRef();
                continue;
            }
            proData row;
            EXPECT_EQ(ClientProMgr(model).LoadByKey(key, row), 0) << log.All();
            EXPECT_EQ(elements->RegisterElement(row), 0);
        }
    }

    bool Cached(int32_t storeId, const ZTObject &key) { return ObjectMgr(model, storeId).Find(key) != nullptr; }
    bool ElementCached(int32_t prokeyi, int32_t kavkeyi) {
        return elements->FindElement(proKeyObj(prokeyi, kavkeyi), 1) != nullptr;
    }

    ZTUnknown *model = nullptr;
    DocumentMgrImpl *manager = nullptr; // the registry's
    ElementMgrImpl *elements = nullptr;
    HeldCatalogMgr *catalogs = nullptr;
    StoreWorkflowMgr *workflow = nullptr;
    StoreWorkflowStatusMgr *statuses = nullptr;
};

} // namespace opendocuments
