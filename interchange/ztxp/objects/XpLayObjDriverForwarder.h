// Passes every operation on to a target layout-object driver unchanged (0 without one): the base
// of the layout-object walker and XML reader, which replace the nested-driver pairs.
#pragma once

#include "interchange/ztxp/drivers/IXpLayObjDriver.h"

#include <cstdint>

// Holds the one target pointer that the forwarding methods and the derived layout-object drivers
// share. A derived class overrides just the calls it changes; the others still reach the target in
// the order they came in.
class XpLayObjDriverForwarder : public IXpLayObjDriver {
public:
    explicit XpLayObjDriverForwarder(IXpLayObjDriver *target) : m_target(target) {}
    // Copying is off because a derived driver may own nested drivers through raw pointers, as
    // XpLayObjReadDriver does, and a copy would delete them a second time.
    XpLayObjDriverForwarder(const XpLayObjDriverForwarder &) = delete;
    XpLayObjDriverForwarder &operator=(const XpLayObjDriverForwarder &) = delete;

    int32_t BeginDocument(int32_t documentFlag) override;
    int32_t EndDocument(int32_t documentFlag) override;
    int32_t BeginLayObj() override;
    int32_t EndLayObj() override;
    int32_t BeginStory() override;
    int32_t EndStory() override;
    int32_t BeginBoxList() override;
    int32_t EndBoxList() override;
    int32_t GetBoxDriver(IXpBoxDriver *&driver) override;
    int32_t ReleaseBoxDriver() override;
    int32_t BeginColorDataList() override;
    int32_t EndColorDataList() override;
    int32_t GetColorDataDriver(IXpColorDataDriver *&driver) override;
    int32_t ReleaseColorDataDriver() override;
    int32_t BeginStoryList() override;
    int32_t EndStoryList() override;
    int32_t GetStoryDriver(IXpStoryDriver *&driver) override;
    int32_t ReleaseStoryDriver() override;

    IXpLayObjDriver *GetTarget() const { return m_target; }

protected:
    // Not owned: nothing here deletes it, so it must stay alive as long as calls are made.
    // Protected because XpLayObjReadDriver asks it directly for the nested driver to wrap.
    IXpLayObjDriver *m_target;
};
