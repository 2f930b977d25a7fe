// The text frames, and the items whose text leads to a story, to the caller's list. Emptied at the start and again
// when the walk fails.
#pragma once

#include <cstdint>

#include "ix/objects/IxBoxScaner.h"

class IxUIDRef;
class IxUIDRefList;

class IxTextBoxScan final : public IxBoxScaner {
public:
    explicit IxTextBoxScan(IxUIDRefList *result) : m_result(result) {}

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Finish(int32_t error) override;

private:
    bool Takes(const IxUIDRef &item) const;

    IxUIDRefList *m_result;
};
