// The ten preview palettes: a component's text, or a bitmap (a component's stored thumbnail, an
// image), each palette keeping what it shows so that a caller reuses the one already showing an
// object and otherwise takes the next in turn.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalPreview1.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxEdit;
class IxImageButton;
class IxImageView;
class IxPopup;
class IModuleApp;
class VeskLayoutAppImpl;
class ZTBitMapRef;
class komKeyObj;
class proKeyObj;

class PalPreview : public IxPallete {
public:
    static constexpr int32_t kCount = 10;
    static constexpr int32_t kFirstWindowId = inid::kWindowPalPreviewFirst;
    static constexpr int32_t kFirstResourceId = view_pal_preview1::kView;
    static constexpr int32_t kParentWindowId = 4015;
    static constexpr int32_t kFirstConfigId = 1000;
    // The ten views give their controls the same ids.
    static constexpr int32_t kImage = view_pal_preview1::kImage;
    static constexpr int32_t kText = view_pal_preview1::kText;
    static constexpr int32_t kVariants = view_pal_preview1::kVariants;
    static constexpr int32_t kPrevious = view_pal_preview1::kPrevious;
    static constexpr int32_t kNext = view_pal_preview1::kNext;
    static constexpr int32_t kOpen = view_pal_preview1::kOpen;
    // What is shown: a component.
    static constexpr int16_t kComponent = 1;
    // The caller shows an element's component.
    static constexpr int16_t kElementSource = 3;
    // A bitmap is fitted into this size.
    static constexpr int32_t kLargestWidth = 1000;
    static constexpr int32_t kLargestHeight = 600;

    PalPreview(IModuleApp &app, int32_t number);
    ~PalPreview() override;

    void CreateControls() override;
    void InitControls() override;
    void OnResize(int32_t width, int32_t height) override;
    // 40 x 40 to 2500 x 1000.
    void GetSizeLimits() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    // Shown again: the title of what it shows.
    void OnActivate() override;
    ZTWString GetClassName() override { return ZTWString(u"PalPreview"); }

    // The project variants in which the component exists in the popup, then the component.
    [[nodiscard]] int32_t ShowElementComponent(const proKeyObj &element, const komKeyObj &component);
    // A text or copy-text box component (a layout with Shift or Control held) by the texts of its
    // stored layout, else its stored thumbnail at its own size.
    [[nodiscard]] int32_t ShowComponent(const komKeyObj &component);
    [[nodiscard]] int32_t ShowText(int32_t firstKey, int32_t secondKey, int16_t kind, const ZTWString &text);
    // width and height of 1 and more give the size, else the bitmap's own.
    [[nodiscard]] int32_t ShowBitmap(int32_t firstKey, int32_t secondKey, int16_t kind, const ZTBitMapRef &bitmap,
                                     const ZTWString &title, int32_t width, int32_t height);
    // An image of the pictures module: its preview bitmap under its name.
    [[nodiscard]] int32_t ShowImage(int32_t key, int16_t kind);
    // The keys previous and next step through; the one at the index (0 when negative) is shown.
    [[nodiscard]] int32_t SetImageList(const ZTKeyArr &keys, int32_t index, int16_t kind, int16_t source);
    void Clear();

    // The size a bitmap is shown at: fitted into 1000 x 600 keeping its proportions, and one
    // more each way when that is the size remembered from the last bitmap.
    static void FitSize(int32_t width, int32_t height, int32_t rememberedWidth, int32_t rememberedHeight,
                        int32_t &outWidth, int32_t &outHeight);
    // The size the palette takes for a fitted size: within its size limits.
    void LimitSize(int32_t &width, int32_t &height);

    int32_t GetNumber() const { return m_number; }
    int32_t GetFirstKey() const { return m_firstKey; }
    int32_t GetSecondKey() const { return m_secondKey; }
    int16_t GetShownKind() const { return m_kind; }
    const ZTWString &GetShownTitle() const { return m_title; }
    void GetRememberedSize(int32_t &width, int32_t &height) const;
    const LBArray2 &GetVariantEntries() const { return m_entries; }
    ZTWString GetShownText() const;
    const ZTKeyArr &GetImageKeys() const { return m_imageKeys; }
    int32_t GetCurrentIndex() const { return m_current; }
    int16_t GetSource() const { return m_source; }

private:
    void ShowIfHidden(bool &wasHidden);
    void HideAgain(bool wasHidden, int32_t rc);
    void ShowPopupIfSeveral();
    void SetShownTitle(const ZTWString &title);
    [[nodiscard]] int32_t StepImage(int32_t step);
    [[nodiscard]] int32_t OpenShown();
    // Whether what is shown is the picture component ShowComponent last read.
    bool ShowsPictureComponent() const;

    IModuleApp &m_app;
    int32_t m_number;
    IxImageView *m_image = nullptr;
    IxEdit *m_text = nullptr;
    IxPopup *m_variants = nullptr;
    IxImageButton *m_previous = nullptr;
    IxImageButton *m_next = nullptr;
    IxImageButton *m_open = nullptr;
    LBArray2 m_entries;
    int32_t m_width = 0;
    int32_t m_height = 0;
    ZTWString m_title;
    int32_t m_firstKey = 0;
    int32_t m_secondKey = 0;
    int16_t m_kind = 0;
    int16_t m_source = 0;
    ZTKeyArr m_imageKeys;
    int32_t m_current = -1;
    // The component ShowComponent last showed, as it read it (from the session or its kom row):
    // its keys, type and image key.
    int32_t m_componentKey = 0;
    int32_t m_componentVariant = 0;
    int16_t m_componentType = 0;
    int32_t m_componentImage = 0;
};

// The palette that shows exactly this, or -1.
[[nodiscard]] int32_t FindPreviewShowing(int32_t firstKey, int32_t secondKey, int16_t kind);
// The palette that steps through exactly these keys (same order) with the kind, or -1.
[[nodiscard]] int32_t FindPreviewWithImages(const ZTKeyArr &keys, int16_t kind);
// The palette numbers in turn: 0, 1, ..., 9, 0, ...
[[nodiscard]] int32_t NextPreviewNumber();
// The palette of the number while the window manager holds it, else null.
PalPreview *FindPreview(int32_t number);
// For the application's palette step: makes palette number; 0 or 0x70019.
[[nodiscard]] int32_t CreatePreviewPalette(VeskLayoutAppImpl &app, int32_t number);
void ResetPreviewPalette(int32_t number);
