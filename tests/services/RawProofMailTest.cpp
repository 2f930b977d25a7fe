// The raw-proof manager on the demo database: its mails go through the mail client to the
// stand-in's mail sink (and are checked as the files the sink stores), its PDFs to the
// stand-in's file server.
#include "base/core/container/ZTObjArr.h"
#include "base/core/stream/ZTRC4.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/aquData.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "managers/impl/IRawProofMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Settings.h"
#include "services/net/RawProofMgrImpl.h"
#include "services/vfs/FileManager.h"
#include "tests/support/DemoSession.h"
#include "tests/services/ServiceTestText.h"
#include "tests/services/StandinServer.h"
#include "tests/services/TestCertificate.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace raw_proof_mail_test {

using servicestest::Base64Of;
using servicestest::FromBase64;

namespace fs = std::filesystem;
using demosession::BackEnd;
using demosession::W;

// Given to the sink as the account's password and to the application as a setting; the tests then
// search the logs for this same text.
const char *const kMailPassword = "Rp-Mail-Pass7";

// English texts of the mails, as the application's text handler gives them.
const ZTTextHandlerEntry kTexts[] = {
    {0x50008, 2, "Project type"},
    {0x50009, 2, "Project"},
    {0x5000A, 2, "Project variant"},
    {0x5000C, 2, "WP"},
    {0x5000D, 2, "Layout variant"},
    {0x500E7, 2, "Rawproof"},
    {0x500E8, 2, "Your raw-proof order was successfully completed."},
    {0x500E9, 2, "all variants"},
};

// Must outlive its use as the application's text handler, because SetUp hands over a pointer to
// the fixture's member.
class MailTexts : public ZTTextHandler {
public:
    MailTexts() { AttachTable(kTexts, sizeof kTexts / sizeof kTexts[0]); }
};

// The value of a header field with its folded lines joined, RFC 2047 words decoded.
std::string Header(const std::string &mail, const std::string &name) {
    // The line break in front keeps a short name from matching the end of a longer one: "To" does
    // not hit "Reply-To". The mail's first line has no break before it and is tested separately.
    // The 4 added below covers the break and the colon with its blank.
    const size_t at = mail.find("\r\n" + name + ": ");
    const size_t start = mail.rfind(name + ": ", 0) == 0 ? name.size() + 2
                         : at == std::string::npos   ? std::string::npos
                                                     : at + name.size() + 4;
    if (start == std::string::npos)
        return "<missing>";
    std::string value;
    size_t end = start;
    for (;;) {
        const size_t eol = mail.find("\r\n", end);
        value += mail.substr(end, eol - end);
        // A following line that starts with a blank or tab belongs to the same field. When the
        // mail ends right after the break, the index equals the size, where a const string gives a
        // null character and the loop ends.
        if (eol == std::string::npos || (mail[eol + 2] != ' ' && mail[eol + 2] != '\t'))
            break;
        // Skips the line break and the one blank or tab of the fold, so the pieces are joined
        // without a gap.
        end = eol + 3;
    }
    std::string decoded;
    for (size_t i = 0; i < value.size();) {
        // Only words in exactly this spelling are decoded; all other text is copied as it stands.
        // The prefix is 10 characters long, hence the 10 in the offsets below.
        const size_t word = value.find("=?utf-8?B?", i);
        if (word == std::string::npos) {
            decoded += value.substr(i);
            break;
        }
        decoded += value.substr(i, word - i);
        const size_t close = value.find("?=", word + 10);
        decoded += FromBase64(value.substr(word + 10, close - word - 10));
        i = close + 2;
        if (value.compare(i, 11, " =?utf-8?B?") == 0)
            ++i; // the blank between two words belongs to neither
    }
    return decoded;
}

// The text part of a single-part mail, its transfer encoding undone.
std::string Body(const std::string &mail) {
    // The first empty line ends the headers; the 4 skips its two line breaks.
    const size_t start = mail.find("\r\n\r\n");
    if (start == std::string::npos)
        return "<missing>";
    const std::string body = mail.substr(start + 4);
    // A base64 body is returned as decoded; the trimming of line breaks below applies only to text
    // sent as it is.
    if (mail.find("Content-Transfer-Encoding: base64") != std::string::npos)
        return FromBase64(body);
    // The client opens the text with an empty line and ends it with the line break before the
    // data's closing dot.
    std::string text = body.rfind("\r\n", 0) == 0 ? body.substr(2) : body;
    // Just one line break is removed: a text that itself ends in an empty line keeps it, as the
    // expected body of the proof mail shows.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    return text;
}

// Adds to the demo session a mail sink with TLS, the settings that lead the application to it, a
// login and the raw-proof manager under test.
class RawProofMail : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // A failed ASSERT in the base class leaves only its own SetUp, so the failure has to be
        // asked for here before going on.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Ok());
        ASSERT_TRUE(servicestest::MakeTestCertificate(folder.Local("cert.pem"), folder.Local("key.pem")));
        // The client's CA file is the very certificate the server is started with, so the TLS
        // handshake can succeed without a real authority.
        psys::SetSettingOverride("TLS_CA_FILE", folder.Local("cert.pem"));
        fs::create_directories(folder.Local("mail"));
        fs::create_directories(folder.Local("store"));
        // The server is given the folders and certificate made above, so these steps come first.
        // It also writes the port of its mail sink to smtp.port.
        ASSERT_TRUE(server.Start(folder.Path(),
                                 {"--store", folder.Local("store"), "--user",
                                  std::string(servicestest::kUser) + ":" + servicestest::kPassword, "--smtp-dir",
                                  folder.Local("mail"), "--smtp-port-file", folder.Local("smtp.port"), "--tls-cert",
                                  folder.Local("cert.pem"), "--tls-key", folder.Local("key.pem"), "--smtp-user",
                                  std::string("rawproof:") + kMailPassword},
                                 {{"VESK_CIPHER_KEY", ZTCipherKeyText()}}));
        // Readable only after Start. The ASSERT below fails both when the file is missing and when
        // it holds no number.
        std::ifstream in(folder.Local("smtp.port"));
        int port = 0;
        ASSERT_TRUE(in >> port);
        struct Setting {
            const char *group;
            const char *key;
            std::string value;
        };
        // The subject template holds on purpose a token left empty, $(User), and a name that is no
        // token, $(Nothing), so the tests can tell the two apart.
        const std::vector<Setting> settings = {
            {"SMTP", "Server", "127.0.0.1"},
            {"SMTP", "Port", std::to_string(port)},
            {"SMTP", "User", "rawproof"},
            {"SMTP", "Password", kMailPassword},
            {"RawProof", "Host", "proofs.example.test"},
            {"RawProof", "ServletName", "vesk"},
            {"RawProof", "Port", "8443"},
            {"RawProof", "Sender", "Proof Desk <proofs@example.test>"},
            {"RawProof", "MailHeader",
             "Raw proof $(Catalog) pages $(WPFrom)-$(WPTo) $(CatalogVarLevel1) $(CatFld1)$(CatVarFld1)$(User)$(Nothing)"},
        };
        // The rows go into the configuration table before the login below, so the session starts
        // with them already there.
        for (const Setting &s : settings)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") + s.group +
                "', '" + s.key + "', '" + s.value + "')");
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        // The manager must be registered with the factory before it can be asked for by its
        // interface id.
        ASSERT_EQ(RegisterRawProofManager(*factory), 0);
        // The fixture keeps this reference and gives it back with Release in TearDown.
        proofs = static_cast<IRawProofMgr *>(factory->GetManager(IRawProofMgr::kInterfaceId));
        ASSERT_NE(proofs, nullptr);
        ZTSetApplicationTextHandler(&texts);
    }

    // GoogleTest calls this even when SetUp stopped early, so the manager may still be null. The
    // text handler is unset first because it is a member of the fixture, and the manager is
    // released while the session it came from still stands.
    void TearDown() override {
        ZTSetApplicationTextHandler(nullptr);
        if (proofs)
            proofs->Release();
        psys::ClearSettingOverride("TLS_CA_FILE");
        DemoSession::TearDown();
    }

    // The sink numbers its mails from 1 in the order they arrive, so a test can prove that no
    // further mail came by the absence of the next number.
    std::string Mail(int n) { return folder.Read("mail/mail-" + std::to_string(n) + ".eml"); }
    bool NoMail() { return fs::is_empty(folder.Local("mail")); }

    // The central configuration's section, changed in place for the next mail.
    void SetSetting(const char *group, const char *key, const char16_t *value) {
        // The section is not a copy: what is set on it is what the manager finds when it next
        // reads its settings.
        ZTWConfig *config = nullptr;
        ASSERT_EQ(ClientCentralConfigMgr(factory).GetSection("VESK", config, 0), 0);
        ASSERT_NE(config, nullptr);
        // Selects the group that SetString below writes to.
        config->SetSectionA(group, 0);
        // 1: stored (an empty value removes the key).
        ASSERT_EQ(config->SetString(W(key), ZTWString(value)), 1);
    }

    // Checks only what has been logged so far, so call it after the mails in question. The mail
    // password is looked for in base64 as well, the form in which AUTH LOGIN sends it.
    void ExpectNoSecretLogged() {
        // Neither the mail account's password nor the database login's, which the session holds.
        for (const std::string &line : log.lines) {
            EXPECT_EQ(line.find(kMailPassword), std::string::npos) << line;
            EXPECT_EQ(line.find(Base64Of(kMailPassword)), std::string::npos) << line;
            EXPECT_EQ(line.find("Editor-Pass2"), std::string::npos) << line;
        }
        const std::string transcript = server.Control("smtp transcript");
        EXPECT_EQ(transcript.find(kMailPassword), std::string::npos);
        EXPECT_EQ(transcript.find(Base64Of(kMailPassword)), std::string::npos);
    }

    // Declared before the server, so it is destroyed after it and the server's files stay in place
    // while it runs.
    testsupport::TempFolder folder{"vesk-rawproof"};
    servicestest::StandinServer server;
    MailTexts texts;
    IRawProofMgr *proofs = nullptr;
};

TEST_F(RawProofMail, ProofsOfTwoLayoutsAreListedInPageOrderWithTheirLinks) {
    // The keys are added in an order that is neither theirs nor that of the pages. The mail must
    // list 7300803 (pages 4-8) first, then 7300802 and 7300801 (both 12-16).
    ZTObjArr keys;
    keys.Add(rpdKeyObj(7300801));
    keys.Add(rpdKeyObj(7300803));
    keys.Add(rpdKeyObj(7300802));
    ASSERT_EQ(proofs->SendRawProofMail(keys), 0) << log.All();
    const std::string mail = Mail(1);
    ASSERT_FALSE(mail.empty());

    // Two documents and three variants: no page numbers and no variant in the subject.
    // The first proof's variant fields stay.
    EXPECT_EQ(Header(mail, "Subject"), "Raw proof Summer 27 pages -  North regionStores B$(Nothing)");
    EXPECT_EQ(Header(mail, "From"), "\"Proof Desk \" <proofs@example.test>");
    // The full name with its comma, quotes and non-ASCII letters stays one recipient.
    EXPECT_EQ(Header(mail, "To"), "Doe, Jane \"JD\" Ødegård <jane.doe@example.test>");
    EXPECT_NE(mail.find("charset=\"utf-8\""), std::string::npos);
    // The project stands once at the top and each layout once above its proofs, while each proof
    // brings its own variant line and a link ending in its key.
    EXPECT_EQ(Body(mail), "Your raw-proof order was successfully completed.\r\n"
                          "Project type Weekly flyer\r\n"
                          "Project Summer 27\r\n"
                          "\r\n"
                          "Layout variant Front layout\r\n"
                          "WP 4-8\r\n"
                          "Project variant all variants\r\n"
                          "http://proofs.example.test:8443/vesk/servlet?action=getRawProofDoc&rawProofDocKey=7300803\r\n"
                          "\r\n"
                          "\r\n"
                          "Layout variant Back layout\r\n"
                          "WP 12-16\r\n"
                          "Project variant Base\r\n"
                          "http://proofs.example.test:8443/vesk/servlet?action=getRawProofDoc&rawProofDocKey=7300802\r\n"
                          "\r\n"
                          "Project variant South\r\n"
                          "http://proofs.example.test:8443/vesk/servlet?action=getRawProofDoc&rawProofDocKey=7300801\r\n"
                          "\r\n");

    const std::string transcript = server.Control("smtp transcript");
    // Compares positions: STARTTLS has to come before the login. If it were missing, find would
    // give npos, the largest value, and the check would fail as well.
    EXPECT_LT(transcript.find("C: STARTTLS"), transcript.find("C: AUTH LOGIN"));
    EXPECT_NE(transcript.find("C: RCPT TO: <jane.doe@example.test>"), std::string::npos);
    // Searches again from just behind the first hit; finding nothing proves there was a single
    // recipient, so the comma in the name did not split it.
    EXPECT_EQ(transcript.find("RCPT TO", transcript.find("RCPT TO") + 1), std::string::npos) << transcript;
    // The dialogue is logged, the login's answers are not.
    EXPECT_GT(log.Count("AUTH LOGIN"), 0) << log.All();
    ExpectNoSecretLogged();

    // No keys, no mail.
    ZTObjArr none;
    // An empty list counts as success, not as an error.
    EXPECT_EQ(proofs->SendRawProofMail(none), 0);
    EXPECT_FALSE(fs::exists(folder.Local("mail/mail-2.eml")));
}

TEST_F(RawProofMail, OneProofFillsPagesAndVariantOfTheSubject) {
    // A servlet host given with its scheme keeps it.
    SetSetting("RawProof", "Host", u"https://proofs.example.test");
    ZTObjArr keys;
    keys.Add(rpdKeyObj(7300801));
    ASSERT_EQ(proofs->SendRawProofMail(keys), 0) << log.All();
    const std::string mail = Mail(1);
    // $(User) is a token the mail leaves empty; $(Nothing) is none and stays.
    EXPECT_EQ(Header(mail, "Subject"), "Raw proof Summer 27 pages 12-16 South North regionStores B$(Nothing)");
    EXPECT_NE(Body(mail).find("\r\nhttps://proofs.example.test:8443/vesk/servlet?action=getRawProofDoc&rawProofDocKey="
                              "7300801\r\n"),
              std::string::npos)
        << Body(mail);
}

TEST_F(RawProofMail, UserMailsCarryTheirCharset) {
    // Holds letters outside ASCII and a bare \n; the body expected below has them as UTF-8 and the
    // break as \r\n.
    const std::u16string text = u"Job 12 failed: Größe \u20ac\nsecond line";
    ASSERT_EQ(proofs->SendUserMail(W("RPDOE"), ZTWString(text.c_str())), 0) << log.All();
    const std::string mail = Mail(1);
    EXPECT_EQ(Header(mail, "Subject"), "Rawproof");
    EXPECT_NE(mail.find("Content-Type: text/plain;\r\n\tcharset=\"utf-8\""), std::string::npos) << mail;
    EXPECT_EQ(Body(mail), "Job 12 failed: Größe €\r\nsecond line");

    // Without full name the address stands alone.
    ASSERT_EQ(proofs->SendUserMail(W("RPPLAIN"), W("done")), 0);
    EXPECT_EQ(Header(Mail(2), "To"), "<plain@example.test>");

    // A user without an address and a user the database does not know give different codes, and
    // neither leaves a mail in the sink.
    EXPECT_EQ(proofs->SendUserMail(W("RPNOMAIL"), W("done")), VESKNGERR_TO_ADR_EMPTY);
    EXPECT_EQ(proofs->SendUserMail(W("RPNOBODY"), W("done")), VESKNGERR_BNU_NOT_IN_DB);
    EXPECT_FALSE(fs::exists(folder.Local("mail/mail-3.eml")));
    ExpectNoSecretLogged();
}

TEST_F(RawProofMail, MailGoesOnlyUnderTls) {
    // However TLS fails to start; with auth=off the sink itself would take the mail in the clear.
    for (const char *set : {"starttls=off", "ehlo=502 auth=off", "starttls=454 auth=off", "starttls=break auth=off"}) {
        SCOPED_TRACE(set);
        // Takes back what the round before has set, so each round meets only its own fault.
        server.Control("clear");
        ASSERT_EQ(server.Control(std::string("smtp set ") + set), "ok\n");
        // However TLS fails, the caller sees the same code.
        EXPECT_EQ(proofs->SendUserMail(W("RPDOE"), W("secret text")), VESKNGERR_SMTP_NO_CONNECTION);
        // The folder is never emptied between rounds, so this also covers the earlier ones.
        EXPECT_TRUE(NoMail());
        const std::string transcript = server.Control("smtp transcript");
        // With neither AUTH nor MAIL FROM sent, the client stopped before the password or the text
        // could leave it.
        EXPECT_EQ(transcript.find("C: AUTH"), std::string::npos) << transcript;
        EXPECT_EQ(transcript.find("C: MAIL FROM"), std::string::npos) << transcript;
        ExpectNoSecretLogged();
    }
}

TEST_F(RawProofMail, IncompleteSettingsAreReadAgainAtTheNextMail) {
    struct Case {
        const char *group;
        const char *key;
        const char16_t *bad;
        const char16_t *good;
        int32_t code;
    };
    // A port of 0 or above 65535 counts as missing, like an empty server name. Where the good
    // value is null, the port read below is put back, as it is known only at run time.
    const std::vector<Case> cases = {
        {"SMTP", "Server", u"", u"127.0.0.1", VESKNGERR_SMTP_PARAMS_MISSING},
        {"SMTP", "Port", u"0", nullptr, VESKNGERR_SMTP_PARAMS_MISSING},
        {"SMTP", "Port", u"70000", nullptr, VESKNGERR_SMTP_PARAMS_MISSING},
        {"RawProof", "Sender", u"", u"proofs@example.test", VESKNGERR_FROM_ADR_EMPTY},
    };
    // A fresh manager has not read the settings yet.
    ZTWConfig *config = nullptr;
    ASSERT_EQ(ClientCentralConfigMgr(factory).GetSection("VESK", config, 0), 0);
    config->SetSectionA("SMTP", 0);
    ZTWString port;
    // Read before the loop, which overwrites it.
    config->GetString("Port", port, u"");
    for (const Case &c : cases) {
        // One clone per case, since a manager that has already sent a mail would hold good
        // settings. The unique_ptr owns the clone; fresh only points into it and must not be
        // released.
        std::unique_ptr<ZTObject> copy(proofs->Clone());
        auto *fresh = dynamic_cast<IRawProofMgr *>(copy.get());
        ASSERT_NE(fresh, nullptr);
        SetSetting(c.group, c.key, c.bad);
        EXPECT_EQ(fresh->SendUserMail(W("RPDOE"), W("x")), c.code) << c.key;
        // The second try must fail the same way: a failed reading may not be kept as if it were
        // complete.
        EXPECT_EQ(fresh->SendUserMail(W("RPDOE"), W("x")), c.code) << c.key;
        if (c.good)
            SetSetting(c.group, c.key, c.good);
        else
            SetSetting(c.group, c.key, port.GetText());
        // The same object that failed twice now succeeds, so it has read the settings anew.
        EXPECT_EQ(fresh->SendUserMail(W("RPDOE"), W("x")), 0) << c.key << log.All();
    }
    // Each of the four cases ends with one mail that goes out, so the numbers reach 4.
    EXPECT_TRUE(fs::exists(folder.Local("mail/mail-4.eml")));
}

// Adds a file manager that talks to the same server's file service, and a job whose user and flags
// the saved row must carry.
class RawProofFiles : public RawProofMail {
protected:
    void SetUp() override {
        RawProofMail::SetUp();
        if (HasFatalFailure())
            return;
        FileManagerParam param;
        param.cachePath = servicestest::PathOf(folder.Local("cache"));
        // The same user and password the server was started with through --user.
        param.userName = ZTString(servicestest::kUser);
        param.password = ZTString(servicestest::kPassword);
        param.hostUrl = ZTString(("http://127.0.0.1:" + std::to_string(server.port) + "/servlet/vfs").c_str());
        param.cacheEntries = 20;
        param.numberOfFileVersions = 1;
        param.timeout = 10;
        ASSERT_EQ(files.Initialize(param, nullptr, nullptr), 0) << log.All();
        job.aqunxtd.SetText("2027-06-02 09:30:00");
        // In lower case on purpose: the saved row is expected to name the user as RPDOE.
        job.aquwrkc = W("rpdoe");
        // Comes back as the 16 at the end of the row checked in the first test.
        job.aquflgi = 0x10;
    }
    // The demo database already holds one such proof, so 1 means nothing was added and 2 means one
    // new row.
    int Proofs() { return std::atoi(Text("SELECT COUNT(*) FROM rpd WHERE rpddvakeyi = 7300061").c_str()); }
    // The files the file server holds whose bytes are these.
    int Stored(const std::string &bytes) {
        int n = 0;
        for (const auto &entry : fs::recursive_directory_iterator(folder.Local("store"))) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            n += data == bytes ? 1 : 0;
        }
        return n;
    }

    // A member of the derived class, so it is destroyed before the server in the base class.
    FileManager files;
    aquData job;
};

TEST_F(RawProofFiles, SavedProofIsARowAndAFile) {
    // The random bytes make the content unlike other files in the store, so a count of 1 can only
    // mean this proof.
    const std::string pdf = "%PDF-1.4 raw proof " + servicestest::RandomBytes(2000, 5);
    const ZTWPath path = servicestest::PathOf(folder.Write("proof.pdf", pdf));
    // Starts with a value that is not 0, so the check after the call needs the row lookup to mean
    // something: a key left at 99 would not lead to the row just written.
    rpdKeyObj key(99);
    ASSERT_EQ(proofs->SaveRawProof(dvaKeyObj(7300061), kavKeyObj(7300101), job, path, &files, key), 0) << log.All();
    ASSERT_NE(key.rpdkeyi, 0);
    EXPECT_EQ(Text("SELECT rpdbnunamc || '/' || rpdkavkeyi || '/' || rpdkfgs FROM rpd WHERE rpdkeyi = " +
                   std::to_string(key.rpdkeyi)),
              "RPDOE/7300101/16");
    EXPECT_EQ(Stored(pdf), 1);

    // A folder is no file: nothing is written.
    EXPECT_EQ(proofs->SaveRawProof(dvaKeyObj(7300061), kavKeyObj(0), job, servicestest::PathOf(folder.Local("store")),
                                   &files, key),
              0x7000D);
    EXPECT_EQ(key.rpdkeyi, 0);
    EXPECT_EQ(Proofs(), 2);
    // Without a file manager nothing is done.
    EXPECT_EQ(proofs->SaveRawProof(dvaKeyObj(7300061), kavKeyObj(0), job, path, nullptr, key), 0);
    EXPECT_EQ(Proofs(), 2);
}

TEST_F(RawProofFiles, FailedUploadLeavesNoRowAndCallersTransactionIsTheirs) {
    const ZTWPath path = servicestest::PathOf(folder.Write("proof.pdf", "%PDF-1.4 small"));
    rpdKeyObj key;
    // Makes the upload fail on the server while the PDF itself is readable, so the failure comes
    // from storing the file and not from the path.
    ASSERT_EQ(server.Control("vfs fault cmd=Put error=5 count=9"), "ok\n");
    EXPECT_NE(proofs->SaveRawProof(dvaKeyObj(7300061), kavKeyObj(0), job, path, &files, key), 0);
    EXPECT_EQ(key.rpdkeyi, 0);
    // Still the one row of the demo database: a proof whose file did not arrive must not stay
    // listed.
    EXPECT_EQ(Proofs(), 1);
    // Needed before the second half, where the upload has to succeed.
    server.Control("clear");

    // Inside the caller's transaction the caller decides: its rollback takes the row away.
    SQLAccess *access = DataBaseMgr(factory).GetSessionSQLAccess();
    ASSERT_NE(access, nullptr);
    ASSERT_EQ(access->BeginWork(), 0);
    ASSERT_EQ(proofs->SaveRawProof(dvaKeyObj(7300061), kavKeyObj(0), job, path, &files, key), 0) << log.All();
    // Auto-commit still off shows that the call left the transaction open instead of ending it.
    EXPECT_FALSE(access->IsAutoCommit());
    ASSERT_EQ(access->Rollback(), 0);
    // Had SaveRawProof committed by itself, the rollback would come too late and the count would
    // be 2. Only the row is checked; a database rollback does not reach the uploaded file.
    EXPECT_EQ(Proofs(), 1);
}

} // namespace raw_proof_mail_test
