// What the rest of the system asks of the documents module's core (module 1002): the lock test of a
// document variant file, opening a database document, the check of pages added to a document, its
// list of open database documents, and the save preparation other modules' commands run.
#pragma once

#include "base/core/object/ZTErrors.h"

#include <cstdint>

class DocParam;
class ZTObjArr;
class IxUIDRef;
class IxUIDRefList;
class ZTWPath;
class dvaKeyObj;
class dvfKeyObj;
class kvtKeyObj;
class vgbKeyObj;
// documents module core: the look-ups and save operations of other modules
class Document;
class dokKeyObj;
class proKeyObj;
class ZTNotify;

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

    // --- documents module core: what other modules ask besides the open (the defaults answer as
    // for a module that has none of it) ---
    // 1 while the variant file's last upload did not reach the file server, else 0.
    virtual int32_t IsUploadPending(int32_t file) const {
        (void)file;
        return 0;
    }
    // 1 as soon as a variant file of one of the documents (dokKeyObj) is locked; a read error goes
    // to error (when given) with 0.
    [[nodiscard]] virtual int32_t AnyVariantFileLocked(const ZTObjArr &documents, int32_t *error) {
        (void)documents;
        if (error)
            *error = 0;
        return 0;
    }
    // The server's compression of the documents (dokKeyObj); 0 or a result code.
    [[nodiscard]] virtual int32_t CompressDocuments(const ZTObjArr &documents) {
        (void)documents;
        return 0;
    }
    // 1 when an open database document is of the document (any catalogue variant), else 0.
    virtual int32_t IsDocumentOpen(const dokKeyObj &document) const {
        (void)document;
        return 0;
    }
    // 1 when an open database document holds the element; its handle goes to found when given.
    [[nodiscard]] virtual int32_t FindDocumentWithElement(const proKeyObj &element, IxUIDRef *found) {
        (void)element;
        (void)found;
        return 0;
    }
    // The master spread new pages use: the first one, or the first matching the module's master
    // pattern; master stays null without one. 0 or the host's code.
    [[nodiscard]] virtual int32_t FindMasterSpread(const IxUIDRef &document, IxUIDRef &master) {
        (void)document;
        (void)master;
        return 0;
    }
    // The first master spread whose name starts with the module's master pattern; master stays
    // null without a pattern or a match. 0 or the host's code.
    [[nodiscard]] virtual int32_t FindMasterSpreadByPattern(const IxUIDRef &document, IxUIDRef &master) {
        (void)document;
        (void)master;
        return 0;
    }
    // The elements' page ranges of the variant file from their placed components; threshold in
    // percent. 0 or a result code.
    [[nodiscard]] virtual int32_t SetPageRangeFromComponents(const IxUIDRef &document, Document *loaded,
                                                             int16_t threshold) {
        (void)document;
        (void)loaded;
        (void)threshold;
        return 0;
    }

    // The element boxes of the variant file's elements from their placed components. 0 or a result
    // code.
    [[nodiscard]] virtual int32_t SetElementPositionsFromComponents(const IxUIDRef &document, Document *loaded) {
        (void)document;
        (void)loaded;
        return 0;
    }

    // --- documents module core: what the documents palette asks of it ---
    // 1 when an open database document is of the document variant, else 0.
    virtual int32_t IsDocumentVariantOpen(const dvaKeyObj &variant) const {
        (void)variant;
        return 0;
    }
    // The documents (dokKeyObj) whose pages show a database object changed after their variant
    // file was stored; with log, one line per document names the changed object. 0 or a result
    // code.
    [[nodiscard]] virtual int32_t DescribeOutOfDate(const ZTObjArr &documents, ZTObjArr &outdated, int32_t log) {
        (void)documents;
        (void)outdated;
        (void)log;
        return ZTErr::FUNCTION_NOT_IMPLEMENTED;
    }
    // A new document, a new layout variant, or a variant's layout file made anew from its
    // template; a creation writes the new variant file's key into _nDvfKey. Each shows its own
    // error.
    [[nodiscard]] virtual int32_t CreateDocument(DocParam &param) {
        (void)param;
        return ZTErr::FUNCTION_NOT_IMPLEMENTED;
    }
    [[nodiscard]] virtual int32_t CreateDocumentVariant(DocParam &param) {
        (void)param;
        return ZTErr::FUNCTION_NOT_IMPLEMENTED;
    }
    [[nodiscard]] virtual int32_t RecoverDocumentVariant(DocParam &param) {
        (void)param;
        return ZTErr::FUNCTION_NOT_IMPLEMENTED;
    }
    // The stored files, previews and rows of the document (all its layout variants) or of one
    // layout variant.
    [[nodiscard]] virtual int32_t DeleteDocument(const DocParam &param) {
        (void)param;
        return ZTErr::FUNCTION_NOT_IMPLEMENTED;
    }
    [[nodiscard]] virtual int32_t DeleteDocumentVariant(const DocParam &param) {
        (void)param;
        return ZTErr::FUNCTION_NOT_IMPLEMENTED;
    }

    // --- documents module core: the save preparation for other modules' commands ---
    // Runs the document save preparation of loaded (its components saved with the nine component
    // save options, the document's page arrangement written) on document, nested in the running
    // command. 0x70019 when it cannot be made, else its result.
    [[nodiscard]] virtual int32_t PrepareSave(const IxUIDRef &document, Document *loaded, const int32_t (&options)[9],
                                              ZTNotify *progress) {
        (void)document;
        (void)loaded;
        (void)options;
        (void)progress;
        return ZTErr::ALLOCERR;
    }

    // --- documents module core: the template documents' clean-up of an opened legacy file ---
    // The host's removal of legacy objects from the document; mainVariant: whether the document's
    // variant is its main variant. 0 or the command path's code.
    [[nodiscard]] virtual int32_t RemoveLegacyObjects(const IxUIDRef &document, int32_t mainVariant) {
        (void)document;
        (void)mainVariant;
        return 0;
    }
    // The template's stored settings brought into its open document again (the update-template-
    // settings command): editTemplate 1 takes the editing template; applySettings the defaults,
    // updateStyles the styles. 0x70019 when the command cannot be made, else its code.
    [[nodiscard]] virtual int32_t UpdateVgbSettings(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                                    const kvtKeyObj &variantType, int32_t editTemplate,
                                                    int32_t applySettings, int32_t updateStyles) {
        (void)document;
        (void)docTemplate;
        (void)variantType;
        (void)editTemplate;
        (void)applySettings;
        (void)updateStyles;
        return ZTErr::FUNCTION_NOT_IMPLEMENTED;
    }

    // A database document that is no longer one (saved as a plain host document) leaves the
    // module's list of open documents; a module without the list keeps none.
    virtual void RemoveOpenDocument(const IxUIDRef &document) { (void)document; }
};
