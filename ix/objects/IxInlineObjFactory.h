// Makes, copies and compares the objects that stand inline in stories without knowing their
// classes: the model of each library kind fills one slot at start-up (1 host, 2 XPress-style,
// 0 the binary object). Inline kinds: 1 layout object, 2 table, 3 binary object, 4 text
// variable, 5 footnote.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IIxInlineObj;

struct IxInlineObjMaker {
    // A new empty object of the inline kind, made with new (std::nothrow); null for a kind the
    // model does not make or when memory fails.
    IIxInlineObj *(*create)(int16_t inlineKind) = nullptr;
    // A new object of the source's class copied from it; null when that fails.
    IIxInlineObj *(*copy)(int16_t inlineKind, IIxInlineObj &source) = nullptr;
    // 1 when the two objects (both of the model's kind) are equal by their class.
    int32_t (*equal)(int16_t inlineKind, IIxInlineObj &a, IIxInlineObj &b) = nullptr;
};

extern ZTHookSlot<IxInlineObjMaker> IxHostInlineObjSlot;   // library kind 1
extern ZTHookSlot<IxInlineObjMaker> IxXPressInlineObjSlot; // library kind 2
extern ZTHookSlot<IxInlineObjMaker> IxBinaryInlineObjSlot; // library kind 0, inline kind 3

class IxInlineObjFactory {
public:
    // The object for the pair; 0x70019 when the pair makes nothing (out is null then).
    [[nodiscard]] static int32_t Create(int32_t libKind, int16_t inlineKind, IIxInlineObj *&out);
    // A copy made by the model of the object's own kind; null when there is none.
    static IIxInlineObj *Copy(int16_t inlineKind, IIxInlineObj &source);
    // 1 when both exist, have one kind and are equal by their class.
    static int32_t Compare(int16_t inlineKind, IIxInlineObj *a, IIxInlineObj *b);
};
