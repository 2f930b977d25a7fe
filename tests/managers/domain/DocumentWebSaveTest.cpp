// Saving a document's change set through the documents web service of the stand-in server:
// the three lists reach the database in one transaction and come back as saved; a missing
// service address, a refused change set and an unreadable answer leave the caller's lists as
// they were.
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/proData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Settings.h"
#include "services/soap/WebServiceRegistration.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/services/ServicesAt.h"
#include "tests/services/StandinServer.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>

namespace document_web_save_test {

const char *const kNs = "http://documents.vesk.test/xsd";
constexpr int32_t kSaved = 11300100;
constexpr int32_t kNorth = opendocuments::kNorth, kSouth = opendocuments::kSouth;

class DocumentWebSave : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        // The server writes the same database file the session reads.
        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs));
    }

    void TearDown() override {
        SetBlobCompression(0);
        documentservices::ClearSettings();
        OpenDocumentSession::TearDown();
        server.Stop();
    }

    dokData Stored(int32_t variant) {
        ZTObjArr rows;
        EXPECT_EQ(ClientDokMgr(model).LoadByDocumentKey(kSaved, rows), 0) << log.All();
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (static_cast<const dokData *>(rows.GetAt(i))->dokkavkeyi == variant)
                return *static_cast<const dokData *>(rows.GetAt(i));
        ADD_FAILURE() << "no row in variant " << variant;
        return dokData();
    }

    // A change set of the saved document: a new north page, a changed north row with a new
    // last page and text, the south page 0 deleted.
    void Fill(ZTObjArr &added, ZTObjArr &changed, ZTObjArr &deleted, int32_t changedDocument = kSaved) {
        dpgData page;
        page.dpgdokkeyi = kSaved;
        page.dpgkavkeyi = kNorth;
        page.dpgsnrs = 3;
        page.dpgspns = 3;
        page.dpgvf1c = ZTWString(u"North 6 \u00e4");
        ASSERT_EQ(added.Add(page), 0);
        dokData row = Stored(kNorth);
        row.dokkeyi = changedDocument;
        row.doksnli = 6;
        row.dokinfc = ZTWString(u"North saved");
        ASSERT_EQ(changed.Add(row), 0);
        ASSERT_EQ(deleted.Add(dpgKeyObj(kSaved, kSouth, 0)), 0);
    }

    // The time in the form the database keeps dates, UTC.
    static std::string NowText() {
        const std::time_t t = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&t, &utc);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
        return text;
    }

    std::string Calls() {
        const std::string calls = server.Control("soap calls");
        server.Control("soap clear");
        return calls;
    }

    servicestest::StandinServer server;
    servicestest::ServicesAt services;
};

class DocumentWebSaveCompressed : public DocumentWebSave, public ::testing::WithParamInterface<int32_t> {};

TEST_P(DocumentWebSaveCompressed, ChangeSetReachesTheDatabaseAndComesBackAsSaved) {
    SetBlobCompression(GetParam());
    ZTObjArr added, changed, deleted;
    Fill(added, changed, deleted);
    ZTDataSet2ArrStruct sent;
    ASSERT_EQ(sent.list1.CopyFrom(added), 0);
    ASSERT_EQ(sent.list2.CopyFrom(changed), 0);
    ASSERT_EQ(sent.list3.CopyFrom(deleted), 0);
    Calls();
    const std::string before = NowText();

    ASSERT_EQ(manager->SaveDocumentThroughWebService(dokKeyObj(kSaved, kNorth), added, changed, deleted), 0)
        << log.All();

    // One call, the attachment named by its parameter first, then the document's keys.
    const std::string calls = Calls();
    EXPECT_EQ(calls.rfind("DocumentServiceNG.saveDocument(attachmentId=8650158750002030483895161215936,"
                          "documentKey=11300100,variantKey=9700001)[attachment ",
                          0),
              0u)
        << calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), '\n'), 1) << calls;
    // The answer replaced the lists with the rows as saved: the document row one version up
    // and dated by the save, everything else as sent.
    ASSERT_EQ(changed.GetCount(), 1);
    const auto &saved = static_cast<const dokData &>(*changed.GetAt(0));
    auto &expected = static_cast<dokData &>(*sent.list2.GetAt(0));
    EXPECT_EQ(saved.doksnli, 6);
    EXPECT_EQ(saved.dokvnrs, expected.dokvnrs + 1);
    EXPECT_NE(saved.dokdlad.Compare(expected.dokdlad), 0);
    ++expected.dokvnrs;
    expected.dokdlad = saved.dokdlad;
    ZTDataSet2ArrStruct answered;
    ASSERT_EQ(answered.list1.CopyFrom(added), 0);
    ASSERT_EQ(answered.list2.CopyFrom(changed), 0);
    ASSERT_EQ(answered.list3.CopyFrom(deleted), 0);
    EXPECT_TRUE(answered.IsEqual(sent));
    // The database holds the same version and date.
    EXPECT_EQ(Stored(kNorth).dokvnrs, saved.dokvnrs);
    const std::string dated = Text("SELECT dokdlad FROM dok WHERE dokkeyi = 11300100 AND dokkavkeyi = 9700001");
    EXPECT_GE(dated, before);
    EXPECT_LE(dated, NowText());

    // What the database holds now: the page added and deleted, the row changed and nothing
    // else of it lost; the south row untouched.
    EXPECT_EQ(Text("SELECT dpgvf1c || '/' || dpgspns FROM dpg WHERE dpgdokkeyi = 11300100 AND dpgkavkeyi = 9700001 "
                   "AND dpgsnrs = 3"),
              "North 6 \xc3\xa4/3");
    EXPECT_EQ(Text("SELECT count(*) FROM dpg WHERE dpgdokkeyi = 11300100 AND dpgkavkeyi = 9700002"), "0");
    EXPECT_EQ(Text("SELECT count(*) FROM dpg WHERE dpgdokkeyi = 11300100 AND dpgkavkeyi = 9700001"), "4");
    const dokData north = Stored(kNorth), south = Stored(kSouth);
    EXPECT_EQ(north.doksnei, 3);
    EXPECT_EQ(north.doksnli, 6);
    EXPECT_TRUE(north.dokinfc == ZTWString(u"North saved"));
    EXPECT_TRUE(north.dokbenc == ZTWString(u"Save pages"));
    EXPECT_EQ(north.dokdvakeyi, 11300200);
    EXPECT_EQ(south.doksnli, 5);
    EXPECT_TRUE(south.dokinfc == ZTWString(u"South save"));
}

INSTANTIATE_TEST_SUITE_P(BlobForms, DocumentWebSaveCompressed, ::testing::Values(0, 1));

// Each failure leaves the lists as they were; a refused change set writes nothing of it.
struct Failure {
    const char *name;
    const char *control;    // stand-in command before the call, or empty
    bool noAddress;         // no services address at all
    int32_t changedDocument; // the changed row's document number
    int32_t code;           // the expected code, 0: any failure
    bool written;           // whether the server wrote the change set
};

class DocumentWebSaveFailure : public DocumentWebSave, public ::testing::WithParamInterface<Failure> {};

TEST_P(DocumentWebSaveFailure, ListsStayAsTheyWere) {
    const Failure &c = GetParam();
    if (c.noAddress)
        services.url.clear();
    if (*c.control)
        server.Control(c.control);
    ZTObjArr added, changed, deleted;
    Fill(added, changed, deleted, c.changedDocument);
    Calls();

    const int32_t rc = manager->SaveDocumentThroughWebService(dokKeyObj(kSaved, kNorth), added, changed, deleted);
    if (c.code)
        EXPECT_EQ(rc, c.code);
    else
        EXPECT_NE(rc, 0);
    EXPECT_EQ(Calls().empty(), c.noAddress);
    ASSERT_EQ(added.GetCount(), 1);
    ASSERT_EQ(changed.GetCount(), 1);
    ASSERT_EQ(deleted.GetCount(), 1);
    EXPECT_EQ(static_cast<const dpgData *>(added.GetAt(0))->dpgsnrs, 3);
    EXPECT_EQ(static_cast<const dokData *>(changed.GetAt(0))->doksnli, 6);
    EXPECT_EQ(Text("SELECT count(*) FROM dpg WHERE dpgdokkeyi = 11300100 AND dpgkavkeyi = 9700002"),
              c.written ? "0" : "1");
    EXPECT_EQ(Stored(kNorth).doksnli, c.written ? 6 : 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentWebSaveFailure,
    ::testing::Values(Failure{"NoServiceAddress", "", true, kSaved, VESKNGERR_WEBSEVICE_DOCUMENTSNG_CONFIG, false},
                      // A changed row that is not in the database: the server refuses the whole set.
                      Failure{"RowNotInDatabase", "", false, 11399999, 0, false},
                      // The fault comes after the server saved.
                      Failure{"ServerFault", "soap fault-code=ns1:VWSError_10", false, kSaved, 0, true},
                      // The answer's attachment arrives cut: the server saved, the lists stay.
                      Failure{"AnswerUnreadable", "soap cut-attachment", false, kSaved, 0, true}),
    [](const ::testing::TestParamInfo<Failure> &info) { return std::string(info.param.name); });

// An element row is saved over the version it was read in and comes back one version up; the
// same row sent again, now stale, is refused and writes nothing.
TEST_F(DocumentWebSave, ElementsAreSavedOverTheVersionTheyWereReadIn) {
    constexpr int32_t kApples = 11700500;
    proData read;
    ASSERT_EQ(ClientProMgr(model).LoadByKey(proKeyObj(kApples, kNorth), read), 0) << log.All();
    const int16_t version = read.provnrs;
    const std::string before = NowText();
    const auto save = [&](const char *name, ZTObjArr &changed) {
        proData row = read;
        row.probezc = demosession::W(name);
        changed.Reset(0);
        EXPECT_EQ(changed.Add(row), 0);
        ZTObjArr added, deleted;
        return manager->SaveDocumentThroughWebService(dokKeyObj(kSaved, kNorth), added, changed, deleted);
    };
    ZTObjArr changed;
    ASSERT_EQ(save("Apples, first save", changed), 0) << log.All();
    ASSERT_EQ(changed.GetCount(), 1);
    EXPECT_EQ(static_cast<const proData &>(*changed.GetAt(0)).provnrs, version + 1);
    EXPECT_EQ(Text("SELECT probezc || '/' || provnrs FROM pro WHERE prokeyi = 11700500 AND prokavkeyi = 9700001"),
              "Apples, first save/" + std::to_string(version + 1));
    EXPECT_GE(Text("SELECT prodlad FROM pro WHERE prokeyi = 11700500 AND prokavkeyi = 9700001"), before);

    EXPECT_NE(save("Apples, stale save", changed), 0);
    ASSERT_EQ(changed.GetCount(), 1);
    EXPECT_EQ(static_cast<const proData &>(*changed.GetAt(0)).provnrs, version);
    EXPECT_EQ(Text("SELECT probezc || '/' || provnrs FROM pro WHERE prokeyi = 11700500 AND prokavkeyi = 9700001"),
              "Apples, first save/" + std::to_string(version + 1));
}

} // namespace document_web_save_test
