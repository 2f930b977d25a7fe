// The document's page items as the plug-in last saw them (memory only, on the document).
#pragma once

#include <cstdint>

#include "host/core/IInPageItemList.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/UIDList.h"

class InPageItemList : public CPMUnknown<IInPageItemList> {
public:
    explicit InPageItemList(IPMUnknown *boss) : CPMUnknown<IInPageItemList>(boss) {}

    void Rebuild() override;
    bool AddItems(const UIDList &items) override;
    bool RemoveItems(const UIDList &items) override;
    bool Contains(const UIDRef &item) const override;

    bool IsBuilt() const { return m_built != 0; }
    const UIDList &GetItems() const { return m_items; }

private:
    UIDList m_items;
    int32_t m_built = 0;
};
