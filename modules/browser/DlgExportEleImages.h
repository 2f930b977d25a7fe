// Which assets of the chosen elements the asset export takes and which file formats it leaves
// out; the answers are remembered in the settings and handed to the export as seven flags.
#pragma once

#include "base/core/string/ZTWString.h"
#include "data/views/ExportEleImages.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxCheckBox;

class DlgExportEleImages : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgExportEleImages;
    static constexpr int32_t kResourceId = view_export_ele_images::kView;
    static constexpr int32_t kTitleText = (152 << 16) | 1;
    // The flags in the order the export manager takes them: asset assignments, assets of
    // components, only placed assets, only asset components, no EPS, no TIFF, no JPEG.
    static constexpr int32_t kFlagCount = 7;

    DlgExportEleImages();
    ~DlgExportEleImages() override;

    const int32_t (&GetFlags() const)[kFlagCount] { return m_flags; }

    void CreateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgExportEleImages"); }

private:
    IxCheckBox *Box(int32_t widgetId) const;
    void SetBox(int32_t widgetId, int32_t checked);
    int32_t IsBoxChecked(int32_t widgetId) const;

    int32_t m_flags[kFlagCount] = {};
    IxCheckBox *m_boxes[kFlagCount] = {};
};
