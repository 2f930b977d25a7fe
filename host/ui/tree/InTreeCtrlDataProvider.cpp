#include "host/ui/tree/InTreeCtrlDataProvider.h"

#include <cmath>

#include "base/core/list/ZTTreeLB2Controller.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/geometry/bitmap/IZentBitmap.h"
#include "host/core/InTextUtils.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/listbox/IxWStringRenderImpl.h"
#include "host/ui/tree/_InTreeLB.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/sdk/InterfaceFontInfo.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PlatformIconClass.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/StringUtils.h"

namespace in_tree_ctrl_data_provider {

constexpr double kTreeTolerance = 1e-8;
constexpr double kBarSize = 15.0;
// The host's expander icons: plug-in 0x16401, resources 259 (collapsed) and 260 (expanded).
constexpr int32_t kCollapsedIcon = 259;
constexpr int32_t kExpandedIcon = 260;

bool TreeSameRect(const PMRect &a, const PMRect &b) {
    return std::fabs(a.Left() - b.Left()) <= kTreeTolerance && std::fabs(a.Top() - b.Top()) <= kTreeTolerance &&
           std::fabs(a.Right() - b.Right()) <= kTreeTolerance && std::fabs(a.Bottom() - b.Bottom()) <= kTreeTolerance;
}

int32_t TreeClampToBar(ICounterControlData &bar, int32_t value) {
    if (value > bar.GetMaximum())
        value = bar.GetMaximum();
    if (value < bar.GetMinimum())
        value = bar.GetMinimum();
    return value;
}

// Loaded once per process, on first use.
const PlatformIconClass &ExpanderIcon(bool expanded) {
    static PlatformIconClass collapsedIcon, expandedIcon;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        (void)collapsedIcon.LoadIconW(hostid::kHostUiResourcesPlugIn, kCollapsedIcon);
        (void)expandedIcon.LoadIconW(hostid::kHostUiResourcesPlugIn, kExpandedIcon);
    }
    return expanded ? expandedIcon : collapsedIcon;
}

} // namespace in_tree_ctrl_data_provider

using namespace in_tree_ctrl_data_provider;

InTreeCtrlDataProvider::InTreeCtrlDataProvider(IPMUnknown *boss)
    : CPMUnknown<IInTreeCtrlDataProvider>(boss), m_tree(new _InTreeLB(this)) {}

InTreeCtrlDataProvider::~InTreeCtrlDataProvider() {
    m_tree->SetController(nullptr);
    delete m_tree;
}

IControlView *InTreeCtrlDataProvider::FindChild(WidgetID id) {
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    return panel ? panel->FindWidget(id, 9999) : nullptr;
}

void InTreeCtrlDataProvider::Notify(ClassID change) {
    InterfacePtr<ISubject> subject(this, ISubject::kDefaultIID);
    if (subject)
        subject->Change(change, IInTreeCtrlDataProvider::kDefaultIID, nullptr);
}

int32_t InTreeCtrlDataProvider::GetRowCount() {
    return m_tree->GetRowCount();
}

double InTreeCtrlDataProvider::GetRowsHeight(int32_t first, int32_t last) {
    double sum = 0;
    for (int32_t r = std::max(first, 0); r <= last && r < GetRowCount(); ++r)
        sum += kRowHeight;
    return sum;
}

int32_t InTreeCtrlDataProvider::GetScrollRows(int32_t &first, int32_t &bound) {
    first = 0;
    bound = GetRowCount();
    return bound > 1 ? 1 : 0;
}

int32_t InTreeCtrlDataProvider::GetScrollColumns(int32_t &first, int32_t &bound) {
    first = 0;
    bound = 1;
    return 0;
}

double InTreeCtrlDataProvider::GetScrollX() {
    InterfacePtr<ICounterControlData> bar(FindChild(inid::kWidgetHorizontalBar), ICounterControlData::kDefaultIID);
    return bar ? double(bar->GetValue()) : 0.0;
}

double InTreeCtrlDataProvider::GetScrollY() {
    InterfacePtr<ICounterControlData> bar(FindChild(inid::kWidgetVerticalBar), ICounterControlData::kDefaultIID);
    return bar ? kRowHeight * bar->GetValue() : 0.0;
}

int32_t InTreeCtrlDataProvider::GetRowNode(int32_t row) {
    return m_tree->GetRowKey(row);
}

// An index out of range answers the root's key 0, which no selected node has.
int32_t InTreeCtrlDataProvider::GetSelectedNode(int32_t index) {
    return index >= 0 && index < m_selection.GetCount() ? m_selection.GetAt(index) : 0;
}

void InTreeCtrlDataProvider::InvalidateNode(int32_t key) {
    const int32_t row = m_tree->GetRowOfKey(key);
    if (row >= 0)
        InvalidateRows(row, 1);
}

void InTreeCtrlDataProvider::SelectNode(int32_t key, int32_t select, int32_t notify) {
    bool changed = false;
    if (select && m_selection.Find(key) < 0) {
        changed = m_selection.Add(key) == 0;
    } else if (!select && m_selection.Find(key) >= 0) {
        m_selection.RemoveAt(m_selection.Find(key));
        changed = true;
    }
    if (changed && notify)
        Notify(kSelectionChanged);
    InvalidateNode(key);
}

void InTreeCtrlDataProvider::ClearNodeSelection(int32_t notify) {
    if (m_selection.GetCount() == 0)
        return;
    m_selection.FreeBlock();
    if (notify)
        Notify(kSelectionChanged);
    InvalidateArea();
}

void InTreeCtrlDataProvider::SetVerticalScrollPosition(int32_t row) {
    InterfacePtr<ICounterControlData> bar(FindChild(inid::kWidgetVerticalBar), ICounterControlData::kDefaultIID);
    if (!bar)
        return;
    row = TreeClampToBar(*bar, row);
    if (row != bar->GetValue())
        bar->SetValue(row, 1, 1);
}

int32_t InTreeCtrlDataProvider::ScrollBarBy(WidgetID id, double delta) {
    InterfacePtr<ICounterControlData> bar(FindChild(id), ICounterControlData::kDefaultIID);
    if (!bar)
        return 0;
    const int32_t current = bar->GetValue();
    const int32_t next = TreeClampToBar(*bar, current + int32_t(std::trunc(delta)));
    if (next != current)
        bar->SetValue(next, 1, 1);
    return current - next;
}

int32_t InTreeCtrlDataProvider::ScrollVerticallyBy(double delta) {
    return ScrollBarBy(inid::kWidgetVerticalBar, delta);
}

int32_t InTreeCtrlDataProvider::ScrollHorizontallyBy(double delta) {
    return ScrollBarBy(inid::kWidgetHorizontalBar, delta);
}

void InTreeCtrlDataProvider::ScrollToNode(int32_t key) {
    const int32_t r = m_tree->GetRowOfKey(key);
    InterfacePtr<ICounterControlData> bar(FindChild(inid::kWidgetVerticalBar), ICounterControlData::kDefaultIID);
    if (r < 0 || !bar)
        return;
    const int32_t n = GetRowCount(), m = bar->GetMaximum();
    if (m - n + r > 0)
        SetVerticalScrollPosition(m - n + r);
    else if (bar->GetValue() != 0)
        SetVerticalScrollPosition(0);
}

// Every controller that differs from the tree's own is attached; the selection of the former one
// does not carry over.
void InTreeCtrlDataProvider::SetController(ZTTreeLB2Controller *controller) {
    if (controller == m_controller)
        return;
    m_controller = controller;
    if (controller != m_tree->GetController()) {
        m_selection.FreeBlock();
        InterfacePtr<IInCustomCtrlDataProvider> link(FindChild(inid::kWidgetDrawingArea),
                                                     IInCustomCtrlDataProvider::kDefaultIID);
        if (link)
            link->SetProviderLink(controller ? IInTreeCtrlDataProvider::kDefaultIID : kInvalidInterfaceID);
        m_tree->SetController(controller);
    }
    SetAttached(1);
    Relayout();
}

void InTreeCtrlDataProvider::SetHotNode(int32_t key) {
    if (key == m_hotNode)
        return;
    InvalidateNode(m_hotNode);
    m_hotTop = 0;
    m_hotHeight = 0;
    const int32_t row = m_tree->GetRowOfKey(key);
    IControlView *area = FindChild(inid::kWidgetDrawingArea);
    double top = 0, height = 0;
    // In window coordinates, as the feedback frame is.
    if (row >= 0 && area) {
        ZTDiscard(GetRowExtent(row, 0, top, height), "it cannot fail; without an area the extent is empty");
        m_hotTop = area->GetBBox().Top() + top;
        m_hotHeight = height;
    }
    m_hotNode = key;
    InvalidateNode(key);
}

void InTreeCtrlDataProvider::DrawFeedback(InCustomGraphicsPort &port, const PMRect &frame) {
    const bool light = m_tree->GetRowOfKey(m_hotNode) >= 0 && IsNodeSelected(m_hotNode);
    const InRGBColor colour = light ? InRGBColor{1, 1, 1} : InRGBColor{0, 0, 0};
    // The port's current line width: every frame it strokes leaves it at 1.
    port.FrameRect(colour, PMRect(frame.Left() + 2, m_hotTop + 2, frame.Right() - 2, m_hotTop + m_hotHeight - 2), 1, 0);
}

#define TREE_OPTION(Name)                                                                                              \
    void InTreeCtrlDataProvider::Set##Name(int32_t flag) {                                                             \
        m_tree->Set##Name(flag);                                                                                       \
    }                                                                                                                  \
    int32_t InTreeCtrlDataProvider::Get##Name() {                                                                      \
        return m_tree->Get##Name();                                                                                    \
    }
TREE_OPTION(AllowWithAncestors)
TREE_OPTION(AllowWithDescendants)
TREE_OPTION(AllowAnyParent)
TREE_OPTION(MultiSelect)
TREE_OPTION(SelectionEnabled)
TREE_OPTION(ClearOnEmptyClick)
TREE_OPTION(SpareOption)
#undef TREE_OPTION

void InTreeCtrlDataProvider::Relayout() {
    if (!IsAttached())
        return;
    InterfacePtr<IControlView> own(this, IControlView::kDefaultIID);
    if (own)
        Layout(own->GetFrame());
    InvalidateArea();
}

void InTreeCtrlDataProvider::Layout(const PMRect &frame) {
    const double t = kBarSize, w = frame.Width(), h = frame.Height();
    IControlView *area = FindChild(inid::kWidgetDrawingArea);
    IControlView *vertical = FindChild(inid::kWidgetVerticalBar);
    IControlView *horizontal = FindChild(inid::kWidgetHorizontalBar);
    const PMRect areaRect(0, 0, w - t, h - t);
    if (area && !TreeSameRect(area->GetFrame(), areaRect))
        area->SetFrame(areaRect, 1);
    if (vertical)
        vertical->SetFrame(PMRect(w - t, 0, w, h - t), 1);
    if (horizontal)
        horizontal->SetFrame(PMRect(0, h - t, w - t, h), 1);

    double width = areaRect.Width();
    for (int32_t r = 0; r < GetRowCount(); ++r) {
        const int32_t key = m_tree->GetRowKey(r);
        const ZTWString text = m_tree->GetNodeText(key);
        if (text.IsEmpty())
            continue;
        const double x = areaRect.Left() + (m_tree->ShowsExpander(key) ? 18 : 0) + 9.0 * m_tree->GetLevel(key);
        const InterfaceFontInfo font(PMString("Tahoma"), 10, IsNodeSelected(key) ? 1 : 0);
        const double textWidth = StringUtils::PMMeasureString(nullptr, InTextUtils::ToPMString(text), font, 1).X();
        if (x + textWidth - width > kTreeTolerance)
            width = x + textWidth;
    }
    m_columnWidth = width;
    m_totalWidth = width;
    SetScrollBarRange(vertical, GetRowCount(), CountFittingRows(areaRect));
    SetScrollBarRange(horizontal, int32_t(m_totalWidth), int32_t(areaRect.Width()));
}

void InTreeCtrlDataProvider::DrawCell(InCustomGraphicsPort &port, int32_t row, int32_t, const PMRect &c,
                                      const PMRect &visible) {
    const int32_t key = GetRowNode(row);
    const bool selected = IsNodeSelected(key) != 0;
    InRGBColor text{0, 0, 0};
    InterfacePtr<IInterfaceColors> colours(GetExecutionContextSession(), IInterfaceColors::kDefaultIID);
    if (colours && selected) {
        InRGBColor fill;
        colours->GetRGBColor(16, fill.red, fill.green, fill.blue);
        port.FillRect(fill, visible);
        colours->GetRGBColor(17, text.red, text.green, text.blue);
    } else {
        InCustomGraphicsPort::GetUIColor(3, text);
    }
    const int32_t level = m_tree->GetLevel(key);
    PMRect r(c.Left() + 2 + 8.0 * level, c.Top() + 2, c.Right() - 2, c.Bottom() - 2);
    const PMRect icon(r.Left() + 8.0 * level, c.Top(), r.Left() + 8.0 * level + 16, c.Bottom());
    const PMRect textBox(icon.Right() + 4, r.Top(), r.Right(), r.Bottom());

    const ZTWString name = m_tree->GetNodeText(key);
    if (!name.IsEmpty()) {
        const double x = std::trunc(textBox.Left()), y = std::trunc(textBox.Top());
        const double tw = std::trunc(textBox.Width()), th = std::trunc(textBox.Height());
        port.SetColor(text);
        IxWStringRenderImpl(name, 1, 0, 3, 0).Render(int32_t(x), int32_t(y), int32_t(tw), int32_t(th), &port);
    }
    if (m_tree->ShowsExpander(key)) {
        const double at = c.Left() + 8 + 16.0 * (level - 1) + 2;
        ExpanderIcon(m_tree->IsExpanded(key) != 0).Draw(port.m_viewPort, ToSys(PMRect(at, r.Top(), at, r.Bottom())));
    }
    const _InTreeNode *node = m_tree->FindNode(key);
    if (node && !node->GetIcon().IsEmpty()) {
        const PMRect box(icon.Left(), c.Top() + 2, icon.Right(), c.Top() + 2 + 16);
        IZentBitmap *image = node->GetIcon().GetImage();
        if (image && image->IsValid() && box.Width() >= 1 && box.Height() >= 1) {
            // The node's icon is brought to the box once, then drawn at its own size.
            const int32_t width = int32_t(box.Width()), height = int32_t(box.Height());
            int32_t w = 0, h = 0;
            image->GetSize(w, h);
            if (w != width || h != height)
                ZTDiscard(image->Resize(width, height), "an icon that cannot be resized is drawn scaled to its box");
            port.DrawBitmap(box, node->GetIcon(), 1);
        }
    }
}

bool InTreeCtrlDataProvider::MayJoin(int32_t key, const ZTKeyArr &against, bool) {
    for (int32_t i = 0; i < against.GetCount(); ++i) {
        const int32_t s = against.GetAt(i);
        if (!m_tree->GetAllowWithAncestors() && m_tree->IsDescendantOf(key, s))
            return false;
        if (!m_tree->GetAllowWithDescendants() && m_tree->IsDescendantOf(s, key))
            return false;
    }
    // Without any parent allowed, a node joins only nodes under its own parent.
    if (!m_tree->GetAllowAnyParent())
        for (int32_t i = 0; i < m_selection.GetCount(); ++i)
            if (m_tree->GetParent(m_selection.GetAt(i)) != m_tree->GetParent(key))
                return false;
    return true;
}

int16_t InTreeCtrlDataProvider::PressInCell(IEvent *e, int32_t row, const PMRect &r, const PMPoint &p) {
    const int32_t m = e ? e->GetModifiers() : 0;
    const bool extend = (m & (0x01 | 0x10)) != 0, toggle = (m & (0x08 | 0x20)) != 0;
    const int32_t key = GetRowNode(row);
    if (key <= 0)
        return 0;
    const int32_t level = m_tree->GetLevel(key);
    if (p.X() > r.Left() + 16.0 * (level - 1) + kTreeTolerance && p.X() < r.Left() + 16.0 * level - kTreeTolerance &&
        m_tree->ShowsExpander(key)) {
        if (m_tree->IsExpanded(key)) {
            m_tree->CollapseNode(key);
            Notify(kNodeCollapsed);
        } else {
            m_tree->ExpandNode(key);
            Notify(kNodeExpanded);
        }
    }
    if (!m_tree->GetSelectionEnabled())
        return 0;
    if (!m_tree->GetMultiSelect() || (!extend && !toggle)) {
        if (!IsNodeSelected(key)) {
            ClearNodeSelection(0);
            SelectNode(key, 1, 1);
        }
        return 0;
    }
    if (toggle) {
        if (IsNodeSelected(key)) {
            SelectNode(key, 0, 1);
            return 1;
        }
        if (!MayJoin(key, m_selection, true))
            return 0;
        SelectNode(key, 1, 1);
        return 1;
    }
    if (m_selection.GetCount() == 0) {
        SelectNode(key, 1, 1);
        return 1;
    }
    const int32_t anchor = m_selection.GetAt(0);
    ZTKeyArr anchorOnly;
    (void)anchorOnly.Add(anchor);
    if (!MayJoin(key, anchorOnly, false))
        return 0;
    const int32_t a = m_tree->GetRowOfKey(anchor);
    int32_t from = row, to = row;
    if (a >= 0 && row < a)
        to = a - 1;
    else if (a >= 0)
        from = a + 1;
    ZTKeyArr others(m_selection);
    for (int32_t i = 0; i < others.GetCount(); ++i)
        if (others.GetAt(i) != anchor)
            SelectNode(others.GetAt(i), 0, 0);
    // On the anchor's own row the range is empty; when others went, the listeners still hear of
    // it, or they would keep acting on the old range.
    if (from > to && others.GetCount() > 1)
        Notify(kSelectionChanged);
    for (int32_t i = from; i <= to; ++i)
        SelectNode(GetRowNode(i), 1, i == to ? 1 : 0);
    return 1;
}

int16_t InTreeCtrlDataProvider::OnLButtonDown(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                                              int32_t part) {
    if (part == 6)
        return PressInCell(e, row, r, p);
    if ((part == 7 && row != -1 && column != -1) || part == 2) {
        m_mouseHandled = 1;
        return 0;
    }
    if (part == 7) {
        int16_t result = 0;
        if (!m_mouseHandled && m_tree->GetClearOnEmptyClick()) {
            ZTKeyArr keys(m_selection);
            for (int32_t i = 0; i < keys.GetCount(); ++i)
                SelectNode(keys.GetAt(i), 0, i + 1 == keys.GetCount() ? 1 : 0);
            result = 1;
        }
        m_mouseHandled = 0;
        return result;
    }
    if (part == 0 && (!e || e->GetModifiers() == 0))
        m_lastMousePoint = p;
    return 0;
}

int16_t InTreeCtrlDataProvider::OnDoubleClick(IEvent *, int32_t row, int32_t, const PMRect &, const PMPoint &,
                                              int32_t part) {
    if (part != 6)
        return 0;
    int16_t result = 0;
    const int32_t key = GetRowNode(row);
    if (key > 0) {
        if (m_tree->IsExpanded(key)) {
            m_tree->CollapseNode(key);
            Notify(kNodeCollapsed);
        } else {
            m_tree->ExpandNode(key);
            Notify(kNodeExpanded);
        }
        if (!IsNodeSelected(key)) {
            if (m_selection.GetCount() > 0)
                SelectNode(m_selection.GetAt(0), 0, 0);
            SelectNode(key, 1, 1);
            result = 1;
        }
    }
    Notify(kDoubleClicked);
    return result;
}

int16_t InTreeCtrlDataProvider::OnMouseWheel(IEvent *e, int32_t, int32_t, const PMRect &, const PMPoint &, int32_t) {
    if (!e)
        return 0;
    double d = e->GetWheelDelta();
    if (std::fabs(d) < 1e-8)
        return 0;
    if (!e->GetDoNotDivide())
        d /= 3;
    (void)ScrollVerticallyBy(-d);
    return 1;
}
