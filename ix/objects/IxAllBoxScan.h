// Every item visited goes to the caller's list. Emptied at the start and again
// when the walk fails.
#pragma once

#include <cstdint>

#include "ix/objects/IxBoxScaner.h"

class IxUIDRef;
class IxUIDRefList;

class IxAllBoxScan final : public IxBoxScaner {
public:
    explicit IxAllBoxScan(IxUIDRefList *result) : m_result(result) {}

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Finish(int32_t error) override;

private:
    bool Takes(const IxUIDRef &item) const;

    IxUIDRefList *m_result;
};
