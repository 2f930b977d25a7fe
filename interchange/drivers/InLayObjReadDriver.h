// Sends the interchange value of a layout object (IxLayObjInImpl) as a layout-object stream to
// a target; its page items and stories go through nested readers.
#pragma once

#include "interchange/drivers/InLayObjDriverForwarder.h"

#include <cstdint>

class IxLayObjInImpl;
class InPageItemReadDriver;
class InStoryReadDriver;

class InLayObjReadDriver : public InLayObjDriverForwarder {
public:
    InLayObjReadDriver(IInLayObjDriver *target, int32_t documentFlag);
    InLayObjReadDriver(const InLayObjReadDriver &) = delete;
    InLayObjReadDriver &operator=(const InLayObjReadDriver &) = delete;
    ~InLayObjReadDriver() override;

    [[nodiscard]] int32_t ReadLayObj(const IxLayObjInImpl &layObj);

    [[nodiscard]] int32_t GetPageItemDriver(IInPageItemDriver *&driver) override;
    [[nodiscard]] int32_t ReleasePageItemDriver() override;
    [[nodiscard]] int32_t GetStoryDriver(IInStoryDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseStoryDriver() override;

private:
    InPageItemReadDriver *m_pageItemReader = nullptr;
    InStoryReadDriver *m_storyReader = nullptr;
    int32_t m_documentFlag;
};
