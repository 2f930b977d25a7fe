// The ratings of a document's elements: the cached elements of the document's pages lose their
// ratings in the database, the stand-in server's rating service rates them again from their
// areas, and the cached elements take the new ratings over.
#include "datamodel/dokData.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/objects/Element.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Settings.h"
#include "services/soap/UpdateRatingsProcedure.h"
#include "tests/managers/domain/ComponentAreaSession.h"
#include "tests/managers/domain/DocumentServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace component_area_ratings_test {

using namespace componentareasession;

class ComponentAreaRatingsTest : public ComponentAreaSession {
protected:
    void SetUp() override {
        ComponentAreaSession::SetUp();
        if (HasFatalFailure())
            return;
        for (int32_t element : {kKettle, kToaster, kMixer, kOldKettle})
            CacheElement(element, kBase);
    }
    void TearDown() override {
        if (started) {
            psys::ClearSettingOverride("WS_NAMESPACE_DidezarOziziro");
            documentservices::ClearSettings();
        }
        ComponentAreaSession::TearDown();
        server.Stop();
    }

    void StartServer() {
        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs));
        psys::SetSettingOverride("WS_NAMESPACE_DidezarOziziro", kNs);
        started = true;
        server.TakeSoapCalls();
    }

    // "absolute rating/relative rating/position" of the stored element.
    std::string StoredRatings(int32_t element) {
        return Text("SELECT proraaf || '/' || prorarf || '/' || proapns FROM pro WHERE prokeyi = " + N(element) +
                    " AND prokavkeyi = " + N(kBase));
    }
    const proData &Cached(int32_t element) { return elements->FindElement(proKeyObj(element, kBase), 1)->GetData(); }

    static constexpr const char *kNs = "http://ratings.vesk.test/xsd";
    servicestest::StandinServer server;
    servicestest::ServicesAt services;
    bool started = false;
};

TEST_F(ComponentAreaRatingsTest, TheDocumentsCachedElementsAreRatedAgain) {
    StartServer();
    ASSERT_EQ(areas->UpdateElementRatings(dokKeyObj(kDocument, kBase)), 0) << log.All();
    // The stand-in rates an active element by its areas.
    EXPECT_EQ(StoredRatings(kKettle), "300.0/0.5/3");
    EXPECT_EQ(StoredRatings(kToaster), "275.0/0.75/4");
    // The logically deleted element loses ratings and position and is not rated again.
    EXPECT_EQ(StoredRatings(kOldKettle), "0.0/0.0/0");
    // Not cached: not reset here, but the server rates every element on the document's pages.
    EXPECT_EQ(StoredRatings(kBlender), "77.0/0.125/6");
    EXPECT_EQ(StoredRatings(kFar), "9.0/9.0/8") << "off the document's pages";

    EXPECT_EQ(Cached(kKettle).proraaf, 300.0);
    EXPECT_EQ(Cached(kMixer).prorarf, 1.5);
    EXPECT_EQ(Cached(kOldKettle).proraaf, 0.0);
    EXPECT_EQ(Cached(kOldKettle).proapns, 0);
    EXPECT_EQ(Cached(kToaster).proapns, 4);

    const std::vector<std::string> calls = server.TakeSoapCalls();
    ASSERT_FALSE(calls.empty());
    const std::string &call = calls.back();
    // No session id goes with the rating call.
    EXPECT_EQ(call, "DidezarOziziro.updateRatings(documentKey=" + N(kDocument) + ",variantKey=" + N(kBase) + ")");
}

TEST_F(ComponentAreaRatingsTest, ALostSessionIsRenewedAndTheRatingRepeated) {
    StartServer();
    ASSERT_EQ(areas->UpdateElementRatings(dokKeyObj(kDocument, kBase)), 0) << log.All();
    ASSERT_EQ(server.Control("soap expire"), "ok\n");
    Sql("UPDATE pro SET proaraf = 310 WHERE prokeyi = " + N(kKettle) + " AND prokavkeyi = " + N(kBase));
    ASSERT_EQ(areas->UpdateElementRatings(dokKeyObj(kDocument, kBase)), 0) << log.All();
    EXPECT_EQ(Cached(kKettle).proraaf, 310.0);
    // The refused call, a new login, and the call again.
    std::vector<std::string> ratings;
    for (const std::string &call : server.TakeSoapCalls())
        if (call.rfind("DidezarOziziro.", 0) == 0 || call.rfind("ConnectionService.loginToServer", 0) == 0)
            ratings.push_back(call.substr(0, call.find('(')));
    EXPECT_EQ(ratings, (std::vector<std::string>{"ConnectionService.loginToServer", "DidezarOziziro.updateRatings",
                                                 "DidezarOziziro.updateRatings", "ConnectionService.loginToServer",
                                                 "DidezarOziziro.updateRatings"}));
}

TEST_F(ComponentAreaRatingsTest, WithoutAWebServiceSessionTheRatingsStayReset) {
    // No web services at all: the ratings were reset before the call and stay so.
    EXPECT_EQ(areas->UpdateElementRatings(dokKeyObj(kDocument, kBase)), ClientWebServiceConnectMgr::kNotLoggedIn);
    EXPECT_EQ(StoredRatings(kKettle), "0.0/0.0/3");
    EXPECT_EQ(Cached(kKettle).proraaf, 0.0);
    // The procedure alone asks for the service's address before the session.
    UpdateRatingsProcedure procedure(model, dokKeyObj(kDocument, kBase));
    EXPECT_EQ(procedure.Run(), VESKNGERR_WS_RATING_CONFIG);
}

TEST_F(ComponentAreaRatingsTest, AFaultOfTheServiceIsReportedAndTheCachedRatingsStayReset) {
    StartServer();
    ASSERT_EQ(server.Control("soap fail=DidezarOziziro.updateRatings:1"), "ok\n");
    EXPECT_EQ(areas->UpdateElementRatings(dokKeyObj(kDocument, kBase)), 0x700C9);
    EXPECT_EQ(Cached(kKettle).proraaf, 0.0);
    EXPECT_EQ(Cached(kKettle).prorarf, 0.0);
    // No document: nothing happens.
    EXPECT_EQ(areas->UpdateElementRatings(dokKeyObj(0, kBase)), 0);
}

} // namespace component_area_ratings_test
