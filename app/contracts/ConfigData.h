// The user's local settings of the layout client, one record owned by the configuration module
// (module id 1013): highlights, thumbnails, folders, languages, component adaptation, palette
// sets and a few switches, kept in the INI file; plus the file-access list of the central
// configuration and the connection's entry in it, which live only for the run. The settings
// dialog edits a working copy and copies it back.
#pragma once

#include "app/contracts/ChangeNotificationSettings.h"
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "ix/objects/IxRgbColor.h"

#include <cstdint>

class IModuleApp;
class ZTConfig;

class ConfigData {
public:
    // The four highlights, in the order of their INI sections.
    enum Highlight : int32_t { kFields = 0, kInternet = 1, kTable = 2, kSpell = 3, kHighlightCount = 4 };
    // Highlight modes; any other value shows as none.
    static constexpr int16_t kModeNone = 0;
    static constexpr int16_t kModeUnderline = 1;
    static constexpr int16_t kModeFrame = 5;

    ConfigData() { Reset(); }
    ConfigData(const ConfigData &) = delete;
    ConfigData &operator=(const ConfigData &) = delete;
    virtual ~ConfigData() = default;

    // The reset values: not those of an empty INI, which Read gives.
    void Reset();
    // Every field but FieldLanguageSet, LanguageCodeSet and JNI_MemorySize; 0, or the first
    // failure of copying a list (the copy is then incomplete).
    [[nodiscard]] int32_t CopyFrom(const ConfigData &source);
    // Fills the record from the INI; the user-interface language of the application (2 without
    // one) stands in for missing languages. 0, or the code of reading the local change-notification
    // selection. Nothing without an INI.
    [[nodiscard]] int32_t Read(IModuleApp *app, ZTConfig *ini);
    // Writes the stored fields into the INI; 0, or the code of writing the change-notification
    // selection. Nothing without an INI.
    [[nodiscard]] int32_t Write(IModuleApp *app, ZTConfig *ini) const;

    int32_t AutoPlacement = 0;
    int32_t LogoVarInTree = 0;
    int32_t ShowBoxes = 0;
    int32_t UnifiedLanguageDisplay = 0;
    // Seconds between refreshes of the job list; 0 off.
    int16_t JobAutoRefresh = 0;
    int32_t NoTablePlaceholderExpansion = 0;
    int16_t ThumbSize = 50;
    int16_t ListThumbSize = 10;
    int32_t BoxMaxSizeSet = 0;
    // Points, as decimal text.
    ZTString BoxMaxSize;
    int32_t UpdateImagesBeforeUI = 0;
    int32_t PrintOriginals = 0;
    int32_t ScaleImages = 0;
    int32_t KeywordLanguage = 0;
    int32_t FieldLanguage = 0;
    int32_t FieldLanguageSet = 0;
    // 2 German, 3 English, 4 French.
    int32_t LanguageCode = 0;
    int32_t LanguageCodeSet = 0;
    // Where the database configuration is fetched from.
    ZTString ServiceURL;
    ZTWPath CheckoutPath;
    ZTWPath CachePath;
    // Index in FileAccessList of the connection's file access; -1 none.
    int16_t FileAccessIndex = -1;
    // (name, 1-based position in the central configuration), sorted by name without case.
    LBArray2 FileAccessList;
    // Bit 1: every component of the document; bit 4: unplaced ones too.
    int16_t AdaptComponentFlag = 0;
    int16_t AdaptComponentType = 4;
    int32_t ShowCompSettingDlg = 0;
    int32_t SavePrintSettings = 0;
    int32_t SaveDocumentSettings = 0;
    int32_t DeleteLocalSettings = 0;
    int32_t ShowScripts = 0;
    ZTWString PreviewFont;
    int32_t PreviewFontSize = 10;
    // Read only: the application keeps its thumbnail store and file cache below it.
    ZTWPath TempDirectory;
    int32_t PaletteSet = 0;
    // (name, key) of the user's palette sets.
    LBArray2 PaletteSets;
    int16_t HighlightModes[kHighlightCount] = {};
    // Read only: the Java VM's memory.
    int32_t JNI_MemorySize = 0;
    // Newest files the local file cache keeps; a 16-bit value.
    int32_t KeepCache = 0;
    IxRgbColor HighlightColors[kHighlightCount];
    int32_t AllowLocalConfig = 0;
    // The local change-notification selection; meaningful while AllowLocalConfig is set.
    ChangeNotificationSettings ChangeNotification;
    int32_t EnlargeOversetAutomaticComponents = 0;
    int32_t ReduceLoad = 0;
};
