#include "platform/hostsim/ui/HostSelection.h"

#include "platform/hostsim/model/HostText.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace hostsim::ui {

class LayoutTarget final : public CPMUnknown<IHost17F> {
public:
    using CPMUnknown::CPMUnknown;
    void GetSelectedItems(UIDList &out, int32_t, int32_t) const override { out = items; }
    UIDList items;
};

class TextTarget final : public CPMUnknown<IHost27E> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 GetTextFocus(UIDRef &outStory, int32_t &outStart, int32_t &outEnd) const override {
        if (!story.GetDataBase() || story.GetUID() == kInvalidUID)
            return 0;
        outStory = story;
        outStart = start;
        outEnd = end;
        return 1;
    }
    UIDRef story;
    int32_t start = 0;
    int32_t end = 0;
};

class TableTarget final : public CPMUnknown<IHostB617> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 HasTableSelection() const override { return table.GetDataBase() && table.GetUID() != kInvalidUID; }
    UIDRef GetTable() const override { return table; }
    void GetCellArea(int32_t &r0, int32_t &c0, int32_t &r1, int32_t &c1) const override {
        r0 = area[0];
        c0 = area[1];
        r1 = area[2];
        c1 = area[3];
    }
    UIDRef table;
    int32_t area[4] = {0, 0, 0, 0};
};

// The page item that owns a column: the column's frame up the hierarchy.
UIDRef FrameOfColumn(IDataBase *db, UID column) {
    for (UID up = column; up != kInvalidUID;) {
        InterfacePtr<IHost16CD> thread(static_cast<IHost16CD *>(db->Instantiate(up, IHost16CD::kDefaultIID)));
        if (thread)
            return UIDRef(db, up);
        InterfacePtr<IHost2C04> hierarchy(static_cast<IHost2C04 *>(db->Instantiate(up, IHost2C04::kDefaultIID)));
        up = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    }
    return UIDRef(nullptr, kInvalidUID);
}

class TextFrameUtility final : public CPMUnknown<IUtils28C> {
public:
    using CPMUnknown::CPMUnknown;
    UIDRef GetFrameAt(const UIDRef &story, int32_t index, int32_t) const override {
        IDataBase *db = story.GetDataBase();
        if (!db)
            return UIDRef(nullptr, kInvalidUID);
        for (const ColumnSpan &span : HostText::GetColumnSpans(db, story.GetUID()))
            if (index >= span.start && index < span.start + span.span)
                return FrameOfColumn(db, span.column);
        return UIDRef(nullptr, kInvalidUID);
    }
    UIDRef GetLastFrame(const UIDRef &story, int32_t &start, int32_t &span) const override {
        start = span = 0;
        IDataBase *db = story.GetDataBase();
        if (!db)
            return UIDRef(nullptr, kInvalidUID);
        const std::vector<ColumnSpan> spans = HostText::GetColumnSpans(db, story.GetUID());
        if (spans.empty())
            return UIDRef(nullptr, kInvalidUID);
        start = spans.back().start;
        span = spans.back().span;
        return FrameOfColumn(db, spans.back().column);
    }
    int32_t GetStoryLength(const UIDRef &story) const override {
        return story.GetDataBase() ? int32_t(HostText::GetText(story.GetDataBase(), story.GetUID()).size()) : 0;
    }
};

template <class Impl, class Face> Impl *ImplOf(IPMUnknown *boss) {
    InterfacePtr<Face> face(boss, Face::kDefaultIID);
    return dynamic_cast<Impl *>(face.get());
}

void SetLayoutItems(IPMUnknown *layoutSelection, const UIDList &items) {
    if (auto *target = ImplOf<LayoutTarget, IHost17F>(layoutSelection))
        target->items = items;
}

void SetTextFocus(IPMUnknown *textSelection, const UIDRef &story, int32_t start, int32_t end) {
    if (auto *target = ImplOf<TextTarget, IHost27E>(textSelection)) {
        target->story = story;
        target->start = start;
        target->end = end;
    }
}

void SetTableCells(IPMUnknown *tableSelection, const UIDRef &table, int32_t firstRow, int32_t firstColumn,
                   int32_t endRow, int32_t endColumn) {
    if (auto *target = ImplOf<TableTarget, IHostB617>(tableSelection)) {
        target->table = table;
        target->area[0] = firstRow;
        target->area[1] = firstColumn;
        target->area[2] = endRow;
        target->area[3] = endColumn;
    }
}

} // namespace hostsim::ui

namespace hostsim {

void RegisterSelectionImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<ui::LayoutTarget, IHost17F>(hostid::kImpl_7F12A0, "LayoutTarget"), 0);
    table.Add(MakeFactoryRecord<ui::TextTarget, IHost27E>(hostid::kImpl_7F12A1, "TextTarget"), 0);
    table.Add(MakeFactoryRecord<ui::TableTarget, IHostB617>(hostid::kImpl_7F12A2, "TableTarget"), 0);
    table.Add(MakeFactoryRecord<ui::TextFrameUtility, IUtils28C>(hostid::kImpl_7F12A3, "TextFrameUtility"), 0);
}

} // namespace hostsim
