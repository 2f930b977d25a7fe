/*
 * Builds two tabs of a dialog that copies or moves an element and ties their widgets to the one
 * set of choices the dialog owns. CreateControls makes the widgets, InitControls fills the lists,
 * and LoadSettings comes after that because it looks up the stored configuration in the filled
 * list. Events write into the dialog's choices. The tabs are linked through the configuration
 * popup: an event on the general tab sets it back to its first entry, and SaveSettings then stores
 * the options one by one instead of a configuration key.
 */
#include "modules/browser/PalCopyElementTabs.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/kavData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientKavMgr.h"
#include "modules/browser/DlgCopyElementFromLT.h"
#include "modules/browser/DlgSelectElementFields.h"
#include "modules/browser/ElementCopyChoices.h"
#include "modules/elementdata/DlgSelectVariant.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace pal_copy_element_tabs {

// Packs 278 into the upper 16 bits and the id into the lower ones, so Text(21) is 278 * 65536 + 21
// = 18219029. An id must stay below 65536 or it would change the upper half.
constexpr int32_t Text(int32_t id) {
    return (278 << 16) | id;
}
constexpr int32_t kAllText = Text(21), kNoConfigText = Text(22), kChooseText = Text(17);

struct ModeDef {
    int32_t mode;
    int32_t caption;
};
// In the order the popup offers them.
constexpr ModeDef kModes[] = {{element_copy_choices::kDuplicate, Text(18)},
                              {element_copy_choices::kStraightPreferred, Text(19)},
                              {element_copy_choices::kStraight, Text(20)}};

// A further option needs more than a row in kOptions: OptionFlag needs a case for its widget, and
// PalCommon::CreateControls works with exactly five boxes and attaches them by index.
struct OptionDef {
    int32_t widgetId;
    int32_t caption;
    const char16_t *key;
};
// The five options in the general tab's member order, with their settings keys.
constexpr OptionDef kOptions[] = {
    {view_pal_common::kCopyComponents, Text(9), u"CheckCopyComponents"},
    {view_pal_common::kCopyArticleAssignments, Text(10), u"CheckCopyArticleAssignments"},
    {view_pal_common::kCreateMissingArticleVariants, Text(11), u"CheckCreateMissingArticleVariants"},
    {view_pal_common::kCopyPrices, Text(12), u"CheckCopyPrices"},
    {view_pal_common::kUnplaceComponents, Text(14), u"CheckUnplaceComponents"},
};

// Returns a pointer into the given choices, or null for a widget that is no option. Callers
// dereference the result untested, so each widget in kOptions must have a case here.
int32_t *OptionFlag(ElementCopyChoices &choices, int32_t widgetId) {
    switch (widgetId) {
    case view_pal_common::kCopyComponents:
        return &choices.copyComponents;
    case view_pal_common::kCopyArticleAssignments:
        return &choices.copyArticleAssignments;
    case view_pal_common::kCreateMissingArticleVariants:
        return &choices.createMissingArticleVariants;
    case view_pal_common::kCopyPrices:
        return &choices.copyPrices;
    case view_pal_common::kUnplaceComponents:
        return &choices.unplaceComponents;
    default:
        return nullptr;
    }
}

std::u16string Str(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// Decimal integers split at ";", each once; a part without digits reads as 0.
void ReadIds(const std::u16string &text, ZTKeyArr &ids) {
    // An empty text adds nothing, while an empty part counts as 0: "7;-3;7" gives 7 and -3, and
    // "5;" gives 5 and 0, because the loop still runs once with at equal to the size.
    size_t at = 0;
    while (at <= text.size() && !text.empty()) {
        // After the last separator find returns npos, which min cuts to the text's size; at then
        // becomes size + 1 and ends the loop.
        const size_t end = std::min(text.find(u';', at), text.size());
        const std::u16string part = text.substr(at, end - at);
        // Leading spaces and one sign are passed over, and reading ends at the first character
        // that is no digit, so " 12a" reads as 12.
        size_t i = 0;
        while (i < part.size() && part[i] == u' ')
            ++i;
        const bool negative = i < part.size() && part[i] == u'-';
        if (i < part.size() && (part[i] == u'-' || part[i] == u'+'))
            ++i;
        int64_t value = 0;
        for (; i < part.size() && part[i] >= u'0' && part[i] <= u'9' && value < INT32_MAX; ++i)
            value = value * 10 + (part[i] - u'0');
        const auto id = static_cast<int32_t>(negative ? -value : value);
        if (ids.Find(id) < 0)
            ZTDiscard(ids.Add(id), "a field that cannot be kept is not cleared");
        at = end + 1;
    }
}

} // namespace pal_copy_element_tabs

namespace pcet = pal_copy_element_tabs;

// --- the configuration tab -----------------------------------------------------------------------

PalConfig::PalConfig(DlgCopyElementFromLT &dialog)
    : IxPallete(kWindowId, kResourceId, DlgCopyElementFromLT::kWindowId, 3, kTitleTextId, -1), m_dialog(dialog) {}

PalConfig::~PalConfig() = default;

// The members are set only after all controls exist and are attached. After a failure the error is
// shown and this method sets none of them, which is why the other methods test each widget before
// using it.
void PalConfig::CreateControls() {
    auto *group = new (std::nothrow) IxRadioGroup(this, view_pal_config::kCopyOrMove, pcet::Text(45));
    auto *dynamic = new (std::nothrow) IxStaticText(this, view_pal_config::kDynamicLabel, pcet::Text(4));
    auto *modeLabel = new (std::nothrow) IxStaticText(this, view_pal_config::kModeLabel, pcet::Text(5));
    auto *mode = new (std::nothrow) IxPopup(this, view_pal_config::kMode);
    auto *destinationsLabel = new (std::nothrow) IxStaticText(this, view_pal_config::kDestinationsLabel, pcet::Text(6));
    auto *destinations = new (std::nothrow) IxEdit(this, view_pal_config::kDestinations, 0);
    auto *choose = new (std::nothrow) IxButton(this, view_pal_config::kChooseVariants, pcet::kChooseText);
    auto *management = new (std::nothrow) IxStaticText(this, view_pal_config::kManagementLabel, pcet::Text(7));
    auto *nameLabel = new (std::nothrow) IxStaticText(this, view_pal_config::kNameLabel, pcet::Text(8));
    auto *configuration = new (std::nothrow) IxPopup(this, view_pal_config::kConfiguration);
    IxControl *const controls[] = {group,  dynamic,    modeLabel, mode,          destinationsLabel, destinations,
                                   choose, management, nameLabel, configuration};
    int32_t rc = 0;
    // The nothrow new gives null instead of throwing, so all pointers are checked before group is
    // used below.
    for (IxControl *control : controls)
        if (!control)
            rc = ZTErr::ALLOCERR;
    if (rc == 0) {
        group->AddButton(view_pal_config::kCopy, pcet::Text(46));
        group->AddButton(view_pal_config::kMove, pcet::Text(47));
        rc = AttachControls({group, dynamic, modeLabel, mode, destinationsLabel, destinations, choose, management,
                             nameLabel, configuration});
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    m_copyOrMove = group;
    m_mode = mode;
    m_destinations = destinations;
    m_choose = choose;
    m_configuration = configuration;
}

// Fills both popups and sets the first copy mode. The mode is stored in the choices before the
// destinations are computed, the same order as in the handling of a mode event.
void PalConfig::InitControls() {
    ZTWString enforced;
    if (DataModelFactory *factory = m_dialog.Factory())
        CentralConfig(factory).GetEnforcedCopyMode(enforced);
    const std::vector<int32_t> offered = OfferedCopyModes(pcet::Str(enforced));
    ZTDiscard(m_modes.Reset(0), "emptying a list frees only");
    int32_t selected = 0;
    // The outer loop runs over kModes, so the popup keeps that order whatever order the offered
    // modes come in.
    for (const pcet::ModeDef &mode : pcet::kModes)
        for (int32_t key : offered)
            if (key == mode.mode) {
                // The count before Add is the index this entry is about to get. With all three
                // modes offered, kStraight is preselected at index 2; when it is not offered, the
                // first entry stays selected.
                if (mode.mode == element_copy_choices::kStraight)
                    selected = m_modes.GetCount();
                ZTDiscard(m_modes.Add(GetTextById(mode.caption), mode.mode), "a mode that cannot be listed is not offered");
            }
    if (m_mode)
        m_mode->SetItems(m_modes, selected);
    m_dialog.Choices().copyMode = m_modes.GetKeyAt(selected);
    ZTDiscard(ShowDestinationVariants(), "the destinations stay empty and OK off");
    ZTDiscard(m_configList.Reset(0), "emptying a list frees only");
    // The entry for no configuration takes index 0 with key 0, so the dialog's configuration i
    // stands at i + 1 in the popup. OnControlEvent relies on this shift.
    ZTDiscard(m_configList.Add(GetTextById(pcet::kNoConfigText), 0), "the list without its first entry is offered");
    const LBArray2 &configs = m_dialog.GetConfigs();
    for (int32_t i = 0; i < configs.GetCount(); ++i)
        ZTDiscard(m_configList.Add(*configs.GetTextAt(i), configs.GetKeyAt(i)), "a configuration not listed is not offered");
    if (m_configuration)
        m_configuration->SetItems(m_configList, 0);
}

void PalConfig::SetDestinationsText(const ZTWString &text) {
    if (m_destinations)
        m_destinations->SetText(text);
}

// Recomputes the destinations and then shows them, so a selection made by hand does not outlive
// this call. If the computation fails, the text shown before stays.
int32_t PalConfig::ShowDestinationVariants() {
    if (const int32_t rc = m_dialog.ComputeDestinationVariants())
        return rc;
    const int32_t count = m_dialog.GetChoices().destinations.GetCount();
    // Without the test for more than zero, two empty lists would match and the text would claim
    // all variants where there are none.
    if (count > 0 && count == m_dialog.GetDocumentVariants().GetCount()) {
        SetDestinationsText(GetTextById(pcet::kAllText));
        return 0;
    }
    return ShowVariantNames();
}

// Loads each destination's row to get its name, stopping at the first failure. The text is set in
// any case: after a failed load it is empty, not a partial list. Without a factory nothing is
// loaded and the result is 0 with an empty text.
int32_t PalConfig::ShowVariantNames() {
    LBArray2 names;
    int32_t rc = 0;
    DataModelFactory *factory = m_dialog.Factory();
    const ZTKeyArr &destinations = m_dialog.GetChoices().destinations;
    for (int32_t i = 0; factory && rc == 0 && i < destinations.GetCount(); ++i) {
        kavData row;
        rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(destinations.GetAt(i)), row);
        if (rc == 0)
            rc = names.Add(row.kavbezc, row.kavkeyi);
    }
    ZTWString text;
    if (rc == 0) {
        // Sorted by name, case ignored.
        ZTDiscard(names.SetSortKind(4), "unsorted names still name the variants");
        for (int32_t i = 0; i < names.GetCount(); ++i) {
            if (i > 0)
                text.Append(u", ");
            text.Append(*names.GetTextAt(i));
        }
    }
    SetDestinationsText(text);
    return rc;
}

// Lets the user pick the destinations, with the current ones preselected. DoModal returns an error
// code, while the button pressed comes from GetResult; any button other than OK returns 0 before
// the chosen variants are read.
int32_t PalConfig::ChooseVariants() {
    ZTDiscard(m_dialog.ComputeDestinationVariants(), "the choice starts from what could be computed");
    ZTObjArr preselected;
    const ZTKeyArr &current = m_dialog.GetChoices().destinations;
    for (int32_t i = 0; i < current.GetCount(); ++i)
        if (const int32_t rc = preselected.Add(kavKeyObj(current.GetAt(i))))
            return rc;
    DlgSelectVariant chooser(&m_dialog.App());
    chooser.Init(m_dialog.GetTargetProject(), ZTObjArr(), preselected, ZTObjArr(), nullptr, 0);
    if (const int32_t rc = chooser.DoModal())
        return rc;
    if (chooser.GetResult() != m_dialog.GetOkButtonId())
        return 0;
    ZTObjArr chosen;
    chooser.GetSelectedVariants(chosen);
    ZTKeyArr &destinations = m_dialog.Choices().destinations;
    destinations.FreeBlock();
    for (int32_t i = 0; i < chosen.GetCount(); ++i) {
        // The cast is unchecked, so the chooser's list must hold kavKeyObj objects.
        const int32_t key = static_cast<const kavKeyObj &>(*chosen.GetAt(i)).kavkeyi;
        if (destinations.Find(key) < 0)
            if (const int32_t rc = destinations.Add(key))
                return rc;
    }
    // Duplicates were dropped above, so the count is one of distinct keys and can stand for "all".
    // It is measured against GetProjectVariants here, whereas ShowDestinationVariants measures
    // against GetDocumentVariants.
    SetDestinationsText(destinations.GetCount() == m_dialog.GetProjectVariants().GetCount()
                            ? GetTextById(pcet::kAllText)
                            : chooser.GetSelectionText());
    return 0;
}

// Returns 0 for the first entry, for no selection and for a missing popup alike. SaveSettings
// takes 0 to mean that the options are to be stored one by one.
int32_t PalConfig::SelectedConfigKey() const {
    const int32_t index = m_configuration ? m_configuration->GetSelectedIndex() : 0;
    return index > 0 ? m_configList.GetKeyAt(index) : 0;
}

void PalConfig::DropConfiguration() {
    if (m_configuration)
        m_configuration->SetSelectedIndex(0);
}

// The kind of event is ignored; only the widget decides. UpdateControls runs after every event,
// also for widgets without a case of their own.
void PalConfig::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    switch (widgetId) {
    case view_pal_config::kMode: {
        // An index of -1, from a missing popup or no selection, leaves the copy mode as it was.
        const int32_t index = m_mode ? m_mode->GetSelectedIndex() : -1;
        if (index >= 0)
            m_dialog.Choices().copyMode = m_modes.GetKeyAt(index);
        ZTDiscard(ShowDestinationVariants(), "the destinations shown are those computed");
        break;
    }
    case view_pal_config::kChooseVariants:
        ZTDiscard(ChooseVariants(), "the destinations stay as they were");
        break;
    case view_pal_config::kConfiguration: {
        const int32_t index = m_configuration ? m_configuration->GetSelectedIndex() : 0;
        // Entry 0 is the one for no configuration and applies nothing, so the options keep their
        // values. Entry 3 reads configuration 2 of the dialog's list, and a key of -1 is passed
        // over.
        if (index > 0) {
            const int32_t key = m_dialog.GetConfigs().GetKeyAt(index - 1);
            if (key != -1)
                m_dialog.ApplyConfiguration(key);
        }
        break;
    }
    case view_pal_config::kCopy:
        m_dialog.Choices().move = 0;
        break;
    // Choosing to move replaces destinations picked by hand with the computed ones. The
    // computation runs before the flag is set, so it still sees the earlier value of move.
    case view_pal_config::kMove:
        ZTDiscard(ShowDestinationVariants(), "the destinations shown are those computed");
        m_dialog.Choices().move = 1;
        break;
    default:
        break;
    }
    UpdateControls();
}

// The button for choosing variants is on only while copying is selected; when moving, the
// destinations are those computed.
void PalConfig::UpdateControls() {
    m_dialog.UpdateControls();
    if (m_choose && m_copyOrMove)
        m_choose->Enable(m_copyOrMove->GetSelected() == view_pal_config::kCopy ? 1 : 0);
}

// Takes effect once; later calls return at once, so they cannot overwrite what the user has
// changed since. InitControls must have run before, since an empty configuration list would make
// the lookup below fail.
void PalConfig::LoadSettings(ZTWConfig &config) {
    if (m_settingsLoaded)
        return;
    m_settingsLoaded = 1;
    ElementCopyChoices &choices = m_dialog.Choices();
    int32_t moveStored = 0;
    ZTDiscard(config.GetLong(ZTWString(u"Copy0_Or_Move1"), moveStored, 0), "a missing key copies");
    if (!m_dialog.IsSameProject()) {
        // From another project the element can only be copied.
        if (m_copyOrMove) {
            m_copyOrMove->SetSelected(view_pal_config::kCopy);
            m_copyOrMove->EnableAll(0);
        }
        choices.move = 0;
    } else {
        if (m_copyOrMove)
            m_copyOrMove->SetSelected(moveStored ? view_pal_config::kMove : view_pal_config::kCopy);
        choices.move = moveStored ? 1 : 0;
    }
    int32_t key = 0;
    ZTDiscard(config.GetLong(ZTWString(u"ConfigKey"), key, 0), "a missing key chooses none");
    // Key 0 finds the first entry and leads to the options stored one by one. A stored key whose
    // configuration is no longer listed gives a negative index, and then neither a configuration
    // nor the stored options are applied.
    const int32_t at = m_configList.FindKey(key);
    if (at >= 0) {
        if (m_configuration)
            m_configuration->SetSelectedIndex(at);
        // A configuration is applied by its key, and the options stored one by one are not read in
        // that case.
        if (at > 0)
            m_dialog.ApplyConfiguration(key);
        else {
            ZTWString stored;
            ZTDiscard(config.GetString(ZTWString(u"DeleteFields"), stored, u""), "a missing key clears nothing");
            ZTKeyArr fields;
            pcet::ReadIds(pcet::Str(stored), fields);
            m_dialog.SetDeleteFields(fields);
            for (const pcet::OptionDef &option : pcet::kOptions) {
                int32_t on = 0;
                ZTDiscard(config.GetBool(ZTWString(option.key), on, 0), "a missing key is off");
                *pcet::OptionFlag(choices, option.widgetId) = on ? 1 : 0;
            }
        }
    }
    UpdateControls();
}

// With a configuration chosen only its key is written, and the options stored earlier stay in the
// settings unchanged. They are read again once key 0 is stored.
void PalConfig::SaveSettings(ZTWConfig &config) {
    const int32_t key = SelectedConfigKey();
    ZTDiscard(config.SetLong(ZTWString(u"ConfigKey"), key), "an unsaved choice is asked again next time");
    if (key != 0)
        return;
    ElementCopyChoices &choices = m_dialog.Choices();
    for (const pcet::OptionDef &option : pcet::kOptions)
        ZTDiscard(config.SetBool(ZTWString(option.key), *pcet::OptionFlag(choices, option.widgetId)),
                  "an unsaved choice is asked again next time");
    // Writes the form ReadIds takes back: 7 and 12 become "7;12". The separator goes between ids
    // only, as one at the end would be read back as an additional 0.
    std::u16string fields;
    for (int32_t i = 0; i < choices.deleteFields.GetCount(); ++i) {
        if (i > 0)
            fields += u';';
        const std::string number = std::to_string(choices.deleteFields.GetAt(i));
        // Digits and the minus sign have the same values in char and char16_t, so copying
        // character by character is enough.
        fields.append(number.begin(), number.end());
    }
    ZTDiscard(config.SetString(ZTWString(u"DeleteFields"), ZTWString(fields.c_str())),
              "an unsaved choice is asked again next time");
}

// --- the general tab -----------------------------------------------------------------------------

PalCommon::PalCommon(DlgCopyElementFromLT &dialog)
    : IxPallete(kWindowId, kResourceId, DlgCopyElementFromLT::kWindowId, 3, kTitleTextId, -1), m_dialog(dialog) {}

PalCommon::~PalCommon() = default;

// Gives direct write access to the option's flag in the dialog's choices. The widget must be one
// of the five in kOptions, because for others OptionFlag returns null and there would be nothing
// to refer to.
int32_t &PalCommon::Flag(int32_t widgetId) {
    return *pcet::OptionFlag(m_dialog.Choices(), widgetId);
}

void PalCommon::CreateControls() {
    // Box i belongs to kOptions[i], and the attach order below and m_boxes depend on this match.
    IxCheckBox *boxes[5] = {};
    for (int32_t i = 0; i < 5; ++i)
        boxes[i] = new (std::nothrow) IxCheckBox(this, pcet::kOptions[i].widgetId, pcet::kOptions[i].caption);
    auto *label = new (std::nothrow) IxStaticText(this, view_pal_common::kDeleteFieldsLabel, pcet::Text(13));
    auto *fields = new (std::nothrow) IxEdit(this, view_pal_common::kDeleteFields, 0);
    auto *choose = new (std::nothrow) IxButton(this, view_pal_common::kChooseFields, pcet::kChooseText);
    int32_t rc = label && fields && choose ? 0 : ZTErr::ALLOCERR;
    for (IxCheckBox *box : boxes)
        if (!box)
            rc = ZTErr::ALLOCERR;
    // In the member order: four options, the fields row, the fifth option.
    if (rc == 0)
        rc = AttachControls({boxes[0], boxes[1], boxes[2], boxes[3], label, fields, choose, boxes[4]});
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    // Reached only when everything is made and attached, so this method never stores a partial set
    // of boxes.
    for (int32_t i = 0; i < 5; ++i)
        m_boxes[i] = boxes[i];
    m_deleteFields = fields;
}

void PalCommon::InitControls() {
    if (const int32_t rc = FillFieldList())
        IxErrorAlert(rc);
}

// Fills the list of field names first, because ShowFields looks up its texts there. The default
// fields to clear then come from one of two central settings, depending on whether the element
// stays in its project.
int32_t PalCommon::FillFieldList() {
    ZTDiscard(m_fields.Reset(0), "emptying a list frees only");
    for (const element_copy_choices::CopyField &field : element_copy_choices::kCopyFields)
        if (const int32_t rc = m_fields.Add(GetTextById(field.caption), field.id))
            return rc;
    ZTWString columns;
    if (DataModelFactory *factory = m_dialog.Factory()) {
        if (m_dialog.IsSameProject())
            CentralConfig(factory).GetClearOnObjectIdChange(columns);
        else
            CentralConfig(factory).GetClearOnCatalogChange(columns);
    }
    // Without configured columns, neither the default list nor the text shown is touched.
    if (columns.GetLength() > 0) {
        AddDefaultDeleteFields(pcet::Str(columns), m_dialog.DefaultDeleteFields());
        ShowFields(m_dialog.DefaultDeleteFields());
    }
    return 0;
}

// Shows the names of the fields whose ids are in m_fields and passes over the others.
void PalCommon::ShowFields(const ZTKeyArr &fields) {
    ZTWString text;
    int32_t shown = 0;
    for (int32_t i = 0; i < fields.GetCount(); ++i) {
        const int32_t at = m_fields.FindKey(fields.GetAt(i));
        if (at < 0)
            continue;
        // Counts the names shown, not the ids visited. If the first of three ids is unknown, the
        // text still starts with a name and has one separator, not two.
        if (shown++ > 0)
            text.Append(u"; ");
        text.Append(*m_fields.GetTextAt(at));
    }
    if (m_deleteFields)
        m_deleteFields->SetText(text);
}

// The chosen fields are first read into a local list, so a cancelled dialog, an error from it or a
// failed read leaves the dialog's fields as they were.
void PalCommon::ChooseFields() {
    DlgSelectElementFields chooser(m_fields, m_dialog.GetChoices().deleteFields, m_dialog.DefaultDeleteFields());
    if (chooser.DoModal() != 0 || chooser.GetResult() != chooser.GetOkButtonId())
        return;
    ZTKeyArr chosen;
    if (chooser.GetChosenFields(chosen) != 0)
        return;
    ZTDiscard(m_dialog.Choices().deleteFields.CopyFrom(chosen), "a choice that cannot be kept clears the old fields");
    ShowFields(m_dialog.GetChoices().deleteFields);
}

// Carries the choices back to the widgets, the opposite way to OnControlEvent.
// PalConfig::LoadSettings writes the options straight into the choices, so the check boxes do not
// show those values until this has run.
void PalCommon::RefreshFromDialog() {
    for (IxCheckBox *box : m_boxes)
        if (box)
            box->SetChecked(Flag(box->GetWidgetId()));
    ShowFields(m_dialog.GetChoices().deleteFields);
}

void PalCommon::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    // Any change here drops the stored configuration; the options keep their values.
    if (PalConfig *config = m_dialog.GetConfigTab())
        config->DropConfiguration();
    // Only the box that raised the event writes its flag, as exactly 1 or 0; the other flags keep
    // their values.
    for (IxCheckBox *box : m_boxes)
        if (box && box->GetWidgetId() == widgetId)
            Flag(widgetId) = box->IsChecked() ? 1 : 0;
    // The configuration has already been dropped at this point, so that holds even when the user
    // cancels the choice of fields.
    if (widgetId == view_pal_common::kChooseFields)
        ChooseFields();
}
