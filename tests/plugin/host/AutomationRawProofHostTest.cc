// The automaton's raw proof with the loaded plug-in: the autumn flyer's document in both of its
// project variants (the second one the test's own), each opened from a fresh copy of its
// template fetched from the suite's file server, exported with "RawProof PDF Settings", stored
// as a raw-proof row with its PDF on the file server, and one mail with both links at the sink.
#include "tests/plugin/host/AutomationHostFixture.h"

#include "platform/hostsim/model/common/HostLayout.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace automation_raw_proof_host_test {

using automationhost::AutomationHostFixture;
using automationhost::kFlyerDok;
using automationhost::kFlyerDva;
using automationhost::kFlyerDvf;
using automationhost::kFlyerKav;
using automationhost::kMailPassword;
using automationhost::kMailUser;

// The template the test gives the flyer's document variant ("Flyer A4", version 3), the second
// project variant with its document file, and the user who orders the proofs.
constexpr int32_t kTemplate = 20, kTemplateVersion = 3;
constexpr int32_t kNorth = 11190, kNorthDvf = 11191;
constexpr const char *kOrderedBy = "RPPLAIN";

class AutomationRawProofHostTest : public AutomationHostFixture {
protected:
    // The template's layout file: two pages, the second with a frame, so that a proof of it
    // differs from the flyer's own file.
    void StoreTemplate() {
        IDataBase *db = host->NewDocument("Flyer");
        ASSERT_NE(db, nullptr);
        const std::vector<UID> pages = hostsim::HostLayout::GetPages(db, host->Spreads(db)[0]);
        const PMRect page = hostsim::HostLayout::GetPasteboardBounds(db, pages[0]);
        ASSERT_NE(host->TextFrame(db, host->LayerOf(db),
                                  PMRect(page.Left() + 40, page.Top() + 40, page.Left() + 140, page.Top() + 90)),
                  kInvalidUID);
        const std::string folder = Store() + "/templ/" + std::to_string(kTemplate);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(host->SaveACopy(db, folder + "/v" + std::to_string(kTemplateVersion)));
        host->CloseDocument(db);
    }
    // The raw-proof manager's mail settings for the suite's sink, and where its links point.
    void SetRawProofMail() {
        SetCentral("SMTP", "Server", "127.0.0.1");
        SetCentral("SMTP", "Port", s_server->smtpPort.c_str());
        SetCentral("SMTP", "User", kMailUser);
        SetCentral("SMTP", "Password", kMailPassword);
        SetCentral("RawProof", "Sender", "Proofs <proofs@example.org>");
        SetCentral("RawProof", "Host", "proofs.example.org");
        SetCentral("RawProof", "ServletName", "rawproof");
        SetCentral("RawProof", "Port", "8080");
    }
    static std::string Head(const std::string &file, size_t size) {
        std::ifstream in(file, std::ios::binary);
        std::string head(size, '\0');
        in.read(head.data(), std::streamsize(size));
        head.resize(size_t(in.gcount()));
        return head;
    }
    size_t Count(const std::string &text, size_t from) const {
        const std::string log = Log();
        size_t count = 0;
        for (size_t at = log.find(text, from); at != std::string::npos; at = log.find(text, at + text.size()))
            ++count;
        return count;
    }
};

// A raw proof of pages 1 to 8 of the autumn flyer without a project variant of its own works the
// document in both project variants in which it is used: the document's line with its pages,
// then per variant the open from the template copy, the proof "WP1-4<variant>_NM.pdf" in the
// cache, its rpd row with the file on the file server; the job is not complete after the first
// close, and after the second one mail with both links reaches the user who ordered the proofs.
// The cache keeps neither the proofs nor the template copies; the flyer's own file on the file
// server is untouched, and the row is gone.
TEST_F(AutomationRawProofHostTest, ARawProofOfTwoProjectVariantsStoresTwoProofsAndMailsTheirLinksOnce) {
    WriteProfile({{"Automat Settings", "JobType", "8"}});
    SetRawProofMail();
    Sql("UPDATE dva SET dvavgbkeyi = " + std::to_string(kTemplate) + " WHERE dvakeyi = " + std::to_string(kFlyerDva));
    Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (" + std::to_string(kNorth) +
        ", 11, 0, 0, 'Autumn north')");
    Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, "
        "dokdvakeyi) VALUES (" +
        std::to_string(kFlyerDok) + ", " + std::to_string(kNorth) + ", 11, 'Autumn cover', 1, 4, 1, 'North', 0, " +
        std::to_string(kFlyerDva) + ")");
    Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (" + std::to_string(kFlyerDok) + ", " +
        std::to_string(kFlyerKav) + ", " + std::to_string(kNorth) + ", 0)");
    Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (" +
        std::to_string(kNorthDvf) + ", " + std::to_string(kFlyerDva) + ", " + std::to_string(kNorth) + ", '', '', 1)");
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    StoreTemplate();
    ASSERT_FALSE(HasFatalFailure());
    const std::string flyerFile = Store() + "/doc/" + std::to_string(kFlyerDvf) + "/v1";
    const std::string flyerBefore = Head(flyerFile, 1 << 20);

    Queue({.key = 11981, .type = 8, .dva = 11, .kav = 0, .pav = 1, .flags = 0, .tries = 3});
    Sql(std::string("UPDATE aqu SET aqulf4i = 8, aqutf1c = '") + kOrderedBy + "' WHERE aqukeyi = 11981");
    const size_t from = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 200, from)) << Log().substr(from);
    const std::string log = Log().substr(from);
    EXPECT_EQ(log.find("Error:"), std::string::npos) << log;

    const std::string base = "WP1-4Autumn base_NM.pdf", north = "WP1-4Autumn north_NM.pdf";
    const std::vector<size_t> order = InOrder({" Document: dokkeyi=1100, WP 1-4\r\n",
                                               " Open document (Autumn base, 110)\r\n", " Update document\r\n",
                                               base + "\r\n", " Close document\r\n",
                                               " Open document (Autumn north, 11190)\r\n", north + "\r\n",
                                               std::string(" Mail sent to ") + kOrderedBy + "\r\n",
                                               " Close document\r\n", "----- 1 jobs executed\r\n"});
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_NE(order[i], std::string::npos) << "line " << i << "\n" << log;
    // The document is listed once, each project variant opened once, and the job completes once.
    EXPECT_EQ(Count(" Document: dokkeyi=", from), 1u) << log;
    EXPECT_EQ(Count(" Open document (", from), 2u) << log;
    EXPECT_EQ(Count("----- 1 jobs executed", from), 1u) << log;
    EXPECT_EQ(Row(11981, "aqukeyi"), "");

    // One row per project variant, made for the user who ordered them.
    EXPECT_EQ(Text("SELECT group_concat(rpddvakeyi || '/' || rpdkavkeyi || '/' || rpdbnunamc || '/' || rpdkfgs, ';') "
                   "FROM (SELECT * FROM rpd ORDER BY rpdkeyi)"),
              "63/110/RPPLAIN/0;63/11190/RPPLAIN/0");
    const std::vector<std::string> keys = {Text("SELECT min(rpdkeyi) FROM rpd"), Text("SELECT max(rpdkeyi) FROM rpd")};
    for (const std::string &key : keys)
        EXPECT_EQ(Head(Store() + "/rawprf/" + key + "/v0", 5), "%PDF-") << key;

    // Neither the proofs nor the template copies stay in the cache; the flyer's stored file is
    // the one it was.
    std::vector<std::string> left;
    std::error_code ignored;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder.Local("cache"), ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("WP1-4", 0) == 0 || name.find(std::to_string(kFlyerDvf)) != std::string::npos ||
            name.find(std::to_string(kNorthDvf)) != std::string::npos)
            left.push_back(entry.path().string());
    }
    EXPECT_TRUE(left.empty()) << left.size() << " " << (left.empty() ? "" : left[0]);
    EXPECT_EQ(Head(flyerFile, 1 << 20), flyerBefore);

    // One mail to the ordering user, with a link to each proof.
    const std::vector<std::string> mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].find("plain@example.test"), std::string::npos) << mails[0];
    EXPECT_NE(mails[0].find("http://proofs.example.org:8080/rawproof"), std::string::npos) << mails[0];
    EXPECT_NE(mails[0].find(keys[0]), std::string::npos) << mails[0];
    EXPECT_NE(mails[0].find(keys[1]), std::string::npos) << mails[0];
}

} // namespace automation_raw_proof_host_test
