// The table driver the ztxp readers hand to the table elements: passes every call on to a target
// table driver and wraps the target's box driver (table and cell attributes) in a box reader.
#pragma once

#include "interchange/ztxp/drivers/XpTableDriverForwarder.h"

#include <cstdint>

class IxStorageXMLAttrReader;
class XpXMLBoxReadDriver;

class XpXMLTableReadDriver : public XpTableDriverForwarder {
public:
    // None of the three is owned.
    XpXMLTableReadDriver(IXpTableDriver *target, IxStorageXMLAttrReader *slugReader,
                         IxStorageXMLAttrReader *markReader);
    ~XpXMLTableReadDriver() override;

    int32_t GetBoxDriver(IXpBoxDriver *&driver) override;
    int32_t ReleaseBoxDriver() override;

private:
    IxStorageXMLAttrReader *m_slugReader;
    IxStorageXMLAttrReader *m_markReader;
    XpXMLBoxReadDriver *m_box = nullptr;
};
