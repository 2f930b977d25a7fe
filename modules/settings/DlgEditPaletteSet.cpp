#include "modules/settings/DlgEditPaletteSet.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringWriter.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfigReadDriver.h"
#include "ix/core/IxPaletteSetConfigXMLHandler.h"
#include "ix/core/IxPaletteSetConfigXMLWriteDriver.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/proxies/DataBaseMgr.h"

#include <new>

namespace dlg_edit_palette_set {

// The palette menu's groups, in the menu's order.
constexpr int32_t kGroups[] = {4001, 4002, 4010, 4004, 4009, 4006, 4015};

// Through the application, as the plug-in's texts are.
ZTWString Text(int32_t textId) {
    ZTWString out;
    if (IxPlugin *plugin = IxPlugin::Get())
        ZTDiscard(plugin->GetText(textId, out), "a missing text shows empty");
    return out;
}

ZTWString YesNo(int32_t visible) {
    return Text((6 << 16) | (visible ? 2 : 3));
}

std::vector<int32_t> SelectedKeys(const MCData2 &data) {
    std::vector<int32_t> keys;
    MCListBas2 *control = data.GetListControl();
    ZTKeyArr indexes;
    if (!control || control->GetSelection(indexes) != 0)
        return keys;
    for (int32_t i = 0; i < indexes.GetCount(); ++i)
        keys.push_back(const_cast<MCData2 &>(data).GetRowKey(indexes.GetAt(i)));
    return keys;
}

} // namespace dlg_edit_palette_set

using namespace dlg_edit_palette_set;

// --- The palettes ---

int32_t EditPaletteSetPaletteListData::SetColumns() {
    int32_t rc = AddColumnWithTextId(kName, 0x09, (6 << 16) | 33, 150, -1, 0);
    if (rc == 0)
        rc = AddColumnWithTextId(kVisible, 0x09, IxMsg::VISIBLE, 50, -1, 0);
    return rc;
}

int32_t EditPaletteSetPaletteListData::Fill(IxPaletteSetConfig &set, int32_t paletteId, int32_t onlyVisible) {
    m_palettes.clear();
    ClearRows();
    const IxPaletteConfigArr &all = set.GetPalettes();
    auto shown = [&](const IxPaletteConfig &palette) {
        return palette.GetAvailable() && (paletteId == -1 || palette.GetId() == paletteId) &&
               (palette.GetVisible() || !onlyVisible);
    };
    auto inGroups = [](int32_t group) {
        for (const int32_t g : kGroups)
            if (g == group)
                return true;
        return false;
    };
    // The groups' palettes first, in the menu's order, then the palettes of no group.
    for (const int32_t group : kGroups)
        for (int32_t i = 0; paletteId == -1 && i < all.GetCount(); ++i)
            if (all.Get(i)->GetParentWindowId() == group && shown(*all.Get(i)))
                m_palettes.push_back(all.Get(i));
    for (int32_t i = 0; i < all.GetCount(); ++i)
        if ((paletteId != -1 || !inGroups(all.Get(i)->GetParentWindowId())) && shown(*all.Get(i)))
            m_palettes.push_back(all.Get(i));
    for (int32_t i = 0; i < static_cast<int32_t>(m_palettes.size()); ++i)
        if (const int32_t rc = AddRow(i))
            return rc;
    RedrawView();
    return 0;
}

ZTWString EditPaletteSetPaletteListData::GetCellText(int32_t columnId, int32_t rowKey) {
    if (rowKey < 0 || rowKey >= static_cast<int32_t>(m_palettes.size()))
        return ZTWString();
    const IxPaletteConfig &palette = *m_palettes[static_cast<size_t>(rowKey)];
    return columnId == kName ? palette.GetName() : YesNo(palette.GetVisible());
}

std::vector<IxPaletteConfig *> EditPaletteSetPaletteListData::GetSelectedPalettes() const {
    std::vector<IxPaletteConfig *> out;
    for (const int32_t key : SelectedKeys(*this))
        if (key >= 0 && key < static_cast<int32_t>(m_palettes.size()))
            out.push_back(m_palettes[static_cast<size_t>(key)]);
    return out;
}

int32_t EditPaletteSetPaletteListData::SelectPalette(int32_t paletteId) {
    MCListBas2 *control = GetListControl();
    for (int32_t i = 0; control && i < static_cast<int32_t>(m_palettes.size()); ++i)
        if (m_palettes[static_cast<size_t>(i)]->GetId() == paletteId) {
            ZTKeyArr rows, indexes;
            int32_t rc = rows.Add(i);
            if (rc == 0)
                rc = KeysToIndexes(rows, indexes);
            return rc == 0 ? control->SetSelection(indexes) : rc;
        }
    return 0;
}

// --- The buttons of a palette ---

int32_t EditPaletteSetListBoxData::SetColumns() {
    int32_t rc = AddColumnWithTextId(kName, 0x09, (6 << 16) | 33, 150, -1, 0);
    if (rc == 0)
        rc = AddColumnWithTextId(kVisible, 0x0B, IxMsg::VISIBLE, 50, -1, 0);
    return rc;
}

int32_t EditPaletteSetListBoxData::SetPalette(IxPaletteConfig *palette) {
    ClearRows();
    m_palette = palette;
    for (int32_t i = 0; palette && i < palette->GetControls().GetCount(); ++i)
        if (palette->GetControls().Get(i)->GetAvailable())
            if (const int32_t rc = AddRow(i))
                return rc;
    RedrawView();
    return 0;
}

ZTWString EditPaletteSetListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    if (!m_palette || rowKey < 0 || rowKey >= m_palette->GetControls().GetCount())
        return ZTWString();
    const IxControlConfig &control = *m_palette->GetControls().Get(rowKey);
    return columnId == kName ? control.GetName() : YesNo(control.GetVisible());
}

std::vector<int32_t> EditPaletteSetListBoxData::GetSelectedControls() const {
    std::vector<int32_t> ids;
    for (const int32_t key : SelectedKeys(*this))
        if (m_palette && key >= 0 && key < m_palette->GetControls().GetCount())
            ids.push_back(m_palette->GetControls().Get(key)->GetId());
    return ids;
}

int32_t EditPaletteSetListBoxData::IsControlVisible(int32_t controlId) const {
    return m_palette ? m_palette->IsControlVisible(controlId) : 0;
}

void EditPaletteSetListBoxData::SetControlVisible(int32_t controlId, int32_t visible) {
    for (int32_t i = 0; m_palette && i < m_palette->GetControls().GetCount(); ++i) {
        IxControlConfig &control = *m_palette->GetControls().Get(i);
        if (control.GetAvailable() && control.GetId() == controlId)
            control.SetVisible(visible ? 1 : 0);
    }
}

// --- The dialog ---

DlgEditPaletteSet::DlgEditPaletteSet(VeskLayoutAppImpl *app)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_app(app) {}

DlgEditPaletteSet::~DlgEditPaletteSet() {
    if (m_palettes)
        m_palettes->SetListData(nullptr);
    if (m_controls)
        m_controls->SetListData(nullptr);
    delete m_paletteData;
    delete m_controlData;
}

int32_t DlgEditPaletteSet::Setup(const uicKeyObj &current, const uicData &row, const LBArray2 &otherNames,
                                 int32_t paletteId) {
    m_current.uickeyi = current.uickeyi;
    m_paletteId = paletteId;
    m_otherNames.Clear();
    for (int32_t i = 0; i < otherNames.GetCount(); ++i)
        if (const int32_t rc = m_otherNames.Add(*otherNames.GetTextAt(i), otherNames.GetKeyAt(i)))
            return rc;
    return m_row = row;
}

void DlgEditPaletteSet::CreateControls() {
    m_name = new (std::nothrow) IxEdit(this, kName, 0);
    m_onlyVisible = new (std::nothrow) IxCheckBox(this, kOnlyVisible, (261 << 16) | 2);
    m_palettes = new (std::nothrow) IxListBox(this, kPalettes);
    m_paletteVisible = new (std::nothrow) IxCheckBox(this, kPaletteVisible, (261 << 16) | 3);
    m_controls = new (std::nothrow) IxListBox(this, kControls);
    m_controlVisible = new (std::nothrow) IxCheckBox(this, kControlVisible, (261 << 16) | 4);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    m_paletteData = new (std::nothrow) EditPaletteSetPaletteListData;
    m_controlData = new (std::nothrow) EditPaletteSetListBoxData;
    int32_t rc = m_name && m_onlyVisible && m_palettes && m_paletteVisible && m_controls && m_controlVisible && ok &&
                         cancel && m_paletteData && m_controlData
                     ? 0
                     : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = AttachControls(
            {m_name, m_onlyVisible, m_palettes, m_paletteVisible, m_controls, m_controlVisible, ok, cancel});
    if (rc != 0) {
        m_palettes = nullptr;
        m_controls = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

int32_t DlgEditPaletteSet::LoadConfiguration() {
    if (const int32_t rc = m_config.Clear())
        return rc;
    if (m_app)
        m_app->FillFeatureTable(m_config);
    if (const int32_t rc = IxPalleteUtils::FillPaletteSetConfig(m_config))
        return rc;
    if (m_row.uicuicb.GetSize() == 0)
        return 0;
    ZTWString text;
    ZTWStringWR reader(&text);
    if (const int32_t rc = ReadObjectFromBlob(m_row.uicuicb, reader))
        return rc;
    return IxPaletteSetConfigXMLHandler(m_config).ParseText(text);
}

void DlgEditPaletteSet::InitControls() {
    if (!m_palettes)
        return;
    m_name->SetText(m_row.uicbezc);
    m_onlyVisible->SetChecked(0);
    int32_t rc = m_paletteData->SetColumns();
    if (rc == 0)
        rc = m_controlData->SetColumns();
    if (rc == 0) {
        m_palettes->SetListData(m_paletteData);
        m_controls->SetListData(m_controlData);
        rc = LoadConfiguration();
    }
    if (rc == 0)
        rc = m_paletteData->Fill(m_config, m_paletteId, 0);
    if (rc == 0 && m_paletteId != -1)
        rc = m_paletteData->SelectPalette(m_paletteId);
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    ShowSelectedPalette();
    UpdateControls();
}

void DlgEditPaletteSet::ShowSelectedPalette() {
    const std::vector<IxPaletteConfig *> selected = m_paletteData->GetSelectedPalettes();
    m_paletteVisible->SetChecked(!selected.empty() && selected.front()->GetVisible() ? 1 : 0);
    if (const int32_t rc = m_controlData->SetPalette(selected.size() == 1 ? selected.front() : nullptr))
        IxErrorAlert(rc);
}

void DlgEditPaletteSet::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_palettes)
        return;
    int32_t rc = 0;
    if (widgetId == kPalettes && event == 1) {
        ShowSelectedPalette();
    } else if (widgetId == kControls && event == 1) {
        int32_t any = 0;
        for (const int32_t id : m_controlData->GetSelectedControls())
            any = any || m_controlData->IsControlVisible(id);
        m_controlVisible->SetChecked(any ? 1 : 0);
    } else if (widgetId == kOnlyVisible) {
        // Hidden palettes leave the list only here, not when they are hidden.
        rc = m_paletteData->Fill(m_config, m_paletteId, m_onlyVisible->IsChecked());
        ShowSelectedPalette();
    } else if (widgetId == kPaletteVisible) {
        for (IxPaletteConfig *palette : m_paletteData->GetSelectedPalettes())
            palette->SetVisible(m_paletteVisible->IsChecked() ? 1 : 0);
        m_paletteData->RedrawView();
        m_modified = 1;
    } else if (widgetId == kControlVisible) {
        for (const int32_t id : m_controlData->GetSelectedControls())
            m_controlData->SetControlVisible(id, m_controlVisible->IsChecked());
        m_controlData->RedrawView();
        m_modified = 1;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

ZTWString DlgEditPaletteSet::NameText() const {
    ZTWString name;
    if (m_name)
        m_name->GetText(name);
    return name;
}

void DlgEditPaletteSet::UpdateControls() {
    if (!m_palettes)
        return;
    const ZTWString name = NameText();
    const bool changed = m_modified || name.Compare(m_row.uicbezc) != 0;
    bool taken = false;
    for (int32_t i = 0; i < m_otherNames.GetCount() && !taken; ++i)
        taken = m_otherNames.GetTextAt(i)->Compare(name) == 0;
    EnableControl(kPaletteVisible, m_paletteData->GetSelectedPalettes().empty() ? 0 : 1);
    EnableControl(kControlVisible, m_controlData->GetSelectedControls().empty() ? 0 : 1);
    EnableControl(kName, m_paletteId == -1 ? 1 : 0);
    EnableControl(kOnlyVisible, m_paletteId == -1 ? 1 : 0);
    EnableControl(GetOkButtonId(),
                  changed && !taken && name.GetLength() > 0 && name.GetLength() <= kNameLimit ? 1 : 0);
}

int32_t DlgEditPaletteSet::StoreRow(const ZTWString &name) {
    uicData row;
    if (const int32_t rc = (row = m_row))
        return rc;
    row.uictyps = 2001;
    row.uicbezc = name;
    // A date the server did not give must not be stored as the set's last change.
    if (const int32_t rc = DataBaseMgr(m_app ? m_app->GetDataModelFactory() : nullptr).GetServerDateTime(row.uicdlad))
        return rc;
    m_config.SetName(name);
    m_config.SetId(row.uickeyi);
    ZTXmlWStringWriter output;
    ZTXMLWriter writer(&output);
    IxPaletteSetConfigXMLWriteDriver xml(&writer);
    // The granted features belong to the login, not to the set.
    if (const int32_t rc = IxPaletteSetConfigReadDriver(&xml).Run(m_config, 0))
        return rc;
    ZTWString text;
    output.GetText(text, true);
    if (const int32_t rc = WriteObjectToBlobMode(ZTWStringWR(&text), 0, row.uicuicb))
        return rc;
    if (row.uickeyi == m_current.uickeyi)
        if (IxPlugin *plugin = IxPlugin::Get())
            if (const int32_t rc = plugin->SetPaletteSet(m_config))
                return rc;
    return m_row = row;
}

void DlgEditPaletteSet::OnOk() {
    if (m_palettes)
        if (const int32_t rc = StoreRow(NameText())) {
            IxErrorAlert(rc);
            return;
        }
    IxDialog::OnOk();
}
