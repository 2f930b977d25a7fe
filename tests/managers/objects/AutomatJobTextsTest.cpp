// The job list's texts on the demo database: type and object texts of every kind of job that
// can be described with the managers at hand, the job-setting labels and options, and the
// job-setting object the automation keeps.
#include "app/core/AppTxtHand.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/aquData.h"
#include "datamodel/jseData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/AutomatJobTexts.h"
#include "managers/proxies/ClientJseMgr.h"
#include "managers/impl/IObjectMgr.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace automat_job_texts_test {

using demosession::S;
using demosession::W;

std::string U8(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        out += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
}

aquData Job(int16_t type, int32_t lf1 = 0, int32_t lf2 = 0, int32_t lf3 = 0, int32_t lf4 = 0, int32_t flags = 0) {
    aquData job;
    job.aqujobs = type;
    job.aqulf1i = lf1;
    job.aqulf2i = lf2;
    job.aqulf3i = lf3;
    job.aqulf4i = lf4;
    job.aquflgi = flags;
    return job;
}

class AutomatJobTextsTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        EXPECT_EQ(0, texts.LoadTextResources());
        ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "the texts read next show which language took");
        model = doubles->model;
    }

    // What the automation does when it loads its settings: one object per jse row in its store.
    void HoldSettings() {
        ClientJseMgr settings(model);
        ZTObjArr rows;
        ASSERT_EQ(settings.SelectAllJobSettings(rows), 0) << log.All();
        // Every setting, however many the demo files add.
        ASSERT_EQ(std::to_string(rows.GetCount()), Text("SELECT COUNT(*) FROM jse"));
        ZTUnknown *found = model->QueryInterface(4708);
        auto *store = dynamic_cast<IObjectMgr *>(found);
        ASSERT_NE(store, nullptr);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            auto *setting = new AutomatJobSetting(model, *static_cast<const jseData *>(rows.GetAt(i)));
            ASSERT_EQ(store->Add(setting->GetKey(), setting), 0);
        }
        found->Release();
    }

    jseData Setting(int32_t key) {
        ClientJseMgr settings(model);
        jseData row;
        EXPECT_EQ(settings.LoadJobSetting(jseKeyObj(key), row), 0) << log.All();
        return row;
    }

    std::string TypeText(const aquData &job) {
        ZTWString out;
        GetAutomatJobTypeText(out, model, job);
        return U8(out);
    }

    std::string ObjectText(const aquData &job) {
        ZTWString out;
        GetAutomatJobObjectText(out, model, job);
        return U8(out);
    }

    AppTxtHand texts;
    ZTUnknown *model = nullptr;
};

TEST_F(AutomatJobTextsTest, TypeTextsNameTheTypeAndTheHeldSetting) {
    HoldSettings();
    aquData certified = Job(1, 0, 0, 0, 0, 0x04);
    aquData withSetting = Job(11);
    withSetting.aqujsekeyi = 1;
    aquData settingNotHeld = Job(21);
    settingNotHeld.aqujsekeyi = 99;
    const struct {
        aquData job;
        const char *expected;
    } cases[] = {
        {Job(1), "E-Proof (1)"},
        {certified, "Certified document, E-Proof (1)"},
        {Job(2), " -  (2)"},
        {Job(9), " -  (9)"},
        {Job(40), " -  (40)"},
        {Job(-3), " -  (-3)"},
        {Job(35), "Transfer Server job (35)"},
        {withSetting, "Export PDF documents (11) - Setting: Nightly PDF (11)"},
        {settingNotHeld, "Update and save document (21)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TypeText(c.job), c.expected) << c.job.aqujobs;
}

TEST_F(AutomatJobTextsTest, ObjectTextsLookTheJobsObjectsUp) {
    HoldSettings();
    aquData element = Job(3);
    element.aqutf2c = W("A");
    aquData elementOfVariant = Job(4, 0, 101);
    elementOfVariant.aqutf2c = W("Roses");
    aquData elementOfMissingVariant = Job(9, 0, 999);
    elementOfMissingVariant.aqutf2c = W("X");
    aquData collected = Job(18, 10, 101, 70);
    collected.aqulf5i = 3;
    collected.aqulf6i = 4;
    aquData saveWithStatus = Job(21, 60, 101, 0, 0, 0x80);
    saveWithStatus.aqulf5i = 3;
    aquData saveBySetting = Job(21, 60, 101);
    saveBySetting.aqujsekeyi = 1; // its jself4i has bit 5
    saveBySetting.aqulf5i = 3;
    aquData saveQuiet = Job(21, 60, 101);
    saveQuiet.aqujsekeyi = 2;
    saveQuiet.aqulf5i = 3;
    aquData saveSettingGone = Job(21, 60, 101, 0, 0, 0x80);
    saveSettingGone.aqujsekeyi = 77;
    saveSettingGone.aqulf5i = 3;
    aquData transfer = Job(35, 0, 10);
    transfer.aqutf2c = W("12");
    aquData transferNoProject = Job(35, 0, 999);
    transferNoProject.aqutf2c = W("3");
    const struct {
        const char *name;
        aquData job;
        const char *expected;
    } cases[] = {
        {"variant document", Job(1, 60, 101), " Spring flyer WP 1-2, North cover(North)"},
        {"variant document, second format", Job(11, 60, 101), " Spring flyer WP 1-2, North cover (North)"},
        {"missing document variant", Job(24, 61, 101), ""},
        {"variant document, other project variant", Job(16, 60, 100), " Spring flyer WP 1-2, North cover (Base)"},
        // Not stored under the south variant: the variant that takes it there names its home.
        {"document of another variant", Job(16, 60, 102), " Spring flyer WP 1-2, North cover (South (H:Base))"},
        {"ZIV document of another variant", Job(30, 1000, 102), " Spring flyer WP 1-2 (South (H:Base))"},
        {"document nowhere", Job(16, 61, 101), ""},
        {"page range", Job(20, 600, 101, 1), " Spring flyer WP 1-2, North cover(North)"},
        {"page list", Job(20, 602, 100, 2), " Spring flyer WP 3, 4, 5, 6, Inside base(Base)"},
        {"page range of another mode", Job(20, 600, 101, 0), " Spring flyer , North cover(North)"},
        {"folio range", Job(20, 600, 101, 1, 0, 0x02), " Spring flyer Folio 21-22, North cover(North)"},
        {"folio list", Job(20, 600, 101, 2, 0, 0x02), " Spring flyer Folio 21, 22, North cover(North)"},
        {"missing folio", Job(20, 602, 100, 1, 0, 0x02), ""},
        {"missing file", Job(20, 699, 101, 1), ""},
        {"project variant with pagination", Job(13, 10, 70), "Spring flyer (Main pagination) "},
        {"project variant", Job(14, 10, 102), "Spring flyer/South"},
        {"project variant and pagination", Job(34, 10, 101, 70), "Spring flyer/North (Main pagination) "},
        {"missing project", Job(14, 12, 102), ""},
        {"global element", element, "A(Global)"},
        {"element of a variant", elementOfVariant, "Roses(North)"},
        {"element of a missing variant", elementOfMissingVariant, "X("},
        {"raw proof of one page", Job(8, 10, 101, 7, 7, 0x10),
         "Spring flyer(North) WP 7 With PDF marks:Yes, In one PDF:No"},
        {"raw proof in one PDF", Job(8, 10, 0, 3, 5, 0x20),
         "Spring flyer WP 3-5 With PDF marks:No, In one PDF:Yes - In one PDF"},
        {"collected PDF", collected, "Spring flyer/North (Main pagination)  - Page3-4"},
        {"save reporting the status", saveWithStatus, " Spring flyer WP 1-2, North cover(North), status>>Approved"},
        {"save reporting by its setting", saveBySetting, " Spring flyer WP 1-2, North cover(North), status>>Approved"},
        {"save not reporting", saveQuiet, " Spring flyer WP 1-2, North cover(North)"},
        {"save whose setting is not held", saveSettingGone, " Spring flyer WP 1-2, North cover(North)"},
        {"ZIV document", Job(30, 1000, 100), " Spring flyer WP 1-2 (Base)"},
        {"shop", Job(31, 80, 0), " Web shop"},
        {"shop of a variant", Job(31, 81, 102), " Web shop south (South)"},
        {"shop of a variant type", Job(31, 82, 5), " Regional shop (Region)"},
        {"missing shop", Job(31, 83, 1), ""},
        {"transfer", transfer, "Spring flyer WP 12"},
        {"transfer without project", transferNoProject, "WP 3"},
        {"no builder", Job(2), " - "},
        {"no builder, prices removed", Job(2, 0, 0, 0, 0, 0x21), " -  - Remove prices"},
        {"variant document in one PDF", Job(1, 60, 101, 0, 0, 0x20),
         " Spring flyer WP 1-2, North cover(North) - In one PDF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ObjectText(c.job), c.expected) << c.name;

    ZTDiscard(texts.SetLanguage(AppLanguageGerman), "the texts read next show which language took");
    EXPECT_EQ(ObjectText(Job(1, 60, 101)), " Spring flyer AS 1-2, North cover(North)");
}

TEST_F(AutomatJobTextsTest, CatalogName) {
    ZTWString name(u"stale");
    GetCatalogName(name, model, katKeyObj(10));
    EXPECT_EQ(S(name), "Spring flyer");
    GetCatalogName(name, model, katKeyObj(12));
    EXPECT_TRUE(name.IsEmpty());
}

std::vector<std::string> Options(const LBArray2 &options) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < options.GetCount(); ++i)
        out.push_back(U8(*options.GetTextAt(i)) + "=" + std::to_string(options.GetKeyAt(i)));
    return out;
}

TEST_F(AutomatJobTextsTest, SettingValuesWithLabelsAndOptions) {
    const jseData nightly = Setting(1);
    ZTWString label;
    LBArray2 options;
    int32_t index = 9;
    EXPECT_EQ(GetJobSettingImageLoading(nightly, label, options, index), 4);
    EXPECT_EQ(U8(label), "Load assets");
    EXPECT_EQ(Options(options), (std::vector<std::string>{"Originals=0", "Originals with adjusted size=4", "Previews=1",
                                                          "Assets used for layout=2", "none=3"}));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(GetJobSettingPdfPages(nightly, label, options, index), 1);
    EXPECT_EQ(U8(label), "PDF export");
    EXPECT_EQ(Options(options), (std::vector<std::string>{"Like project documents=0", "As single pages=1"}));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(GetJobSettingPostscriptPages(nightly, label, options, index), 1);
    EXPECT_EQ(U8(label), "Postscript export");
    EXPECT_EQ(options.GetCount(), 2);
    EXPECT_EQ(GetJobSettingPlaceholderHighlight(nightly, label, options, index), 2);
    EXPECT_EQ(U8(label), "Placeholder");
    EXPECT_EQ(Options(options), (std::vector<std::string>{"Not highlighted=0", "Underline=1", "Frame=2"}));
    EXPECT_EQ(index, 2);

    // Texts and flags, each with and without its label.
    label = u"old";
    EXPECT_EQ(S(GetJobSettingPdfSetting(nightly, nullptr)), "Press quality");
    EXPECT_EQ(S(label), "old");
    const struct {
        ZTWString value;
        ZTWString label;
        const char *expectedValue;
        const char *expectedLabel;
    } texts[] = {
        {GetJobSettingPdfSetting(nightly, &label), label, "Press quality", "PDF setting"},
        {GetJobSettingPostscriptSetting(nightly, &label), label, "Press quality", "Postscript setting"},
        {GetJobSettingPdfPath(nightly, &label), label, "/out/pdf", "PDF path"},
        {GetJobSettingPostscriptPath(nightly, &label), label, "/out/pdf", "Postscript path"},
        {GetJobSettingLayerNames(nightly, &label), label, "Text,Images", "Document layers"},
    };
    for (const auto &t : texts) {
        EXPECT_EQ(S(t.value), t.expectedValue);
        EXPECT_EQ(S(t.label), t.expectedLabel);
    }
    const struct {
        int32_t value;
        ZTWString label;
        int32_t expectedValue;
        const char *expectedLabel;
    } numbers[] = {
        {GetJobSettingVariantsInOneFolder(nightly, &label), label, 1, "Variants into one folder"},
        {GetJobSettingProjectsInOneFolder(nightly, &label), label, 1, "Projects into one folder"},
        {GetJobSettingRemovePrices(nightly, &label), label, 0, "Remove prices"},
        {GetJobSettingMaximalSize(nightly, &label), label, 4, "Maximal size in mm"},
        {GetJobSettingJpegQuality(nightly, &label), label, 1, "JPEG quality"},
        {GetJobSettingBleedAmount(nightly, &label), label, 3, "Bleed amount in mm"},
    };
    for (const auto &n : numbers) {
        EXPECT_EQ(n.value, n.expectedValue) << n.expectedLabel;
        EXPECT_EQ(S(n.label), n.expectedLabel);
    }
    ZTWString fileName;
    GetJobSettingFileName(nightly, label, fileName);
    EXPECT_EQ(S(label), "File name");
    EXPECT_EQ(S(fileName), "%P_%V.pdf");
    EXPECT_EQ(S(GetJobSettingPacText(nightly)), "pac");
    EXPECT_EQ(S(GetJobSettingPasText(nightly)), "pas");

    // A value outside the options has no position.
    const jseData quiet = Setting(2);
    EXPECT_EQ(GetJobSettingImageLoading(quiet, label, options, index), 7);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(GetJobSettingPlaceholderHighlight(quiet, label, options, index), -1);
    EXPECT_EQ(index, -1);
}

TEST(AutomatJobTextsPlainTest, PlaceholderModeAndColourReadTheHighlightingText) {
    const struct {
        const char16_t *text;
        int16_t mode;
        int16_t red, green, blue;
    } cases[] = {
        {u"", 0, 0, 0, 0},
        {u"2,255,0,128", 2, 255, 0, 128},
        {u"1", 1, 0, 0, 0},
        {u" -1,9,9", -1, 0, 0, 0},
        {u"  +3x,1,2,3", 3, 1, 2, 3},
        {u"abc,1,2,3", 0, 1, 2, 3},
        {u"1,2,3,4,5", 1, 0, 0, 0},
        // atol reads in 32 bits; the mode keeps the low 16.
        {u"65537,70000,-1, 99999999999", 1, 4464, -1, -1},
    };
    for (const auto &c : cases) {
        jseData setting;
        setting.jseplhc = c.text;
        EXPECT_EQ(GetJobSettingPlaceholderMode(setting), c.mode) << S(setting.jseplhc);
        int16_t red = 7, green = 7, blue = 7;
        GetJobSettingPlaceholderColour(setting, red, green, blue);
        EXPECT_EQ(red, c.red) << S(setting.jseplhc);
        EXPECT_EQ(green, c.green) << S(setting.jseplhc);
        EXPECT_EQ(blue, c.blue) << S(setting.jseplhc);
        AutomatJobSetting object(nullptr, setting);
        EXPECT_EQ(object.GetPlaceholderMode(), c.mode);
    }
}

TEST(AutomatJobTextsPlainTest, JobSettingObject) {
    jseData row;
    row.jsekeyi = 5;
    row.jself1i = 11;
    row.jself4i = 44;
    row.jsetf1c = u"one";
    row.jsetf4c = u"four";
    AutomatJobSetting setting(nullptr, row);
    EXPECT_EQ(setting.GetClassId(), 4511);
    EXPECT_EQ(setting.HashValue(), 5);
    EXPECT_EQ(setting.GetFreeNumber(0), 11);
    EXPECT_EQ(setting.GetFreeNumber(3), 44);
    EXPECT_EQ(setting.GetFreeNumber(4), 0);
    EXPECT_EQ(setting.GetFreeNumber(-1), 0);
    EXPECT_EQ(S(setting.GetFreeText(0)), "one");
    EXPECT_EQ(S(setting.GetFreeText(3)), "four");
    EXPECT_TRUE(setting.GetFreeText(4).IsEmpty());

    ASSERT_EQ(setting.GetAttachedObjects().Add(jseKeyObj(8)), 0);
    ZTObject *clone = setting.Clone();
    ASSERT_NE(clone, nullptr);
    auto *copy = static_cast<AutomatJobSetting *>(clone);
    EXPECT_EQ(copy->GetKey().jsekeyi, 5);
    EXPECT_EQ(S(copy->GetData().jsetf4c), "four");
    ASSERT_EQ(copy->GetAttachedObjects().GetCount(), 1);
    EXPECT_NE(copy->GetAttachedObjects().GetAt(0), setting.GetAttachedObjects().GetAt(0));
    delete clone;

    EXPECT_EQ(setting.QueryInterface(4511), &setting);
    EXPECT_EQ(setting.GetCount(), 1);
    // Without a data-model context nothing else is found.
    EXPECT_EQ(setting.QueryInterface(4922), nullptr);
}

TEST(AutomatJobTextsPlainTest, AddFirstNewKeyTakesTheFirstMissingKey) {
    ZTObjArr source, target;
    for (int32_t key : {1, 2, 3})
        ASSERT_EQ(source.Add(kavKeyObj(key)), 0);
    ASSERT_EQ(target.Add(kavKeyObj(1)), 0);
    kavKeyObj added;
    EXPECT_EQ(AddFirstNewKey(source, target, added), 1);
    EXPECT_EQ(added.kavkeyi, 2);
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(static_cast<const kavKeyObj *>(target.GetAt(1))->kavkeyi, 2);
    EXPECT_EQ(AddFirstNewKey(source, target, added), 1);
    EXPECT_EQ(added.kavkeyi, 3);
    added.kavkeyi = 0;
    EXPECT_EQ(AddFirstNewKey(source, target, added), 0);
    EXPECT_EQ(added.kavkeyi, 0);
    EXPECT_EQ(target.GetCount(), 3);
}

} // namespace automat_job_texts_test
