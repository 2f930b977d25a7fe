// The automation's settings record against real INI files: the job-type list with its combined
// and gated codes, the scrambled secrets, and a record written and read back.
#include "modules/automation/AutoSettings.h"

#include "app/core/AppTxtHand.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "modules/automation/AutomatJobTypeList.h"
#include "modules/automation/AutomatSettingsDump.h"

#include "base/core/misc/ConfigW.h"
#include "base/core/misc/PwCrypt.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Scrambled secrets are read back in clear; a plain value written by an earlier version is taken
// as it stands; an empty "User" keeps what the record held.
TEST_F(AutoSettingsTest, ReadTakesScrambledAndPlainSecretsKeysAndFlags) {
    const std::string user = AutoSettings::Scramble("AUTOMAT").GetText();
    ASSERT_NE(user, "AUTOMAT");
    AutoSettings settings;
    settings.Password = "kept";
    settings.Read(Ini("[Automat Settings]\r\nUser=" + user +
                      "\r\nPassword=\r\nSmtpPasswd=plain-old\r\nJobKeys_NoGUI=12,,40\r\n"
                      "OnlyNamedJobs=Ja\r\nAutoStart=x\r\nLogDataModel=1\r\nTimeInterval=0\r\n"));
    EXPECT_EQ(std::string(settings.User.GetText()), "AUTOMAT");
    EXPECT_EQ(std::string(settings.Password.GetText()), "kept");
    EXPECT_EQ(std::string(settings.SmtpPasswd.GetText()), "plain-old");
    EXPECT_EQ(Keys(settings.JobKeys), (std::vector<int32_t>{12, 0, 40}));
    EXPECT_EQ(settings.OnlyNamedJobs, 1);
    EXPECT_EQ(settings.AutoStart, 1); // neither yes nor no: the default
    EXPECT_EQ(settings.LogDataModel, 1);
    EXPECT_EQ(settings.TimeInterval, 0);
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

TEST_F(AutoSettingsTest, AssignCopiesEveryFieldAndSelfAssignKeepsTheRecord) {
    AutoSettings from;
    from.User = "U";
    from.Name = u"Second";
    ASSERT_EQ(from.JobKeys.Add(7), 0);
    ASSERT_EQ(from.JobTypes.Add(10), 0);
    from.TimeInterval = 0;
    from.CorrectionDocFormats = 6;
    from.PDFMarkTexts = u"A,B";
    from.HighlightCoretextRGB = u"1,2,3";
    from.SmtpPasswd = "pw";
    ASSERT_EQ(from.PDFCreationDir.SetPath(ZTWString(u"C:\\Pdf"), ZTWPath::PLATFORM_PATH_TYPE), 0);
    AutoSettings to;
    ASSERT_EQ(to.JobTypes.Add(16), 0);
    ASSERT_EQ(to.Assign(from), 0);
    EXPECT_EQ(std::string(to.User.GetText()), "U");
    EXPECT_EQ(Narrow(to.Name), "Second");
    EXPECT_EQ(Keys(to.JobKeys), std::vector<int32_t>{7});
    EXPECT_EQ(Keys(to.JobTypes), std::vector<int32_t>{10});
    EXPECT_EQ(to.TimeInterval, 0);
    EXPECT_EQ(to.CorrectionDocFormats, 6);
    EXPECT_EQ(Narrow(to.PDFMarkTexts), "A,B");
    EXPECT_EQ(Narrow(to.HighlightCoretextRGB), "1,2,3");
    EXPECT_EQ(std::string(to.SmtpPasswd.GetText()), "pw");
    EXPECT_TRUE(to.PDFCreationDir.IsEqual(from.PDFCreationDir));
    ASSERT_EQ(to.Assign(to), 0);
    EXPECT_EQ(Keys(to.JobTypes), std::vector<int32_t>{10});
    EXPECT_EQ(Narrow(to.Name), "Second");
}

// The central fields on a copy of the demo database: the groups the automation reads, with
// their clamps and defaults.
class AutoSettingsCentralTest : public demosession::EditorSession {
protected:
    void Set(const char *group, const char *key, const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = '") + group + "' AND cnftagc = '" + key +
            "'");
        if (value)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") + group + "', '" +
                key + "', '" + value + "')");
        ClientCentralConfigMgr(factory).Clear();
    }
};

TEST_F(AutoSettingsCentralTest, CentralValuesWithTheirClampsAndGates) {
    struct Case {
        const char *what;
        std::vector<std::vector<const char *>> rows; // group, key, value (null: absent)
        int32_t formats, mergeInterval, proofHigh, pdfEnabled;
    };
    const std::vector<Case> cases = {
        {"formats named in any case",
         {{"Automat", "CorrectionDocumentFormat", "pdf, jpg"},
          {"Automat", "VariantPDFMergeCheckInterval", "2"},
          {"Image", "ResolutionForProofGeneration", "High"}},
         5,
         5,
         1,
         1},
        {"no formats: PDF from the PDF generation",
         {{"Automat", "CorrectionDocumentFormat", nullptr},
          {"Automat", "VariantPDFMergeCheckInterval", "9"},
          {"Image", "ResolutionForProofGeneration", "300"}},
         1,
         9,
         0,
         1},
        {"no formats, no PDF generation, SWF files",
         {{"Automat", "CorrectionDocumentFormat", nullptr},
          {"Automat", "VariantPDFMergeCheckInterval", nullptr},
          {"Automat", "CreateSWFfile", "1"},
          {"PDFGeneration", "Enabled", "0"},
          {"Image", "ResolutionForProofGeneration", nullptr}},
         2,
         5,
         0,
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto &row : c.rows)
            Set(row[0], row[1], row[2]);
        AutoSettings settings;
        ASSERT_EQ(settings.ReadCentral(factory), 0);
        EXPECT_EQ(settings.CorrectionDocFormats, c.formats);
        EXPECT_EQ(settings.VariantPDFMergeCheckInterval, c.mergeInterval);
        EXPECT_EQ(settings.ProofResolutionHigh, c.proofHigh);
        EXPECT_EQ(settings.PdfGenerationEnabled, c.pdfEnabled);
    }
}

TEST_F(AutoSettingsCentralTest, OfflineSettingsComeFromTheirGroupOrFromTheAutomatGroup) {
    Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Offline'");
    Set("Automat", "OfflinePassword", "old-style");
    Set("Automat", "OfflineMayEditText", "1");
    ClientCentralConfigMgr(factory).Clear();
    AutoSettings settings;
    settings.OfflineEnabled = 1;
    ASSERT_EQ(settings.ReadCentral(factory), 0);
    EXPECT_EQ(settings.OfflineEnabled, 0);
    EXPECT_EQ(Narrow(settings.OfflinePassword), "old-style");
    EXPECT_EQ(settings.MayEditText, 1);

    Set("Offline", "Enabled", "1");
    Set("Offline", "Password", "new-style");
    Set("Offline", "MayEditText", "0");
    ASSERT_EQ(settings.ReadCentral(factory), 0);
    EXPECT_EQ(settings.OfflineEnabled, 1);
    EXPECT_EQ(Narrow(settings.OfflinePassword), "new-style");
    EXPECT_EQ(settings.MayEditText, 0);
}

TEST_F(AutoSettingsCentralTest, OfferedJobTypesFollowTheCentralGatesAndTheEnginesFormats) {
    auto offered = [this](const AutoSettings *engine) {
        LBArray2 list;
        EXPECT_EQ(AutomatJobTypeList::Fill(list, 0, 0, factory, engine), 0);
        std::vector<int32_t> codes;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            codes.push_back(list.GetKeyAt(i));
        return codes;
    };
    auto has = [](const std::vector<int32_t> &codes, int32_t code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    AutoSettings engine;
    engine.CorrectionDocFormats = 1;
    Set("PDFGeneration", "Enabled", nullptr);
    std::vector<int32_t> codes = offered(&engine);
    EXPECT_TRUE(has(codes, 16));
    EXPECT_TRUE(has(codes, 11)); // PDF generation is on unless switched off
    EXPECT_FALSE(has(codes, 24));
    Set("PDFGeneration", "Enabled", "0");
    Set("Offline", "Enabled", "1");
    codes = offered(nullptr);
    EXPECT_FALSE(has(codes, 16)); // no engine: no correction formats
    EXPECT_FALSE(has(codes, 11));
    EXPECT_TRUE(has(codes, 24));
    EXPECT_TRUE(has(codes, 25));
}

// The running job's settings from the database: the options are the job's own, and a
// collect-for-output setting writes its option lines.
TEST_F(AutoSettingsCentralTest, JobSettingsDumpReadsTheSettingsOfTheJobInHand) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, "
        "jsetf2c, jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES "
        "(9140001, 'All variants PDF', 11, '', 0, 0, 0, 24, '', '', '', '', 0, '', ''), "
        "(9140003, 'Variants into one folder', 11, '', 0, 0, 24, 0, '', '', '', '', 0, '', ''), "
        "(9140002, 'Collect', 36, '', 2, 5, 0, 0, '', '/out/collect', '', '', 0, '', '')");
    auto dump = [this](int32_t type, int32_t key, AutomatSettingsDump::JobVariantOptions &options) {
        ZTWStrArr lines;
        EXPECT_EQ(AutomatSettingsDump::JobSettings(factory, type, key, options, lines), 0);
        std::vector<std::string> out;
        for (int32_t i = 0; i < lines.GetCount(); ++i)
            out.push_back(Narrow(lines.GetAt(i)));
        return out;
    };
    AutomatSettingsDump::JobVariantOptions options;
    EXPECT_EQ(
        dump(11, 9140001, options),
        (std::vector<std::string>{
            "   Setting: All variants PDF", "     Load assets:  Originals", "     PDF export:  Like project documents",
            "     PDF setting:  ", "     PDF path:  ", "     Document layers:  ", "     Variants into one folder:  No",
            "     Projects into one folder:  No", "     Placeholder:  Not highlighted", "     File name:  ",
            "     Remove prices:  No", "     All layout variants: Yes", "     Project variants in one file: Yes"}));
    EXPECT_EQ(options.allDocVariants, 1);
    EXPECT_EQ(options.allProjectVariants, 1);
    // The same settings for a job of type 15: no project variants in one file.
    dump(15, 9140001, options);
    EXPECT_EQ(options.allDocVariants, 1);
    EXPECT_EQ(options.allProjectVariants, 0);
    // The bits of integer 2 are the output folder's flags, not the variant options.
    dump(11, 9140003, options);
    EXPECT_EQ(options.allDocVariants, 0);
    EXPECT_EQ(options.allProjectVariants, 0);
    EXPECT_EQ(dump(36, 9140002, options),
              (std::vector<std::string>{"   Setting: Collect", "     Output path: /out/collect",
                                        "     Export mode for assets: Without TIFF assets",
                                        "     Use folio for file name: Yes", "     Export assigned assets: No",
                                        "     Export content variants: Yes"}));
    EXPECT_EQ(options.allDocVariants, 0);
    // Settings that are gone: no line, and nothing of the job before.
    options.allDocVariants = options.allProjectVariants = 1;
    EXPECT_TRUE(dump(11, 9149999, options).empty());
    EXPECT_EQ(options.allDocVariants, 0);
    EXPECT_EQ(options.allProjectVariants, 0);
}

// The login's credentials reach the INI, scrambled, at every write, also when the record held them
// already: the INI is what the next start logs in with.
TEST_F(AutoSettingsCentralTest, LoginCredentialsAreWrittenScrambledAtEveryWrite) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string file = folder.Local("VeskCS.ini");
    std::ofstream(file, std::ios::binary) << "[Automat Settings]\r\nUser=STORED-USER\r\nPassword=STORED-PW\r\n";
    ConfigW ini(WindowsText(file).c_str());
    auto value = [&ini](const char *key) {
        ZTString out;
        ini.m_section = "Automat Settings";
        ini.GetString(key, out, "");
        return std::string(out.GetText());
    };

    AutoSettings same;
    same.User = "EDITOR";
    same.Password = "Editor-Pass2";
    ASSERT_EQ(same.Write(factory, ini), 0);
    EXPECT_EQ(std::string(AutoSettings::Unscramble(ZTString(value("User").c_str())).GetText()), "EDITOR");
    EXPECT_EQ(std::string(AutoSettings::Unscramble(ZTString(value("Password").c_str())).GetText()), "Editor-Pass2");
    static_cast<void>(ini.SetString("User", "STORED-USER"));

    AutoSettings changed;
    changed.User = "AUTOMAT";
    ASSERT_EQ(changed.Write(factory, ini), 0);
    EXPECT_EQ(std::string(changed.User.GetText()), "EDITOR");
    EXPECT_EQ(std::string(AutoSettings::Unscramble(ZTString(value("User").c_str())).GetText()), "EDITOR");
    EXPECT_EQ(std::string(AutoSettings::Unscramble(ZTString(value("Password").c_str())).GetText()), "Editor-Pass2");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("Editor-Pass2"), std::string::npos) << text.str();
}

} // namespace auto_settings_test
