// The slots start-up fills with the registry's own services, filled for a test's scope as
// VeskStartup fills them: the variant scopes behind the SQL classes and the word index behind
// the element search.
#pragma once

#include "managers/impl/ElementSearchServices.h"
#include "managers/search/SearchIndexSqlBuilder.h"
#include "managers/config/VariantScopes.h"
#include "managers/sql/SqlVariantScopes.h"
#include "tests/support/ScopedSlot.h"

namespace mgrtest {

struct RegistrySlots {
    testsupport::ScopedSlot<const SqlVariantScopes *> scopes{SqlVariantScopesSlot, RegistryVariantScopes};
    testsupport::ScopedSlot<ElementSearchServices> search{ElementSearchServicesSlot, SearchIndexElementSearchServices};
};

} // namespace mgrtest
