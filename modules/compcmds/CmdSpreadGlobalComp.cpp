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
#include "app/contracts/DocComponent.h"
#include "app/core/ModCompPtr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/LComponent.h"
#include "modules/compcmds/CmdSaveTextComp.h"
#include "modules/compcmds/CmdSpreadComps.h"
#include "modules/compcmds/ComponentLayoutStore.h"

#include <new>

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

int32_t CmdSpreadGlobalComp::SpreadTextComponent(const komData &component, const ZTObjArr &counterparts,
                                                 TwoNumbersArr &errors, LBArray2 &details) {
    if ((m_type != adapt_type::Content && m_type != adapt_type::Text) || !m_target)
        return 0;
    ModCompPtr modules;
    DocComponent marked;
    // Any variant's mark of the number names this component.
    if (!modules || modules->FindDocTextComponent(*m_target, komKeyObj(component.komkeyi, 0), marked) != 1 ||
        marked.PageItems.GetCount() < 1)
        return 0;
    auto *save = new (std::nothrow) CmdSaveTextComp(m_app);
    if (save) {
        save->SetDocument(m_document);
        save->SetComponent(komKeyObj(component.komkeyi, component.komkavkeyi));
        save->SetRange(*marked.PageItems.GetAt(0), marked.Story, marked.TextStart, marked.TextLength);
    }
    if (const int32_t rc = CompCommand::RunNested(*m_target, save))
        return rc;
    ClientComponentMgr components(m_factory);
    LComponent *own = components.FindComponent(komKeyObj(component.komkeyi, component.komkavkeyi), 0);
    if (!own)
        return 0;
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = ComponentLayoutStore::ReadStored(*own, layout))
        return rc;
    if (layout.IsEmpty())
        return 0;
    ZTWString text;
    if (m_type == adapt_type::Text) {
        IxStory story;
        if (const int32_t rc = layout.GetStory(0, story))
            return rc;
        text = story.GetText();
        if (text.GetLength() == 0)
            return 0;
    }
    const ComponentLayoutStore store(m_factory);
    int32_t last = 0;
    for (int32_t i = 0; i < counterparts.GetCount(); ++i) {
        const auto *row = dynamic_cast<const komData *>(counterparts.GetAt(i));
        if (!row || (row->komplas == 0 && (m_flags & AdaptNeverPlaced) == 0))
            continue;
        LComponent *other = components.FindComponent(komKeyObj(row->komkeyi, row->komkavkeyi), 0);
        if (!other)
            continue;
        IxLayObj stored;
        int32_t rc = ReadStoredAdapted(*other, m_type, layout, text, stored);
        ZTBinary bytes;
        int32_t checksum = 0;
        if (rc == 0)
            rc = store.Serialise(stored, bytes, checksum);
        if (rc == 0)
            rc = other->WriteLayoutBlob(bytes, checksum, 1);
        // The row goes out with its new checksum and a raised version.
        if (rc == 0)
            rc = SaveCounterpart(other->GetData());
        if (rc == 0)
            rc = AddWrittenCounterpart(other->GetData());
        if (rc != 0 && RecordVariantError(row->komkavkeyi, rc, errors, details) != 0)
            last = rc;
    }
    return last;
}
