// Collects the graphic frames of a traversal by their image slug: the image keys met (sorted,
// each once; only the filter's key unless the filter is 0), the frames showing them, and the
// graphic frames without image slug. All three are emptied at the start and on a failed walk.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRefList.h"

class IxUIDRef;

class IxImageBoxScan final : public IxBoxScaner {
public:
    explicit IxImageBoxScan(int32_t imageKey = 0) : m_filter(imageKey) {}

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Finish(int32_t error) override;

    // Copies out; each answers the copy's error (0x70019 leaves the output empty).
    [[nodiscard]] int32_t GetImageKeys(ZTKeyArr &out) const { return out.AssignKeys(m_keys); }
    [[nodiscard]] int32_t GetImageFrames(IxUIDRefList &out) const;
    [[nodiscard]] int32_t GetFramesWithoutSlug(IxUIDRefList &out) const;

private:
    void Empty();

    int32_t m_filter;
    ZTKeyArr m_keys;
    IxUIDRefList m_frames;
    IxUIDRefList m_withoutSlug;
};
