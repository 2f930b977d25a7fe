// The dialog in which a new overlay link is named and scoped before it is stored: its name, whether
// it serves every project variant and, over a placed pinboard picture, whether it belongs to that
// picture and which object it points to.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/EditOverlayLink.h"
#include "datamodel/komData.h"
#include "datamodel/lovData.h"
#include "datamodel/proData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxCheckBox;
class IxEdit;
class IxPopup;
class ZTWConfig;

class DlgEditOverlayLink : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditOverlayLink;
    static constexpr int32_t kResourceId = view_edit_overlay_link::kView;
    static constexpr int32_t kTitleTextId = 0x10A0001;
    static constexpr int32_t kMaxName = 80;

    DlgEditOverlayLink();

    void CreateControls() override;
    void InitControls() override;
    void UpdateControls() override;
    void OnOk() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgEditOverlayLink"); }

    // The pinboard controls appear only with a component key other than 0; the targets are copied.
    [[nodiscard]] int32_t SetData(const proKeyObj &element, const lovData &row, const komKeyObj &component,
                                  const LBArray2 &targets);
    // The names the element's links already carry; kept for the caller, not checked here.
    [[nodiscard]] int32_t SetLinkNames(const LBArray2 &names) { return m_names.CopyFrom(names); }
    void GetData(lovData &row) const { row = m_row; }
    // The chosen entry's key of the targets, -1 while none was chosen.
    int32_t GetTarget() const { return m_target; }

private:
    bool HasComponent() const { return m_hasComponent != 0; }

    proKeyObj m_element;
    lovData m_row;
    komKeyObj m_component;
    int32_t m_hasComponent = 0;
    LBArray2 m_targets;
    LBArray2 m_names;
    int32_t m_target = -1;
    // The all-variants switch of the settings; -1 while none was read.
    int32_t m_savedAllVariants = -1;
    IxEdit *m_nameEdit = nullptr;
    IxCheckBox *m_allVariants = nullptr;
    IxCheckBox *m_pinboard = nullptr;
    IxPopup *m_targetPopup = nullptr;
};
