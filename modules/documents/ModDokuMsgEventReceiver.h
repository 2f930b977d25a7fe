// The documents module's message receiver: prepares a database document after the host opened
// it, keeps the open files of one document variant aligned, brings the current document up to
// date when its catalogue variant changes, and hands the save, save-as, close and upload messages
// to the module.
#pragma once

#include "app/core/MessageIds.h"
#include "app/core/ModuleLink.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class Document;
class IxUIDRef;
class ModDoku;
class IModuleApp;

class ModDokuMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The subscribed ids, in the order they are subscribed.
    static constexpr int32_t kIds[] = {MessageIds::kCurrentDocumentFile,   MessageIds::kCurrentCatalogVariant,
                                       MessageIds::kDbDocumentOpened,      MessageIds::kDbDocumentBeforeSave,
                                       MessageIds::kDbDocumentAfterSave,   MessageIds::kDbDocumentBeforeSaveAs,
                                       MessageIds::kDbDocumentBeforeClose, MessageIds::kUploadDocumentFile};

    // Holds the module until it goes; then the module's messages are passed by.
    ModDokuMsgEventReceiver(ModDoku &module, IModuleApp *app);
    ~ModDokuMsgEventReceiver() override = default;

    // Subscribes the ids above; 0 or the first failure.
    [[nodiscard]] int32_t SubscribeAll();

    // Reads the payload, runs the handler and answers 0 for every id: the handlers show their own
    // errors, a message is never stopped here.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    // Moves the file to the end of the recent files and, when a file of the same document
    // variant was current before it and is open and prepared, aligns the file's document with it.
    void AlignWithRecentVariant(int32_t file);
    // The display name and the content of the file's document brought to its new catalogue
    // variant.
    void OnCatalogVariantChanged(int32_t file);
    // Prepares a database document the host opened; an error closes it.
    void OnDocOpened(const IxUIDRef &document);

    const ZTKeyArr &GetRecentFiles() const { return m_recent; }

private:
    // The steps of OnDocOpened between the slug and the recent files; 0 or the error.
    [[nodiscard]] int32_t PrepareOpened(const IxUIDRef &document, int32_t file);
    [[nodiscard]] int32_t UpdateContent(const IxUIDRef &document, int32_t file);
    // The placement rules, the editions' price updates and, when any of them asks for it, the
    // update of every placed component; 0 or the first error.
    [[nodiscard]] int32_t UpdateComponentsForVariant(const IxUIDRef &document, Document &loaded, int32_t file);
    // The edition whose reduced prices a variant change brings in.
    static constexpr int16_t kReducedPriceEdition = 12;
    // The edition whose copy-text boxes are converted after the tables.
    static constexpr int16_t kCopyTextBoxEdition = 16;
    ModDoku *Module() const { return m_module.Get(); }

    ModuleLink<ModDoku> m_module;
    IModuleApp *m_app;
    // dvf key values in the order they became current, the most recent last.
    ZTKeyArr m_recent;
};
