// The session's per-document command managers. The host's document responder adds a manager when
// a document is opened or created; destroying this object deletes every manager.
#pragma once

#include "base/io/file/NonCopyable.h"
#include "ix/core/IxCommandManager.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class IxDocCommandManager : public zentavia::NonCopyable {
public:
    IxDocCommandManager() = default;
    ~IxDocCommandManager() override = default;

    // The session's manager, or null when the session has no service data.
    static IxDocCommandManager *Get();

    // The first manager of the document, or null.
    IxCommandManager *FindManager(const IxUIDRef &document) const;
    // Takes the manager over unless one of its document is already listed (then it is deleted and
    // the listed one answered). Null when it could not be added.
    IxCommandManager *AddManager(IxCommandManager *manager);
    // Deletes the document's manager; nothing when none.
    void RemoveManager(const IxUIDRef &document);

    IxCommandManagerArr &GetManagers() { return m_managers; }

private:
    IxCommandManagerArr m_managers;
};
