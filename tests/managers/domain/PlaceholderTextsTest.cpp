// The placeholder texts of a loaded document: one "evaluate" call of the stand-in server's
// placeholder service per page and list, the lists by installation, the department text from
// the raster-field assignments, and a failing call that ends the work with its code.
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/dokData.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/domain/documents/PlaceholderEvaluator.h"
#include "managers/objects/Document.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Settings.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/WebServiceRegistration.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/services/ServicesAt.h"
#include "tests/services/StandinServer.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace placeholder_texts_test {

const char *const kNs = "http://placeholders.vesk.test/xsd";
const char *const kCipherKey = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";

using servicestest::ServicesAt;

using testsupport::U;

// The installation by the customer name of the central configuration.
class PlaceholderTexts : public documentmodel::DocumentModel {
protected:
    explicit PlaceholderTexts(std::string customer = std::string()) : m_customer(std::move(customer)) {}

    void BeforeLogin() override {
        if (!m_customer.empty())
            Sql("UPDATE cnf SET cnfvalc = '" + m_customer +
                "' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    }

    void SetUp() override {
        DocumentModel::SetUp();
        if (HasFatalFailure())
            return;
        std::filesystem::create_directories(m_dir + "/store");
        // The server reads the same database file the session works on.
        ASSERT_TRUE(server.Start(m_dir, {"--store", m_dir + "/store", "--soap-ns", kNs, "--database", m_file},
                                 {{"VESK_CIPHER_KEY", kCipherKey}}));
        psys::SetSettingOverride("WS_NAMESPACE_PlaceholderService", kNs);
        services.url = "http://127.0.0.1:" + std::to_string(server.port) + "/VeskWebServices/services";
        ASSERT_EQ(RegisterWebServiceManagers(*factory, &services), 0);
        catalogs->Load(9900010);
        LoadDocumentRows(9901000);
        LoadDocumentRows(9901001);
    }

    void TearDown() override {
        SetBlobCompression(0);
        psys::ClearSettingOverride("WS_NAMESPACE_PlaceholderService");
        DocumentModel::TearDown();
        server.Stop();
    }

    Document *Open(int32_t dvfkeyi, int32_t kavkeyi, int32_t second) {
        return Register(new Document(model, dvfKeyObj(dvfkeyi), kavKeyObj(kavkeyi), kavKeyObj(second)));
    }

    // The evaluations the server received since the last look: field, then the page key.
    std::vector<std::string> Evaluations() {
        std::vector<std::string> out;
        for (const std::string &line : server.TakeSoapCalls()) {
            if (line.rfind("PlaceholderService.evaluate(", 0) != 0) {
                out.push_back("other: " + line);
                continue;
            }
            const size_t field = line.find("placeholderField=") + 17;
            const size_t key = line.find("{page ");
            out.push_back(line.substr(field, line.find(',', field) - field) + " " +
                          (key == std::string::npos ? "?" : line.substr(key + 6, line.find('}', key) - key - 6)));
        }
        return out;
    }

    servicestest::StandinServer server;
    ServicesAt services;

private:
    std::string m_customer;
};

// Evaluations of all three pages of the three-page document in a catalogue variant.
std::vector<std::string> Pages(const char *field, const char *variant) {
    std::vector<std::string> out;
    for (int page = 0; page < 3; ++page)
        out.push_back(std::string(field) + " 9901000/" + variant + "/" + std::to_string(page));
    return out;
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto &part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

struct Installation {
    const char *customer;
    int32_t second;                 // second catalogue variant of the document
    std::vector<std::string> calls; // in order
    std::vector<std::u16string> list1;
    std::vector<std::u16string> list2;
};

class PlaceholderTextsByInstallation : public PlaceholderTexts, public ::testing::WithParamInterface<Installation> {
protected:
    PlaceholderTextsByInstallation() : PlaceholderTexts(GetParam().customer) {}
};

TEST_P(PlaceholderTextsByInstallation, EveryPageOfEveryListIsOneCallInOrder) {
    const Installation &c = GetParam();
    Document *document = Open(9900600, 9900100, c.second);
    Evaluations();
    ASSERT_EQ(LoadDocumentPlaceholderTexts(*document), 0) << log.All();
    EXPECT_EQ(Evaluations(), c.calls);
    for (int32_t page = 0; page < 3; ++page) {
        const std::u16string number = std::u16string(1, u'0' + page);
        EXPECT_EQ(U(document->GetPageText3(page)), u"Placeholder flyer, page 1" + number + u" of 12");
        EXPECT_EQ(U(document->GetPageText1(page)), c.list1.empty() ? u"" : c.list1[size_t(page)]) << page;
        EXPECT_EQ(U(document->GetPageText2(page)), c.list2.empty() ? u"" : c.list2[size_t(page)]) << page;
    }
    // Each department once, in case-insensitive order of the locale; only the first variant's.
    EXPECT_EQ(U(document->GetDepartmentText()), u"aachen, \u00c4mter, Bern, Celle");
}

const std::vector<std::u16string> kMunich = {u"Market list M\u00fcnchen, page 10", u"Market list M\u00fcnchen, page 11",
                                             u"Market list M\u00fcnchen, page 12"};
const std::vector<std::u16string> kNorth = {u"Market list Nord, page 10", u"Market list Nord, page 11",
                                            u"Market list Nord, page 12"};

INSTANTIATE_TEST_SUITE_P(
    Installations, PlaceholderTextsByInstallation,
    ::testing::Values(Installation{"", 9900101, Pages("88", "9900100"), {}, {}},
                      Installation{
                          "Harnwold", 9900101, Joined({Pages("85", "9900101"), Pages("88", "9900100")}), kMunich, {}},
                      // Without a second catalogue variant list 1 is evaluated in the first.
                      Installation{"Pemo", 0, Joined({Pages("85", "9900100"), Pages("88", "9900100")}), kNorth, {}},
                      Installation{"Ambrisk",
                                   9900101,
                                   Joined({Pages("85", "9900101"), Pages("87", "9900100"), Pages("88", "9900100")}),
                                   kMunich,
                                   {u"Second market list Nord, page 10", u"Second market list Nord, page 11",
                                    u"Second market list Nord, page 12"}}));

TEST_F(PlaceholderTexts, AFailingEvaluationEndsTheWorkWithItsCode) {
    Document *document = Open(9900600, 9900100, 0);
    document->SetDepartmentText(ZTWString(u"as before"));
    Evaluations();
    ASSERT_EQ(server.Control("soap fail=PlaceholderService.evaluate:2"), "ok\n");
    EXPECT_EQ(LoadDocumentPlaceholderTexts(*document), SoapErr::FAULT);
    // The second page failed: no third call, the first page's text stays, the rest is not done.
    EXPECT_EQ(Evaluations(), (std::vector<std::string>{"88 9901000/9900100/0", "88 9901000/9900100/1"}));
    EXPECT_EQ(U(document->GetPageText3(0)), u"Placeholder flyer, page 10 of 12");
    EXPECT_EQ(U(document->GetPageText3(1)), u"");
    EXPECT_EQ(U(document->GetPageText3(2)), u"");
    EXPECT_EQ(U(document->GetDepartmentText()), u"as before");

    // The server refuses the document: the load that asks fails with the service's code too.
    Sql("UPDATE dok SET doksnli = 10 WHERE dokkeyi = 9901000");
    EXPECT_EQ(LoadDocumentPlaceholderTexts(*document), SoapErr::FAULT);
    EXPECT_EQ(Evaluations(), (std::vector<std::string>{"88 9901000/9900100/0", "88 9901000/9900100/1"}));
}

TEST_F(PlaceholderTexts, ADocumentWithoutCatalogueVariantMakesNoCall) {
    Document *document = Open(9900600, 0, 0);
    Evaluations();
    EXPECT_EQ(LoadDocumentPlaceholderTexts(*document), 0) << log.All();
    EXPECT_EQ(Evaluations(), std::vector<std::string>{});
    for (int32_t page = 0; page < 3; ++page)
        EXPECT_EQ(U(document->GetPageText3(page)), u"");
    EXPECT_EQ(U(document->GetDepartmentText()), u"");

    // A one-page document without raster fields: one call, no departments.
    Document *single = Open(9900610, 9900100, 0);
    single->SetDepartmentText(ZTWString(u"stale"));
    EXPECT_EQ(LoadDocumentPlaceholderTexts(*single), 0) << log.All();
    EXPECT_EQ(Evaluations(), std::vector<std::string>{"88 9901001/9900100/0"});
    EXPECT_EQ(U(single->GetPageText3(0)), u"Placeholder flyer, page 7 of 7");
    EXPECT_EQ(U(single->GetDepartmentText()), u"");
}

TEST_F(PlaceholderTexts, EvaluatePageAsksOnlyForAPageItCanName) {
    PlaceholderEvaluator evaluator(model, PlaceholderEvaluator::PageList::MarketList2);
    EXPECT_EQ(evaluator.GetPlaceholderType(), 55);
    EXPECT_EQ(evaluator.GetPlaceholderField(), 87);
    Evaluations();
    const struct {
        int32_t document, variant, page, code;
    } refused[] = {
        {0, 9900100, 0, 0},
        {9901000, 0, 0, 0},
        {9901000, 9900100, -1, 0},
        {9901000, 9900100, 32768, VESKNGERR_PAGE_RANGE_INVALID},
    };
    for (const auto &c : refused) {
        ZTWString text(u"old");
        EXPECT_EQ(evaluator.EvaluatePage(dokKeyObj(c.document, c.variant), c.page, text), c.code) << c.page;
        EXPECT_EQ(U(text), u"");
    }
    EXPECT_EQ(Evaluations(), std::vector<std::string>{});

    // The attachment goes out compressed when the blob switch says so; the server reads both.
    for (int32_t compress : {0, 1}) {
        SetBlobCompression(compress);
        ZTWString text;
        EXPECT_EQ(evaluator.EvaluatePage(dokKeyObj(9901000, 9900101), 2, text), 0) << log.All();
        EXPECT_EQ(U(text), u"Second market list M\u00fcnchen, page 12");
    }
    EXPECT_EQ(Evaluations(), (std::vector<std::string>{"87 9901000/9900101/2", "87 9901000/9900101/2"}));
}

TEST_F(PlaceholderTexts, WithoutTheServiceAddressNothingIsCalled) {
    services.url.clear();
    Document *document = Open(9900600, 9900100, 0);
    Evaluations();
    EXPECT_EQ(LoadDocumentPlaceholderTexts(*document), VESKNGERR_WS_PLACEHOLDER_CONFIG);
    EXPECT_EQ(Evaluations(), std::vector<std::string>{});
    EXPECT_EQ(U(document->GetPageText3(0)), u"");
}

TEST_F(PlaceholderTexts, AnotherCatalogueVariantBringsItsOwnTexts) {
    Document *document = Open(9900600, 9900100, 0);
    DocumentMgrImpl documents(model);
    Evaluations();
    // No variant, or the one the document has: nothing is asked.
    for (int32_t kavkeyi : {0, 9900100}) {
        EXPECT_EQ(documents.ChangeDocumentVariant(*document, kavKeyObj(kavkeyi)), 0);
        EXPECT_EQ(document->GetKavKeyValue(), 9900100);
    }
    EXPECT_EQ(Evaluations(), std::vector<std::string>{});
    EXPECT_EQ(U(document->GetPageText3(0)), u"");

    ASSERT_EQ(documents.ChangeDocumentVariant(*document, kavKeyObj(9900101)), 0) << log.All();
    EXPECT_EQ(document->GetKavKeyValue(), 9900101);
    EXPECT_EQ(Evaluations(), Pages("88", "9900101"));
    EXPECT_EQ(U(document->GetPageText3(2)), u"Placeholder flyer, page 12 of 12");
    EXPECT_EQ(U(document->GetDepartmentText()), u"Zeta");

    // A failing evaluation is the change's result; the department text is not touched.
    ASSERT_EQ(server.Control("soap fail=PlaceholderService.evaluate:1"), "ok\n");
    EXPECT_EQ(documents.ChangeDocumentVariant(*document, kavKeyObj(9900100)), SoapErr::FAULT);
    EXPECT_EQ(Evaluations(), std::vector<std::string>{"88 9901000/9900100/0"});
    EXPECT_EQ(U(document->GetDepartmentText()), u"Zeta");
}

// The server keeps its connection from call to call: what the session wrote in between is what
// the next evaluation reads, the catalogue's new name and the document's new last page.
TEST_F(PlaceholderTexts, EachEvaluationReadsTheDatabaseAsTheSessionLeftIt) {
    Document *document = Open(9900600, 9900100, 0);
    ASSERT_EQ(LoadDocumentPlaceholderTexts(*document), 0) << log.All();
    EXPECT_EQ(U(document->GetPageText3(2)), u"Placeholder flyer, page 12 of 12");

    Sql("UPDATE kat SET katbezc = 'Renamed flyer' WHERE katbezc = 'Placeholder flyer'");
    Sql("UPDATE dok SET doksnli = 14 WHERE dokkeyi = 9901000");
    Evaluations();
    ASSERT_EQ(LoadDocumentPlaceholderTexts(*document), 0) << log.All();
    EXPECT_EQ(Evaluations(), Pages("88", "9900100"));
    EXPECT_EQ(U(document->GetPageText3(0)), u"Renamed flyer, page 10 of 14");
    EXPECT_EQ(U(document->GetPageText3(2)), u"Renamed flyer, page 12 of 14");
}

} // namespace placeholder_texts_test
