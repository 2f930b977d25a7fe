// What the rest of the system asks of the documents module's interactive side (module 1003):
// queued and direct opening of database documents, the recent documents, the document actions of
// the application menu, and the option read when a database document closes.
#pragma once

#include "base/core/object/ZTErrors.h"

#include <cstdint>

class DocParam;
class IxUIDRef;
class ZTWString;
class dokData;
class dpgKeyObj;
class rasKeyObj;
class dvfKeyObj;
class kavKeyObj;
class vgbKeyObj;
class ZTWPath;
class vgbKeyObj;

class IModDokuUI {
public:
    static constexpr int32_t kModuleId = 1003;

    virtual ~IModDokuUI() = default;
    // The login's "DialogOptions" switch ShowLayoutVariantsOnlyForDefaultVariant: the variant
    // list shows only the document's own variant unless it is seen in the default project variant.
    virtual int32_t ShowsLayoutVariantsOnlyForDefaultVariant() const { return 0; }
    // The document lists' display bits (1 status details, 2 correction counts, 4 variant-group
    // information, 16 out-of-date marks) from the central configuration.
    virtual int32_t GetDocumentListFlags() const { return 0; }

    // Queues a copy; the caller then posts message 1102, on which the module opens the queue.
    [[nodiscard]] virtual int32_t QueueDocumentToOpen(const DocParam &param) = 0;
    // Puts the document at the front of the user's recent documents.
    virtual void AddRecentDocument(const DocParam &param) = 0;
    // Opens the database document and shows it in the documents palette. 0 or a result code.
    [[nodiscard]] virtual int32_t OpenDocument(const DocParam &param) = 0;
    // Activates the open document of that project variant, or opens it. 0 or a result code.
    [[nodiscard]] virtual int32_t OpenDocumentInVariant(const IxUIDRef &document, const kavKeyObj &variant) = 0;
    // A new layout variant from the open document; errors are shown here. Always 0.
    [[nodiscard]] virtual int32_t CreateVariantFromOpenDoc(const IxUIDRef &document, const DocParam &param,
                                                           int32_t keepUnsaved) = 0;
    // Lets the user set the file's status; changed (when given) tells whether it changed.
    [[nodiscard]] virtual int32_t ChangeDocumentStatus(const dvfKeyObj &file, int32_t *changed) = 0;
    // The result of the document settings dialog on the open document: the edited document row,
    // its template, which component frames show, whether the open layout variant becomes the
    // current one, the variant's page-layout key and name, and the nine component transfer
    // values. 0 or a result code.
    [[nodiscard]] virtual int32_t ApplyDocumentSettings(const IxUIDRef &document, const dokData &row,
                                                        const vgbKeyObj &templ, int32_t visibleComponents,
                                                        int32_t makeCurrent, int32_t pageLayoutKey,
                                                        const ZTWString &variantName,
                                                        const int32_t (&transferValues)[9]) = 0;
    [[nodiscard]] virtual int32_t ShowDocumentSchedule(const IxUIDRef &document) = 0;
    [[nodiscard]] virtual int32_t GenerateIndex(const IxUIDRef &document) = 0;
    [[nodiscard]] virtual int32_t AutoPlaceComponents(const IxUIDRef &document) = 0;
    // The front database document saved before its components are cloned or copied: 0 without
    // one, 0x70001 "Operation has been cancelled by user." when it is not modified, else the
    // save's result.
    [[nodiscard]] virtual int32_t SaveFrontDocument() { return ZTErr::FUNCTION_NOT_IMPLEMENTED; }
    // The page layout (0: none) put on the database document's page, in the project variants the
    // user chooses (Cancel changes nothing).
    [[nodiscard]] virtual int32_t ApplyPageLayout(const IxUIDRef &document, const rasKeyObj &layout,
                                                  const dpgKeyObj &page) {
        (void)document;
        (void)layout;
        (void)page;
        return ZTErr::FUNCTION_NOT_IMPLEMENTED;
    }
    // The page shown in its document's window; 0 or the host's code.
    [[nodiscard]] virtual int32_t ShowPage(const IxUIDRef &page) {
        (void)page;
        return ZTErr::FUNCTION_NOT_IMPLEMENTED;
    }
    // 1: the document check runs before the user closes a database document.
    // --- the template documents' recovered files ---
    // A copy of the parameters kept in the list of recovered documents; 0.
    [[nodiscard]] virtual int32_t AddRecoveredDocument(const DocParam &param) {
        (void)param;
        return 0;
    }
    // The recovered documents waiting for the user's choice, and the entry at an index (below
    // the count); the login keeps their local files in the file cache.
    virtual int32_t GetRecoveredDocumentCount() const { return 0; }
    virtual const DocParam *GetRecoveredDocument(int32_t index) const {
        (void)index;
        return nullptr;
    }
    // The template's recovered entries dropped; without keep its local file at the path first. 0.
    [[nodiscard]] virtual int32_t ReleaseRecoveredTemplate(const vgbKeyObj &templ, const ZTWPath &path, int32_t keep) {
        (void)templ;
        (void)path;
        (void)keep;
        return 0;
    }
    virtual int32_t GetCheckBeforeClose() const = 0;
    // The catalogue restriction switch of the Dunka edition: 1 when the user's structure is
    // restricted.
    virtual int32_t GetDunkaValue() const { return 1; }
    // The catchword index palette read again in the context's language, when it is shown; a
    // module without the palette does nothing.
    virtual void RefreshShownIndexPalette() {}
    // The content language (lankeyi) of the documents palette; a module without the palette
    // does nothing.
    virtual void SetDocumentPaletteLanguage(int32_t languageKey) { (void)languageKey; }
    // The configured number of pages (Autopopulation / AutopopulationAddPages) added after the
    // front database document's last page for the automatic population; ok 0 when not all of
    // them could be added because the next document of the catalogue starts within them. Without
    // an implementation nothing is added and ok is 0. 0 or an error code.
    [[nodiscard]] virtual int32_t AddAutopopulationPages(int32_t &ok) {
        ok = 0;
        return 0;
    }
};
