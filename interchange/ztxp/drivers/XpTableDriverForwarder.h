// Passes every operation on to a target table driver unchanged (0 without one): the base of the
// table walker and the table XML reader, which replace the box-driver pair.
#pragma once

#include "interchange/ztxp/drivers/IXpTableDriver.h"

#include <cstdint>

class XpTableDriverForwarder : public IXpTableDriver {
public:
    explicit XpTableDriverForwarder(IXpTableDriver *target) : m_target(target) {}
    XpTableDriverForwarder(const XpTableDriverForwarder &) = delete;
    XpTableDriverForwarder &operator=(const XpTableDriverForwarder &) = delete;

#include "interchange/ztxp/drivers/XpTableOverrides.inc"

    IXpTableDriver *GetTarget() const {
        return m_target;
    }

protected:
    IXpTableDriver *m_target;
};
