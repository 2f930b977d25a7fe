// The element layout conflict check before a page layout goes to all project variants, against
// the stand-in server's verification service: its findings stay in the document-check log.
#include "app/core/DocumentCheckLogEntry.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvfData.h"
#include "managers/domain/checks/DocumentCheckConfigMgrImpl.h"
#include "managers/objects/Document.h"
#include "managers/proxies/LogMgr.h"
#include "modules/compui/PageLayoutApply.h"
#include "platform/sys/Settings.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace page_layout_conflict_standin_test {

const char *const kNs = "http://verification.vesk.test/xsd";
constexpr int32_t kCatalog = 12500010, kVariant = 12500100;
constexpr int32_t kCheckedFile = 12500600, kCheckedDocument = 12501000;

class PageLayoutConflictStandinTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        DocumentModel::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs));
        psys::SetSettingOverride("WS_NAMESPACE_VerificationService", kNs);
        catalogs->Load(kCatalog);
        LoadDocumentRows(kCheckedDocument);
        Register(new Document(model, dvfKeyObj(kCheckedFile), kavKeyObj(kVariant), kavKeyObj(0)));
        ASSERT_NE(MadeManager<DocumentCheckConfigMgrImpl>(IDocumentCheckConfigMgr::kInterfaceId), nullptr);
    }
    void TearDown() override {
        psys::ClearSettingOverride("WS_NAMESPACE_VerificationService");
        documentservices::ClearSettings();
        DocumentModel::TearDown();
        server.Stop();
    }

    servicestest::StandinServer server;
    servicestest::ServicesAt services;
};

TEST_F(PageLayoutConflictStandinTest, FindingsOfTheServerAreCountedAndLogged) {
    ZTObjArr keys;
    int32_t findings = -1;
    ASSERT_EQ(pagelayoutapply::RunConflictCheck(factory, dvfKeyObj(kCheckedFile), keys, findings), 0);
    EXPECT_EQ(findings, 0);
    EXPECT_EQ(keys.GetCount(), 0);

    ASSERT_EQ(server.Control("soap layout-conflicts=2"), "ok\n");
    ASSERT_EQ(pagelayoutapply::RunConflictCheck(factory, dvfKeyObj(kCheckedFile), keys, findings), 0);
    EXPECT_EQ(findings, 2);
    ASSERT_EQ(keys.GetCount(), 2);
    LogMgr logs(factory);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *entry = dynamic_cast<const DocumentCheckLogEntry *>(logs.FindLogEntry(*keys.GetAt(i)));
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_EQ(entry->GetFile(), kCheckedFile);
        EXPECT_EQ(testsupport::U(entry->GetFinding()), u"Element layout conflict " + std::u16string(1, u'1' + i) +
                                                           u" of 2 in catalogue 12500010.");
    }

    // A fault of the service is the check's code, with nothing counted.
    server.Control("soap fail=VerificationService.verifyDok:1");
    ZTObjArr none;
    EXPECT_EQ(pagelayoutapply::RunConflictCheck(factory, dvfKeyObj(kCheckedFile), none, findings), 0x700C9);
    EXPECT_EQ(findings, 0);
}

} // namespace page_layout_conflict_standin_test
