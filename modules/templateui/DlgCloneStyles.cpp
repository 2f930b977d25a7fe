/*
 * Lets the user pick style sheets of one variant type and the variant types to copy them to. Fill
 * loads the styles and the variant types, settles on a source and offers the remaining types as
 * destinations. Control events then keep m_source and m_chosenDestinations current, while the
 * chosen styles are read only on OK. The template, the source and the localized flags must be set
 * before the run, because Fill reads them. A null m_stylesList means that the controls could not
 * be set up, and the event methods then do nothing.
 */
#include "modules/templateui/DlgCloneStyles.h"
#include "modules/templateui/TemplateContentLanguage.h"

#include "app/ui/AttachControls.h"
#include "app/ui/ListLayoutConfig.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/lanData.h"
#include "datamodel/stlData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/ClientStlMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <new>

namespace dlg_clone_styles {

constexpr int32_t kStylesText = 0xBA0002, kVariantsText = 0xBA0004, kFromText = 0xBA0005, kToText = 0xBA0006;
constexpr int32_t kOneStyleText = 0x60648, kStylesCountText = 0x60649, kOneVariantText = 0x6064A,
                  kVariantsCountText = 0x6064B, kVariantsTitle = 0x60042;

} // namespace dlg_clone_styles

namespace dcs = dlg_clone_styles;

DlgCloneStyles::DlgCloneStyles(ZTUnknown *factory)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_factory(factory) {}

// The lists must let go of their data first: m_styleData is deleted here, and m_destinations is a
// member that is destroyed before the base class part of the dialog. The style data goes before
// m_styles is cleared, because it was given a pointer to that table.
DlgCloneStyles::~DlgCloneStyles() {
    if (m_stylesList)
        m_stylesList->SetListData(nullptr);
    if (m_destinationsList)
        m_destinationsList->SetListData(nullptr);
    delete m_styleData;
    m_styles.Clear();
}

ZTWString DlgCloneStyles::GetClassName() {
    return ZTWString(u"DlgCloneStyles");
}

void DlgCloneStyles::CreateControls() {
    auto *stylesLabel = new (std::nothrow) IxStaticText(this, view_clone_styles::kSelectStyleSheetS, dcs::kStylesText);
    m_stylesList = new (std::nothrow) IxListBox(this, view_clone_styles::kSelectStyleSheetSPanel);
    auto *variantsLabel = new (std::nothrow) IxStaticText(this, view_clone_styles::kSelectVariants, dcs::kVariantsText);
    auto *fromLabel = new (std::nothrow) IxStaticText(this, view_clone_styles::kFrom, dcs::kFromText);
    m_from = new (std::nothrow) IxPopup(this, view_clone_styles::kFromPopup);
    auto *toLabel = new (std::nothrow) IxStaticText(this, view_clone_styles::kTo, dcs::kToText);
    m_to = new (std::nothrow) IxEdit(this, view_clone_styles::kToEdit, 0);
    m_destinationsList = new (std::nothrow) IxListBox(this, view_clone_styles::kDestinations);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    // Stays the result when any of the controls could not be allocated; otherwise AttachControls
    // replaces it.
    int32_t rc = ZTErr::ALLOCERR;
    if (stylesLabel && m_stylesList && variantsLabel && fromLabel && m_from && toLabel && m_to && m_destinationsList &&
        ok && cancel) {
        m_stylesList->SetDisplayParams(dcs::kOneStyleText, dcs::kStylesCountText);
        m_destinationsList->SetDisplayParams(dcs::kOneVariantText, dcs::kVariantsCountText);
        rc = AttachControls({stylesLabel, m_stylesList, variantsLabel, fromLabel, m_from, toLabel, m_to,
                             m_destinationsList, ok, cancel});
    }
    // With both list pointers null, InitControls, OnControlEvent and UpdateControls return early
    // and the destructor has no list to detach.
    if (rc != 0) {
        m_stylesList = nullptr;
        m_destinationsList = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

// Loads the template's styles, keeps those that can be offered, and connects them to the list.
// m_styles holds the entries and keys holds the row order, so a style needs both to appear.
int32_t DlgCloneStyles::FillStyles() {
    ZTObjArr found;
    if (const int32_t rc = ClientStlMgr(m_factory).LoadByVgb(m_template, found); rc != 0)
        return rc;
    ZTKeyArr keys;
    for (int32_t i = 0; i < found.GetCount(); ++i) {
        const auto *stored = dynamic_cast<const stlData *>(found.GetAt(i));
        if (!stored)
            continue;
        const stlData &row = *stored;
        // Any nonzero stlcsts counts as a character style and is reduced to 1, which also picks
        // the flag tested below.
        const int32_t character = row.stlcsts != 0 ? 1 : 0;
        // The "no style" entry is not offered, and a style key that comes back in several rows is
        // listed once, with the first accepted row's name.
        if (PalTemplCopyStyle::IsNoStyleName(row.stlbezc) || keys.Find(row.stlkeyi) >= 0)
            continue;
        // Each kind is listed only if it is localized. With paragraphs set to 1 and characters to
        // 0, a row with stlcsts 0 stays and one with stlcsts 5 is dropped.
        if (!(character ? m_charactersLocalized : m_paragraphsLocalized))
            continue;
        auto *info = new (std::nothrow) TemplCopyStyleInfo(row.stlkeyi, row.stlbezc, character);
        if (!info)
            return ZTErr::ALLOCERR;
        // The entry belongs to this method until Insert succeeds; after that the table holds it
        // and it must not be deleted here.
        if (const int32_t rc = m_styles.Insert(info); rc != 0) {
            delete info;
            return rc;
        }
        if (const int32_t rc = keys.Add(row.stlkeyi); rc != 0)
            return rc;
    }
    m_styleData = new (std::nothrow) TemplCopyStyleData();
    if (!m_styleData)
        return ZTErr::ALLOCERR;
    int32_t rc = m_styleData->SetStyleTable(&m_styles);
    if (rc == 0)
        rc = m_styleData->SetRows(keys);
    if (rc == 0)
        m_stylesList->SetListData(m_styleData);
    return rc;
}

void DlgCloneStyles::LoadSettings(ZTWConfig &config) {
    // The style data exists only once FillStyles has got that far, so there is no layout to load
    // before then.
    if (!m_styleData)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_styleData->LoadLayout(layout), "a missing layout keeps the defined columns");
}

void DlgCloneStyles::SaveSettings(ZTWConfig &config) {
    // A dialog that failed before its style data was created leaves the stored layout untouched.
    if (!m_styleData)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_styleData->SaveLayout(layout), "always 0");
}

// Offers every variant type except the source, so that a type cannot be copied onto itself.
// Earlier choices are dropped along with the selection and the text in m_to, since they belonged
// to the previous source.
int32_t DlgCloneStyles::FillDestinations() {
    LBArray2 others;
    for (int32_t i = 0; i < m_variantTypes.GetCount(); ++i)
        if (m_variantTypes.GetKeyAt(i) != m_source.kvtkeyi)
            if (const int32_t rc = others.Add(*m_variantTypes.GetTextAt(i), m_variantTypes.GetKeyAt(i)); rc != 0)
                return rc;
    m_chosenDestinations.Reset(0);
    m_destinationsList->SelectAll(0);
    if (const int32_t rc = m_destinations.SetEntries(others, dcs::kVariantsTitle); rc != 0)
        return rc;
    m_to->SetText(ZTWString());
    return 0;
}

// The order matters: the names are sorted before any position is looked up, and the source is
// settled before FillDestinations leaves it out of the list.
int32_t DlgCloneStyles::Fill() {
    if (m_template.vgbkeyi == 0)
        return VESKNGERR_VGB_NOT_IN_DB;
    if (const int32_t rc = FillStyles(); rc != 0)
        return rc;
    DocTemplate *docTemplate = DocTemplateMgr(m_factory).FindTemplate(m_template, 1);
    if (!docTemplate)
        return VESKNGERR_VGB_NOTFOUND;
    if (const int32_t rc = docTemplate->GetVariantTypeNames(TemplateContentLanguage(), m_variantTypes); rc != 0)
        return rc;
    if (const int32_t rc = m_variantTypes.SortByText(1); rc != 0)
        return rc;
    // Falls back in steps when the preset source is not in the list. If 7 is missing and the
    // catalog type names 3, then 3 is used if listed, else the first name in sorted order. An
    // empty list gives 0, which keeps OK disabled.
    int32_t source = m_source.kvtkeyi;
    if (m_variantTypes.FindKey(source) < 0) {
        const CatalogType *catalogType = docTemplate->GetCatalogType();
        source = catalogType ? catalogType->GetVariantTypeKey().kvtkeyi : 0;
        if (m_variantTypes.FindKey(source) < 0)
            source = m_variantTypes.GetCount() > 0 ? m_variantTypes.GetKeyAt(0) : 0;
    }
    m_source = kvtKeyObj(source);
    // The popup gets the same list in the same order, so its selected index can later be used
    // directly on m_variantTypes.
    m_from->SetItems(m_variantTypes, m_variantTypes.FindKey(source));
    m_to->Enable(0);
    m_destinationsList->SetListData(&m_destinations);
    return FillDestinations();
}

void DlgCloneStyles::InitControls() {
    if (!m_stylesList)
        return;
    if (const int32_t rc = Fill(); rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    UpdateControls();
}

// Rebuilds the chosen destinations from the list's selection and shows their names in m_to.
// Selecting two types named "A" and "B" gives the text "A, B"; the separator is added only once a
// name is present.
void DlgCloneStyles::ReadDestinations() {
    ZTKeyArr keys;
    m_destinations.GetSelectedKeys(keys);
    m_chosenDestinations.Reset(0);
    ZTWString names;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        if (m_chosenDestinations.Add(kvtKeyObj(keys.GetAt(i))) != 0)
            break;
        const int32_t at = m_variantTypes.FindKey(keys.GetAt(i));
        if (at < 0)
            continue;
        if (names.GetLength() > 0)
            names += ZTWString(u", ");
        names += *m_variantTypes.GetTextAt(at);
    }
    m_to->SetText(names);
}

void DlgCloneStyles::OnControlEvent(int32_t widgetId, int32_t) {
    if (!m_stylesList)
        return;
    if (widgetId == view_clone_styles::kFromPopup) {
        const int32_t at = m_from->GetSelectedIndex();
        const int32_t chosen = at >= 0 ? m_variantTypes.GetKeyAt(at) : 0;
        // Picking the same source again changes nothing, so the destinations already selected
        // survive.
        if (chosen != m_source.kvtkeyi) {
            // Set before the refill, because FillDestinations leaves out whatever m_source holds.
            m_source = kvtKeyObj(chosen);
            if (const int32_t rc = FillDestinations(); rc != 0)
                IxErrorAlert(rc);
        }
    } else if (widgetId == view_clone_styles::kDestinations) {
        ReadDestinations();
    }
    UpdateControls();
}

void DlgCloneStyles::UpdateControls() {
    if (!m_stylesList)
        return;
    // OK needs at least one style, a source and at least one destination.
    const bool ready =
        m_stylesList->GetSelectedCount() > 0 && m_source.kvtkeyi != 0 && m_destinationsList->GetSelectedCount() > 0;
    EnableControl(GetOkButtonId(), ready ? 1 : 0);
}

// Turns the selected rows into keys that pair each style with the source variant type: style 12
// with source 3 becomes stlKeyObj(12, 3). The destinations need no work here, as ReadDestinations
// has kept them current.
void DlgCloneStyles::OnOk() {
    // Emptied first, so that pressing OK again after a failure does not add the same styles twice.
    m_chosenStyles.Reset(0);
    ZTKeyArr rows;
    m_stylesList->GetSelectedRows(rows);
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const int32_t rc = m_chosenStyles.Add(stlKeyObj(m_styleData->GetRowKey(rows.GetAt(i)), m_source.kvtkeyi));
            rc != 0) {
            // The dialog stays open on failure, because the base OnOk is not reached.
            IxErrorAlert(rc);
            return;
        }
    IxDialog::OnOk();
}
