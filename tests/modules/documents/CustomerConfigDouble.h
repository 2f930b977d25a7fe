// The central configuration as the synchronisation tests set it: one customer number, the rest
// of the configuration not reached.
#pragma once

#include "managers/impl/ICentralConfig.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <cstdint>

namespace documentstest {

class CustomerDouble : public domaindoubles::Double<ICentralConfig> {
public:
    using Double::Double;
    int16_t GetCustomer() override { return customer; }
    int32_t IsCustomer(int16_t number) override { return number == customer ? 1 : 0; }
    int16_t customer = 0;
};

} // namespace documentstest
