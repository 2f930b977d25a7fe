#pragma once

#include "base/core/stream/ZTBuffer.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

// An attribute holding a block of bytes: the byte count under tag 101 and the bytes under tag
// 102, both only when there are bytes. Ordered by the bytes. Clones share the block until one
// of them changes it.
class IxAttributeBuffer : public IxAttribute {
public:
    explicit IxAttributeBuffer(int32_t id = 0);
    ~IxAttributeBuffer() override;

    [[nodiscard]] int32_t Clear() override;
    bool IsEmpty() const override;
    // Tag 2 is skipped, other unknown tags are 0x70035. The bytes are read only after a
    // positive count, and a count beyond the stored bytes is 0x70035.
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    int32_t Compare(const IxAttribute &other) const override;

    const ZTBuffer &GetBuffer() const { return m_buffer; }
    // Shares the other's block.
    void SetBuffer(const ZTBuffer &buffer) { m_buffer.Assign(buffer); }

private:
    [[nodiscard]] int32_t ReadBytes(ZTTagReader &reader, int32_t count);

    ZTBuffer m_buffer;
};
