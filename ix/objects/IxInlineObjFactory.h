// Makes, copies and compares inline objects by library kind and inline kind without knowing
// their classes: each class lives in a layout model above the framework and comes in through
// a start-up slot of its own. A pair whose slot is not filled makes nothing.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IIxInlineObj;

class IxInlineObjFactory {
public:
    // What a model gives for one class. Objects are made with new (std::nothrow) and released
    // with delete by the run that holds them; each maker returns null when memory fails.
    struct Routines {
        IIxInlineObj *(*create)() = nullptr;
        IIxInlineObj *(*copy)(const IIxInlineObj &source) = nullptr;
        // Both are of the class.
        bool (*equals)(const IIxInlineObj &a, const IIxInlineObj &b) = nullptr;
    };

    // A new empty object for the pair; out null and 0x70035 for a pair no class serves, 0x70019
    // when memory fails.
    [[nodiscard]] static int32_t Create(int32_t libType, int16_t type, IIxInlineObj *&out);
    // A copy of source made by the class of its own library kind; the same failures (0x70035
    // also without source).
    [[nodiscard]] static int32_t Copy(int16_t type, const IIxInlineObj *source, IIxInlineObj *&out);
    // Both exist, have the same library kind and are equal by their class.
    static bool Compare(int16_t type, const IIxInlineObj *a, const IIxInlineObj *b);

    // The slot of the pair, null when no class serves it.
    static const ZTHookSlot<Routines> *SlotOf(int32_t libType, int16_t type);
};

extern ZTHookSlot<IxInlineObjFactory::Routines> IxLayObjInImplInlineSlot;     // host, kind 1
extern ZTHookSlot<IxInlineObjFactory::Routines> IxTabObjInImplInlineSlot;     // host, kind 2
extern ZTHookSlot<IxInlineObjFactory::Routines> IxTextVariableImplInlineSlot; // host, kind 4
extern ZTHookSlot<IxInlineObjFactory::Routines> InFootnoteInlineSlot;         // host, kind 5
extern ZTHookSlot<IxInlineObjFactory::Routines> IxLayObjXpImplInlineSlot;     // XPress-style, kind 1
extern ZTHookSlot<IxInlineObjFactory::Routines> IxTabObjXpImplInlineSlot;     // XPress-style, kind 2
extern ZTHookSlot<IxInlineObjFactory::Routines> IxBinaryObjInlineSlot;        // no library, kind 3
