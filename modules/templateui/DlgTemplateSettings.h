// A document template's settings: its name and, per project variant type or for all of them,
// the number and price formats, the separators of position-number enumerations and the
// localisation of its style sheets with the style copies chosen for it. Everything goes into the
// editable template and its definitions only at OK; the caller stores the template.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTHashObj.h"
#include "data/views/PalGeneralTemplateSet.h"
#include "data/views/TemplateSettings.h"
#include "datamodel/kvtData.h"
#include "datamodel/stlData.h"
#include "datamodel/tvdData.h"
#include "datamodel/vgbData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class DocTemplate;
class IxButton;
class IxCheckBox;
class IxEdit;
class IxPopup;
class IxRider;
class PalPlaceholderTemplateSet;
class ZTUnknown;

// One style copy: a style sheet of its source variant type and the variant types to get it.
class StyleCloneInfo : public ZTHashObj {
public:
    StyleCloneInfo(const stlKeyObj &style, const ZTObjArr &destinations);
    int32_t Hash() const override { return m_style.stlkeyi; }
    const stlKeyObj &GetStyle() const { return m_style; }
    const ZTObjArr &GetDestinations() const { return m_destinations; }
    [[nodiscard]] int32_t SetDestinations(const ZTObjArr &destinations) {
        return m_destinations.CopyFrom(destinations);
    }
    int32_t GetResult() const { return m_result; }

private:
    stlKeyObj m_style;
    ZTObjArr m_destinations;
    int32_t m_result;
};

class PalGeneralTemplateSet : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalGeneralTemplateSet;
    static constexpr int32_t kResourceId = view_pal_general_template_set::kView;
    static constexpr int32_t kTitleTextId = 0x830006;
    static constexpr int32_t kDialogWindowId = inid::kWindowDlgTemplateSettings;
    // The twelve edits, in the order of the text columns of a definition below.
    static constexpr int32_t kEditCount = 12;

    explicit PalGeneralTemplateSet(ZTUnknown *factory);
    ~PalGeneralTemplateSet() override;
    PalGeneralTemplateSet(const PalGeneralTemplateSet &) = delete;
    PalGeneralTemplateSet &operator=(const PalGeneralTemplateSet &) = delete;

    ZTWString GetClassName() override;
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;

    void SetTemplate(const vgbKeyObj &key) { m_template = key; }
    void SetVariant(const kvtKeyObj &variantType);
    [[nodiscard]] int32_t ResetToAll();
    // 0 when the user keeps localized style sheets that a cleared box would make global.
    [[nodiscard]] int32_t ConfirmStyleChange();
    // After No to that question: the switches handed on are the template's own and no style copy
    // is handed on, so that the caller changes nothing.
    void KeepLocalization();
    // The shown rows into the template's definitions: an emptied variant type loses its row, the
    // row for all variant types is kept even empty. The first error.
    [[nodiscard]] int32_t Save();
    [[nodiscard]] int32_t GetStyleSettings(int32_t &paragraphs, int32_t &characters, ZTHashTable &clones) const;
    // The edited row of a variant type; null when it was never shown.
    const tvdData *EditedRow(int32_t variantType) const;
    // The columns of the twelve edits, in their order.
    static ZTWString *Column(tvdData &row, int32_t edit);

private:
    [[nodiscard]] DocTemplate *OpenTemplate() const;
    [[nodiscard]] int32_t ShowRow();
    void ShowValues(const tvdData &row);
    void StoreRow();
    tvdData *CurrentRow();
    [[nodiscard]] int32_t CopyStyleSheets();

    ZTUnknown *m_factory;
    vgbKeyObj m_template;
    kvtKeyObj m_variantType;
    ZTObjArr m_rows;
    int32_t m_paragraphs = 0, m_characters = 0;
    ZTHashTable m_clones{17};
    int32_t m_variantTypeCount = 0;
    bool m_showing = false;
    IxEdit *m_edits[kEditCount] = {};
    IxCheckBox *m_noRanges = nullptr;
    IxCheckBox *m_paragraphBox = nullptr;
    IxCheckBox *m_characterBox = nullptr;
    IxCheckBox *m_multilanguage = nullptr;
    IxButton *m_copyStyles = nullptr;
};

class DlgTemplateSettings : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgTemplateSettings;
    static constexpr int32_t kResourceId = view_template_settings::kView;
    static constexpr int32_t kTitleTextId = 0x830001;
    static constexpr int32_t kNameLength = 80;

    explicit DlgTemplateSettings(ZTUnknown *factory);
    ~DlgTemplateSettings() override;
    DlgTemplateSettings(const DlgTemplateSettings &) = delete;
    DlgTemplateSettings &operator=(const DlgTemplateSettings &) = delete;

    ZTWString GetClassName() override;
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    // A failing save is shown and keeps the dialog open: OK never stands for settings not stored.
    void OnOk() override;

    vgbKeyObj &Template() { return m_template; }
    [[nodiscard]] int32_t GetStyleSettings(int32_t &paragraphs, int32_t &characters, ZTHashTable &clones) const;
    PalGeneralTemplateSet *GetGeneralTab() const { return m_generalTab; }
    PalPlaceholderTemplateSet *GetPlaceholderTab() const { return m_placeholderTab; }
    const LBArray2 &GetVariantList() const { return m_variants; }

private:
    [[nodiscard]] int32_t Fill();
    [[nodiscard]] bool NameAcceptable() const;

    ZTUnknown *m_factory;
    vgbKeyObj m_template;
    kvtKeyObj m_variantType;
    bool m_isGeneral = false;
    IxEdit *m_name = nullptr;
    IxPopup *m_variantPopup = nullptr;
    IxButton *m_reset = nullptr;
    IxRider *m_rider = nullptr;
    PalGeneralTemplateSet *m_generalTab = nullptr;
    PalPlaceholderTemplateSet *m_placeholderTab = nullptr;
    LBArray2 m_variants;
    LBArray2 m_otherNames;
};
