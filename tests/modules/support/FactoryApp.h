// The application as the module tests need it: it hands out the test's manager registry and
// answers everything else as the application's defaults do.
#pragma once

#include "app/core/VeskLayoutAppImpl.h"
#include "managers/registry/DataModelFactory.h"

namespace modtest {

class FactoryApp : public VeskLayoutAppImpl {
public:
    explicit FactoryApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

} // namespace modtest
