// The UI-set manager asks the stand-in's UI-set service for a user's sets: the rows come from
// the reply's row-set attachment, never from the database connection, and every failure of the
// call or of the decoding leaves the result empty.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/bnuData.h"
#include "datamodel/uicData.h"
#include "managers/impl/IUicMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "platform/sys/Settings.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/WebServiceRegistration.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/services/ServicesAt.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/ScopedSlot.h"
#include "managers/impl/UiSetServiceCall.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ui_set_service_test {

using testsupport::Narrow;

const char *const kNs = "http://uisets.vesk.test/xsd";

using servicestest::ServicesAt;

class UiSetService : public servicestest::VfsFixture {
protected:
    // The UI-set manager reaches the service through the call start-up fills in.
    testsupport::ScopedSlot<UiSetServiceCall> callSlot{UiSetServiceCallSlot, CallUiSetService};
    UiSetService() { extraArgs = {"--database", folder.Local("demo.db"), "--soap-ns", kNs}; }

    void SetUp() override {
        std::filesystem::copy_file(VESK_DEMO_DB, folder.Local("demo.db"));
        // A set body with every byte value the stream must carry unchanged.
        std::string blob;
        for (int i = 0; i < 256; ++i)
            blob += static_cast<char>(i);
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(folder.Local("demo.db").c_str(), &db), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE uic SET uicuicb = ?1 WHERE uickeyi = 7300602", -1, &st, nullptr),
                  SQLITE_OK);
        sqlite3_bind_blob(st, 1, blob.data(), int(blob.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        sqlite3_close(db);
        body = blob;

        VfsFixture::SetUp();
        if (HasFatalFailure())
            return;
        psys::SetSettingOverride("WS_NAMESPACE_UISetsService", kNs);
        login.url = "http://127.0.0.1:" + std::to_string(server.port) + "/VeskWebServices/services";
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        ASSERT_EQ(RegisterWebServiceManagers(factory, &login), 0);
        uic = static_cast<IUicMgr *>(factory.GetManager(IUicMgr::kInterfaceId));
        ASSERT_NE(uic, nullptr);
    }
    void TearDown() override {
        if (uic)
            uic->Release();
        psys::ClearSettingOverride("WS_NAMESPACE_UISetsService");
        VfsFixture::TearDown();
    }

    // Rows handed in are replaced, also on failure.
    int32_t Sets(const char16_t *user, int16_t type, ZTObjArr &rows) {
        rows.Reset(0);
        rows.Add(uicData());
        return uic->GetForUserAndType(bnuKeyObj(ZTWString(user)), type, rows);
    }

    ServicesAt login;
    DataModelFactory factory;
    IUicMgr *uic = nullptr;
    std::string body;
};

TEST_F(UiSetService, SetsOfTheTypeComeFromTheReplyAttachment) {
    ZTObjArr rows;
    ASSERT_EQ(Sets(u"RPDOE", 2001, rows), 0) << log.All();
    ASSERT_EQ(rows.GetCount(), 4);
    const auto *first = dynamic_cast<const uicData *>(rows.GetAt(0));
    const auto *second = dynamic_cast<const uicData *>(rows.GetAt(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->uickeyi, 7300601);
    EXPECT_EQ(Narrow(first->uicbezc), "Layout palettes");
    EXPECT_EQ(first->uictyps, 2001);
    ZTString day;
    first->uicdlad.Format(day, "%Y-%m-%d");
    EXPECT_EQ(std::string(day.GetText(), day.GetLength()), "2027-05-02");
    EXPECT_EQ(first->uicuicb.GetSize(), 0u);
    EXPECT_EQ(second->uickeyi, 7300602);
    ASSERT_EQ(second->uicuicb.GetSize(), body.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(second->uicuicb.GetData()), body.size()), body);
    // The demo editor's perspectives come with their palette sets.
    for (int32_t i : {2, 3}) {
        const auto *perspective = dynamic_cast<const uicData *>(rows.GetAt(i));
        ASSERT_NE(perspective, nullptr);
        EXPECT_EQ(perspective->uickeyi, 7300602 + i);
        EXPECT_GT(perspective->uicuicb.GetSize(), 0u);
    }

    // Exactly the two parameters go out; the type as given, even when it names no sets.
    server.Control("soap clear");
    ASSERT_EQ(Sets(u"rpdoe", -5, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    ASSERT_EQ(Sets(u"RPDOE", 2002, rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(server.Control("soap calls"),
              "UISetsService.getForUserAndType(user=rpdoe,uicType=-5)\n"
              "UISetsService.getForUserAndType(user=RPDOE,uicType=2002)\n");
}

TEST_F(UiSetService, FailuresLeaveNoRows) {
    ZTObjArr rows;
    // The service refuses a user it does not know.
    EXPECT_EQ(Sets(u"NOBODY", 2001, rows), SoapErr::FAULT);
    EXPECT_EQ(rows.GetCount(), 0);

    // The call succeeds, the attachment is cut short: the decoder's code.
    server.Control("soap cut-attachment");
    const int32_t rc = Sets(u"RPDOE", 2001, rows);
    EXPECT_NE(rc, 0);
    EXPECT_NE(rc, SoapErr::FAULT);
    EXPECT_EQ(rows.GetCount(), 0);

    // Without the service's address the client has nothing to call.
    login.url.clear();
    DataModelFactory other;
    ASSERT_EQ(other.CreateManagers(ZTWString(u"VESK CS")), 0);
    ASSERT_EQ(RegisterWebServiceManagers(other, &login), 0);
    auto *unaddressed = static_cast<IUicMgr *>(other.GetManager(IUicMgr::kInterfaceId));
    ASSERT_NE(unaddressed, nullptr);
    rows.Add(uicData());
    EXPECT_EQ(unaddressed->GetForUserAndType(bnuKeyObj(ZTWString(u"RPDOE")), 2001, rows), SoapErr::CONFIG);
    EXPECT_EQ(rows.GetCount(), 0);
    unaddressed->Release();
}

} // namespace ui_set_service_test
