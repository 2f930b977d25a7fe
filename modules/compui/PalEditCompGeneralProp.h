// "General properties", the first page of the edit-component dialog: the component's kind, name,
// category, template and channel, and whether it is local and created and placed in every
// variant. The page writes straight into the dialog's row and flags and remembers the choices of
// each kind per dialog mode in the INI section "PalEditCompGeneralProp".
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "data/views/PalEditCompGeneralProp.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"
#include "modules/components/CompPropertySetting.h"
#include "modules/compui/CompGeneralRules.h"

#include <array>
#include <cstdint>

class DataModelFactory;
class DlgEditComponent;
class DocTemplate;
class IxCheckBox;
class IxControl;
class IxEdit;
class IxPopup;
class IxRadioGroup;
class IxStaticText;
class ZTConfig;
class kypData;
class lvaData;

class PalEditCompGeneralProp : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalEditCompGeneralProp;
    static constexpr int32_t kResourceId = view_pal_edit_comp_general_prop::kView;
    static constexpr int32_t kTitleTextId = 0x650003;
    // The lists: kinds 0 to 5, then component type 7.
    static constexpr int32_t kListCount = 7;
    static constexpr int32_t kTypeSevenList = 6;

    explicit PalEditCompGeneralProp(DlgEditComponent &dialog);
    ~PalEditCompGeneralProp() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    ZTWString GetClassName() override;
    // The remembered kind settings, once per page (the dialog calls it after InitControls).
    void LoadKindSettings(ZTConfig *ini);
    // 1 when the control may be used; the dialog asks with its OK button's id.
    [[nodiscard]] int32_t IsControlEnabled(int32_t widgetId) const;

    // The kind (0 to 5) the row stands for, as the kinds table reads it back.
    [[nodiscard]] static int32_t KindOfRow(int32_t type, int32_t lf1, int32_t elementKindTwo);
    // Channels 0 print, 1 internet, 2 both, as the row's two flags store them.
    [[nodiscard]] static int32_t ChannelOfFlags(int32_t print, int32_t internet);

    int32_t GetCurrentKind() const { return m_currentKind; }
    const CompPropertySetting &GetKindSetting(int32_t kind) const { return m_kinds[static_cast<size_t>(kind)]; }
    const LBArray2 &GetCategoryList(int32_t list) const { return m_categories[static_cast<size_t>(list)]; }
    const LBArray2 &GetTemplateList(int32_t list) const { return m_templates[static_cast<size_t>(list)]; }
    const LBArray2 &GetChannelList() const { return m_channels; }
    const LBArray2 &GetAssignList() const { return m_assign; }
    const ZTKeyArr &GetKindsWithTemplates() const { return m_kindsWithTemplates; }
    int32_t GetSeveralVariants() const { return m_severalVariants; }

private:
    [[nodiscard]] DataModelFactory *Factory() const;
    // The list index of the row's kind (type 7 has its own); -1 for another type.
    [[nodiscard]] int32_t RowList() const;
    [[nodiscard]] int32_t FillCategoryLists();
    [[nodiscard]] int32_t FillCategoryList(int16_t type, int32_t withAll, LBArray2 &list);
    [[nodiscard]] int32_t FillTemplateLists(int32_t category);
    [[nodiscard]] int32_t FillKindsWithTemplates();
    [[nodiscard]] int32_t FillChannelList();
    [[nodiscard]] int32_t FillAssignList();
    void RefreshTemplatePopup();
    void RefreshCategoryPopup();
    [[nodiscard]] int32_t SelectedCategoryKey() const;
    [[nodiscard]] int32_t SelectedTemplateKey() const;
    [[nodiscard]] int32_t DeriveName();
    [[nodiscard]] int32_t UpdateName();
    [[nodiscard]] int32_t ApplyTemplate();
    [[nodiscard]] int32_t ApplyKindDefaults();
    void SetCategoryFromTemplate();
    // The row's template in the front document's variant type, else in variant type 0.
    [[nodiscard]] const kypData *ReadTemplate(int32_t key) const;
    // The logo variant of the key under the front document's variant type, else under none.
    [[nodiscard]] const lvaData *ReadLogoVariant(int32_t key) const;
    void SetKind(int32_t kind);
    void SetChannel(int32_t printOn, int32_t internetOn);
    void UpdateChannelFlags();
    void UpdateCreateInAllVariants();
    void UpdatePlaceInAllVariants();
    void OnAssignChosen();
    void UpdateTypeButtons();
    [[nodiscard]] CompGeneralRules::State RuleState() const;
    [[nodiscard]] int32_t Checked(const IxCheckBox *box) const;
    void Check(IxCheckBox *box, int32_t on);
    [[nodiscard]] int32_t ChannelIndex() const;
    [[nodiscard]] int32_t FrameCharacters() const;
    [[nodiscard]] int32_t TemplateCount(int16_t type, int16_t boxFlag) const;
    CompPropertySetting &Kind() { return m_kinds[static_cast<size_t>(m_currentKind)]; }

    DlgEditComponent &m_dialog;
    DocTemplate *m_docTemplate = nullptr;
    int32_t m_variantType = 0;
    int32_t m_layoutRightResult = 1;
    int32_t m_mayModifyLayout = 1;
    int32_t m_severalVariants = 1;
    int32_t m_frameWithoutComponent = 0;
    int32_t m_useLimitText = 0;
    int32_t m_allowChangeTemplate = 0;
    int32_t m_settingsLoaded = 0;
    std::array<CompPropertySetting, CompGeneralRules::kKindCount> m_kinds;
    IxRadioGroup *m_types = nullptr;
    IxEdit *m_name = nullptr;
    IxPopup *m_category = nullptr;
    IxPopup *m_template = nullptr;
    IxPopup *m_channel = nullptr;
    IxCheckBox *m_local = nullptr;
    IxCheckBox *m_create = nullptr;
    IxCheckBox *m_place = nullptr;
    IxCheckBox *m_boxLocal = nullptr;
    IxCheckBox *m_boxCreate = nullptr;
    IxCheckBox *m_boxPlace = nullptr;
    IxEdit *m_info = nullptr;
    IxPopup *m_assignPopup = nullptr;
    IxControl *m_templateLabel = nullptr;
    IxControl *m_channelLabel = nullptr;
    IxControl *m_assignLabel = nullptr;
    std::array<LBArray2, kListCount> m_categories;
    std::array<LBArray2, kListCount> m_templates;
    LBArray2 m_channels;
    LBArray2 m_assign;
    ZTKeyArr m_kindsWithTemplates;
    int32_t m_currentKind = CompGeneralRules::kDefaultKind;
};
