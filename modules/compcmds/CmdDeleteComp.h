// Deletes components: takes each out of the document when the document's variant files hold it,
// then marks it deleted in the database objects. Undo brings the components' previous state
// back, Redo deletes them again.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "modules/compcmds/CompCommand.h"

class Document;
class komKeyObj;

class CmdDeleteComp : public CompCommand {
public:
    explicit CmdDeleteComp(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    [[nodiscard]] int32_t AddComponent(const komKeyObj &key);

    // Every key until an error; the document is marked modified and message 1030 posted only
    // when every component was deleted.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

    // One component; a component whose page items could not be taken out of the document is not
    // marked deleted, so the database never calls deleted what the document still shows.
    [[nodiscard]] int32_t DeleteOne(const IxUIDRef &target, const komKeyObj &key);

private:
    Document *m_document = nullptr; // not owned
    ZTObjArr m_components;
};
