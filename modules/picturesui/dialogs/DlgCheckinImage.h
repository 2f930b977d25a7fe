// How an edited asset is checked back in: its original replaced, or the edited file stored as
// a new variant; which of the edited files goes in, with a preview of it. The choices are kept
// in the user's settings; the pictures module carries them out.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "data/views/CheckinImage.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/pictures/PictDialogHooks.h"

#include <cstdint>

class IxButton;
class IxCheckBox;
class IxImageView;
class IxPopup;
class IxRadioGroup;
class IxStaticText;

namespace vesk::modPict {

class DlgCheckinImage : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgCheckinImage;
    static constexpr int32_t kResourceId = view_checkin_image::kView;
    static constexpr int32_t kTitleText = (110 << 16) | 1;
    // The group has an id of its own: the host finds a widget by id, and its first button must
    // be found as itself.
    static constexpr int32_t kPreviewSide = 120;

    explicit DlgCheckinImage(const CheckinOptions &options);
    ~DlgCheckinImage() override;
    DlgCheckinImage(const DlgCheckinImage &) = delete;
    DlgCheckinImage &operator=(const DlgCheckinImage &) = delete;

    const CheckinOptions &GetOptions() const { return m_options; }
    // The record holds an array that does not copy itself.
    static void CopyOptions(const CheckinOptions &from, CheckinOptions &to);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgCheckinImage"); }

    // The file shown, fitted into the preview box keeping its proportions; a file that does
    // not exist hides the preview. The read's failure, else 0.
    [[nodiscard]] int32_t ShowPreview();

private:
    void ReleaseShown();

    IxImageView *m_preview = nullptr;
    IxRadioGroup *m_group = nullptr;
    IxCheckBox *m_placeholder = nullptr;
    IxCheckBox *m_components = nullptr;
    IxStaticText *m_fileTypeLabel = nullptr;
    IxPopup *m_fileTypes = nullptr;
    IxButton *m_ok = nullptr;
    IxButton *m_cancel = nullptr;
    int32_t m_documentOpen = 0;
    CheckinOptions m_options;
    ZTBitMapRef m_shown;
};

} // namespace vesk::modPict

// Fills the pictures module's slot: runs the dialog over the options.
DlgCheckinImageHook CheckinImageDialogRoutines();
