#include "base/io/config/ZTDatabaseConfigIniHandler.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/PwCrypt.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/IniConfigFile.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/Settings.h"

#include <climits>
#include <string>

namespace {

// Scrambled texts are 40 characters long.
constexpr int32_t kScrambledLength = 40;

ZTWString Wide(const ZTString &text) {
    return ZTStringToWide(text, ZTCodePageWestern);
}

// The configuration names: the key names of section "Configurations", trimmed, each once.
int32_t ReadNames(ConfigW &ini, ZTWStrArr &names) {
    ini.m_section = "Configurations";
    ZTString keys;
    ini.GetString(nullptr, keys, nullptr);
    if (keys.IsEmpty())
        return 0;
    const uint16_t count = keys.GetFieldCount('\t');
    for (uint16_t i = 0; i < count; ++i) {
        ZTString field = keys.GetField(i, '\t');
        field.TrimLeft();
        field.TrimRight();
        const ZTWString name = Wide(field);
        if (!name.IsEmpty() && names.Find(name) < 0) {
            if (const int32_t rc = names.Add(name))
                return rc;
        }
    }
    return 0;
}

// The clear password of the generic user: the file's scrambled text, or the installation's
// default when the file leaves it empty. It never leaves memory.
int32_t GenericPassword(const ZTString &scrambled, ZTWString &out) {
    out.Empty();
    ZTString text = scrambled;
    if (text.IsEmpty())
        text = psys::GetSetting("DB_GENERIC_PASSWORD").c_str();
    if (text.IsEmpty())
        return 0;
    PwCrypt crypt(kScrambledLength);
    ZTString plain;
    const int32_t rc = crypt.Decrypt(text, plain);
    if (rc == 0)
        out = Wide(plain);
    return rc;
}

int32_t SetValue(ZTDatabaseConfigSection &section, const char16_t *key, const ZTWString &value) {
    // A key text that could not be made is empty; storing under it would mix values up.
    const ZTWString keyText(key);
    if (keyText.IsEmpty())
        return ZTErr::ALLOCERR;
    return section.GetValues().Set(keyText, value);
}

} // namespace

ZTDatabaseConfigIniHandler::ZTDatabaseConfigIniHandler(ZTDatabaseConfig *target) : m_target(target) {}

int32_t ZTDatabaseConfigIniHandler::Read(const ZTWString &pathText) {
    int32_t result = 0;
    ConfigW *ini = OpenIniConfig(pathText.GetText(), 0, 0, &result);
    if (result != 0 || !ini) {
        delete ini;
        return result != 0 ? result : ZTErr::ALLOCERR;
    }
    if (!m_target) {
        delete ini;
        return 0;
    }

    ZTWStrArr names;
    result = ReadNames(*ini, names);
    const std::string defaultUser = psys::GetSetting("DB_GENERIC_USER_NAME");

    for (int32_t i = 0; i < names.GetCount() && result == 0; ++i) {
        const ZTWString &name = names.GetAt(i);
        ini->m_section = ZTWideToString(name, ZTCodePageMerged);

        ZTString dbName, dbType, dbServer, authUrl, userName, scrambled, configName, cachePath;
        int32_t generic = 0;
        ini->GetString("DBName", dbName, "vesk");
        ini->GetString("DBType", dbType, nullptr);
        ini->GetString("DBServer", dbServer, nullptr);
        ini->GetBool("DBGenericUser", generic, 0);
        ini->GetString("Authorization-URL", authUrl, nullptr);
        if (generic) {
            ini->GetString("DBGenericUserName", userName, defaultUser.c_str());
            ini->GetString("DBGenericPassword", scrambled, nullptr);
        }
        ini->GetString("ConfigName", configName, nullptr);
        ini->GetString("CachePath", cachePath, nullptr);

        // Only the cache folder's own name is kept: the cache lives below the user's folder.
        ZTWString cacheName = Wide(cachePath);
        const ZTWPath cacheFolder(cacheName, ZTWPath::PLATFORM_PATH_TYPE);
        if (cacheFolder.GetPartCount() > 0)
            cacheName = cacheFolder.GetPartText(INT_MAX, 1);

        ZTDatabaseConfigSection *section = m_target->FindSection(name);
        if (!section)
            section = m_target->AddSection(name, i + 1);
        if (!section) {
            result = ZTErr::ALLOCERR;
            break;
        }

        const struct {
            const char16_t *key;
            ZTWString value;
        } values[] = {
            {u"vfs-name", Wide(configName)}, {u"vsf-cache-path", cacheName}, {u"db-name", Wide(dbName)},
            {u"db-type", Wide(dbType)},      {u"db-driver", Wide(dbName)},   {u"db-url", Wide(dbServer)},
            {u"db-auth-url", Wide(authUrl)},
        };
        for (const auto &value : values) {
            result = SetValue(*section, value.key, value.value);
            if (result != 0)
                break;
        }
        if (result != 0 || !generic)
            continue;

        // A password that does not decode ends the reading after this configuration.
        ZTWString password;
        result = GenericPassword(scrambled, password);
        int32_t rc = SetValue(*section, u"db-user-name", Wide(userName));
        if (rc == 0)
            rc = SetValue(*section, u"db-user-password", password);
        if (result == 0)
            result = rc;
    }

    delete ini;
    return result;
}
