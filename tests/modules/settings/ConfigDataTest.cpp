// The settings record against real INI files: an empty INI gives the read defaults (not the reset
// values), values are clamped and cut as stored, flags read by their first letter, palette-set
// lists are read with gaps and written without stale entries, and a record written reads back
// equal. A write the INI refuses is a failure.
#include "app/contracts/ConfigData.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxPluginHost.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace config_data_test {

using testsupport::Narrow;
using testsupport::W;

// The host's user-interface language, as the plug-in's implementation answers it.
int32_t g_hostLanguage = 2;
// Only the address of this variable is used: the host hands it out as a non-null implementation
// pointer, and none of the host functions below looks behind it.
int g_implementation = 0;

// Each getLanguage call reads g_hostLanguage afresh, so a test can change the language after the
// host is in place. destroy does nothing because the implementation is a static variable that
// nobody may free.
IxPluginHost LanguageHost() {
    IxPluginHost host;
    host.create = [](int32_t, IxPlugin *) { return reinterpret_cast<IxPluginImpl *>(&g_implementation); };
    host.destroy = [](IxPluginImpl *) {};
    host.getLanguage = [](IxPluginImpl *) { return g_hostLanguage; };
    return host;
}

// ConfigW is given a narrow path in Windows form, while the temp folder yields local ones. A path
// that cannot be mapped is recorded as a failure but does not stop the test, since a fatal
// assertion needs a function returning void.
std::string WindowsText(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return Narrow(ZTWString(text.c_str()));
}

// The same mapping kept wide, so that a folder name with an umlaut reaches SetPath without passing
// through narrow text.
ZTWString WindowsWide(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return ZTWString(text.c_str());
}

class ConfigDataTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works with an unusable
    // folder or a null app. The language is a global that outlives each test and must be put back
    // to 2.
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        g_hostLanguage = 2;
        app = std::make_unique<VeskLayoutAppImpl>();
    }
    // A new INI file with the text; the INI object on it.
    ConfigW &Ini(const std::string &text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the INI object is made. Binary mode keeps the line ends as given.
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << text;
        // Replacing the object ends the previous one, so a reference returned by an earlier call
        // must not be used after the next call.
        ini = std::make_unique<ConfigW>(WindowsText(File()).c_str());
        return *ini;
    }
    std::string File() const { return folder.Local("VeskCS.ini"); }
    // Reads the file itself, past the INI object, so a check sees what really reached the disk.
    std::string FileText() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Value(const char *section, const char *key) {
        ZTString out;
        ini->m_section = section;
        ini->GetString(key, out, "<none>");
        return out.GetText();
    }

    testsupport::TempFolder folder{"vesk-config-data"};
    // Members are set up before SetUp runs, so the host is in place when the application is made.
    // They are destroyed in reverse order, so the INI object and the application go before this
    // slot and the folder.
    testsupport::ScopedSlot<IxPluginHost> host{IxPluginHostSlot, LanguageHost};
    std::unique_ptr<VeskLayoutAppImpl> app;
    std::unique_ptr<ConfigW> ini;
};

TEST_F(ConfigDataTest, AnEmptyIniGivesTheReadDefaultsNotTheResetValues) {
    ConfigData reset;
    EXPECT_EQ(reset.ThumbSize, 50);
    EXPECT_EQ(reset.ListThumbSize, 10);
    EXPECT_EQ(reset.KeepCache, 0);
    EXPECT_EQ(reset.LogoVarInTree, 0);
    EXPECT_EQ(reset.ShowCompSettingDlg, 0);
    EXPECT_EQ(reset.FileAccessIndex, -1);
    EXPECT_EQ(reset.HighlightModes[ConfigData::kSpell], ConfigData::kModeUnderline);
    EXPECT_EQ(reset.HighlightColors[ConfigData::kInternet], IxRgbColor(0.0, 0.0, 1.0));

    ConfigData data;
    ASSERT_EQ(data.Read(app.get(), &Ini("")), 0);
    // Missing colour and mode keys overwrite what the reset had chosen: the blue of kInternet
    // becomes black, and the underline of kSpell becomes kModeNone.
    for (int32_t i = 0; i < ConfigData::kHighlightCount; ++i) {
        EXPECT_EQ(data.HighlightColors[i], IxRgbColor(0.0, 0.0, 0.0)) << i;
        EXPECT_EQ(data.HighlightModes[i], ConfigData::kModeNone) << i;
    }
    EXPECT_EQ(data.ThumbSize, 100);
    EXPECT_EQ(data.ListThumbSize, 20);
    EXPECT_EQ(data.KeepCache, 100);
    EXPECT_EQ(data.LogoVarInTree, 1);
    EXPECT_EQ(data.ShowCompSettingDlg, 1);
    EXPECT_EQ(data.AdaptComponentType, 4);
    EXPECT_EQ(Narrow(data.PreviewFont), "Helvetica");
    EXPECT_EQ(data.PreviewFontSize, 10);
    EXPECT_STREQ(data.BoxMaxSize.GetText(), "300.0");
    EXPECT_EQ(data.ServiceURL.GetLength(), 0);
    EXPECT_EQ(data.CachePath.GetPartCount(), 0);
    EXPECT_EQ(data.FieldLanguageSet, 0);
    EXPECT_EQ(data.LanguageCodeSet, 0);
    // Read selects sections on the caller's INI object and leaves it on the last one, so whoever
    // uses the object next has to select a section first.
    EXPECT_EQ(std::string(ini->m_section.GetText()), "ChangeNotification");
}

TEST_F(ConfigDataTest, MissingLanguagesAreTheHostsLanguageAndAnyOtherThanGermanOrFrenchIsEnglish) {
    // The host's 2, 3 and 4 pass through unchanged; 1 and 7 both end as 3.
    const struct { int32_t host, expected; } cases[] = {{2, 2}, {3, 3}, {4, 4}, {1, 3}, {7, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.host);
        g_hostLanguage = c.host;
        VeskLayoutAppImpl plugin;
        ConfigData data;
        ASSERT_EQ(data.Read(&plugin, &Ini("")), 0);
        EXPECT_EQ(data.FieldLanguage, c.expected);
        EXPECT_EQ(data.LanguageCode, c.expected);
        EXPECT_EQ(data.KeywordLanguage, c.expected);
    }
    // Without an application there is no host language: German.
    ConfigData data;
    ASSERT_EQ(data.Read(nullptr, &Ini("")), 0);
    EXPECT_EQ(data.FieldLanguage, 2);

    // -1 and 0 count as missing; other values are kept and marked as set.
    g_hostLanguage = 4;
    // The application was made while the host answered 2, yet the record gets 4: the language is
    // asked for after construction, not fixed by it.
    ASSERT_EQ(data.Read(app.get(), &Ini("[General]\nFieldLanguage=-1\nZTLanguageCode=0\n")), 0);
    EXPECT_EQ(data.FieldLanguage, 4);
    // A language filled in from the host is not marked as set, which tells it apart from one
    // stored in the INI.
    EXPECT_EQ(data.FieldLanguageSet, 0);
    EXPECT_EQ(data.LanguageCode, 4);
    EXPECT_EQ(data.LanguageCodeSet, 0);
    ASSERT_EQ(data.Read(app.get(), &Ini("[General]\nFieldLanguage=3\nZTLanguageCode=2\n")), 0);
    EXPECT_EQ(data.FieldLanguage, 3);
    EXPECT_EQ(data.FieldLanguageSet, 1);
    EXPECT_EQ(data.LanguageCode, 2);
    EXPECT_EQ(data.LanguageCodeSet, 1);
}

TEST_F(ConfigDataTest, NumbersAreClampedAndCutAsStored) {
    // The first two columns show the limits: ThumbSize 10 is raised to 50 and 999 lowered to 250,
    // ListThumbSize 5 is raised to 10 and 500 lowered to 200. 120 and 15 lie inside and stay.
    const struct {
        const char *thumb, *list, *keep, *refresh;
        int32_t thumbSize, listSize, keepCache, jobRefresh;
    } cases[] = {
        {"10", "5", "70000", "70000", 50, 10, 4464, 4464},
        {"999", "500", "65535", "-1", 250, 200, 65535, -1},
        {"120", "15", "12abc", "x", 120, 15, 12, 0},
        {"", "", "", "60", 100, 20, 100, 60},
    };
    // Of "12abc" the leading digits count and give 12, "x" has none and gives 0, and an empty
    // value takes the read default, such as 100 for KeepCache.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.thumb);
        const std::string text = std::string("[General]\nThumbSize=") + c.thumb + "\nListThumbSize=" + c.list +
                                 "\nKeepCache=" + c.keep + "\nJobAutoRefresh=" + c.refresh + "\n";
        ConfigData data;
        ASSERT_EQ(data.Read(app.get(), &Ini(text)), 0);
        EXPECT_EQ(data.ThumbSize, c.thumbSize);
        EXPECT_EQ(data.ListThumbSize, c.listSize);
        // Cut to 16 bits without a sign: 70000 - 65536 = 4464, while 65535 still fits.
        EXPECT_EQ(data.KeepCache, c.keepCache);
        // Also cut to 16 bits, but with a sign, so 70000 gives 4464 and -1 stays -1.
        EXPECT_EQ(data.JobAutoRefresh, c.jobRefresh);
    }
}

TEST_F(ConfigDataTest, FlagsAreReadByTheirFirstLetter) {
    // y, j and 1 mean true, n and 0 mean false, in either case of the letter. Anything else leaves
    // the default, so even "false" gives 1 here.
    const struct {
        const char *value;
        int32_t expected; // the default is true
    } cases[] = {{"y", 1}, {"J", 1}, {"1", 1}, {"n", 0}, {"No", 0}, {"0", 0}, {"true", 1}, {"false", 1}, {"", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        ConfigData data;
        ASSERT_EQ(data.Read(app.get(), &Ini(std::string("[General]\nLogoVarInTree=") + c.value + "\n")), 0);
        EXPECT_EQ(data.LogoVarInTree, c.expected);
    }
    // "true" leaves a false default false too.
    ConfigData data;
    ASSERT_EQ(data.Read(app.get(), &Ini("[Placement]\nAuto=true\n[Images]\nBoxMaxSizeSet=Y\n")), 0);
    EXPECT_EQ(data.AutoPlacement, 0);
    EXPECT_EQ(data.BoxMaxSizeSet, 1);
}

TEST_F(ConfigDataTest, ScaleImagesIsReadOnlyWithPrintOriginals) {
    ConfigData data;
    // Preset to the opposite of the "n" in the INI: a 1 after the read proves that the key was
    // passed over, since reading it would give 0.
    data.ScaleImages = 1;
    ASSERT_EQ(data.Read(app.get(), &Ini("[Images]\nPrintOriginals=n\nScaleImages=n\n")), 0);
    EXPECT_EQ(data.ScaleImages, 1) << "kept, not read";
    ASSERT_EQ(data.Read(app.get(), &Ini("[Images]\nPrintOriginals=y\nScaleImages=n\n")), 0);
    EXPECT_EQ(data.ScaleImages, 0);
}

TEST_F(ConfigDataTest, PaletteSetsWithoutAKeyAreSkipped) {
    ConfigData data;
    // An entry from before the read must go: were the list only added to, the count below would be
    // 3 instead of 2.
    ASSERT_EQ(data.PaletteSets.Add(W("old"), 99), 0);
    // The count says how many numbers are tried, not how many entries result. Number 2 has a name
    // but no key and is dropped, and the reading goes on to number 3, which moves up to position
    // 1.
    ASSERT_EQ(data.Read(app.get(), &Ini("[General]\nPaletteSetCount=3\nPaletteSetName1=Layout\nPaletteSetKey1=11\n"
                                        "PaletteSetName2=Lost\nPaletteSetName3=Gr\xC3\xBC"
                                        "n\nPaletteSetKey3=13\n"
                                        "PaletteSet=13\n")),
              0);
    ASSERT_EQ(data.PaletteSets.GetCount(), 2);
    EXPECT_EQ(Narrow(*data.PaletteSets.GetTextAt(0)), "Layout");
    EXPECT_EQ(data.PaletteSets.GetKeyAt(0), 11);
    EXPECT_EQ(*data.PaletteSets.GetTextAt(1), ZTWString(u"Gr\u00FCn"));
    EXPECT_EQ(data.PaletteSets.GetKeyAt(1), 13);
    // Holds the key of a set, 13, not its position 1 in the list.
    EXPECT_EQ(data.PaletteSet, 13);
}

TEST_F(ConfigDataTest, ThreePaletteSetsWrittenOverFiveLeaveNoStaleEntry) {
    std::string five = "[General]\nPaletteSetCount=5\n";
    // The old keys are 101 to 105 and the new ones 7 to 9, so a leftover such as "=104" cannot be
    // mistaken for a new entry.
    for (int n = 1; n <= 5; ++n)
        five += "PaletteSetName" + std::to_string(n) + "=Set" + std::to_string(n) + "\nPaletteSetKey" +
                std::to_string(n) + "=" + std::to_string(100 + n) + "\n";
    ConfigW &file = Ini(five);
    ConfigData data;
    for (int32_t key : {7, 8, 9})
        ASSERT_EQ(data.PaletteSets.Add(W(("New" + std::to_string(key)).c_str()), key), 0);
    ASSERT_EQ(data.Write(app.get(), &file), 0);
    EXPECT_EQ(Value("General", "PaletteSetCount"), "3");
    for (int n = 1; n <= 3; ++n) {
        // Entries are numbered from 1 in the INI but from 0 in the list: number 1 is the first one
        // added, New7 with key 7.
        EXPECT_EQ(Value("General", ("PaletteSetName" + std::to_string(n)).c_str()), "New" + std::to_string(6 + n));
        EXPECT_EQ(Value("General", ("PaletteSetKey" + std::to_string(n)).c_str()), std::to_string(6 + n));
    }
    // Numbers 1 to 3 are overwritten, but 4 and 5 have to be removed. The raw text is searched
    // because the count of 3 alone would only hide them from a read.
    const std::string text = FileText();
    EXPECT_EQ(text.find("Set4"), std::string::npos) << text;
    EXPECT_EQ(text.find("PaletteSetName4"), std::string::npos) << text;
    EXPECT_EQ(text.find("PaletteSetKey5"), std::string::npos) << text;
    EXPECT_EQ(text.find("=104"), std::string::npos) << text;
}

TEST_F(ConfigDataTest, ColourComponentsAreWrittenTimes255TowardZero) {
    ConfigData data;
    data.HighlightColors[ConfigData::kFields] = IxRgbColor(1.0, 0.5, 0.0);
    // Chosen so that rounding would show: 0.999 * 255 = 254.745 gives 254, 0.002 * 255 = 0.51
    // gives 0 and 0.25 * 255 = 63.75 gives 63, where rounding would give 255, 1 and 64.
    data.HighlightColors[ConfigData::kSpell] = IxRgbColor(0.999, 0.002, 0.25);
    data.HighlightModes[ConfigData::kTable] = ConfigData::kModeUnderline;
    ASSERT_EQ(data.Write(app.get(), &Ini("")), 0);
    // Checked before the first call of Value, which changes the section.
    EXPECT_EQ(std::string(ini->m_section.GetText()), "ChangeNotification");
    EXPECT_EQ(Value("Fields", "ColorRed"), "255");
    EXPECT_EQ(Value("Fields", "ColorGreen"), "127");
    EXPECT_EQ(Value("Fields", "ColorBlue"), "0");
    // Key names are not uniform: Spell and Table repeat the section's name in front of the key,
    // Fields and Internet do not.
    EXPECT_EQ(Value("Spell", "SpellHighlightColorRed"), "254");
    EXPECT_EQ(Value("Spell", "SpellHighlightColorGreen"), "0");
    EXPECT_EQ(Value("Spell", "SpellHighlightColorBlue"), "63");
    EXPECT_EQ(Value("Table", "TableHighlightMode"), "1");
    EXPECT_EQ(Value("Internet", "Mode"), "5");
    // Flags as y and n; what is never stored is not there.
    EXPECT_EQ(Value("Placement", "Auto"), "n");
    EXPECT_EQ(Value("General", "TempDirectory"), "<none>");
    EXPECT_EQ(Value("General", "JNI_MemorySize"), "<none>");
}

TEST_F(ConfigDataTest, ARecordWrittenReadsBackEqual) {
    ConfigData data;
    // Besides loading the read defaults, this makes the INI object that the write and the reads
    // below share.
    ASSERT_EQ(data.Read(app.get(), &Ini("")), 0);
    data.AutoPlacement = 1;
    data.ShowBoxes = 1;
    data.EnlargeOversetAutomaticComponents = 1;
    data.JobAutoRefresh = 120;
    // This size and the next lie within the limits applied by Read; a value outside them would not
    // come back equal.
    data.ThumbSize = 180;
    data.ListThumbSize = 33;
    data.BoxMaxSizeSet = 1;
    // The size is kept as text, so the trailing zeros have to survive as well.
    data.BoxMaxSize = ZTString("144.500");
    data.UpdateImagesBeforeUI = 1;
    data.PrintOriginals = 1;
    // Comes back only because PrintOriginals is also 1; otherwise Read would leave the new
    // record's own value.
    data.ScaleImages = 1;
    data.ReduceLoad = 1;
    data.KeywordLanguage = 4;
    data.FieldLanguage = 3;
    data.LanguageCode = 4;
    data.ServiceURL = ZTString("https://config.example.test/vesk");
    ASSERT_EQ(data.CachePath.SetPath(WindowsWide(folder.Local("cache \xC3\xA4")), ZTWPath::PLATFORM_PATH_TYPE), 0);
    ASSERT_EQ(data.CheckoutPath.SetPath(WindowsWide(folder.Local("checkout")), ZTWPath::PLATFORM_PATH_TYPE), 0);
    data.KeepCache = 250;
    data.AdaptComponentFlag = 5;
    data.AdaptComponentType = 6;
    data.ShowCompSettingDlg = 0;
    data.LogoVarInTree = 0;
    data.ShowScripts = 1;
    data.PreviewFont = ZTWString(u"Times");
    data.PreviewFontSize = 14;
    data.PaletteSet = 8;
    ASSERT_EQ(data.PaletteSets.Add(W("Layout"), 8), 0);
    data.HighlightColors[ConfigData::kTable] = IxRgbColor(int32_t(10), int32_t(20), int32_t(30));
    data.HighlightModes[ConfigData::kFields] = ConfigData::kModeUnderline;
    // The user's own change-notification fields: the article's first column and the price's third.
    data.AllowLocalConfig = 1;
    ASSERT_EQ(data.ChangeNotification.Get(ChangeNotificationSettings::kArticles).Add(W("Article"), 0), 0);
    ASSERT_EQ(data.ChangeNotification.Get(ChangeNotificationSettings::kPrices).Add(W("Price"), 2), 0);
    ASSERT_EQ(data.Write(app.get(), ini.get()), 0);

    // A new record, so that a value Read fails to fill cannot pass by being left over from the
    // first one.
    ConfigData back;
    ASSERT_EQ(back.Read(app.get(), ini.get()), 0);
    EXPECT_EQ(back.AutoPlacement, 1);
    EXPECT_EQ(back.ShowBoxes, 1);
    EXPECT_EQ(back.EnlargeOversetAutomaticComponents, 1);
    EXPECT_EQ(back.JobAutoRefresh, 120);
    EXPECT_EQ(back.ThumbSize, 180);
    EXPECT_EQ(back.ListThumbSize, 33);
    EXPECT_EQ(back.BoxMaxSizeSet, 1);
    EXPECT_STREQ(back.BoxMaxSize.GetText(), "144.500");
    EXPECT_EQ(back.UpdateImagesBeforeUI, 1);
    EXPECT_EQ(back.PrintOriginals, 1);
    EXPECT_EQ(back.ScaleImages, 1);
    EXPECT_EQ(back.ReduceLoad, 1);
    EXPECT_EQ(back.KeywordLanguage, 4);
    EXPECT_EQ(back.FieldLanguage, 3);
    // The flag was 0 after the read of the empty INI. Once written, the language is present in the
    // INI, so the next read counts it as set.
    EXPECT_EQ(back.FieldLanguageSet, 1);
    EXPECT_EQ(back.LanguageCode, 4);
    EXPECT_STREQ(back.ServiceURL.GetText(), "https://config.example.test/vesk");
    EXPECT_TRUE(back.CachePath.IsEqual(data.CachePath)) << Narrow(back.CachePath.GetPathText(3));
    EXPECT_TRUE(back.CheckoutPath.IsEqual(data.CheckoutPath));
    EXPECT_EQ(back.KeepCache, 250);
    EXPECT_EQ(back.AdaptComponentFlag, 5);
    EXPECT_EQ(back.AdaptComponentType, 6);
    EXPECT_EQ(back.ShowCompSettingDlg, 0);
    EXPECT_EQ(back.LogoVarInTree, 0);
    EXPECT_EQ(back.ShowScripts, 1);
    EXPECT_EQ(Narrow(back.PreviewFont), "Times");
    EXPECT_EQ(back.PreviewFontSize, 14);
    EXPECT_EQ(back.PaletteSet, 8);
    ASSERT_EQ(back.PaletteSets.GetCount(), 1);
    EXPECT_EQ(back.PaletteSets.GetKeyAt(0), 8);
    for (int32_t i = 0; i < ConfigData::kHighlightCount; ++i) {
        EXPECT_EQ(back.HighlightColors[i], data.HighlightColors[i]) << i;
        EXPECT_EQ(back.HighlightModes[i], data.HighlightModes[i]) << i;
    }
    EXPECT_EQ(back.AllowLocalConfig, 1);
    const LBArray2 &articles = back.ChangeNotification.Get(ChangeNotificationSettings::kArticles);
    const LBArray2 &prices = back.ChangeNotification.Get(ChangeNotificationSettings::kPrices);
    ASSERT_EQ(articles.GetCount(), 1) << FileText();
    EXPECT_EQ(articles.GetKeyAt(0), 0);
    EXPECT_EQ(Narrow(*articles.GetTextAt(0)), "Article");
    ASSERT_EQ(prices.GetCount(), 1) << FileText();
    EXPECT_EQ(prices.GetKeyAt(0), 2);
    EXPECT_EQ(back.ChangeNotification.Get(ChangeNotificationSettings::kElements).GetCount(), 0);
    // The cache path is stored as UTF-8 text.
    EXPECT_NE(FileText().find("cache \xC3\xA4"), std::string::npos) << FileText();

    // Without the switch the fields left in the section are not the user's selection.
    ini->m_section = "ChangeNotification";
    // SetString answers non-zero for success, the reverse of Read and Write, where 0 is success.
    // Only the switch changes; the field entries stay in the file.
    ASSERT_NE(ini->SetString("AllowLocalConfig", "n"), 0) << "written";
    ConfigData off;
    ASSERT_EQ(off.Read(app.get(), ini.get()), 0);
    EXPECT_EQ(off.AllowLocalConfig, 0);
    EXPECT_EQ(off.ChangeNotification.Get(ChangeNotificationSettings::kArticles).GetCount(), 0);
}

TEST_F(ConfigDataTest, CopyFromKeepsTheTargetsLanguageFlagsAndJavaMemory) {
    ConfigData source;
    source.ThumbSize = 77;
    source.FieldLanguage = 4;
    // The source's flags are 1 and the target's are still 0 from the reset, so a flag copied by
    // mistake would show. The same holds for the memory sizes 512 and 256.
    source.FieldLanguageSet = 1;
    source.LanguageCodeSet = 1;
    source.JNI_MemorySize = 512;
    source.FileAccessIndex = 2;
    ASSERT_EQ(source.FileAccessList.Add(W("files"), 1), 0);
    ASSERT_EQ(source.PaletteSets.Add(W("Layout"), 8), 0);
    ConfigData target;
    target.JNI_MemorySize = 256;
    ASSERT_EQ(target.CopyFrom(source), 0);
    EXPECT_EQ(target.ThumbSize, 77);
    EXPECT_EQ(target.FieldLanguage, 4);
    // The index is copied as it stands, not checked against the list, which has a single entry
    // here.
    EXPECT_EQ(target.FileAccessIndex, 2);
    EXPECT_EQ(target.FileAccessList.GetCount(), 1);
    EXPECT_EQ(target.PaletteSets.GetKeyAt(0), 8);
    // The language itself was taken over above, but not the mark that it was set.
    EXPECT_EQ(target.FieldLanguageSet, 0);
    EXPECT_EQ(target.LanguageCodeSet, 0);
    EXPECT_EQ(target.JNI_MemorySize, 256);
}

TEST_F(ConfigDataTest, AWriteTheIniRefusesIsAFailure) {
    // The INI's folder does not exist: no key can be written.
    ConfigW missing(WindowsText(folder.Local("missing/VeskCS.ini")).c_str());
    ConfigData data;
    // Making the INI object on a path that does not exist raises no error; the failure first shows
    // in the result of Write.
    EXPECT_EQ(data.Write(app.get(), &missing), ZTErr::FILE_IOERR);
    // The refused write must not create the folder on its way.
    EXPECT_FALSE(std::filesystem::exists(folder.Local("missing")));
    // Without an INI nothing is written and nothing fails.
    EXPECT_EQ(data.Write(app.get(), nullptr), 0);
    EXPECT_EQ(data.Read(app.get(), nullptr), 0);
}

} // namespace config_data_test
