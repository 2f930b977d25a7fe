// Offers, after an ordinary document holding database images was saved, to copy its images into
// a folder beside it and to cut its ties to the asset database. The export module makes it,
// switches it on and off at login and logout and saves the documents it changed on a later idle.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class IxStorageReader;
class IxUIDRef;
class IModuleApp;
class ZTWPath;

class NonVeskDocumentMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kTextAskStart = 0x607A5, kTextAskEnd = 0x607A6;
    // The export module's idle step that saves the remembered documents.
    static constexpr int32_t kExportStepSaveDocuments = 4;

    explicit NonVeskDocumentMsgEventReceiver(IModuleApp *application);
    ~NonVeskDocumentMsgEventReceiver() override;

    // At login: on when "VESK" | "Document" | "DownloadHiResForNonVesk" is set; off when the
    // central configuration cannot be read.
    void Configure();
    // At logout: no message handled any more, the remembered documents forgotten unsaved.
    void Disable();
    // Saves every remembered document that is still open, then forgets them all.
    void SaveRememberedDocuments();

    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    int32_t GetRememberedCount() const { return m_documents.GetCount(); }

private:
    [[nodiscard]] int32_t OnDocumentSaved(const IxUIDRef &document);
    int32_t AskDownload(const IxUIDRef &document) const;
    [[nodiscard]] int32_t DownloadAssets(const IxUIDRef &document, const ZTWPath &folder, const IxUIDRefList &images);

    IxUIDRefList m_documents;
    IModuleApp *m_application;
};
