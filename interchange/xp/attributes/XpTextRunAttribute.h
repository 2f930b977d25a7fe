// One run of a story thread: the first and last text position it covers (both included) and the
// attributes valid on that stretch, in insertion order, owned. Stored as start (tag 201) and end
// (tag 202), always, then for each attribute its kind (tag 203) and its values (tag 204).
#pragma once

#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxAttributeArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class XpTextRunAttribute : public ZTStruct {
public:
    explicit XpTextRunAttribute(int32_t start = 0, int32_t end = 0);
    XpTextRunAttribute(const XpTextRunAttribute &other);
    XpTextRunAttribute &operator=(const XpTextRunAttribute &other);
    ~XpTextRunAttribute() override;

    // Start, end and a clone of each attribute (one that cannot be cloned is left out).
    void Assign(const XpTextRunAttribute &other);

    // Slot 1: deletes the attributes; start and end stay.
    int32_t Clear() override;
    // Slot 2: no attributes.
    bool IsEmpty() const override;
    // A kind that cannot be read or made is passed over with its values; the run goes on.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Start, end, count and the attributes at the same positions compare 0.
    bool IsEqual(const XpTextRunAttribute &other) const;

    int32_t GetStart() const { return m_start; }
    void SetStart(int32_t start) { m_start = start; }
    int32_t GetEnd() const { return m_end; }
    void SetEnd(int32_t end) { m_end = end; }
    IxAttributeArr &GetList() { return m_list; }
    const IxAttributeArr &GetList() const { return m_list; }

private:
    int32_t m_start;
    int32_t m_end;
    IxAttributeArr m_list;
};
