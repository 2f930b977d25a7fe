// The sections module (id 1051) as the application core calls it.
#pragma once

#include <cstdint>

class IxUIDRefList;

class IModSection {
public:
    virtual ~IModSection() = default;

    // The open section documents.
    virtual const IxUIDRefList &GetOpenDocuments() const = 0;
    // The central configuration's switch "Document"/"EnableSectionDocuments".
    virtual int32_t IsEnabled() const = 0;
};
