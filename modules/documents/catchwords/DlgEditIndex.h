// The catchword edit dialog: the names of one catchword, one per variant type, in a grid; OK once
// every name is set and one of them changed.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "data/views/DlgEditIndex.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>
#include <memory>

class EditIndexListData;
class IxCheckBox;
class IxListBox;
class IModuleApp;

class DlgEditIndex : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditIndex;
    static constexpr int32_t kResourceId = view_dlg_edit_index::kView;
    static constexpr int32_t kTitleTextId = 0x9E0001;
    static constexpr int32_t kTextAllVariants = 0x9E0002;
    static constexpr int32_t kTextCreate = 0x6034F;
    static constexpr int32_t kTextEdit = 0x60350;

    // The application object is not owned.
    explicit DlgEditIndex(IModuleApp *app);
    ~DlgEditIndex() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    void UpdateControls() override;

    EditIndexListData *GetGridData() const { return m_gridData.get(); }

    // One row per variant type before the run, the names typed after OK.
    ZTObjArr rows;
    // 0 keeps the resource's title.
    int32_t titleTextId = 0;

private:
    IModuleApp *m_app;
    IxCheckBox *m_allVariants = nullptr;
    IxListBox *m_grid = nullptr;
    std::unique_ptr<EditIndexListData> m_gridData;
};

// The dialog's view resource.
const char *EditIndexDialogViewResources();
