// The price-fraction formatting dialog: the attributes in which a price shown without its
// fraction differs from the standard price format. Only attributes the format row already holds
// can be changed; none is added. The row comes back as the fraction-less format (field code 2D).
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/PlhFormatPriceAttr.h"
#include "datamodel/plfData.h"
#include "host/values/InPlugInIds.h"
#include "ix/objects/IxAttributeStorage.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxCheckBox;
class IxEdit;
class IxPopup;

class DlgPlhFormatPriceAttr : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgPlhFormatPriceAttr;
    static constexpr int32_t kResourceId = view_plh_format_price_attr::kView;
    static constexpr int32_t kTitleTextId = 0x880001;

    // The field code of prices without their fraction: the characters 2 and D.
    static constexpr int16_t kFractionLessCode = 0x3244;

    // The host's attribute kinds the dialog edits.
    static constexpr int32_t kKindFamily = 6955;
    static constexpr int32_t kKindStyle = 6914;
    static constexpr int32_t kKindColor = 6913;
    static constexpr int32_t kKindSize = 6915;
    static constexpr int32_t kKindShade = 6978;
    static constexpr int32_t kKindHorizontal = 6918;
    static constexpr int32_t kKindVertical = 6933;
    static constexpr int32_t kKindTracking = 6923;
    static constexpr int32_t kKindBaseline = 6928;
    static constexpr int32_t kKindCharStyle = 517;
    static constexpr int32_t kKindStrike = 6973;
    static constexpr int32_t kKindUnderline = 6954;
    static constexpr int32_t kKindCaps = 6929;
    static constexpr int32_t kKindPosition = 6972;

    DlgPlhFormatPriceAttr();
    ~DlgPlhFormatPriceAttr() override;

    void SetRow(const plfData &row);
    // The dialog's row, as the fraction-less format.
    void GetRow(plfData &row) const;
    const IxAttributeStorage &GetAttributes() const { return m_attributes; }
    // 1 when the box of the widget is checked.
    int32_t IsBoxChecked(int32_t widgetId) const { return Checked(widgetId) ? 1 : 0; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;

private:
    static constexpr int32_t kBoxCount = 13;
    [[nodiscard]] int32_t Init();
    [[nodiscard]] int32_t FillStyles(const ZTWString &family);
    [[nodiscard]] int32_t TakePopup(IxPopup *popup, const LBArray2 &names, int32_t kind, bool removeWhenNone);
    void BoxClicked(int32_t widgetId);
    IxCheckBox *Box(int32_t widgetId) const;
    bool Checked(int32_t widgetId) const;

    LBArray2 m_families, m_styles, m_colors, m_charStyles;
    IxPopup *m_family = nullptr, *m_style = nullptr, *m_color = nullptr, *m_charStyle = nullptr;
    IxEdit *m_size = nullptr, *m_shade = nullptr, *m_horizontal = nullptr, *m_vertical = nullptr, *m_tracking = nullptr,
           *m_baseline = nullptr;
    IxCheckBox *m_boxes[kBoxCount] = {};
    IxAttributeStorage m_attributes;
    plfData m_row;
    bool m_ready = false;
};
