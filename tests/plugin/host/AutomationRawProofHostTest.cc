// The automaton's raw proof with the loaded plug-in: the autumn flyer's document opened from a
// fresh copy of its template fetched from the suite's file server, exported with "RawProof PDF
// Settings", stored as a raw-proof row with its PDF on the file server, and mailed to the sink.
#include "tests/plugin/host/AutomationHostFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace automation_raw_proof_host_test {

using automationhost::AutomationHostFixture;
using automationhost::kFlyerDva;
using automationhost::kFlyerDvf;
using automationhost::kFlyerKav;

constexpr const char *kOrderedBy = automationhost::kRawProofOrderedBy;

class AutomationRawProofHostTest : public AutomationHostFixture {
protected:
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

// A raw proof of pages 1 to 8 of the autumn flyer in its project variant: the document's line
// with its pages, the open from the template copy, the proof "WP1-4Autumn base_NM.pdf" in the
// cache, its rpd row for the user who ordered it with the file on the file server, and the mail
// with its link to that user. The cache keeps neither the proof nor the template copy, and the
// flyer's own file on the file server is untouched. A second job with the flags 0x20 and 0x10
// stores one proof for all project variants, "WP1-4.pdf" without a variant, as variant 0. A third
// one whose proof the file server refuses sends the error mail and is released.
TEST_F(AutomationRawProofHostTest, ARawProofOpensTheTemplateCopyStoresTheProofAndMailsItsLink) {
    WriteProfile({{"Automat Settings", "JobType", "8"}});
    SetRawProofMail();
    UseRawProofTemplate(kFlyerDva);
    const std::string demoProofs = Text("SELECT coalesce(max(rpdkeyi), 0) FROM rpd");
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    StoreRawProofTemplate();
    ASSERT_FALSE(HasFatalFailure());
    const std::string flyerFile = Store() + "/doc/" + std::to_string(kFlyerDvf) + "/v1";
    const std::string flyerBefore = Head(flyerFile, 1 << 20);

    Queue({.key = 11981, .type = 8, .dva = 11, .kav = kFlyerKav, .pav = 1, .flags = 0, .tries = 3});
    Sql(std::string("UPDATE aqu SET aqulf4i = 8, aqutf1c = '") + kOrderedBy + "' WHERE aqukeyi = 11981");
    size_t from = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 200, from)) << Log().substr(from);
    std::string log = Log().substr(from);
    EXPECT_EQ(log.find("Error:"), std::string::npos) << log;
    const std::vector<size_t> order = InOrder(
        {" Start Job 11981\r\n", " Document: dokkeyi=1100, WP 1-4\r\n", " Open document (Autumn base, 110)\r\n",
         " Update document\r\n", "WP1-4Autumn base_NM.pdf\r\n", "  Used PDF setting: RawProof PDF Settings\r\n",
         std::string(" Mail sent to ") + kOrderedBy + "\r\n", " Close document\r\n", "----- 1 jobs executed\r\n"});
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_NE(order[i], std::string::npos) << "line " << i << "\n" << log;
    EXPECT_EQ(Count(" Open document (", from), 1u) << log;
    EXPECT_EQ(Row(11981, "aqukeyi"), "");

    // The row names the user who ordered the proof, not the automaton.
    EXPECT_EQ(Text("SELECT rpddvakeyi || '/' || rpdkavkeyi || '/' || rpdbnunamc || '/' || rpdkfgs FROM rpd "
                   "WHERE rpdkeyi > " +
                   demoProofs),
              "63/110/RPPLAIN/0");
    const std::string key = Text("SELECT rpdkeyi FROM rpd WHERE rpdkeyi > " + demoProofs);
    EXPECT_EQ(Head(Store() + "/rawprf/" + key + "/v1", 5), "%PDF-") << key;

    // Neither the proof nor the template copy stays in the cache once the host has closed the
    // document; the flyer's stored file is the one it was.
    Idle();
    Idle();
    const auto leftInCache = [this]() {
        std::vector<std::string> left;
        std::error_code ignored;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(folder.Local("cache"), ignored)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("WP1-4", 0) == 0 || name.find(std::to_string(kFlyerDvf)) != std::string::npos)
                left.push_back(entry.path().string());
        }
        return left;
    };
    EXPECT_EQ(leftInCache(), std::vector<std::string>{});
    EXPECT_EQ(Head(flyerFile, 1 << 20), flyerBefore);

    // One mail to the ordering user, with the proof's link.
    std::vector<std::string> mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].find("plain@example.test"), std::string::npos) << mails[0];
    EXPECT_NE(mails[0].find("http://proofs.example.org:8080/rawproof"), std::string::npos) << mails[0];
    EXPECT_NE(mails[0].find(key), std::string::npos) << mails[0];

    // One proof for all project variants, without "_NM": stored under the name without a variant.
    Queue({.key = 11982, .type = 8, .dva = 11, .kav = kFlyerKav, .pav = 1, .flags = 0x30, .tries = 3});
    Sql(std::string("UPDATE aqu SET aqulf4i = 8, aqutf1c = '") + kOrderedBy + "' WHERE aqukeyi = 11982");
    from = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 200, from)) << Log().substr(from);
    log = Log().substr(from);
    EXPECT_EQ(log.find("Error:"), std::string::npos) << log;
    EXPECT_NE(log.find("WP1-4Autumn base.pdf\r\n"), std::string::npos) << log;
    EXPECT_EQ(Row(11982, "aqukeyi"), "");
    // No project variant: the key column is empty.
    EXPECT_EQ(Text("SELECT rpddvakeyi || '/' || ifnull(rpdkavkeyi, 0) || '/' || rpdkfgs FROM rpd WHERE rpdkeyi > " +
                   demoProofs + " AND rpdkeyi <> " + key),
              "63/0/48");
    EXPECT_EQ(Head(Store() + "/rawprf/" + Text("SELECT max(rpdkeyi) FROM rpd") + "/v1", 5), "%PDF-");
    // The variant's proof stays for a later merge, as the cache trims itself.
    Idle();
    Idle();
    EXPECT_EQ(leftInCache(), std::vector<std::string>{folder.Local("cache") + "/Vesk/VeskTemp/WP1-4Autumn base.pdf"});
    EXPECT_EQ(Mails().size(), 2u);

    // A proof the file server refuses: no row, the error mail instead of the proof mail, and the
    // job released for another attempt with one try less.
    ASSERT_EQ(Control("vfs fault cmd=Put error=5 count=9"), "ok\n");
    Queue({.key = 11983, .type = 8, .dva = 11, .kav = kFlyerKav, .pav = 1, .flags = 0, .tries = 3});
    Sql(std::string("UPDATE aqu SET aqulf4i = 8, aqutf1c = '") + kOrderedBy + "' WHERE aqukeyi = 11983");
    from = Log().size();
    const std::string rows = Text("SELECT count(*) FROM rpd");
    ASSERT_TRUE(IdleUntilLogged(" Error: ", 200, from)) << Log().substr(from);
    Control("clear");
    log = Log().substr(from);
    EXPECT_EQ(log.find(" Mail sent to "), std::string::npos) << log;
    EXPECT_EQ(Text("SELECT count(*) FROM rpd"), rows);
    EXPECT_EQ(Row(11983, "aqutrys"), "2");
    EXPECT_EQ(Row(11983, "aquspes"), "0");
    mails = Mails();
    ASSERT_EQ(mails.size(), 3u);
    const auto error = std::find_if(mails.begin(), mails.end(), [](const std::string &mail) {
        return mail.find(" Bad Job: ") != std::string::npos;
    });
    ASSERT_NE(error, mails.end());
    EXPECT_NE(error->find("plain@example.test"), std::string::npos) << *error;
    EXPECT_NE(error->find("Project: Autumn flyerProject variant: Autumn baseWP from: 1WP to: 4"), std::string::npos)
        << *error;
}

} // namespace automation_raw_proof_host_test
