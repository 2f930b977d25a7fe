#include "platform/hostsim/model/documents/LayoutWindowTitle.h"

#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace layout_window_title {

// Asked each time, so that a renamed document's windows follow its name.
class WindowTitle final : public CPMUnknown<IWindowTitle> {
public:
    using CPMUnknown::CPMUnknown;
    void SetTitle(const PMString &title) override { fTitle = title; }
    PMString GetTitle() const override {
        if (!fTitle.IsEmpty())
            return fTitle;
        IDataBase *document = HostDocuments::Get().DocumentOfWindow(GetBoss());
        InterfacePtr<IDocumentState> data(document ? static_cast<IDocumentState *>(document->Instantiate(
                                                         document->GetRootUID(), IDocumentState::kDefaultIID))
                                                   : nullptr);
        return data ? data->GetName() : PMString();
    }

private:
    PMString fTitle;
};

} // namespace layout_window_title

void LayoutWindowTitle::Register(ImplementationTable &table) {
    table.Add(
        MakeFactoryRecord<layout_window_title::WindowTitle, IWindowTitle>(hostid::kImpl_7F3800, "LayoutWindowTitle"),
        0);
}

} // namespace hostsim
