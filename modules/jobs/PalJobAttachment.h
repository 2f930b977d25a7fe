// The job dialog's tab "Attachment": the attached documents and assets in a tree, documents
// attached through the document chooser, assets from the image browser's selection at the
// time the tab was set up, and the selected ones removed. Removing the document the job
// belongs to moves the job to another attached document.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "data/views/PalJobAttachment.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class DlgJob;
class IxButton;
class IxTreeCtrl;
class JobAttachTreeController;
class JobDialogData;
class IModuleApp;

class PalJobAttachment : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalJobAttachment;
    static constexpr int32_t kResourceId = view_pal_job_attachment::kView;
    static constexpr int32_t kTitleText = 0x7C0003;
    static constexpr int32_t kTree = view_pal_job_attachment::kTree;
    static constexpr int32_t kDocumentIcon = 23260;
    static constexpr int32_t kAssetIcon = 20090;
    static constexpr int32_t kImageBrowserWindow = inid::kWindowPalImageBrowser;

    PalJobAttachment(IModuleApp *app, DlgJob *dialog);
    ~PalJobAttachment() override;

    void SetJobData(JobDialogData *data) { m_data = data; }
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalJobAttachment"); }

    [[nodiscard]] int32_t AttachDocuments(int32_t *modified);
    [[nodiscard]] int32_t AttachAssets(int32_t *modified);
    [[nodiscard]] int32_t RemoveSelected(int32_t *modified);

    JobAttachTreeController *GetController() const { return m_controller; }
    const ZTKeyArr &GetBrowserSelection() const { return m_browserSelection; }

private:
    IModuleApp *m_app;
    DlgJob *m_dialog;
    IxTreeCtrl *m_tree = nullptr;
    IxButton *m_attachDocument = nullptr, *m_attachAssets = nullptr, *m_remove = nullptr;
    JobAttachTreeController *m_controller = nullptr;
    JobDialogData *m_data = nullptr;
    ZTKeyArr m_browserSelection;
};
