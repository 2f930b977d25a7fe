// The section documents' core module (module id 1051): the switch that enables section
// documents ("VESK", group "Document", key "EnableSectionDocuments"), the open section documents
// and, per open section document, its section-instance counter (the next free number).
#pragma once

#include "app/contracts/IModSection.h"
#include "app/core/ModVeskLayoutBase.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>
#include <map>
#include <tuple>

class ZTWConfig;

class ModSection : public ModVeskLayoutBase, public IModSection {
public:
    static constexpr int32_t kModuleId = 1051;

    ModSection();
    ~ModSection() override;

    // The switch of the central configuration's section "VESK"; a section that cannot be read
    // is returned and leaves the switch as it was.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // Off until the next login; the documents and counters stay.
    void Logout() override;
    void ReadSettings(ZTWConfig &central);

    const IxUIDRefList &GetOpenDocuments() const override { return m_documents; }
    int32_t IsEnabled() const override { return m_enabled; }

    // Appended once; 0 or 0x70019.
    [[nodiscard]] int32_t AddOpenDocument(const IxUIDRef &document) override;
    // Nothing happens for a document that is not listed.
    void RemoveOpenDocument(const IxUIDRef &document) override;

    // The counters are kept per whole document handle (database and id): every host document
    // numbers its objects from 1, so the id alone would let two documents share one counter.
    // 0 when the document has none.
    int32_t GetInstanceCounter(const IxUIDRef &document) const override;
    // 0, or 0x70019 when the entry cannot be made.
    [[nodiscard]] int32_t SetInstanceCounter(const IxUIDRef &document, int32_t value) override;
    void RemoveInstanceCounter(const IxUIDRef &document) override;

private:
    using DocumentKey = std::tuple<uintptr_t, int64_t, uint32_t>;
    static DocumentKey KeyOf(const IxUIDRef &document) {
        return {document.GetDatabase(), document.GetId(), document.GetExtra()};
    }

    int32_t m_enabled = 0;
    std::map<DocumentKey, int32_t> m_counters;
    IxUIDRefList m_documents;
};

// The module as the section documents' code reaches it through its handle; null when it is
// absent.
IModSection *FindModSection();

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModSection();
