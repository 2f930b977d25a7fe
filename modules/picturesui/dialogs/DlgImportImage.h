// How a new file comes in for an existing asset: it replaces the original or becomes a new
// variant; the follow-up choice of each (placeholder flag, components of the open document) and
// the last choices are kept in the user's settings.
#pragma once

#include "base/core/string/ZTWString.h"
#include "data/views/ImportImage.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/pictures/PictDialogHooks.h"

#include <cstdint>

class IxButton;
class IxCheckBox;
class IxRadioGroup;

namespace vesk::modPict {

class DlgImportImage : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgImportImage;
    static constexpr int32_t kResourceId = view_import_image::kView;
    static constexpr int32_t kTitleText = 0xA30001;

    DlgImportImage();
    ~DlgImportImage() override;
    DlgImportImage(const DlgImportImage &) = delete;
    DlgImportImage &operator=(const DlgImportImage &) = delete;

    ImportImageChoice &GetChoice() { return m_choice; }
    const ImportImageChoice &GetChoice() const { return m_choice; }

    void CreateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgImportImage"); }

private:
    IxRadioGroup *m_group = nullptr;
    IxCheckBox *m_placeholder = nullptr;
    IxCheckBox *m_components = nullptr;
    IxButton *m_ok = nullptr;
    IxButton *m_cancel = nullptr;
    int32_t m_documentOpen = 0;
    ImportImageChoice m_choice;
};

} // namespace vesk::modPict

// Fills the pictures module's slot: runs the dialog over the record.
DlgImportImageHook ImportImageDialogRoutines();
