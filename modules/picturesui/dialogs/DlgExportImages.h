// Before images are exported: the destination folder, the file kind (original, preview or FPO)
// and how the written files are named. The dialog exports nothing; its three choices are kept
// per user and read by the caller after OK.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "data/views/ExportImages.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/pictures/PictDialogHooks.h"

#include <cstdint>

class IxButton;
class IxEdit;
class IxPopup;
class IxRadioGroup;
class IxStaticText;

class DlgExportImages : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgExportImages;
    static constexpr int32_t kResourceId = view_export_images::kView;
    static constexpr int32_t kTitleText = (140 << 16) | 1;
    // The first radio button is the group's own widget: name mode 0.
    static constexpr int32_t kNameOriginal = view_export_images::kUseOriginalFileName;

    DlgExportImages();
    ~DlgExportImages() override;

    // The results after OK.
    const ZTWPath &GetDestination() const { return m_destination; }
    int32_t GetImageKind() const { return m_imageKind; }
    int32_t GetNameMode() const { return m_nameMode; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgExportImages"); }

private:
    // The folder field shows the destination while it exists, else nothing.
    void ShowDestination();
    int32_t SelectedNameMode() const;

    IxStaticText *m_folderLabel = nullptr;
    IxEdit *m_folderField = nullptr;
    ZTWPath m_destination;
    IxButton *m_folderButton = nullptr;
    IxStaticText *m_formatLabel = nullptr;
    IxPopup *m_formatPopup = nullptr;
    LBArray2 m_formats;
    int32_t m_imageKind = 2;
    IxStaticText *m_nameLabel = nullptr;
    IxRadioGroup *m_nameGroup = nullptr;
    int32_t m_nameMode = 0;
    IxButton *m_ok = nullptr;
    IxButton *m_cancel = nullptr;
};

// The export dialog as the pictures module runs it through its hook.
DlgExportImagesHook ExportImagesDialogRoutines();
