// The box builder: each call stores one part of a box of the model or one attribute of a
// storage. Without a box (the attributes of a table, a grid line or a cell) only the property
// operations store anything. Member boxes and the table are built by nested builders.
#pragma once

#include "interchange/ztxp/drivers/IXpBoxDriver.h"

#include <cstdint>

class XpAttributeStorage;
class XpBox;
class XpTableWriteDriver;

class XpBoxWriteDriver : public IXpBoxDriver {
public:
    XpBoxWriteDriver() = default;
    ~XpBoxWriteDriver() override;
    XpBoxWriteDriver(const XpBoxWriteDriver &) = delete;
    XpBoxWriteDriver &operator=(const XpBoxWriteDriver &) = delete;

#include "interchange/ztxp/drivers/XpBoxOverrides.inc"

    // Neither is owned; either may be none.
    void SetTargetBox(XpBox *box) {
        m_box = box;
    }
    void SetStorage(XpAttributeStorage *storage) {
        m_storage = storage;
    }
    XpBox *GetTargetBox() const {
        return m_box;
    }

private:
    XpBoxWriteDriver *m_memberBuilder = nullptr;
    XpTableWriteDriver *m_tableBuilder = nullptr;
    XpBox *m_box = nullptr;
    XpBox *m_member = nullptr;
    XpAttributeStorage *m_storage = nullptr;
};
