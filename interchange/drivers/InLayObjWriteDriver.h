// Fills the interchange value of a layout object (IxLayObjInImpl) from a layout-object stream:
// its page items through nested page-item writers, its stories through nested story writers.
#pragma once

#include "interchange/drivers/IInLayObjDriverOverrides.h"

#include <cstdint>

class IxLayObjInImpl;
class InPageItem;
class InPageItemWriteDriver;
class InStory;
class InStoryWriteDriver;

class InLayObjWriteDriver : public IInLayObjDriver {
public:
    InLayObjWriteDriver();
    InLayObjWriteDriver(const InLayObjWriteDriver &) = delete;
    InLayObjWriteDriver &operator=(const InLayObjWriteDriver &) = delete;
    ~InLayObjWriteDriver() override;

    // The layout object to fill (not owned); null: released items and stories are dropped.
    void SetTarget(IxLayObjInImpl *layObj) { m_target = layObj; }
    IxLayObjInImpl *GetTarget() const { return m_target; }

    IN_LAY_OBJ_DRIVER_OVERRIDES

private:
    InPageItemWriteDriver *m_pageItemWriter = nullptr;
    InStoryWriteDriver *m_storyWriter = nullptr;
    IxLayObjInImpl *m_target = nullptr;
    InPageItem *m_pendingItem = nullptr;
    InStory *m_pendingStory = nullptr;
};
