/*
 * Stores four margin widths on a page and moves them to and from the document stream.
 * PageMargins::Set reaches the page's object through interface 0x513 and hands the rectangle to
 * it, and GetMargins reads it back. Register must have put PageMarginData in the table for that
 * interface, because Set casts to it.
 */
#include "platform/hostsim/model/PageMargins.h"

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace hostsim {

namespace page_margins {

class PageMarginData final : public CPMUnknown<IHost513> {
public:
    using CPMUnknown::CPMUnknown;
    void GetMargins(PMRect &margins, int32_t) const override { margins = fMargins; }
    // PreDirty comes before the new value is stored.
    void Set(const PMRect &margins) {
        PreDirty();
        fMargins = margins;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        // Left, top, right, bottom is the stored order. The locals carry the values out when
        // writing and are filled when reading, so the rectangle is rebuilt in the second case
        // alone.
        double left = fMargins.Left(), top = fMargins.Top(), right = fMargins.Right(), bottom = fMargins.Bottom();
        s.XferReal(left);
        s.XferReal(top);
        s.XferReal(right);
        s.XferReal(bottom);
        if (s.IsReading())
            fMargins = PMRect(left, top, right, bottom);
    }

private:
    PMRect fMargins;
};

} // namespace page_margins

bool PageMargins::Set(IDataBase *db, UID page, const PMRect &margins) {
    // A null database and an object without this interface both end in the false below.
    InterfacePtr<IHost513> face(db ? static_cast<IHost513 *>(db->Instantiate(page, IHost513::kDefaultIID)) : nullptr);
    if (!face)
        return false;
    static_cast<page_margins::PageMarginData *>(face.get())->Set(margins);
    return true;
}

void PageMargins::Register(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<page_margins::PageMarginData, IHost513>(hostid::kImpl_7F2A01, "PageMarginData"), 0);
}

} // namespace hostsim
