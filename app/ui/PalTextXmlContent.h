// "Text content as XML": the interchange XML of the text selected in the front document, read on
// the button's press into a multi-line field, for those who check what a story holds.
#pragma once

#include "app/core/ModVeskLayoutAppUIHost.h"
#include "app/ui/PalBasePalette.h"
#include "data/views/PalTextXmlContent.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxEdit;
class IxImageButton;
class VeskLayoutAppImpl;

class PalTextXmlContent : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalTextXmlContent;
    static constexpr int32_t kResourceId = view_pal_text_xml_content::kView;
    static constexpr int32_t kParentWindowId = 4017;
    static constexpr int32_t kConfigId = 75;
    static constexpr int32_t kTitleTextId = (257 << 16) | 1;

    explicit PalTextXmlContent(IModuleApp &app);
    ~PalTextXmlContent() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void GetSizeLimits() override;
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalTextXmlContent"); }

    // The selected range (from the story's start with a caret) as XML in the field; nothing
    // without a front document, the text tool's kind or a text selection. The first error.
    [[nodiscard]] int32_t ShowXml();
    // The field's text, empty before the controls exist.
    ZTWString GetXmlText() const;

private:
    IxImageButton *m_button = nullptr;
    IxEdit *m_text = nullptr;
};

// Makes the palette for the application's palette step; 0 or 0x70019.
[[nodiscard]] int32_t CreateTextXmlContentPalette(VeskLayoutAppImpl &app);
// The palettes of the application's palette step that the common user interface makes.
ModVeskLayoutAppUIPalettes CommonUiPalettes();
