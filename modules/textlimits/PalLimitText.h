// "Limit Text": the selected text frame edited within its limit definition. Only the allowed
// paragraph styles, character styles, faces and special fonts are offered; the font at the text
// cursor is shown; position, size, angle and columns are shown and edited while the user may edit
// the frame. Follows the active document, the selection and the text selection.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalLimitText.h"
#include "host/values/InPlugInIds.h"
#include "host/values/records/LimitTextDefinition.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/window/BmpStore.h"

#include <cstdint>
#include <vector>

class IxEdit;
class IxImageButton;
class IxPopup;
class IxStaticText;
class IModLimit;
class IModuleApp;

class PalLimitText : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalLimitText;
    static constexpr int32_t kResourceId = view_pal_limit_text::kView;
    static constexpr int32_t kParentWindowId = 4014;
    static constexpr int32_t kTitleTextId = 0xFD0001;
    // The palette's entry in the palette set, by which a perspective shows or hides it.
    static constexpr int32_t kConfigId = 69;
    static constexpr int32_t kFaceButtons = 13;
    // The ten labels, in the order "P Style", "Ch Style", "Font", "S-Font", "X:" to "Cols:".
    static constexpr int32_t kLabels = 10;
    static constexpr int32_t kEditCommitted = 2;
    static constexpr int32_t kNoSpecialFontKey = -1;

    explicit PalLimitText(IModuleApp &app);
    ~PalLimitText() override;
    PalLimitText(const PalLimitText &) = delete;
    PalLimitText &operator=(const PalLimitText &) = delete;

    // The face bit of a face button (0 for button 0 and any other number).
    [[nodiscard]] static int32_t FaceBit(int32_t button);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalLimitText"); }

    // From the text-limit answers module; each answers 0 or an error for the caller to show.
    [[nodiscard]] int32_t LoadLimitSettings(IModuleApp *app);
    [[nodiscard]] int32_t ClearLimitSettings();
    [[nodiscard]] int32_t OnDocumentActivated(const IxUIDRef &document);
    [[nodiscard]] int32_t OnSelectionChanged(const IxUIDRef &item);
    [[nodiscard]] int32_t OnTextSelectionChanged(const IxUIDRef &frame, const IxUIDRef &story, int32_t start,
                                                 int32_t end);

    // Button 0 on when every mask is 0 (also for none), button n when every mask has its bit.
    void SetFaceStates(const std::vector<int32_t> &masks);

    int32_t limitOn = 0;
    int32_t docLimitActive = 0;
    int32_t hasDefinition = 0;
    int32_t mayEdit = 0;
    int32_t forbiddenMask = 0;
    LBArray2 paraStyles;
    LBArray2 charStyles;
    LBArray2 specialFonts;
    IxUIDRef currentItem;
    LimitTextDefinition definition;
    ZTWString currentParaStyle;
    int32_t faceStates[kFaceButtons] = {};

private:
    IModLimit *Module() const;
    void FillSpecialFonts();
    [[nodiscard]] int32_t LoadDefinitionForItem(const IxUIDRef &document, const IxUIDRef &item);
    void FillParagraphStyles();
    void FillCharacterStyles(const ZTWString &paragraphStyle);
    void EmptyEdits();
    [[nodiscard]] int32_t ShowGeometry(const IxUIDRef &item);
    [[nodiscard]] int32_t ApplyParagraphStyle(const ZTWString &name);
    [[nodiscard]] int32_t ApplyStyleName(const ZTWString &name);
    [[nodiscard]] int32_t ApplyFace(int32_t bit, int32_t value);
    // The one selected text frame with its story and range; 0 without exactly one.
    [[nodiscard]] int32_t SelectedTextFrame(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end) const;
    [[nodiscard]] int32_t ApplyFrameBounds();
    [[nodiscard]] int32_t ApplyAngle();
    [[nodiscard]] int32_t ApplyColumns();
    static void SelectEntry(IxPopup *popup, int32_t index);

    IModuleApp *m_settingsApp = nullptr;
    IxImageButton *m_tools[2] = {};
    IxImageButton *m_faces[kFaceButtons] = {};
    IxPopup *m_paraPopup = nullptr;
    IxPopup *m_charPopup = nullptr;
    IxStaticText *m_fontDisplay = nullptr;
    IxPopup *m_fontPopup = nullptr;
    IxEdit *m_edits[6] = {};
    IxStaticText *m_labels[kLabels] = {};
    BorrowedBitmaps m_bitmaps;
};
