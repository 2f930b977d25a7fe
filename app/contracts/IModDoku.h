// What the rest of the system asks of the documents module's core (module 1002): the lock test of a
// document variant file, opening a database document, the check of pages added to a document, and
// its list of open database documents.
#pragma once

#include <cstdint>

class DocParam;
class IxUIDRef;
class IxUIDRefList;
class ZTWPath;
class dvfKeyObj;

class IModDoku {
public:
    static constexpr int32_t kModuleId = 1002;

    virtual ~IModDoku() = default;

    // Whether the user may have the file open and how: noLock 1 tells the caller to open it without
    // the lock (read-only), alreadyLoaded 1 that its document is loaded already; both are always
    // written. readOnly is non-zero only from the automation. 0 or a result code.
    [[nodiscard]] virtual int32_t LockDocumentVariant(const dvfKeyObj &file, int32_t &noLock, int32_t &alreadyLoaded,
                                                      int32_t readOnly) = 0;
    // Opens the database document of the job; document is the opened (or already open) host
    // document, localPath (when given) the opened file. 0 or a result code.
    [[nodiscard]] virtual int32_t OpenDocument(DocParam &param, IxUIDRef &document, ZTWPath *localPath,
                                               int32_t readOnly) = 0;
    // After pages were added to the document: tells the user when they overlap the next
    // document's page range. 0 or a result code.
    [[nodiscard]] virtual int32_t CheckAddedPagesOverlap(const IxUIDRef &document) = 0;
    // The host documents that are open and prepared database documents.
    virtual const IxUIDRefList &GetOpenDocuments() const = 0;

    // --- the application menu ---
    // The module's central-configuration switch "SingleVariantOpen": 1 when a document variant
    // file opens only in its own variant, so that the menu offers no variant switch.
    virtual int32_t IsSingleVariantOpen() const = 0;
};
