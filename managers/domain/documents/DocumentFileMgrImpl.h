// The document-file manager: which stored layout file stands in for a requested one. Every
// transfer goes through the application's file manager (a local cache of file versions over the
// file server); this manager adds the fallbacks for a file the server does not have yet (a
// document variant made from its default catalogue variant, its template or the general
// template of the catalogue type; a template made from the general template) and keeps a user
// who may change component content only on temporary copies that never reach the file server.
#pragma once

#include "managers/impl/IDocumentFileMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class DocumentFileMgrImpl : public MgrImplBase<IDocumentFileMgr> {
public:
    // The file types of the file manager that this manager serves; any other type is left alone.
    static constexpr int32_t kDocumentType = 0;
    static constexpr int32_t kTemplateType = 1;

    // context: the data-model context (the object-model factory), never changed.
    explicit DocumentFileMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~DocumentFileMgrImpl() override = default;

    // A manager on the same context without file manager and temporary cache; null when memory
    // runs out.
    ZTObject *Clone() const override { return new DocumentFileMgrImpl(Registry()); }

    // Empty for an unhandled type or without a file manager; a content-only user's document
    // lives in the temporary folder, everything else in the file manager's cache.
    ZTWPath GetPath(int32_t key, int32_t type, int32_t version, int32_t dokkeyi, int32_t kavkeyi) override;
    // The local file of key, type and version, made from another stored file when the server
    // lacks it (madeFromOther then 1 for a template-made file). templates (may be null): the
    // templates open documents use, whose older cached versions stay.
    [[nodiscard]] int32_t Get(int32_t key, int32_t type, ZTWPath &path, int32_t &madeFromOther, int32_t version,
                              int32_t lock, int32_t dokkeyi, int32_t kavkeyi, const ZTKeyArr *templates) override;
    // Stores the local file as that version. A content-only user's document is refused with
    // 0x70014 "No permission for writing.": his save must not pass for stored.
    [[nodiscard]] int32_t Put(int32_t key, int32_t type, const ZTWPath &path, int32_t version, int32_t incache,
                              int32_t putnew, int32_t deleteold, int32_t dokkeyi, int32_t kavkeyi) override;
    // Deletes the cached version and, with inVfs, the stored one; no right is asked.
    [[nodiscard]] int32_t Del(int32_t key, int32_t type, int32_t version, int32_t inVfs) override;
    void SetFileManager(FileManager *files) override { m_files = files; }
    FileManager *GetFileManager() override { return m_files; }
    void SetTempCache(ZTWFileCache *cache) override { m_tempCache = cache; }
    ZTWFileCache *GetTempCache() override { return m_tempCache; }

    static bool IsHandledType(int32_t type);

    // --- the queries of the fallbacks (session cursor) -----------------------------------------
    // The variant file of the same document variant in the catalogue's default catalogue
    // variant; 0 when there is none or a query fails.
    int32_t GetDefaultVariantFileKey(int32_t dvfkeyi);
    // The template of the variant file's document variant with its version; 1 when no row.
    [[nodiscard]] int32_t GetTemplateOfVariantFile(int32_t dvfkeyi, int32_t &vgbkeyi, int16_t &version);
    // The general template of the template's catalogue type with its version, and the
    // template's own version; the outputs stay as they were when nothing is found.
    [[nodiscard]] int32_t GetGeneralTemplate(int32_t vgbkeyi, int32_t &generalKey, int32_t &generalVersion,
                                             int32_t &ownVersion);
    // Whether the user may change component content only in the document of the variant file
    // (type 0 only). An unknown document or a missing rights manager counts as content-only:
    // a failing check must not hand out layout permission.
    bool IsContentOnlyUser(int32_t key, int32_t type, int32_t dokkeyi, int32_t kavkeyi);

private:
    [[nodiscard]] int32_t GetDocumentFromOther(int32_t key, ZTWPath &path, int32_t &madeFromOther, int32_t version,
                                               int32_t lock, const ZTKeyArr *templates);
    [[nodiscard]] int32_t GetTemplateFromGeneral(int32_t key, ZTWPath &path, int32_t &madeFromOther, int32_t version);
    [[nodiscard]] int32_t MakeTemporaryCopy(int32_t key, int32_t type, ZTWPath &path, int32_t madeFromOther,
                                            int32_t version);
    [[nodiscard]] int32_t DeleteOlderTemporaryCopies(int32_t key, int32_t version);
    // The temporary folder plus the file name of key, type and version.
    ZTWPath TemporaryPath(int32_t key, int32_t type, int32_t version);
    bool Logging() const;
    // A log line, written only with the file manager's logging switch on.
    void Log(const char *format, ...) const __attribute__((format(printf, 2, 3)));

    FileManager *m_files = nullptr;      // not owned
    ZTWFileCache *m_tempCache = nullptr; // not owned
};
