#include "services/vfs/FileManagerParam.h"

#include "base/core/misc/ZTConfig.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "base/io/config/ZTWConfig.h"

namespace {

// "The directory of the cache for documents and assets could not be found (Please check
// configuration!)."
constexpr int32_t kNoCacheFolder = 0xF0023;

ZTWString Wide(const ZTString &text) {
    return ZTStringToWide(text, 0);
}

} // namespace

int32_t FileManagerParam::Read(const ZTWString &user, const ZTWString &loginPassword, ZTWConfig *central, ZTConfig *ini,
                               ZTDatabaseConfig *connections, ZTWString &name) {
    ZTWString folderName, vfsName;
    if (connections) {
        if (ZTDatabaseConfigSection *section = connections->FindSection(connections->GetCurrentName())) {
            section->GetString(ZTWString(u"vsf-cache-path"), folderName);
            section->GetString(ZTWString(u"vfs-name"), vfsName);
        }
    }
    if (folderName.IsEmpty())
        folderName = vfsName;

    ZTString cacheRoot;
    int32_t iniCacheLog = 0;
    if (ini) {
        ini->m_section = "General";
        ini->GetLong("HttpProto", httpLogging, 0);
        ini->GetLong("MacBinProto", macBinLogging, 0);
        ini->GetBool("CacheLog", iniCacheLog, 0);
        ini->GetString("CachePath", cacheRoot, "");
    }
    cacheLog = iniCacheLog;
    const ZTWPath root(Wide(cacheRoot), ZTWPath::PLATFORM_PATH_TYPE);
    cachePath = root;
    if (!folderName.IsEmpty())
        cachePath.Append(folderName);

    if (!vfsName.IsEmpty() && central) {
        central->SetSection(vfsName);
        central->GetLong("CacheEntries", cacheEntries, 200);
        central->GetLong("NumberOfFileVersions", numberOfFileVersions, 1);
        if (cacheLog == 0)
            central->GetLong("CacheLog", cacheLog, 0);
        central->GetStringA("HostURL", hostUrl, 0, "");
        central->GetStringA("ProxyURL", proxyUrl, 0, "");
        central->GetStringA("FormatsWithResource", formatsWithResource, 0, "");
        central->GetLong("Timeout", timeout, 15);
        central->GetLong("HttpMode", httpMode, 0);
        central->GetLong("TryLater", tryLater, 5);
        userName = ZTWideToString(user, 0);
        password = ZTWideToString(loginPassword, 0);
        name = vfsName;
    }

    if (cacheRoot.IsEmpty())
        return kNoCacheFolder;
    if (!root.Exists())
        root.CreateFolders();
    if (!root.Exists())
        return kNoCacheFolder;
    if (!cachePath.Exists())
        cachePath.CreateDirectory();
    return 0;
}
