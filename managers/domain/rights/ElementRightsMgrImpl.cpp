/*
 * Answers whether the user may create, edit or delete elements by passing each question to
 * ClientRightsMgr with one predicate constant. Creation first makes sure the file's catalogue
 * chain can be read and that element types are loaded, and logical deletion needs two separate
 * rights. The other methods are a single forwarded call. Nothing is kept between calls, since each
 * manager or proxy is built from Registry() where it is needed.
 */
#include "managers/domain/rights/ElementRightsMgrImpl.h"

#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "managers/impl/IDvfMgr.h"
#include "managers/impl/IKatMgr.h"
#include "managers/impl/IKavMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/objects/ElementTypeScope.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/UserRights.h"

namespace element_rights_mgr_impl {

// Passed as the flag of each check here except the global layout right, which takes no flag.
constexpr int32_t kInWork = 1;

// The file, its catalogue variant and that variant's catalogue can all be read.
bool FileChainReadable(ZTUnknown *registry, const dvfKeyObj &file) {
    // A read counts only when the call returns 0 and the row then carries a nonzero key. Each step
    // takes its key from the row before it, so the order file, variant, catalogue is fixed.
    MgrRef<IDvfMgr> files(registry);
    dvfData fileRow;
    if (!files || files->LoadByKey(file, fileRow, 0) != 0 || fileRow.dvfkeyi == 0)
        return false;
    MgrRef<IKavMgr> variants(registry);
    kavData variantRow;
    if (!variants || variants->LoadByKey(kavKeyObj(fileRow.dvfkavkeyi), variantRow) != 0 || variantRow.kavkeyi == 0)
        return false;
    MgrRef<IKatMgr> catalogs(registry);
    katData catalogRow;
    return catalogs && catalogs->LoadByKey(katKeyObj(variantRow.kavkatkeyi), catalogRow, 0) == 0 &&
           catalogRow.katkeyi != 0;
}

} // namespace element_rights_mgr_impl

using namespace element_rights_mgr_impl;

// An element needs a type: without the element types loaded nothing can be created.
int32_t ElementRightsMgrImpl::MayCreateElement(const dvfKeyObj &file, int32_t *out) {
    // Both early refusals return without writing out, so the return value alone carries the answer
    // there.
    if (!FileChainReadable(Registry(), file))
        return 0;
    if (ObjectMgr(Registry(), ElementTypeScope::kElementTypeStore).GetCount() == 0)
        return 0;
    return ClientRightsMgr(Registry())
        .CheckDocumentFileRight(file, element_rights_mgr_impl::kInWork, PermCreateElement, out, nullptr, 0);
}

// The address of the privileged parameter goes to the check as the predicate's data, so it needs
// to stay valid only for the duration of the call.
int32_t ElementRightsMgrImpl::MayEditElement(const dvfKeyObj &file, int32_t privileged, int32_t *out) {
    return ClientRightsMgr(Registry())
        .CheckDocumentFileRight(file, element_rights_mgr_impl::kInWork, PermEditElement, out, &privileged, 0);
}

// The layout right on the element's documents first, then the delete right on the element.
int32_t ElementRightsMgrImpl::MayDeleteElementLogically(const proKeyObj &element, int32_t *out) {
    // The first check gets no out pointer. When it refuses, out is left as the caller set it, and
    // only the second check can fill it.
    ClientRightsMgr rights(Registry());
    if (!rights.CheckElementDocumentRight(element, element_rights_mgr_impl::kInWork, PermDeleteElementLogicallyLayout,
                                          nullptr, nullptr))
        return 0;
    return rights.CheckElementRight(element, element_rights_mgr_impl::kInWork, PermDeleteElementLogically, out, nullptr)
               ? 1
               : 0;
}

int32_t ElementRightsMgrImpl::MayEditElementData(const proKeyObj &element, int32_t *out) {
    return ClientRightsMgr(Registry())
        .CheckElementRight(element, element_rights_mgr_impl::kInWork, PermElementOp4, out, nullptr);
}

int32_t ElementRightsMgrImpl::MayApplyEleLayout() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermApplyEleLayout, nullptr);
}

// Unlike the overload without arguments, this one judges the right for one file, and out is handed
// on to the check.
int32_t ElementRightsMgrImpl::MayApplyEleLayout(const dvfKeyObj &file, int32_t *out) {
    return ClientRightsMgr(Registry())
        .CheckDocumentFileRight(file, element_rights_mgr_impl::kInWork, PermApplyEleLayout, out, nullptr, 0);
}
