// Text marks on story ranges: each mark is a pair of owned items in the story's text, a start item
// of class 0xAD1A0 + type holding the record's bytes and an end item of class 0xAD1BE + type, each
// naming the other. Finding, reading, creating, rewriting, shortening and removing marks; every
// change runs as a host command with the text limits ignored.
#pragma once

#include <cstdint>

#include "base/core/stream/ZTBuffer.h"
#include "host/ui/actions/InMarkRangeSlot.h"
#include "ix/objects/IxUIDRef.h"

class IxStorageData;

class InMarkTextUtils {
public:
    // 1 when a mark of the record's type encloses the position (its end only at the thread's
    // last index); the record is made fresh, then read from the mark, the read's result going to
    // error when given, so a record that finds nothing keeps nothing of what it held.
    // Start and length are written whenever the story's owned items can be reached (0, 0 for none).
    static int32_t GetMarkAt(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &length,
                             IxStorageData &mark, int32_t *error = nullptr);
    // 1 when a mark of the record's type encloses the position or begins after it, in this or a
    // later thread of the story; start and length are written only then. The record is made fresh
    // and read as at GetMarkAt.
    static int32_t GetNextMark(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &length,
                               IxStorageData &mark, int32_t *error = nullptr);
    // Cuts the range to end before its thread's last character; a default record removes the mark
    // over the range, any other creates or rewrites it.
    [[nodiscard]] static int32_t SetMark(const IxUIDRef &story, int32_t start, int32_t length, IxStorageData &mark);
    // Creates the mark of the type over [start, start + length) with the data; an existing mark
    // sharing the start or the end keeps the rest of its range, one over the same range takes the
    // data. 0xA0004 when the range partly overlaps an existing mark.
    [[nodiscard]] static int32_t CreateMark(const IxUIDRef &story, int32_t start, int32_t length, int32_t type,
                                            const ZTBuffer &data);
    // Removes the first mark of the type at or after the start when the range overlaps it and shares
    // its start or its length; 0xA0004 when the range starts or ends inside a mark it does not
    // match, 0xA0005 when there is no such mark.
    [[nodiscard]] static int32_t DeleteMark(const IxUIDRef &story, int32_t start, int32_t length, int32_t type);
    // The drawing of marks at 0.6875 of the point size whatever the line.
    static void SetMarkHeightLegacyMode(int32_t flag);

    // The mark of the type enclosing the position, with the last index of the position's thread.
    static int32_t FindMarkAt(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &length, int32_t type,
                              int32_t &threadLast);
    // The mark of the type enclosing the position or the first after it, over the story's threads.
    static int32_t FindNextMark(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &length, int32_t type);

    // Protected text ranges (InMarkTextUtilsRange.cpp). 1 with the range of the mark of the kind
    // (0 to 10) that encloses the position or else begins after it; 0 with start and length 0
    // when there is none.
    static int32_t FindMarkRange(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &length,
                                 int32_t kind);

    // The drawing of marks switched on (the default) or off for the session (InMarkTextUtilsDraw.cpp);
    // with it off the draw handler paints no mark.
    static void SetDrawMarks(int32_t on);
    static int32_t IsDrawingMarks();
};

// What fills the guarded actions' mark lookup (InMarkRangeSlot).
InMarkRangeHook InMarkRangeRoutine();
