// The template documents module's message receiver: it keeps the component-template context in
// step with the current database document, hands the context, the selected templates and the
// changes of template data to the component-template palette, and follows a template document's
// open, save and close: its styles and instance numbers on open, its template row on save, its
// file stored on the file server as a new version and its hold given back on close. Every
// message passes on.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class IxUIDRef;
class ModVgb;
class IModuleApp;
class VgbSlug;
class ZTWPath;
class vgbKeyObj;

class ModVgbMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;

    // The module is not owned and may be null.
    ModVgbMsgEventReceiver(ModVgb *module, IModuleApp *app)
        : IxMsgEventReceiver(kPriority), m_module(module), m_app(app) {}
    ~ModVgbMsgEventReceiver() override = default;

    [[nodiscard]] int32_t SubscribeAll();
    // 0, so that the delivery goes on; errors are shown.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    // The context of the template: the front database document's variant type (edit mode 0) or
    // the open template's (edit mode 1).
    void ActivateTemplate(const vgbKeyObj &docTemplate, int32_t editMode);

    IModuleApp *GetApp() const { return m_app; }

    // The template document's handlers; a document without template slug is left alone. Errors
    // are shown.
    // A document the module made new: its file stored on the file server as the template's
    // version, the instance numbers from 1, the document listed as open; on an error the
    // document is closed.
    void OnTemplateDocumentCreated(const IxUIDRef &document);
    void OnTemplateDocumentOpened(const IxUIDRef &document);
    // A document the host recovered: logged, saved in place and listed with the documents
    // module's recovered ones.
    [[nodiscard]] int32_t NoteRecoveredDocument(const IxUIDRef &document, const VgbSlug &slug);
    void OnTemplateDocumentSave(const IxUIDRef &document);
    void OnTemplateDocumentSaved(const IxUIDRef &document);
    void OnTemplateDocumentSaveAs(const IxUIDRef &document);
    void OnTemplateDocumentClose(const IxUIDRef &document);
    // The file put on the file server as the template's version, then 1108 posted.
    void StoreTemplateFile(int32_t key, const ZTWPath &path, int32_t version);

private:
    void DocumentChanged(IxStorageReader &reader);
    // The current template document changed: outside a database document its template is
    // shown for editing.
    void TemplateDocumentChanged(IxStorageReader &reader);
    void ContextChanged();
    // The catalogue variant type chosen (in the logo palette, for one) becomes the context's.
    void VariantTypeChanged(IxStorageReader &reader);
    // The component-template palette drawn again when it is shown.
    static void UpdatePalette();
    void TemplatesSelected(IxStorageReader &reader);
    void DocumentMessage(int32_t id, IxStorageReader &reader);
    // The open's steps after the busy flag; the first error.
    [[nodiscard]] int32_t PrepareOpenedDocument(const IxUIDRef &document, const vgbKeyObj &key);
    // A document the host converted from another release, saved under its cache path.
    [[nodiscard]] int32_t KeepConvertedDocument(const IxUIDRef &document, const vgbKeyObj &key);
    [[nodiscard]] int32_t StoreNewTemplateDocument(const IxUIDRef &document, const vgbKeyObj &key);
    [[nodiscard]] int32_t SaveTemplateOfDocument(const IxUIDRef &document);
    [[nodiscard]] int32_t CloseTemplateOfDocument(const IxUIDRef &document);

    ModVgb *m_module;
    IModuleApp *m_app;
};
