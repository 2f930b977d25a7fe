// The index palette's bulk changes of catchword assignments. Each operation is one transaction
// over the managers of kav, coz and cwo; a manager the registry lacks does nothing, as its proxy
// would. Without a session no transaction can be had, and the answer is ALLOCERR.
#include "managers/impl/IndexMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/cozData.h"
#include "datamodel/katData.h"
#include "managers/impl/ICozMgr.h"
#include "managers/impl/ICwoMgr.h"
#include "managers/impl/IKavMgr.h"

namespace index_mgr_impl {

constexpr int16_t kElement = 170;

} // namespace index_mgr_impl

int32_t IndexMgrImpl::AssignCatchwords(const ZTKeyArr &catchwords, const katKeyObj &project, const ZTKeyArr &elements) {
    return RunInSessionTransaction(Registry(), ZTErr::ALLOCERR, [&](SQLAccess *) {
        ZTObjArr variants;
        MgrRef<IKavMgr> kav(Registry());
        int32_t rc = kav ? kav->LoadKeysByKat(project, variants) : 0;
        MgrRef<ICozMgr> coz(Registry());
        for (int32_t c = 0; rc == 0 && coz && c < catchwords.GetCount(); ++c)
            for (int32_t e = 0; rc == 0 && e < elements.GetCount(); ++e) {
                cozData row;
                row.cozcwokeyi = catchwords.GetAt(c);
                row.cozobjkeyi = elements.GetAt(e);
                row.coztyps = index_mgr_impl::kElement;
                row.cozkavkeyi = 0;
                rc = coz->InsertForObjects(row, variants);
            }
        return rc;
    });
}

int32_t IndexMgrImpl::DeleteCatchwords(const ZTKeyArr &catchwords) {
    return RunInSessionTransaction(Registry(), ZTErr::ALLOCERR, [&](SQLAccess *) {
        MgrRef<ICozMgr> coz(Registry());
        int32_t rc = coz ? coz->DeleteByCatchwords(catchwords) : 0;
        // The catchwords go only once nothing refers to them any more.
        MgrRef<ICwoMgr> cwo(Registry());
        if (rc == 0 && cwo)
            rc = cwo->DeleteByKeys(catchwords);
        return rc;
    });
}

int32_t IndexMgrImpl::RemoveAssignments(const ZTObjArr &rows) {
    return RunInSessionTransaction(Registry(), ZTErr::ALLOCERR, [&](SQLAccess *) {
        MgrRef<ICozMgr> coz(Registry());
        int32_t rc = 0;
        for (int32_t i = 0; rc == 0 && coz && i < rows.GetCount(); ++i) {
            const auto *row = dynamic_cast<const cozData *>(rows.GetAt(i));
            rc = row ? coz->Delete(*row) : ZTErr::SQL_TYPMIS;
        }
        return rc;
    });
}
