// What the selection dialogs' tests do as the user: the open dialog shown on the screen, rows of
// its list boxes and nodes of its trees clicked, Ctrl-clicked and double-clicked with the mouse,
// and what the lists and trees show read back.
#pragma once

#include "base/core/list/MCDataBas2.h"
#include "host/ui/custom/IInCreateData.h"
#include "host/ui/imagelist/IInImageListDataProvider.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "host/ui/tree/IInTreeCtrlDataProvider.h"
#include "host/ui/tree/InTreeCtrlDataProvider.h"
#include "host/ui/tree/_InTreeLB.h"
#include "tests/app/ui/UiDialogHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace selectionuser {

using Keys = std::vector<int32_t>;
using Texts = std::vector<std::u16string>;

inline Keys KeysOf(const ZTKeyArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}
inline ZTKeyArr KeyArr(const Keys &keys) {
    ZTKeyArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(key), 0);
    return out;
}
inline std::u16string Str(const ZTWString &text) {
    return std::u16string(text.GetText(), size_t(text.GetLength()));
}

inline _InTreeLB *TreeOf(IWindow *window, WidgetID tree) {
    InterfacePtr<IInTreeCtrlDataProvider> p(dialoghost::Widget(window, tree), IInTreeCtrlDataProvider::kDefaultIID);
    auto *provider = dynamic_cast<InTreeCtrlDataProvider *>(p.get());
    return provider ? provider->GetTree() : nullptr;
}
// What the user does to the open dialog's lists, trees and thumbnails, sent as the host's widgets
// send it: a click selects the row alone, a Ctrl-click adds it, a double click selects it and
// reports the double click; a click on a node's expander opens it and selects the node. The
// headless host makes a dialog's widgets before it puts them into their panels, so the custom
// controls make their inner widgets (drawing area, bars, row count) here first.
class Screen {
public:
    Screen(IWindow *window, std::initializer_list<WidgetID> controls) : m_window(window) {
        for (WidgetID id : controls) {
            InterfacePtr<IInCreateData> create(dialoghost::Widget(window, id), IInCreateData::kDefaultIID);
            EXPECT_TRUE(create && create->CreateWidgets() == 0) << id;
            // A list box lays its rows and their count out again over the new widgets.
            InterfacePtr<IInListBoxDataProvider> list(dialoghost::Widget(window, id),
                                                      IInListBoxDataProvider::kDefaultIID);
            if (list && list->GetListData()) {
                list->SetListData(list->GetListData());
                list->GetListData()->RedrawView();
            }
        }
    }

    void ClickRow(WidgetID list, int32_t row) {
        InterfacePtr<IInListBoxDataProvider> p = List(list);
        ASSERT_TRUE(p) << list;
        p->ClearSelection(0);
        p->SelectRow(row, 0, 1, 1);
    }
    void CtrlClickRow(WidgetID list, int32_t row) {
        InterfacePtr<IInListBoxDataProvider> p = List(list);
        ASSERT_TRUE(p) << list;
        p->SelectRow(row, 0, 1, 1);
    }
    void DoubleClickRow(WidgetID list, int32_t row) {
        ClickRow(list, row);
        dialoghost::Send(m_window, list, IInListBoxDataProvider::kDoubleClicked, IInListBoxDataProvider::kDefaultIID);
    }

    // Rows of a tree count its visible nodes from the top.
    void ClickNode(WidgetID tree, int32_t row) {
        InterfacePtr<IInTreeCtrlDataProvider> p = Tree(tree);
        _InTreeLB *t = TreeOf(m_window, tree);
        ASSERT_TRUE(p && t) << tree;
        ASSERT_LT(row, t->GetRowCount()) << tree;
        for (int32_t i = p->GetSelectedNodeCount() - 1; i >= 0; --i)
            p->SelectNode(p->GetSelectedNode(i), 0, 0);
        p->SelectNode(t->GetRowKey(row), 1, 1);
    }
    void CtrlClickNode(WidgetID tree, int32_t row) {
        InterfacePtr<IInTreeCtrlDataProvider> p = Tree(tree);
        _InTreeLB *t = TreeOf(m_window, tree);
        ASSERT_TRUE(p && t) << tree;
        ASSERT_LT(row, t->GetRowCount()) << tree;
        p->SelectNode(t->GetRowKey(row), 1, 1);
    }
    void ClickExpander(WidgetID tree, int32_t row) {
        _InTreeLB *t = TreeOf(m_window, tree);
        ASSERT_TRUE(t) << tree;
        ASSERT_LT(row, t->GetRowCount()) << tree;
        const int32_t node = t->GetRowKey(row);
        if (t->IsExpanded(node))
            t->CollapseNode(node);
        else
            t->ExpandNode(node);
        ClickNode(tree, row);
    }
    void DoubleClickNode(WidgetID tree, int32_t row) {
        ClickNode(tree, row);
        dialoghost::Send(m_window, tree, IInTreeCtrlDataProvider::kDoubleClicked, IInTreeCtrlDataProvider::kDefaultIID);
    }

    void ClickImage(WidgetID images, int32_t index) {
        InterfacePtr<IInImageListDataProvider> p = Images(images);
        ASSERT_TRUE(p) << images;
        p->ClearItemSelection(0);
        p->SetItemSelected(index, 1, 1);
    }
    void CtrlClickImage(WidgetID images, int32_t index) {
        InterfacePtr<IInImageListDataProvider> p = Images(images);
        ASSERT_TRUE(p) << images;
        p->SetItemSelected(index, 1, 1);
    }

private:
    InterfacePtr<IInListBoxDataProvider> List(WidgetID id) const {
        return InterfacePtr<IInListBoxDataProvider>(dialoghost::Widget(m_window, id),
                                                    IInListBoxDataProvider::kDefaultIID);
    }
    InterfacePtr<IInTreeCtrlDataProvider> Tree(WidgetID id) const {
        return InterfacePtr<IInTreeCtrlDataProvider>(dialoghost::Widget(m_window, id),
                                                     IInTreeCtrlDataProvider::kDefaultIID);
    }
    InterfacePtr<IInImageListDataProvider> Images(WidgetID id) const {
        return InterfacePtr<IInImageListDataProvider>(dialoghost::Widget(m_window, id),
                                                      IInImageListDataProvider::kDefaultIID);
    }

    IWindow *m_window;
};

inline InterfacePtr<IInListBoxDataProvider> ListOf(IWindow *window, WidgetID list) {
    return InterfacePtr<IInListBoxDataProvider>(dialoghost::Widget(window, list), IInListBoxDataProvider::kDefaultIID);
}
// The texts of the list's first column, row by row.
inline Texts Rows(IWindow *window, WidgetID list) {
    Texts out;
    InterfacePtr<IInListBoxDataProvider> p = ListOf(window, list);
    MCDataBas2 *model = p ? p->GetListData() : nullptr;
    if (!model)
        return out;
    for (int32_t r = 0; r < model->GetRowCount(); ++r)
        out.push_back(Str(model->GetCellText(model->GetColumnIdAt(0), model->GetRowKey(r))));
    return out;
}
// The rows' texts in the column of the id, in row order.
inline Texts Rows(IWindow *window, WidgetID list, int32_t columnId) {
    Texts out;
    InterfacePtr<IInListBoxDataProvider> p = ListOf(window, list);
    MCDataBas2 *model = p ? p->GetListData() : nullptr;
    for (int32_t r = 0; model && r < model->GetRowCount(); ++r)
        out.push_back(Str(model->GetCellText(columnId, model->GetRowKey(r))));
    return out;
}
// The selected rows' texts, in row order.
inline Texts SelectedRows(IWindow *window, WidgetID list) {
    Texts out;
    InterfacePtr<IInListBoxDataProvider> p = ListOf(window, list);
    MCDataBas2 *model = p ? p->GetListData() : nullptr;
    if (!model)
        return out;
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < p->GetSelectedCount(0); ++i)
        rows.push_back(p->GetSelectedRow(i, 0));
    std::sort(rows.begin(), rows.end());
    for (int32_t r : rows)
        out.push_back(Str(model->GetCellText(model->GetColumnIdAt(0), model->GetRowKey(r))));
    return out;
}

// The visible rows of a tree, sub-nodes indented by two blanks.
inline Texts TreeRows(IWindow *window, WidgetID tree) {
    Texts out;
    _InTreeLB *t = TreeOf(window, tree);
    if (!t)
        return out;
    for (int32_t r = 0; r < t->GetRowCount(); ++r) {
        const int32_t node = t->GetRowKey(r);
        out.push_back(std::u16string(size_t(2 * (t->GetLevel(node) - 1)), u' ') + Str(t->GetNodeText(node)));
    }
    return out;
}

// Where a selection's list sits below its info line, and the list's size once the user has made
// the window 600 x 500. The caller starts infoShown at the opposite of what it expects, so a step
// that never ran cannot pass.
struct ListPlacement {
    bool infoShown = false;
    PMRect list;
    PMRect resized;
};
inline void PlaceList(IWindow *window, WidgetID list, WidgetID info, ListPlacement &placement) {
    placement.list = uidialoghost::Frame(window, list);
    placement.infoShown = uidialoghost::Shown(window, info);
    EXPECT_TRUE(hostsim::user::Resize(window, 600, 500));
    const PMRect after = uidialoghost::Frame(window, list);
    placement.resized = PMRect(0, 0, after.Width(), after.Height());
}

} // namespace selectionuser
