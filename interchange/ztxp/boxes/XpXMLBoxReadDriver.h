// The box driver the ztxp readers hand to the box elements: passes every call on to a target box
// driver and wraps the target's member-box and table drivers in readers of its own, so that the
// attribute readers of the read reach every nested driver and each wrapper ends with its use.
#pragma once

#include "interchange/ztxp/drivers/XpBoxDriverForwarder.h"

#include <cstdint>

class IxStorageXMLAttrReader;
class XpXMLTableReadDriver;

class XpXMLBoxReadDriver : public XpBoxDriverForwarder {
public:
    // None of the three is owned.
    XpXMLBoxReadDriver(IXpBoxDriver *target, IxStorageXMLAttrReader *slugReader, IxStorageXMLAttrReader *markReader);
    ~XpXMLBoxReadDriver() override;

    int32_t GetBoxDriver(IXpBoxDriver *&driver) override;
    int32_t ReleaseBoxDriver() override;
    int32_t GetTableDriver(IXpTableDriver *&driver) override;
    int32_t ReleaseTableDriver() override;

private:
    IxStorageXMLAttrReader *m_slugReader;
    IxStorageXMLAttrReader *m_markReader;
    XpXMLBoxReadDriver *m_member = nullptr;
    XpXMLTableReadDriver *m_table = nullptr;
};
