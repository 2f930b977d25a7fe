// The items neither anchored in text nor placed inside a graphic frame, to the caller's list. Emptied at the start and
// again when the walk fails.
#pragma once

#include <cstdint>

#include "ix/objects/IxBoxScaner.h"

class IxUIDRef;
class IxUIDRefList;

class IxNoAnchoredBoxScan final : public IxBoxScaner {
public:
    explicit IxNoAnchoredBoxScan(IxUIDRefList *result) : m_result(result) {}

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Finish(int32_t error) override;

private:
    bool Takes(const IxUIDRef &item) const;

    IxUIDRefList *m_result;
};
