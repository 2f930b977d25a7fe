#include "modules/elementdata/DlgEditElement.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/kavData.h"
#include "datamodel/kvtData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/elementdata/DlgEditElementVariants.h"
#include "modules/elementdata/ElementEdit.h"
#include "modules/elementdata/PalEditGroupElementProperty.h"

#include <climits>
#include <new>

namespace dlg_edit_element {

constexpr int32_t kGroupText = (195 << 16) | 2;
constexpr int32_t kVariantsText = (195 << 16) | 3;
constexpr int32_t kDotsText = (6 << 16) | 1962;
constexpr int32_t kAllText = (6 << 16) | 5;
constexpr int16_t kNoPositionNumber = 2;

} // namespace dlg_edit_element

namespace dee = dlg_edit_element;

PalEditElementProperty::PalEditElementProperty(int32_t dialogId, DataModelFactory *factory, const lanKeyObj *language,
                                               proData *row, ZTWString *description, ZTObjArr *properties)
    : PalEditProperty(kWindowId, kResourceId, dialogId, kTitleTextId), m_factory(factory), m_language(language),
      m_row(row), m_description(description), m_properties(properties) {}

int16_t PalEditElementProperty::UngroupedPositionType(bool present, int32_t configured) {
    if (!present)
        return dee::kNoPositionNumber;
    if (configured == 4)
        return 1;
    return configured < 0 || configured > 4 ? int16_t(0) : static_cast<int16_t>(configured);
}

ZTString PalEditElementProperty::DefaultTypeKey(const ZTWString &configuration) {
    ZTWString key(u"DefaultElementType");
    key += configuration;
    return ZTWideToString(key, 0);
}

void PalEditElementProperty::CreateControls() {
    if (CreateList() != 0)
        return; // shown already
    m_group = new (std::nothrow) IxCheckBox(this, view_pal_edit_element_property::kGroupElement, dee::kGroupText);
    auto *label = new (std::nothrow) IxStaticText(this, view_pal_edit_element_property::kVariants, dee::kVariantsText);
    m_variants = new (std::nothrow) IxEdit(this, view_pal_edit_element_property::kVariantsEdit, 0);
    m_variantsButton = new (std::nothrow) IxButton(this, view_pal_edit_element_property::kButton, dee::kDotsText);
    int32_t rc = m_group && label && m_variants && m_variantsButton ? 0 : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = AttachControls({m_group, label, m_variants, m_variantsButton});
    if (rc == 0) {
        label->SetStyle(kLabelStyle);
        return;
    }
    m_group = nullptr;
    m_variants = nullptr;
    m_variantsButton = nullptr;
    IxErrorAlert(rc);
}

void PalEditElementProperty::InitControls() {
    m_data.reset(new (std::nothrow) PalEditElementListData(m_factory, m_language, m_row, m_description, m_properties));
    const int32_t rc = m_data ? m_data->InitList() : ZTErr::ALLOCERR;
    if (rc == 0 && m_list)
        m_list->SetListData(m_data.get());
    if (m_group)
        m_group->SetChecked(m_row->protyps == ElementEdit::kGroupElement ? 1 : 0);
    IxWindowManager *windows = IxWindowManager::Get();
    if (auto *dialog =
            dynamic_cast<DlgEditElement *>(windows ? windows->FindWindow(DlgEditElement::kWindowId) : nullptr))
        dialog->GetVariantTypes(m_variantTypes, m_total);
    ZTDiscard(m_chosen.AssignKeys(ZTKeyArr()), "emptying needs no room");
    if (m_row->prokeyi != 0) {
        // An existing element is made for exactly its own variant's type.
        if (const CatalogVariant *variant =
                ClientCatalogMgr(m_factory).FindCatalogVariant(kavKeyObj(m_row->prokavkeyi))) {
            kvtKeyObj type;
            variant->GetVariantTypeKey(type);
            ZTDiscard(m_chosen.Add(type.kvtkeyi), "an unchosen type shows as missing");
        }
    } else {
        for (int32_t i = 0; i < m_variantTypes.GetCount(); ++i)
            ZTDiscard(m_chosen.Add(m_variantTypes.GetKeyAt(i)), "an unchosen type shows as missing");
    }
    ShowChosenVariants();
    if (m_variantsButton && m_row->prokeyi != 0)
        m_variantsButton->Enable(0);
    if (rc != 0)
        IxErrorAlert(rc);
}

ZTWString PalEditElementProperty::ChosenVariantsText() const {
    if (m_chosen.GetCount() == m_total)
        return GetTextById(dee::kAllText);
    ZTWString text;
    for (int32_t i = 0; i < m_chosen.GetCount(); ++i) {
        const int32_t at = m_variantTypes.FindKey(m_chosen.GetAt(i));
        if (at < 0)
            continue;
        if (!text.IsEmpty())
            text += u", ";
        text += *m_variantTypes.GetTextAt(at);
    }
    return text;
}

void PalEditElementProperty::ShowChosenVariants() {
    if (m_variants)
        m_variants->SetText(ChosenVariantsText());
}

int32_t PalEditElementProperty::ToggleGroup() {
    if (m_row->protyps == ElementEdit::kGroupElement) {
        int32_t configured = INT_MIN;
        ZTWConfig *central = nullptr;
        if (ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0) == 0 && central) {
            central->SetSectionA("PositionNumbers", 0);
            ZTDiscard(central->GetLong("DefaultType", configured, INT_MIN), "a missing key gives the default");
        }
        m_row->protyps = 0;
        m_row->proptys = UngroupedPositionType(configured != INT_MIN, configured);
    } else {
        m_row->protyps = ElementEdit::kGroupElement;
        m_row->proptys = dee::kNoPositionNumber;
    }
    return m_data ? m_data->RefreshCell(PalEditElementListData::kValueColumn, PalEditElementListData::kPositionTypeRow)
                  : 0;
}

int32_t PalEditElementProperty::ChooseVariants() {
    DlgEditElementVariants dialog(m_row->prokeyi == 0 ? 1 : 0);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0; // Cancel changes nothing
    if (const int32_t rc = m_chosen.AssignKeys(dialog.GetChosenKeys()))
        return rc;
    ShowChosenVariants();
    return 0;
}

void PalEditElementProperty::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    if (widgetId == view_pal_edit_element_property::kGroupElement)
        rc = ToggleGroup();
    else if (widgetId == view_pal_edit_element_property::kButton && m_variantsButton)
        rc = ChooseVariants();
    PalEditProperty::OnControlEvent(widgetId, event);
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalEditElementProperty::UpdateControls() {
    EnableControl(view_pal_edit_element_property::kGroupElement, m_row && m_row->prokeyi == 0 ? 1 : 0);
}

int32_t PalEditElementProperty::IsEveryMandatoryFilled() {
    const proData &r = *m_row;
    if (r.prosnei == 0 || r.prosnli == 0 || r.probezc.IsEmpty())
        return 0;
    if (m_data) {
        const ZTWString *columns[] = {&r.provf1c, &r.provf2c, &r.provf3c, &r.provf4c, &r.provf5c,
                                      &r.provf6c, &r.provf7c, &r.provf8c, &r.provf9c, &r.provf10c};
        for (int32_t i = 0; i < PalEditElementListData::kUserFields; ++i) {
            const UserFld2 *field = m_data->GetUserFieldRow(i);
            if (field && field->type != 0 && (field->flags & PalEditElementListData::kMandatory) &&
                columns[i]->IsEmpty())
                return 0;
        }
    }
    return m_factory && ClientElementMgr(m_factory).CheckMasterFlag(r) == 0 ? 1 : 0;
}

void PalEditElementProperty::LoadSettings(ZTWConfig &config) {
    PalEditProperty::LoadSettings(config);
    if (!m_row || m_row->prokeyi != 0 || !m_data || !m_factory)
        return;
    ZTWString configuration;
    DataBaseMgr(m_factory).GetConfigurationName(configuration);
    ZTString stored;
    ZTDiscard(config.GetStringA(DefaultTypeKey(configuration).GetText(), stored, 0, ""), "none stored: the first");
    const int32_t at = m_data->ElementTypes().FindText(ZTWStringFromUTF8(stored));
    // A type stored earlier that is gone no longer counts.
    if (at >= 0 && !stored.IsEmpty())
        ZTDiscard(m_data->SetCellChoice(PalEditElementListData::kValueColumn, PalEditElementListData::kTypeRow, at),
                  "a type that cannot be loaded leaves the first");
}

void PalEditElementProperty::SaveSettings(ZTWConfig &config) {
    PalEditProperty::SaveSettings(config);
    if (!m_row || m_row->prokeyi != 0 || !m_data || !m_factory)
        return;
    const int32_t at = m_data->ElementTypes().FindKey(m_row->proetykeyi);
    if (at < 0)
        return;
    ZTWString configuration;
    DataBaseMgr(m_factory).GetConfigurationName(configuration);
    ZTDiscard(config.SetStringA(ZTWStringFromUTF8(DefaultTypeKey(configuration)),
                                ZTWStringToUTF8(*m_data->ElementTypes().GetTextAt(at)), 0),
              "settings that cannot be written are not kept");
}

DlgEditElement::DlgEditElement(DataModelFactory *factory)
    : DlgEditPropertyFrame(kWindowId, kResourceId, -1), language(0), m_factory(factory) {
    row.Clear();
    m_pagesTakeTabSize = 1;
}

DlgEditElement::~DlgEditElement() = default;

PalEditProperty *DlgEditElement::MakePage() {
    return new (std::nothrow) PalEditElementProperty(kWindowId, m_factory, &language, &row, &description, &properties);
}

bool DlgEditElement::NeedsSecondPage() const {
    // A new element and a group element get the group page.
    return row.prokeyi == 0 || row.protyps == ElementEdit::kGroupElement;
}

PalEditProperty *DlgEditElement::MakeSecondPage() {
    if (!NeedsSecondPage())
        return nullptr;
    auto *page = new (std::nothrow) PalEditGroupElementProperty(kWindowId, app, &row, &subElements);
    if (page)
        ZTDiscard(page->callerKeys.AssignKeys(callerKeys), "the lists show no caller's keys then");
    return page;
}

void DlgEditElement::GetVariantTypes(LBArray2 &out, int32_t &total) {
    Document *front = m_factory ? GetFrontDocDbContext(m_factory) : nullptr;
    if (!front)
        return;
    ClientCatalogTypeMgr types(m_factory);
    LBArray2 all, usable;
    if (types.GetVariantTypeNamesTranslated(front->GetKtyKey(), language, all, 0) != 0)
        return;
    total = all.GetCount();
    // The user's clusters decide which variant types may be used.
    if (types.GetVariantTypeNamesTranslated(front->GetKtyKey(), language, usable, 1) != 0)
        return;
    for (int32_t i = 0; i < all.GetCount(); ++i)
        if (usable.FindKey(all.GetKeyAt(i)) >= 0)
            ZTDiscard(out.Add(*all.GetTextAt(i), all.GetKeyAt(i)), "an entry that cannot be added is not offered");
}

void DlgEditElement::OnOk() {
    if (auto *page = dynamic_cast<PalEditElementProperty *>(GetPage()))
        ZTDiscard(m_chosen.AssignKeys(page->GetChosenVariantKeys()), "the launcher finds no variant type then");
    if (auto *group = dynamic_cast<PalEditGroupElementProperty *>(GetSecondPage())) {
        ZTObjArr shown;
        if (group->GetMembers(shown) == 0)
            ZTDiscard(subElements.CopyFrom(shown), "the members stay as edited in place");
    }
    DlgEditPropertyFrame::OnOk();
}
