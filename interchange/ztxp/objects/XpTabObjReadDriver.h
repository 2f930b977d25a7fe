// The table-object walker: turns one table object of the model (its table, slugs and cell
// stories) into the calls of a target table-object driver, and passes every call on to it.
#pragma once

#include "interchange/ztxp/drivers/XpTabObjDriverForwarder.h"

#include <cstdint>

class IxTabObjXpImpl;
class XpStoryReadDriver;
class XpTableReadDriver;

class XpTabObjReadDriver : public XpTabObjDriverForwarder {
public:
    XpTabObjReadDriver(IXpTabObjDriver *target, int32_t documentFlag);
    ~XpTabObjReadDriver() override;

    [[nodiscard]] int32_t ReadTabObj(const IxTabObjXpImpl &object);

    int32_t GetTableDriver(IXpTableDriver *&driver) override;
    int32_t ReleaseTableDriver() override;
    int32_t GetStoryDriver(IXpStoryDriver *&driver) override;
    int32_t ReleaseStoryDriver() override;

private:
    int32_t Walk(const IxTabObjXpImpl &object);

    XpTableReadDriver *m_table = nullptr;
    XpStoryReadDriver *m_story = nullptr;
    int32_t m_documentFlag;
};
