// The placeholder-format tab of the component-template editor: for one placeholder the text
// attributes it has in the box and those of its format; "Format..." chooses which of the box's
// attributes make up the format, "99/,-..." edits the format of prices without a fraction. OK
// writes the changed formats of a stored template; a new template's caller takes them.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/LBArray64.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/PalPlhFormat.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>
#include <vector>

class DlgCompTemplate;
class ZTUnknown;
class IxButton;
class IxCheckBox;
class IxListBox;
class IxPopup;
class MCVarData2;
class plfData;

class PalPlhFormat : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalPlhFormat;
    static constexpr int32_t kResourceId = view_pal_plh_format::kView;
    static constexpr int32_t kEditorWindowId = inid::kWindowDlgCompTemplate;
    static constexpr int32_t kTitleTextId = 0xEB0001;
    // Field codes: the price, its format without a fraction, and the copy of the price's format
    // that belongs with that one.
    static constexpr int16_t kPriceField = 0x3243;
    static constexpr int16_t kFractionlessField = 0x3244;
    static constexpr int16_t kPriceCopyField = 0x3245;
    // kypflgi: words in placeholders begin with upper case.
    static constexpr int32_t kUppercaseFlag = 0x40;

    PalPlhFormat(ZTUnknown *factory, DlgCompTemplate &dialog);
    ~PalPlhFormat() override;

    // The formats the placeholders have in the box and the placeholders (name, 64-bit field id);
    // both copied.
    [[nodiscard]] int32_t SetPlaceholderData(const ZTObjArr &boxFormats, const LBArray64 &placeholders);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void UpdateControls() override;
    // Both list models keep their column layout in the tab's settings, under their list names.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalPlhFormat"); }

    const ZTObjArr &GetWorkingFormats() const { return m_working; }
    int32_t IsNewTemplate() const { return m_newTemplate; }
    // The row texts ("name: value") the two lists show.
    [[nodiscard]] int32_t GetListTexts(int32_t widgetId, std::vector<ZTWString> &texts) const;

    [[nodiscard]] int32_t ShowPlaceholder();
    [[nodiscard]] int32_t EditFormat();
    [[nodiscard]] int32_t EditPriceFraction();
    bool HasPriceFormat() const;

private:
    [[nodiscard]] int32_t FillAttributeList(MCVarData2 &model, const plfData &row);
    [[nodiscard]] int32_t ReadStoredFormats();
    [[nodiscard]] int32_t MergeBoxValues();
    [[nodiscard]] int32_t WriteFormats();
    [[nodiscard]] int32_t ShowNames();
    int64_t SelectedField() const;

    ZTUnknown *m_factory;
    DlgCompTemplate &m_dialog;
    int32_t m_newTemplate = 0;
    LBArray64 m_placeholders;
    ZTObjArr m_box;
    ZTObjArr m_stored;
    ZTObjArr m_working;
    IxPopup *m_popup = nullptr;
    IxListBox *m_boxList = nullptr;
    IxListBox *m_formatList = nullptr;
    IxButton *m_formatButton = nullptr;
    IxButton *m_fractionButton = nullptr;
    IxCheckBox *m_uppercase = nullptr;
    MCVarData2 *m_boxModel = nullptr;
    MCVarData2 *m_formatModel = nullptr;
};
