// Whether the current text selection is core text (marked) and whether it may become core text
// (markable); the payload of message 1075, which is also its storage type.
#pragma once

#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxWriter.h"

#include <cstdint>

class InternetTextContext : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 1075;

    InternetTextContext() : IxStorageData(kStorageType) {}
    InternetTextContext(uint16_t marked, uint16_t markable)
        : IxStorageData(kStorageType), m_marked(marked), m_markable(markable) {}

    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override {
        int32_t rc = reader.ReadUShort(m_marked);
        if (rc == 0)
            rc = reader.ReadUShort(m_markable);
        return rc;
    }
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override {
        int32_t rc = writer.WriteUShort(m_marked);
        if (rc == 0)
            rc = writer.WriteUShort(m_markable);
        return rc;
    }
    virtual void Reset() {
        m_marked = 0;
        m_markable = 0;
    }

    bool operator==(const InternetTextContext &other) const {
        return m_marked == other.m_marked && m_markable == other.m_markable;
    }
    bool operator!=(const InternetTextContext &other) const { return !(*this == other); }

    uint16_t m_marked = 0;
    uint16_t m_markable = 0;
};
