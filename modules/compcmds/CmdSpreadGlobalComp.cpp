#include "modules/compcmds/CmdSpreadGlobalComp.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/TwoNumbersArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/komData.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace cmd_spread_global_comp {

constexpr int16_t kCopyTextBox = 4;
constexpr int16_t kCopyTextAssignment = 180;

// The global row of the key with its version raised.
int32_t RaiseVersion(DataModelFactory *factory, komData row) {
    ++row.komvnrs;
    return ClientKomMgr(factory).Update(komKeyObj(row.komkeyi, 0), row);
}

} // namespace cmd_spread_global_comp

int32_t RecordVariantError(int32_t variant, int32_t code, TwoNumbersArr &errors, LBArray2 &details) {
    if (const int32_t rc = errors.AddPair(variant, code))
        return rc;
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return 0;
    ZTString detail;
    const int32_t found = handler->GetErrorText(code, detail);
    if (handler->GetLastCode() == code)
        handler->ClearDetails();
    if (found == 0)
        return 0;
    return details.Add(ZTStringToWide(detail, ZTCodePageMerged), variant);
}

int32_t CmdSpreadGlobalComp::SaveCounterpart(const komData &row) {
    if (row.komtyps == cmd_spread_global_comp::kCopyTextBox) {
        ZTObjArr assigned;
        const ComponentAssignmentSelector selector(m_factory, row.komkeyi, 0,
                                                   cmd_spread_global_comp::kCopyTextAssignment, 0);
        if (const int32_t rc = ClientComponentMgr(m_factory).SelectAssignedComponents(selector, assigned))
            return rc;
        ZTKeyArr numbers;
        for (int32_t i = 0; i < assigned.GetCount(); ++i) {
            if (const int32_t rc = numbers.AddUnique(static_cast<const komKeyObj *>(assigned.GetAt(i))->komkeyi))
                return rc;
        }
        ClientKomMgr rows(m_factory);
        for (int32_t i = 0; i < numbers.GetCount(); ++i) {
            komData text;
            if (const int32_t rc = rows.LoadByKey(komKeyObj(numbers.GetAt(i), 0), text, 0))
                return rc;
            if (const int32_t rc = cmd_spread_global_comp::RaiseVersion(m_factory, text))
                return rc;
        }
    }
    return cmd_spread_global_comp::RaiseVersion(m_factory, row);
}

int32_t CmdSpreadGlobalComp::AddWrittenCounterpart(const komData &row) {
    return m_written.Add(komKeyObj(row.komkeyi, row.komkavkeyi));
}
