/*
 * Answers the text frame content interface on a column by passing each call on to the same
 * interface of the column's parent. The column keeps no state of its own: the parent is looked up
 * again for every call, so a change of parent shows at once. Without a parent the calls fall back
 * to null, 0 or -1.
 */
#include "platform/hostsim/model/text/TextDrawing.h"

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

namespace {

// A column shows the story of its text content.
class ColumnStory final : public CPMUnknown<ITextFrameContent> {
public:
    using CPMUnknown::CPMUnknown;
    IStoryFrameRoster *QueryFrameList() const override {
        // The InterfacePtr holds the parent's interface just for this call; the result goes to the
        // caller as the parent gave it.
        InterfacePtr<ITextFrameContent> content(Content());
        return content ? content->QueryFrameList() : nullptr;
    }
    IStoryColumnEntry *QueryColumn(int32_t last) const override {
        InterfacePtr<ITextFrameContent> content(Content());
        return content ? content->QueryColumn(last) : nullptr;
    }
    IStoryTextStore *QueryTextModel() const override {
        InterfacePtr<ITextFrameContent> content(Content());
        return content ? content->QueryTextModel() : nullptr;
    }
    double GetTextIndexAt(const PMPoint &point) const override {
        InterfacePtr<ITextFrameContent> content(Content());
        // The fallback is -1 because 0 is a valid text index.
        return content ? content->GetTextIndexAt(point) : -1;
    }
    int32_t GetTextIndexLimit() const override {
        InterfacePtr<ITextFrameContent> content(Content());
        return content ? content->GetTextIndexLimit() : 0;
    }
    // The text options are the text content's.
    int32_t GetFirstLineOffsetMethod() const override {
        InterfacePtr<ITextFrameContent> content(Content());
        return content ? content->GetFirstLineOffsetMethod() : 0;
    }
    void GetMinFirstLineOffset(double &value) const override {
        // Set before the lookup, so the caller gets a defined 0 when there is no parent to ask.
        value = 0;
        if (InterfacePtr<ITextFrameContent> content{Content()})
            content->GetMinFirstLineOffset(value);
    }
    int32_t GetVerticalJustification() const override {
        InterfacePtr<ITextFrameContent> content(Content());
        return content ? content->GetVerticalJustification() : 0;
    }
    void GetMaxVJSpacing(double &value) const override {
        value = 0;
        if (InterfacePtr<ITextFrameContent> content{Content()})
            content->GetMaxVJSpacing(value);
    }

private:
    // Null when the column has no database or no parent. The callers above put the result straight
    // into an InterfacePtr, which takes over the reference and releases it.
    ITextFrameContent *Content() const {
        IDataBase *db = ::GetDataBase(GetBoss());
        const UID parent = db ? HostLayout::GetParent(db, ::GetUID(GetBoss())) : kInvalidUID;
        return parent != kInvalidUID
                   ? static_cast<ITextFrameContent *>(db->Instantiate(parent, ITextFrameContent::kDefaultIID))
                   : nullptr;
    }
};

} // namespace

void RegisterTextDrawingImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<ColumnStory, ITextFrameContent>(hostid::kImpl_7F1185, "ColumnStory"), 0);
}

} // namespace hostsim
