// Keeps a document's modified flag as it was across work that must not mark the document as
// changed (a check that reads the document through operations that touch it).
#pragma once

#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class IxSaveDirty {
public:
    // When active, the document's modified flag is read at once.
    IxSaveDirty(const IxUIDRef &document, int32_t active);
    // An active scope restores the flag.
    ~IxSaveDirty();

    IxSaveDirty(const IxSaveDirty &) = delete;
    IxSaveDirty &operator=(const IxSaveDirty &) = delete;

    // Reads the flag again and, when it differs, sets it back to the remembered value.
    void Restore();

private:
    IxUIDRef m_document;
    int32_t m_active = 0;
    int32_t m_modified = 0;
};
