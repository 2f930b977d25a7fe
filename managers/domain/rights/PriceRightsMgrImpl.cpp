/*
 * Decides whether prices may be edited by asking ClientRightsMgr.
 */
#include "managers/domain/rights/PriceRightsMgrImpl.h"

#include "managers/proxies/ClientRightsMgr.h"
#include "managers/objects/UserRights.h"

namespace price_rights_mgr_impl {
constexpr int32_t kInWork = 1;
} // namespace price_rights_mgr_impl

using namespace price_rights_mgr_impl;

// The answer is inverted against the other rights methods: 1 means locked. The field is writable
// only when both the field right and the right on its documents are given, and a refusal of the
// first skips the second.
int32_t PriceRightsMgrImpl::IsPriceFieldReadOnly(const prsKeyObj &price, int32_t field) {
    ClientRightsMgr rights(Registry());
    if (!rights.CheckPriceFieldRight(price, field, price_rights_mgr_impl::kInWork, PermPriceOp1, nullptr))
        return 1;
    return rights.CheckPriceFieldDocumentRight(price, field, price_rights_mgr_impl::kInWork, PermPriceOp2, nullptr) ? 0
                                                                                                                    : 1;
}

// The address of flag is handed over as the predicate's data.
int32_t PriceRightsMgrImpl::MayEditPrice(const dokKeyObj &document, int32_t flag, int32_t *out) {
    return ClientRightsMgr(Registry())
        .CheckDocumentRight(document, price_rights_mgr_impl::kInWork, PermPriceOp2, out, &flag, 0);
}
