/*
 * Edits the general fields of a template in the dialog's working row, which GetRow hands out by
 * reference. CreateControls builds the controls and InitControls loads them from the row. Control
 * events then change the row or a remembered value, and OnOk writes the remembered name, category
 * and channel back together with the localisation flags. A non-null m_types means that the whole
 * set of controls exists, so CreateControls has to come first and the handlers do nothing without
 * it.
 */
#include "modules/templateui/PalCompTemplateGeneral.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/ktyData.h"
#include "datamodel/kypData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/RasterMgr.h"
#include "modules/templateui/CompTemplateEditorRules.h"
#include "modules/templateui/DlgCompTemplate.h"

#include <new>

namespace pal_comp_template_general {

constexpr int32_t kTextTypeGroup = 0x740004;
constexpr int32_t kTextName = 0x74000B;
constexpr int32_t kTextCategory = 0x74000C;
constexpr int32_t kTextChannel = 0x74000D;
constexpr int32_t kTextLocal = 0x74000E;
constexpr int32_t kTextLocalizedTemplate = 0x74000F;
constexpr int32_t kTextLocalizedContent = 0x740017;
// Label of the popup entry with key 0, the choice of no category.
constexpr int32_t kTextNone = 0x60007;

struct TypeButton {
    int32_t widgetId;
    int32_t textId;
};
// Buttons are added to the group in this order. TypeButtonOf returns the same widget ids, so an
// entry here and its case there belong together.
constexpr TypeButton kTypeButtons[] = {
    {view_pal_comp_template_general::kTypeCopyText, 0x740005},
    {view_pal_comp_template_general::kTypeTextWithBox, 0x740006},
    {view_pal_comp_template_general::kTypeCopyTextBox, 0x740007},
    {view_pal_comp_template_general::kTypeLayoutObject, 0x740008},
    {view_pal_comp_template_general::kTypeAsset, 0x740009},
    {view_pal_comp_template_general::kTypeLogo, 0x74000A},
};

// One channel with the flags SetChannelFlags stores for it. The print flag counts the other way
// round: it is 0 for the two channels that include print and 1 for Internet alone and for
// briefing.
struct Channel {
    int32_t value;
    int32_t textId;
    int16_t print;
    int16_t internet;
    int16_t briefing;
};
constexpr Channel kChannels[] = {
    {PalCompTemplateGeneral::kChannelPrint, 0x6007D, 0, 0, 0},
    {PalCompTemplateGeneral::kChannelInternet, 0x6007E, 1, 1, 0},
    {PalCompTemplateGeneral::kChannelPrintAndInternet, 0x6007F, 0, 1, 0},
    {PalCompTemplateGeneral::kChannelBriefing, 0x60083, 1, 0, 1},
};

// Values of kyptyps that FillChannels tests to decide whether a new template may use the briefing
// channel.
constexpr int16_t kCopyText = 1;
constexpr int16_t kAsset = 3;
constexpr int16_t kBriefingType = 7;

// Appends the channel's text with the channel value as its key and passes on the list's result. A
// value that is not in the table adds nothing and still returns 0.
int32_t AddChannel(LBArray2 &list, int32_t value) {
    for (const Channel &channel : kChannels)
        if (channel.value == value)
            return list.Add(GetTextById(channel.textId), value);
    return 0;
}

} // namespace pal_comp_template_general

using namespace pal_comp_template_general;

// The tab keeps a reference to the dialog and no copy of its row, so the dialog has to outlive it.
PalCompTemplateGeneral::PalCompTemplateGeneral(DlgCompTemplate &dialog)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_dialog(dialog) {}

ZTWString PalCompTemplateGeneral::GetClassName() {
    return ZTWString(u"PalCompTemplateGeneral");
}

// Briefing wins over the other flags. With the Internet flag set, the print flag tells Internet
// alone (1) from print with Internet (0). The print flag by itself is not looked at, so flags 1,
// 0, 0 count as print.
int32_t PalCompTemplateGeneral::ChannelOfFlags(const kypData &row) {
    if (row.kypbfls != 0)
        return kChannelBriefing;
    if (row.kypifls != 0)
        return row.kyppfls != 0 ? kChannelInternet : kChannelPrintAndInternet;
    return kChannelPrint;
}

// The inverse of ChannelOfFlags for the channels in the table. All three flags are written
// together so that none is left over from the earlier channel; an unknown channel leaves the row
// as it was.
void PalCompTemplateGeneral::SetChannelFlags(kypData &row, int32_t channel) {
    for (const Channel &entry : kChannels)
        if (entry.value == channel) {
            row.kyppfls = entry.print;
            row.kypifls = entry.internet;
            row.kypbfls = entry.briefing;
            return;
        }
}

// Type 1 covers two buttons, and kyplf1i decides between them. A type without a case, such as
// kBriefingType, gives 0.
int32_t PalCompTemplateGeneral::TypeButtonOf(const kypData &row) {
    switch (row.kyptyps) {
    case 1:
        return row.kyplf1i != 0 ? view_pal_comp_template_general::kTypeTextWithBox
                                : view_pal_comp_template_general::kTypeCopyText;
    case 4:
        return view_pal_comp_template_general::kTypeCopyTextBox;
    case 2:
        return view_pal_comp_template_general::kTypeLayoutObject;
    case 3:
        return view_pal_comp_template_general::kTypeAsset;
    case 5:
        return view_pal_comp_template_general::kTypeLogo;
    default:
        return 0;
    }
}

void PalCompTemplateGeneral::CreateControls() {
    m_types = new (std::nothrow) IxRadioGroup(this, view_pal_comp_template_general::kTypeGroup, kTextTypeGroup);
    auto *nameLabel = new (std::nothrow) IxStaticText(this, view_pal_comp_template_general::kNameLabel, kTextName);
    m_name = new (std::nothrow) IxEdit(this, view_pal_comp_template_general::kName, 0);
    auto *categoryLabel =
        new (std::nothrow) IxStaticText(this, view_pal_comp_template_general::kCategoryLabel, kTextCategory);
    m_categoryPopup = new (std::nothrow) IxPopup(this, view_pal_comp_template_general::kCategory);
    auto *channelLabel =
        new (std::nothrow) IxStaticText(this, view_pal_comp_template_general::kChannelLabel, kTextChannel);
    m_channelPopup = new (std::nothrow) IxPopup(this, view_pal_comp_template_general::kChannel);
    m_local = new (std::nothrow) IxCheckBox(this, view_pal_comp_template_general::kLocal, kTextLocal);
    m_localizedTemplate =
        new (std::nothrow) IxCheckBox(this, view_pal_comp_template_general::kLocalizedTemplate, kTextLocalizedTemplate);
    m_localizedContent =
        new (std::nothrow) IxCheckBox(this, view_pal_comp_template_general::kLocalizedContent, kTextLocalizedContent);
    // The nothrow new gives null on failure, so one test covers all the controls. Clearing
    // m_types, even if the group itself was created, makes the later handlers return before they
    // touch a null control.
    if (!m_types || !nameLabel || !m_name || !categoryLabel || !m_categoryPopup || !channelLabel || !m_channelPopup ||
        !m_local || !m_localizedTemplate || !m_localizedContent) {
        m_createResult = ZTErr::ALLOCERR;
        m_types = nullptr;
        return;
    }
    for (const TypeButton &button : kTypeButtons)
        m_types->AddButton(button.widgetId, button.textId);
    // The window owns its controls; without them the tab shows nothing and writes back nothing.
    m_createResult = AttachControls({m_types, nameLabel, m_name, categoryLabel, m_categoryPopup, channelLabel,
                                     m_channelPopup, m_local, m_localizedTemplate, m_localizedContent});
    // A failed attach ends like a failed allocation: the error stays in m_createResult and the
    // handlers do nothing.
    if (m_createResult != 0)
        m_types = nullptr;
}

// Turns the selected index into the key at the same place in entries, so entries must be the list
// the popup was filled from. No popup, no selection or an index past the end gives 0, which is
// both the key of no category and kChannelPrint.
int32_t PalCompTemplateGeneral::SelectedKey(const IxPopup *popup, const LBArray2 &entries) {
    const int32_t index = popup ? popup->GetSelectedIndex() : -1;
    return index >= 0 && index < entries.GetCount() ? entries.GetKeyAt(index) : 0;
}

int32_t PalCompTemplateGeneral::FillCategories() {
    const kypData &row = m_dialog.GetRow();
    LBArray2 names;
    if (const int32_t rc =
            RasterMgr(m_dialog.GetFactory()).FillRasterCategoryList(m_dialog.GetCatalogType(), row.kyptyps, names);
        rc != 0)
        return rc;
    // The names were read into a local list first, so a failed read leaves the old categories in
    // place.
    m_categories.Clear();
    // The entry for no category goes in first, so index 0 stands for it and real categories start
    // at 1.
    if (const int32_t rc = m_categories.Add(GetTextById(kTextNone), 0); rc != 0)
        return rc;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (const int32_t rc = m_categories.Add(*names.GetTextAt(i), names.GetKeyAt(i)); rc != 0)
            return rc;
    // A row without a category, or with one that is not in the list, falls back to index 0.
    // m_category takes the key of the entry shown, and that is what OnOk stores.
    const int32_t found = row.kyprakkeyi != 0 ? m_categories.FindKey(row.kyprakkeyi) : -1;
    const int32_t index = found > 0 ? found : 0;
    m_categoryPopup->SetItems(m_categories, index);
    m_categoryPopup->SetSelectedIndex(index);
    m_category = m_categories.GetKeyAt(index);
    return 0;
}

// A saved row (kypkeyi not 0) with the briefing flag is offered briefing alone. Other rows get the
// three print and Internet channels, and a new row of a briefing kind gets briefing as well. A new
// row of type 3 thus sees four entries, a saved one without the briefing flag three.
int32_t PalCompTemplateGeneral::FillChannels() {
    const kypData &row = m_dialog.GetRow();
    m_channels.Clear();
    int32_t rc = 0;
    if (row.kypkeyi != 0 && row.kypbfls != 0) {
        rc = AddChannel(m_channels, kChannelBriefing);
    } else {
        for (const int32_t value : {kChannelPrint, kChannelInternet, kChannelPrintAndInternet})
            if (rc == 0)
                rc = AddChannel(m_channels, value);
        // For type 1 this is the same kyplf1i test by which TypeButtonOf picks the text with a
        // box.
        const bool briefingKind =
            (row.kyptyps == kCopyText && row.kyplf1i != 0) || row.kyptyps == kAsset || row.kyptyps == kBriefingType;
        if (rc == 0 && row.kypkeyi == 0 && briefingKind)
            rc = AddChannel(m_channels, kChannelBriefing);
    }
    if (rc != 0)
        return rc;
    // If the row's channel is not among those offered, the first entry is shown and m_channel
    // takes its key.
    const int32_t found = m_channels.FindKey(ChannelOfFlags(row));
    const int32_t index = found >= 0 ? found : 0;
    m_channelPopup->SetItems(m_channels, index);
    m_channelPopup->SetSelectedIndex(index);
    m_channel = m_channels.GetCount() > 0 ? m_channels.GetKeyAt(index) : kChannelPrint;
    return 0;
}

void PalCompTemplateGeneral::InitControls() {
    if (!m_types)
        return;
    const kypData &row = m_dialog.GetRow();
    m_types->EnableAll(0);
    m_types->SetSelected(TypeButtonOf(row));
    // A nonzero variant type key marks the template as local. The boxes form a chain: the template
    // box needs local, and the content box needs the template box. A local row with only bit 0x80
    // set therefore shows the content box unticked and disabled.
    if (row.kypkvtkeyi != 0) {
        const int32_t localized = (row.kypflgi & kLocalizedTemplateBit) ? 1 : 0;
        m_local->SetChecked(1);
        m_localizedTemplate->Enable(1);
        m_localizedTemplate->SetChecked(localized);
        m_localizedContent->Enable(localized);
        m_localizedContent->SetChecked(localized && (row.kypflgi & kLocalizedContentBit) ? 1 : 0);
        m_localState = 1;
        m_localizedTemplateState = localized;
        m_localizedContentState = (row.kypflgi & kLocalizedContentBit) ? 1 : 0;
    } else {
        for (IxCheckBox *box : {m_local, m_localizedTemplate, m_localizedContent})
            box->SetChecked(0);
        m_localizedTemplate->Enable(0);
        m_localizedContent->Enable(0);
        m_localState = m_localizedTemplateState = m_localizedContentState = 0;
    }
    m_name->SetText(row.kypbezc);
    // m_typedName follows the edit field from here on, while m_initialName keeps the name the row
    // came with for the check in IsValid.
    m_typedName = row.kypbezc;
    m_initialName = row.kypbezc;
    if (const int32_t rc = FillCategories(); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    if (const int32_t rc = FillChannels(); rc != 0)
        IxErrorAlert(rc);
}

// Takes over what the controls show; OnOk later stores the name and category from these members.
// The channel is missing here because OnControlEvent reads it only on an event of its own popup.
void PalCompTemplateGeneral::Remember() {
    m_name->GetText(m_typedName);
    m_category = SelectedKey(m_categoryPopup, m_categories);
    m_localState = m_local->IsChecked();
    m_localizedTemplateState = m_localizedTemplate->IsChecked();
    m_localizedContentState = m_localizedContent->IsChecked();
}

// Remember and UpdateControls run after every event, also for widgets without a branch here. The
// category popup relies on this: its choice is picked up by Remember alone.
void PalCompTemplateGeneral::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_types)
        return;
    kypData &row = m_dialog.GetRow();
    if (widgetId == view_pal_comp_template_general::kName) {
        // At once, so that the OK button follows the typing.
        m_name->GetText(row.kypbezc);
    } else if (widgetId == view_pal_comp_template_general::kLocal) {
        if (m_local->IsChecked()) {
            row.kypkvtkeyi = m_dialog.GetVariantType().kvtkeyi;
            m_localizedTemplate->Enable(1);
            m_localizedTemplate->SetChecked((row.kypflgi & kLocalizedTemplateBit) ? 1 : 0);
        } else {
            // The flag bits stay in the row, so ticking local again can restore the template box
            // from them. If local is still unticked at the end, OnOk clears them.
            row.kypkvtkeyi = 0;
            m_localizedTemplate->SetChecked(0);
            m_localizedTemplate->Enable(0);
        }
    } else if (widgetId == view_pal_comp_template_general::kLocalizedTemplate) {
        if (m_localizedTemplate->IsChecked()) {
            row.kypflgi |= kLocalizedTemplateBit;
            m_localizedContent->Enable(1);
            m_localizedContent->SetChecked(m_localizedContentState);
        } else {
            row.kypflgi &= ~kLocalizedTemplateBit;
            m_localizedContent->SetChecked(0);
            m_localizedContent->Enable(0);
        }
    } else if (widgetId == view_pal_comp_template_general::kLocalizedContent) {
        if (m_localizedContent->IsChecked())
            row.kypflgi |= kLocalizedContentBit;
        else
            row.kypflgi &= ~kLocalizedContentBit;
    } else if (widgetId == view_pal_comp_template_general::kChannel) {
        m_channel = SelectedKey(m_channelPopup, m_channels);
    }
    Remember();
    UpdateControls();
}

void PalCompTemplateGeneral::UpdateControls() {
    if (!m_types)
        return;
    m_types->EnableAll(0);
    // The entry for no category counts too, so there is something to choose only from two entries
    // on.
    m_categoryPopup->Enable(m_categories.GetCount() > 1 ? 1 : 0);
    // Local can be changed only for a new template, if the dialog does not rule it out and the
    // customer is not kDunkaEdition. The configuration is asked last, once the cheaper tests have
    // passed.
    const bool localAllowed = m_dialog.GetMode() == kCompTemplateEditorNew && m_dialog.GetNoLocal() == 0 &&
                              !CentralConfig(m_dialog.GetFactory()).IsCustomer(kDunkaEdition);
    m_local->Enable(localAllowed ? 1 : 0);
    // The dependent boxes go by the local box's tick and not by localAllowed, so they stay usable
    // for a local template whose local box is locked.
    const bool local = m_local->IsChecked() != 0;
    m_localizedTemplate->Enable(local ? 1 : 0);
    m_localizedContent->Enable(local && m_localizedTemplate->IsChecked() ? 1 : 0);
    m_dialog.UpdateControls();
}

// Checks the name in the row, which is current because each name event copies the typed text
// there.
int32_t PalCompTemplateGeneral::IsValid() const {
    return IsCompTemplateNameAcceptable(m_dialog.GetRow().kypbezc, m_dialog.GetTemplateNames(), m_initialName) ? 1 : 0;
}

void PalCompTemplateGeneral::OnOk() {
    if (!m_types)
        return;
    kypData &row = m_dialog.GetRow();
    row.kypbezc = m_typedName;
    row.kyprakkeyi = m_category;
    SetChannelFlags(row, m_channel);
    // The mask is 0xA0, so clearing it turns 0xA5 into 0x05 and leaves the other bits alone. The
    // content bit is kept only together with the template bit, and both only for a local template.
    constexpr int32_t kBoth = kLocalizedTemplateBit | kLocalizedContentBit;
    if (m_local->IsChecked()) {
        row.kypkvtkeyi = m_dialog.GetVariantType().kvtkeyi;
        if (m_localizedTemplate->IsChecked()) {
            row.kypflgi |= kLocalizedTemplateBit;
            if (m_localizedContent->IsChecked())
                row.kypflgi |= kLocalizedContentBit;
            else
                row.kypflgi &= ~kLocalizedContentBit;
        } else {
            row.kypflgi &= ~kBoth;
        }
    } else {
        row.kypkvtkeyi = 0;
        row.kypflgi &= ~kBoth;
    }
}
