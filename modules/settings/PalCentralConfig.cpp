#include "host/values/InPlugInIds.h"
#include "modules/settings/PalCentralConfig.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "data/views/PalCentralConfig.h"
#include "datamodel/ccnData.h"
#include "db/cnfData.h"
#include "db/ZTDataSetXmlReader.h"
#include "db/ZTDataSetXmlWriter.h"
#include "db/ZTObjectFactory.h"
#include "ix/core/IxAlert.h"
#include "ix/utils/IxFileUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

#include <initializer_list>
#include <new>
#include <string>

namespace pal_central_config {

constexpr const char kRootElement[] = "DataModel";

constexpr int32_t ConfigText(int32_t id) {
    return (112 << 16) | id;
}

DataModelFactory *FactoryOf(IModuleApp *app) {
    return app ? app->GetDataModelFactory() : nullptr;
}

// The list sorted by the user's locale, case-sensitive, as (text, 0) entries for a popup.
int32_t ToItems(ZTWStrArr &list, LBArray2 &items) {
    if (const int32_t rc = list.Sort())
        return rc;
    items.Clear();
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (const int32_t rc = items.Add(list.GetAt(i), 0))
            return rc;
    return 0;
}

// The value a row shows and is written with.
ZTWString &ValueOf(ZTObject *row, ZTWString *&key) {
    if (auto *cnf = dynamic_cast<cnfData *>(row)) {
        key = &cnf->cnftagc;
        return cnf->cnfvalc;
    }
    auto *ccn = static_cast<ccnData *>(row);
    key = &ccn->ccntagc;
    return ccn->ccnvalc;
}

// The row's table, cluster, name, section and tag, to find it among other rows.
std::u16string Identity(const ZTObject *row) {
    const auto join = [](std::initializer_list<std::u16string> parts) {
        std::u16string out;
        for (const std::u16string &part : parts)
            out += part + u"|";
        return out;
    };
    if (const auto *cnf = dynamic_cast<const cnfData *>(row))
        return join({u"cnf", cnf->cnfnamc.GetText(), cnf->cnfsecc.GetText(), cnf->cnftagc.GetText()});
    if (const auto *ccn = dynamic_cast<const ccnData *>(row)) {
        const std::string cluster = std::to_string(ccn->ccncltkeyi);
        return join({u"ccn", std::u16string(cluster.begin(), cluster.end()), ccn->ccnnamc.GetText(),
                     ccn->ccnsecc.GetText(), ccn->ccntagc.GetText()});
    }
    return std::u16string();
}

} // namespace pal_central_config

using namespace pal_central_config;

// --- The list model ---

ZTWString CentralConfigData::GetCellText(int32_t columnId, int32_t rowKey) {
    if (rowKey < 0 || rowKey >= m_values.GetCount())
        return ZTWString();
    switch (columnId) {
    case 1:
        return rowKey < m_sections.GetCount() ? m_sections.GetAt(rowKey) : ZTWString();
    case 2:
        return rowKey < m_keys.GetCount() ? m_keys.GetAt(rowKey) : ZTWString();
    case 3:
        if (rowKey < m_keys.GetCount() && PalCentralConfig::IsPasswordKey(m_keys.GetAt(rowKey)))
            return ZTWString(PalCentralConfig::kMask);
        return m_values.GetAt(rowKey);
    default:
        return ZTWString();
    }
}

int32_t CentralConfigData::SetColumns() {
    const struct {
        int32_t id;
        int32_t title;
        int16_t width;
    } columns[] = {{1, 0x60021, 60}, {2, 0x60021, 60}, {3, 0x60022, 120}};
    for (const auto &column : columns)
        if (GetColumnPosition(column.id) < 0)
            if (const int32_t rc = AddColumnWithTextId(column.id, 1, column.title, column.width, 0, -1))
                return rc;
    return 0;
}

int32_t CentralConfigData::ShowSection(const ZTWString &name, const ZTWString &section) {
    if (m_shown && name == m_name && section == m_section)
        return 0;
    ClearRows();
    m_shown = true;
    m_name = name;
    m_section = section;
    m_sections.SetSize(0);
    m_keys.SetSize(0);
    m_values.SetSize(0);
    ZTWConfig *config = nullptr;
    int32_t rc = ClientCentralConfigMgr(FactoryOf(m_app)).GetSection(name, config, 0);
    if (rc == 0 && config)
        rc = config->GetEntries(section, m_keys, m_values);
    for (int32_t i = 0; rc == 0 && i < m_values.GetCount(); ++i) {
        rc = m_sections.Add(section);
        if (rc == 0)
            rc = AddRow(i);
    }
    RedrawView();
    return rc;
}

// --- The tab ---

PalCentralConfig::PalCentralConfig(IModuleApp *app, int32_t titleTextId)
    : IxPallete(kWindowId, kResourceId, inid::kWindowDlgConfig, 3, titleTextId, -1), m_app(app), m_data(app) {}

int32_t PalCentralConfig::IsPasswordKey(const ZTWString &key) {
    std::u16string lower;
    for (const char16_t *c = key.GetText(); c && *c; ++c)
        lower.push_back(*c >= u'A' && *c <= u'Z' ? static_cast<char16_t>(*c - u'A' + u'a') : *c);
    return lower.find(u"password") != std::u16string::npos ? 1 : 0;
}

int32_t PalCentralConfig::MayEditCentralConfig(IModuleApp *app) {
    DataModelFactory *factory = FactoryOf(app);
    // Without a login the user holds no rights, so nothing is granted.
    return factory && JobRightsMgr(factory).MayEditAutomatJobs() ? 1 : 0;
}

void PalCentralConfig::CreateControls() {
    m_namePopup = new (std::nothrow) IxPopup(this, view_pal_central_config::kNames);
    m_sectionPopup = new (std::nothrow) IxPopup(this, view_pal_central_config::kSections);
    m_list = new (std::nothrow) IxListBox(this, view_pal_central_config::kList);
    const std::initializer_list<IxControl *> controls = {
        m_namePopup,
        m_sectionPopup,
        m_list,
        new (std::nothrow) IxButton(this, view_pal_central_config::kLoad, ConfigText(67)),
        new (std::nothrow) IxButton(this, view_pal_central_config::kSave, ConfigText(68)),
        new (std::nothrow) IxStaticText(this, view_pal_central_config::kConfiguration, ConfigText(65)),
        new (std::nothrow) IxStaticText(this, view_pal_central_config::kSection, ConfigText(66)),
    };
    bool made = true;
    for (IxControl *control : controls)
        made = made && control;
    const int32_t rc = made ? AttachControls(controls) : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_namePopup = m_sectionPopup = nullptr;
        m_list = nullptr;
        IxErrorAlert(rc);
    }
}

int32_t PalCentralConfig::ReadSections(const ZTWString &name) {
    m_sectionNames.SetSize(0);
    ZTWConfig *config = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(FactoryOf(m_app)).GetSection(name, config, 0))
        return rc;
    if (config)
        if (const int32_t rc = config->GetSections(m_sectionNames))
            return rc;
    LBArray2 items;
    if (const int32_t rc = ToItems(m_sectionNames, items))
        return rc;
    m_sectionPopup->SetItems(items, 0);
    return 0;
}

void PalCentralConfig::InitControls() {
    if (!m_namePopup)
        return;
    int32_t rc = ClientCentralConfigMgr(FactoryOf(m_app)).GetConfigNames(m_names);
    LBArray2 items;
    if (rc == 0)
        rc = ToItems(m_names, items);
    const ZTWString name = m_names.GetCount() > 0 ? m_names.GetAt(0) : ZTWString();
    if (rc == 0)
        rc = ReadSections(name);
    if (rc == 0)
        rc = m_data.SetColumns();
    if (rc == 0) {
        m_namePopup->SetItems(items, 0);
        m_list->SetListData(&m_data);
        rc = m_data.ShowSection(name, m_sectionNames.GetCount() > 0 ? m_sectionNames.GetAt(0) : ZTWString());
    }
    m_data.RedrawView();
    if (rc != 0)
        IxErrorAlert(rc);
}

int32_t PalCentralConfig::SaveToFile(IModuleApp *app, const ZTWString &path) {
    ZTObjArr rows;
    if (const int32_t rc = ClientCentralConfigMgr(FactoryOf(app)).SaveToRows(rows))
        return rc;
    // The file leaves the client: a password goes out masked.
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        ZTWString *key = nullptr;
        ZTWString &value = ValueOf(rows.GetAt(i), key);
        if (key && IsPasswordKey(*key) && !value.IsEmpty())
            value = ZTWString(kMask);
    }
    ZTUTF8XMLFileWriter file(path, true);
    const int32_t rc = ZTDataSetXmlWriter(ZTString(kRootElement), true).Write(rows, &file);
    const int32_t closed = file.Close();
    return rc != 0 ? rc : closed;
}

int32_t PalCentralConfig::LoadFromFile(IModuleApp *app, const ZTWString &path) {
    // The load replaces the running client's central configuration: asked again at the act.
    if (!MayEditCentralConfig(app))
        return VESKNGERR_NO_PERMISSION;
    ZTObjectFactory prototypes;
    // The factory owns a prototype from the call on, also when it refuses it.
    auto *cnf = new cnfData;
    if (!cnf || prototypes.Register(cnf) != 0)
        return ZTErr::ALLOCERR;
    auto *ccn = new ccnData;
    if (!ccn || prototypes.Register(ccn) != 0)
        return ZTErr::ALLOCERR;
    ZTObjArr rows;
    if (const int32_t rc = ZTDataSetXmlReader(ZTString(kRootElement)).ReadFile(path, &prototypes, &rows))
        return rc;
    ClientCentralConfigMgr central(FactoryOf(app));
    // A masked password, as the save wrote it, keeps the value the client holds.
    ZTObjArr held;
    if (const int32_t rc = central.SaveToRows(held))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        ZTWString *key = nullptr;
        ZTWString &value = ValueOf(rows.GetAt(i), key);
        if (!key || !IsPasswordKey(*key) || !(value == ZTWString(kMask)))
            continue;
        const std::u16string identity = Identity(rows.GetAt(i));
        for (int32_t h = 0; h < held.GetCount(); ++h)
            if (Identity(held.GetAt(h)) == identity) {
                ZTWString *heldKey = nullptr;
                value = ValueOf(held.GetAt(h), heldKey);
                break;
            }
    }
    return central.LoadFromRows(rows);
}

int32_t PalCentralConfig::Load() {
    ZTWPath file(ZTWPath::PLATFORM_PATH_TYPE);
    const int32_t chosen = IxFileUtils::ChooseFileToOpen(file, 0);
    if (chosen == ZTErr::CMDCANC)
        return 0;
    if (chosen != 0)
        return chosen;
    return LoadFromFile(m_app, file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
}

int32_t PalCentralConfig::Save() {
    ZTWPath file(ZTWPath::PLATFORM_PATH_TYPE);
    const int32_t chosen = IxFileUtils::ChooseFileToSave(file, ZTWString());
    if (chosen == ZTErr::CMDCANC)
        return 0;
    if (chosen != 0)
        return chosen;
    return SaveToFile(m_app, file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
}

void PalCentralConfig::OnShow() {
    for (int32_t i = 0; i < m_controls.GetCount(); ++i) {
        if (IxControl *control = m_controls.GetAt(i)) {
            control->Show(1);
            control->Invalidate();
        }
    }
    UpdateControls();
}

void PalCentralConfig::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_namePopup)
        return;
    int32_t rc = 0;
    const int32_t nameAt = m_namePopup->GetSelectedIndex();
    const ZTWString name = nameAt >= 0 && nameAt < m_names.GetCount() ? m_names.GetAt(nameAt) : ZTWString();
    if (widgetId == view_pal_central_config::kNames) {
        rc = ReadSections(name);
        if (rc == 0)
            rc = m_data.ShowSection(name, m_sectionNames.GetCount() > 0 ? m_sectionNames.GetAt(0) : ZTWString());
    } else if (widgetId == view_pal_central_config::kSections) {
        const int32_t at = m_sectionPopup->GetSelectedIndex();
        rc = m_data.ShowSection(name, at >= 0 && at < m_sectionNames.GetCount() ? m_sectionNames.GetAt(at)
                                                                                 : ZTWString());
    } else if (widgetId == view_pal_central_config::kLoad) {
        rc = Load();
    } else if (widgetId == view_pal_central_config::kSave) {
        rc = Save();
    }
    if (rc != 0)
        IxErrorAlert(rc);
}
