// The colour attribute elements of page items: the colour base over a page-item driver. An
// element without a value child names its colour in its own "name".
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "interchange/aic/story/InXMLElementColor.h"
#include "interchange/drivers/IInPageItemDriver.h"

class InXMLElementPageItemColor : public InXMLElementColor {
public:
    InXMLElementPageItemColor(InXMLHandler *context, IInPageItemDriver *driver)
        : InXMLElementColor(context), m_driver(driver) {}

    // Keeps the element's own "name", for the colour given by name only.
    [[nodiscard]] int32_t Start(ZTXmlAttributes &attributes) override;

protected:
    bool HasTarget() const override { return m_driver != nullptr; }
    bool HasOwnName() const { return m_hasOwnName; }
    const ZTWString &GetOwnName() const { return m_ownName; }

    IInPageItemDriver *m_driver;

private:
    bool m_hasOwnName = false;
    ZTWString m_ownName;
};
