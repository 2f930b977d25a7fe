// The only tab of "Open document": the job's attachments, and for the selected document the
// folio version and layout variant to open it in, with the names marked "Default" preselected
// in the next job. The choice is valid for a complete document choice or an asset.
#pragma once

#include "app/contracts/DocParam.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalJobAttachOpen.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class DlgJob;
class IxCheckBox;
class IxPopup;
class IxTreeCtrl;
class JobAttachTreeController;
class JobDialogData;
class IModuleApp;
class bldKeyObj;
class dokKeyObj;

class PalJobAttachOpen : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalJobAttachOpen;
    static constexpr int32_t kResourceId = view_pal_job_attach_open::kView;
    static constexpr int32_t kTitleText = 0x7C001B;
    static constexpr int32_t kTree = view_pal_job_attach_open::kTree;
    static constexpr int32_t kDocumentIcon = 23260;
    static constexpr int32_t kAssetIcon = 23265;
    // The standard layout variant's mark: a blank and a bullet.
    static constexpr char16_t kBullet = u'\u2022';
    // The kind of the open parameters for a job's document, opened for writing.
    static constexpr int32_t kOpenForWriting = 4;

    PalJobAttachOpen(IModuleApp *app, DlgJob *dialog);
    ~PalJobAttachOpen() override;

    void SetJobData(JobDialogData *data) { m_data = data; }
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalJobAttachmentOpen"); }

    void GetOpenParameters(DocParam &params, ZTObjArr &assets);

    void OnTreeSelection();
    void OnItemSelected(int32_t item);
    void SelectItem(int32_t item);
    [[nodiscard]] int32_t LoadLayoutVariants(const dokKeyObj &document);
    [[nodiscard]] int32_t LoadFolioVersions(const dokKeyObj &document);
    void SyncFolioVersionPopup();
    void SyncLayoutVariantPopup();
    void UpdateState();
    int32_t FindSavedItem(int32_t kind, const dokKeyObj &document, const bldKeyObj &asset) const;

    const LBArray2 &GetFolioVersions() const { return m_folios; }
    const LBArray2 &GetLayoutVariants() const { return m_layouts; }
    const DocParam &GetParams() const { return m_params; }
    JobAttachTreeController *GetController() const { return m_controller; }

private:
    // One popup with its list, default name, default flag, check box and key.
    void SyncPopup(IxPopup *popup, LBArray2 &list, const ZTWString &defaultName, int32_t &defaultFlag, IxCheckBox *box,
                   int32_t &key);
    int32_t FirstSelectedItem() const;
    void SetValid(int32_t valid);

    IModuleApp *m_app;
    DlgJob *m_dialog;
    IxTreeCtrl *m_tree = nullptr;
    IxPopup *m_folioPopup = nullptr, *m_layoutPopup = nullptr;
    IxCheckBox *m_folioBox = nullptr, *m_layoutBox = nullptr;
    JobAttachTreeController *m_controller = nullptr;
    JobDialogData *m_data = nullptr;
    DocParam m_params;
    LBArray2 m_folios, m_layouts;
    int32_t m_folioDefault = 0, m_layoutDefault = 0;
    ZTWString m_defaultFolioName, m_defaultLayoutName;
    int32_t m_kind = 0;
    int32_t m_assetKey = 0;
    int32_t m_current = -1;
};
