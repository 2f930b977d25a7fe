// The automation's settings record against real INI files: the job-type list with its combined
// and gated codes, the scrambled secrets, and a record written and read back.
#include "modules/automation/AutoSettings.h"

#include "base/core/misc/ConfigW.h"
#include "base/core/misc/PwCrypt.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace auto_settings_test {

using testsupport::Narrow;

std::string WindowsText(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return Narrow(ZTWString(text.c_str()));
}

std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

class AutoSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.Ok()); }
    ConfigW &Ini(const std::string &text) {
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << text;
        ini = std::make_unique<ConfigW>(WindowsText(File()).c_str());
        return *ini;
    }
    std::string File() const { return folder.Local("VeskCS.ini"); }
    std::string FileText() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Value(const char *key) {
        ZTString out;
        ini->m_section = "Automat Settings";
        ini->GetString(key, out, "<none>");
        return out.GetText();
    }

    testsupport::TempFolder folder;
    std::unique_ptr<ConfigW> ini;
};

TEST_F(AutoSettingsTest, JobTypeListReadsCombinedGatedAndEmptyCodes) {
    struct Case {
        const char *value;
        int32_t pdfEnabled;
        std::vector<int32_t> types;
    };
    const std::vector<Case> cases = {
        {"1", 0, {16, 17}},     {"", 0, {16}},       {nullptr, 0, {16}},   {"11,15", 0, {16}},
        {"11,15", 1, {11, 15}}, {"16,", 0, {16, 0}}, {"4,3,4", 0, {4, 3}}, {"32,10", 0, {10}},
    };
    for (const Case &c : cases) {
        std::string text = "[Automat Settings]\r\n";
        if (c.value)
            text += std::string("JobType=") + c.value + "\r\n";
        AutoSettings settings;
        settings.PdfGenerationEnabled = c.pdfEnabled;
        settings.Read(Ini(text));
        EXPECT_EQ(Keys(settings.JobTypes), c.types) << (c.value ? c.value : "<missing>") << " pdf " << c.pdfEnabled;
    }
}

TEST_F(AutoSettingsTest, EmptySectionGivesTheReadDefaults) {
    AutoSettings settings;
    settings.Read(Ini("[Automat Settings]\r\n"));
    EXPECT_EQ(Narrow(settings.Name), "VeskAutomat");
    EXPECT_EQ(settings.AutoStart, 1);
    EXPECT_EQ(settings.TimeInterval, 5);
    EXPECT_EQ(settings.SleepBetweenJobs, 5);
    EXPECT_EQ(settings.JobsPerPackage, 10);
    EXPECT_EQ(settings.JobDelay, 0);
    EXPECT_EQ(settings.JobKeys.GetCount(), 0);
    EXPECT_EQ(std::string(settings.User.GetText()), "");
}

TEST_F(AutoSettingsTest, WrittenRecordReadsBackWithScrambledSecrets) {
    AutoSettings out;
    out.Name = u"Automat2";
    out.OnlyNamedJobs = 1;
    out.TimeInterval = 30;
    out.AutoStart = 0;
    out.SmtpHost = "127.0.0.1";
    out.SmtpLogin = "mailer";
    out.SmtpPasswd = "s3cret";
    ASSERT_EQ(out.PDFRootDir.SetPath(ZTWString(u"C:\\Output\\Pr\u00fcfung"), ZTWPath::PLATFORM_PATH_TYPE), 0);
    ASSERT_EQ(out.JobTypes.Add(16), 0);
    ASSERT_EQ(out.JobTypes.Add(17), 0);
    ASSERT_EQ(out.Write(nullptr, Ini("")), 0);

    EXPECT_EQ(Value("JobType"), "16,17");
    EXPECT_EQ(Value("OnlyNamedJobs"), "y");
    EXPECT_EQ(Value("AutoStart"), "n");
    EXPECT_EQ(Value("TimeInterval"), "30");
    EXPECT_EQ(Value("PDFRootDir"), "C:\\Output\\Pr\xC3\xBC"
                                   "fung");
    EXPECT_EQ(FileText().find("s3cret"), std::string::npos) << FileText();
    ZTString plain;
    ASSERT_EQ(PwCrypt(AutoSettings::kScrambleWidth).Decrypt(ZTString(Value("SmtpPasswd").c_str()), plain), 0);
    EXPECT_EQ(std::string(plain.GetText()), "s3cret");

    AutoSettings in;
    in.Read(*ini);
    EXPECT_EQ(Narrow(in.Name), "Automat2");
    EXPECT_EQ(in.OnlyNamedJobs, 1);
    EXPECT_EQ(in.TimeInterval, 30);
    EXPECT_EQ(in.AutoStart, 0);
    EXPECT_EQ(std::string(in.SmtpPasswd.GetText()), "s3cret");
    EXPECT_EQ(Keys(in.JobTypes), (std::vector<int32_t>{16, 17}));
    EXPECT_TRUE(in.PDFRootDir.IsEqual(out.PDFRootDir));
}

// The scrambler takes at most 19 characters: a longer secret keeps the stored key instead of
// going to the file in clear, and the refusal is reported.
TEST_F(AutoSettingsTest, SecretTooLongForTheScramblerIsNeverWrittenInClear) {
    ConfigW &file = Ini("[Automat Settings]\r\nSmtpPasswd=KEPT\r\n");
    AutoSettings settings;
    settings.SmtpPasswd = "a-password-of-24-chars!!";
    EXPECT_NE(settings.Write(nullptr, file), 0);
    EXPECT_EQ(FileText().find("a-password-of-24-chars!!"), std::string::npos) << FileText();
    EXPECT_EQ(Value("SmtpPasswd"), "KEPT");
}

} // namespace auto_settings_test
