// The copy dialog's two tabs: "Configuration" (copy or move, the copy mode, the destinations, a
// stored configuration; it also keeps the dialog's settings) and "General" (the five options and
// the fields to clear). Neither keeps a copy: every change goes into the dialog's choices.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/PalCommon.h"
#include "data/views/PalConfig.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class DlgCopyElementFromLT;
class IxButton;
class IxCheckBox;
class IxEdit;
class IxPopup;
class IxRadioGroup;
class ZTKeyArr;
class ZTWConfig;

class PalConfig : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalConfig;
    static constexpr int32_t kResourceId = view_pal_config::kView;
    static constexpr int32_t kTitleTextId = (278 << 16) | 2;

    explicit PalConfig(DlgCopyElementFromLT &dialog);
    ~PalConfig() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;

    // The dialog's section (the tabs have none of their own), once per dialog.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;

    [[nodiscard]] int32_t ShowDestinationVariants();
    [[nodiscard]] int32_t ShowVariantNames();
    [[nodiscard]] int32_t ChooseVariants();
    // The stored configuration no longer holds: "<No configuration selected>".
    void DropConfiguration();

    const LBArray2 &GetModeList() const { return m_modes; }
    const LBArray2 &GetConfigList() const { return m_configList; }

private:
    void SetDestinationsText(const ZTWString &text);
    int32_t SelectedConfigKey() const;

    DlgCopyElementFromLT &m_dialog;
    IxRadioGroup *m_copyOrMove = nullptr;
    IxPopup *m_mode = nullptr;
    IxEdit *m_destinations = nullptr;
    IxButton *m_choose = nullptr;
    IxPopup *m_configuration = nullptr;
    LBArray2 m_configList;
    LBArray2 m_modes;
    int32_t m_settingsLoaded = 0;
};

class PalCommon : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalCommon;
    static constexpr int32_t kResourceId = view_pal_common::kView;
    static constexpr int32_t kTitleTextId = (278 << 16) | 3;

    explicit PalCommon(DlgCopyElementFromLT &dialog);
    ~PalCommon() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;

    // The dialog's options and fields into the controls.
    void RefreshFromDialog();
    // The captions of the ids the field list has, in the ids' order, joined with "; ".
    void ShowFields(const ZTKeyArr &fields);
    [[nodiscard]] int32_t FillFieldList();
    void ChooseFields();

    const LBArray2 &GetFieldList() const { return m_fields; }

private:
    int32_t &Flag(int32_t widgetId);

    DlgCopyElementFromLT &m_dialog;
    IxCheckBox *m_boxes[5] = {};
    IxEdit *m_deleteFields = nullptr;
    LBArray2 m_fields;
};
