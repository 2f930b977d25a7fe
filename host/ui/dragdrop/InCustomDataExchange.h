// Tells the host's data exchange the one flavour the plug-in puts on its drags; everything else is
// the host's.
#pragma once

#include "platform/hostsim/sdk/CDataExchangeHandlerFor.h"

class InCustomDataExchange : public CDataExchangeHandlerFor {
public:
    using CDataExchangeHandlerFor::CDataExchangeHandlerFor;
    ~InCustomDataExchange();

    void SpareOperation1() override;
    void SpareOperation2() override;
    bool16 SpareAnswer() const override;
    uint16_t GetFlavor() const override;
};
