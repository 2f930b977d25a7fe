// "Edit image crops": one image with a rectangle for each selected image component; rectangles
// are added, duplicated, cleared and dropped, the image mirrored and its turn undone, and OK writes
// every crop back as a component. A save that fails keeps the dialog open with its message.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "data/views/CropComponent.h"
#include "datamodel/proData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/components/CropRectData.h"

#include <cstdint>

class DataModelFactory;
class IxImageView;
class IxListBox;
class IxPopup;
class IxStaticText;
class CropsListBoxData;
class ZTWConfig;

class DlgCropComponent : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgCropComponent;
    static constexpr int32_t kResourceId = view_crop_component::kView;
    static constexpr int32_t kTitleText = 0x970001;
    static constexpr int32_t kTextNewRow = 0x606B1;
    static constexpr int32_t kTextInfo = 0x606B3;
    static constexpr int32_t kTextOtherVariants = 0x602D8;
    static constexpr int32_t kTextNone = 0x60007;
    static constexpr int32_t kNameColumn = 2;
    // The tools: select area, rotate, zoom (the image view's tool modes).
    enum : int16_t { kSelectArea = 1, kRotate = 3, kZoomIn = 4 };

    explicit DlgCropComponent(DataModelFactory *factory);
    ~DlgCropComponent() override;

    // Set by the opener before the dialog runs.
    proKeyObj element;
    ZTObjArr sources; // komKeyObj; the first is the source of new crops
    int32_t flipHorizontal = 0;
    int32_t flipVertical = 0;
    int16_t rotation = 0;
    // Counted by the dialog from here; mirrored and turned once, when the dialog opens.
    void SetBitmap(const ZTBitMapRef &bitmap);
    // The keys of the components the last OK created.
    const ZTObjArr &GetCreated() const { return m_created; }
    const CropRectDataArr &GetRows() const { return m_rows; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgCropComponent"); }
    // The user's crop formats, "<none>" first.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    const CropRectDataArr &GetFormats() const { return m_formats; }
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    int16_t GetTool() const { return m_tool; }

    // Turns every crop row into a component; the first failure.
    [[nodiscard]] int32_t SaveCrops();

private:
    [[nodiscard]] int32_t LoadRows();
    [[nodiscard]] int32_t FillList();
    void ShowRegions();
    [[nodiscard]] int32_t NewCrop(int32_t row);
    [[nodiscard]] int32_t EditCrop(int32_t row);
    // The component dialog on a crop's row with the fields locked; 0x70001 when it was not
    // confirmed. Without the dialog's module the row stays as it is.
    [[nodiscard]] int32_t EditRow(int32_t title, const ZTKeyArr &locked, const LBArray2 &names, komData &row);
    int32_t SelectedRow() const;
    void SelectRow(int32_t row);
    CropView View() const;
    [[nodiscard]] int32_t ResetFormats();
    void FillFormatPopup(int32_t selected);
    // The format at the index on the selected crop, its rectangle fitted in the view.
    void ApplyFormat(int32_t index);
    [[nodiscard]] int32_t EditCropFormats(int32_t selected);
    // The zoom popup's entries, the last one showing the zoom given, selected.
    void FillZoomPopup(int32_t zoom);
    void ChooseTool(int16_t tool);
    // While the select-area tool is on: draw (1) a new rectangle, or adjust (2) the selected one.
    void SetAreaMode(int16_t mode);

    DataModelFactory *m_factory; // not owned
    ZTBitMapRef m_bitmap;
    int32_t m_imageWidth = 0;
    int32_t m_imageHeight = 0;
    int32_t m_shownWidth = 0;
    int32_t m_shownHeight = 0;
    CropRectDataArr m_rows;
    CropRectDataArr m_formats;
    IxPopup *m_formatPopup = nullptr;
    IxPopup *m_zoomPopup = nullptr;
    LBArray2 m_zoomEntries;
    int16_t m_tool = kSelectArea;
    ZTObjArr m_created;
    IxListBox *m_list = nullptr;
    IxImageView *m_image = nullptr;
    IxStaticText *m_info = nullptr;
    CropsListBoxData *m_model = nullptr;
};
