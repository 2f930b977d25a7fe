// A folder on the local disk with copies of files fetched from the server, kept small by
// deleting the least recently modified files. The cache knows nothing about what its files
// mean: it offers its root folder, removes one entry on request and trims itself to a number
// of files.
#pragma once

#include "base/io/file/ZTWPath.h"

#include <cstdint>

class ZTConfig;

class ZTWFileCache {
public:
    // The configuration is read when the cache sets itself up; not owned, may be null.
    explicit ZTWFileCache(ZTConfig *config = nullptr);
    virtual ~ZTWFileCache();

    ZTWFileCache(const ZTWFileCache &) = delete;
    ZTWFileCache &operator=(const ZTWFileCache &) = delete;

    // Sets the cache up from the section "LocalCache" of the configuration ("Root", a Windows
    // path; "LowWater", default 100; "HighWater", default 300). 0 when already set up;
    // 0x7006D without a configuration, 0x7006C without a root.
    int32_t Init();
    // Creates the root with its parents when missing, then trims to the low-water mark; the
    // cache is set up only when both succeed. A cache already set up stays as it is (0).
    int32_t Setup(const ZTWPath &root, int32_t lowWater, int32_t highWater);
    // The root (set up first when needed); on an error the path is left as it was.
    int32_t GetRoot(ZTWPath &path);
    // The root, empty when the cache cannot be set up.
    ZTWPath GetRootPath();
    // Deletes the entry (a file, or a folder with its contents); a missing entry counts as
    // removed. Only one plain name directly below the root is accepted: an empty name, "." or
    // "..", or one holding a separator, a colon or a zero unit gives 0x70016.
    int32_t Remove(const ZTWString &name);
    // Deletes the oldest plain files until `keep` are left; folders and read-only, hidden,
    // system or temporary files are neither counted nor deleted. Stops at the first error.
    int32_t Trim(int32_t keep);

    int32_t IsInitialised() const { return m_initialised; }
    int32_t GetLowWater() const { return m_lowWater; }
    int32_t GetHighWater() const { return m_highWater; }
    // The upper limit the owner keeps for the cache: it replaces the high-water mark, also of a
    // cache already set up. Nothing is deleted here.
    void SetLimit(int32_t limit) { m_highWater = limit; }

private:
    ZTWPath m_root;
    int32_t m_initialised = 0;
    int32_t m_lowWater = 100;
    int32_t m_highWater = 300;
    ZTConfig *m_config;
};
