// Before a contact sheet is printed: the raster of images per page, the page size, the
// orientation and whether the originals are placed, with a one-page preview of the grid. The
// dialog prints nothing; the caller reads the four choices after OK.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "data/views/PrintImages.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/pictures/PictDialogHooks.h"
#include "modules/picturesui/dialogs/PrintImagesChoices.h"

#include <cstdint>

class IxButton;
class IxCheckBox;
class IxPopup;
class IxPrimitiveView;
class IxRadioGroup;
class IxStaticText;

class DlgPrintImages : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgPrintImages;
    static constexpr int32_t kResourceId = view_print_images::kView;
    static constexpr int32_t kTitleText = (183 << 16) | 1;

    DlgPrintImages();
    ~DlgPrintImages() override;

    virtual void SetImageKeys(const ZTKeyArr &keys);
    virtual void SetOptions(int32_t rasterSize, int32_t pageSize, int32_t portrait, int32_t originals);
    virtual void GetOptions(int32_t &rasterSize, int32_t &pageSize, int32_t &portrait, int32_t &originals) const;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgPrintImages"); }

private:
    // Selects the popups' entries and the orientation button of the current choice.
    void ShowChoice();
    [[nodiscard]] int32_t DrawPreview();

    IxPopup *m_rasterPopup = nullptr;
    IxPopup *m_pagePopup = nullptr;
    IxRadioGroup *m_orientation = nullptr;
    IxCheckBox *m_originals = nullptr;
    IxPrimitiveView *m_preview = nullptr;
    IxStaticText *m_rasterLabel = nullptr;
    IxStaticText *m_pageLabel = nullptr;
    IxButton *m_ok = nullptr;
    IxButton *m_cancel = nullptr;
    LBArray2 m_rasters;
    LBArray2 m_pages;
    vesk::modPict::PrintImagesChoice m_choice;
    ZTKeyArr m_imageKeys;
};

// The print dialog as the pictures module runs it through its hook.
DlgPrintImagesHook PrintImagesDialogRoutines();
