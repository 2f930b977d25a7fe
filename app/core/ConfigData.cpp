/*
 * Moves the program's settings between the INI and the fields of one object. Reset gives start
 * values, Read takes the fields from the INI with fallbacks of its own, CopyFrom takes them from
 * another object and Write stores them. Read and Write share the highlight key table and the path
 * helpers, so both use the same names and formats there. Both choose the section by setting
 * m_section, which holds for the calls that follow, so a line moved into another group addresses
 * another key.
 */
#include "app/contracts/ConfigData.h"

#include "app/contracts/IModuleApp.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"

#include <cmath>
#include <string>

namespace config_data {

// The base library's default 8-bit code page.
constexpr int32_t kCodePage = 0;

struct HighlightKeys {
    const char *section, *red, *green, *blue, *mode;
};
// The row number is the highlight's index in HighlightModes and HighlightColors, and the two lists
// in Reset follow the same order: row 3, Spell, is the one that starts underlined.
constexpr HighlightKeys kHighlightKeys[ConfigData::kHighlightCount] = {
    {"Fields", "ColorRed", "ColorGreen", "ColorBlue", "Mode"},
    {"Internet", "ColorRed", "ColorGreen", "ColorBlue", "Mode"},
    {"Table", "TableHighlightColorRed", "TableHighlightColorGreen", "TableHighlightColorBlue", "TableHighlightMode"},
    {"Spell", "SpellHighlightColorRed", "SpellHighlightColorGreen", "SpellHighlightColorBlue", "SpellHighlightMode"},
};

// The value starts as the fallback and the call's result is dropped, so callers cannot tell a
// missing key from one that holds the fallback.
int32_t Long(ZTConfig &ini, const char *key, int32_t fallback) {
    int32_t value = fallback;
    ini.GetLong(key, value, fallback);
    return value;
}

int32_t Flag(ZTConfig &ini, const char *key, int32_t fallback) {
    int32_t value = fallback;
    ini.GetBool(key, value, fallback);
    return value;
}

int32_t Clamped(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : value > high ? high : value;
}

// A path from the UTF-8 text of the INI; an empty or unparsable text gives an empty path.
void ReadPath(ZTConfig &ini, const char *key, ZTWPath &path) {
    ZTString text;
    ini.GetString(key, text, "");
    path.Clear();
    if (text.GetLength() > 0)
        ZTDiscard(path.SetPath(ZTWStringFromUTF8(text), ZTWPath::PLATFORM_PATH_TYPE),
                  "a path that does not parse stays empty, which its readers take as not set");
}

// A path without parts is stored as empty text, which ReadPath turns back into an empty path. The
// result is SetString's own, where 0 means failure.
int32_t WritePath(ZTConfig &ini, const char *key, const ZTWPath &path) {
    const ZTString text =
        path.GetPartCount() > 0 ? ZTWStringToUTF8(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)) : ZTString();
    return ini.SetString(key, text.GetText());
}

// The writes of one Write: every key is tried, and a single failed one makes the whole a failure,
// so that nothing is reported as saved that is not in the file.
class IniWrites {
public:
    // The INI setters answer 0 for failure, the reverse of the return codes of Read and Write.
    // Once set, the failure is not cleared by later successes.
    void Ok(int32_t written) {
        if (written == 0)
            m_failed = true;
    }
    int32_t Result() const { return m_failed ? ZTErr::FILE_IOERR : 0; }

private:
    bool m_failed = false;
};

// A colour component 0.0 to 1.0 as the INI's 0 to 255: times 255, toward zero, low 16 bits.
int32_t ComponentText(double component) {
    // 1.0 gives 255, and 0.5 gives 127 from 127.5. Components above 1 are not clamped to 255:
    // 200.0 gives 51000, whose low 16 bits read as -14536.
    double scaled = std::trunc(component * 255.0);
    // Out of the 32-bit range (or not a number) the conversion would be undefined.
    if (!(scaled > -2147483648.0))
        scaled = 0.0;
    else if (scaled > 2147483647.0)
        scaled = 2147483647.0;
    return static_cast<int16_t>(static_cast<int32_t>(scaled));
}

// PaletteSetKey with 3 gives PaletteSetKey3. Callers use c_str() of the result within the same
// call, as the temporary text is gone after the statement.
std::string Numbered(const char *key, int32_t n) {
    return std::string(key) + std::to_string(n);
}

} // namespace config_data

using namespace config_data;

// These values differ from the fallbacks of Read: ThumbSize is 50 here and 100 there,
// ListThumbSize 10 and 20, KeepCache 0 and 100.
void ConfigData::Reset() {
    AutoPlacement = 0;
    LogoVarInTree = 0;
    ShowBoxes = 0;
    UnifiedLanguageDisplay = 0;
    JobAutoRefresh = 0;
    NoTablePlaceholderExpansion = 0;
    ThumbSize = 50;
    ListThumbSize = 10;
    BoxMaxSizeSet = 0;
    BoxMaxSize = ZTString("300.0");
    UpdateImagesBeforeUI = 0;
    PrintOriginals = 0;
    ScaleImages = 0;
    KeywordLanguage = 0;
    FieldLanguage = 0;
    FieldLanguageSet = 0;
    LanguageCode = 0;
    LanguageCodeSet = 0;
    ServiceURL = ZTString();
    CheckoutPath.Clear();
    CachePath.Clear();
    FileAccessIndex = -1;
    FileAccessList.Clear();
    AdaptComponentFlag = 0;
    AdaptComponentType = 4;
    ShowCompSettingDlg = 0;
    SavePrintSettings = 0;
    SaveDocumentSettings = 0;
    DeleteLocalSettings = 0;
    ShowScripts = 0;
    PreviewFont = ZTWString(u"Helvetica");
    PreviewFontSize = 10;
    TempDirectory.Clear();
    PaletteSet = 0;
    PaletteSets.Clear();
    const int16_t modes[kHighlightCount] = {kModeFrame, kModeFrame, kModeFrame, kModeUnderline};
    const IxRgbColor colors[kHighlightCount] = {IxRgbColor(1.0, 0.0, 0.0), IxRgbColor(0.0, 0.0, 1.0),
                                                IxRgbColor(0.0, 1.0, 0.0), IxRgbColor(1.0, 0.0, 0.0)};
    for (int32_t i = 0; i < kHighlightCount; ++i) {
        HighlightModes[i] = modes[i];
        HighlightColors[i] = colors[i];
    }
    JNI_MemorySize = 0;
    KeepCache = 0;
    AllowLocalConfig = 0;
    ChangeNotification.Clear();
    EnlargeOversetAutomaticComponents = 0;
    ReduceLoad = 0;
}

int32_t ConfigData::CopyFrom(const ConfigData &source) {
    if (&source == this)
        return 0;
    AutoPlacement = source.AutoPlacement;
    LogoVarInTree = source.LogoVarInTree;
    ShowBoxes = source.ShowBoxes;
    UnifiedLanguageDisplay = source.UnifiedLanguageDisplay;
    JobAutoRefresh = source.JobAutoRefresh;
    NoTablePlaceholderExpansion = source.NoTablePlaceholderExpansion;
    ThumbSize = source.ThumbSize;
    ListThumbSize = source.ListThumbSize;
    BoxMaxSizeSet = source.BoxMaxSizeSet;
    BoxMaxSize = source.BoxMaxSize;
    UpdateImagesBeforeUI = source.UpdateImagesBeforeUI;
    PrintOriginals = source.PrintOriginals;
    ScaleImages = source.ScaleImages;
    KeywordLanguage = source.KeywordLanguage;
    FieldLanguage = source.FieldLanguage;
    LanguageCode = source.LanguageCode;
    ServiceURL = source.ServiceURL;
    CheckoutPath = source.CheckoutPath;
    CachePath = source.CachePath;
    FileAccessIndex = source.FileAccessIndex;
    AdaptComponentFlag = source.AdaptComponentFlag;
    AdaptComponentType = source.AdaptComponentType;
    ShowCompSettingDlg = source.ShowCompSettingDlg;
    SavePrintSettings = source.SavePrintSettings;
    SaveDocumentSettings = source.SaveDocumentSettings;
    DeleteLocalSettings = source.DeleteLocalSettings;
    ShowScripts = source.ShowScripts;
    PreviewFont = source.PreviewFont;
    PreviewFontSize = source.PreviewFontSize;
    TempDirectory = source.TempDirectory;
    PaletteSet = source.PaletteSet;
    for (int32_t i = 0; i < kHighlightCount; ++i) {
        HighlightModes[i] = source.HighlightModes[i];
        HighlightColors[i] = source.HighlightColors[i];
    }
    KeepCache = source.KeepCache;
    AllowLocalConfig = source.AllowLocalConfig;
    EnlargeOversetAutomaticComponents = source.EnlargeOversetAutomaticComponents;
    ReduceLoad = source.ReduceLoad;
    // The lists last: a failed copy is reported, and every plain field is already taken.
    int32_t rc = FileAccessList.CopyFrom(source.FileAccessList);
    // The first failure ends the chain: if PaletteSets cannot be copied, ChangeNotification is not
    // tried, while the fields above already hold the source's values.
    if (rc == 0)
        rc = PaletteSets.CopyFrom(source.PaletteSets);
    if (rc == 0)
        rc = ChangeNotification.CopyFrom(source.ChangeNotification);
    return rc;
}

// Without an INI the fields stay as they are and the result is 0. With one, an error code can come
// only from the ChangeNotification fields at the end.
int32_t ConfigData::Read(IModuleApp *app, ZTConfig *ini) {
    if (!ini)
        return 0;
    for (int32_t i = 0; i < kHighlightCount; ++i) {
        const HighlightKeys &keys = kHighlightKeys[i];
        ini->m_section = keys.section;
        // Missing keys give components and a mode of 0, not the colours and modes of Reset.
        HighlightColors[i].SetRed(Long(*ini, keys.red, 0));
        HighlightColors[i].SetGreen(Long(*ini, keys.green, 0));
        HighlightColors[i].SetBlue(Long(*ini, keys.blue, 0));
        HighlightModes[i] = static_cast<int16_t>(Long(*ini, keys.mode, 0));
    }

    ini->m_section = "Placement";
    AutoPlacement = Flag(*ini, "Auto", 0);

    ini->m_section = "General";
    ini->GetString("ServiceURL", ServiceURL, "");
    ReadPath(*ini, "TempDirectory", TempDirectory);
    ReadPath(*ini, "CachePath", CachePath);
    // Not clamped: the cast keeps the low 16 bits, so 70000 becomes 4464.
    KeepCache = static_cast<uint16_t>(Long(*ini, "KeepCache", 100));
    JNI_MemorySize = Long(*ini, "JNI_MemorySize", 0);
    // Clamped while still 32 bits wide, so the cast cannot alter the number: 20 becomes 50 and 300
    // becomes 250.
    ThumbSize = static_cast<int16_t>(Clamped(Long(*ini, "ThumbSize", 100), 50, 250));
    ListThumbSize = static_cast<int16_t>(Clamped(Long(*ini, "ListThumbSize", 20), 10, 200));
    LogoVarInTree = Flag(*ini, "LogoVarInTree", 1);
    // Languages other than 2 and 4 count as 3, so 1 or 7 gives 3; without an application it is 2.
    // The result stands in for language settings the INI lacks.
    int32_t uiLanguage = app ? app->GetLanguage() : 2;
    if (uiLanguage != 2 && uiLanguage != 4)
        uiLanguage = 3;
    // A missing key reads as -1. The flag records that before the interface language replaces the
    // marker.
    FieldLanguage = Long(*ini, "FieldLanguage", -1);
    FieldLanguageSet = FieldLanguage != -1 ? 1 : 0;
    if (!FieldLanguageSet)
        FieldLanguage = uiLanguage;
    // Here 0 is the marker, so a stored 0 also counts as not set.
    LanguageCode = Long(*ini, "ZTLanguageCode", 0);
    LanguageCodeSet = LanguageCode != 0 ? 1 : 0;
    if (!LanguageCodeSet)
        LanguageCode = uiLanguage;
    // The sets are gathered in a local list before PaletteSets is touched. An entry with key 0 is
    // left out but the numbers after it are still read, so keys 7, 0, 9 give two sets. A failed
    // Add ends the loop, and the sets gathered until then are used.
    LBArray2 sets;
    const int32_t count = Long(*ini, "PaletteSetCount", 0);
    for (int32_t n = 1; n <= count; ++n) {
        const int32_t key = Long(*ini, Numbered("PaletteSetKey", n).c_str(), 0);
        if (key == 0)
            continue;
        ZTString name;
        ini->GetString(Numbered("PaletteSetName", n).c_str(), name, "");
        if (sets.Add(ZTWStringFromUTF8(name), key) != 0)
            break;
    }
    ZTDiscard(PaletteSets.CopyFrom(sets), "a list that could not be copied keeps the sets read before");
    PaletteSet = Long(*ini, "PaletteSet", 0);
    JobAutoRefresh = static_cast<int16_t>(Long(*ini, "JobAutoRefresh", 0));
    AdaptComponentFlag = static_cast<int16_t>(Long(*ini, "AdaptComponentFlag", 0));
    AdaptComponentType = static_cast<int16_t>(Long(*ini, "AdaptComponentType", 4));
    ShowCompSettingDlg = Flag(*ini, "ShowCompSettingDlg", 1);
    ZTString font;
    ini->GetString("PreviewFont", font, "Helvetica");
    // The font name goes through the 8-bit code page, not UTF-8 like the paths and palette names;
    // Write has to convert it the same way.
    PreviewFont = ZTStringToWide(font, kCodePage);
    PreviewFontSize = Long(*ini, "PreviewFontSize", 10);

    ini->m_section = "Images";
    UpdateImagesBeforeUI = Flag(*ini, "UpdateImagesBeforeUI", 0);
    PrintOriginals = Flag(*ini, "PrintOriginals", 0);
    // With PrintOriginals off, ScaleImages keeps the value it had, which is 0 after Reset.
    if (PrintOriginals)
        ScaleImages = Flag(*ini, "ScaleImages", 0);
    ReadPath(*ini, "CheckoutPath", CheckoutPath);
    KeywordLanguage = Long(*ini, "KeywordLanguage", uiLanguage);
    BoxMaxSizeSet = Flag(*ini, "BoxMaxSizeSet", 0);
    ini->GetString("BoxMaxSize", BoxMaxSize, "300.0");
    ReduceLoad = Flag(*ini, "ReduceLoad", 0);

    ini->m_section = "Overflow";
    ShowBoxes = Flag(*ini, "ShowBoxes", 0);
    EnlargeOversetAutomaticComponents = Flag(*ini, "EnlargeOversetAutomaticComponents", 0);

    ini->m_section = "Script";
    ShowScripts = Flag(*ini, "ShowScripts", 0);

    ini->m_section = "ChangeNotification";
    // When this is off, ChangeNotification keeps its content. When it is on, the cast below passes
    // null for a null app or one that is not a VeskLayoutAppImpl.
    AllowLocalConfig = Flag(*ini, "AllowLocalConfig", 0);
    // The user's own selection of watched fields lives in the same section.
    if (AllowLocalConfig)
        return ChangeNotification.ReadIni(ini, dynamic_cast<VeskLayoutAppImpl *>(app));
    return 0;
}

// Returns 0 without an INI, although nothing is stored. TempDirectory and JNI_MemorySize are read
// but not written here, so the INI keeps its own values.
int32_t ConfigData::Write(IModuleApp *app, ZTConfig *ini) const {
    (void)app;
    if (!ini)
        return 0;
    IniWrites written;
    for (int32_t i = 0; i < kHighlightCount; ++i) {
        const HighlightKeys &keys = kHighlightKeys[i];
        ini->m_section = keys.section;
        written.Ok(ini->SetLong(keys.red, ComponentText(HighlightColors[i].GetRed())));
        written.Ok(ini->SetLong(keys.green, ComponentText(HighlightColors[i].GetGreen())));
        written.Ok(ini->SetLong(keys.blue, ComponentText(HighlightColors[i].GetBlue())));
        written.Ok(ini->SetLong(keys.mode, HighlightModes[i]));
    }

    ini->m_section = "Placement";
    written.Ok(ini->SetBool("Auto", AutoPlacement));

    ini->m_section = "General";
    written.Ok(ini->SetString("ServiceURL", ServiceURL.GetText()));
    written.Ok(WritePath(*ini, "CachePath", CachePath));
    written.Ok(ini->SetLong("KeepCache", KeepCache));
    written.Ok(ini->SetLong("FieldLanguage", FieldLanguage));
    written.Ok(ini->SetLong("ZTLanguageCode", LanguageCode));
    written.Ok(ini->SetLong("PaletteSet", PaletteSet));
    // Every entry the INI listed goes first, so that a shorter list leaves none behind.
    for (int32_t n = Long(*ini, "PaletteSetCount", 0); n >= 1; --n) {
        written.Ok(ini->SetString(Numbered("PaletteSetName", n).c_str(), ""));
        written.Ok(ini->SetString(Numbered("PaletteSetKey", n).c_str(), ""));
    }
    // The loop above needs the old count, so it must run before this line replaces it. Going from
    // 5 sets to 3 empties entries 5 to 1 and then fills 1 to 3, so 4 and 5 stay empty.
    written.Ok(ini->SetLong("PaletteSetCount", PaletteSets.GetCount()));
    for (int32_t i = 0; i < PaletteSets.GetCount(); ++i) {
        const ZTWString *name = PaletteSets.GetTextAt(i);
        // List positions from 0 become entry numbers from 1. The UTF-8 text is a temporary that
        // lives to the end of this statement, so the pointer from GetText holds during the call.
        written.Ok(
            ini->SetString(Numbered("PaletteSetName", i + 1).c_str(), name ? ZTWStringToUTF8(*name).GetText() : ""));
        written.Ok(ini->SetLong(Numbered("PaletteSetKey", i + 1).c_str(), PaletteSets.GetKeyAt(i)));
    }
    written.Ok(ini->SetLong("ThumbSize", ThumbSize));
    written.Ok(ini->SetLong("ListThumbSize", ListThumbSize));
    written.Ok(ini->SetBool("LogoVarInTree", LogoVarInTree));
    written.Ok(ini->SetLong("JobAutoRefresh", JobAutoRefresh));
    written.Ok(ini->SetLong("AdaptComponentFlag", AdaptComponentFlag));
    written.Ok(ini->SetLong("AdaptComponentType", AdaptComponentType));
    written.Ok(ini->SetBool("ShowCompSettingDlg", ShowCompSettingDlg));
    written.Ok(ini->SetString("PreviewFont", ZTWideToString(PreviewFont, kCodePage).GetText()));
    written.Ok(ini->SetLong("PreviewFontSize", PreviewFontSize));

    ini->m_section = "Images";
    written.Ok(ini->SetBool("UpdateImagesBeforeUI", UpdateImagesBeforeUI));
    written.Ok(ini->SetBool("PrintOriginals", PrintOriginals));
    written.Ok(ini->SetBool("ScaleImages", ScaleImages));
    written.Ok(WritePath(*ini, "CheckoutPath", CheckoutPath));
    written.Ok(ini->SetLong("KeywordLanguage", KeywordLanguage));
    written.Ok(ini->SetBool("BoxMaxSizeSet", BoxMaxSizeSet));
    written.Ok(ini->SetString("BoxMaxSize", BoxMaxSize.GetText()));
    written.Ok(ini->SetBool("ReduceLoad", ReduceLoad));

    ini->m_section = "Overflow";
    written.Ok(ini->SetBool("ShowBoxes", ShowBoxes));
    written.Ok(ini->SetBool("EnlargeOversetAutomaticComponents", EnlargeOversetAutomaticComponents));

    ini->m_section = "Script";
    written.Ok(ini->SetBool("ShowScripts", ShowScripts));

    ini->m_section = "ChangeNotification";
    written.Ok(ini->SetBool("AllowLocalConfig", AllowLocalConfig));
    // A failure here returns its own code at once, ahead of any failure collected in written. With
    // the flag off, WriteIni is not called and the stored selection is left alone.
    if (AllowLocalConfig)
        if (const int32_t rc = ChangeNotification.WriteIni(ini))
            return rc;
    return written.Result();
}
