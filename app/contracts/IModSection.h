// The sections module (id 1051) as the application core and the section documents' interactive
// side call it.
#pragma once

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;

class IModSection {
public:
    virtual ~IModSection() = default;

    // The open section documents.
    virtual const IxUIDRefList &GetOpenDocuments() const = 0;
    // The central configuration's switch "Document"/"EnableSectionDocuments".
    virtual int32_t IsEnabled() const = 0;

    // --- the register of open section documents and their section-instance counters (the
    // defaults keep none) ---
    // Appended once; 0 or a result code.
    [[nodiscard]] virtual int32_t AddOpenDocument(const IxUIDRef &document) {
        (void)document;
        return 0;
    }
    // Nothing happens for a document that is not listed.
    virtual void RemoveOpenDocument(const IxUIDRef &document) { (void)document; }
    // The document's counter; 0 when it has none.
    virtual int32_t GetInstanceCounter(const IxUIDRef &document) const {
        (void)document;
        return 0;
    }
    // 0 or a result code.
    [[nodiscard]] virtual int32_t SetInstanceCounter(const IxUIDRef &document, int32_t value) {
        (void)document;
        (void)value;
        return 0;
    }
    virtual void RemoveInstanceCounter(const IxUIDRef &document) { (void)document; }
};
