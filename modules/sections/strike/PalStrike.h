// The strikes palette: how the next strike looks (direction, colour, shade, width and the offsets
// at the top and bottom) and the buttons that put strikes over the selection and take them out.
// The colours are the front document's swatches; the values are kept per user under "PalStrike".
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalStrike.h"
#include "host/values/InPlugInIds.h"
#include "host/values/records/StrikeMark.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class IxEdit;
class IxImageButton;
class IxPopup;
class IxStaticText;
class IModuleApp;
class ZTWConfig;

class PalStrike : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalStrike;
    static constexpr int32_t kResourceId = view_pal_strike::kView;
    static constexpr int32_t kParentWindowId = 4011;
    static constexpr int32_t kTitleTextId = 0xEC0001;
    static constexpr int32_t kConfigId = 44;
    static constexpr int32_t kBlackText = 0x606D8;
    static constexpr int32_t kNoneText = 0x606D9;
    static constexpr int32_t kPaperText = 0x606DA;
    static constexpr int32_t kRegistrationText = 0x606DB;

    explicit PalStrike(IModuleApp &app);
    ~PalStrike() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    // The button bar from the palette configuration; the two popups start 5 right of the
    // direction label and end 5 before the palette's right edge.
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    void UpdateControls() override { UpdateButtons(); }
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalStrike"); }

    // The directions again, and when that worked the colours of the front document; also when
    // the user-interface language changed.
    [[nodiscard]] int32_t RefillLists();
    [[nodiscard]] int32_t FillDirections();
    // The front document's swatches without [None] and [Registration]; empty without one.
    [[nodiscard]] int32_t FillColors(const ZTWString &name);
    // Takes [None] and [Registration] out of the shown list, with the host names of the same keys.
    static void DropUnpickable(LBArray2 &shown, LBArray2 &names);

    // The show hook and the selection messages: another front document refills the colours; the
    // refresh shows the values again, the selection takes over a strike it starts in. Both then
    // decide the buttons. Nothing while hidden.
    [[nodiscard]] int32_t Refresh();
    [[nodiscard]] int32_t UpdateFromSelection();
    // At most one of the buttons shows: Remove Strike inside a strike, Strike over a text range
    // or over cells with text.
    void UpdateButtons();
    // Over the selected text, else over each selected cell with text; nothing without a front
    // document or outside the text tool. The first error.
    [[nodiscard]] int32_t ApplyStrike();
    [[nodiscard]] int32_t RemoveStrike();

    void SelectDirection(int32_t direction);
    // The swatch's host name: "Black" and "Paper" select their bracketed entries.
    void SelectColor(const ZTWString &name);
    void SetShade(double value);
    void SetWidth(double value);
    void SetOffsetAbove(double value);
    void SetOffsetBelow(double value);

    // The name a strike stores for the shown colour: the bracketed black and paper as "Black" and
    // "Paper", whatever the language shows; every other name as shown.
    static ZTWString StoredColorName(const ZTWString &shown);
    // Six decimals with trailing zeros and then a trailing point removed, then the unit.
    static ZTWString ValueText(double value, const char16_t *unit);
    // A decimal text with '.' as the point; 0 for a text that is no number.
    static double ParseDecimal(const ZTWString &text);

    int32_t GetDirection() const { return m_direction; }
    const ZTWString &GetColor() const { return m_color; }
    const ZTWString &GetColorName() const { return m_colorName; }
    double GetShade() const { return m_shade; }
    double GetWidth() const { return m_width; }
    double GetOffsetAbove() const { return m_offsetAbove; }
    double GetOffsetBelow() const { return m_offsetBelow; }
    const LBArray2 &GetShownColors() const { return m_colors; }
    const LBArray2 &GetDirections() const { return m_directions; }

private:
    // The strike found from the position in the story, with its start; 0 for none.
    [[nodiscard]] static int32_t StrikeFrom(const IxUIDRef &story, int32_t position, int32_t &start, StrikeMark &mark);
    [[nodiscard]] int32_t RunOnSelection(int32_t remove);
    [[nodiscard]] static int32_t IndexOfKey(const LBArray2 &list, int32_t key);
    [[nodiscard]] static int32_t IndexOfText(const LBArray2 &list, const ZTWString &text);
    double EditValue(int32_t widgetId) const;
    void ShowValue(IxEdit *edit, const ZTWString &text);

    IxImageButton *m_strikeButton = nullptr;
    IxImageButton *m_removeButton = nullptr;
    IxPopup *m_directionPopup = nullptr;
    IxPopup *m_colorPopup = nullptr;
    IxStaticText *m_labels[6] = {};
    IxEdit *m_shadeEdit = nullptr;
    IxEdit *m_widthEdit = nullptr;
    IxEdit *m_offsetAboveEdit = nullptr;
    IxEdit *m_offsetBelowEdit = nullptr;
    LBArray2 m_directions;
    LBArray2 m_colors;
    LBArray2 m_colorNames;
    IxUIDRef m_document;
    int32_t m_direction = 2;
    ZTWString m_color;
    ZTWString m_colorName;
    double m_shade = 1;
    double m_width = 1;
    double m_offsetAbove = 0;
    double m_offsetBelow = 0;
};
