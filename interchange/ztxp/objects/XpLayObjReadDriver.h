// The layout-object walker: turns one layout object of the model (its boxes and stories; the
// colour list is not walked) into the calls of a target layout-object driver, and passes every
// call on to it.
#pragma once

#include "interchange/ztxp/drivers/XpLayObjDriverForwarder.h"

#include <cstdint>

class IxLayObjXpImpl;
class XpBoxReadDriver;
class XpStoryReadDriver;

class XpLayObjReadDriver : public XpLayObjDriverForwarder {
public:
    XpLayObjReadDriver(IXpLayObjDriver *target, int32_t documentFlag);
    ~XpLayObjReadDriver() override;

    [[nodiscard]] int32_t ReadLayObj(const IxLayObjXpImpl &object);

    int32_t GetBoxDriver(IXpBoxDriver *&driver) override;
    int32_t ReleaseBoxDriver() override;
    int32_t GetColorDataDriver(IXpColorDataDriver *&driver) override;
    int32_t ReleaseColorDataDriver() override;
    int32_t GetStoryDriver(IXpStoryDriver *&driver) override;
    int32_t ReleaseStoryDriver() override;

private:
    int32_t Walk(const IxLayObjXpImpl &object);

    XpBoxReadDriver *m_box = nullptr;
    XpStoryReadDriver *m_story = nullptr;
    int32_t m_documentFlag;
};
