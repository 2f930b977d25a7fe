/*
 * Manages a folder of cached files: it creates the folder, removes single entries and deletes the
 * oldest files beyond a given number. GetRoot, GetRootPath, Remove and Trim all call Init first,
 * so the first use sets the cache up from the configuration unless Setup has already done so. Init
 * reads the settings and passes them to Setup, which trims once before the cache counts as ready
 * for use.
 */
#include "base/io/file/ZTWFileCache.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/file/ZTFileDateScaner.h"
#include "base/io/file/ZTFileScaner.h"

namespace {

// Trimming lists plain files only (read-only ones are dropped by the file flag itself).
constexpr int32_t kTrimScanFlags = ZTFileScaner::SCAN_FILES | ZTFileScaner::SCAN_READONLY;

// Entry names come from the database and the server; one that could name anything but a
// direct child of the root must never reach a recursive delete.
bool IsPlainEntryName(const ZTWString &name) {
    if (name.IsEmpty() || name.EqualsText(u".") || name.EqualsText(u".."))
        return false;
    for (int32_t i = 0; i < name.GetLength(); ++i) {
        const char16_t unit = name.GetAt(i);
        if (unit == u'\\' || unit == u'/' || unit == u':' || unit == u'\0')
            return false;
    }
    return true;
}

} // namespace

ZTWFileCache::ZTWFileCache(ZTConfig *config) : m_root(ZTWPath::PLATFORM_PATH_TYPE), m_config(config) {}

ZTWFileCache::~ZTWFileCache() = default;

int32_t ZTWFileCache::Init() {
    if (m_initialised)
        return 0;
    if (!m_config)
        return ZTErr::FCH_NO_CONFIG;
    // Selects the section for the reads below; it stays selected in the shared configuration
    // object afterwards.
    m_config->m_section = "LocalCache";
    ZTString rootText;
    m_config->GetString("Root", rootText, "");
    if (rootText.IsEmpty())
        return ZTErr::FCH_NOCACHEDIR;
    int32_t low = 100;
    int32_t high = 300;
    m_config->GetLong("LowWater", low, 100);
    m_config->GetLong("HighWater", high, 300);
    const ZTWPath root(ZTStringToWide(rootText, 0), ZTWPath::PLATFORM_PATH_TYPE);
    if (root.GetError() != 0)
        return root.GetError();
    return Setup(root, low, high);
}

int32_t ZTWFileCache::Setup(const ZTWPath &root, int32_t lowWater, int32_t highWater) {
    if (m_initialised)
        return 0;
    // A failed Setup keeps these values but leaves the cache not set up, so a later Init starts
    // again from the configuration.
    m_root = root;
    m_lowWater = lowWater;
    m_highWater = highWater;
    if (!m_root.Exists()) {
        const int32_t rc = m_root.CreateFolders();
        if (rc != 0)
            return rc;
    }
    // This must be set before Trim, which calls Init itself: otherwise Init would enter Setup
    // again and again, or fail for lack of a configuration.
    m_initialised = 1;
    const int32_t rc = Trim(lowWater);
    if (rc != 0)
        m_initialised = 0;
    return rc;
}

int32_t ZTWFileCache::GetRoot(ZTWPath &path) {
    const int32_t rc = Init();
    if (rc != 0)
        return rc;
    path = m_root;
    return 0;
}

ZTWPath ZTWFileCache::GetRootPath() {
    if (Init() != 0)
        return ZTWPath(ZTWPath::PLATFORM_PATH_TYPE);
    return m_root;
}

int32_t ZTWFileCache::Remove(const ZTWString &name) {
    int32_t rc = Init();
    if (rc != 0)
        return rc;
    if (!IsPlainEntryName(name))
        return ZTErr::FILE_INVALID;
    ZTWPath entry(m_root);
    entry.Append(name);
    // A second guard behind the name check: the entry must have exactly one part more than the
    // root, so below a root of three parts it has four.
    if (entry.GetError() != 0 || entry.GetPartCount() != m_root.GetPartCount() + 1)
        return ZTErr::FILE_INVALID;
    rc = entry.DeleteTree();
    return rc == ZTErr::FILE_NOTFOUND ? 0 : rc;
}

int32_t ZTWFileCache::Trim(int32_t keep) {
    int32_t rc = Init();
    if (rc != 0)
        return rc;
    ZTWStrArr names;
    ZTFileDateScaner scanner(names);
    rc = scanner.Scan(m_root, kTrimScanFlags);
    if (rc != 0)
        return rc;
    // The names come oldest first, so the surplus is at the front: with 120 files and a keep of
    // 100, entries 0 to 19 are deleted. A negative keep counts as 0, and with fewer files than
    // keep the excess is negative and the loop does not run.
    const int32_t excess = names.GetCount() - (keep > 0 ? keep : 0);
    for (int32_t i = 0; i < excess; ++i) {
        ZTWPath file(m_root);
        file.Append(names.GetAt(i));
        // Files deleted before a failure stay deleted, so a repeated call goes on with those that
        // remain.
        rc = file.DeleteTree();
        if (rc != 0)
            return rc;
    }
    return 0;
}
