#include "platform/hostsim/model/text/TextDrawing.h"

#include "platform/hostsim/model/documents/HostLayout.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

namespace {

// A column shows the story of its text content.
class ColumnStory final : public CPMUnknown<IHostCA12> {
public:
    using CPMUnknown::CPMUnknown;
    IHost7F0721 *QueryFrameList() const override {
        InterfacePtr<IHostCA12> content(Content());
        return content ? content->QueryFrameList() : nullptr;
    }
    IHost7F0723 *QueryColumn(int32_t last) const override {
        InterfacePtr<IHostCA12> content(Content());
        return content ? content->QueryColumn(last) : nullptr;
    }
    IHost202 *QueryTextModel() const override {
        InterfacePtr<IHostCA12> content(Content());
        return content ? content->QueryTextModel() : nullptr;
    }
    double GetTextIndexAt(const PMPoint &point) const override {
        InterfacePtr<IHostCA12> content(Content());
        return content ? content->GetTextIndexAt(point) : -1;
    }
    int32_t GetTextIndexLimit() const override {
        InterfacePtr<IHostCA12> content(Content());
        return content ? content->GetTextIndexLimit() : 0;
    }
    // The text options are the text content's.
    int32_t GetFirstLineOffsetMethod() const override {
        InterfacePtr<IHostCA12> content(Content());
        return content ? content->GetFirstLineOffsetMethod() : 0;
    }
    void GetMinFirstLineOffset(double &value) const override {
        value = 0;
        if (InterfacePtr<IHostCA12> content{Content()})
            content->GetMinFirstLineOffset(value);
    }
    int32_t GetVerticalJustification() const override {
        InterfacePtr<IHostCA12> content(Content());
        return content ? content->GetVerticalJustification() : 0;
    }
    void GetMaxVJSpacing(double &value) const override {
        value = 0;
        if (InterfacePtr<IHostCA12> content{Content()})
            content->GetMaxVJSpacing(value);
    }

private:
    IHostCA12 *Content() const {
        IDataBase *db = ::GetDataBase(GetBoss());
        const UID parent = db ? HostLayout::GetParent(db, ::GetUID(GetBoss())) : kInvalidUID;
        return parent != kInvalidUID ? static_cast<IHostCA12 *>(db->Instantiate(parent, IHostCA12::kDefaultIID))
                                     : nullptr;
    }
};

} // namespace

void RegisterTextDrawingImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<ColumnStory, IHostCA12>(hostid::kImpl_7F1185, "ColumnStory"), 0);
}

} // namespace hostsim
