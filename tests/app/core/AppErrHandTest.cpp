#include "app/core/AppErrHand.h"

#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/ModuleResources.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace app_err_hand_test {

using testsupport::S;
using testsupport::U;

std::u16string WindowsText(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return text;
}

ZTWString W16(const std::u16string &text) {
    return ZTWString(text.c_str());
}

// Sets an environment variable for the scope and puts back what it held.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const std::string &value) : m_name(name) {
        if (const char *old = std::getenv(name)) {
            m_had = true;
            m_old = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had = false;
    std::string m_old;
};

// The physical lines of a log file, each without its CR LF; a line not ended by CR LF fails.
std::vector<std::string> LogLines(const std::string &bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF: " << bytes.substr(start);
            break;
        }
        const std::string line = bytes.substr(start, end - start);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

// 12:34:56 local time on 1 March 2024, with the given milliseconds.
constexpr int kMillis = 250;

class AppErrHandTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::tm t{};
        t.tm_year = 124;
        t.tm_mon = 2;
        t.tm_mday = 1;
        t.tm_hour = 12;
        t.tm_min = 34;
        t.tm_sec = 56;
        t.tm_isdst = -1;
        m_seconds = static_cast<int64_t>(mktime(&t));
        psys::SetWallClockOverride(m_seconds, kMillis);
    }
    void TearDown() override {
        psys::ClearWallClockOverride();
        psys::RemoveRegisteredModuleResources();
    }

    // The stamp the pinned clock gives, as the log writes it.
    std::string Stamp(int millis) const {
        ZTDatum clock;
        EXPECT_EQ(clock.SetFromTm(124, 2, 1, 12, 34, 56), 0);
        ZTString text;
        ZTDiscard(clock.Format(text, "%x %X"), "always 0");
        std::string stamp = S(text);
        if (millis)
            stamp += "." + std::to_string(1000 + millis).substr(1);
        return stamp;
    }

    // A handler logging to log.txt in the folder.
    void OpenIn(AppErrHand &handler) { handler.OpenLogFile(W16(WindowsText(m_folder.Local("log.txt"))), 1); }

    std::string Log() const { return m_folder.Read("log.txt"); }

    testsupport::TempFolder m_folder{"err-hand"};
    int64_t m_seconds = 0;
};

TEST_F(AppErrHandTest, LinesAreStampedUtf8AndEndInOneCrLf) {
    AppErrHand handler(nullptr);
    OpenIn(handler);
    EXPECT_EQ(handler.WriteLog(ZTWString(u"Gr\u00FC\u00DFe \u20AC")), 0);
    // Any mix of line breaks at the end gives one CR LF, never CR CR LF.
    EXPECT_EQ(handler.WriteLog(ZTWString(u"ends in CR LF\r\n")), 0);
    EXPECT_EQ(handler.WriteLog(ZTWString(u"ends in LF CR\n\r\r")), 0);
    EXPECT_EQ(handler.WriteLogA(ZTString("8-bit \xE9t\xE9")), 0);
    psys::SetWallClockOverride(m_seconds, 0);
    EXPECT_EQ(handler.WriteLog(ZTWString(u"whole second")), 0);

    const std::string stamp = Stamp(kMillis);
    const std::vector<std::string> expected = {
        stamp + " Gr\xC3\xBC\xC3\x9F"
                "e \xE2\x82\xAC",
        stamp + " ends in CR LF",
        stamp + " ends in LF CR",
        stamp + " 8-bit \xC3\xA9t\xC3\xA9",
        Stamp(0) + " whole second",
    };
    EXPECT_EQ(LogLines(Log()), expected);
    EXPECT_EQ(Stamp(0).find(".000"), std::string::npos);
}

TEST_F(AppErrHandTest, EmbeddedBreaksAndLongLinesContinueIndented) {
    AppErrHand handler(nullptr);
    OpenIn(handler);
    const std::string stamp = Stamp(kMillis);
    const std::string noBlanks(200 - stamp.size() - 1, 'x');
    const struct {
        int32_t max;
        std::u16string text;
        std::vector<std::string> lines;
    } cases[] = {
        // Embedded breaks always start a line of their own, two columns in; CRs before the next
        // part go.
        {-1, u"first\r\nsecond\n\r\rthird", {stamp + " first", "  second", "  third"}},
        // Never broken at blanks by default, nor for a maximum of 20 or less.
        {-1, std::u16string(150, u'a'), {stamp + " " + std::string(150, 'a')}},
        {20, std::u16string(50, u'b'), {stamp + " " + std::string(50, 'b')}},
    };
    for (const auto &c : cases) {
        handler.SetMaxLineLength(c.max);
        ASSERT_EQ(0, handler.WriteLog(W16(c.text)));
    }
    std::vector<std::string> expected;
    for (const auto &c : cases)
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(LogLines(Log()), expected);

    // Maximum 80 and 200 characters without a blank after the stamp: broken at the stamp's blank
    // when that lies past column 20, then hard every 80, continuation lines four columns in.
    handler.OpenLogFile(handler.GetLogPath(), 1);
    handler.SetMaxLineLength(80);
    ASSERT_EQ(0, handler.WriteLog(ZTWString(std::u16string(noBlanks.begin(), noBlanks.end()).c_str())));
    const std::string all = stamp + " " + noBlanks;
    ASSERT_EQ(all.size(), 200u);
    std::vector<std::string> hard;
    std::string rest;
    if (stamp.size() > 20) {
        hard.push_back(stamp);
        rest = noBlanks;
    } else {
        hard.push_back(all.substr(0, 80));
        rest = all.substr(80);
    }
    for (std::size_t at = 0; at < rest.size(); at += 76)
        hard.push_back("    " + rest.substr(at, 76));
    EXPECT_EQ(LogLines(Log()), hard);
    for (const std::string &line : LogLines(Log()))
        EXPECT_LE(line.size(), 80u);

    // With blanks: broken at the last blank at or before the maximum, the blank starting the
    // continuation, which is four columns in as well.
    handler.ClearLog();
    handler.SetMaxLineLength(40);
    const std::string words = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda";
    ASSERT_EQ(0, handler.WriteLog(ZTStringToWide(ZTString(words.c_str()), ZTCodePageWestern)));
    std::vector<std::string> lines = LogLines(Log());
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 40u) << lines[i];
        if (i > 0) {
            EXPECT_EQ(lines[i].substr(0, 4), "    ") << lines[i];
            EXPECT_NE(lines[i][4], ' ') << lines[i];
            joined += " " + lines[i].substr(4);
        } else {
            joined = lines[i];
        }
        if (i + 1 < lines.size()) {
            EXPECT_NE(lines[i].back(), ' ') << "broken at a blank: " << lines[i];
        }
    }
    EXPECT_EQ(joined, stamp + " " + words);
}

TEST_F(AppErrHandTest, TheLogPathFollowsTheName) {
    ScopedEnv config("XDG_CONFIG_HOME", m_folder.Local("roaming"));
    ASSERT_EQ(mkdir(m_folder.Local("roaming").c_str(), 0700), 0);
    const std::u16string cs = WindowsText(m_folder.Local("roaming")) + u"\\zentavia\\CS\\";
    const std::u16string full = WindowsText(m_folder.Local("elsewhere"));
    const struct {
        std::u16string name;
        std::u16string path;
    } cases[] = {
        {u"", cs + u"ZI6.log"},
        {u"trace", cs + u"trace.log"},
        {u"trace.txt", cs + u"trace.txt"},
        // A separator makes the name the full path, taken as it is.
        {full + u"\\plain", full + u"\\plain"},
        {u"rel/ative", u"rel/ative"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testsupport::Narrow(W16(c.name)));
        AppErrHand handler(nullptr);
        EXPECT_TRUE(handler.GetLogPath().IsEmpty());
        handler.OpenLogFile(W16(c.name), 0);
        EXPECT_EQ(U(handler.GetLogPath()), c.path);
    }
    struct stat st;
    ASSERT_EQ(stat(m_folder.Local("roaming/zentavia/CS").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));

    // A bare name later keeps the path there is; a full path replaces it.
    AppErrHand handler(nullptr);
    handler.OpenLogFile(ZTWString(u"first"), 0);
    handler.OpenLogFile(ZTWString(u"second"), 0);
    EXPECT_EQ(U(handler.GetLogPath()), cs + u"first.log");
    handler.OpenLogFile(W16(full + u"\\third.log"), 0);
    EXPECT_EQ(U(handler.GetLogPath()), full + u"\\third.log");
}

TEST_F(AppErrHandTest, LinesBeforeTheLogIsOpenGoNowhereAndClearingEmptiesIt) {
    AppErrHand handler(nullptr);
    EXPECT_EQ(handler.WriteLog(ZTWString(u"too early")), 0);
    EXPECT_EQ(m_folder.Write("log.txt", "kept\r\n"), m_folder.Local("log.txt"));
    handler.OpenLogFile(W16(WindowsText(m_folder.Local("log.txt"))), 0);
    EXPECT_EQ(Log(), "kept\r\n");
    ASSERT_EQ(handler.WriteLog(ZTWString(u"appended")), 0);
    EXPECT_EQ(LogLines(Log()).size(), 2u);
    handler.OpenLogFile(handler.GetLogPath(), 1);
    EXPECT_EQ(Log(), "");
    ASSERT_EQ(handler.WriteLog(ZTWString(u"fresh")), 0);
    EXPECT_EQ(LogLines(Log()), std::vector<std::string>{Stamp(kMillis) + " fresh"});
}

TEST_F(AppErrHandTest, AnUnusableFolderFallsBackToTheUsersOwnAndLinksAreNotFollowed) {
    // The maker's folder is a plain file: the CS folder cannot be made there.
    ASSERT_EQ(mkdir(m_folder.Local("roaming").c_str(), 0700), 0);
    m_folder.Write("roaming/zentavia", "not a folder");
    ASSERT_EQ(mkdir(m_folder.Local("tmp").c_str(), 0755), 0);
    ScopedEnv config("XDG_CONFIG_HOME", m_folder.Local("roaming"));
    ScopedEnv tmp("TMPDIR", m_folder.Local("tmp"));

    AppErrHand handler(nullptr);
    handler.OpenLogFile(ZTWString(), 1);
    const std::string own = m_folder.Local("tmp") + "/zentavia-" + std::to_string(geteuid());
    EXPECT_EQ(U(handler.GetLogPath()), WindowsText(own) + u"\\ZI6.log");
    struct stat st;
    ASSERT_EQ(lstat(own.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(handler.WriteLog(ZTWString(u"saved")), 0);
    ASSERT_EQ(lstat((own + "/ZI6.log").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the log is the user's alone";
    EXPECT_EQ(LogLines(m_folder.Read("tmp/zentavia-" + std::to_string(geteuid()) + "/ZI6.log")).size(), 1u);

    // A link planted under the log's name is neither followed nor replaced.
    m_folder.Write("target.txt", "untouched");
    ASSERT_EQ(unlink((own + "/ZI6.log").c_str()), 0);
    ASSERT_EQ(symlink(m_folder.Local("target.txt").c_str(), (own + "/ZI6.log").c_str()), 0);
    ASSERT_EQ(handler.WriteLog(ZTWString(u"not through the link")), 0);
    handler.ClearLog();
    EXPECT_EQ(m_folder.Read("target.txt"), "untouched");
    ASSERT_EQ(lstat((own + "/ZI6.log").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    // A folder of that name that someone else may enter is not taken over: no log at all.
    ASSERT_EQ(unlink((own + "/ZI6.log").c_str()), 0);
    ASSERT_EQ(chmod(own.c_str(), 0777), 0);
    AppErrHand other(nullptr);
    other.OpenLogFile(ZTWString(), 0);
    EXPECT_TRUE(other.GetLogPath().IsEmpty());
    EXPECT_EQ(other.WriteLog(ZTWString(u"dropped")), 0);
}

// Block 900 with one text, in German and English.
const std::string kBlock = R"(<?xml version="1.0" encoding="UTF-8"?>
<text-resource><block id="900" name="test" type="LAYOUT">
<text id="1" name="ONE"><de><![CDATA[Eins]]></de><en><![CDATA[One]]></en></text>
</block></text-resource>)";

TEST_F(AppErrHandTest, MessagesJoinContextTextAndDetail) {
    psys::RegisterModuleResource(30210, kBlock.data(), kBlock.size());
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "English is there");
    AppErrHand handler(&texts);
    ASSERT_EQ(SubErrHand::GetInstance(), &handler);

    ZTString text;
    EXPECT_EQ(handler.LookupText(0x3840001, text), 0);
    EXPECT_EQ(S(text), "One");
    EXPECT_EQ(handler.LookupText(0x3840009, text), ZTErr::MS_NOTFOUND);

    const struct {
        const char *context;
        const char *detail;
        bool detailOut;
        const char *message;
        const char *detailGiven;
    } cases[] = {
        {"", "", false, "One", ""},
        {"Loading", "", false, "Loading: One", ""},
        {"", "file.txt", false, "One : file.txt", ""},
        {"Loading", "file.txt", false, "Loading: One : file.txt", ""},
        {"Loading", "file.txt", true, "Loading: One", "file.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        handler.ClearDetails();
        handler.SetErrorContext(c.context, 0x3840001);
        if (*c.detail)
            handler.SetErrorText(c.detail, 0x3840001);
        ZTString message("stale");
        ZTString detail("stale");
        EXPECT_EQ(handler.GetMessage(0x3840001, message, c.detailOut ? &detail : nullptr), 0);
        EXPECT_EQ(S(message), c.message);
        if (c.detailOut) {
            EXPECT_EQ(S(detail), c.detailGiven);
        }
    }

    // The details belong to the last code only.
    handler.SetErrorText("old detail", 0x3840001);
    ZTString message;
    EXPECT_EQ(handler.GetMessage(ZTErr::ALLOCERR, message, nullptr), 0);
    EXPECT_EQ(S(message), "Insufficient RAM.");

    // 0x70002 gives what the reporter stored, not a looked-up text.
    handler.SetMessage("driver said %s", "no");
    EXPECT_EQ(handler.GetMessage(ZTErr::ERR_SUBSYS, message, nullptr), 0);
    EXPECT_EQ(S(message), "driver said no");

    // No text: the numbered fallback of the error texts.
    EXPECT_EQ(handler.GetMessage(0x3840009, message, nullptr), 0);
    EXPECT_EQ(S(message), "No error message available for error " + std::to_string(0x3840009) + ".");
    ZTDiscard(texts.SetLanguage(AppLanguageGerman), "German is there");
    EXPECT_EQ(handler.GetMessage(0x3840009, message, nullptr), 0);
    EXPECT_EQ(S(message), "F\xFCr den Fehler " + std::to_string(0x3840009) + " ist keine Fehlermeldung vorhanden.");

    ZTWString wide(u"stale");
    GetErrorMessage(wide, 0x3840001);
    EXPECT_EQ(U(wide), u"Eins");
}

TEST_F(AppErrHandTest, TheFallbackWithoutAnyTextOrWithABadFormatIsBuiltIn) {
    // The error texts' own fallback asks for a text: it is not used as the format.
    const std::string badFallback = R"(<?xml version="1.0" encoding="UTF-8"?>
<text-resource><block id="7" name="errors" type="LAYOUT">
<text id="4" name="ERRNOTEXT"><en><![CDATA[Error %s %d]]></en></text>
</block></text-resource>)";
    psys::RegisterModuleResource(30006, badFallback.data(), badFallback.size());
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "English is there");
    AppErrHand handler(&texts);
    ZTString message;
    EXPECT_EQ(handler.GetMessage(0x3840009, message, nullptr), 0);
    EXPECT_EQ(S(message), "No errortext for error " + std::to_string(0x3840009));

    AppErrHand bare(nullptr);
    EXPECT_EQ(bare.GetMessage(0x3840009, message, nullptr), 0);
    EXPECT_EQ(S(message), "No errortext for error " + std::to_string(0x3840009));
}

// A handler whose look-up of one code fails with a code that has a text of its own.
class FailingLookup : public SubErrHand {
public:
    int32_t LookupText(int32_t code, ZTString &out) override {
        if (code == ZTErr::MS_NOTFOUND) {
            out = "the message file lacks it";
            return 0;
        }
        out.Empty();
        return code == 0x3840009 ? ZTErr::MS_NOTFOUND : 1;
    }
    int32_t WriteLog(const ZTWString &) override { return 0; }
    int32_t WriteLogA(const ZTString &) override { return 0; }
};

TEST_F(AppErrHandTest, AFailedMessageGivesTheMessageOfTheFailure) {
    FailingLookup handler;
    ZTWString out(u"stale");
    EXPECT_EQ(U(GetErrorMessage(out, 0x3840009)), u"the message file lacks it");
    // When the failure has no message either, nothing.
    EXPECT_EQ(U(GetErrorMessage(out, 0x3840008)), u"");
}

TEST_F(AppErrHandTest, WithoutAHandlerTheMessageIsEmpty) {
    ASSERT_EQ(SubErrHand::GetInstance(), nullptr);
    ZTWString out(u"stale");
    EXPECT_TRUE(GetErrorMessage(out, ZTErr::ALLOCERR).IsEmpty());
}

TEST_F(AppErrHandTest, ShowErrorSwitchAnswersThePreviousValue) {
    AppErrHand handler(nullptr);
    EXPECT_EQ(handler.GetShowError(), 1);
    EXPECT_EQ(handler.SetShowError(0), 1);
    EXPECT_EQ(handler.SetShowError(1), 0);
    EXPECT_EQ(handler.GetMaxLineLength(), -1);
}

} // namespace app_err_hand_test
