// The page-item driver the layout-object reader hands to the page-item elements: every operation
// goes on to the target; a child item's driver is wrapped in a reader of its own.
#pragma once

#include <cstdint>

#include "interchange/drivers/InPageItemDriverForwarder.h"

class IxStorageXMLAttrReader;

class InXMLPageItemReadDriver : public InPageItemDriverForwarder {
public:
    InXMLPageItemReadDriver(IInPageItemDriver *target, IxStorageXMLAttrReader *slugConverter = nullptr,
                            IxStorageXMLAttrReader *markConverter = nullptr);
    ~InXMLPageItemReadDriver() override;
    InXMLPageItemReadDriver(const InXMLPageItemReadDriver &) = delete;
    InXMLPageItemReadDriver &operator=(const InXMLPageItemReadDriver &) = delete;

    [[nodiscard]] int32_t GetPageItemDriver(IInPageItemDriver *&driver) override;
    [[nodiscard]] int32_t ReleasePageItemDriver() override;

private:
    IxStorageXMLAttrReader *m_slugConverter;
    IxStorageXMLAttrReader *m_markConverter;
    InXMLPageItemReadDriver *m_child = nullptr;
};
