/*
 * Holds the module's settings record and moves it between the INI, the central configuration and
 * the settings tabs. Init must come first, since it creates the record that loading and saving
 * work on. Loading refreshes the file-access list on every call but reads the INI once; saving
 * writes the record and, when a database configuration is given, sets up the file manager again.
 */
#include "modules/settings/ModConfig.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/settings/PalConfigHighlight.h"
#include "ix/core/IxNotify.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/FileManagerParam.h"

#include <new>

namespace mod_config {

// The base library's default 8-bit code page.
constexpr int32_t kCodePage = 0;

} // namespace mod_config

using namespace mod_config;

int32_t ModConfig::Init() {
    // A repeated call keeps the existing record and its values.
    if (!m_data) {
        m_data.reset(new (std::nothrow) ConfigData);
        if (!m_data)
            return ZTErr::ALLOCERR;
    }
    IModuleApp *app = GetApp();
    // Without an application there is no INI yet; the one-time read then stays open for a later
    // LoadState.
    ZTDiscard(LoadSettings(app ? app->GetConfig() : nullptr, nullptr),
              "the record is there; what the INI gave is read from it");
    return 0;
}

void ModConfig::LoadState(ConfigW &ini) {
    ZTDiscard(LoadSettings(&ini, nullptr), "loading the states only refreshes the file-access data");
}

void ModConfig::SaveState(ConfigW &ini) {
    // With no database configuration passed, SaveSettings writes the record but does not set up
    // the file manager again.
    ZTDiscard(SaveSettings(&ini, nullptr), "saving the module states has no one to report to");
}

// Needs m_data, which LoadSettings checks beforehand. Until the central section is available, the
// list read earlier stays in place.
void ModConfig::ReadFileAccessList() {
    IModuleApp *app = GetApp();
    if (!app || !app->IsLoggedIn() || !app->GetDataModelFactory())
        return;
    ZTWConfig *central = nullptr;
    if (ClientCentralConfigMgr(app->GetDataModelFactory()).GetSection("VESK", central, 0) != 0 || !central)
        return;
    ConfigData &data = *m_data;
    data.FileAccessList.Clear();
    if (central->SetSectionA("FileAccess", kCodePage) != 0)
        return;
    // An empty key answers the names of every key of the path, joined by tabs.
    ZTWString names;
    central->GetString(ZTWString(), names, u"");
    bool failed = false;
    int32_t number = 1;
    // For "A\tB" the first pass takes "A" as number 1 and moves start to 2, the second takes "B"
    // as number 2. An empty name between two tabs still uses up a number.
    for (int32_t start = 0; start < names.GetLength() && !failed; ++number) {
        int32_t end = start;
        while (end < names.GetLength() && names.GetAt(end) != u'\t')
            ++end;
        failed = data.FileAccessList.Add(names.Mid(start, end - start), number) != 0;
        start = end + 1;
    }
    // Each entry keeps its number, its position in the central configuration.
    if (!failed && data.FileAccessList.GetCount() > 0)
        ZTDiscard(data.FileAccessList.SortByText(1), "an unsorted list still numbers every entry right");
}

// The index is a position in the sorted list, not an entry's number, so the list must be read
// first. An unknown name gives -1, and of equal names the last position wins.
void ModConfig::FindFileAccessIndex(ZTDatabaseConfig &databases) {
    const ZTDatabaseConfigSection *section = databases.FindSection(databases.GetCurrentName());
    if (!section)
        return;
    ZTWString name;
    section->GetString(ZTWString(u"vfs-name"), name);
    ConfigData &data = *m_data;
    data.FileAccessIndex = -1;
    for (int32_t i = data.FileAccessList.GetCount() - 1; i >= 0; --i) {
        const ZTWString *entry = data.FileAccessList.GetTextAt(i);
        if (entry && *entry == name) {
            data.FileAccessIndex = static_cast<int16_t>(i);
            break;
        }
    }
}

IxPallete *ModConfig::MakeHighlightTab(int32_t ownerWindowId, int32_t titleTextId, ConfigData *data) {
    // The owner is the tab's for its construction only: the settings dialog's own tab keeps its.
    int32_t &owner = PalConfigHighlight::OwnerId();
    const int32_t previous = owner;
    owner = ownerWindowId;
    auto *tab = new (std::nothrow) PalConfigHighlight(titleTextId);
    owner = previous;
    // A tab that does not accept the data is deleted, so the caller gets either a working tab or
    // null.
    if (tab && tab->SetConfigData(data) != 0) {
        delete tab;
        return nullptr;
    }
    return tab;
}

ConfigData *ModConfig::LoadSettings(ZTConfig *ini, ZTDatabaseConfig *databases) {
    if (!m_data)
        return nullptr;
    ReadFileAccessList();
    if (databases)
        FindFileAccessIndex(*databases);
    // The INI is read once a run, the first time there is one to read.
    if (!m_readDone && ini) {
        // Set before the read, so a failed read is not repeated.
        m_readDone = true;
        ZTDiscard(ReadSettings(ini, databases), "what the record holds is what was read");
    }
    return m_data.get();
}

int32_t ModConfig::ReadSettings(ZTConfig *ini, ZTDatabaseConfig *) {
    if (!m_data || !ini)
        return 0;
    return m_data->Read(GetApp(), ini);
}

int32_t ModConfig::SaveSettings(ZTConfig *ini, ZTDatabaseConfig *databases) {
    // Without a record or an INI the write is skipped and counts as success; a failed write ends
    // here, before the file manager is touched.
    int32_t rc = m_data && ini ? m_data->Write(GetApp(), ini) : 0;
    if (rc != 0)
        return rc;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // The file manager takes its cache folder from the INI just written.
    ZTWConfig *central = nullptr;
    rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
    FileManager *files = app ? app->GetFileManager() : nullptr;
    if (rc != 0 || !files || !databases)
        return rc;
    DataBaseMgr session(factory);
    ZTWString user, password, storeName;
    session.GetUserName(user);
    session.GetPassword(password);
    FileManagerParam param;
    // The current parameters are the starting point for Read, and the file manager is initialized
    // only if that succeeds.
    files->GetParam(param);
    rc = param.Read(user, password, central, ini, databases, storeName);
    if (rc == 0)
        rc = files->Initialize(param, app->GetProgressNotifier(), SubErrHand::GetInstance());
    return rc;
}

// The caller takes over the object, or null if memory is short, and has to call Init before using
// the settings.
ModVeskLayoutBase *MakeModConfig() {
    return new (std::nothrow) ModConfig;
}
