// Passes every operation on to a target table-object driver unchanged (0 without one): the base
// of the table-object walker and XML reader, which replace the nested-driver pairs.
#pragma once

#include "interchange/ztxp/drivers/IXpTabObjDriver.h"

#include <cstdint>

class XpTabObjDriverForwarder : public IXpTabObjDriver {
public:
    explicit XpTabObjDriverForwarder(IXpTabObjDriver *target) : m_target(target) {}
    XpTabObjDriverForwarder(const XpTabObjDriverForwarder &) = delete;
    XpTabObjDriverForwarder &operator=(const XpTabObjDriverForwarder &) = delete;

    int32_t BeginDocument(int32_t documentFlag) override;
    int32_t EndDocument(int32_t documentFlag) override;
    int32_t BeginTabObj() override;
    int32_t EndTabObj() override;
    int32_t BeginStory() override;
    int32_t EndStory() override;
    int32_t AddSlug(IxStorageData &slug) override;
    int32_t GetTableDriver(IXpTableDriver *&driver) override;
    int32_t ReleaseTableDriver() override;
    int32_t BeginStoryList() override;
    int32_t EndStoryList() override;
    int32_t GetStoryDriver(IXpStoryDriver *&driver) override;
    int32_t ReleaseStoryDriver() override;

    IXpTabObjDriver *GetTarget() const { return m_target; }

protected:
    IXpTabObjDriver *m_target;
};
