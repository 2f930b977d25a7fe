// Sends the interchange value of a host page item (InPageItem) as a page-item stream to a
// target; group members go through nested readers of the same kind.
#pragma once

#include "interchange/drivers/InPageItemDriverForwarder.h"
#include "interchange/drivers/InPageItemReadSenders.h"

#include <cstdint>

class IxAttribute;
class InAttributeList;
class InPageItem;

class InPageItemReadDriver : public InPageItemDriverForwarder {
public:
    InPageItemReadDriver(IInPageItemDriver *target, int32_t documentFlag);
    InPageItemReadDriver(const InPageItemReadDriver &) = delete;
    InPageItemReadDriver &operator=(const InPageItemReadDriver &) = delete;
    ~InPageItemReadDriver() override;

    [[nodiscard]] int32_t ReadPageItem(const InPageItem &item);

    [[nodiscard]] int32_t GetPageItemDriver(IInPageItemDriver *&driver) override;
    [[nodiscard]] int32_t ReleasePageItemDriver() override;

private:
    int32_t SendItem(const InPageItem &item);
    // The graphic attributes in the order of the stream, the image's fill, the effects one by one.
    int32_t SendGraphicAttributes(const InAttributeList &storage);
    int32_t SendImageAttributes(const InAttributeList &storage);
    int32_t SendEffectAttribute(const IxAttribute &attribute);
    int32_t SendLineImpl(const IxAttribute &attribute);
    IN_PAGE_ITEM_READ_SENDERS

    InPageItemReadDriver *m_memberReader = nullptr;
    int32_t m_documentFlag;
};
