// The box walker: turns one box of the model (head, geometries, slugs, table, attributes and
// member boxes) into the calls of a target box driver, and passes every call on to it.
#pragma once

#include "interchange/ztxp/drivers/XpBoxDriverForwarder.h"

#include <cstdint>

class IxAttributeArr;
class XpBox;
class XpTableReadDriver;

class XpBoxReadDriver : public XpBoxDriverForwarder {
public:
    XpBoxReadDriver(IXpBoxDriver *target, int32_t documentFlag);
    ~XpBoxReadDriver() override;

    [[nodiscard]] int32_t ReadBox(const XpBox &box);
    // The property calls of an attribute list only: the attributes of a table or a cell.
    [[nodiscard]] int32_t ReadAttributes(const IxAttributeArr &attributes);

    int32_t GetBoxDriver(IXpBoxDriver *&driver) override;
    int32_t ReleaseBoxDriver() override;
    int32_t GetTableDriver(IXpTableDriver *&driver) override;
    int32_t ReleaseTableDriver() override;

private:
    int32_t WalkBox(const XpBox &box);
    int32_t WalkAttributes(const IxAttributeArr &attributes);

    XpBoxReadDriver *m_member = nullptr;
    XpTableReadDriver *m_table = nullptr;
    int32_t m_documentFlag;
};
