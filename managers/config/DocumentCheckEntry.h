/*
 * Describes one document check by a number and three texts, fixed at construction: there are no
 * setters and assignment is deleted.
 */
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>

class DocumentCheckEntry : public ZTObject {
public:
    static constexpr int32_t kClassId = 9052;

    DocumentCheckEntry(int32_t number, const ZTWString &name, const ZTWString &secondText, const ZTWString &thirdText);
    DocumentCheckEntry(const DocumentCheckEntry &other);
    DocumentCheckEntry &operator=(const DocumentCheckEntry &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    // Equal only to itself: the default order by address.
    ZTObject *Clone() const override { return new DocumentCheckEntry(*this); }
    // Entries with the same number share a hash, so the hash alone does not tell two apart.
    int32_t HashValue() const override { return m_number; }

    int32_t GetNumber() const { return m_number; }
    // The text getters return references into the entry, valid only while it lives; an entry held
    // by a DocumentCheckConfig can go when SetEntries replaces the list.
    const ZTWString &GetName() const { return m_name; }
    const ZTWString &GetSecondText() const { return m_secondText; }
    const ZTWString &GetThirdText() const { return m_thirdText; }

private:
    int32_t m_number;
    ZTWString m_name;
    ZTWString m_secondText;
    ZTWString m_thirdText;
};
