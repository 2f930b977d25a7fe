// The settings dialog's General, Folder and Asset tabs. Each shows fields of the dialog's working
// copy and stores its controls back into it when the dialog confirms.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/PalConfigComps.h"
#include "data/views/PalConfigFolder.h"
#include "data/views/PalConfigGeneral.h"
#include "data/views/PalConfigImage.h"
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
    // A title text of 0 leaves the tab blank, titled by the settings dialog's list.
    PalConfigTab(int32_t windowId, int32_t resourceId, int32_t ownerId = inid::kWindowDlgConfig,
                 int32_t titleTextId = 0);
    // 0x70002 without a record.
    [[nodiscard]] int32_t SetConfigData(ConfigData *data);

protected:
    ConfigData *m_data = nullptr;
};

class PalConfigGeneral : public PalConfigTab {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalConfigGeneral;
    static constexpr int32_t kResourceId = view_pal_config_general::kView;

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
    static constexpr int32_t kResourceId = view_pal_config_folder::kView;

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
    static constexpr int32_t kResourceId = view_pal_config_image::kView;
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
    static constexpr int32_t kResourceId = view_pal_config_comps::kView;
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
