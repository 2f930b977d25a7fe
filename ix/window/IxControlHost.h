// What a control asks of its host implementation. The host library fills the slot with the
// routines of its implementation classes; an unfilled slot (or a null entry) leaves a control
// without implementation, and each forwarding operation then does nothing or answers its default.
#pragma once

#include <cstdint>

class IxControl;
class IxControlImpl;
class LBArray2;
class IxPrimitive;
class MCDataBas2;
class ZTBitMapRef;
class ZTImageListData;
class ZTRealPoint;
class ZTRealRect;
class ZTTreeLB2Controller;
class ZTKeyArr;
class ZTWString;

struct IxControlHost {
    // Makes the implementation of a control of that kind (IxControl::GetControlType); null when
    // it cannot be made.
    IxControlImpl *(*create)(IxControl *control, int32_t kind) = nullptr;
    void (*destroy)(IxControlImpl *impl) = nullptr;

    // Every control.
    int32_t (*attach)(IxControlImpl *impl) = nullptr;
    void (*getFrame)(IxControlImpl *impl, int32_t &left, int32_t &top, int32_t &right, int32_t &bottom) = nullptr;
    void (*moveTo)(IxControlImpl *impl, int32_t x, int32_t y) = nullptr;
    void (*setSize)(IxControlImpl *impl, int32_t width, int32_t height) = nullptr;
    void (*setFrame)(IxControlImpl *impl, int32_t left, int32_t top, int32_t right, int32_t bottom) = nullptr;
    void (*setEnabled)(IxControlImpl *impl, int32_t enabled) = nullptr;
    void (*setVisible)(IxControlImpl *impl, int32_t visible) = nullptr;
    int32_t (*isEnabled)(IxControlImpl *impl) = nullptr;
    int32_t (*isVisible)(IxControlImpl *impl) = nullptr;
    void (*invalidate)(IxControlImpl *impl) = nullptr;
    void (*setFocus)(IxControlImpl *impl) = nullptr;
    void (*setTag)(IxControlImpl *impl, int32_t tag) = nullptr;
    // The text style of a static text (0 the normal one); other kinds ignore it.
    void (*setStyle)(IxControlImpl *impl, int32_t style) = nullptr;
    // The texts the control shows from text ids, read again (after a change of language).
    void (*refreshTexts)(IxControlImpl *impl) = nullptr;

    // The text of a button, check box label, edit, password edit or static text.
    void (*getText)(IxControlImpl *impl, ZTWString &out) = nullptr;
    void (*setText)(IxControlImpl *impl, const ZTWString &text) = nullptr;

    int32_t (*isChecked)(IxControlImpl *impl) = nullptr;
    void (*setChecked)(IxControlImpl *impl, int32_t checked) = nullptr;

    void (*setMaxLength)(IxControlImpl *impl, int32_t maxLength) = nullptr;
    void (*setEditable)(IxControlImpl *impl, int32_t editable) = nullptr;
    void (*setMode)(IxControlImpl *impl, int16_t mode) = nullptr;
    void (*selectAll)(IxControlImpl *impl) = nullptr;

    void (*setAlignment)(IxControlImpl *impl, int32_t alignment) = nullptr;

    void (*addButton)(IxControlImpl *impl, int32_t widgetId, int32_t textId) = nullptr;
    void (*setSelected)(IxControlImpl *impl, int32_t widgetId) = nullptr;
    int32_t (*getSelected)(IxControlImpl *impl) = nullptr;
    int32_t (*isSelected)(IxControlImpl *impl, int32_t widgetId) = nullptr;
    void (*enableButton)(IxControlImpl *impl, int32_t widgetId, int32_t enable) = nullptr;
    int32_t (*isButtonEnabled)(IxControlImpl *impl, int32_t widgetId) = nullptr;
    void (*enableAll)(IxControlImpl *impl, int32_t enable) = nullptr;

    void (*setItems)(IxControlImpl *impl, const LBArray2 &items, int32_t index) = nullptr;
    void (*setSelectedIndex)(IxControlImpl *impl, int32_t index) = nullptr;
    int32_t (*getSelectedIndex)(IxControlImpl *impl) = nullptr;
    int32_t (*getCount)(IxControlImpl *impl) = nullptr;
    void (*clearItems)(IxControlImpl *impl) = nullptr;

    int32_t (*addTab)(IxControlImpl *impl, int32_t tabId) = nullptr;
    void (*selectTab)(IxControlImpl *impl, int32_t tabId) = nullptr;
    void (*showTab)(IxControlImpl *impl, int32_t tabId) = nullptr;
    int32_t (*getCurrentTab)(IxControlImpl *impl) = nullptr;
    int32_t (*getTabCount)(IxControlImpl *impl) = nullptr;
    int32_t (*isTabSelected)(IxControlImpl *impl, int32_t tabId) = nullptr;

    void (*setValue)(IxControlImpl *impl, int32_t value) = nullptr;
    int32_t (*getValue)(IxControlImpl *impl) = nullptr;
    void (*setTextId)(IxControlImpl *impl, int32_t textId) = nullptr;

    void (*setRange)(IxControlImpl *impl, int32_t first, int32_t second) = nullptr;

    // List boxes: rows are model rows unless raw is set.
    void (*setListData)(IxControlImpl *impl, MCDataBas2 *model) = nullptr;
    MCDataBas2 *(*getListData)(IxControlImpl *impl) = nullptr;
    int32_t (*getSelectedCount)(IxControlImpl *impl) = nullptr;
    int32_t (*getSelectedRowAt)(IxControlImpl *impl, int32_t index) = nullptr;
    void (*getSelectedRows)(IxControlImpl *impl, ZTKeyArr &rows) = nullptr;
    int32_t (*getCurrentCell)(IxControlImpl *impl, int32_t &row, int32_t &column) = nullptr;
    void (*selectRow)(IxControlImpl *impl, int32_t row, int32_t select) = nullptr;
    void (*setSelectedRows)(IxControlImpl *impl, const ZTKeyArr &rows) = nullptr;
    void (*selectAllRows)(IxControlImpl *impl, int32_t select) = nullptr;
    int32_t (*getRowAtPoint)(IxControlImpl *impl, double x, double y, int32_t raw) = nullptr;
    int32_t (*getDropRow)(IxControlImpl *impl) = nullptr;
    void (*setDropRow)(IxControlImpl *impl, int32_t row, int16_t on) = nullptr;
    void (*setSelectable)(IxControlImpl *impl, int32_t flag) = nullptr;
    void (*setClearOnEmptyClick)(IxControlImpl *impl, int32_t flag) = nullptr;
    void (*setRowHeight)(IxControlImpl *impl, int32_t points) = nullptr;
    int32_t (*getFirstRowHeight)(IxControlImpl *impl) = nullptr;
    void (*setDisplayParams)(IxControlImpl *impl, int32_t singular, int32_t plural) = nullptr;
    void (*setListOption)(IxControlImpl *impl, int32_t option) = nullptr;
    int32_t (*getListOption)(IxControlImpl *impl) = nullptr;

    // Trees: nodes are the controller's keys; options 1 to 6.
    void (*setTreeController)(IxControlImpl *impl, ZTTreeLB2Controller *controller) = nullptr;
    void (*getSelectedNodes)(IxControlImpl *impl, ZTKeyArr &keys) = nullptr;
    void (*setSelectedNodes)(IxControlImpl *impl, const ZTKeyArr &keys) = nullptr;
    int32_t (*getNodeAtPoint)(IxControlImpl *impl, double x, double y) = nullptr;
    int32_t (*getDropNode)(IxControlImpl *impl) = nullptr;
    void (*setDropNode)(IxControlImpl *impl, int32_t key) = nullptr;
    void (*setTreeOption)(IxControlImpl *impl, int32_t option, int32_t flag) = nullptr;

    // Image lists: items in the data source's order.
    void (*setImageData)(IxControlImpl *impl, ZTImageListData *data) = nullptr;
    ZTImageListData *(*getImageData)(IxControlImpl *impl) = nullptr;
    int32_t (*getSelectedItemCount)(IxControlImpl *impl) = nullptr;
    int32_t (*getSelectedItemAt)(IxControlImpl *impl, int32_t index) = nullptr;
    void (*selectAllItems)(IxControlImpl *impl, int32_t select) = nullptr;
    int32_t (*getItemAtPoint)(IxControlImpl *impl, double x, double y) = nullptr;
    int32_t (*getDropItem)(IxControlImpl *impl) = nullptr;
    int16_t (*getDropMark)(IxControlImpl *impl) = nullptr;
    void (*setDropItem)(IxControlImpl *impl, int32_t item, int16_t on) = nullptr;

    // Image views: regions by index; the view values are 0 zoom, 1 rotation, 2 mirror flags,
    // 3 frame shown. setRegion leaves what it is given as null as it is.
    void (*setImageId)(IxControlImpl *impl, int32_t resourceId) = nullptr;
    void (*setImage)(IxControlImpl *impl, const ZTBitMapRef &bitmap) = nullptr;
    void (*setViewMode)(IxControlImpl *impl, int16_t mode) = nullptr;
    void (*addRegion)(IxControlImpl *impl, const ZTRealRect &rect, const ZTRealPoint &proportions,
                      int32_t key) = nullptr;
    ZTRealRect (*getRegionRect)(IxControlImpl *impl, int32_t index) = nullptr;
    void (*setRegion)(IxControlImpl *impl, int32_t index, const ZTRealRect *rect, const ZTRealPoint *proportions,
                      int32_t key) = nullptr;
    void (*removeRegion)(IxControlImpl *impl, int32_t index) = nullptr;
    int32_t (*getRegionCount)(IxControlImpl *impl) = nullptr;
    int32_t (*getCurrentRegion)(IxControlImpl *impl) = nullptr;
    void (*setCurrentRegion)(IxControlImpl *impl, int32_t index) = nullptr;
    double (*getViewValue)(IxControlImpl *impl, int32_t which) = nullptr;
    void (*setViewValue)(IxControlImpl *impl, int32_t which, double value) = nullptr;

    // Primitive views: the host keeps a copy of each primitive.
    int32_t (*addPrimitive)(IxControlImpl *impl, const IxPrimitive *primitive) = nullptr;
    void (*clearPrimitives)(IxControlImpl *impl) = nullptr;
};
