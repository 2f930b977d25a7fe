// The settings dialog's General, Folder and Asset tabs. Each shows fields of the dialog's working
// copy and stores its controls back into it when the dialog confirms.
#pragma once

#include "base/core/container/LBArray2.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class ConfigData;
class DlgConfig;
class IxCheckBox;
class IxEdit;
class IxPopup;

// The shared base: the working copy the tab edits.
class PalConfigTab : public IxPallete {
public:
    PalConfigTab(int32_t windowId, int32_t resourceId, int32_t ownerId = inid::kWindowDlgConfig);
    // 0x70002 without a record.
    [[nodiscard]] int32_t SetConfigData(ConfigData *data);

protected:
    ConfigData *m_data = nullptr;
};

class PalConfigGeneral : public PalConfigTab {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalConfigGeneral;
    static constexpr int32_t kResourceId = 30011;
    static constexpr int32_t kServiceUrl = 0xAD542;
    static constexpr int32_t kAutoPlacement = 0xAD525;
    static constexpr int32_t kLogoVarInTree = 0xAD526;
    static constexpr int32_t kShowBoxes = 0xAD527;
    static constexpr int32_t kUnifiedLanguage = 0xAD528;
    static constexpr int32_t kAutoRefresh = 0xAD529;
    static constexpr int32_t kRefreshCycle = 0xAD52B;
    static constexpr int32_t kNoTableExpansion = 0xAD52C;
    static constexpr int32_t kSaveDocumentSettings = 0xAD52F;
    static constexpr int32_t kSavePrintSettings = 0xAD530;
    static constexpr int32_t kDeleteLocalSettings = 0xAD53B;
    static constexpr int32_t kShowScripts = 0xAD53C;
    static constexpr int32_t kFieldLanguage = 0xAD53E;
    static constexpr int32_t kPerspective = 0xAD540;

    explicit PalConfigGeneral(DlgConfig &dialog);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void StoreSettings();
    ZTWString GetClassName() override { return ZTWString(u"PalConfigGeneral"); }

    // The text language of a language-table key: 2 for a locale holding "de", 4 for "fr", else 3.
    [[nodiscard]] int32_t GetLanguageCode(int32_t languageKey) const;

private:
    IxCheckBox *Box(int32_t id) const;

    DlgConfig &m_dialog;
    IxEdit *m_url = nullptr;
    IxEdit *m_cycle = nullptr;
    IxPopup *m_languages = nullptr;
    IxPopup *m_perspectives = nullptr;
};

class PalConfigFolder : public PalConfigTab {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalConfigFolder;
    static constexpr int32_t kResourceId = 30012;
    static constexpr int32_t kFileAccess = 0xAD552;
    static constexpr int32_t kCachePath = 0xAD553;
    static constexpr int32_t kChooseCache = 0xAD554;
    static constexpr int32_t kCheckoutPath = 0xAD54D;
    static constexpr int32_t kChooseCheckout = 0xAD54E;

    PalConfigFolder();

    void CreateControls() override;
    void InitControls() override;
    void UpdateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void StoreSettings();
    ZTWString GetClassName() override { return ZTWString(u"PalConfigFolder"); }

private:
    void Choose(IxEdit *field);

    IxPopup *m_access = nullptr;
    IxEdit *m_cache = nullptr;
    IxEdit *m_checkout = nullptr;
};

class PalConfigImage : public PalConfigTab {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalConfigImage;
    static constexpr int32_t kResourceId = 30013;
    static constexpr int32_t kUpdateBeforePrint = 0xAD51D;
    static constexpr int32_t kPrintOriginals = 0xAD511;
    static constexpr int32_t kScaleImages = 0xAD512;
    static constexpr int32_t kThumbSize = 0xAD516;
    static constexpr int32_t kListThumbSize = 0xAD519;
    static constexpr int32_t kKeywordLanguage = 0xAD51C;
    static constexpr int32_t kBoxMaxSizeSet = 0xAD51E;
    static constexpr int32_t kBoxMaxSize = 0xAD51F;
    static constexpr int32_t kUnit = 0xAD520;
    static constexpr int32_t kReduceLoad = 0xAD521;
    // The image browser, told of a new keyword language.
    static constexpr int32_t kImageBrowserId = inid::kWindowPalImageBrowser;

    explicit PalConfigImage(DlgConfig &dialog);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void StoreSettings();
    ZTWString GetClassName() override { return ZTWString(u"PalConfigImage"); }

private:
    IxCheckBox *Box(int32_t id) const;
    // The size field's number ("," read as "."), or the text converted from the shown unit to
    // another, with three decimals.
    ZTWString SizeText() const;

    DlgConfig &m_dialog;
    IxEdit *m_thumb = nullptr;
    IxEdit *m_listThumb = nullptr;
    IxEdit *m_boxSize = nullptr;
    IxPopup *m_keywords = nullptr;
    IxPopup *m_unit = nullptr;
    int32_t m_shownUnit = 2;
};

// The Components tab: how adapting component variants aligns and what creating a component shows.
class PalConfigComps : public PalConfigTab {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalConfigComps;
    static constexpr int32_t kResourceId = 30016;
    static constexpr int32_t kAdaptAll = 0xAD578;
    static constexpr int32_t kAdaptUnplaced = 0xAD579;
    static constexpr int32_t kAdaptType = 0xAD58B;
    static constexpr int32_t kShowDialog = 0xAD57E;
    static constexpr int32_t kPreviewFont = 0xAD587;
    static constexpr int32_t kPreviewFontSize = 0xAD589;
    // The bits of the flag word: all components of the document, unplaced ones too.
    static constexpr int16_t kFlagAll = 1;
    static constexpr int16_t kFlagUnplaced = 4;

    explicit PalConfigComps(DlgConfig &dialog);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void StoreSettings();
    ZTWString GetClassName() override { return ZTWString(u"PalConfigComps"); }

    // The adapt types in their order (4, 5, 6, 1, 7) with their names; 0 or the first error.
    [[nodiscard]] int32_t FillAdaptTypes(LBArray2 &types) const;

private:
    IxCheckBox *Box(int32_t id) const;

    DlgConfig &m_dialog;
    IxPopup *m_types = nullptr;
    IxPopup *m_fonts = nullptr;
    IxEdit *m_fontSize = nullptr;
    int16_t m_flags = 0;
    int16_t m_type = 4;
    LBArray2 m_typeList;
    LBArray2 m_fontList;
};
