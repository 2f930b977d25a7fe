/*
 * Edits a document template's name and its settings per variant type, on a general and a
 * placeholder tab. The dialog's Fill lists the variant types, and each choice in the popup goes to
 * both tabs through SetVariant. The general tab keeps one row in memory for each variant type
 * visited, so switching loses nothing and nothing is written before OK. OnOk first confirms style
 * changes, then sets the name and saves both tabs. The caller reads the localization and the
 * recorded style copies afterwards through GetStyleSettings.
 */
#include "modules/templateui/DlgTemplateSettings.h"
#include "data/views/PalGeneralTemplateSet.h"
#include "modules/templateui/TemplateContentLanguage.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templateui/DlgCloneStyles.h"
#include "modules/templateui/PalPlaceholderTemplateSet.h"

#include <initializer_list>
#include <new>
#include <vector>

namespace dlg_template_settings {

constexpr int32_t kNameText = 0x830002, kVariantText = 0x830004, kBackToAllText = 0x830005;
constexpr int32_t kAllText = 0x60005, kGeneralTemplateText = 0x500D1, kGlobalQuestion = 0x602F3;
// Entry i is the label of edit i, so the order has to follow Column(): entry 3 labels the price
// decimal delimiter, which is edit 3 and column tvddpgc.
constexpr int32_t kLabelTexts[PalGeneralTemplateSet::kEditCount] = {0x830008, 0x830009, 0x83000A, 0x83000B,
                                                                    0x83000D, 0x83000E, 0x83000F, 0x830014,
                                                                    0x830015, 0x830016, 0x830011, 0x830012};
// Pairs of widget id and title text id, one for each frame.
constexpr int32_t kGroups[][2] = {{view_pal_general_template_set::kPricePlaceholder, 0x830007},
                                  {view_pal_general_template_set::kIntegerFractionPlaceholder, 0x83000C},
                                  {view_pal_general_template_set::kDelimiterForNumericalValues, 0x830010},
                                  {view_pal_general_template_set::kEnumerationOfPositionNumbers, 0x830013},
                                  {view_pal_general_template_set::kStyleSheets, 0x830018}};
// The twelve edits and their labels are reached as PriceFractionIs00<Label> + i, in the row's column order.
static_assert(PalGeneralTemplateSet::kEditCount == 12 &&
              view_pal_general_template_set::kPriceDecimalDelimiter ==
                  view_pal_general_template_set::kPriceFractionIs00 + 3 &&
              view_pal_general_template_set::kSeparator == view_pal_general_template_set::kPriceFractionIs00 + 7 &&
              view_pal_general_template_set::kNumericThousandsDelimiter ==
                  view_pal_general_template_set::kPriceFractionIs00 + 11 &&
              view_pal_general_template_set::kNumericThousandsDelimiterLabel ==
                  view_pal_general_template_set::kPriceFractionIs00Label + 11);
constexpr int32_t kNoRangesText = 0x830017, kParagraphsText = 0x830019, kCharactersText = 0x83001A,
                  kCopyStylesText = 0x83001B, kMultilanguageText = 0x83001C;
// The "is 0" and "is 00" columns are longer than the delimiters.
constexpr int32_t kLongText = 100, kShortText = 30;

// The variant types a template's settings are kept for: none for a template without cluster of
// a catalogue type with clusters.
bool OffersVariantTypes(ZTUnknown *factory, const DocTemplate &docTemplate) {
    const CatalogType *type = docTemplate.GetCatalogType();
    if (!type)
        return false;
    // If the catalogue type has no clusters, each of its templates qualifies. If it has some, a
    // template with vgbcltkeyi 0 does not, while one with a cluster key such as 7 does.
    return ClientCluMgr(factory).CountByKty(type->GetKey()) == 0 || docTemplate.GetData().vgbcltkeyi != 0;
}

// Save uses this to decide between storing and removing a row. The cast is needed because Column
// hands out writable pointers; only the lengths are read here. A set tvdgrvs alone makes a row
// count as filled.
bool IsEmptyRow(const tvdData &row) {
    for (int32_t i = 0; i < PalGeneralTemplateSet::kEditCount; ++i)
        if (PalGeneralTemplateSet::Column(const_cast<tvdData &>(row), i)->GetLength() > 0)
            return false;
    return row.tvdgrvs == 0;
}

} // namespace dlg_template_settings

namespace dts = dlg_template_settings;

// A constructor cannot return an error, so the result of copying the list is kept, and whoever
// creates an object has to check GetResult before using it. Members are initialized in the order
// of their declaration, so m_destinations has to be declared before m_result.
StyleCloneInfo::StyleCloneInfo(const stlKeyObj &style, const ZTObjArr &destinations)
    : m_style(style), m_result(m_destinations.CopyFrom(destinations)) {}

// --- the General tab

PalGeneralTemplateSet::PalGeneralTemplateSet(ZTUnknown *factory)
    : IxPallete(kWindowId, kResourceId, kDialogWindowId, 3, kTitleTextId, -1), m_factory(factory) {}

PalGeneralTemplateSet::~PalGeneralTemplateSet() {
    m_clones.Clear();
}

ZTWString PalGeneralTemplateSet::GetClassName() {
    return ZTWString(u"PalGeneralTemplateSet");
}

// The one place that ties an edit's index to its column; loading, storing and the empty test all
// go through it. An index outside 0 to 11 gives null, which the callers do not test because their
// loops stay below kEditCount.
ZTWString *PalGeneralTemplateSet::Column(tvdData &row, int32_t edit) {
    ZTWString *columns[kEditCount] = {&row.tvdnkgc, &row.tvdvkgc, &row.tvdtpgc, &row.tvddpgc,
                                      &row.tvdnknc, &row.tvdvkvc, &row.tvdtpvc, &row.tvdgrac,
                                      &row.tvdgrrc, &row.tvdgrzc, &row.tvddpnc, &row.tvdtpnc};
    return edit >= 0 && edit < kEditCount ? columns[edit] : nullptr;
}

void PalGeneralTemplateSet::CreateControls() {
    // Failed allocations are only noted here and the nulls are pushed as well; the list is not
    // used unless everything was created.
    bool complete = true;
    std::vector<IxControl *> controls;
    for (const auto &group : dts::kGroups) {
        auto *frame = new (std::nothrow) IxRadioGroup(this, group[0], group[1]);
        complete = complete && frame;
        controls.push_back(frame);
    }
    for (int32_t i = 0; i < kEditCount; ++i) {
        m_edits[i] = new (std::nothrow) IxEdit(this, view_pal_general_template_set::kPriceFractionIs00 + i, 0);
        complete = complete && m_edits[i];
        controls.push_back(m_edits[i]);
    }
    for (int32_t i = 0; i < kEditCount; ++i) {
        auto *label = new (std::nothrow)
            IxStaticText(this, view_pal_general_template_set::kPriceFractionIs00Label + i, dts::kLabelTexts[i]);
        complete = complete && label;
        controls.push_back(label);
    }
    m_noRanges =
        new (std::nothrow) IxCheckBox(this, view_pal_general_template_set::kDoNotUseRanges, dts::kNoRangesText);
    m_paragraphBox = new (std::nothrow)
        IxCheckBox(this, view_pal_general_template_set::kParagraphStyleSheetsAreLocalized, dts::kParagraphsText);
    m_characterBox = new (std::nothrow)
        IxCheckBox(this, view_pal_general_template_set::kCharacterStyleSheetsAreLocalized, dts::kCharactersText);
    m_copyStyles =
        new (std::nothrow) IxButton(this, view_pal_general_template_set::kCopyStyleSheets, dts::kCopyStylesText);
    m_multilanguage =
        new (std::nothrow) IxCheckBox(this, view_pal_general_template_set::kMultilanguage, dts::kMultilanguageText);
    for (IxControl *control : std::initializer_list<IxControl *>{m_noRanges, m_paragraphBox, m_characterBox,
                                                                 m_copyStyles, m_multilanguage}) {
        complete = complete && control;
        controls.push_back(control);
    }
    int32_t rc = ZTErr::ALLOCERR;
    if (complete) {
        rc = 0;
        // Attached one at a time, since the number of controls is only known at run time; after
        // the first error the rest are skipped.
        for (IxControl *control : controls)
            if (rc == 0)
                rc = AttachControls({control});
    }
    if (rc != 0) {
        // The other methods take a null m_noRanges to mean that the tab has no usable controls,
        // whichever control failed.
        m_noRanges = nullptr;
        IxErrorAlert(rc);
    }
}

// Looked up anew on each call instead of keeping a pointer. The result is null for key 0 and can
// be null for a template not found, so each caller tests it.
DocTemplate *PalGeneralTemplateSet::OpenTemplate() const {
    return m_template.vgbkeyi != 0 ? DocTemplateMgr(m_factory).FindTemplate(m_template, 1) : nullptr;
}

void PalGeneralTemplateSet::InitControls() {
    if (!m_noRanges)
        return;
    DocTemplate *docTemplate = OpenTemplate();
    if (!docTemplate)
        return;
    for (int32_t i = 0; i < kEditCount; ++i) {
        // Edits 0, 1, 4 and 5 are the "is 0" and "is 00" columns of the price and integer groups
        // and take up to 100 characters; the other eight take 30.
        const bool longText = i == 0 || i == 1 || i == 4 || i == 5;
        m_edits[i]->SetMaxLength(longText ? dts::kLongText : dts::kShortText);
    }
    // An error here is held back until the remaining controls have their state, and is reported at
    // the end.
    const int32_t rc = ShowRow();
    m_variantTypeCount = 0;
    bool paragraphs = false, characters = false;
    // Without variant types both boxes stay clear and the count stays 0, which also disables them
    // below.
    if (dts::OffersVariantTypes(m_factory, *docTemplate)) {
        LBArray2 types;
        if (docTemplate->GetVariantTypeNames(TemplateContentLanguage(), types) == 0)
            m_variantTypeCount = types.GetCount();
        paragraphs = docTemplate->IsFlag0Set();
        characters = docTemplate->IsFlag1Set();
    }
    m_paragraphBox->SetChecked(paragraphs ? 1 : 0);
    m_characterBox->SetChecked(characters ? 1 : 0);
    // Localized styles need at least two variant types to differ between; with one, the boxes and
    // the copy button are disabled.
    const int32_t several = m_variantTypeCount > 1 ? 1 : 0;
    m_paragraphBox->Enable(several);
    m_characterBox->Enable(several);
    m_copyStyles->Enable(several);
    m_multilanguage->SetChecked(0);
    m_multilanguage->Enable(0);
    m_multilanguage->Show(0);
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

// Finds the row in memory for a variant type, key 0 being the row for all of them. Null means that
// this type has not been shown yet, not that nothing is stored for it.
const tvdData *PalGeneralTemplateSet::EditedRow(int32_t variantType) const {
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const tvdData *>(m_rows.GetAt(i)); row && row->tvdkvtkeyi == variantType)
            return row;
    return nullptr;
}

// Casting const away is allowed here because the rows are not const objects; the const search is
// merely shared with ResetToAll.
tvdData *PalGeneralTemplateSet::CurrentRow() {
    return const_cast<tvdData *>(EditedRow(m_variantType.kvtkeyi));
}

void PalGeneralTemplateSet::ShowValues(const tvdData &values) {
    if (!m_noRanges)
        return;
    // Each edit reports its new text at once: the row must not take the others' old ones.
    tvdData shown = values;
    // Setting a text can come back as a control event, and StoreRow would then read all twelve
    // edits. After the first SetText, edits 1 to 11 still hold the previous variant type's texts,
    // which would end up in the new row. The flag makes StoreRow do nothing meanwhile.
    m_showing = true;
    for (int32_t i = 0; i < kEditCount; ++i)
        m_edits[i]->SetText(*Column(shown, i));
    m_noRanges->SetChecked(shown.tvdgrvs != 0 ? 1 : 0);
    m_showing = false;
}

// On the first visit to a variant type the row is taken from the stored definition, or starts
// empty if there is none. On later visits the row is already in memory and shown with its unsaved
// edits.
int32_t PalGeneralTemplateSet::ShowRow() {
    if (!CurrentRow()) {
        DocTemplate *docTemplate = OpenTemplate();
        if (!docTemplate)
            return 0;
        tvdData row;
        if (const DocTemplateDefinition *stored = docTemplate->GetDefinition(m_variantType, 0))
            row = stored->GetData();
        // Set after the copy, because a row without a stored definition has no keys yet, and both
        // EditedRow and Save depend on them.
        row.tvdvgbkeyi = m_template.vgbkeyi;
        row.tvdkvtkeyi = m_variantType.kvtkeyi;
        if (const int32_t rc = m_rows.Add(row); rc != 0)
            return rc;
    }
    ShowValues(*CurrentRow());
    return 0;
}

// Copies the controls into the row of the current variant type. It does nothing before the first
// ShowRow, without controls, or while ShowValues is filling the edits.
void PalGeneralTemplateSet::StoreRow() {
    tvdData *row = CurrentRow();
    if (!row || !m_noRanges || m_showing)
        return;
    for (int32_t i = 0; i < kEditCount; ++i)
        m_edits[i]->GetText(*Column(*row, i));
    row->tvdgrvs = m_noRanges->IsChecked() ? 1 : 0;
}

void PalGeneralTemplateSet::SetVariant(const kvtKeyObj &variantType) {
    // The same type needs no work once its row exists. The first call may well pass key 0, which
    // m_variantType can already hold, so the test for a row is what lets that call through.
    if (variantType.kvtkeyi == m_variantType.kvtkeyi && CurrentRow())
        return;
    // Has to come before the change of m_variantType: CurrentRow searches by that key, so
    // afterwards the old texts would be written into the new type's row.
    StoreRow();
    m_variantType = variantType;
    if (const int32_t rc = ShowRow(); rc != 0)
        IxErrorAlert(rc);
}

// Shows the values of the row for all variant types in the current one's edits. Only the controls
// change here; the current row takes the values over with the next StoreRow, be it from an edit, a
// switch or Save.
int32_t PalGeneralTemplateSet::ResetToAll() {
    StoreRow();
    const tvdData *current = CurrentRow();
    if (!current)
        return 0;
    // Starting from the current row means that the display stays as it is when there is neither an
    // edited nor a stored row for all. The keys in scratch do not matter, as ShowValues reads only
    // the texts and the check mark.
    tvdData scratch = *current;
    // An edited row wins over the stored one, so a change made to "all" in this session is what
    // gets copied, even though it is not saved yet.
    if (const tvdData *all = EditedRow(0)) {
        scratch = *all;
    } else if (DocTemplate *docTemplate = OpenTemplate()) {
        if (const DocTemplateDefinition *stored = docTemplate->GetDefinition(kvtKeyObj(0), 0))
            scratch = stored->GetData();
    }
    ShowValues(scratch);
    return 0;
}

// Returns 1 to go on and 0 to stop. The question comes up only if a kind of style is localized in
// the template and its box is now clear; turning localization on, or leaving it alone, needs no
// answer.
int32_t PalGeneralTemplateSet::ConfirmStyleChange() {
    DocTemplate *docTemplate = OpenTemplate();
    if (!docTemplate || !m_noRanges)
        return 1;
    const bool toGlobal = (docTemplate->IsFlag0Set() && !m_paragraphBox->IsChecked()) ||
                          (docTemplate->IsFlag1Set() && !m_characterBox->IsChecked());
    if (!toGlobal)
        return 1;
    return IxModalAlert(GetTextById(dts::kGlobalQuestion), IxAlertYes | IxAlertNo, 1, IxAlertYes) == IxAlertNo ? 0 : 1;
}

// Puts the template's own flags in place of the boxes and drops the recorded copies, so that
// GetStyleSettings reports no change after the user has said no.
void PalGeneralTemplateSet::KeepLocalization() {
    const DocTemplate *docTemplate = OpenTemplate();
    m_paragraphs = docTemplate && docTemplate->IsFlag0Set() ? 1 : 0;
    m_characters = docTemplate && docTemplate->IsFlag1Set() ? 1 : 0;
    m_clones.Clear();
}

int32_t PalGeneralTemplateSet::Save() {
    if (m_noRanges) {
        // Remembered as plain values, so that GetStyleSettings does not have to read the controls.
        m_paragraphs = m_paragraphBox->IsChecked() ? 1 : 0;
        m_characters = m_characterBox->IsChecked() ? 1 : 0;
    }
    // Takes over what the edits show now, including values from ResetToAll that no event has
    // stored yet.
    StoreRow();
    if (!OpenTemplate())
        return 0;
    DocTemplateMgr templates(m_factory);
    // Only variant types shown in this session have a row here, so the definitions of the others
    // are not touched. The first error ends the loop; rows before it have already been written.
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const tvdData *>(m_rows.GetAt(i));
        if (!row)
            continue;
        // The row for all variant types stays, even empty; a variant type emptied of
        // everything falls back to it.
        const int32_t rc = dts::IsEmptyRow(*row) && row->tvdkvtkeyi != 0
                               ? templates.RemoveTemplateDefinition(tvdKeyObj(row->tvdvgbkeyi, row->tvdkvtkeyi))
                               : templates.SetTemplateDefinition(*row);
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t PalGeneralTemplateSet::CopyStyleSheets() {
    // With neither kind localized there are no separate styles per variant type to copy.
    if (!m_paragraphBox->IsChecked() && !m_characterBox->IsChecked())
        return 0;
    DlgCloneStyles dialog(m_factory);
    dialog.Template() = m_template;
    dialog.SourceVariantType() = m_variantType;
    dialog.SetLocalized(m_paragraphBox->IsChecked() ? 1 : 0, m_characterBox->IsChecked() ? 1 : 0);
    if (const int32_t rc = dialog.DoModal(); rc != 0)
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    // The copies are only recorded here, as style and destinations; the caller carries them out
    // after OK.
    const ZTObjArr &styles = dialog.GetChosenStyles();
    for (int32_t i = 0; i < styles.GetCount(); ++i) {
        const auto *style = dynamic_cast<const stlKeyObj *>(styles.GetAt(i));
        if (!style)
            continue;
        StyleCloneInfo *found = nullptr;
        // The table is searched by stlkeyi alone, so several entries can share a key: style 12 of
        // variant types 1 and 2 are two entries. The variant type has to be compared as well, or
        // one would overwrite the other's destinations.
        for (ZTHashObj *entry = m_clones.FindFirst(style->stlkeyi); entry && !found;
             entry = m_clones.FindNext(style->stlkeyi))
            if (auto *info = static_cast<StyleCloneInfo *>(entry); info->GetStyle().stlkvtkeyi == style->stlkvtkeyi)
                found = info;
        if (found) {
            // Choosing a style again replaces its destinations instead of adding to them, so the
            // last choice counts.
            if (const int32_t rc = found->SetDestinations(dialog.GetChosenDestinations()); rc != 0)
                return rc;
            continue;
        }
        auto *info = new (std::nothrow) StyleCloneInfo(*style, dialog.GetChosenDestinations());
        if (!info || info->GetResult() != 0) {
            delete info;
            return ZTErr::ALLOCERR;
        }
        // If the insert fails, the table has not taken the entry and it has to be deleted here.
        // Entries recorded earlier in the loop stay.
        if (const int32_t rc = m_clones.Insert(info); rc != 0) {
            delete info;
            return rc;
        }
    }
    return 0;
}

// Fills the caller's table with new objects, so its contents do not depend on this tab's lifetime.
// Previous entries are cleared first. After an error the table holds only the copies made so far
// and should not be used.
int32_t PalGeneralTemplateSet::GetStyleSettings(int32_t &paragraphs, int32_t &characters, ZTHashTable &clones) const {
    paragraphs = m_paragraphs;
    characters = m_characters;
    clones.Clear();
    // First and Next move a position kept in the table and so need it writable; the entries
    // themselves are only read.
    auto &recorded = const_cast<ZTHashTable &>(m_clones);
    for (ZTHashObj *entry = recorded.First(); entry; entry = recorded.Next()) {
        const auto *info = static_cast<const StyleCloneInfo *>(entry);
        auto *copy = new (std::nothrow) StyleCloneInfo(info->GetStyle(), info->GetDestinations());
        if (!copy || copy->GetResult() != 0) {
            delete copy;
            return ZTErr::ALLOCERR;
        }
        if (const int32_t rc = clones.Insert(copy); rc != 0) {
            delete copy;
            return rc;
        }
    }
    return 0;
}

void PalGeneralTemplateSet::OnControlEvent(int32_t widgetId, int32_t) {
    if (!m_noRanges)
        return;
    // The copy button reports its own errors. An event from one of the twelve edits or the range
    // box stores the row at once; the localization boxes are not part of the row, so they only
    // lead to UpdateControls.
    if (widgetId == view_pal_general_template_set::kCopyStyleSheets) {
        if (const int32_t rc = CopyStyleSheets(); rc != 0)
            IxErrorAlert(rc);
    } else if ((widgetId >= view_pal_general_template_set::kPriceFractionIs00 &&
                widgetId < view_pal_general_template_set::kPriceFractionIs00 + kEditCount) ||
               widgetId == view_pal_general_template_set::kDoNotUseRanges) {
        StoreRow();
    }
    UpdateControls();
}

void PalGeneralTemplateSet::UpdateControls() {
    if (!m_noRanges)
        return;
    // Runs after each event, so ticking the first box enables the copy button and clearing the
    // last one disables it.
    const bool localized = m_paragraphBox->IsChecked() || m_characterBox->IsChecked();
    m_copyStyles->Enable(localized && m_variantTypeCount > 1 ? 1 : 0);
}

// --- the dialog

DlgTemplateSettings::DlgTemplateSettings(ZTUnknown *factory)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_factory(factory) {}

DlgTemplateSettings::~DlgTemplateSettings() {
    IxWindowManager *windows = IxWindowManager::Get();
    // A tab that the window manager still lists under its id is left alone, since deleting it here
    // would leave the manager with a dangling pointer. Comparing the pointers matters: another
    // window under the same id does not keep this tab from being deleted.
    if (m_generalTab && !(windows && windows->FindWindow(PalGeneralTemplateSet::kWindowId) == m_generalTab))
        delete m_generalTab;
    if (m_placeholderTab && !(windows && windows->FindWindow(PalPlaceholderTemplateSet::kWindowId) == m_placeholderTab))
        delete m_placeholderTab;
}

ZTWString DlgTemplateSettings::GetClassName() {
    return ZTWString(u"DlgTemplateSettings");
}

void DlgTemplateSettings::CreateControls() {
    auto *nameLabel = new (std::nothrow) IxStaticText(this, view_template_settings::kName, dts::kNameText);
    m_name = new (std::nothrow) IxEdit(this, view_template_settings::kNameEdit, 0);
    auto *variantLabel = new (std::nothrow) IxStaticText(this, view_template_settings::kVariant, dts::kVariantText);
    m_variantPopup = new (std::nothrow) IxPopup(this, view_template_settings::kVariantPopup);
    m_reset = new (std::nothrow) IxButton(this, view_template_settings::kBackToAll, dts::kBackToAllText);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    m_rider = new (std::nothrow) IxRider(this, view_template_settings::kRider);
    int32_t rc = nameLabel && m_name && variantLabel && m_variantPopup && m_reset && ok && cancel && m_rider
                     ? AttachControls({nameLabel, m_name, variantLabel, m_variantPopup, m_reset, ok, cancel, m_rider})
                     : ZTErr::ALLOCERR;
    // The tabs are created only once the dialog's own controls are attached.
    if (rc == 0) {
        m_generalTab = new (std::nothrow) PalGeneralTemplateSet(m_factory);
        m_placeholderTab = new (std::nothrow) PalPlaceholderTemplateSet(m_factory);
        rc = m_generalTab && m_placeholderTab ? 0 : ZTErr::ALLOCERR;
    }
    if (rc == 0) {
        m_rider->AddTab(PalGeneralTemplateSet::kWindowId);
        m_rider->AddTab(PalPlaceholderTemplateSet::kWindowId);
        m_rider->SelectTab(PalGeneralTemplateSet::kWindowId);
        // Both tabs need the template's key before Fill calls SetVariant, which looks up stored
        // values by it.
        m_generalTab->SetTemplate(m_template);
        m_placeholderTab->SetTemplate(m_template);
    }
    if (rc != 0) {
        // A null m_name tells InitControls, UpdateControls and OnControlEvent that the set-up
        // failed.
        m_name = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

int32_t DlgTemplateSettings::Fill() {
    DocTemplate *docTemplate = DocTemplateMgr(m_factory).FindTemplate(m_template, 1);
    if (!docTemplate)
        return VESKNGERR_VGB_NOTFOUND;
    const CatalogType *type = docTemplate->GetCatalogType();
    // True for the template that the catalogue type itself refers to. Its name cannot be edited,
    // see UpdateControls.
    m_isGeneral = type && type->GetDocTemplateKey().vgbkeyi == m_template.vgbkeyi;
    m_name->SetMaxLength(kNameLength);
    m_name->SetText(docTemplate->GetData().vgbbezc);
    m_variants.Clear();
    if (dts::OffersVariantTypes(m_factory, *docTemplate)) {
        if (const int32_t rc = docTemplate->GetVariantTypeNames(TemplateContentLanguage(), m_variants); rc != 0)
            return rc;
        // The entry for all, with key 0, goes in front only if there is a choice: three variant
        // types give four entries, a single one stays alone. Without variant types the entry for
        // all is the only one.
        if (m_variants.GetCount() > 1)
            if (const int32_t rc = m_variants.InsertAt(0, GetTextById(dts::kAllText), 0); rc != 0)
                return rc;
    } else if (const int32_t rc = m_variants.Add(GetTextById(dts::kAllText), 0); rc != 0) {
        return rc;
    }
    if (m_variants.GetCount() > 0) {
        m_variantPopup->SetItems(m_variants, 0);
        // The popup starts on its first entry, so the key is taken from there: 0 for all, or the
        // single variant type's own key.
        m_variantType = kvtKeyObj(m_variants.GetKeyAt(0));
    }
    // This first call makes each tab load its values, even if the key is 0 and thus equal to the
    // initial one.
    m_generalTab->SetVariant(m_variantType);
    m_placeholderTab->SetVariant(m_variantType);
    if (m_variants.GetCount() <= 1) {
        m_reset->Enable(0);
        m_reset->Show(0);
    }
    // Collects the names the template must not take: those of the catalogue type's templates and,
    // unless this is the general template, the general template's title.
    m_otherNames.Clear();
    if (type) {
        if (const int32_t rc =
                DocTemplateMgr(m_factory).ListCatalogTypeTemplates(type->GetKey(), m_otherNames, 0, nullptr);
            rc != 0)
            return rc;
        if (!m_isGeneral)
            if (const int32_t rc = m_otherNames.Add(GetTextById(dts::kGeneralTemplateText), 0); rc != 0)
                return rc;
        // The template's present name is taken out again, otherwise OK would be disabled until the
        // user renamed it. Just one entry goes, so a second template of the same name still blocks
        // it.
        if (const int32_t own = m_otherNames.FindText(docTemplate->GetData().vgbbezc); own >= 0)
            ZTDiscard(m_otherNames.RemoveAt(own), "an index just found is in range");
    }
    return 0;
}

void DlgTemplateSettings::InitControls() {
    if (!m_name)
        return;
    if (const int32_t rc = Fill(); rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

// Called only with controls in place, as m_name is not tested. An empty name and one found in
// m_otherNames are both refused.
bool DlgTemplateSettings::NameAcceptable() const {
    ZTWString name;
    m_name->GetText(name);
    return name.GetLength() > 0 && m_otherNames.FindText(name) < 0;
}

void DlgTemplateSettings::UpdateControls() {
    if (!m_name)
        return;
    m_variantPopup->Enable(m_variants.GetCount() > 1 ? 1 : 0);
    EnableControl(GetOkButtonId(), NameAcceptable() ? 1 : 0);
    // Going back to "all" makes no sense while "all" itself, key 0, is chosen. With one variant
    // type or none, Fill has already disabled and hidden the button.
    if (m_variants.GetCount() > 1)
        m_reset->Enable(m_variantType.kvtkeyi != 0 ? 1 : 0);
    m_name->Enable(m_isGeneral ? 0 : 1);
}

void DlgTemplateSettings::OnControlEvent(int32_t widgetId, int32_t) {
    if (!m_name)
        return;
    if (widgetId == view_template_settings::kVariantPopup) {
        const int32_t at = m_variantPopup->GetSelectedIndex();
        // Choosing the current entry again is ignored. An index outside the list, such as -1 for
        // no selection, is ignored too and both tabs stay on their variant type.
        if (at >= 0 && at < m_variants.GetCount() && m_variants.GetKeyAt(at) != m_variantType.kvtkeyi) {
            m_variantType = kvtKeyObj(m_variants.GetKeyAt(at));
            m_generalTab->SetVariant(m_variantType);
            m_placeholderTab->SetVariant(m_variantType);
        }
    } else if (widgetId == view_template_settings::kRider) {
        if (m_rider->GetCurrentTab() == PalPlaceholderTemplateSet::kWindowId)
            m_placeholderTab->OnShow();
    } else if (widgetId == view_template_settings::kBackToAll) {
        // The reset applies only to the tab in front; the other one keeps its values for this
        // variant type.
        const bool placeholders = m_rider->GetCurrentTab() == PalPlaceholderTemplateSet::kWindowId;
        if (const int32_t rc = placeholders ? m_placeholderTab->ResetToAll() : m_generalTab->ResetToAll(); rc != 0)
            IxErrorAlert(rc);
    }
    UpdateControls();
}

void DlgTemplateSettings::OnOk() {
    // If the template cannot be found there is nothing to store, and the dialog just closes with
    // OK.
    DocTemplate *docTemplate = DocTemplateMgr(m_factory).FindTemplate(m_template, 1);
    if (docTemplate) {
        // No: nothing of the dialog is stored, and the caller leaves the localization as it is.
        if (!m_generalTab->ConfirmStyleChange()) {
            // Has to happen before closing, because the caller still asks for the style settings
            // after OK and must get the unchanged ones.
            m_generalTab->KeepLocalization();
            IxDialog::OnOk();
            return;
        }
        ZTWString name;
        m_name->GetText(name);
        docTemplate->SetName(name);
        // Both tabs stored, or the dialog stays open with the error: the caller converts and
        // copies styles only after OK.
        int32_t rc = m_generalTab->Save();
        // The placeholder tab is saved only if the general tab was. Returning without
        // IxDialog::OnOk is what keeps the dialog open after an error, so the user can try again
        // or cancel.
        if (rc == 0)
            rc = m_placeholderTab->Save();
        if (rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    }
    IxDialog::OnOk();
}

// Meant to be called after OK, when Save or KeepLocalization has set the values. Without a general
// tab it returns 0 and leaves all three arguments as they were.
int32_t DlgTemplateSettings::GetStyleSettings(int32_t &paragraphs, int32_t &characters, ZTHashTable &clones) const {
    return m_generalTab ? m_generalTab->GetStyleSettings(paragraphs, characters, clones) : 0;
}
