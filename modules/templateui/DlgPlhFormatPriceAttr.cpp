#include "modules/templateui/DlgPlhFormatPriceAttr.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PlhFormatPriceAttr.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeText.h"
#include "ix/objects/IxFontUtils.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxStyleUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"

#include <new>

namespace dlg_plh_format_price_attr {

using Dlg = DlgPlhFormatPriceAttr;

// The boxes in the order of m_boxes; "Plain" first.
constexpr int32_t kBoxIds[] = {view_plh_format_price_attr::kPlain,       view_plh_format_price_attr::kBold,
                               view_plh_format_price_attr::kItalic,      view_plh_format_price_attr::kOutline,
                               view_plh_format_price_attr::kShadow,      view_plh_format_price_attr::kStrikeThrough,
                               view_plh_format_price_attr::kUnderline,   view_plh_format_price_attr::kWordUnderline,
                               view_plh_format_price_attr::kSmallCaps,   view_plh_format_price_attr::kAllCaps,
                               view_plh_format_price_attr::kSuperscript, view_plh_format_price_attr::kSubscript,
                               view_plh_format_price_attr::kSuperior};
constexpr int32_t kBoxTexts[] = {0x88000D, 0x88000E, 0x88000F, 0x880013, 0x880014, 0x880012, 0x880010,
                                 0x880011, 0x880016, 0x880015, 0x880017, 0x880018, 0x880019};

// The static texts: widget and text.
constexpr int32_t kLabels[][2] = {{view_plh_format_price_attr::kHereYouCanSetAllTheFormatsWhichAreDiffer, 0x880002},
                                  {view_plh_format_price_attr::kFont, 0x880003},
                                  {view_plh_format_price_attr::kColor, 0x880006},
                                  {view_plh_format_price_attr::kSize, 0x880005},
                                  {view_plh_format_price_attr::kShade, 0x880007},
                                  {view_plh_format_price_attr::kScale, 0x880008},
                                  {view_plh_format_price_attr::kHorizontal, 0x60010},
                                  {view_plh_format_price_attr::kVertical, 0x60011},
                                  {view_plh_format_price_attr::kTracking, 0x880009},
                                  {view_plh_format_price_attr::kBaselineShift, 0x88000A},
                                  {view_plh_format_price_attr::kCharStyleLabel, 0x88000B}};

// The edit fields and the attribute each shows.
struct EditKind {
    int32_t widget;
    int32_t kind;
};
constexpr EditKind kEdits[] = {{view_plh_format_price_attr::kSizeEdit, Dlg::kKindSize},
                               {view_plh_format_price_attr::kShadeEdit, Dlg::kKindShade},
                               {view_plh_format_price_attr::kHorizontalEdit, Dlg::kKindHorizontal},
                               {view_plh_format_price_attr::kVerticalEdit, Dlg::kKindVertical},
                               {view_plh_format_price_attr::kTrackingEdit, Dlg::kKindTracking},
                               {view_plh_format_price_attr::kBaseline, Dlg::kKindBaseline}};

// The boxes that stand for one value of an attribute; the others have no attribute in the host.
struct BoxValue {
    int32_t widget;
    int32_t kind;
    int32_t value;
};
constexpr BoxValue kBoxValues[] = {{view_plh_format_price_attr::kStrikeThrough, Dlg::kKindStrike, 1},
                                   {view_plh_format_price_attr::kUnderline, Dlg::kKindUnderline, 1},
                                   {view_plh_format_price_attr::kSmallCaps, Dlg::kKindCaps, 1},
                                   {view_plh_format_price_attr::kAllCaps, Dlg::kKindCaps, 2},
                                   {view_plh_format_price_attr::kSuperscript, Dlg::kKindPosition, 1},
                                   {view_plh_format_price_attr::kSubscript, Dlg::kKindPosition, 2},
                                   {view_plh_format_price_attr::kSuperior, Dlg::kKindPosition, 3}};

IxAttribute *Find(const IxAttributeStorage &storage, int32_t kind) {
    return FindAttributeById(storage.GetList(), kind);
}

// The attribute's value as a whole number (its text read as one), 0 when it is none.
int32_t ValueOf(const IxAttribute &attribute) {
    ZTWString name, value;
    ZTDiscard(AttributeToText(attribute, name, value, 0), "it always answers 0");
    int32_t number = 0;
    for (const char16_t *p = value.GetText(); p && *p >= u'0' && *p <= u'9'; ++p)
        number = number * 10 + (*p - u'0');
    return number;
}

void SetValue(IxAttribute &attribute, int32_t value) {
    ZTWString text;
    text.Format(u"%d", value);
    ZTDiscard(TextToAttribute(attribute, text, 0), "it always answers 0");
}

ZTWString ValueText(const IxAttribute &attribute) {
    ZTWString name, value;
    ZTDiscard(AttributeToText(attribute, name, value, 0), "it always answers 0");
    return value;
}

// The names of a list as entries keyed by their order, sorted ignoring case when asked.
int32_t Names(const LBArray2 &from, LBArray2 &to, bool sort) {
    to.Clear();
    for (int32_t i = 0; i < from.GetCount(); ++i)
        if (const int32_t rc = to.Add(*from.GetTextAt(i), i + 1); rc != 0)
            return rc;
    return sort ? to.SortByText(1) : 0;
}

} // namespace dlg_plh_format_price_attr

using namespace dlg_plh_format_price_attr;

DlgPlhFormatPriceAttr::DlgPlhFormatPriceAttr() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

DlgPlhFormatPriceAttr::~DlgPlhFormatPriceAttr() = default;

void DlgPlhFormatPriceAttr::SetRow(const plfData &row) {
    m_row = row;
}

void DlgPlhFormatPriceAttr::GetRow(plfData &row) const {
    row = m_row;
    row.plftyps = kFractionLessCode;
}

IxCheckBox *DlgPlhFormatPriceAttr::Box(int32_t widgetId) const {
    for (int32_t i = 0; i < kBoxCount; ++i)
        if (kBoxIds[i] == widgetId)
            return m_boxes[i];
    return nullptr;
}

bool DlgPlhFormatPriceAttr::Checked(int32_t widgetId) const {
    IxCheckBox *box = Box(widgetId);
    return box && box->IsChecked();
}

void DlgPlhFormatPriceAttr::CreateControls() {
    int32_t rc = 0;
    for (const auto &label : kLabels) {
        auto *text = new (std::nothrow) IxStaticText(this, label[0], label[1]);
        rc = text ? AttachControls({text}) : ZTErr::ALLOCERR;
        if (rc != 0)
            break;
    }
    m_family = new (std::nothrow) IxPopup(this, view_plh_format_price_attr::kFontPopup);
    m_style = new (std::nothrow) IxPopup(this, view_plh_format_price_attr::kPopup);
    m_color = new (std::nothrow) IxPopup(this, view_plh_format_price_attr::kColorPopup);
    m_charStyle = new (std::nothrow) IxPopup(this, view_plh_format_price_attr::kCharStyle);
    IxEdit **edits[] = {&m_size, &m_shade, &m_horizontal, &m_vertical, &m_tracking, &m_baseline};
    for (int32_t i = 0; i < 6; ++i)
        *edits[i] = new (std::nothrow) IxEdit(this, kEdits[i].widget, 0);
    for (int32_t i = 0; i < kBoxCount; ++i)
        m_boxes[i] = new (std::nothrow) IxCheckBox(this, kBoxIds[i], kBoxTexts[i]);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    if (rc == 0)
        rc = m_family && m_style && m_color && m_charStyle && ok && cancel
                 ? AttachControls({m_family, m_style, m_color, m_charStyle, ok, cancel})
                 : ZTErr::ALLOCERR;
    for (int32_t i = 0; rc == 0 && i < 6; ++i)
        rc = *edits[i] ? AttachControls({*edits[i]}) : ZTErr::ALLOCERR;
    for (int32_t i = 0; rc == 0 && i < kBoxCount; ++i)
        rc = m_boxes[i] ? AttachControls({m_boxes[i]}) : ZTErr::ALLOCERR;
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    m_ready = true;
}

int32_t DlgPlhFormatPriceAttr::FillStyles(const ZTWString &family) {
    LBArray2 styles;
    // A family the application does not have has no styles.
    ZTDiscard(IxFontUtils::GetFontStyles(family, styles), "an unknown family leaves the list empty");
    if (const int32_t rc = Names(styles, m_styles, false); rc != 0)
        return rc;
    m_style->SetItems(m_styles, 0);
    m_style->Enable(m_styles.GetCount() > 1 ? 1 : 0);
    return 0;
}

int32_t DlgPlhFormatPriceAttr::Init() {
    for (IxControl *control :
         std::initializer_list<IxControl *>{m_family, m_style, m_color, m_charStyle, m_size, m_shade, m_horizontal,
                                            m_vertical, m_tracking, m_baseline})
        control->Enable(0);
    for (IxCheckBox *box : m_boxes) {
        box->SetChecked(0);
        box->Enable(0);
    }
    if (const int32_t rc = AttributesFromXMLParts(m_row.plfoptc, m_row.plfcltc, m_attributes); rc != 0)
        return rc;
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return 0;
    int32_t rc = 0;
    const auto show = [&](IxPopup *popup, LBArray2 &names, const IxAttribute &attribute) {
        const int32_t at = names.FindText(ValueText(attribute));
        popup->SetItems(names, at >= 0 ? at : 0);
        popup->Enable(1);
    };
    if (const IxAttribute *family = Find(m_attributes, kKindFamily)) {
        LBArray2 all;
        ZTDiscard(IxFontUtils::GetFontFamilies(all), "no families leave the list empty");
        if ((rc = Names(all, m_families, true)) != 0)
            return rc;
        show(m_family, m_families, *family);
    }
    if (const IxAttribute *style = Find(m_attributes, kKindStyle)) {
        const IxAttribute *family = Find(m_attributes, kKindFamily);
        if ((rc = FillStyles(family ? ValueText(*family) : ZTWString())) != 0)
            return rc;
        const int32_t at = m_styles.FindText(ValueText(*style));
        if (at >= 0)
            m_style->SetSelectedIndex(at);
    }
    if (const IxAttribute *color = Find(m_attributes, kKindColor)) {
        LBArray2 all;
        if ((rc = IxDocUtils::GetColorNames(front, all)) == 0 && (rc = Names(all, m_colors, true)) == 0)
            show(m_color, m_colors, *color);
        if (rc != 0)
            return rc;
    }
    IxEdit *edits[] = {m_size, m_shade, m_horizontal, m_vertical, m_tracking, m_baseline};
    for (int32_t i = 0; i < 6; ++i)
        if (const IxAttribute *value = Find(m_attributes, kEdits[i].kind)) {
            edits[i]->SetText(ValueText(*value));
            edits[i]->Enable(1);
        }
    if (const IxAttribute *charStyle = Find(m_attributes, kKindCharStyle)) {
        LBArray2 all;
        if ((rc = IxStyleUtils::GetParaStyleNames(front, 0, all)) == 0 && (rc = Names(all, m_charStyles, true)) == 0)
            show(m_charStyle, m_charStyles, *charStyle);
        if (rc != 0)
            return rc;
    }
    bool any = false;
    for (const BoxValue &box : kBoxValues)
        if (const IxAttribute *attribute = Find(m_attributes, box.kind)) {
            Box(box.widget)->Enable(1);
            const bool on = ValueOf(*attribute) == box.value;
            Box(box.widget)->SetChecked(on ? 1 : 0);
            any = any || on;
        }
    Box(view_plh_format_price_attr::kPlain)->SetChecked(any ? 0 : 1);
    Box(view_plh_format_price_attr::kPlain)->Enable(any ? 1 : 0);
    return 0;
}

void DlgPlhFormatPriceAttr::InitControls() {
    if (!m_ready)
        return;
    if (const int32_t rc = Init(); rc != 0)
        IxErrorAlert(rc);
}

void DlgPlhFormatPriceAttr::BoxClicked(int32_t widgetId) {
    IxCheckBox *plain = Box(view_plh_format_price_attr::kPlain);
    if (widgetId == view_plh_format_price_attr::kPlain) {
        if (plain->IsChecked()) {
            for (int32_t i = 1; i < kBoxCount; ++i)
                m_boxes[i]->SetChecked(0);
            plain->Enable(0);
        }
        return;
    }
    // The values of one attribute exclude each other.
    const int32_t groups[][3] = {{view_plh_format_price_attr::kSmallCaps, view_plh_format_price_attr::kAllCaps, 0},
                                 {view_plh_format_price_attr::kSuperscript, view_plh_format_price_attr::kSubscript,
                                  view_plh_format_price_attr::kSuperior}};
    for (const auto &group : groups)
        for (int32_t id : group)
            if (id == widgetId && Checked(widgetId))
                for (int32_t other : group)
                    if (other != 0 && other != widgetId)
                        Box(other)->SetChecked(0);
    bool any = false;
    for (int32_t i = 1; i < kBoxCount; ++i)
        any = any || m_boxes[i]->IsChecked();
    plain->SetChecked(any ? 0 : 1);
    plain->Enable(any ? 1 : 0);
}

void DlgPlhFormatPriceAttr::OnControlEvent(int32_t widgetId, int32_t) {
    if (!m_ready)
        return;
    if (widgetId == view_plh_format_price_attr::kFontPopup) {
        const int32_t at = m_family->GetSelectedIndex();
        if (const int32_t rc = FillStyles(at >= 0 ? *m_families.GetTextAt(at) : ZTWString()); rc != 0)
            IxErrorAlert(rc);
        return;
    }
    if (Box(widgetId))
        BoxClicked(widgetId);
}

int32_t DlgPlhFormatPriceAttr::TakePopup(IxPopup *popup, const LBArray2 &names, int32_t kind, bool removeWhenNone) {
    int32_t index = -1;
    IxAttribute *attribute = FindAttributeById(m_attributes.GetList(), kind, &index);
    if (!attribute)
        return 0;
    const int32_t at = popup->GetSelectedIndex();
    if (at >= 0 && at < names.GetCount())
        return TextToAttribute(*attribute, *names.GetTextAt(at), 0);
    if (removeWhenNone)
        DeleteAttributeAt(m_attributes.GetList(), index);
    return 0;
}

void DlgPlhFormatPriceAttr::OnOk() {
    if (!m_ready) {
        IxDialog::OnOk();
        return;
    }
    IxUIDRef front;
    // Without a front document nothing could be shown, and the attributes stay as they were read.
    int32_t rc = 0;
    if (IxDocUtils::GetFrontDocument(front)) {
        rc = TakePopup(m_family, m_families, kKindFamily, true);
        if (rc == 0)
            rc = TakePopup(m_style, m_styles, kKindStyle, true);
        if (rc == 0)
            rc = TakePopup(m_color, m_colors, kKindColor, false);
        if (rc == 0)
            rc = TakePopup(m_charStyle, m_charStyles, kKindCharStyle, false);
        IxEdit *edits[] = {m_size, m_shade, m_horizontal, m_vertical, m_tracking, m_baseline};
        for (int32_t i = 0; rc == 0 && i < 6; ++i)
            if (IxAttribute *value = Find(m_attributes, kEdits[i].kind)) {
                ZTWString text;
                edits[i]->GetText(text);
                rc = TextToAttribute(*value, text, 0);
            }
        for (int32_t kind : {kKindStrike, kKindUnderline, kKindCaps, kKindPosition})
            if (IxAttribute *attribute = rc == 0 ? Find(m_attributes, kind) : nullptr) {
                int32_t value = 0;
                for (const BoxValue &box : kBoxValues)
                    if (box.kind == kind && Checked(box.widget))
                        value = box.value;
                SetValue(*attribute, value);
            }
    }
    if (rc == 0)
        rc = TextToXMLParts(&m_attributes, m_row.plfoptc, m_row.plfcltc);
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    IxDialog::OnOk();
}
