// Sends the interchange value of a host table (IxTabObjInImpl) as a table stream to a target;
// the text of each cell goes through a nested story reader on the driver the target hands out.
#pragma once

#include "interchange/drivers/InTableDriverForwarder.h"

#include <cstdint>

class IxAttribute;
class IxAttributeArr;
class IxTabObjInImpl;
class InStoryReadDriver;

class InTableReadDriver : public InTableDriverForwarder {
public:
    InTableReadDriver(IInTableDriver *target, int32_t documentFlag);
    InTableReadDriver(const InTableReadDriver &) = delete;
    InTableReadDriver &operator=(const InTableReadDriver &) = delete;
    ~InTableReadDriver() override;

    [[nodiscard]] int32_t ReadTable(const IxTabObjInImpl &table);

    [[nodiscard]] int32_t GetStoryDriver(IInStoryDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseStoryDriver() override;

private:
    int32_t SendAttributes(const IxAttributeArr &list);
    int32_t SendAttribute(const IxAttribute &attribute);

    InStoryReadDriver *m_storyReader = nullptr;
    int32_t m_documentFlag;
};
