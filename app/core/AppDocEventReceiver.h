// The application's document receiver: it answers the host's questions for the system's own
// documents (may it be saved, closed, copied, reverted) and turns the document events into the
// framework messages 1 to 8, which the message receiver re-emits by document kind.
#pragma once

#include "ix/core/IxDocEventReceiver.h"

#include <cstdint>

class DocumentPageLimit;
class VeskLayoutAppImpl;
class dokKeyObj;

// The framework's document messages: the document as payload, 8 without target.
enum : int32_t {
    DocMsgCreated = 1,
    DocMsgOpened = 2,
    DocMsgBeforeSave = 3,
    DocMsgAfterSave = 4,
    DocMsgBeforeSaveAs = 5,
    DocMsgAfterSaveAs = 6,
    DocMsgBeforeClose = 7,
    DocMsgAfterClose = 8,
};

enum : int32_t {
    AppTextMasterPageUnsavedClose = 0x606ED,
};

class AppDocEventReceiver : public IxDocEventReceiver {
public:
    // Neither the application nor the page-limit source (null: no limit is kept) is owned; the
    // session's document manager owns the receiver.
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

protected:
    // Whether the document's front layout shows a master page; the host's views show none.
    virtual int32_t IsShowingMasterPage(const IxUIDRef &doc);

private:
    int32_t HasSlugOfType(const IxUIDRef &doc, int32_t storageType);
    [[nodiscard]] int32_t MaySaveDatabaseDocument(const IxUIDRef &doc);
    void Post(int32_t id, const IxUIDRef &doc);
    void Send(int32_t id, const IxUIDRef &doc);

    VeskLayoutAppImpl *m_application;
    DocumentPageLimit *m_pageLimits;
};
