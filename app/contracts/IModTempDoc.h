// The temporary documents module (id 1031) as the application core calls it.
#pragma once

#include <cstdint>

class IxUIDRefList;

class IModTempDoc {
public:
    virtual ~IModTempDoc() = default;

    // The open temporary documents.
    virtual const IxUIDRefList &GetOpenDocuments() const = 0;
};
