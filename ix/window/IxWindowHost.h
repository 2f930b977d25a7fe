// What a framework window asks of its host implementation. The host library fills the slot
// (IxWindowHostSlot); an unfilled slot or a null entry leaves the window without implementation,
// and every forwarding operation then does nothing and answers 0 or an empty text.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"

class IxDialog;
class IxPallete;
class IxWindowImpl;

struct IxWindowHost {
    // Dialogs: the implementation made for (owner, window id, view resource id, fourth value).
    IxWindowImpl *(*createDialog)(IxDialog *owner, int32_t windowId, int32_t resourceId, int32_t fourth) = nullptr;
    void (*destroy)(IxWindowImpl *impl) = nullptr;

    // Every implementation.
    int32_t (*getResult)(IxWindowImpl *impl) = nullptr;
    int32_t (*isShown)(IxWindowImpl *impl) = nullptr;
    void (*setTitle)(IxWindowImpl *impl, const ZTWString &title) = nullptr;
    ZTWString (*getTitle)(IxWindowImpl *impl) = nullptr;
    void (*enableControl)(IxWindowImpl *impl, int32_t widgetId, int32_t enable) = nullptr;
    int32_t (*isControlEnabled)(IxWindowImpl *impl, int32_t widgetId) = nullptr;
    void (*getSize)(IxWindowImpl *impl, int32_t &width, int32_t &height) = nullptr;
    void (*setSize)(IxWindowImpl *impl, int32_t width, int32_t height) = nullptr;
    int32_t (*findControlAt)(IxWindowImpl *impl, double x, double y) = nullptr;

    // Dialog implementations (made by createDialog).
    int32_t (*doModal)(IxWindowImpl *impl) = nullptr;
    void (*endDialog)(IxWindowImpl *impl) = nullptr;
    int32_t (*getWindowId)(IxWindowImpl *impl) = nullptr;
    int32_t (*getResourceId)(IxWindowImpl *impl) = nullptr;
    void (*setDefaultButton)(IxWindowImpl *impl, int32_t widgetId) = nullptr;

    // Palettes and sub-panels: the implementation made for (owner, window id, view resource id,
    // parent window id), and the operations that reach only implementations it made.
    IxWindowImpl *(*createPallete)(IxPallete *owner, int32_t windowId, int32_t resourceId,
                                   int32_t parentWindowId) = nullptr;
    int32_t (*palleteWindowId)(IxWindowImpl *impl) = nullptr;
    int32_t (*palleteParentWindowId)(IxWindowImpl *impl) = nullptr;
    int32_t (*palleteResourceId)(IxWindowImpl *impl) = nullptr;
    void (*showPanel)(IxWindowImpl *impl) = nullptr;
    void (*hidePanel)(IxWindowImpl *impl) = nullptr;
};
