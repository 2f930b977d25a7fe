// Host tables as the plug-in sees them: the table behind a table frame or a cell, and where a
// table's text lies in its story.
#pragma once

#include <cstdint>

class IxTabObjInImpl;
class InStory;
class IxUIDRef;
class LBArray2;
class UIDRef;
class IxUIDRefList;
class IxLayObjErrHandler;
class ZTWString;
class ZTRealRect;

class InTableUtils {
public:
    // The table that a table frame shows, or the table itself when it is given (the table of a
    // selection's cells): 0 with the table in the handle, 0x90002 and an empty handle for anything
    // else. The option is passed by callers; the host's tables need none.
    [[nodiscard]] static int32_t GetTableModel(const IxUIDRef &frameOrCell, IxUIDRef &table, int32_t option);
    // The story holding the table and the position of its anchor (the story emptied and -1 when
    // the table is anchored nowhere); the result is the anchor's length in characters, one per
    // body row, 0 without one. Either output may be null.
    static int32_t GetTableModel(const IxUIDRef &table, IxUIDRef *story, int32_t *position);
};
