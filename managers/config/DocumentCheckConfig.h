// The document checks the server offers (each with its number in the server's list, a name and
// two further texts) and the named, numbered selections of them that the document-check
// configuration manager holds.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "managers/config/DocumentCheckEntry.h"

#include <cstddef>
#include <cstdint>

class DocumentCheckConfig : public ZTObject {
public:
    static constexpr int32_t kClassId = 9049;

    // No entries yet.
    DocumentCheckConfig(int32_t number, const ZTWString &name);
    // The entries are copied as clones.
    DocumentCheckConfig(const DocumentCheckConfig &other);
    DocumentCheckConfig &operator=(const DocumentCheckConfig &) = delete;
    ~DocumentCheckConfig() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return new DocumentCheckConfig(*this); }
    int32_t HashValue() const override { return m_number; }

    // With replace set the entries held go first; then clones of the given ones are appended,
    // stopping at the first that cannot be made (0x70019).
    int32_t SetEntries(const ZTObjArr &entries, int32_t replace);
    // The entries' names in list order joined by "," (no blanks); empty without entries.
    ZTWString GetEntryNames() const;

    int32_t GetNumber() const { return m_number; }
    const ZTWString &GetName() const { return m_name; }
    const ZTObjArr &GetEntries() const { return m_entries; }

private:
    int32_t m_number;
    ZTWString m_name;
    ZTObjArr m_entries; // owning, DocumentCheckEntry objects
};
