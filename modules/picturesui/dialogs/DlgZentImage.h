// The asset dialog: one asset's data entered for an import, edited, copied or viewed, with a
// preview, five lines of technical information and the tabs over one working row. OK runs the
// tabs' saves in order; a failing step is shown and keeps the dialog open, and viewing saves
// nothing.
#pragma once

#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/file/ZTWPath.h"
#include "data/views/ZentImage.h"
#include "datamodel/bldData.h"
#include "datamodel/wobData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/pictures/PictDialogHooks.h"

#include <cstdint>

class IxButton;
class IxCheckBox;
class IxImageView;
class IxRider;
class IxStaticText;
class ZentPictCon2;

namespace vesk::modPict {

class PalImageAdditional;
class PalImageWorkflow;
class PalZentImage;

class DlgZentImage : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgZentImage;
    static constexpr int32_t kResourceId = view_zent_image::kView;
    static constexpr int32_t kTitleText = 0x6C0001;
    // The information texts in the order of the information lines: pixels, millimetres,
    // resolution and bits, size, format.
    static constexpr int32_t kInfoIds[5] = {view_zent_image::kPixelsInfo, view_zent_image::kMillimetresInfo,
                                            view_zent_image::kResolutionInfo, view_zent_image::kSizeInfo,
                                            view_zent_image::kFormatInfo};

    // The working row starts as the given one (the asset's, the copy's, or the import's defaults).
    DlgZentImage(int32_t mode, int32_t imageKey, const bldData &row, ZentPictCon2 *connector);
    ~DlgZentImage() override;
    DlgZentImage(const DlgZentImage &) = delete;
    DlgZentImage &operator=(const DlgZentImage &) = delete;

    // Before the dialog runs.
    [[nodiscard]] int32_t CreateTabs();
    void SetForceCopyAsVariant(int32_t flag) { m_forceCopyAsVariant = flag; }
    // The file a new asset is made from, for the preview.
    void SetFilePath(const ZTWPath &path) { m_filePath = path; }
    // The user name and the right to edit locked assets, for the read-only rule of editing.
    void SetEditor(const ZTWString &userName, int32_t mayEditLocked) {
        m_userName = userName;
        m_mayEditLocked = mayEditLocked;
    }

    void CreateControls() override;
    void InitControls() override;
    void OnOk() override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgZentImage"); }

    // The General tab's entries stored into the working row, which is copied out.
    void GetImageRow(bldData &out);
    int32_t GetAssetType() const;
    // The Additional tab refills its user fields from the working row.
    [[nodiscard]] int32_t OnAssetTypeChanged();
    // Brings a tab to the front, as for a step that failed there.
    void ShowTab(int32_t tabId);
    int32_t IsCopyAsVariant() const { return m_copyChoices[0]; }
    int32_t IsCheckOutCopy() const { return m_copyChoices[1]; }
    int32_t IsReplaceInFrame() const { return m_copyChoices[2]; }

    int32_t GetMode() const { return m_mode; }
    int32_t IsReadOnly() const { return m_readOnly; }
    wobData &GetWorkflowRow() { return m_workflow; }
    PalZentImage *GetGeneralTab() const { return m_general; }
    PalImageWorkflow *GetWorkflowTab() const { return m_workflowTab; }
    PalImageAdditional *GetAdditionalTab() const { return m_additional; }

    // The picture beside the tabs, fitted into its box: the file's (the placeholder when it
    // cannot be read; none for TIFF, an unknown kind or one over 3000 pixels, which is not
    // decoded) for a new asset, else the asset's preview. 0 when there is nothing to show.
    [[nodiscard]] int32_t ShowPreview();

    static constexpr int32_t kPreviewSide = 120;
    static constexpr int32_t kPreviewGap = 8;
    static constexpr int32_t kLargestPreviewed = 3000;

private:
    void ShowImageInfo(const bldData *row);
    [[nodiscard]] int32_t LoadFilePreview(ZTBitMapRef &bitmap);
    void ReleaseShown();

    int32_t m_mode;
    int32_t m_imageKey;
    ZentPictCon2 *m_connector;
    bldData m_row;
    wobData m_workflow;
    int32_t m_readOnly = 0;
    int32_t m_forceCopyAsVariant = 0;
    ZTWString m_userName;
    int32_t m_mayEditLocked = 0;
    int32_t m_copyChoices[3] = {};
    PalZentImage *m_general = nullptr;
    PalImageWorkflow *m_workflowTab = nullptr;
    PalImageAdditional *m_additional = nullptr;
    IxRider *m_rider = nullptr;
    IxButton *m_ok = nullptr;
    IxCheckBox *m_copyBoxes[3] = {};
    IxStaticText *m_info[5] = {};
    IxImageView *m_preview = nullptr;
    ZTWPath m_filePath;
    ZTBitMapRef m_shown;
};

} // namespace vesk::modPict

// Fills the pictures module's slot: the dialog for a copy, a new asset from a file, and showing
// or editing an asset.
DlgZentImageHook ZentImageDialogRoutines();
