#include "managers/domain/rights/CorrectionRightsMgrImpl.h"

#include "base/core/string/ZTWString.h"
#include "datamodel/korData.h"
#include "managers/impl/IKorMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/objects/Correction.h"
#include "managers/proxies/CorrectionMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/UserRights.h"

namespace correction_rights_mgr_impl {
constexpr int32_t kInWork = 1;
} // namespace correction_rights_mgr_impl

using namespace correction_rights_mgr_impl;

int32_t CorrectionRightsMgrImpl::MayCreateCorrection(const proKeyObj &element, int32_t *out) {
    return ClientRightsMgr(Registry())
        .CheckElementRight(element, correction_rights_mgr_impl::kInWork, PermCreateCorrection, out, nullptr);
}

int32_t CorrectionRightsMgrImpl::MayCreateCorrection(const dvfKeyObj &file, int32_t *out) {
    return ClientRightsMgr(Registry())
        .CheckDocumentFileRight(file, correction_rights_mgr_impl::kInWork, PermCreateCorrection, out, nullptr, 0);
}

int32_t CorrectionRightsMgrImpl::DescribeCorrection(const korKeyObj &correction, int32_t &author, bool &allVariants) {
    ZTWString user;
    DataBaseMgr(Registry()).GetUserName(user);
    korData row;
    if (const Correction *cached = CorrectionMgr(Registry()).GetCorrection(correction)) {
        row = cached->GetData();
    } else {
        MgrRef<IKorMgr> rows(Registry());
        if (!rows || rows->LoadByKey(correction, row) != 0 || row.korkeyi == 0)
            return 0;
    }
    // Without a login name nobody is the author.
    author = user.GetLength() != 0 && row.korbnac == user ? 1 : 0;
    allVariants = row.korvarkeyi == 0;
    return 1;
}

template <class Check>
int32_t CorrectionRightsMgrImpl::CorrectionCheck(const korKeyObj &correction, int32_t *out, Check check) {
    int32_t author = 0;
    bool allVariants = false;
    if (!DescribeCorrection(correction, author, allVariants)) {
        if (out)
            *out = 0;
        return 0;
    }
    int32_t whole = 0;
    int32_t result = check(&whole, &author);
    if (result && allVariants)
        result = whole;
    if (out)
        *out = whole;
    return result ? 1 : 0;
}

int32_t CorrectionRightsMgrImpl::MayModifyCorrection(const proKeyObj &element, const korKeyObj &correction,
                                                     int32_t *out) {
    return CorrectionCheck(correction, out, [&](int32_t *whole, const int32_t *author) {
        return ClientRightsMgr(Registry())
            .CheckElementRight(element, correction_rights_mgr_impl::kInWork, PermModifyCorrection, whole, author);
    });
}

int32_t CorrectionRightsMgrImpl::MayModifyCorrection(const dvfKeyObj &file, const korKeyObj &correction,
                                                     int32_t *out) {
    return CorrectionCheck(correction, out, [&](int32_t *whole, const int32_t *author) {
        return ClientRightsMgr(Registry())
            .CheckDocumentFileRight(file, correction_rights_mgr_impl::kInWork, PermModifyCorrection, whole, author, 0);
    });
}

int32_t CorrectionRightsMgrImpl::MayProcessCorrection(const proKeyObj &element, const korKeyObj &correction) {
    return CorrectionCheck(correction, nullptr, [&](int32_t *whole, const int32_t *author) {
        return ClientRightsMgr(Registry())
            .CheckElementRight(element, correction_rights_mgr_impl::kInWork, PermCorrectionOp5, whole, author);
    });
}

int32_t CorrectionRightsMgrImpl::MayProcessCorrection(const dvfKeyObj &file, const korKeyObj &correction) {
    return CorrectionCheck(correction, nullptr, [&](int32_t *whole, const int32_t *author) {
        return ClientRightsMgr(Registry())
            .CheckDocumentFileRight(file, correction_rights_mgr_impl::kInWork, PermCorrectionOp5, whole, author, 0);
    });
}
