// The system's own names of boxes, kept as a box-name slug on the page item (on every frame of a
// text thread): read, set, made unique and looked up. A name table maps a box kind (1 text
// frame, 2 graphic frame, 4 table, 0 anything else) to the base name of that kind.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"

class IxUIDRef;
class IxUIDRefList;
class LBArray2;
class ZTWStrArr;

class IxBoxNameUtils {
public:
    // The box's name and, when asked, its count; empty and 0 without a name.
    static ZTWString GetBoxName(const IxUIDRef &box, int32_t *count);
    // An empty name removes the box name. 0 for a null handle.
    [[nodiscard]] static int32_t SetBoxName(const IxUIDRef &box, const ZTWString &name, int32_t count);
    // The kind's base name followed by the first number from 1 on that gives a name not in use: 1
    // with it in the output; 0 with an empty output for a null box or a kind the table lacks.
    [[nodiscard]] static int32_t MakeUniqueName(const IxUIDRef &box, const LBArray2 &table, const ZTWStrArr &used,
                                                ZTWString &out);
    // Every unnamed box, and every box of a group with one name and count, gets a new name.
    [[nodiscard]] static int32_t CheckBoxNames(const LBArray2 &table, const IxUIDRefList &boxes);
    // The first box (groups as their members) with that name, or a null handle.
    static IxUIDRef FindBoxByName(const IxUIDRefList &boxes, const ZTWString &name);
    // A text thread's first frame, walking back from the frame (a thread leading back to itself
    // ends at the frame).
    static IxUIDRef FirstOfThread(const IxUIDRef &frame);
    // Appends the frames of the thread from its first, up to the first frame already in the list.
    [[nodiscard]] static int32_t AddThreadFrames(const IxUIDRef &frame, IxUIDRefList &frames);
};
