/*
 * Builds the table of routines through which the framework works a control by its IxControlImpl
 * pointer alone. IxControlImplRoutines fills an IxControlHost with Create, the two text functions
 * and lambdas without captures, partly through four helpers, and returns it by value. Calls that
 * the base class declares go straight to it; calls meant for certain kinds go through As and do
 * nothing, or answer a fixed fallback, when the pointer is of another kind. The table keeps no
 * control state of its own: what a call changes lives in the implementation. create comes first,
 * and destroy ends the life of the pointer it returned.
 */
#include "host/ui/controls/IxControlImplRoutines.h"

#include <new>

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "host/ui/controls/IxButtonImpl.h"
#include "host/ui/controls/IxCheckBoxImpl.h"
#include "host/ui/controls/IxEditImpl.h"
#include "host/ui/controls/IxImageButtonImpl.h"
#include "host/ui/controls/IxImageListImpl.h"
#include "host/ui/controls/IxImageViewImpl.h"
#include "host/ui/controls/IxListBoxImpl.h"
#include "host/ui/controls/IxPWEditImpl.h"
#include "host/ui/controls/IxPopupImpl.h"
#include "host/ui/controls/IxPrimitiveViewImpl.h"
#include "host/ui/controls/IxRadioGroupImpl.h"
#include "host/ui/controls/IxRiderImpl.h"
#include "host/ui/controls/IxSplitBarImpl.h"
#include "host/ui/controls/IxStaticTextImpl.h"
#include "host/ui/controls/IxTreeCtrlImpl.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxImageView.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPWEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxPrimitiveView.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"

namespace {

// kind has to name the true class of control: static_cast converts the pointer without a check, so
// kIxEdit passed with an IxButton compiles and then has undefined behaviour. Null comes back for
// an unlisted kind and also when memory runs out, since the nothrow new does not throw; the caller
// cannot tell the two apart and has to test the result. The object belongs to the caller, who
// gives it back through destroy.
IxControlImpl *Create(IxControl *control, int32_t kind) {
    switch (kind) {
    case kIxButton:
        return new (std::nothrow) IxButtonImpl(static_cast<IxButton *>(control));
    case kIxCheckBox:
        return new (std::nothrow) IxCheckBoxImpl(static_cast<IxCheckBox *>(control));
    case kIxEdit:
        return new (std::nothrow) IxEditImpl(static_cast<IxEdit *>(control));
    case kIxPWEdit:
        return new (std::nothrow) IxPWEditImpl(static_cast<IxPWEdit *>(control));
    case kIxStaticText:
        return new (std::nothrow) IxStaticTextImpl(static_cast<IxStaticText *>(control));
    case kIxRadioGroup:
        return new (std::nothrow) IxRadioGroupImpl(static_cast<IxRadioGroup *>(control));
    case kIxPopup:
        return new (std::nothrow) IxPopupImpl(static_cast<IxPopup *>(control));
    case kIxRider:
        return new (std::nothrow) IxRiderImpl(static_cast<IxRider *>(control));
    case kIxImageButton:
        return new (std::nothrow) IxImageButtonImpl(static_cast<IxImageButton *>(control));
    case kIxSplitBar:
        return new (std::nothrow) IxSplitBarImpl(static_cast<IxSplitBar *>(control));
    case kIxListBox:
        return new (std::nothrow) IxListBoxImpl(static_cast<IxListBox *>(control));
    case kIxImageList:
        return new (std::nothrow) IxImageListImpl(static_cast<IxImageList *>(control));
    case kIxTreeCtrl:
        return new (std::nothrow) IxTreeCtrlImpl(static_cast<IxTreeCtrl *>(control));
    case kIxPrimitiveView:
        return new (std::nothrow) IxPrimitiveViewImpl(static_cast<IxPrimitiveView *>(control));
    case kIxImageView:
        return new (std::nothrow) IxImageViewImpl(static_cast<IxImageView *>(control));
    // A new kind of control needs its own case above, else its creation ends here with null and no
    // other sign.
    default:
        return nullptr;
    }
}

// The implementation as its concrete class, or null when it is another kind.
template <class Impl> Impl *As(IxControlImpl *impl) {
    // The class is tested at run time on every call. dynamic_cast answers null for a null impl as
    // well, so forwards built on As bear a null pointer, while the table's base-class entries call
    // through it untested. It also matches classes derived from Impl.
    return dynamic_cast<Impl *>(impl);
}

// The first matching class answers. out is written only in a branch: when no class matches, it
// keeps what the caller had in it, so a caller that reuses a string has to clear it beforehand.
void GetText(IxControlImpl *impl, ZTWString &out) {
    if (auto *button = As<IxButtonImpl>(impl))
        button->GetText(out);
    else if (auto *check = As<IxCheckBoxImpl>(impl))
        check->GetText(out);
    else if (auto *edit = As<IxEditImpl>(impl))
        edit->GetText(out);
    else if (auto *password = As<IxPWEditImpl>(impl))
        password->GetText(out);
    else if (auto *label = As<IxStaticTextImpl>(impl))
        label->GetText(out);
}

// Follows GetText class for class, so that what can be set can also be read; a class added to one
// chain belongs in the other too. Without a match the text is dropped silently. Picture buttons
// have no branch of their own in either chain; they get their text by id through setTextId.
void SetText(IxControlImpl *impl, const ZTWString &text) {
    if (auto *button = As<IxButtonImpl>(impl))
        button->SetText(text);
    else if (auto *check = As<IxCheckBoxImpl>(impl))
        check->SetText(text);
    else if (auto *edit = As<IxEditImpl>(impl))
        edit->SetText(text);
    else if (auto *password = As<IxPWEditImpl>(impl))
        password->SetText(text);
    else if (auto *label = As<IxStaticTextImpl>(impl))
        label->SetText(text);
}

// The list box's forwarding, each to the implementation when it is a list box's.
void ListBoxRoutines(IxControlHost &h) {
    // Only the pointer is passed on; this level neither copies nor frees the model.
    h.setListData = [](IxControlImpl *impl, MCDataBas2 *model) {
        if (auto *list = As<IxListBoxImpl>(impl))
            list->SetListData(model);
    };
    // Null has two meanings: impl is no list box, or the list box itself returned null.
    h.getListData = [](IxControlImpl *impl) -> MCDataBas2 * {
        auto *list = As<IxListBoxImpl>(impl);
        return list ? list->GetListData() : nullptr;
    };
    // With the fallback 0, a loop from 0 up to this count runs no round, so getSelectedRowAt is
    // not reached for a control of another kind.
    h.getSelectedCount = [](IxControlImpl *impl) {
        auto *list = As<IxListBoxImpl>(impl);
        return list ? list->GetSelectedCount() : 0;
    };
    // The fallback is -1 because 0 could be taken for a real row. The index goes on unchecked.
    h.getSelectedRowAt = [](IxControlImpl *impl, int32_t index) {
        auto *list = As<IxListBoxImpl>(impl);
        return list ? list->GetSelectedRowAt(index) : -1;
    };
    // For another kind rows is not emptied: entries from an earlier call stay in it.
    h.getSelectedRows = [](IxControlImpl *impl, ZTKeyArr &rows) {
        if (auto *list = As<IxListBoxImpl>(impl))
            list->GetSelectedRows(rows);
    };
    // When the fallback 0 is returned, row and column have not been written, so the caller has to
    // initialise them or test the result before reading them.
    h.getCurrentCell = [](IxControlImpl *impl, int32_t &row, int32_t &column) {
        auto *list = As<IxListBoxImpl>(impl);
        return list ? list->GetCurrentCell(row, column) : 0;
    };
    h.selectRow = [](IxControlImpl *impl, int32_t row, int32_t select) {
        if (auto *list = As<IxListBoxImpl>(impl))
            list->SelectRow(row, select);
    };
    h.setSelectedRows = [](IxControlImpl *impl, const ZTKeyArr &rows) {
        if (auto *list = As<IxListBoxImpl>(impl))
            list->SetSelectedRows(rows);
    };
    // Three entries have similar names: this one serves list boxes, selectAllItems image lists and
    // selectAll edit fields. The wrong one compiles, since all take an IxControlImpl, and then
    // does nothing on a control of another kind.
    h.selectAllRows = [](IxControlImpl *impl, int32_t select) {
        if (auto *list = As<IxListBoxImpl>(impl))
            list->SelectAll(select);
    };
    // The coordinates stay double up to the list box; nothing is rounded here.
    h.getRowAtPoint = [](IxControlImpl *impl, double x, double y, int32_t raw) {
        auto *list = As<IxListBoxImpl>(impl);
        return list ? list->GetRowAtPoint(x, y, raw) : -1;
    };
    h.getDropRow = [](IxControlImpl *impl) {
        auto *list = As<IxListBoxImpl>(impl);
        return list ? list->GetDropRow() : -1;
    };
    h.setDropRow = [](IxControlImpl *impl, int32_t row, int16_t on) {
        if (auto *list = As<IxListBoxImpl>(impl))
            list->SetDropRow(row, on);
    };
    h.setSelectable = [](IxControlImpl *impl, int32_t flag) {
        if (auto *list = As<IxListBoxImpl>(impl))
            list->SetSelectable(flag);
    };
    h.setClearOnEmptyClick = [](IxControlImpl *impl, int32_t flag) {
        if (auto *list = As<IxListBoxImpl>(impl))
            list->SetClearOnEmptyClick(flag);
    };
    h.setRowHeight = [](IxControlImpl *impl, int32_t points) {
        if (auto *list = As<IxListBoxImpl>(impl))
            list->SetRowHeight(points);
    };
    // 0 is the answer for another kind, so code that divides by the height has to test it first.
    h.getFirstRowHeight = [](IxControlImpl *impl) {
        auto *list = As<IxListBoxImpl>(impl);
        return list ? list->GetFirstRowHeight() : 0;
    };
    h.setDisplayParams = [](IxControlImpl *impl, int32_t singular, int32_t plural) {
        if (auto *list = As<IxListBoxImpl>(impl))
            list->SetDisplayParams(singular, plural);
    };
    h.setListOption = [](IxControlImpl *impl, int32_t option) {
        if (auto *list = As<IxListBoxImpl>(impl))
            list->SetOption(option);
    };
    // A 0 from another kind looks the same as a list box whose option is 0.
    h.getListOption = [](IxControlImpl *impl) {
        auto *list = As<IxListBoxImpl>(impl);
        return list ? list->GetOption() : 0;
    };
}

// The tree's forwarding, each to the implementation when it is a tree's.
void TreeRoutines(IxControlHost &h) {
    // The controller is neither copied nor deleted here, whichever kind impl is.
    h.setTreeController = [](IxControlImpl *impl, ZTTreeLB2Controller *controller) {
        if (auto *tree = As<IxTreeCtrlImpl>(impl))
            tree->SetController(controller);
    };
    // As with getSelectedRows, keys is left as it was when impl is no tree.
    h.getSelectedNodes = [](IxControlImpl *impl, ZTKeyArr &keys) {
        if (auto *tree = As<IxTreeCtrlImpl>(impl))
            tree->GetSelectedNodes(keys);
    };
    h.setSelectedNodes = [](IxControlImpl *impl, const ZTKeyArr &keys) {
        if (auto *tree = As<IxTreeCtrlImpl>(impl))
            tree->SetSelectedNodes(keys);
    };
    // The fallback lies in the range of the keys: a node with the key -1 could not be told from a
    // control of another kind.
    h.getNodeAtPoint = [](IxControlImpl *impl, double x, double y) {
        auto *tree = As<IxTreeCtrlImpl>(impl);
        return tree ? tree->GetNodeAtPoint(x, y) : -1;
    };
    h.getDropNode = [](IxControlImpl *impl) {
        auto *tree = As<IxTreeCtrlImpl>(impl);
        return tree ? tree->GetDropNode() : -1;
    };
    // Takes only a key; setDropRow and setDropItem have an on flag besides.
    h.setDropNode = [](IxControlImpl *impl, int32_t key) {
        if (auto *tree = As<IxTreeCtrlImpl>(impl))
            tree->SetDropNode(key);
    };
    h.setTreeOption = [](IxControlImpl *impl, int32_t option, int32_t flag) {
        if (auto *tree = As<IxTreeCtrlImpl>(impl))
            tree->SetOption(option, flag);
    };
}

// The image list's forwarding, each to the implementation when it is an image list's.
void ImageListRoutines(IxControlHost &h) {
    h.setImageData = [](IxControlImpl *impl, ZTImageListData *data) {
        if (auto *list = As<IxImageListImpl>(impl))
            list->SetData(data);
    };
    h.getImageData = [](IxControlImpl *impl) -> ZTImageListData * {
        auto *list = As<IxImageListImpl>(impl);
        return list ? list->GetData() : nullptr;
    };
    // Separate from getSelectedCount, which asks for a list box and answers 0 otherwise. Mixing up
    // the two raises no error; the selection merely seems empty.
    h.getSelectedItemCount = [](IxControlImpl *impl) {
        auto *list = As<IxImageListImpl>(impl);
        return list ? list->GetSelectedCount() : 0;
    };
    h.getSelectedItemAt = [](IxControlImpl *impl, int32_t index) {
        auto *list = As<IxImageListImpl>(impl);
        return list ? list->GetSelectedItemAt(index) : -1;
    };
    h.selectAllItems = [](IxControlImpl *impl, int32_t select) {
        if (auto *list = As<IxImageListImpl>(impl))
            list->SelectAll(select);
    };
    h.getItemAtPoint = [](IxControlImpl *impl, double x, double y) {
        auto *list = As<IxImageListImpl>(impl);
        return list ? list->GetItemAtPoint(x, y) : -1;
    };
    h.getDropItem = [](IxControlImpl *impl) {
        auto *list = As<IxImageListImpl>(impl);
        return list ? list->GetDropItem() : -1;
    };
    // The return type is written out because the conditional mixes a 16-bit mark with the int 0
    // and would otherwise make the lambda return int.
    h.getDropMark = [](IxControlImpl *impl) -> int16_t {
        auto *list = As<IxImageListImpl>(impl);
        return list ? list->GetDropMark() : 0;
    };
    h.setDropItem = [](IxControlImpl *impl, int32_t item, int16_t on) {
        if (auto *list = As<IxImageListImpl>(impl))
            list->SetDropItem(item, on);
    };
}

// The image view's forwarding, each to the implementation when it is an image view's.
void ImageViewRoutines(IxControlHost &h) {
    h.setImageId = [](IxControlImpl *impl, int32_t id) {
        if (auto *view = As<IxImageViewImpl>(impl))
            view->SetImageId(id);
    };
    h.setImage = [](IxControlImpl *impl, const ZTBitMapRef &bitmap) {
        if (auto *view = As<IxImageViewImpl>(impl))
            view->SetImage(bitmap);
    };
    h.setViewMode = [](IxControlImpl *impl, int16_t mode) {
        if (auto *view = As<IxImageViewImpl>(impl))
            view->SetMode(mode);
    };
    h.addRegion = [](IxControlImpl *impl, const ZTRealRect &rect, const ZTRealPoint &proportions, int32_t key) {
        if (auto *view = As<IxImageViewImpl>(impl))
            view->AddRegion(rect, proportions, key);
    };
    // Another kind yields a default-constructed rectangle, which the caller cannot tell from a
    // region by the result alone; getRegionCount, 0 in that case, gives the bound to test the
    // index against first.
    h.getRegionRect = [](IxControlImpl *impl, int32_t index) {
        auto *view = As<IxImageViewImpl>(impl);
        return view ? view->GetRegionRect(index) : ZTRealRect();
    };
    // Unlike addRegion, this takes rect and proportions by pointer, so a caller can pass null for
    // either; the pointers go on without a test.
    h.setRegion = [](IxControlImpl *impl, int32_t index, const ZTRealRect *rect, const ZTRealPoint *proportions,
                     int32_t key) {
        if (auto *view = As<IxImageViewImpl>(impl))
            view->SetRegion(index, rect, proportions, key);
    };
    h.removeRegion = [](IxControlImpl *impl, int32_t index) {
        if (auto *view = As<IxImageViewImpl>(impl))
            view->RemoveRegion(index);
    };
    h.getRegionCount = [](IxControlImpl *impl) {
        auto *view = As<IxImageViewImpl>(impl);
        return view ? view->GetRegionCount() : 0;
    };
    // -1 fits the 0 of getRegionCount: a control of another kind has no regions and no current
    // one.
    h.getCurrentRegion = [](IxControlImpl *impl) {
        auto *view = As<IxImageViewImpl>(impl);
        return view ? view->GetCurrentRegion() : -1;
    };
    h.setCurrentRegion = [](IxControlImpl *impl, int32_t index) {
        if (auto *view = As<IxImageViewImpl>(impl))
            view->SetCurrentRegion(index);
    };
    // 0 zoom, 1 rotation, 2 mirror flags, 3 frame shown (not kept: 0).
    h.getViewValue = [](IxControlImpl *impl, int32_t which) {
        auto *view = As<IxImageViewImpl>(impl);
        if (!view)
            return 0.0;
        // The lambda states no return type, so its returns have to agree. The closing 0.0 makes
        // the whole chain a double, and a mirror value of 2 comes back as 2.0. A which outside the
        // list ends at 0.0 as well.
        return which == 0 ? view->GetZoom() : which == 1 ? view->GetRotation() : which == 2 ? view->GetMirror() : 0.0;
    };
    h.setViewValue = [](IxControlImpl *impl, int32_t which, double value) {
        auto *view = As<IxImageViewImpl>(impl);
        if (!view)
            return;
        // The casts cut fractions off toward zero: 2.9 reaches SetMirror as 2, and 0.5 reaches
        // SetFrameVisible as 0. The value has to fit the target type, since the language leaves
        // the conversion undefined beyond it. A which outside 0 to 3 changes nothing.
        if (which == 0)
            view->SetZoom(value);
        else if (which == 1)
            view->SetRotation(value);
        else if (which == 2)
            view->SetMirror(static_cast<int16_t>(value));
        else if (which == 3)
            view->SetFrameVisible(static_cast<int32_t>(value));
    };
}

} // namespace

// Each call builds a fresh table and touches no control, so it can run before any control exists.
// An entry added to IxControlHost has to be assigned here or in one of the helpers.
IxControlHost IxControlImplRoutines() {
    IxControlHost h;
    h.create = Create;
    // Matches the new in Create. Deleting through the base pointer reaches the concrete destructor
    // because ~IxControlImpl is virtual; a null impl is ignored.
    h.destroy = [](IxControlImpl *impl) { delete impl; };
    // From here to refreshTexts impl is used without a test, so a null from create has to be
    // caught before the first of these calls.
    h.attach = [](IxControlImpl *impl) { return impl->Attach(); };
    h.getFrame = [](IxControlImpl *impl, int32_t &l, int32_t &t, int32_t &r, int32_t &b) {
        impl->GetFrame(l, t, r, b);
    };
    // MoveTo, SetSize, SetFrame and Invalidate are virtual, so a concrete class can replace them;
    // SetEnabled, SetVisible, SetTag and SetFocus are not and run the base code for every kind.
    h.moveTo = [](IxControlImpl *impl, int32_t x, int32_t y) { impl->MoveTo(x, y); };
    h.setSize = [](IxControlImpl *impl, int32_t w, int32_t hgt) { impl->SetSize(w, hgt); };
    h.setFrame = [](IxControlImpl *impl, int32_t l, int32_t t, int32_t r, int32_t b) { impl->SetFrame(l, t, r, b); };
    h.setEnabled = [](IxControlImpl *impl, int32_t v) { impl->SetEnabled(v); };
    h.setVisible = [](IxControlImpl *impl, int32_t v) { impl->SetVisible(v); };
    // Answers from the member the base class keeps, as isVisible does; the widget is not asked.
    h.isEnabled = [](IxControlImpl *impl) { return impl->IsEnabled(); };
    h.isVisible = [](IxControlImpl *impl) { return impl->IsVisible(); };
    h.invalidate = [](IxControlImpl *impl) { impl->Invalidate(); };
    h.setFocus = [](IxControlImpl *impl) { impl->SetFocus(); };
    h.setTag = [](IxControlImpl *impl, int32_t v) { impl->SetTag(v); };
    h.refreshTexts = [](IxControlImpl *impl) { impl->RefreshTexts(); };
    h.setStyle = [](IxControlImpl *impl, int32_t v) {
        if (auto *label = As<IxStaticTextImpl>(impl))
            label->SetStyle(v);
    };
    // Named functions serve here because several unrelated-looking kinds carry text and each needs
    // its own branch.
    h.getText = GetText;
    h.setText = SetText;
    // Asks check boxes only; the value of a picture button is read through getValue.
    h.isChecked = [](IxControlImpl *impl) {
        auto *check = As<IxCheckBoxImpl>(impl);
        return check ? check->IsChecked() : 0;
    };
    h.setChecked = [](IxControlImpl *impl, int32_t v) {
        if (auto *check = As<IxCheckBoxImpl>(impl))
            check->SetChecked(v);
    };
    // Reaches IxEditImpl and classes derived from it, as do the next three entries; the branch for
    // IxPWEditImpl exists only in the text functions.
    h.setMaxLength = [](IxControlImpl *impl, int32_t v) {
        if (auto *edit = As<IxEditImpl>(impl))
            edit->SetMaxLength(v);
    };
    h.setEditable = [](IxControlImpl *impl, int32_t v) {
        if (auto *edit = As<IxEditImpl>(impl))
            edit->SetEditable(v);
    };
    h.setMode = [](IxControlImpl *impl, int16_t v) {
        if (auto *edit = As<IxEditImpl>(impl))
            edit->SetMode(v);
    };
    h.selectAll = [](IxControlImpl *impl) {
        if (auto *edit = As<IxEditImpl>(impl))
            edit->SelectAll();
    };
    h.setAlignment = [](IxControlImpl *impl, int32_t v) {
        if (auto *label = As<IxStaticTextImpl>(impl))
            label->SetAlignment(v);
    };
    h.addButton = [](IxControlImpl *impl, int32_t id, int32_t textId) {
        if (auto *group = As<IxRadioGroupImpl>(impl))
            group->AddButton(id, textId);
    };
    // Works with a button's id, while the popup's setSelectedIndex works with an index. Both are
    // int32_t, so the compiler does not notice a mix-up.
    h.setSelected = [](IxControlImpl *impl, int32_t id) {
        if (auto *group = As<IxRadioGroupImpl>(impl))
            group->SetSelected(id);
    };
    h.getSelected = [](IxControlImpl *impl) {
        auto *group = As<IxRadioGroupImpl>(impl);
        return group ? group->GetSelected() : 0;
    };
    h.isSelected = [](IxControlImpl *impl, int32_t id) {
        auto *group = As<IxRadioGroupImpl>(impl);
        return group ? group->IsSelected(id) : 0;
    };
    h.enableButton = [](IxControlImpl *impl, int32_t id, int32_t v) {
        if (auto *group = As<IxRadioGroupImpl>(impl))
            group->EnableButton(id, v);
    };
    // A 0 can mean a disabled button or a control that is no radio group.
    h.isButtonEnabled = [](IxControlImpl *impl, int32_t id) {
        auto *group = As<IxRadioGroupImpl>(impl);
        return group ? group->IsButtonEnabled(id) : 0;
    };
    h.enableAll = [](IxControlImpl *impl, int32_t v) {
        if (auto *group = As<IxRadioGroupImpl>(impl))
            group->EnableAll(v);
    };
    // The items go on by reference; no copy is made at this level.
    h.setItems = [](IxControlImpl *impl, const LBArray2 &items, int32_t index) {
        if (auto *popup = As<IxPopupImpl>(impl))
            popup->SetItems(items, index);
    };
    h.setSelectedIndex = [](IxControlImpl *impl, int32_t index) {
        if (auto *popup = As<IxPopupImpl>(impl))
            popup->SetSelectedIndex(index);
    };
    // -1 here against 0 in getSelected: index 0 can be a real entry, so it cannot double as the
    // fallback.
    h.getSelectedIndex = [](IxControlImpl *impl) {
        auto *popup = As<IxPopupImpl>(impl);
        return popup ? popup->GetSelectedIndex() : -1;
    };
    // Counts for popups only, despite the general name; tabs, regions and selected rows have
    // entries of their own.
    h.getCount = [](IxControlImpl *impl) {
        auto *popup = As<IxPopupImpl>(impl);
        return popup ? popup->GetCount() : 0;
    };
    h.clearItems = [](IxControlImpl *impl) {
        if (auto *popup = As<IxPopupImpl>(impl))
            popup->Clear();
    };
    // Hands back the rider's own result, while addButton and addRegion report nothing to the
    // caller.
    h.addTab = [](IxControlImpl *impl, int32_t id) {
        auto *rider = As<IxRiderImpl>(impl);
        return rider ? rider->AddTab(id) : 0;
    };
    // selectTab and showTab lead to two different methods of the rider, so one does not stand in
    // for the other.
    h.selectTab = [](IxControlImpl *impl, int32_t id) {
        if (auto *rider = As<IxRiderImpl>(impl))
            rider->SelectTab(id);
    };
    h.showTab = [](IxControlImpl *impl, int32_t id) {
        if (auto *rider = As<IxRiderImpl>(impl))
            rider->ShowTab(id);
    };
    h.getCurrentTab = [](IxControlImpl *impl) {
        auto *rider = As<IxRiderImpl>(impl);
        return rider ? rider->GetCurrentTab() : 0;
    };
    h.getTabCount = [](IxControlImpl *impl) {
        auto *rider = As<IxRiderImpl>(impl);
        return rider ? rider->GetTabCount() : 0;
    };
    h.isTabSelected = [](IxControlImpl *impl, int32_t id) {
        auto *rider = As<IxRiderImpl>(impl);
        return rider ? rider->IsTabSelected(id) : 0;
    };
    h.setValue = [](IxControlImpl *impl, int32_t v) {
        if (auto *picture = As<IxImageButtonImpl>(impl))
            picture->SetValue(v);
    };
    h.getValue = [](IxControlImpl *impl) {
        auto *picture = As<IxImageButtonImpl>(impl);
        return picture ? picture->GetValue() : 0;
    };
    h.setTextId = [](IxControlImpl *impl, int32_t id) {
        if (auto *picture = As<IxImageButtonImpl>(impl))
            picture->SetTextId(id);
    };
    // a and b go on in the order given, with no test here that a is the smaller.
    h.setRange = [](IxControlImpl *impl, int32_t a, int32_t b) {
        if (auto *bar = As<IxSplitBarImpl>(impl))
            bar->SetRange(a, b);
    };
    // The helpers write into this same h by reference and assign entries that are not set in this
    // function, so their order does not matter, but all four have to run before the return.
    ListBoxRoutines(h);
    TreeRoutines(h);
    ImageListRoutines(h);
    ImageViewRoutines(h);
    // The primitive is passed as a raw pointer and this level does not delete it, also not when
    // impl is of another kind and 0 is returned.
    h.addPrimitive = [](IxControlImpl *impl, const IxPrimitive *primitive) {
        auto *view = As<IxPrimitiveViewImpl>(impl);
        return view ? view->AddPrimitive(primitive) : 0;
    };
    h.clearPrimitives = [](IxControlImpl *impl) {
        if (auto *view = As<IxPrimitiveViewImpl>(impl))
            view->Clear();
    };
    // Since no lambda captures anything, the returned table does not refer to this function's
    // locals and stays usable after it ends.
    return h;
}
