// The one object through which files of the file server are read and written: a local cache
// with one folder per file type and one file per key and version, trimmed oldest first, and the
// file-server access for everything the cache cannot answer.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "services/vfs/FileManagerParam.h"

#include <cstdint>
#include <string>
#include <vector>

class SubErrHand;
class VeskVfsHttpAccess;
class ZTNotify;

class FileManager {
public:
    FileManager();
    virtual ~FileManager();
    FileManager(const FileManager &) = delete;
    FileManager &operator=(const FileManager &) = delete;

    virtual int32_t Initialize(const FileManagerParam &param, ZTNotify *notifier, SubErrHand *textSource);

    int32_t Get(int32_t key, int32_t type, ZTWPath &pathOut, int32_t version, int32_t forEdit, int32_t deleteOld,
                int32_t *downloaded);
    int32_t Put(int32_t key, int32_t type, const ZTWPath &source, int32_t version, int32_t inCache, int32_t putNew,
                int32_t deleteOld);
    int32_t Del(int32_t key, int32_t type, int32_t version, int32_t inVfs);
    int32_t Exist(int32_t key, int32_t type, int32_t *codeOut, int32_t local);
    int32_t Export(int32_t key, int32_t type, const ZTWString &target);
    // Removes a copy of the type's cache folder that its reader refused as damaged, so that the
    // next Get fetches the file server's file anew; fromServer is 1 when the last Get had just
    // fetched that copy from the file server, 0 when the cache held it before. A file outside the
    // folder is no cached copy and stays.
    int32_t RemoveDamagedCopy(int32_t type, const ZTWPath &copy, int32_t &fromServer);
    // Finds the cached file (and removes stray files on the way); 1 when the cache holds it.
    int32_t Delete(int32_t type, ZTWPath &cachePath);
    int32_t DeleteOldFiles(int32_t type, int32_t withProgress, int32_t keyToKeep);
    int32_t TrimCache();
    int32_t DeleteAllVersions(int32_t imageKey);
    int32_t DeleteAllVersions(const ZTKeyArr &imageKeys);
    int32_t DeleteOldVersions(int32_t key, int32_t type, int32_t version);
    void SwitchKeepFiles(int32_t on);
    void SwitchTouchFiles(int32_t on);
    void ProtectImage(int32_t key, int32_t add) { Protect(m_protectedImages, key, add); }
    void ProtectMediaJob(int32_t key, int32_t add) { Protect(m_protectedMediaJobs, key, add); }
    void ProtectTemplate(int32_t key, int32_t add) { Protect(m_protectedTemplates, key, add); }
    void ProtectDocument(int32_t key, int32_t add) { Protect(m_protectedDocuments, key, add); }
    bool IsProtectedImage(int32_t key) const { return m_protectedImages.Find(key) >= 0; }
    bool IsProtectedMediaJob(int32_t key) const { return m_protectedMediaJobs.Find(key) >= 0; }
    bool IsProtectedTemplate(int32_t key) const { return m_protectedTemplates.Find(key) >= 0; }
    bool IsProtectedDocument(int32_t key) const { return m_protectedDocuments.Find(key) >= 0; }
    void SetNotifier(ZTNotify *notifier);
    // Cleared while the application quits, so that work still queued starts no transfer; 1 after
    // construction.
    void SetActive(int32_t active) { m_active = active; }
    int32_t IsActive() const { return m_active; }
    void GetParam(FileManagerParam &out) const { out = m_param; }

    // Services of the access.
    ZTString GetTypeName(int32_t type) const;
    ZTWString GetTypeNameW(int32_t type) const;
    ZTString GetCacheFileName(int32_t key, int32_t type, int32_t version) const;
    ZTWString GetCacheFileNameW(int32_t key, int32_t type, int32_t version) const;
    ZTWPath GetCacheFolder(int32_t type) const;
    ZTWPath GetCachePath(int32_t key, int32_t type, int32_t version) const;
    ZTString GetText(int32_t code) const;
    static int32_t KeyFromFileName(const ZTWString &name);
    // The key DeleteOldFiles protects a cached file of the type by: a document's or template's
    // from its own file name, any other type's through KeyFromFileName.
    static int32_t ProtectedKeyOf(int32_t type, const std::string &name);
    static int32_t VersionFromFileName(int32_t key, int32_t kind, const ZTWString &name);

    VeskVfsHttpAccess *GetAccess() const { return m_access; }
    int32_t GetCheckInterval() const { return m_checkInterval; }
    int32_t GetNewFileCount() const { return m_newFiles; }

protected:
    virtual VeskVfsHttpAccess *CreateAccess();
    // What an edition's file manager builds on. TakeSettings keeps the settings, notifier and
    // text source and drops the access: 0, or 0xF0024 when user, password or host is missing.
    int32_t TakeSettings(const FileManagerParam &param, ZTNotify *notifier, SubErrHand *textSource);
    void Log(const ZTString &line, bool onlyWithCacheLog = true) const;
    void CountNewFile(int32_t type, int32_t key);

    SubErrHand *m_texts = nullptr;
    ZTNotify *m_notifier = nullptr;
    FileManagerParam m_param;
    int32_t m_checkInterval = 50;
    VeskVfsHttpAccess *m_access = nullptr;

private:
    static void Protect(ZTKeyArr &list, int32_t key, int32_t add);
    bool IsProtected(int32_t type, int32_t key) const;
    // Delete for a cache path whose local form the caller already looked up.
    int32_t Delete(int32_t type, ZTWPath &cachePath, const std::string &local);
    // A free transfer name beside cachePath in its local folder `folder`. With the folder's
    // listing, names it holds in another case are passed over and the local path is given.
    int32_t MakeTransferPath(ZTWPath &cachePath, const std::string &folder,
                             const std::vector<std::string> *listing = nullptr, std::string *localOut = nullptr);
    // GetCacheFolder with the local path of the folder it returns.
    ZTWPath CacheFolder(int32_t type, std::string &local) const;
    void AddDetail(int32_t rc, const ZTString &fileName) const;

    int32_t m_active = 1;
    int32_t m_keepFiles = 0;
    int32_t m_newFiles = 0;
    int32_t m_touchFiles = 0;
    int32_t m_transferCounter = 0;
    // The local file the last Get fetched from the file server; empty after a cache hit.
    std::string m_lastFetched;
    ZTKeyArr m_protectedImages;
    ZTKeyArr m_protectedMediaJobs;
    ZTKeyArr m_protectedTemplates;
    ZTKeyArr m_protectedDocuments;
};
