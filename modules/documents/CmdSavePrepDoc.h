// Takes out of a database document, before the host writes it, what belongs in the database or
// must not be stored in the file, and writes the document's page arrangement to its page
// records. One host command; the host's undo brings back what it removed.
#pragma once

#include "ix/core/IxCommand.h"

#include <cstdint>

class Document;
class ModDoku;
class IModuleApp;
class ZTNotify;

class CmdSavePrepDoc : public IxCommand {
public:
    // The command number names the kind of action; the save-as preparation shares it.
    static constexpr int32_t kNumber = 56;
    static constexpr int32_t kTextId = 0x16000F;
    static constexpr int32_t kTransferOptionCount = 9;

    explicit CmdSavePrepDoc(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetProgress(ZTNotify *progress) { m_progress = progress; }
    // The component transfer options handed unchanged to the component save.
    void SetTransferOptions(const int32_t (&options)[kTransferOptionCount]);
    const int32_t *GetTransferOptions() const { return m_transferOptions; }
    void SetCreatePreview(int32_t flag) { m_createPreview = flag; }
    // The documents module whose save operations run; without one, the registered module.
    void SetModule(ModDoku *module) { m_module = module; }
    // 1 when the component save reported that it saved components; the creator may name where
    // the report goes as well, since the command belongs to the host once it runs.
    int32_t GetComponentsSaved() const { return m_componentsSaved; }
    void SetComponentsSavedOut(int32_t *out) { m_componentsSavedOut = out; }

    // The first failing step's code, else 0.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    // The component boxes shown again and every placed component saved.
    [[nodiscard]] int32_t SaveComponents(const IxUIDRef &document);
    IModuleApp *m_app;
    Document *m_document = nullptr;
    ZTNotify *m_progress = nullptr;
    int32_t m_transferOptions[kTransferOptionCount] = {};
    int32_t m_componentsSaved = 0;
    int32_t m_createPreview = 1;
    int32_t *m_componentsSavedOut = nullptr;
    ModDoku *m_module = nullptr;
};
