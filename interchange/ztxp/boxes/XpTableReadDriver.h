// The table walker: turns one table of the model into the calls of a target table driver in the
// table's calling order, and passes every call on to it. The table's and the cells' attributes
// go through a box walker on the box driver the target hands out.
#pragma once

#include "interchange/ztxp/drivers/XpTableDriverForwarder.h"

#include <cstdint>

class XpAttributeStorage;
class XpBoxReadDriver;
class XpTable;

class XpTableReadDriver : public XpTableDriverForwarder {
public:
    XpTableReadDriver(IXpTableDriver *target, int32_t documentFlag);
    ~XpTableReadDriver() override;

    [[nodiscard]] int32_t ReadTable(const XpTable &table);

    int32_t GetBoxDriver(IXpBoxDriver *&driver) override;
    int32_t ReleaseBoxDriver() override;

private:
    int32_t WalkTable(const XpTable &table);
    // The box attributes of the storage through the nested box walker.
    int32_t WalkStorage(const XpAttributeStorage &storage);
    int32_t WalkGrid(const XpAttributeStorage &storage);

    XpBoxReadDriver *m_box = nullptr;
    int32_t m_documentFlag;
};
