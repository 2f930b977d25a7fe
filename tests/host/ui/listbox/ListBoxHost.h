// A list box in a headless window over a small list model: the panel with the system's provider,
// observer and create data (which make the drawing area, bars and row-count text), the editor panel
// beside it with its four editors, and a model of three columns and five rows under a header.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/list/MCListBas2.h"
#include "host/ui/custom/IInCreateData.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace listboxhost {

// The plug-in's list box, editor panel and editor classes.
constexpr ClassID kListBoxClass = 0xAD001;
constexpr ClassID kEditorPanelClass = 0xAD0F4;
// Class, widget, protocol and change ids are separate number ranges, so equal values are no
// conflict: 0xAD001 is both the list box class and the horizontal bar, and 0xAD007 is the
// drop-down here but the end of editing among the change messages.
constexpr WidgetID kListBoxId = 0xAD7F6;
constexpr WidgetID kAreaId = 0xAD003;
constexpr WidgetID kVerticalBar = 0xAD002;
constexpr WidgetID kHorizontalBar = 0xAD001;
constexpr WidgetID kCountText = 0xAD00C;
constexpr WidgetID kEditorPanel = 0xAD005;
constexpr WidgetID kEditBox = 0xAD006;
constexpr WidgetID kDropDown = 0xAD007;
constexpr WidgetID kCheckBox = 0xAD008;
constexpr WidgetID kButton = 0xAD009;

// The id stays with a column when it moves, and texts and editor kinds hang on it; the display
// position is just the index in the model's vector.
struct Column {
    int32_t id;
    std::u16string title;
    int32_t flags;
    int16_t width;
};

// Rows by key in display order; columns in display order; texts per (column id, key). Sorting
// orders the keys by the sort column's text, then by the second sort column's.
class SmallModel : public MCDataBas2 {
public:
    // Keys run from 101 to 105 and differ from the row positions 0 to 4, so code that confuses the
    // two fails visibly. Row 1, for example, has key 102 with the texts "alpha", "a" and "2". The
    // names start unsorted, and the two kinds repeat, which leaves ties for a second sort column.
    SmallModel() {
        m_cellClickOption = 1;
        columns = {{10, u"Name", 1, 50}, {20, u"Kind", 1, 50}, {30, u"Size", 2, 50}};
        const char16_t *names[] = {u"delta", u"alpha", u"echo", u"bravo", u"charlie"};
        const char16_t *kinds[] = {u"b", u"a", u"b", u"a", u"b"};
        for (int32_t i = 0; i < 5; ++i) {
            const int32_t key = 101 + i;
            keys.push_back(key);
            texts[{10, key}] = names[i];
            texts[{20, key}] = kinds[i];
            texts[{30, key}] = std::u16string(1, char16_t(u'1' + i));
        }
    }

    int32_t RemoveAllColumns() override {
        columns.clear();
        return 0;
    }
    int32_t LoadLayout(ZTConfig &) override { return 0; }
    int32_t SaveLayout(ZTConfig &) override { return 0; }
    int32_t GetColumnCount() override { return int32_t(columns.size()); }
    // A position outside the columns gives 0, which is the id of none of the initial columns.
    int32_t GetColumnIdAt(int32_t p) override { return p >= 0 && p < GetColumnCount() ? columns[size_t(p)].id : 0; }
    int32_t GetColumnPosition(int32_t id) override {
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].id == id)
                return int32_t(i);
        return -1;
    }
    // The pointer leads into the vector, so it must not be kept across a call that moves or
    // removes columns. An unknown id gives null.
    Column *Find(int32_t id) {
        const int32_t p = GetColumnPosition(id);
        return p < 0 ? nullptr : &columns[size_t(p)];
    }
    // An unknown id gets a width of 10, not 0.
    int16_t GetColumnWidth(int32_t id) override { return Find(id) ? Find(id)->width : 10; }
    int32_t GetColumnPaletteId(int32_t) override { return -1; }
    int32_t GetColumnFilterMode(int32_t) override { return 0; }
    void SetColumnFilterMode(int32_t, int32_t) override {}
    ZTWString GetColumnFilter(int32_t) override { return {}; }
    void SetColumnFilter(int32_t, int32_t, const ZTWString &) override {}
    ZTWString GetColumnTitle(int32_t id) override {
        return Find(id) ? ZTWString(Find(id)->title.c_str()) : ZTWString();
    }
    int32_t GetColumnTitleId(int32_t) override { return -1; }
    int32_t GetColumnFlags(int32_t id) override { return Find(id) ? Find(id)->flags : 0; }
    void GetColumnColor(int32_t, int16_t &r, int16_t &g, int16_t &b) override { r = g = b = 255; }
    // Adding and removing single columns report success but change nothing; a test that needs
    // other columns edits the vector itself.
    int32_t AddColumnWithTextId(int32_t, int32_t, int32_t, int16_t, int32_t, int32_t) override { return 0; }
    int32_t AddColumnWithTitle(int32_t, int32_t, const ZTWString &, int16_t, int32_t, int32_t) override { return 0; }
    int32_t RemoveColumn(int32_t, int32_t) override { return 0; }
    // The layout counts as changed even if no column has the id.
    void SetColumnWidth(int32_t id, int16_t width) override {
        if (Column *c = Find(id))
            c->width = width;
        m_layoutChanged = 1;
    }
    void SetColumnTitleId(int32_t, int32_t) override {}
    void SetColumnTitle(int32_t, const ZTWString &, int32_t) override {}
    void SetColumnFlags(int32_t id, int32_t flags) override {
        if (Column *c = Find(id))
            c->flags = flags;
    }
    void SetColumnColor(int32_t, uint16_t, uint16_t, uint16_t) override {}
    int32_t HeaderAcceptsClicks() override { return 1; }
    // The target is the final position, counted after the column was taken out: moving 0 to 2
    // turns 10, 20, 30 into 20, 30, 10. A position out of range changes nothing and returns 1.
    int32_t MoveColumn(int32_t from, int32_t to) override {
        if (from < 0 || to < 0 || from >= GetColumnCount() || to >= GetColumnCount())
            return 1;
        // Copied first, because erasing shifts the later columns over this place.
        const Column moved = columns[size_t(from)];
        columns.erase(columns.begin() + from);
        columns.insert(columns.begin() + to, moved);
        return 0;
    }
    int32_t GetRowCount() override { return int32_t(keys.size()); }
    // Gives 0 for a row that does not exist, which is not among the keys 101 to 105. MoveRows
    // relies on this for a target past the end.
    int32_t GetRowKey(int32_t i) override { return i >= 0 && i < GetRowCount() ? keys[size_t(i)] : 0; }
    int32_t GetRowIndex(int32_t key) override {
        auto it = std::find(keys.begin(), keys.end(), key);
        return it == keys.end() ? -1 : int32_t(it - keys.begin());
    }
    ZTWString GetCellText(int32_t id, int32_t key) override {
        // Looks the text up without adding an entry, unlike the [] access in the choices, the sort
        // and ColumnTexts, which leaves an empty text behind for a missing cell.
        auto it = texts.find({id, key});
        return it == texts.end() ? ZTWString() : ZTWString(it->second.c_str());
    }
    // Off until a test sets it; the editing tests need this as well as a kind for the column.
    int32_t HasEditableCells() override { return editable; }
    // The answer depends on the column alone, and the key is ignored. Column 10 has a limit of 12
    // characters and the others -1. Without an entry in kinds the result is 0; the tests use 1 for
    // the edit box, 2 for the check box, 3 for the drop-down and 5 for the button.
    int32_t GetCellEditor(int32_t id, int32_t, int32_t &flags, int32_t &limit) override {
        flags = 1;
        limit = id == 10 ? 12 : -1;
        auto it = kinds.find(id);
        return it == kinds.end() ? 0 : it->second;
    }
    int32_t GetCellChoices(int32_t id, int32_t key, LBArray2 &list, int32_t &current) override {
        (void)MCDataBas2::GetCellChoices(id, key, list, current);
        for (int32_t i = 0; i < int32_t(choices.size()); ++i) {
            (void)list.Add(ZTWString(choices[size_t(i)].c_str()), i);
            // If no choice equals the cell's text, the current index stays as the base class left
            // it; if several are equal, the last one wins.
            if (choices[size_t(i)] == texts[{id, key}])
                current = i;
        }
        return 0;
    }
    int32_t SetCellChoice(int32_t id, int32_t key, int32_t index) override {
        // Logged before the range check, so a bad index still shows in the log although the cell
        // keeps its text.
        writes.push_back("choice " + std::to_string(id) + " " + std::to_string(key) + " " + std::to_string(index));
        if (index >= 0 && index < int32_t(choices.size()))
            texts[{id, key}] = choices[size_t(index)];
        return 0;
    }
    int32_t SetCellText(int32_t id, int32_t key, const ZTWString &text) override {
        // Each UTF-16 unit is narrowed to one char, so expected entries can be compared reliably
        // for ASCII texts only.
        writes.push_back("text " + std::to_string(id) + " " + std::to_string(key) + " \"" +
                         std::string(text.GetText(), text.GetText() + text.GetLength()) + "\"");
        // Built from the given length and not from a terminator, so the stored text has exactly
        // the units passed in.
        texts[{id, key}] = std::u16string(text.GetText(), size_t(text.GetLength()));
        return 0;
    }
    // Changes no data; the log entry is the one trace of the button.
    void OnCellButton(int32_t id, int32_t key) override {
        writes.push_back("button " + std::to_string(id) + " " + std::to_string(key));
    }
    int32_t GetCellColor(int32_t, int32_t) override { return -1; }
    int32_t RowPassesFilter(int32_t key) override { return hidden.count(key) ? 0 : 1; }
    int32_t RowMatchesPrefix(const ZTWString &, int32_t) override { return 0; }
    int32_t CanMoveRows() override { return 1; }
    // The rows are positions, not keys. They go in front of the target row and keep their order
    // among themselves: moving {0, 1} to 3 turns 101 to 105 into 103, 101, 102, 104, 105.
    int32_t MoveRows(int32_t target, const ZTKeyArr &rows) override {
        std::vector<int32_t> moving, rest;
        for (int32_t i = 0; i < GetRowCount(); ++i)
            (rows.Find(i) >= 0 ? moving : rest).push_back(keys[size_t(i)]);
        // The target is remembered by key because its position shifts once the moving rows are
        // taken out. If it is one of the moving rows or lies past the end, the search finds
        // nothing and the rows go to the end.
        const int32_t targetKey = GetRowKey(target);
        auto at = std::find(rest.begin(), rest.end(), targetKey);
        rest.insert(at, moving.begin(), moving.end());
        keys = rest;
        ++resorts;
        return 0;
    }
    // Sort columns are display positions, and a negative one gives equal empty texts for all rows,
    // so it decides nothing. As the sort is stable, full ties keep their present order: by Kind
    // alone the initial keys become 102, 104, 101, 103, 105.
    void Resort() override {
        ++resorts;
        const auto textOf = [&](int32_t position, int32_t key) {
            return position < 0 ? std::u16string() : texts[{GetColumnIdAt(position), key}];
        };
        std::stable_sort(keys.begin(), keys.end(), [&](int32_t a, int32_t b) {
            const std::u16string a1 = textOf(m_sortColumn, a), b1 = textOf(m_sortColumn, b);
            // Descending swaps the operands instead of negating the result, since std::stable_sort
            // needs equal texts to compare as not less both ways.
            if (a1 != b1)
                return m_sortDescending ? b1 < a1 : a1 < b1;
            const std::u16string a2 = textOf(m_secondarySortColumn, a), b2 = textOf(m_secondarySortColumn, b);
            return m_secondarySortDescending ? b2 < a2 : a2 < b2;
        });
    }
    // The texts of one column in row order.
    std::vector<std::u16string> ColumnTexts(int32_t id) {
        std::vector<std::u16string> out;
        for (int32_t key : keys)
            out.push_back(texts[{id, key}]);
        return out;
    }

    std::vector<Column> columns;
    // The tests shorten this to drop rows; the texts of the dropped keys stay in the map.
    std::vector<int32_t> keys;
    std::map<std::pair<int32_t, int32_t>, std::u16string> texts;
    std::map<int32_t, int32_t> kinds;
    // Keys the filter hides while m_anyFilter is set.
    std::set<int32_t> hidden;
    std::vector<std::u16string> choices;
    int32_t editable = 0;
    // Counts the calls of Resort and of MoveRows together, so tests compare it with an earlier
    // value.
    int32_t resorts = 0;
    // Every write and button press since construction, in call order; it empties only when a test
    // clears it.
    std::vector<std::string> writes;
};

// The window sits at (100, 50) on the screen, the list box at (10, 20) in it, 200 by 160.
class ListBoxHost {
public:
    // The plug-in's classes must be known before Build creates objects from them. The check is not
    // fatal because a constructor cannot use the ASSERT macros.
    ListBoxHost() {
        std::string error;
        EXPECT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
    }

    // Has to run before the other helpers, which use the panels it makes. A failed ASSERT leaves
    // Build only, and the calling test goes on.
    void Build(const PMRect &frame = PMRect(10, 20, 210, 180)) {
        window = host.NewWindow(PMRect(100, 50, 500, 350), 0x7F0020);
        ASSERT_NE(window, nullptr);
        panel = Add(window, kListBoxClass, kListBoxId, frame);
        ASSERT_NE(panel, nullptr);
        // The editor panel over the list box, as its create data puts it into the parent.
        editorPanel = Add(window, kEditorPanelClass, kEditorPanel, PMRect(0, 0, 0, 0));
        ASSERT_NE(editorPanel, nullptr);
        // The editors start with empty frames; they get their place when a cell is opened.
        Add(editorPanel, 0xAD0F5, kEditBox, PMRect(0, 0, 0, 0));
        Add(editorPanel, 0xAD01B, kDropDown, PMRect(0, 0, 0, 0));
        Add(editorPanel, 0xAD01D, kCheckBox, PMRect(0, 0, 0, 0));
        Add(editorPanel, 0x7F0023, kButton, PMRect(0, 0, 0, 0));
        editorPanel->Hide();
        InterfacePtr<IObserver> editors(editorPanel, IObserver::kDefaultIID);
        ASSERT_TRUE(editors);
        // Runs once the four editors are in the panel, so that they are there to be attached to.
        editors->AutoAttach();
        InterfacePtr<IInCreateData> create(panel, IInCreateData::kDefaultIID);
        ASSERT_TRUE(create);
        // This makes the area, bars and count text that Find looks for inside the list box, and it
        // comes before the list box's own observer attaches.
        ASSERT_EQ(create->CreateWidgets(), 0);
        InterfacePtr<IObserver> observer(panel, IObserver::kDefaultIID);
        if (observer)
            observer->AutoAttach();
        Provider()->SetRowCountTexts(ZTWString(u"%d Row"), ZTWString(u"%d Rows"));
        // The model comes last, when the widgets, observers and count texts are in place for its
        // rows.
        Provider()->SetListData(&model);
        (void)host.TakeNotifications();
    }
    // The model member is destroyed before the host and its widgets, so the provider has to let go
    // of it here. Without a panel there is no provider to ask.
    ~ListBoxHost() {
        if (panel)
            Provider()->SetListData(nullptr);
    }
    // The returned pointer holds no reference: the local one is given up on return, and the widget
    // lives on through its parent's child list. On failure the test is marked as failed and the
    // result is null.
    IControlView *Add(IPMUnknown *parent, ClassID cls, WidgetID id, const PMRect &frame) {
        InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(cls, IControlView::kDefaultIID)));
        InterfacePtr<IPanelControlData> children(parent, IPanelControlData::kDefaultIID);
        if (!view || !children) {
            ADD_FAILURE() << "class " << cls << " or its parent's child list is missing";
            return nullptr;
        }
        // The id is set before the widget joins its parent, where Find later looks it up.
        view->Init(id, frame, 0);
        children->AddWidget(view.get(), -1, 0);
        return view.get();
    }
    // The pointer is borrowed from the panel and valid as long as the panel is; callers need not
    // release it.
    IInListBoxDataProvider *Provider() {
        InterfacePtr<IInListBoxDataProvider> p(panel, IInListBoxDataProvider::kDefaultIID);
        return p.get();
    }
    IControlView *Find(WidgetID id) {
        InterfacePtr<IPanelControlData> children(panel, IPanelControlData::kDefaultIID);
        IControlView *in = children ? children->FindWidget(id, 9999) : nullptr;
        InterfacePtr<IPanelControlData> editors(editorPanel, IPanelControlData::kDefaultIID);
        // The list box is searched first, then the editor panel beside it. The editor panel is not
        // its own child, so its id is answered directly. An unknown id gives null.
        return in ? in : (id == kEditorPanel ? editorPanel : editors->FindWidget(id, 9999));
    }
    // The screen point in the middle of a cell of control row and display column (no scrolling;
    // columns 50 wide).
    static SysPoint Cell(int32_t row, int32_t column) {
        // Window origin, list box origin, cell origin and half a cell are added up: Cell(2, 0) is
        // x 100 + 10 + 0 + 25 = 135 and y 50 + 20 + 40 + 10 = 120. Row 0 is the header.
        return SysPoint{100 + 10 + column * 50 + 25, 50 + 20 + row * 20 + 10};
    }
    // Takes a point relative to the list box, whose corner is at (110, 70) on the screen; At(170,
    // 140) is (280, 210).
    static SysPoint At(double x, double y) { return SysPoint{int32_t(x) + 110, int32_t(y) + 70}; }
    // The list box's change messages since the last call.
    std::vector<ClassID> Changes() {
        std::vector<ClassID> out;
        // Taking the notifications empties the host's queue, so those of other protocols are lost
        // as well. Tests call this once before a step to discard what came earlier.
        for (const hostsim::Notification &n : host.TakeNotifications())
            if (n.protocol == 0xAD002)
                out.push_back(n.change);
        return out;
    }
    // The selected model rows in order.
    std::vector<int32_t> Selected() {
        std::vector<int32_t> out;
        // The 0 arguments leave the header out and give model rows, so a click on control row 1
        // shows up here as 0.
        for (int32_t i = 0; i < Provider()->GetSelectedCount(0); ++i)
            out.push_back(Provider()->GetSelectedRow(i, 0));
        return out;
    }
    void Click(SysPoint at, int32_t modifiers = 0) {
        (void)host.Press(at, modifiers);
        (void)host.Release(at, modifiers);
    }

    // Declared before the model and therefore destroyed after it, which is why the destructor
    // detaches the model first.
    testsupport::HostDriver host;
    SmallModel model;
    // The three pointers own nothing and stay null until Build has made the objects.
    IPMUnknown *window = nullptr;
    IControlView *panel = nullptr;
    IControlView *editorPanel = nullptr;
};

} // namespace listboxhost
