// The similar-element search against the stand-in server's search service: the answer's pairs
// read into element keys, the element itself and repeats left out, faults passed on, and no
// call without a configured service.
#include "modules/browser/SimilarElements.h"

#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/browser/ModElement.h"
#include "platform/sys/Settings.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/services/StandinServer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace similar_elements_test {

const char *const kNs = "http://services.similar.test/xsd";

// Lends the module a factory that it neither owns nor deletes.
class SimilarApp : public VeskLayoutAppImpl {
public:
    explicit SimilarApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

// An entry that is no proKeyObj becomes -1/-1, so a wrong type shows as a failed comparison, not a
// crash.
std::vector<std::pair<int32_t, int32_t>> Pairs(const ZTObjArr &keys) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(keys.GetAt(i));
        out.emplace_back(key ? key->prokeyi : -1, key ? key->prokavkeyi : -1);
    }
    return out;
}

TEST(SimilarElementKeysTest, PairsBecomeKeysWithoutTheElementAndRepeats) {
    const struct {
        std::vector<int32_t> values;
        std::vector<std::pair<int32_t, int32_t>> keys;
    } cases[] = {
        {{}, {}},
        {{7, 100, 8}, {{7, 100}}},
        {{5, 100}, {}},
        {{7, 100, 5, 100, 7, 100, 5, 101}, {{7, 100}, {5, 101}}},
        {{8, 101, 7, 100, 8, 100}, {{8, 101}, {7, 100}, {8, 100}}},
    };
    // The values are read two at a time as element and variant, with 5/100 as the element itself.
    // In the fourth case 7/100 is kept, 5/100 is the element, the second 7/100 is a repeat, and
    // 5/101 stays because its variant differs.
    for (const auto &c : cases) {
        ZTKeyArr values;
        for (int32_t value : c.values)
            ASSERT_EQ(values.Add(value), 0);
        ZTObjArr keys;
        // This key is in no expected list, so each case also proves that old content is dropped.
        ASSERT_EQ(keys.Add(proKeyObj(99, 99)), 0);
        ASSERT_EQ(similar_elements::CollectSimilarKeys(values, proKeyObj(5, 100), keys), 0);
        // The number of values names the failing case, as no two cases have the same length.
        EXPECT_EQ(Pairs(keys), c.keys) << c.values.size();
    }
}

class SimilarElementsTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        // Client and server are given the same namespace, here and through --soap-ns.
        psys::SetSettingOverride("WS_NAMESPACE_EleSearchService", kNs);
        // Left of each "=" stands the element asked about, right of it the flat answer or "fault".
        // Element 500 has no entry, which gives the tests their empty answer.
        ASSERT_TRUE(server.Start(folder.Path(),
                                 {"--store", folder.Path(), "--soap-ns", kNs, "--similar-elements",
                                  "21300010=11500201,110,21300010,110,11500201,110,21300010,111,42",
                                  "--similar-elements", "11500201=fault", "--similar-elements", "1=21300010,110"},
                                 {{"VESK_CIPHER_KEY", "similar-test-key"}}));
    }
    // GoogleTest calls this even after a failed SetUp, so it can run with no server started.
    void TearDown() override {
        server.Stop();
        psys::ClearSettingOverride("WS_NAMESPACE_EleSearchService");
        DemoSession::TearDown();
    }
    // Deleting first leaves one ServicesURL row. An empty argument still writes the row, with an
    // empty value, so the tests without a service have a blank address and not a missing one.
    void Login(const std::string &servicesUrl) {
        Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'ServicesRegistry';"
            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ServicesRegistry', "
            "'ServicesURL', '" +
            servicesUrl + "');");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
    std::string Services() const { return server.Here() + "/VeskWebServices/services"; }

    testsupport::TempFolder folder{"vesk-similar"};
    servicestest::StandinServer server;
};

TEST_F(SimilarElementsTest, TheServiceAnswersTheElementsThatResembleOne) {
    Login(Services());
    ZTObjArr keys;
    // Repeats and the pumpkins themselves are left out; their copy in another variant stays, and
    // the unpaired last value is dropped.
    ASSERT_EQ(similar_elements::FetchSimilarElements(*factory, proKeyObj(21300010, 110), keys), 0);
    // Of the answer 11500201/110, 21300010/110, 11500201/110, 21300010/111, 42 the second pair is
    // the element itself, the third a repeat and 42 has no partner, which leaves two keys.
    EXPECT_EQ(Pairs(keys), (std::vector<std::pair<int32_t, int32_t>>{{11500201, 110}, {21300010, 111}}));
    const std::string calls = server.Control("soap calls");
    // The record masks the element as ****, so this proves only the service, the method and the
    // variant.
    EXPECT_NE(calls.find("EleSearchService.getSimilarElements(item0=****,item1=110)"), std::string::npos) << calls;

    // An element the service knows nothing about has no similar elements.
    ASSERT_EQ(similar_elements::FetchSimilarElements(*factory, proKeyObj(500, 110), keys), 0);
    // The array still held two keys from the first fetch, so zero shows that an empty answer
    // clears it.
    EXPECT_EQ(keys.GetCount(), 0);

    // A fault of the service is the result, with no keys.
    ASSERT_EQ(keys.Add(proKeyObj(1, 1)), 0);
    EXPECT_NE(similar_elements::FetchSimilarElements(*factory, proKeyObj(11500201, 110), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);

    // The configured address offers the search.
    SimilarApp app(factory);
    ModElement module;
    module.SetApp(&app);
    EXPECT_EQ(module.HasSimilarElementService(), 1);
}

TEST_F(SimilarElementsTest, WithoutAServiceAddressNothingIsSent) {
    Login("");
    // Empties the server's call record, so the later look for the service's name covers just this
    // fetch. The server is running, so a missing call means that none was sent.
    ASSERT_EQ(server.Control("soap clear"), "ok\n");
    ZTObjArr keys;
    EXPECT_EQ(similar_elements::FetchSimilarElements(*factory, proKeyObj(1, 110), keys), VESKNGERR_WS_ELESEARCH_CONFIG);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(server.Control("soap calls").find("EleSearchService"), std::string::npos);
    SimilarApp app(factory);
    ModElement module;
    module.SetApp(&app);
    EXPECT_EQ(module.HasSimilarElementService(), 0);
}

// The module's search: an empty answer is told once, a fault is the result with nothing told, and
// without the browser palette a found answer goes nowhere; without a service nothing is asked.
TEST_F(SimilarElementsTest, TheModulesSearchTellsAnEmptyAnswerAndPassesFaultsOn) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    // The handler points at a local object, so it is set back to null before the test ends.
    ZTSetApplicationTextHandler(&texts);
    // Alerts go to the recorder, where their texts can be compared.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &hosttest::AlertHookRecorder::Hook};
    Login(Services());
    SimilarApp app(factory);
    ModElement module;
    module.SetApp(&app);
    // Element 500 gets an empty answer and one message; element 1 finds 21300010/110 but has no
    // palette to show it in; 11500201 fails with the service's fault and tells nothing.
    const struct {
        int32_t element;
        bool fails;
        std::vector<std::string> told;
    } cases[] = {
        {500, false, {"No similar elements found."}},
        {1, false, {}},
        {11500201, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.element);
        // The recorder's list is shared by all cases, so each one starts by emptying it.
        hosttest::AlertHookRecorder::Questions().clear();
        const int32_t rc = module.SearchSimilarElements(proKeyObj(c.element, 110));
        EXPECT_EQ(rc != 0, c.fails) << rc;
        std::vector<std::string> told;
        for (const auto &question : hosttest::AlertHookRecorder::Questions())
            told.push_back(question.text);
        EXPECT_EQ(told, c.told);
    }
    ASSERT_EQ(server.Control("soap clear"), "ok\n");
    Sql("UPDATE cnf SET cnfvalc = '' WHERE cnfnamc = 'VESK' AND cnfsecc = 'ServicesRegistry'");
    // The cases above already used the old address, so the configuration manager is cleared for
    // the emptied row to count.
    ClientCentralConfigMgr(factory).Clear();
    // The server has an answer for this element, so the error comes from the missing address
    // alone.
    EXPECT_EQ(module.SearchSimilarElements(proKeyObj(21300010, 110)), VESKNGERR_WS_ELESEARCH_CONFIG);
    EXPECT_EQ(server.Control("soap calls").find("EleSearchService"), std::string::npos);
    ZTSetApplicationTextHandler(nullptr);
}

} // namespace similar_elements_test
