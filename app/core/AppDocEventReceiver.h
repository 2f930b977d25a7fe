// The application's document receiver: it answers the host's questions for the system's own
// documents (may it be saved, closed, copied, reverted) and turns the document events into the
// framework messages 1 to 8, which the message receiver re-emits by document kind.
#pragma once

#include "app/core/NextDocumentPageLimit.h"
#include "ix/core/IxDocEventReceiver.h"

#include <cstdint>

class DocumentPageLimit;
class IDocumentFileMgr;
class VeskLayoutAppImpl;
class dokKeyObj;

enum : int32_t {
    AppTextMasterPageUnsavedClose = 0x606ED,
    AppTextCheckMessagesClose = 0x60793,
};

class AppDocEventReceiver : public IxDocEventReceiver {
public:
    // Neither the application nor the page-limit source is owned; without a source the limits
    // of the central configuration hold. The session's document manager owns the receiver.
    explicit AppDocEventReceiver(VeskLayoutAppImpl *application, DocumentPageLimit *pageLimits = nullptr);

    void OnNewDoc(const IxUIDRef &doc) override;                          // 1
    void OnOpenDoc(const IxUIDRef &doc) override;                         // 2
    [[nodiscard]] int32_t MaySaveDoc(const IxUIDRef &doc) override;       // 3
    void OnBeforeSaveDoc(const IxUIDRef &doc) override;                   // 4
    void OnSaveDoc(const IxUIDRef &doc) override;                         // 5
    [[nodiscard]] int32_t ConfirmSaveDocAs(const IxUIDRef &doc) override; // 7
    void OnBeforeSaveDocAs(const IxUIDRef &doc) override;                 // 8
    void OnSaveDocAs(const IxUIDRef &doc) override;                       // 9
    [[nodiscard]] int32_t MayCloseDoc(const IxUIDRef &doc) override;      // 10
    void OnBeforeCloseDoc(const IxUIDRef &doc) override;                  // 11
    void OnCloseDoc(const IxUIDRef &doc) override;                        // 12
    [[nodiscard]] int32_t MaySaveDocCopy(const IxUIDRef &doc) override;   // 13
    [[nodiscard]] int32_t MayRevertDoc(const IxUIDRef &doc) override;     // 14
    int32_t IsOwnDoc(const IxUIDRef &doc) override;                       // 25
    int32_t IsOwnDocOnClose(const IxUIDRef &doc) override;                // 26

    // Whether a variant of pages first to last may be saved with pageCount pages: 1 when the
    // count is unchanged, when no limit source is there or the limit (-1: none) allows the new
    // last page first + pageCount - 1; 0 beyond it. A limit that cannot be read refuses too, with
    // its error in `error` (0 otherwise): an unknown limit must not let the document grow.
    [[nodiscard]] static int32_t PageCountAllowed(int32_t first, int32_t last, int32_t pageCount,
                                                  DocumentPageLimit *pageLimits, const dokKeyObj &document,
                                                  int32_t &error);

    // Stores the local file of the current version of a variant file as its target version.
    // saved, the version the document believes stored, becomes the target only when the store
    // went through; 0x7000D when the current version has no local file.
    [[nodiscard]] static int32_t StoreTargetVersion(IDocumentFileMgr &files, int32_t dvfkeyi, int32_t dokkeyi,
                                                    int32_t kavkeyi, int16_t target, int16_t &saved);

protected:
    // Whether the document's front layout shows a master page.
    virtual int32_t IsShowingMasterPage(const IxUIDRef &doc);

private:
    int32_t HasSlugOfType(const IxUIDRef &doc, int32_t storageType);
    [[nodiscard]] int32_t MaySaveDatabaseDocument(const IxUIDRef &doc);
    // The target version into the slug and onto the file server, when the document's two
    // versions differ; 0 or the error to report.
    [[nodiscard]] int32_t UploadTargetVersion(const IxUIDRef &doc);
    // 0 when the user keeps a database document with check findings open.
    [[nodiscard]] int32_t ConfirmCloseWithFindings(const IxUIDRef &doc);
    void Post(int32_t id, const IxUIDRef &doc);
    void Send(int32_t id, const IxUIDRef &doc);

    VeskLayoutAppImpl *m_application;
    NextDocumentPageLimit m_documentLimits;
    DocumentPageLimit *m_pageLimits;
};
