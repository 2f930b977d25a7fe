// The settings dump of the automation log line by line, the job types offered and their texts,
// and the job options that a job's settings give the job in hand only.
#include "modules/automation/AutoSettings.h"
#include "modules/automation/AutomatJobTypeList.h"
#include "modules/automation/AutomatSettingsDump.h"

#include "app/core/AppTxtHand.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/jseData.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <strings.h>
#include <vector>

namespace automat_settings_dump_test {

using testsupport::Narrow;

// Keeps the order and the blanks of the lines, so that a whole dump can be compared at once.
std::vector<std::string> Lines(const ZTWStrArr &lines) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < lines.GetCount(); ++i)
        out.push_back(Narrow(lines.GetAt(i)));
    return out;
}

// The dump takes its words from the application's texts, so they are loaded before each test; if
// that fails, the test body does not run.
class AutomatSettingsDumpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(texts.LoadTextResources(), 0); }

    AppTxtHand texts;
};

// Sets some fields and leaves the others at their defaults, then compares the whole dump. A new,
// missing or moved line fails here, and the expected list has to change along with the dump.
TEST_F(AutomatSettingsDumpTest, SettingsLinesInTheirOrderWithoutTheSmtpPassword) {
    AutoSettings s;
    s.Name = u"Automat2";
    s.TimeInterval = 30;
    // The two types with a text come out as their names joined by a comma, in the order they were
    // added.
    ASSERT_EQ(s.JobTypes.Add(16), 0);
    ASSERT_EQ(s.JobTypes.Add(17), 0);
    ASSERT_EQ(s.JobTypes.Add(99), 0); // no text: passed over
    s.AutoStart = 1;
    ASSERT_EQ(s.PDFRootDir.SetPath(ZTWString(u"C:\\Output"), ZTWPath::PLATFORM_PATH_TYPE), 0);
    ASSERT_EQ(s.JobKeys.Add(12), 0);
    ASSERT_EQ(s.JobKeys.Add(40), 0);
    s.ProofResolutionHigh = 1;
    s.SmtpHost = "127.0.0.1";
    s.MailFrom = "automat@example.org";
    s.MailURL = "ops@example.org";
    s.SmtpLogin = "mailer";
    s.SmtpPasswd = "Hidden-Secret";
    // 5 is 4 + 1, so two format bits are set, and the line names the two formats PDF and JPG.
    s.CorrectionDocFormats = 5;
    s.PDFMarkHeight = 18;
    AutomatSettingsDump::ConfigLines config;
    ASSERT_EQ(config.cachePath.SetPath(ZTWString(u"C:\\Cache"), ZTWPath::PLATFORM_PATH_TYPE), 0);
    config.placeholderMode = 5;
    config.placeholderRed = 1.0;
    // The shares are scaled to 0..255 and rounded: 0.5 * 255 = 127.5 becomes 128. Blue is not set
    // here and comes out as 0.
    config.placeholderGreen = 0.5;
    config.coreTextMode = 0;

    ZTWStrArr lines;
    // The 150 is not part of the settings; it is passed separately and appears in the line for the
    // JPG resolution of correction documents.
    ASSERT_EQ(AutomatSettingsDump::SettingsLines(s, &config, 150, lines), 0);
    const std::vector<std::string> expected = {
        "  Automat parameter settings:",
        "  Name: Automat2",
        "  TimeInterval: 30 sec  SleepBetweenJobs: 5 sec  JobsPerPackage: 10 job(s)",
        "  Selected job types: E-Proof, Certified document",
        "  AutoStart: Yes",
        "  Cache path: C:\\Cache",
        "  Cache configuration:  --- ",
        "  PDFRootDir: C:\\Output",
        "  Show placeholders: Color (RGB:255,128,0), Draw mode: 5",
        "  Show core text: No",
        "  SuppressPDFErrors_NoGUI: No",
        "  LogDataModel: No",
        "  JobKeys_NoGUI: 12, 40",
        "  ReloadPicts: No",
        "  ResolutionForProofGeneration: high",
        "  PDFCreationDir: ",
        "  SmtpHost: 127.0.0.1",
        "  MailFrom: automat@example.org",
        "  MailURL: ops@example.org",
        "  SmtpLogin: mailer",
        "  PDFMarkTexts: T1,T2,T3,T4,T5",
        "  PDFMarkHeight: 18",
        "  PDFMarkLabelWidth: 40",
        "  PDFMarkTextWidth: 60",
        "  PlaceholderMarksInAllPDFs: No",
        "  CorrectionDocumentFormat: PDF, JPG",
        "  SWFResolution: 0",
        "  CorrectionDocJpgResolution: 150",
        "  VariantPDFMergeCheckInterval: 5",
    };
    EXPECT_EQ(Lines(lines), expected);
    // The comparison above does not stop the test when it fails, so this still runs and finds the
    // password in whatever line it might appear.
    for (const std::string &line : Lines(lines))
        EXPECT_EQ(line.find("Hidden-Secret"), std::string::npos) << line;
}

TEST_F(AutomatSettingsDumpTest, WithoutConfigurationDataItsLinesAreLeftOut) {
    AutoSettings s;
    ZTWStrArr lines;
    ASSERT_EQ(AutomatSettingsDump::SettingsLines(s, nullptr, 0, lines), 0);
    const std::vector<std::string> got = Lines(lines);
    // The full dump has 29 lines. The two cache lines, the placeholder line and the core text line
    // need the configuration, which leaves 25. The count is asserted because the checks below use
    // indexes up to 21.
    ASSERT_EQ(got.size(), 25u);
    // Nothing selected, no job keys, no correction formats.
    EXPECT_EQ(got[3], "  Selected job types:  --- ");
    // In the full dump this line has index 10; with the four configuration lines gone it moves up
    // to 6.
    EXPECT_EQ(got[6], "  SuppressPDFErrors_NoGUI: No");
    EXPECT_EQ(got[8], "  JobKeys_NoGUI: ");
    // An empty format word leaves the value blank, as empty job keys do, while an empty type
    // selection is written as dashes.
    EXPECT_EQ(got[21], "  CorrectionDocumentFormat: ");

    // The raw-proof type is offered in its customer edition only: outside it has no name here.
    ASSERT_EQ(s.JobTypes.Add(8), 0);
    // Type 8 is passed over like a type without a text, so only the name of type 10 follows, with
    // no stray comma.
    ASSERT_EQ(s.JobTypes.Add(10), 0);
    ZTWStrArr typed;
    ASSERT_EQ(AutomatSettingsDump::SettingsLines(s, nullptr, 0, typed), 0);
    EXPECT_EQ(Lines(typed)[3], "  Selected job types: Calculate component areas");
}

// The options are the job's own: a job of another type, or a type-15 job, never keeps what a
// type-11 job before it set.
TEST_F(AutomatSettingsDumpTest, JobOptionsBelongToTheJobInHand) {
    // Bit 0x08 stands for all layout variants and bit 0x10 for all project variants; 0x18 sets
    // both. Type 11 takes both bits, types 15 and 32 only the first, and types 10 and 12 neither,
    // even with 0xFF.
    const struct {
        int32_t type, word;
        int32_t allDoc, allProject;
    } cases[] = {
        {11, 0x18, 1, 1}, {11, 0x10, 0, 1}, {15, 0x18, 1, 0}, {32, 0x08, 1, 0},
        {15, 0x00, 0, 0}, {10, 0x18, 0, 0}, {12, 0xFF, 0, 0},
    };
    for (const auto &c : cases) {
        // The options come back as a fresh value made from the type and the word alone, so the
        // type-15 row with 0x18 gives no project variants although a type-11 row with the same
        // word came before it.
        const AutomatSettingsDump::JobVariantOptions options = AutomatSettingsDump::OptionsOf(c.type, c.word);
        EXPECT_EQ(options.allDocVariants, c.allDoc) << c.type << " " << c.word;
        EXPECT_EQ(options.allProjectVariants, c.allProject) << c.type << " " << c.word;
    }
    ZTWStrArr lines;
    // Without settings data only the heading and the two variant lines of type 11 are written. The
    // word 0x08 gives Yes for the layouts and No for the projects.
    ASSERT_EQ(AutomatSettingsDump::JobSettingsLines(ZTWString(u"PDF export"), 11,
                                                    AutomatSettingsDump::OptionsOf(11, 0x08), lines),
              0);
    EXPECT_EQ(Lines(lines), (std::vector<std::string>{"   Setting: PDF export", "     All layout variants: Yes",
                                                      "     Project variants in one file: No"}));
    ZTWStrArr other;
    // Type 10 has no variant options, so the heading stands alone.
    ASSERT_EQ(AutomatSettingsDump::JobSettingsLines(ZTWString(u"Areas"), 10, {}, other), 0);
    EXPECT_EQ(Lines(other), std::vector<std::string>{"   Setting: Areas"});
}

// The option lines of a job's settings by their type: a choice by its text, "???" for a value
// outside its list, flags as Yes or No, the highlighting colour only where placeholders are
// highlighted; preview settings give their sizes, e-proof and certified settings their
// placeholder highlight; other types no option line.
TEST_F(AutomatSettingsDumpTest, JobSettingsOptionLinesFollowTheSettingsType) {
    // Every row gets the same print setting, path, layers and file name. A line that is absent
    // from a result is therefore left out because of the type and not because the data was empty.
    const auto row = [](int16_t type, int32_t i1, int32_t i2, int32_t i3, int32_t i4, const char16_t *placeholders) {
        jseData data;
        data.jsetyps = type;
        data.jself1i = i1;
        data.jself2i = i2;
        data.jself3i = i3;
        data.jself4i = i4;
        data.jsetf1c = ZTWString(u"Demo print");
        data.jsetf2c = ZTWString(u"C:\\out");
        data.jsetf3c = ZTWString(u"Text,Images");
        data.jseplhc = ZTWString(placeholders);
        data.jsefnmc = ZTWString(u"$(Catalog).pdf");
        return data;
    };
    // The first number of the placeholder text picks the kind and the other three the colour:
    // "2,255,0,128" is a frame in 255, 0, 128, and 1 is an underline. With 0 the colour is
    // dropped, and an empty text also means not highlighted. The third number field depends on the
    // type: for PDF, 3 turns on both folder flags, for previews it is a bleed of 3 mm.
    const struct {
        const char *what;
        jseData data;
        std::vector<std::string> lines;
    } cases[] = {
        {"PDF",
         row(11, 4, 1, 0x3, 0x1, u"2,255,0,128"),
         {"   Setting: S", "     Load assets:  Originals with adjusted size", "     PDF export:  As single pages",
          "     PDF setting:  Demo print", "     PDF path:  C:\\out", "     Document layers:  Text,Images",
          "     Variants into one folder:  Yes", "     Projects into one folder:  Yes",
          "     Placeholder:  Frame (RGB: 255, 0, 128)", "     File name:  $(Catalog).pdf", "     Remove prices:  Yes",
          "     All layout variants: No", "     Project variants in one file: No"}},
        {"PostScript, values outside the lists",
         row(15, 9, 7, 0, 0, u"0,1,2,3"),
         {"   Setting: S", "     Load assets:  ???", "     Postscript export:  ???",
          "     Postscript setting:  Demo print", "     Postscript path:  C:\\out",
          "     Document layers:  Text,Images", "     Variants into one folder:  No",
          "     Projects into one folder:  No", "     Placeholder:  Not highlighted", "     File name:  $(Catalog).pdf",
          "     Remove prices:  No"}},
        {"previews",
         row(12, 100, 150, 3, 0, u""),
         {"   Setting: S", "     Maximal size in mm:  100", "     JPEG quality:  150", "     Bleed amount in mm:  3"}},
        {"e-proof",
         row(16, 1, 1, 1, 1, u"1,0,0,255"),
         {"   Setting: S", "     Placeholder:  Underline (RGB: 0, 0, 255)"}},
        {"certified document", row(17, 1, 0, 0, 0, u""), {"   Setting: S", "     Placeholder:  Not highlighted"}},
        {"component areas", row(10, 1, 1, 1, 1, u"1"), {"   Setting: S"}},
    };
    for (const auto &c : cases) {
        ZTWStrArr lines;
        // The option word is 0 in every row, so type 11 writes both variant lines as No; the
        // type-15 row has no such lines.
        ASSERT_EQ(AutomatSettingsDump::JobSettingsLines(ZTWString(u"S"), c.data.jsetyps,
                                                        AutomatSettingsDump::OptionsOf(c.data.jsetyps, 0), lines,
                                                        &c.data),
                  0);
        EXPECT_EQ(Lines(lines), c.lines) << c.what;
    }
}

// Fills the list twice, first with the gates open and then with them closed, and checks the order,
// the wording and the exact set of types.
TEST_F(AutomatSettingsDumpTest, JobTypeListIsSortedByTextAndOffersTheTypesOfItsGates) {
    LBArray2 list;
    ASSERT_EQ(AutomatJobTypeList::Fill(list, 1, 1, nullptr, nullptr), 0);
    std::vector<std::string> texts;
    std::vector<int32_t> codes;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        // Text and code are read from the same position, so the two vectors stay in step. This
        // local list hides the fixture's member of the same name.
        texts.push_back(Narrow(*list.GetTextAt(i)));
        codes.push_back(list.GetKeyAt(i));
    }
    // A sorted copy serves as the expectation. The comparison ignores case, so a plain byte order,
    // with capitals before small letters, would not be enough.
    std::vector<std::string> sorted = texts;
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string &a, const std::string &b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    EXPECT_EQ(texts, sorted);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Text (4)"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "E-Proof (16)"), texts.end());
    // Every gate but the customer edition is open with show-all: every type but 8 is offered,
    // also those that other workers run (5, 6, 20, 35), so that the queue can be filtered by them.
    EXPECT_EQ(std::find(codes.begin(), codes.end(), 8), codes.end());
    for (int32_t code : {5, 6, 20, 35})
        EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
    // The total guards the types not named above: one that is added or lost changes the 26.
    EXPECT_EQ(codes.size(), 26u);

    // Without show-all, the engine or the central configuration only the ungated types remain.
    ASSERT_EQ(AutomatJobTypeList::Fill(list, 0, 0, nullptr, nullptr), 0);
    // The same list object was filled again. The exact comparison below also shows that the second
    // filling replaces the 26 entries instead of adding to them.
    codes.clear();
    for (int32_t i = 0; i < list.GetCount(); ++i)
        codes.push_back(list.GetKeyAt(i));
    // The list is ordered by text, so the codes are put in number order before they are compared.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int32_t>{3, 4, 5, 6, 10, 12, 21, 28, 29, 32, 35, 36}));
    // The plain text has no code in brackets, unlike the entries of the list, such as "Text (4)".
    EXPECT_EQ(Narrow(AutomatJobTypeList::TextOf(5)), "Document template");
}

} // namespace automat_settings_dump_test
