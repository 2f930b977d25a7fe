// Writes edited data over a component's row: the component is taken out of the document when its
// placement state changed while placed, placed when it changed while not placed, and made global
// or local when its project variant changed. The command keeps the row it replaced, so Undo and
// Redo swap the two rows.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "datamodel/komData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;

class CmdModifyComp : public CompCommand {
public:
    explicit CmdModifyComp(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetComponent(const komKeyObj &key) { m_key = key; }
    const komKeyObj &GetComponent() const { return m_key; }
    // The data to apply; after a run the data it replaced.
    void SetRow(const komData &row) { m_row = row; }
    const komData &GetRow() const { return m_row; }
    [[nodiscard]] int32_t SetFurtherKeys(const ZTKeyArr &keys) { return m_furtherKeys.CopyFrom(keys); }

    [[nodiscard]] int32_t Do() override { return ModifyComp(GetTarget(), 1); }
    [[nodiscard]] int32_t Undo() override { return ModifyComp(GetTarget(), 0); }
    [[nodiscard]] int32_t Redo() override { return ModifyComp(GetTarget(), 0); }

    // apply 0: the document's page items are left to the host's own undo.
    [[nodiscard]] int32_t ModifyComp(const IxUIDRef &target, int32_t apply);
    [[nodiscard]] int32_t UnplaceComp(const IxUIDRef &target, Document *document, const komKeyObj &key,
                                      int32_t textComponent);
    [[nodiscard]] int32_t PlaceComp(const IxUIDRef &target, Document *document, const komKeyObj &key);

private:
    Document *m_document = nullptr; // not owned
    komKeyObj m_key{0, 0};
    komData m_row;
    ZTKeyArr m_furtherKeys;
};
