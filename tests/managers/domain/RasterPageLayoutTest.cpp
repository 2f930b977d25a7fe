// Page layouts applied by the server's layout service to a document opened from the demo
// database: the change set holds the modified catalogue document and pages of every variant, and
// the call names the document in its variant.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "managers/domain/raster/RasterLayoutMgrImpl.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "platform/sys/Settings.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/managers/domain/OpenDocuments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace raster_page_layout_test {

using namespace opendocuments;

class RasterPageLayoutTest : public OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        layouts = dynamic_cast<RasterLayoutMgrImpl *>(Registered(IRasterLayoutMgr::kInterfaceId));
        ASSERT_NE(layouts, nullptr);
    }
    void TearDown() override {
        psys::ClearSettingOverride("WS_NAMESPACE_EleLayoutService");
        documentservices::ClearSettings();
        OpenDocumentSession::TearDown();
        server.Stop();
    }

    RasterLayoutMgrImpl *layouts = nullptr;
    servicestest::StandinServer server;
    servicestest::ServicesAt services;
};

TEST_F(RasterPageLayoutTest, TheDocumentsChangesGoAlongAndTheCallNamesItsVariant) {
    Document *document = Open(kNorthFile);
    ASSERT_NE(document, nullptr);
    // The catalogue document and the second page of the north variant changed; the south
    // variant's first page is new.
    CatalogDocument *north = manager->FindCatalogDocument(dokKeyObj(kDocument, kNorth));
    ASSERT_NE(north, nullptr);
    north->GetState().Change(2);
    DocumentPage *page = manager->FindDocumentPage(dpgKeyObj(kDocument, kNorth, 1));
    ASSERT_NE(page, nullptr);
    page->SetGridKey(0, 1);
    DocumentPage *south = manager->FindDocumentPage(dpgKeyObj(kDocument, kSouth, 0));
    ASSERT_NE(south, nullptr);
    south->State().SetState(3);

    RasterLayoutMgrImpl::ChangeSet changes;
    ASSERT_EQ(layouts->CollectDocumentChanges(document, changes), 0);
    std::vector<std::string> changed;
    for (int32_t i = 0; i < changes.changed.GetCount(); ++i) {
        if (const auto *row = dynamic_cast<const dokData *>(changes.changed.GetAt(i)))
            changed.push_back("dok " + std::to_string(row->dokkavkeyi));
        else if (const auto *row = dynamic_cast<const dpgData *>(changes.changed.GetAt(i)))
            changed.push_back("dpg " + std::to_string(row->dpgkavkeyi) + "/" + std::to_string(row->dpgsnrs));
    }
    EXPECT_EQ(changed, (std::vector<std::string>{"dok 9700001", "dpg 9700001/1"}));
    ASSERT_EQ(changes.added.GetCount(), 1);
    EXPECT_EQ(static_cast<const dpgData *>(changes.added.GetAt(0))->dpgkavkeyi, kSouth);
    EXPECT_EQ(layouts->CollectDocumentChanges(nullptr, changes), VESKNGERR_DOK_NOTFOUND);

    ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, "http://layout.vesk.test/xsd"));
    psys::SetSettingOverride("WS_NAMESPACE_EleLayoutService", "http://layout.vesk.test/xsd");
    // The server lays out for the user of a web-service session.
    ASSERT_EQ(ClientWebServiceConnectMgr(factory).Login(), 0) << log.All();
    server.TakeSoapCalls();
    ASSERT_EQ(layouts->ApplyPageLayout(dokKeyObj(kDocument, kNorth), 1, 0, 0), 0);
    std::vector<std::string> calls;
    for (const std::string &call : server.TakeSoapCalls())
        if (call.rfind("EleLayoutService.", 0) == 0)
            calls.push_back(call.substr(0, call.find("[attachment")));
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "EleLayoutService.applyPageLayout(attachmentId=8650158750002030483895161215936,"
                         "documentKey=9700100,variantKey=9700001,forceApplyElementLayout=true,username=EDITOR,"
                         "applyGlobal=false,addMissingComponents=false)"}));
    // Nothing the server answered undid the client's changes.
    EXPECT_EQ(page->GetState(), 2);
}

} // namespace raster_page_layout_test
