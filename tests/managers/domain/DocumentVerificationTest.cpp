// The check entries of the verification service and the verification of a loaded document on
// it, against the stand-in server that reads the demo database: findings become log entries
// through the caller's log creator, a lost session is logged in again, and nothing is sent for
// an empty selection or a document that is not loaded.
#include "app/core/AppTxtHand.h"
#include "app/core/DocumentCheckLogCreator.h"
#include "app/core/DocumentCheckLogEntry.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "datamodel/dvfData.h"
#include "db/LongKeyObj.h"
#include "managers/domain/checks/DocumentCheckConfigMgrImpl.h"
#include "managers/impl/IDocumentCheckLogCreator.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/LogMgr.h"
#include "managers/config/DocumentCheckConfig.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Settings.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/support/TestText.h"

#include "managers/proxies/ClientKavMgr.h"

#include "datamodel/kavData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace document_verification_test {

const char *const kNs = "http://verification.vesk.test/xsd";
constexpr int32_t kCatalog = 12500010, kVariant = 12500100;
constexpr int32_t kCheckedFile = 12500600, kLoneFile = 12500602;
constexpr int32_t kCheckedDocument = 12501000;

using testsupport::U;

// A log entry as the document check keeps it: the variant file and the finding.
class Finding : public ZTUnknown {
public:
    Finding(int32_t file, std::u16string text) : file(file), text(std::move(text)) {}
    int32_t GetClassId() const override { return 4999101; }
    int32_t HashValue() const override { return file; }
    ZTObject *Clone() const override { return new Finding(file, text); }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    int32_t file;
    std::u16string text;
};

class Creator : public IDocumentCheckLogCreator {
public:
    ZTUnknown *CreateLogObject(ZTUnknown *, const dvfKeyObj &file, const ZTWString &finding) override {
        ++asked;
        return refuse ? nullptr : new Finding(file.dvfkeyi, U(finding));
    }
    bool refuse = false;
    int32_t asked = 0;
};

class Verification : public documentmodel::DocumentModel {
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
        checks = MadeManager<DocumentCheckConfigMgrImpl>(IDocumentCheckConfigMgr::kInterfaceId);
        ASSERT_NE(checks, nullptr);
    }

    void TearDown() override {
        psys::ClearSettingOverride("WS_NAMESPACE_VerificationService");
        documentservices::ClearSettings();
        DocumentModel::TearDown();
        server.Stop();
    }

    // The operations of the verification service the server received since the last look.
    std::vector<std::string> Calls() {
        std::vector<std::string> out;
        for (const std::string &line : server.TakeSoapCalls())
            out.push_back(line.substr(0, line.find('(')));
        return out;
    }

    // The findings filed under the keys, in key order.
    std::vector<std::u16string> Findings(const ZTObjArr &keys) {
        std::vector<std::u16string> out;
        LogMgr logs(factory);
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *entry = dynamic_cast<const Finding *>(logs.FindLogEntry(*keys.GetAt(i)));
            if (!entry) {
                ADD_FAILURE() << "no log entry under key " << i;
                continue;
            }
            EXPECT_EQ(entry->file, kCheckedFile);
            out.push_back(entry->text);
        }
        return out;
    }

    servicestest::StandinServer server;
    servicestest::ServicesAt services;
    DocumentCheckConfigMgrImpl *checks = nullptr;
    Creator creator;
};

const std::u16string kOverlapOwn =
    u"Doc;1,dok,12501000,Document 12501000;;;Document 12501000 (pages 4-7) overlaps pages 4-7.";
const std::u16string kOverlapOther =
    u"Doc;1,dok,12501001,Document 12501001;;;Document 12501001 (pages 6-9) overlaps pages 4-7.";

TEST_F(Verification, EntriesComeFromTheServiceAndConfigurationsPickThemByName) {
    ASSERT_EQ(checks->LoadEntries(), 0);
    ZTObjArr entries;
    checks->GetAllEntries(entries);
    std::vector<std::vector<std::u16string>> got;
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        const auto *e = dynamic_cast<const DocumentCheckEntry *>(entries.GetAt(i));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetNumber(), i);
        got.push_back({U(e->GetName()), U(e->GetSecondText()), U(e->GetThirdText())});
    }
    EXPECT_EQ(got,
              (std::vector<std::vector<std::u16string>>{
                  {u"PageRange", u"Page range", u"First page < last page"},
                  {u"VariantInCatalogue", u"Catalogue variant", u"The variants belong to the catalogue, as planned"},
                  {u"DocumentOverlap", u"Overlapping documents", u"No two documents share a page <same variant>"}}));
    const std::vector<std::string> calls = Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "VerificationService.getVerificationDokEncoded"), calls.end());

    // One entry named twice (blanks, other case), a name the service does not offer.
    const std::string ini = m_dir + "/VeskCS.ini";
    std::ofstream(ini) << "[DocumentCheckConfigurations]\n"
                          "Config1_Name=DEFAULTCONFIG\n"
                          "Config1_Settings= pagerange ,DocumentOverlap,PAGERANGE,Unknown\n";
    ConfigW config(ini.c_str());
    ASSERT_EQ(checks->LoadConfigurations(&config, nullptr), 0);
    EXPECT_EQ(U(checks->GetSettingsText(ZTWString(u"DEFAULTCONFIG"))), u"PageRange,DocumentOverlap,PageRange");

    // A new login fetches the entries anew and drops the configurations.
    ASSERT_EQ(checks->LoadEntries(), 0);
    EXPECT_TRUE(U(checks->GetSettingsText(ZTWString(u"DEFAULTCONFIG"))).empty());
}

TEST_F(Verification, FindingsOfTheServerBecomeLogEntriesAppendedInOrder) {
    ZTObjArr keys;
    keys.Add(LongKeyObj(424242)); // not cleared
    ASSERT_EQ(checks->CheckDocument(dvfKeyObj(kCheckedFile), ZTWString(u"DocumentOverlap,PageRange,VariantInCatalogue"),
                                    &creator, keys),
              0);
    ASSERT_EQ(keys.GetCount(), 3);
    ZTObjArr added;
    added.Add(*keys.GetAt(1));
    added.Add(*keys.GetAt(2));
    EXPECT_EQ(Findings(added), (std::vector<std::u16string>{kOverlapOwn, kOverlapOther}));
    const std::vector<std::string> calls = Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "VerificationService.verifyDok"), 1);

    // A lost session is logged in again and the verification repeated.
    server.Control("soap expire");
    ZTObjArr again;
    ASSERT_EQ(checks->CheckDocument(dvfKeyObj(kCheckedFile), ZTWString(u"DocumentOverlap"), &creator, again), 0);
    EXPECT_EQ(Findings(again), (std::vector<std::u16string>{kOverlapOwn, kOverlapOther}));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"VerificationService.verifyDok", "ConnectionService.loginToServer",
                                                 "ConnectionService.setUserLocale", "VerificationService.verifyDok"}));
}

TEST_F(Verification, NothingIsSentWithoutSelectionOrLoadedDocument) {
    struct Case {
        const char *what;
        int32_t file;
        const char16_t *settings;
    };
    for (const Case &c :
         {Case{"empty selection", kCheckedFile, u""}, Case{"not loaded", kLoneFile, u"DocumentOverlap"}}) {
        ZTObjArr keys;
        EXPECT_EQ(checks->CheckDocument(dvfKeyObj(c.file), ZTWString(c.settings), &creator, keys), 0) << c.what;
        EXPECT_EQ(keys.GetCount(), 0) << c.what;
        const std::vector<std::string> calls = Calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "VerificationService.verifyDok"), 0) << c.what;
    }
    EXPECT_EQ(creator.asked, 0);
}

TEST_F(Verification, FailuresStopWithTheirCodes) {
    // A finding without log object: the document check cannot go on.
    creator.refuse = true;
    ZTObjArr keys;
    EXPECT_EQ(checks->CheckDocument(dvfKeyObj(kCheckedFile), ZTWString(u"DocumentOverlap"), &creator, keys), 0x70019);
    EXPECT_EQ(creator.asked, 1);
    EXPECT_EQ(keys.GetCount(), 0);

    // A fault of the service that is not about the session comes back as the SOAP layer's code.
    creator.refuse = false;
    server.Control("soap fail=VerificationService.verifyDok:1");
    EXPECT_EQ(checks->CheckDocument(dvfKeyObj(kCheckedFile), ZTWString(u"DocumentOverlap"), &creator, keys), 0x700C9);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(Verification, LayoutConflictCheckAnswersTheFindingsTheServerIsSetTo) {
    // The element layout conflict check goes by its number; none until the server is told.
    ZTObjArr none;
    ASSERT_EQ(checks->CheckDocument(dvfKeyObj(kCheckedFile), ZTWString(u"10103"), &creator, none), 0);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(server.Control("soap layout-conflicts=x"), "bad\n");

    ASSERT_EQ(server.Control("soap layout-conflicts=2"), "ok\n");
    ZTObjArr keys;
    ASSERT_EQ(checks->CheckDocument(dvfKeyObj(kCheckedFile), ZTWString(u"10103"), &creator, keys), 0);
    EXPECT_EQ(Findings(keys),
              (std::vector<std::u16string>{
                  u"Ele;0,,Catalogue 12500010;;;Element layout conflict 1 of 2 in catalogue 12500010.",
                  u"Ele;0,,Catalogue 12500010;;;Element layout conflict 2 of 2 in catalogue 12500010."}));
    // Other checks do not report them.
    ZTObjArr others;
    ASSERT_EQ(checks->CheckDocument(dvfKeyObj(kCheckedFile), ZTWString(u"PageRange"), &creator, others), 0);
    EXPECT_EQ(others.GetCount(), 0);
}

// The server's own finding lines, as the stand-in is told to answer them once, through the
// application's log creator: one entry per line with the category, the key and the texts of its
// fields; a count beyond the component key's two columns fills those two and still files the
// finding. The next check is the database's again.
TEST_F(Verification, ServerFindingLinesBecomeEntriesOfTheirFields) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    const char *const lines[] = {
        "Art;2,art,17,3,Shirt\\c blue;;;Price\\s missing",
        "Ele;9,kom,501,12,13,14,15,16,17,18,19,Box;x;y;Overflow",
        "Img;0,,\\/s;odd",
    };
    for (const char *line : lines)
        ASSERT_EQ(server.Control(std::string("soap verify-line=") + line), "ok\n");
    DocumentCheckLogCreator application;
    ZTWString variantName;
    {
        kavData variant;
        ASSERT_EQ(ClientKavMgr(factory).LoadByKey(kavKeyObj(kVariant), variant), 0);
        variantName = variant.kavbezc;
        ASSERT_FALSE(variantName.IsEmpty());
    }
    ZTObjArr keys;
    ASSERT_EQ(checks->CheckDocument(dvfKeyObj(kCheckedFile), ZTWString(u"PageRange"), &application, keys), 0);
    ASSERT_EQ(keys.GetCount(), 3);
    LogMgr logs(factory);
    struct Want {
        std::u16string category, object, message;
        int32_t article, component[2];
    };
    const Want wanted[] = {{u"Article", u"Shirt, blue", u"Price; missing", 17, {0, 0}},
                           {u"Element", u"Box", u"Overflow", 0, {501, 12}},
                           {u"Asset", u"\\s", u"", 0, {0, 0}}};
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(lines[i]);
        const auto *entry = dynamic_cast<const DocumentCheckLogEntry *>(logs.FindLogEntry(*keys.GetAt(i)));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetFile(), kCheckedFile);
        EXPECT_EQ(U(entry->GetCategory()), wanted[i].category);
        EXPECT_EQ(U(entry->GetObjectText()), wanted[i].object);
        EXPECT_EQ(U(entry->GetMessage()), wanted[i].message);
        EXPECT_EQ(entry->articleKey.artkeyi, wanted[i].article);
        EXPECT_EQ(entry->componentKey.komkeyi, wanted[i].component[0]);
        EXPECT_EQ(entry->componentKey.komkavkeyi, wanted[i].component[1]);
        // Read through the session that ran the check, as the check's own entries are.
        EXPECT_EQ(U(entry->GetVariantName()), U(variantName));
        EXPECT_FALSE(entry->GetWorkingPages().IsEmpty());
    }
    ZTObjArr again;
    ASSERT_EQ(checks->CheckDocument(dvfKeyObj(kCheckedFile), ZTWString(u"DocumentOverlap"), &creator, again), 0);
    EXPECT_EQ(Findings(again), (std::vector<std::u16string>{kOverlapOwn, kOverlapOther}));
}

TEST_F(Verification, WithoutTheServicesAddressOnlyLoadedDocumentsFail) {
    // Logged in while the address is known; the verification service's address is never asked for.
    ASSERT_EQ(ClientWebServiceConnectMgr(factory).Login(), 0);
    services.url.clear();
    EXPECT_EQ(checks->LoadEntries(), VESKNGERR_WS_VERIFICATION_CONFIG);
    ZTObjArr keys;
    EXPECT_EQ(checks->CheckDocument(dvfKeyObj(kCheckedFile), ZTWString(u"DocumentOverlap"), &creator, keys),
              VESKNGERR_WS_VERIFICATION_CONFIG);
    EXPECT_EQ(checks->CheckDocument(dvfKeyObj(kLoneFile), ZTWString(u"DocumentOverlap"), &creator, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

} // namespace document_verification_test
