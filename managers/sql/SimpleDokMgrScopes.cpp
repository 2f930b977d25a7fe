// The document's scoped update: the columns of a document row written in its own variant under
// its version guard and in the variants of the other scopes, as one transaction.
#include "managers/sql/SimpleDokMgr.h"

#include "datamodel/dokData.h"
#include "managers/sql/SqlVariantScopes.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_dok_mgr_scopes {

// dokdlad 13, dokvnrs 25; scope 2 reaches every variant row of the document by its key alone.
constexpr SqlScopedWrite kScopedWrite = {13, 25, 1, 2, VESKNGERR_DOK_VERSDIFF, ", dokvnrs = dokvnrs + 1 "};

} // namespace simple_dok_mgr_scopes

int32_t SimpleDokMgr::UpdateByScopes(const dokData &row, const ZTObjArr &scopes, int32_t force, int32_t &count) {
    return SqlUpdateWithScopes(*this, row, scopes, simple_dok_mgr_scopes::kScopedWrite, force, count);
}
