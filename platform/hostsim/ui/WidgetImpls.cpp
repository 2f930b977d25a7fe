// The host's implementations of the headless widgets' interfaces.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CControlView.h"
#include "platform/hostsim/sdk/CDialogController.h"
#include "platform/hostsim/sdk/CSubject.h"
#include "platform/hostsim/sdk/PanelView.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/ui/HostUI.h"
#include "platform/hostsim/ui/WidgetTree.h"

namespace hostsim {

namespace {

// Adds nothing to CControlView but the constructors; it gives the factory record at the end of the
// file a concrete class to make.
class WidgetView final : public CControlView {
public:
    using CControlView::CControlView;
};

// As WidgetView, for widgets whose view comes from PanelView.
class PanelWidgetView final : public PanelView {
public:
    using PanelView::PanelView;
};

// The children of a panel, each held by one reference.
class PanelData final : public CPMUnknown<IPanelControlData> {
public:
    using CPMUnknown<IPanelControlData>::CPMUnknown;
    // The change count goes up first because indexes in other panels may hold plain pointers to
    // the widgets let go here. The list is moved out before the releases, so a look-up made while
    // a child is going away finds this panel empty and not half released. Children go last to
    // first.
    ~PanelData() {
        ++sTreeChanges;
        std::vector<IControlView *> children = std::move(fChildren);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            (*it)->Release();
    }
    // Depth counts levels below this panel: 1 reaches its own children, 2 their children too, and
    // 0 or less finds nothing. The pointer handed back carries no reference.
    IControlView *FindWidget(WidgetID widgetId, int32_t depth) const override {
        // Asked for on every widget look-up, mostly of an unchanged tree: after a second look-up
        // of the same tree the first widget of each id is kept, with its depth.
        if (fIndexStamp != TreeStamp()) {
            // The first look-up after a change walks the tree and only notes the stamp; the second
            // one under the same stamp builds the index. While a tree is being built, with a
            // change between look-ups, no index is made just to be thrown away.
            if (fSearchStamp != TreeStamp()) {
                fSearchStamp = TreeStamp();
                return Search(widgetId, depth);
            }
            BuildIndex();
        }
        // The index holds the shallowest widget of an id, so one comparison settles the depth
        // limit: if an id occurs at depths 2 and 4, the entry says 2, a look-up with depth 1 gives
        // null and one with depth 3 gives the widget at 2.
        auto it = fIndex.find(widgetId);
        return it != fIndex.end() && it->second.depth <= depth ? it->second.view : nullptr;
    }
    // Takes a reference of its own; the caller keeps the one it had. A position outside 0 to
    // Length() appends: with three children both -1 and 7 become 3. A null widget is ignored.
    void AddWidget(IControlView *widget, int32_t position, bool16 invalidate) override {
        if (!widget)
            return;
        widget->AddRef();
        if (position < 0 || position > Length())
            position = Length();
        fChildren.insert(fChildren.begin() + position, widget);
        // Without this, the indexes of this panel and of those above it would go on answering from
        // the tree as it was.
        ++sTreeChanges;
        // The link is set before the repaint and the observers, so that whatever climbs from the
        // widget through its parents already reaches this panel.
        if (InterfacePtr<IWidgetParent> link{widget, IWidgetParent::kDefaultIID})
            link->SetParent(GetBoss());
        if (invalidate)
            widget->Invalidate();
        // In a window that is already open the observers of the newcomer are attached here. With
        // no window, or one not yet open, nothing is attached by this call.
        if (IPMUnknown *window = ui::WindowOf(GetBoss()); window && window != widget) {
            InterfacePtr<IWindow> w(window, IWindow::kDefaultIID);
            if (w && w->IsOpen())
                ui::AttachObservers(window, widget);
        }
    }
    // The focus is kept per window, not per panel. An id that is not below this panel is ignored
    // and leaves the window's focus where it was; the invalid id clears it only if this panel's
    // own tree holds it, so one panel cannot take away the focus of another.
    void SetKeyboardFocus(WidgetID widgetId) override {
        // An invalid id gives up the focus a widget of this panel holds.
        if (widgetId == kInvalidWidgetID) {
            if (GetKeyboardFocus() != kInvalidWidgetID)
                ui::SetFocus(ui::WindowOf(GetBoss()), kInvalidWidgetID);
            return;
        }
        if (FindWidget(widgetId, 9999))
            ui::SetFocus(ui::WindowOf(GetBoss()), widgetId);
    }
    // Answers only for a focused widget below this panel; if the window's focus lies elsewhere the
    // answer is the invalid id. The depth of 9999 stands for the whole tree.
    WidgetID GetKeyboardFocus() const override {
        WidgetID focus = ui::GetFocus(ui::WindowOf(GetBoss()));
        return focus != kInvalidWidgetID && FindWidget(focus, 9999) ? focus : kInvalidWidgetID;
    }
    // Null for an index out of range; otherwise a pointer without a reference of its own, good for
    // as long as the panel holds the child.
    IControlView *GetWidget(int32_t index) const override {
        return index >= 0 && index < Length() ? fChildren[static_cast<size_t>(index)] : nullptr;
    }
    int32_t Length() const override { return static_cast<int32_t>(fChildren.size()); }

    // Takes the child out; the caller gets the panel's reference.
    IControlView *Remove(IControlView *widget) {
        // Only direct children are looked through; a widget deeper in the tree gives null and
        // nothing changes.
        auto it = std::find(fChildren.begin(), fChildren.end(), widget);
        if (it == fChildren.end())
            return nullptr;
        fChildren.erase(it);
        ++sTreeChanges;
        // The widget may outlive its place in the panel, so its link upwards is cleared. Observers
        // are not touched here: PanelSwitcher::RemovePage detaches them before it calls this.
        if (InterfacePtr<IWidgetParent> link{widget, IWidgetParent::kDefaultIID})
            link->SetParent(nullptr);
        return widget;
    }

    // Any panel's children, any widget's id or any object's interfaces changed.
    static void TreeChanged() { ++sTreeChanges; }

private:
    // An index entry. The view is not counted, so an entry may be used only while the index's
    // stamp equals TreeStamp().
    struct Found {
        IControlView *view;
        int32_t depth;
    };
    // What a look-up's answer depends on: every panel's children, every widget's id and which
    // widgets answer as panels.
    static std::pair<uint64_t, uint64_t> TreeStamp() { return {sTreeChanges, HostObject::InterfaceChanges()}; }

    // Depth by depth: the children first, then theirs. Calls visit(child, depth) until it answers true.
    template <typename Visit> void Walk(int32_t depth, Visit &&visit) const {
        // One queue, each depth after the one before: no allocation per depth.
        std::vector<const PanelData *> queue{this};
        // Runs through the queue once. Example: a panel with children P (a panel) and B, and C
        // inside P. The first round visits P and B at depth 1 and queues P; the second visits C at
        // depth 2. The walk ends when the depth is reached or no panel is left in the queue.
        size_t at = 0;
        for (int32_t d = 0; d < depth && at < queue.size(); ++d) {
            // Fixed before the round starts, since panels found during the round are appended to
            // the same queue and belong to the next depth.
            const size_t levelEnd = queue.size();
            for (; at < levelEnd; ++at) {
                // Refers to the panel's own list and not to the queue's storage, so it stays good
                // when push_back moves the queue. The visitor must not add or remove widgets, as
                // that would upset this loop.
                const std::vector<IControlView *> &children = queue[at]->fChildren;
                for (IControlView *const *c = children.data(), *const *end = c + children.size(); c != end; ++c) {
                    IControlView *child = *c;
                    if (visit(child, d + 1))
                        return;
                    IPMUnknown *inner = child->QueryInterface(IPanelControlData::kDefaultIID);
                    if (!inner)
                        continue;
                    // Only panels whose children are kept by PanelData are entered; the walk needs
                    // direct access to fChildren. Another implementation of the interface is
                    // visited as a widget, but not its children.
                    if (auto *p = dynamic_cast<PanelData *>(static_cast<IPanelControlData *>(inner)))
                        queue.push_back(p);
                    // Gives back the reference from QueryInterface. The queued pointer stays good
                    // because the child is still held by its parent during the walk.
                    inner->Release();
                }
            }
        }
    }
    // Stops at the first match, which by the order of Walk is the shallowest one, and among equals
    // the one met first. BuildIndex keeps the same widget, so both ways of looking up agree when
    // an id is used twice.
    IControlView *Search(WidgetID widgetId, int32_t depth) const {
        IControlView *found = nullptr;
        Walk(depth, [&](IControlView *child, int32_t) {
            if (child->GetWidgetID() != widgetId)
                return false;
            found = child;
            return true;
        });
        return found;
    }
    void BuildIndex() const {
        fIndex.clear();
        Walk(std::numeric_limits<int32_t>::max(), [&](IControlView *child, int32_t d) {
            // try_emplace leaves an existing entry alone, so a later or deeper widget with the
            // same id does not replace the first.
            fIndex.try_emplace(child->GetWidgetID(), Found{child, d});
            return false;
        });
        // Set after the walk, so the index counts as current only once it is complete.
        fIndexStamp = TreeStamp();
    }

    // Shared by all panels: a change in one makes the indexes of all of them stale, which spares
    // finding out which panels lie above it. It starts at 1 so that the stamps of a new panel, {0,
    // 0}, match no tree and its first look-up cannot use the empty index.
    static inline uint64_t sTreeChanges = 1;

    // One counted reference per entry, taken in AddWidget and given up in the destructor or handed
    // over by Remove.
    std::vector<IControlView *> fChildren;
    mutable std::unordered_map<WidgetID, Found> fIndex;
    mutable std::pair<uint64_t, uint64_t> fIndexStamp{0, 0};
    mutable std::pair<uint64_t, uint64_t> fSearchStamp{0, 0};
};

// The link from a widget up to the panel that holds it, and the place where the widget's kind is
// kept for ui::SetKind and ui::KindOf.
class WidgetParent final : public CPMUnknown<IWidgetParent> {
public:
    using CPMUnknown<IWidgetParent>::CPMUnknown;
    // Starts at the parent, so an interface on the widget itself is never the answer. The nearest
    // ancestor that has it wins; the caller owns the reference that QueryInterface took.
    IPMUnknown *QueryParentFor(PMIID iid) const override {
        for (IPMUnknown *p = fParent; p; p = ui::ParentOf(p)) {
            if (IPMUnknown *face = p->QueryInterface(iid))
                return face;
        }
        return nullptr;
    }
    IPMUnknown *GetParent() const override { return fParent; }
    // An opaque handle: the IWindow of the window the widget lives in, else the topmost ancestor
    // if that one carries a window title, else null.
    void *GetSysWindow() const override {
        IPMUnknown *window = ui::WindowOf(GetBoss());
        InterfacePtr<IWindow> w(window, IWindow::kDefaultIID);
        if (w)
            return static_cast<void *>(w.get());
        // A palette's panel lives in the host's floating palette window, its native window.
        IPMUnknown *top = GetBoss();
        while (IPMUnknown *parent = ui::ParentOf(top))
            top = parent;
        // A widget without a parent is its own top; it is passed over here, so a loose widget
        // gives null even if it has a title itself.
        InterfacePtr<IWindowTitle> title(top != GetBoss() ? top : nullptr, IWindowTitle::kDefaultIID);
        return title ? static_cast<void *>(top) : nullptr;
    }
    void SetParent(IPMUnknown *parent) override { fParent = parent; }

    std::string kind;

private:
    // Not counted: the panel already holds its child, and a reference back would keep both alive
    // for good. PanelData sets it on adding and clears it on removal.
    IPMUnknown *fParent = nullptr;
};

// Every change goes to the notification log before the observers hear of it.
class WidgetSubject final : public CSubject {
public:
    using CSubject::CSubject;
    // The base class is called by its qualified name, so the call goes on to the observers and
    // does not come back here through the virtual table.
    void Change(ISubject *origin, ClassID theChange, PMIID protocol, void *changedBy) override {
        HostUI::Get().Log(ui::WidgetIdOf(GetBoss()), theChange, protocol);
        CSubject::Change(origin, theChange, protocol, changedBy);
    }
    // Names this subject as the origin and goes through the overload above, so a change sent by
    // either form is logged once.
    void Change(ClassID theChange, PMIID protocol, void *changedBy) override {
        Change(this, theChange, protocol, changedBy);
    }
};

class TextData final : public CPMUnknown<ITextControlData> {
public:
    using CPMUnknown<ITextControlData>::CPMUnknown;
    PMString GetString() const override { return fText; }
    // Stores, cuts to the edit's maximum, then repaints and notifies, in that order, so that
    // observers who ask for the text get the cut one. The change is sent whenever notify is set,
    // even if the text is the same as before. The last argument has no effect.
    void SetString(const PMString &text, bool16 invalidate, bool16 notify, bool16) override {
        fText = text;
        InterfacePtr<IEditAttributes> edit(GetBoss(), IEditAttributes::kDefaultIID);
        // A maximum of 0 means no limit, as does a widget without edit attributes. With a maximum
        // of 3, "abcde" is kept as "abc".
        if (edit && edit->GetMaxNumChars() > 0 && fText.CharCount() > edit->GetMaxNumChars()) {
            PMString cut(std::u16string_view(text.GetUTF16()).substr(0, static_cast<size_t>(edit->GetMaxNumChars())));
            // The cut string is built anew from the characters alone, so the translatable flag has
            // to be carried over by hand.
            cut.SetTranslatable(text.IsTranslatable());
            fText = cut;
        }
        if (invalidate)
            if (InterfacePtr<IControlView> view{GetBoss(), IControlView::kDefaultIID})
                view->Invalidate();
        if (notify)
            ui::SendChange(GetBoss(), 0x774, 0x603);
    }

private:
    PMString fText;
};

// Holds the number only; setting it neither repaints nor notifies.
class ButtonState final : public CPMUnknown<IButtonState> {
public:
    using CPMUnknown<IButtonState>::CPMUnknown;
    int32_t GetState() const override { return fState; }
    void SetState(int32_t state) override { fState = state; }

private:
    int32_t fState = 0;
};

// The state of a check box or radio button: 2 is selected, 0 is not, and other values are stored
// as given. IsSelected is true for 2 alone.
class TriStateData final : public CPMUnknown<ITriStateControlData> {
public:
    using CPMUnknown<ITriStateControlData>::CPMUnknown;
    void SetState(int32_t state, bool16, bool16 notify) override {
        // Compared before the new value is stored. Setting the state it already has sends nothing,
        // so an observer that sets the same state again does not start another round of changes.
        const bool changed = state != fState;
        fState = state;
        // The state is stored by now, so observers read the new one. Going from 0 to 2 sends
        // 0x768; going from 2 to 0, or to any state other than 2, sends 0x767.
        if (notify && changed)
            ui::SendChange(GetBoss(), state == 2 ? 0x768 : 0x767, 0x62B);
    }
    int32_t GetState() const override { return fState; }
    void Select(bool16 invalidate, bool16 notify) override { SetState(2, invalidate, notify); }
    void Deselect(bool16 invalidate, bool16 notify) override { SetState(0, invalidate, notify); }
    bool16 IsSelected() const override { return fState == 2 ? 1 : 0; }

private:
    int32_t fState = 0;
};

class EditAttributes final : public CPMUnknown<IEditAttributes> {
public:
    using CPMUnknown<IEditAttributes>::CPMUnknown;
    int32_t GetMaxNumChars() const override { return fMax; }
    // A negative count becomes 0, which TextData::SetString reads as no limit. Text already in the
    // widget is not cut by a lower maximum; that happens the next time a string is set.
    void SetMaxNumChars(int32_t count) override { fMax = std::max(count, 0); }
    bool16 GetReadOnly() const override { return fReadOnly; }
    void SetReadOnly(bool16 readOnly) override { fReadOnly = readOnly ? 1 : 0; }
    void SetKeyEntry(bool16 on) override { fKeyEntry = on ? 1 : 0; }
    bool16 GetKeyEntry() const override { return fKeyEntry; }
    // Kept as given: the range is neither ordered nor held to the length of the text.
    void SelectRange(int32_t start, int32_t end) override {
        fStart = start;
        fEnd = end;
    }
    void GetSelection(int32_t &start, int32_t &end) const override {
        start = fStart;
        end = fEnd;
    }

private:
    int32_t fMax = 0;
    bool16 fReadOnly = 0;
    bool16 fKeyEntry = 1;
    int32_t fStart = 0, fEnd = 0;
};

class ListSelection final : public CPMUnknown<IListSelection> {
public:
    using CPMUnknown<IListSelection>::CPMUnknown;
    // The index is checked against the string list on the same object, so the list must be filled
    // before an entry is selected. With three entries 0 to 2 are taken; 3, -1 or a missing list
    // give -1, no selection. With notify set the change is sent even if the index stays the same.
    void Select(int32_t index, bool16, bool16 notify) override {
        InterfacePtr<IStringListControlData> list(GetBoss(), IStringListControlData::kDefaultIID);
        fIndex = list && index >= 0 && index < list->Length() ? index : -1;
        if (notify)
            ui::SendChange(GetBoss(), 0x775, 0x637);
    }
    void Deselect(bool16 invalidate, bool16 notify) override { Select(-1, invalidate, notify); }
    int32_t GetSelected() const override { return fIndex; }
    bool16 IsListOpen() const override { return fOpen; }
    // Drops the selection without a notification; StringList::Clear uses it, since the index would
    // point into an emptied list.
    void Forget() { fIndex = -1; }
    // Set from outside through ui::SetDropDownOpen; selecting an entry does not change it.
    bool16 fOpen = 0;

private:
    int32_t fIndex = -1;
};

class StringList final : public CPMUnknown<IStringListControlData> {
public:
    using CPMUnknown<IStringListControlData>::CPMUnknown;
    void Clear(bool16, bool16) override {
        fEntries.clear();
        InterfacePtr<IListSelection> selection(GetBoss(), IListSelection::kDefaultIID);
        // Forget is not part of the interface, so the cast to the host's own class is needed. With
        // another implementation the selection is left as it is.
        if (auto *s = dynamic_cast<ListSelection *>(selection.get()))
            s->Forget();
    }
    // A position outside 0 to Length() appends.
    void AddString(const PMString &text, int32_t position, bool16, bool16) override {
        if (position < 0 || position > Length())
            position = Length();
        fEntries.insert(fEntries.begin() + position, text);
    }
    int32_t Length() const override { return static_cast<int32_t>(fEntries.size()); }
    // An index out of range gives an empty string.
    PMString GetString(int32_t index) const override {
        return index >= 0 && index < Length() ? fEntries[static_cast<size_t>(index)] : PMString();
    }

private:
    std::vector<PMString> fEntries;
};

// Names the title widget of a group by id only; ui::SetTitleWidget fills it in.
class GroupData final : public CPMUnknown<IGroupData> {
public:
    using CPMUnknown<IGroupData>::CPMUnknown;
    WidgetID GetTitleWidgetID() const override { return title; }
    WidgetID title = kInvalidWidgetID;
};

class StaticTextAttributes final : public CPMUnknown<IStaticTextAttributes> {
public:
    using CPMUnknown<IStaticTextAttributes>::CPMUnknown;
    void SetAlignment(int16_t flags) override { fFlags = flags; }
    int16_t GetAlignment() const override { return fFlags; }
    void SetStyle(int16_t style) override { fStyle = style; }
    int16_t GetStyle() const override { return fStyle; }

private:
    int16_t fFlags = 0;
    int16_t fStyle = 0;
};

class StringData final : public CPMUnknown<IStringData> {
public:
    using CPMUnknown<IStringData>::CPMUnknown;
    void Set(const PMString &text) override { fText = text; }
    PMString GetString() const override { return fText; }

private:
    PMString fText;
};

class SplitterData final : public CPMUnknown<ISplitterData> {
public:
    using CPMUnknown<ISplitterData>::CPMUnknown;
    void SetPoint(const PMPoint &point) override { fPoint = point; }
    PMPoint GetPoint() const override { return fPoint; }

private:
    PMPoint fPoint;
};

// The tab titles and the selected tab, -1 for none. Add and Remove move the index along, so that
// the same tab stays selected when tabs come or go before it.
class TabSelection final : public CPMUnknown<ITabSelection> {
public:
    using CPMUnknown<ITabSelection>::CPMUnknown;
    int32_t GetSelectedIndex() const override { return fIndex; }
    void Select(int32_t index, bool16, bool16 notify) override {
        fIndex = index >= 0 && index < CountTabs() ? index : -1;
        if (notify) {
            // Two changes for one selection, under different protocols and in this order. Both are
            // sent after the index is stored, and even if it did not change.
            ui::SendChange(GetBoss(), 0x76B, 0x630);
            ui::SendChange(GetBoss(), 0x785, 0x604);
        }
    }
    int32_t CountTabs() const override { return static_cast<int32_t>(fTabs.size()); }
    PMString GetTabTitle(int32_t index) const override {
        return index >= 0 && index < CountTabs() ? fTabs[static_cast<size_t>(index)] : PMString();
    }
    void Add(const PMString &title, int32_t position) {
        if (position < 0 || position > CountTabs())
            position = CountTabs();
        fTabs.insert(fTabs.begin() + position, title);
        // With tabs A and B and B selected (1), a tab put in at 0 or at 1 pushes B to 2, and the
        // index follows. One put in at 2 leaves it at 1.
        if (fIndex >= position)
            ++fIndex;
    }
    void Remove(int32_t index) {
        if (index < 0 || index >= CountTabs())
            return;
        fTabs.erase(fTabs.begin() + index);
        // With the index at 2, removing tab 0 makes it 1, removing tab 2 leaves no tab selected,
        // and removing tab 3 changes nothing. No change is sent for any of these.
        if (fIndex == index)
            fIndex = -1;
        else if (fIndex > index)
            --fIndex;
    }

private:
    std::vector<PMString> fTabs;
    int32_t fIndex = -1;
};

// Keeps the pages of a tabbed panel as children of one container and shows one at a time. Page and
// tab are matched by position alone, so pages should be added and removed through this class,
// which keeps the container and the selector's tabs in step.
class PanelSwitcher final : public CPMUnknown<IPanelSwitcher> {
public:
    using CPMUnknown<IPanelSwitcher>::CPMUnknown;
    void SetUp(PluginID pluginId, WidgetID containerId, WidgetID selectorId, WidgetID pageBase) override {
        fPlugIn = pluginId;
        fPageBase = pageBase;
        fSelector = selectorId;
        // A second call takes over the ids but builds no second container; the pages stay in the
        // first. If making the container failed, a later call tries again.
        if (fContainer)
            return;
        // The pages' area fills the selector (else the panel), the container sits in the area: a
        // page's fourth parent is the panel that switches it.
        IControlView *home = ui::FindInTree(GetBoss(), selectorId);
        // The panels can be put into the selector only if it has children of its own; otherwise
        // they go straight into this panel.
        InterfacePtr<IPanelControlData> homePanel(home, IPanelControlData::kDefaultIID);
        if (!homePanel) {
            home = nullptr;
            homePanel = InterfacePtr<IPanelControlData>(GetBoss(), IPanelControlData::kDefaultIID);
        }
        const PMRect f = home ? home->GetFrame() : PMRect();
        // Placed at the selector's own origin: a selector with frame 10 20 110 70 gets an area of
        // 0 0 100 50. Without a selector the frame is empty. If the area cannot be made, the next
        // AddPanel gets a null parent and the container stays null.
        IControlView *area = AddPanel(homePanel.get(), pageBase, PMRect(0, 0, f.Width(), f.Height()));
        InterfacePtr<IPanelControlData> areaPanel(area, IPanelControlData::kDefaultIID);
        fContainer = AddPanel(areaPanel.get(), containerId, PMRect());
    }
    IPanelControlData *GetContainer() const override {
        InterfacePtr<IPanelControlData> panel(fContainer, IPanelControlData::kDefaultIID);
        return panel.get(); // the container is held by its parent
    }
    int32_t GetPageIndex(WidgetID pageId) const override {
        IPanelControlData *pages = GetContainer();
        for (int32_t i = 0; pages && i < pages->Length(); ++i) {
            if (pages->GetWidget(i)->GetWidgetID() == pageId)
                return i;
        }
        return -1;
    }
    // Does nothing before SetUp has made the container.
    void AddPage(IControlView *page, const PMString &title, int32_t position, bool16 invalidate) override {
        IPanelControlData *pages = GetContainer();
        if (!pages || !page)
            return;
        // A new page comes in hidden; it appears only when SwitchToPage picks it, so adding pages
        // never leaves two showing.
        page->Hide();
        pages->AddWidget(page, position, invalidate);
        // The tab gets the same position as the page, and both lists append when it is out of
        // range, so a page's index is its tab's index as well.
        ui::AddTab(ui::FindInTree(GetBoss(), fSelector), title, position);
    }
    // The invalid id until the container exists, whatever was passed to SetUp.
    WidgetID GetSelectorWidgetID() const override { return fContainer ? fSelector : kInvalidWidgetID; }
    // A page that is not in the container is left alone. Removing the page on show does not bring
    // up another: GetCurrentPage then gives -1 until SwitchToPage is called.
    void RemovePage(IControlView *page) override {
        auto *pages = dynamic_cast<PanelData *>(GetContainer());
        if (!pages)
            return;
        int32_t index = -1;
        for (int32_t i = 0; i < pages->Length(); ++i) {
            if (pages->GetWidget(i) == page)
                index = i;
        }
        if (index < 0)
            return;
        // The observers are detached while the page is still linked into the window's tree; they
        // are there only if the window is open.
        if (IPMUnknown *window = ui::WindowOf(GetBoss())) {
            InterfacePtr<IWindow> w(window, IWindow::kDefaultIID);
            if (w && w->IsOpen())
                ui::DetachObservers(window, page);
        }
        // Uses the index found above, so it relies on tabs and pages being in the same order.
        ui::RemoveTab(ui::FindInTree(GetBoss(), fSelector), index);
        // Remove hands over the container's reference, and it is given up here. If nobody else
        // holds the page it is gone after this, so the caller must have its own reference to go on
        // using it.
        if (IControlView *taken = pages->Remove(page))
            taken->Release();
    }
    // Sets every page, not just the old and the new one. With three pages and index 1 they get
    // hidden, shown, hidden; an index out of range hides them all. The selector's tab is not
    // changed.
    void SwitchToPage(int32_t index, bool16 invalidate) override {
        IPanelControlData *pages = GetContainer();
        for (int32_t i = 0; pages && i < pages->Length(); ++i) {
            IControlView *p = pages->GetWidget(i);
            p->Show(i == index ? 1 : 0);
            if (invalidate)
                p->Invalidate();
        }
    }
    int32_t CountPages() const override {
        IPanelControlData *pages = GetContainer();
        return pages ? pages->Length() : 0;
    }
    // No current index is stored; the first visible page is the answer, so showing or hiding a
    // page directly counts too. -1 when none is visible.
    int32_t GetCurrentPage() const override {
        IPanelControlData *pages = GetContainer();
        for (int32_t i = 0; pages && i < pages->Length(); ++i) {
            if (pages->GetWidget(i)->IsVisible(0))
                return i;
        }
        return -1;
    }
    void HideCurrentPage() override {
        IPanelControlData *pages = GetContainer();
        for (int32_t i = 0; pages && i < pages->Length(); ++i)
            pages->GetWidget(i)->Hide();
    }

private:
    // A new panel in the parent, held by the parent; null (a fault) when it cannot be made.
    static IControlView *AddPanel(IPanelControlData *parent, WidgetID id, const PMRect &frame) {
        std::string error;
        HostObject *panel = parent ? ui::MakeWidget(hostid::kClass_7F0021, "panel", error) : nullptr;
        if (!panel) {
            ReportFault("the page switcher cannot make its pages' panels: " + error);
            return nullptr;
        }
        InterfacePtr<IControlView> view(panel, IControlView::kDefaultIID);
        // The id and frame are set before the panel joins the tree, so look-ups and observers
        // never meet it without its id.
        view->Init(id, frame, 0);
        parent->AddWidget(view.get(), -1, 0);
        // The plain pointer is taken before the two references held here are dropped; from then on
        // the parent's reference alone keeps the panel.
        IControlView *held = view.get();
        view.reset();
        panel->Release(); // its parent holds it
        return held;
    }

    PluginID fPlugIn = kInvalidPlugin;
    WidgetID fSelector = kInvalidWidgetID;
    WidgetID fPageBase = kInvalidWidgetID;
    IControlView *fContainer = nullptr;
};

class WindowTitle final : public CPMUnknown<IWindowTitle> {
public:
    using CPMUnknown<IWindowTitle>::CPMUnknown;
    void SetTitle(const PMString &title) override { fTitle = title; }
    PMString GetTitle() const override { return fTitle; }

private:
    PMString fTitle;
};

class FocusHandler final : public CPMUnknown<IFocusHandler> {
public:
    using CPMUnknown<IFocusHandler>::CPMUnknown;
    void SetEventHandler(IPMUnknown *handler, bool16 active) override {
        fHandler = handler;
        fActive = active;
    }

private:
    IPMUnknown *fHandler = nullptr;
    bool16 fActive = 0;
};

// The base controller as it is, as a concrete class for the factory.
class DialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;
};

class DragFlavorList final : public CPMUnknown<IDragFlavorList> {
public:
    using CPMUnknown<IDragFlavorList>::CPMUnknown;
    void AddFlavor(uint16_t flavorType, int32_t) override {
        // Each flavour is listed once, in the order of first adding; the second argument has no
        // effect.
        if (std::find(fFlavors.begin(), fFlavors.end(), flavorType) == fFlavors.end())
            fFlavors.push_back(flavorType);
    }
    int32_t CountFlavors() const override { return static_cast<int32_t>(fFlavors.size()); }
    uint16_t GetFlavor(int32_t index) const override {
        return index >= 0 && index < CountFlavors() ? fFlavors[static_cast<size_t>(index)] : 0;
    }

private:
    std::vector<uint16_t> fFlavors;
};

// What a drag carries: counted items, one tag per flavour, and file paths. Its flavours are kept
// by the DragFlavorList on the same object.
class DragDataObject final : public CPMUnknown<IDragDataObject> {
public:
    using CPMUnknown<IDragDataObject>::CPMUnknown;
    ~DragDataObject() {
        for (IPMUnknown *item : fItems)
            item->Release();
    }
    // Makes an empty item of the same class as the drag itself. It is not put into the drag: the
    // caller fills it and passes it to AddItem. Null when the flavour is refused or the object
    // cannot be made.
    IPMUnknown *NewItem(uint16_t flavorType) override {
        if (refused == flavorType)
            return nullptr;
        std::string error;
        HostObject *item = HostObject::Make(hostid::kClass_7F002D, nullptr, kInvalidUID, HostRuntime::Get().Classes(),
                                            HostRuntime::Get().Implementations(), error);
        if (!item)
            return nullptr;
        item->AddRef();
        return item;
    }
    bool16 AddItem(IPMUnknown *item) override {
        if (!item)
            return 0;
        // The drag takes its own reference, given back in the destructor; the caller still has to
        // release the one it holds.
        item->AddRef();
        fItems.push_back(item);
        return 1;
    }
    IDragFlavorList *GetFlavorList(bool16) override {
        InterfacePtr<IDragFlavorList> list(GetBoss(), IDragFlavorList::kDefaultIID);
        // Handed out without a reference of its own; it lives as long as this object does.
        return list.get();
    }
    int32_t CountItems() const override { return static_cast<int32_t>(fItems.size()); }
    // Tags belong to the drag and not to a single item; setting one again for the same flavour
    // replaces it.
    void SetItemTag(uint16_t flavorType, int64_t tag) override { fTags[flavorType] = tag; }
    int64_t GetItemTag(uint16_t flavorType) const override {
        // Looked up with find, so that asking for a missing tag does not add an entry. A missing
        // tag reads as 0, the same as one set to 0.
        auto it = fTags.find(flavorType);
        return it == fTags.end() ? 0 : it->second;
    }
    int32_t CountFiles() const override { return static_cast<int32_t>(files.size()); }
    IDFile GetFile(int32_t index) const override {
        return index >= 0 && index < CountFiles() ? IDFile(files[static_cast<size_t>(index)]) : IDFile();
    }

    // A flavour the drag refuses (a test sets it); 0: none.
    uint16_t refused = 0;
    // The paths a drag from the desktop carries.
    std::vector<std::string> files;

private:
    std::vector<IPMUnknown *> fItems;
    std::map<uint16_t, int64_t> fTags;
};

} // namespace

namespace ui {

// Does nothing for a widget that has no ListSelection.
void SetDropDownOpen(IControlView *dropDown, bool open) {
    InterfacePtr<IListSelection> selection(dropDown, IListSelection::kDefaultIID);
    if (auto *s = dynamic_cast<ListSelection *>(selection.get()))
        s->fOpen = open ? 1 : 0;
}

void SetKind(IPMUnknown *object, const std::string &kind) {
    InterfacePtr<IWidgetParent> link(object, IWidgetParent::kDefaultIID);
    if (auto *p = dynamic_cast<WidgetParent *>(link.get()))
        p->kind = kind;
}

// An empty string for an object without a WidgetParent, and also for one whose kind was never set.
std::string KindOf(const IPMUnknown *object) {
    InterfacePtr<IWidgetParent> link(object, IWidgetParent::kDefaultIID);
    auto *p = dynamic_cast<WidgetParent *>(link.get());
    return p ? p->kind : std::string();
}

// The caller owns the reference taken by QueryInterface and releases the drag with it.
IDragDataObject *MakeDrag(uint16_t refusedFlavor) {
    std::string error;
    HostObject *drag = HostObject::Make(hostid::kClass_7F002D, nullptr, kInvalidUID, HostRuntime::Get().Classes(),
                                        HostRuntime::Get().Implementations(), error);
    if (!drag) {
        ReportFault("a drag cannot be made: " + error);
        return nullptr;
    }
    auto *data = static_cast<IDragDataObject *>(drag->QueryInterface(IDragDataObject::kDefaultIID));
    // An unchecked cast: it relies on the drag's class having DragDataObject behind this
    // interface. A class with another implementation there would need this and MakeFileDrag
    // changed.
    static_cast<DragDataObject *>(data)->refused = refusedFlavor;
    return data;
}

// A drag that refuses no flavour and carries a copy of the paths. Null when the drag cannot be
// made, which MakeDrag has already reported.
IDragDataObject *MakeFileDrag(const std::vector<std::string> &files) {
    IDragDataObject *data = MakeDrag(0);
    if (data)
        static_cast<DragDataObject *>(data)->files = files;
    return data;
}

void SetTitleWidget(IPMUnknown *object, WidgetID title) {
    InterfacePtr<IGroupData> group(object, IGroupData::kDefaultIID);
    if (auto *g = dynamic_cast<GroupData *>(group.get()))
        g->title = title;
}

// Goes round the interface, which has no call for removing a tab. A null or foreign selector is
// meant to pass without effect, so a switcher whose selector has no TabSelection still works with
// its pages.
void RemoveTab(IPMUnknown *selector, int32_t index) {
    InterfacePtr<ITabSelection> tabs(selector, ITabSelection::kDefaultIID);
    if (auto *t = dynamic_cast<TabSelection *>(tabs.get()))
        t->Remove(index);
}

void AddTab(IPMUnknown *selector, const PMString &title, int32_t position) {
    InterfacePtr<ITabSelection> tabs(selector, ITabSelection::kDefaultIID);
    if (auto *t = dynamic_cast<TabSelection *>(tabs.get()))
        t->Add(title, position);
}

} // namespace ui

// Ties each implementation id to the class that is made for it and the interface it answers. The
// functions above cast to these classes: with another class under an id, AddTab, RemoveTab,
// SetKind and their like quietly do nothing, Walk no longer enters the panels, and the unchecked
// casts in MakeDrag and MakeFileDrag go wrong.
void RegisterWidgetImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<WidgetView, IControlView>(hostid::kImpl_7F0140, "WidgetView"), 0);
    table.Add(MakeFactoryRecord<PanelWidgetView, IControlView>(hostid::kImpl_7F0141, "PanelWidgetView"), 0);
    table.Add(MakeFactoryRecord<PanelData, IPanelControlData>(hostid::kImpl_7F0142, "PanelData"), 0);
    table.Add(MakeFactoryRecord<WidgetParent, IWidgetParent>(hostid::kImpl_7F0143, "WidgetParent"), 0);
    table.Add(MakeFactoryRecord<WidgetSubject, ISubject>(hostid::kImpl_7F0144, "WidgetSubject"), 0);
    table.Add(MakeFactoryRecord<TextData, ITextControlData>(hostid::kImpl_7F0145, "TextData"), 0);
    table.Add(MakeFactoryRecord<ButtonState, IButtonState>(hostid::kImpl_7F0146, "ButtonState"), 0);
    table.Add(MakeFactoryRecord<TriStateData, ITriStateControlData>(hostid::kImpl_7F0147, "TriStateData"), 0);
    table.Add(MakeFactoryRecord<EditAttributes, IEditAttributes>(hostid::kImpl_7F0148, "EditAttributes"), 0);
    table.Add(MakeFactoryRecord<StringList, IStringListControlData>(hostid::kImpl_7F0149, "StringList"), 0);
    table.Add(MakeFactoryRecord<ListSelection, IListSelection>(hostid::kImpl_7F014A, "ListSelection"), 0);
    table.Add(MakeFactoryRecord<GroupData, IGroupData>(hostid::kImpl_7F014B, "GroupData"), 0);
    table.Add(
        MakeFactoryRecord<StaticTextAttributes, IStaticTextAttributes>(hostid::kImpl_7F014C, "StaticTextAttributes"),
        0);
    table.Add(MakeFactoryRecord<StringData, IStringData>(hostid::kImpl_7F014D, "StringData"), 0);
    table.Add(MakeFactoryRecord<SplitterData, ISplitterData>(hostid::kImpl_7F014E, "SplitterData"), 0);
    table.Add(MakeFactoryRecord<TabSelection, ITabSelection>(hostid::kImpl_7F014F, "TabSelection"), 0);
    table.Add(MakeFactoryRecord<PanelSwitcher, IPanelSwitcher>(hostid::kImpl_7F0150, "PanelSwitcher"), 0);
    table.Add(MakeFactoryRecord<WindowTitle, IWindowTitle>(hostid::kImpl_7F0152, "WindowTitle"), 0);
    table.Add(MakeFactoryRecord<FocusHandler, IFocusHandler>(hostid::kImpl_7F0153, "FocusHandler"), 0);
    table.Add(MakeFactoryRecord<DialogController, IDialogController>(hostid::kImpl_7F0154, "DialogController"), 0);
    table.Add(MakeFactoryRecord<DragDataObject, IDragDataObject>(hostid::kImpl_7F0158, "DragDataObject"), 0);
    table.Add(MakeFactoryRecord<DragFlavorList, IDragFlavorList>(hostid::kImpl_7F0159, "DragFlavorList"), 0);
}

} // namespace hostsim

// Lets code outside report a new widget id, since PanelData is visible in this source file only.
// It must be called after each change of an id; otherwise a panel's index would still find the
// widget under its old id and miss it under the new one.
void HostWidgetIdChanged() {
    hostsim::PanelData::TreeChanged();
}
