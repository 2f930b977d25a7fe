/*
 * Keeps the session's one active selection, an object whose concrete parts hold layout items, a
 * text focus or table cells. A new selection is made by creating a part, filling it through its
 * setter and passing it to Replace, which swaps the parts and then tells the observers which
 * suites are affected. A text focus that moves within a lone text part is changed in place
 * instead. When a document goes away its parts are dropped without a message. Typing runs commands
 * at the text focus and moves the focus along, and a separate utility finds the frames that show a
 * story.
 */
#include "platform/hostsim/ui/HostSelection.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/text/TextFocuses.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ISelectionMessage.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/SelectionBroadcast.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/ui/HostDragDrop.h"

namespace hostsim::ui {

// Declared ahead of its definition because DocumentOfPart already calls it.
template <class Impl, class Face> Impl *ImplOf(IPMUnknown *boss);

class LayoutTarget final : public CPMUnknown<ILayoutSelectionItems> {
public:
    using CPMUnknown::CPMUnknown;
    // The two numbers are ignored; the caller's list is overwritten, not added to.
    void GetSelectedItems(UIDList &out, int32_t, int32_t) const override { out = items; }
    UIDList items;
};

class TextTarget final : public CPMUnknown<ITextFocusTarget> {
public:
    using CPMUnknown::CPMUnknown;
    // SetTextFocus enters this object in TextFocuses by its address, so the entry has to go before
    // the memory does.
    ~TextTarget() { TextFocuses::Remove(this); }
    bool16 GetTextFocus(UIDRef &outStory, int32_t &outStart, int32_t &outEnd) const override {
        // A part without a story has no focus: the answer is 0 and the out arguments stay as the
        // caller left them.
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

class TableTarget final : public CPMUnknown<ITableSelectionState> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 HasTableSelection() const override { return table.GetDataBase() && table.GetUID() != kInvalidUID; }
    UIDRef GetTable() const override { return table; }
    // The order is first row, first column, end row, end column, as SetTableCells stores them:
    // cells set with 1, 0, 3, 2 come back as r0 = 1, c0 = 0, r1 = 3, c1 = 2.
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
    // The walk begins at the column itself and stops at the first object that answers
    // IFrameThreadLink. It gives up with an invalid reference at an object without a hierarchy or
    // without a parent.
    for (UID up = column; up != kInvalidUID;) {
        InterfacePtr<IFrameThreadLink> thread(
            static_cast<IFrameThreadLink *>(db->Instantiate(up, IFrameThreadLink::kDefaultIID)));
        if (thread)
            return UIDRef(db, up);
        InterfacePtr<IPageItemTree> hierarchy(
            static_cast<IPageItemTree *>(db->Instantiate(up, IPageItemTree::kDefaultIID)));
        up = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    }
    return UIDRef(nullptr, kInvalidUID);
}

class TextFrameUtility final : public CPMUnknown<IStoryFrameRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    UIDRef GetFrameAt(const UIDRef &story, int32_t index, int32_t) const override {
        IDataBase *db = story.GetDataBase();
        if (!db)
            return UIDRef(nullptr, kInvalidUID);
        // A span includes its start and excludes its end: start 10 with span 5 covers 10 to 14,
        // and 15 must be found in another span. An index that no span covers gives an invalid
        // reference.
        for (const ColumnSpan &span : HostText::GetColumnSpans(db, story.GetUID()))
            if (index >= span.start && index < span.start + span.span)
                return FrameOfColumn(db, span.column);
        return UIDRef(nullptr, kInvalidUID);
    }
    UIDRef GetLastFrame(const UIDRef &story, int32_t &start, int32_t &span) const override {
        // Cleared before the early exits, so a caller reads 0 and 0 when there is no frame.
        start = span = 0;
        IDataBase *db = story.GetDataBase();
        if (!db)
            return UIDRef(nullptr, kInvalidUID);
        const std::vector<ColumnSpan> spans = HostText::GetColumnSpans(db, story.GetUID());
        if (spans.empty())
            return UIDRef(nullptr, kInvalidUID);
        // These describe the last column alone, not its whole frame: in a frame of two columns the
        // text of the first is not counted.
        start = spans.back().start;
        span = spans.back().span;
        return FrameOfColumn(db, spans.back().column);
    }
    int32_t GetStoryLength(const UIDRef &story) const override {
        return story.GetDataBase() ? int32_t(HostText::GetText(story.GetDataBase(), story.GetUID()).size()) : 0;
    }
};

constexpr ClassID kSelectionClass = hostid::kClass_7F0E60;
constexpr ClassID kTextPartClass = hostid::kClass_7F0E61;
constexpr ClassID kLayoutPartClass = hostid::kClass_7F0E62;
constexpr ClassID kTablePartClass = hostid::kClass_7F12A0;
// The plug-in's suites a change of each kind affects: what its selection extension adds to a
// change's broadcast for the layout, text and table protocols.
constexpr PMIID kLayoutSuites = 0xAD01A, kTextSuites = 0xAD01B, kTableSuites = 0xAD024;

// Declared here for the callback that QueryActiveSelection registers.
void DropPartsOf(IPMUnknown *selection, IDataBase *document);

// The one active selection of the session.
class ActiveSelectionUtility final : public CPMUnknown<ISelectionRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    IPMUnknown *QueryActiveSelection() const override {
        // The selection is made on the first request. If that fails, null is returned and the next
        // call tries again; the callback is registered just once, when creation succeeds.
        if (!active) {
            active = InterfacePtr<IPMUnknown>(
                static_cast<IPMUnknown *>(CreateObject(kSelectionClass, IConcreteSuiteSource::kDefaultIID)));
            // A closed document's items must not stay selected: readers would reach into freed memory.
            if (active)
                HostRuntime::Get().OnDocumentGone(
                    [selection = active.get()](IDataBase *document) { DropPartsOf(selection, document); });
        }
        // This reference belongs to the caller, who must release it; the utility keeps its own in
        // the member. The callback above holds a bare pointer and relies on that member.
        if (active)
            active->AddRef();
        return active.get();
    }
    IPMUnknown *QueryContext() const override { return QueryActiveSelection(); }
    // Mutable because the const query fills it on first use.
    mutable InterfacePtr<IPMUnknown> active;
};

// The callers here use the returned pointers without releasing them, so whoever needs a part
// beyond a change of the selection must add a reference first, as DropPartsOf does. The list is
// empty when the selection has no suite source.
std::vector<IPMUnknown *> PartsOf(const IPMUnknown *selection, PMIID iid) {
    std::vector<IPMUnknown *> parts;
    InterfacePtr<IConcreteSuiteSource> suites(selection, IConcreteSuiteSource::kDefaultIID);
    if (suites)
        suites->GetConcreteSuites(iid, parts);
    return parts;
}

// The suites the kinds of parts held now stand for.
std::vector<PMIID> SuitesOf(const IPMUnknown *selection) {
    // A kind is named once however many parts of it are held, so a size of 1 means one kind, not
    // one part. That is why SelectText counts the text parts as well.
    std::vector<PMIID> suites;
    if (!PartsOf(selection, ILayoutSelectionItems::kDefaultIID).empty())
        suites.push_back(kLayoutSuites);
    if (!PartsOf(selection, ITextFocusTarget::kDefaultIID).empty())
        suites.push_back(kTextSuites);
    if (!PartsOf(selection, ITableSelectionState::kDefaultIID).empty())
        suites.push_back(kTableSuites);
    return suites;
}

// The protocol of a change for each kind of suite, as the selection extensions hear it.
PMIID ProtocolOf(PMIID suite) {
    return suite == kLayoutSuites ? 0x168 : suite == kTextSuites ? 0x2B9 : suite == kTableSuites ? 0xB658 : 0;
}

// With a plug-in's extension on a part, the extension names the suites the change affects;
// without one the host names them itself.
std::vector<PMIID> ExtendedSuites(const IPMUnknown *selection, const std::vector<PMIID> &suites) {
    std::vector<IPMUnknown *> parts = PartsOf(selection, ISelectionExtension::kDefaultIID);
    if (parts.empty())
        return suites;
    // With several extended parts, only the last one's extension is asked.
    InterfacePtr<ISelectionExtension> extension(parts.back(), ISelectionExtension::kDefaultIID);
    std::unique_ptr<SelectionBroadcast> data = extension ? extension->CreateBroadcast() : nullptr;
    if (!data)
        return suites;
    // All suites go into the same broadcast before its ids are read. For layout and text the
    // extension is called with 0x168 and then 0x2B9, and the ids it gathered replace the host's
    // list.
    for (PMIID suite : suites)
        extension->SelectionChanged(data.get(), ProtocolOf(suite), 0);
    return data->Ids();
}

void Tell(IPMUnknown *selection, int32_t type, std::vector<PMIID> suites) {
    // The extension is looked up among the parts held at this moment, so the new parts must be in
    // place before Tell is called. After a deselect there is none to ask and the host's own list
    // goes out.
    suites = ExtendedSuites(selection, suites);
    InterfacePtr<ISubject> subject(selection, ISubject::kDefaultIID);
    // The message lives on the stack, so it is valid only during the Change call.
    ISelectionMessage message(type, std::move(suites));
    if (subject)
        subject->Change(kSelectionClass, hostid::kProtocol_7F12A7, &message);
}

// Keeps the order of first mention and skips a suite already listed.
void AddOnce(std::vector<PMIID> &suites, PMIID suite) {
    if (std::find(suites.begin(), suites.end(), suite) == suites.end())
        suites.push_back(suite);
}

// Puts one new part in place of all parts; the observers hear of the old kinds and the new.
void Replace(IPMUnknown *selection, IPMUnknown *part, std::vector<PMIID> suites) {
    // The old kinds have to be read before SetSelection removes them. When a layout part replaces
    // a table part, the list {0xAD01A} grows to {0xAD01A, 0xAD024}, so observers of the table
    // suites learn that their selection is gone.
    for (PMIID old : SuitesOf(selection))
        AddOnce(suites, old);
    if (part)
        SetSelection(selection, {part});
    else
        SetSelection(selection, {});
    Tell(selection, ISelectionMessage::kSelectionChanged, std::move(suites));
}

// The document a concrete part holds, or null.
const IDataBase *DocumentOfPart(IPMUnknown *part) {
    // A part is recognised by its implementation class, not just its interface. Parts of other
    // classes give null, and so does a text part whose focus has ended.
    if (auto *layout = ImplOf<LayoutTarget, ILayoutSelectionItems>(part))
        return layout->items.GetDataBase();
    if (auto *text = ImplOf<TextTarget, ITextFocusTarget>(part))
        return text->story.GetDataBase();
    if (auto *table = ImplOf<TableTarget, ITableSelectionState>(part))
        return table->table.GetDataBase();
    return nullptr;
}

// The parts in the document go from the selection, quietly: the document is on its way out and
// the front document's change tells the observers what is selected then.
void DropPartsOf(IPMUnknown *selection, IDataBase *document) {
    std::vector<IPMUnknown *> all;
    // A part that answers more than one of these interfaces must be collected once only, or it
    // would be handed back to SetSelection twice.
    for (PMIID iid :
         {ILayoutSelectionItems::kDefaultIID, ITextFocusTarget::kDefaultIID, ITableSelectionState::kDefaultIID})
        for (IPMUnknown *part : PartsOf(selection, iid))
            if (std::find(all.begin(), all.end(), part) == all.end())
                all.push_back(part);
    std::vector<IPMUnknown *> kept;
    // Parts with no document are kept, since null does not match the one that is closing.
    for (IPMUnknown *part : all)
        if (DocumentOfPart(part) != document)
            kept.push_back(part);
    // Nothing belonged to this document, so the selection is left untouched.
    if (kept.size() == all.size())
        return;
    // The kept parts outlive the selection's letting go of all of them.
    for (IPMUnknown *part : kept)
        part->AddRef();
    SetSelection(selection, kept);
    // Gives back the references taken above, now that the selection has been set again.
    for (IPMUnknown *part : kept)
        part->Release();
}

class SelectionManager final : public CPMUnknown<ISelectionManager> {
public:
    using CPMUnknown::CPMUnknown;
    void Select(const UIDList &items, int32_t, int32_t) override {
        // Gathers the layout items already selected, for the filter to take into account. They are
        // not merged into the result: the new selection is the request alone.
        UIDList selected(items.GetDataBase());
        for (IPMUnknown *part : PartsOf(GetBoss(), ILayoutSelectionItems::kDefaultIID)) {
            InterfacePtr<ILayoutSelectionItems> target(part, ILayoutSelectionItems::kDefaultIID);
            UIDList held;
            target->GetSelectedItems(held, 1, 0);
            for (int32_t i = 0; i < held.Length(); ++i)
                selected.Append(held[i]);
        }
        // Every filter sees the request first; what it leaves is selected.
        UIDList request = items;
        InterfacePtr<ISelectionFilter> filter(GetBoss(), ISelectionFilter::kDefaultIID);
        if (filter)
            filter->FilterSelection(request, 0, selected, 0);
        // An empty request, whether it came so or was emptied by the filter, leaves the present
        // selection as it is. Clearing goes through DeselectAll.
        if (request.Length() == 0)
            return;
        InterfacePtr<IPMUnknown> layout(
            static_cast<IPMUnknown *>(CreateObject(kLayoutPartClass, ILayoutSelectionItems::kDefaultIID)));
        if (!layout)
            return;
        // Filled before Replace, so observers and the part's extension already find the items when
        // the change is told.
        SetLayoutItems(layout.get(), request);
        Replace(GetBoss(), layout.get(), {kLayoutSuites});
    }
    // The message names the kinds that were held. It is sent even when nothing was selected, then
    // with an empty list.
    void DeselectAll() override { Replace(GetBoss(), nullptr, {}); }
    // Unlike Select and DeselectAll, which work on this object's own boss, this goes to the
    // session's active selection.
    void SelectTextRange(const UIDRef &story, int32_t start, int32_t end) override { SelectText(story, start, end); }
    // Only tells the observers; the parts do not change.
    void Changed(int32_t type, const std::vector<PMIID> &suites) override { Tell(GetBoss(), type, suites); }
};

// The reference from the query is dropped on return, and the pointer stays good through the one
// ActiveSelectionUtility keeps. Callers must not release it.
IPMUnknown *ActiveSelection() {
    InterfacePtr<ISelectionRoutines> utility(
        static_cast<ISelectionRoutines *>(UtilsBoss::QueryUtils(ISelectionRoutines::kDefaultIID)));
    InterfacePtr<IPMUnknown> selection(utility ? utility->QueryActiveSelection() : nullptr);
    return selection.get();
}

void SelectText(const UIDRef &story, int32_t start, int32_t end) {
    IPMUnknown *selection = ActiveSelection();
    if (!selection)
        return;
    const std::vector<IPMUnknown *> texts = PartsOf(selection, ITextFocusTarget::kDefaultIID);
    // The part is reused only when it is the sole text part and no other kind is held. Text beside
    // a layout part, or two text parts, are replaced by one new part.
    if (texts.size() == 1 && SuitesOf(selection).size() == 1) {
        // The focus moves inside the text selection: the layout suites hear of it as well.
        SetTextFocus(texts[0], story, start, end);
        Tell(selection, ISelectionMessage::kSelectionChanged, {kLayoutSuites, kTextSuites});
        return;
    }
    InterfacePtr<IPMUnknown> text(
        static_cast<IPMUnknown *>(CreateObject(kTextPartClass, ITextFocusTarget::kDefaultIID)));
    if (!text)
        return;
    // As with layout items, the focus is set before the swap so that it can be read during the
    // message.
    SetTextFocus(text.get(), story, start, end);
    Replace(selection, text.get(), {kLayoutSuites, kTextSuites});
}

void EndTextFocus() {
    IPMUnknown *selection = ActiveSelection();
    if (!selection)
        return;
    // The part stays in the selection but has no story, so GetTextFocus answers 0 while SuitesOf
    // still counts the text kind. No message is sent.
    for (IPMUnknown *text : PartsOf(selection, ITextFocusTarget::kDefaultIID))
        SetTextFocus(text, UIDRef(nullptr, kInvalidUID), 0, 0);
}

// Needs exactly one text part with a story, else returns false. With the focus at 4 to 6 and the
// keys "ab", kClass_217 runs over 4 to 6 and the focus shrinks to 4; kClass_21A then runs at 4 and
// at 5, leaving the focus at 6.
bool TypeAtTextFocus(const std::u16string &keys) {
    IPMUnknown *selection = ActiveSelection();
    const std::vector<IPMUnknown *> texts =
        selection ? PartsOf(selection, ITextFocusTarget::kDefaultIID) : std::vector<IPMUnknown *>{};
    InterfacePtr<ITextFocusTarget> focus(texts.size() == 1 ? texts[0] : nullptr, ITextFocusTarget::kDefaultIID);
    UIDRef story;
    int32_t start = 0, end = 0;
    if (!focus || !focus->GetTextFocus(story, start, end))
        return false;
    // Runs one command on the story over the given range. Text is attached only when a key is
    // passed, and false means the command could not be made or did not succeed.
    const auto run = [&story](ClassID cls, int32_t from, int32_t to, const char16_t *key) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
        if (!command)
            return false;
        command->SetItemList(UIDList(story));
        InterfacePtr<ITextSpanValue>(command.get(), ITextSpanValue::kDefaultIID)->Set(from, to, 0);
        if (key)
            InterfacePtr<ITextInsertCmdData>(command.get(), ITextInsertCmdData::kDefaultIID)
                ->SetText(WideStringConstPtr(new WideString(key, 1)));
        return CmdUtils::ProcessCommand(command.get()) == kSuccess;
    };
    // A plain insertion point has no range to handle first.
    if (end > start) {
        if (!run(hostid::kClass_217, start, end, nullptr))
            return false;
        SelectText(story, start, start);
    }
    for (const char16_t &key : keys) {
        // A failure stops the typing here: characters already inserted stay, and the focus stands
        // after the last of them.
        if (!run(hostid::kClass_21A, start, start, &key))
            return false;
        // Moving the focus after each insertion keeps it in step with the story, and the observers
        // hear of every character.
        SelectText(story, start + 1, start + 1);
        ++start;
    }
    return true;
}

void SelectTableCells(const UIDRef &table, int32_t firstRow, int32_t firstColumn, int32_t endRow, int32_t endColumn) {
    IPMUnknown *selection = ActiveSelection();
    // No part is made when there is no selection to put it in.
    InterfacePtr<IPMUnknown> part(
        selection ? static_cast<IPMUnknown *>(CreateObject(kTablePartClass, ITableSelectionState::kDefaultIID))
                  : nullptr);
    if (!part)
        return;
    SetTableCells(part.get(), table, firstRow, firstColumn, endRow, endColumn);
    Replace(selection, part.get(), {kTableSuites});
}

// Gives null when the object lacks the interface or another class implements it. The result
// carries no reference, so it is good only while the caller keeps the object alive.
template <class Impl, class Face> Impl *ImplOf(IPMUnknown *boss) {
    InterfacePtr<Face> face(boss, Face::kDefaultIID);
    return dynamic_cast<Impl *>(face.get());
}

// A part of another implementation is left as it is, without an error; the two setters below do
// the same.
void SetLayoutItems(IPMUnknown *layoutSelection, const UIDList &items) {
    if (auto *target = ImplOf<LayoutTarget, ILayoutSelectionItems>(layoutSelection))
        target->items = items;
}

void SetTextFocus(IPMUnknown *textSelection, const UIDRef &story, int32_t start, int32_t end) {
    if (auto *target = ImplOf<TextTarget, ITextFocusTarget>(textSelection)) {
        target->story = story;
        target->start = start;
        target->end = end;
        // The part's own fields and the TextFocuses entry must change together, or readers of the
        // two would see different ranges. The destructor takes the entry out again.
        TextFocuses::Set(target, story, start, end);
    }
}

void SetTableCells(IPMUnknown *tableSelection, const UIDRef &table, int32_t firstRow, int32_t firstColumn,
                   int32_t endRow, int32_t endColumn) {
    if (auto *target = ImplOf<TableTarget, ITableSelectionState>(tableSelection)) {
        target->table = table;
        target->area[0] = firstRow;
        target->area[1] = firstColumn;
        target->area[2] = endRow;
        target->area[3] = endColumn;
    }
}

} // namespace hostsim::ui

namespace hostsim {

// ImplOf casts to LayoutTarget, TextTarget and TableTarget, so the setters above have an effect
// only on parts whose interfaces are made from these records.
void RegisterSelectionImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<ui::LayoutTarget, ILayoutSelectionItems>(hostid::kImpl_7F12A0, "LayoutTarget"), 0);
    table.Add(MakeFactoryRecord<ui::TextTarget, ITextFocusTarget>(hostid::kImpl_7F12A1, "TextTarget"), 0);
    table.Add(MakeFactoryRecord<ui::TableTarget, ITableSelectionState>(hostid::kImpl_7F12A2, "TableTarget"), 0);
    table.Add(MakeFactoryRecord<ui::TextFrameUtility, IStoryFrameRoutines>(hostid::kImpl_7F12A3, "TextFrameUtility"),
              0);
    table.Add(MakeFactoryRecord<ui::ActiveSelectionUtility, ISelectionRoutines>(hostid::kImpl_7F12A8,
                                                                                "ActiveSelectionUtility"),
              0);
    table.Add(MakeFactoryRecord<ui::SelectionManager, ISelectionManager>(hostid::kImpl_7F12A4, "SelectionManager"), 0);
}

} // namespace hostsim
