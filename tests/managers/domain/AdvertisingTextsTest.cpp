// Best-fit texts of advertising circles through the stand-in server's advertising-circle
// service, which names each group of catalogue variants it is sent from the demo database: the
// request list (each record's variant, then its equivalents, groups split by -1), the locale,
// and failures that leave the caller's texts empty.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/managers/domain/OpenDocuments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace advertising_texts_test {

// The demo rows: document 12800100 in Harbour with the equivalents Coast and Moor, and in Hills
// with Lakes; document 12800110 in Hills without equivalents.
constexpr int32_t kHarbour = 12800001, kHills = 12800002, kUnknownVariant = 12899999;
constexpr int32_t kDocument = 12800100, kOther = 12800110;

std::vector<std::u16string> Texts(const ZTWStrArr &texts) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < texts.GetCount(); ++i)
        out.emplace_back(texts.GetAt(i).GetText(), static_cast<size_t>(texts.GetAt(i).GetLength()));
    return out;
}

ZTObjArr Records(std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
    ZTObjArr records;
    for (const auto &[document, variant] : pairs)
        EXPECT_EQ(records.Add(dokKeyObj(document, variant)), 0);
    return records;
}

class AdvertisingTexts : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs));
        psys::SetSettingOverride("WS_NAMESPACE_AdvertisingCircleService", kNs);
        server.TakeSoapCalls();
    }

    void TearDown() override {
        psys::ClearSettingOverride("WS_NAMESPACE_AdvertisingCircleService");
        documentservices::ClearSettings();
        OpenDocumentSession::TearDown();
        server.Stop();
    }

    // A stale answer the operation must replace or clear.
    static void MakeStale(ZTWStrArr &texts) { ASSERT_EQ(texts.Add(ZTWString(u"stale")), 0); }

    static constexpr const char *kNs = "http://documents.vesk.test/xsd";
    servicestest::StandinServer server;
    servicestest::ServicesAt services;
};

struct Request {
    const char *name;
    std::vector<std::pair<int32_t, int32_t>> records;
    int32_t language;
    std::vector<std::u16string> texts;
};

class AdvertisingTextsRequest : public AdvertisingTexts, public ::testing::WithParamInterface<Request> {};

TEST_P(AdvertisingTextsRequest, OneTextPerRecordFromItsVariantAndEquivalents) {
    const Request &c = GetParam();
    ZTObjArr records;
    for (const auto &[document, variant] : c.records)
        ASSERT_EQ(records.Add(dokKeyObj(document, variant)), 0);
    ZTWStrArr texts;
    MakeStale(texts);
    ASSERT_EQ(manager->GetBestFitTexts(records, c.language, texts), 0) << log.All();
    EXPECT_EQ(Texts(texts), c.texts);
    const std::vector<std::string> calls = server.TakeSoapCalls();
    ASSERT_EQ(calls.size(), 1u);
    const std::string locale = c.language == 2 ? "DE" : "EN";
    EXPECT_EQ(calls[0].rfind("AdvertisingCircleService.getBestFitText(attachmentId=8650158750002030483895161215936,"
                             "locale=" + locale + ")[attachment ",
                             0),
              0u)
        << calls[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdvertisingTextsRequest,
    ::testing::Values(
        // The request list Harbour, Coast, Moor, -1, Hills: the other variant's equivalent
        // (Lakes) is not the record's.
        Request{"TwoDocuments", {{kDocument, kHarbour}, {kOther, kHills}}, 1, {u"Harbour, Coast and Moor", u"Hills"}},
        Request{"German", {{kDocument, kHarbour}, {kOther, kHills}}, 2, {u"Harbour, Coast und Moor", u"Hills"}},
        Request{"ThirdLanguageIsEnglish", {{kDocument, kHills}}, 3, {u"Hills and Lakes"}},
        // An equivalent row serves the first record that matches it only.
        Request{"RowsUsedOnce", {{kDocument, kHarbour}, {kDocument, kHarbour}}, 1, {u"Harbour, Coast and Moor",
                                                                                    u"Harbour"}}),
    [](const ::testing::TestParamInfo<Request> &info) { return std::string(info.param.name); });

TEST_F(AdvertisingTexts, AnEmptyListAsksNothing) {
    ZTObjArr none;
    ZTWStrArr texts;
    MakeStale(texts);
    EXPECT_EQ(manager->GetBestFitTexts(none, 1, texts), 0);
    EXPECT_EQ(texts.GetCount(), 0);
    EXPECT_TRUE(server.TakeSoapCalls().empty());
}

// Each failure returns its code and leaves the texts empty.
struct Failure {
    const char *name;
    const char *control; // stand-in command before the call, or empty
    bool noAddress;
    bool wrongRecord; // a record that is no document key
    int32_t variant;
    int32_t code;
    size_t calls;
};

class AdvertisingTextsFailure : public AdvertisingTexts, public ::testing::WithParamInterface<Failure> {};

TEST_P(AdvertisingTextsFailure, TextsStayEmpty) {
    const Failure &c = GetParam();
    if (c.noAddress)
        services.url.clear();
    if (*c.control) {
        ASSERT_EQ(server.Control(c.control), "ok\n");
    }
    ZTObjArr records = Records({{kDocument, c.variant}});
    if (c.wrongRecord) {
        ASSERT_EQ(records.Add(kavKeyObj(kHills)), 0);
    }
    ZTWStrArr texts;
    MakeStale(texts);
    EXPECT_EQ(manager->GetBestFitTexts(records, 1, texts), c.code) << log.All();
    EXPECT_EQ(texts.GetCount(), 0);
    EXPECT_EQ(server.TakeSoapCalls().size(), c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdvertisingTextsFailure,
    ::testing::Values(
        Failure{"NoServiceAddress", "", true, false, kHarbour, VESKNGERR_WS_ADVCIRCLE_CONFIG, 0},
        Failure{"NoDocumentKey", "", false, true, kHarbour, VESKNGERR_DOK_KEYS_INVALID, 0},
        Failure{"ServiceFault", "soap fail=AdvertisingCircleService.getBestFitText:1", false, false, kHarbour,
                SoapErr::FAULT, 1},
        // The server knows no such variant and refuses the request.
        Failure{"UnknownVariant", "", false, false, kUnknownVariant, SoapErr::FAULT, 1}),
    [](const ::testing::TestParamInfo<Failure> &info) { return std::string(info.param.name); });

} // namespace advertising_texts_test
