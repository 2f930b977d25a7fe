// Puts the page items of like components of a database document into host groups, so that the
// layout artist moves them as one: per element, kind and scope (global first), the placed
// components whose names agree up to their first "_" (pictures: whose image keys agree) and
// that lie on one layer and page. Undoing the grouping is the host's undo of the command.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;

class CmdAutoGroupComponent : public CompCommand {
public:
    explicit CmdAutoGroupComponent(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    // The configuration value: a comma-separated list of kinds "1" to "5".
    [[nodiscard]] int32_t SetKinds(const ZTWString &value);
    const ZTKeyArr &GetKinds() const { return m_kinds; }

    // The manager's error, else the last failing group command's result, else 0.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    Document *m_document = nullptr; // not owned
    ZTKeyArr m_kinds;
};
