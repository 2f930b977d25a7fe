#include "platform/hostsim/model/documents/HostPageMargins.h"

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"

namespace hostsim {

namespace host_page_margins {

constexpr double kDefaultMargin = 36.0;

class PageMargins final : public CPMUnknown<IPageMarginValues> {
public:
    using CPMUnknown::CPMUnknown;
    void GetMargins(PMRect &margins, int32_t) const override { margins = PMRect(fLeft, fTop, fRight, fBottom); }
    void SetMargins(const PMRect &margins) override {
        PreDirty();
        fLeft = margins.Left();
        fTop = margins.Top();
        fRight = margins.Right();
        fBottom = margins.Bottom();
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReal(fLeft);
        s.XferReal(fTop);
        s.XferReal(fRight);
        s.XferReal(fBottom);
    }

private:
    double fLeft = kDefaultMargin;
    double fTop = kDefaultMargin;
    double fRight = kDefaultMargin;
    double fBottom = kDefaultMargin;
};

} // namespace host_page_margins

void RegisterPageMarginImplementations(ImplementationTable &table) {
    using namespace host_page_margins;
    table.Add(MakeFactoryRecord<PageMargins, IPageMarginValues>(hostid::kImpl_7F2402, "PageMargins"), 0);
}

} // namespace hostsim
