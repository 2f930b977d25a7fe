// Text put into a host story so that the marks at the edit point keep their extent and records:
// without this the host lets a mark that ends at the insertion point swallow the new text. Both
// edits take the marks touching the edit point off, make the change and put them back shifted.
// Each edit is one undo step (its own command sequence unless the caller has one open); a failing
// edit is taken back whole, so no mark stays cleared.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class IxLayObjErrHandler;
class IxLayObjReplaceHandler;
class IxStorageData;
class IxStory;
class IxUIDRef;
class ZTKeyArr;

// One empty record of each carried mark kind (1 to 7 and 9; overset marks are never carried), the
// kinds in the same order. 0, or 0x70019 with both emptied when a record cannot be made.
[[nodiscard]] int32_t MakeEmptyMarks(std::vector<std::unique_ptr<IxStorageData>> &marks, ZTKeyArr &kinds);

// Inserts the content at the position. Marks ending or beginning there keep their ranges, so the
// new text lies outside them; component marks grow over it unless the content starts with a
// component mark of its own. The outputs (may be null) get the inserted length and the position;
// what the content names and the document lacks goes to the error handler (may be null).
[[nodiscard]] int32_t InsertStoryKeepingMarks(const IxUIDRef &story, int32_t position, const IxStory &content,
                                              IxLayObjReplaceHandler *handler, int32_t *insertedLength = nullptr,
                                              int32_t *finalPosition = nullptr, IxLayObjErrHandler *errors = nullptr);

// Replaces [start, start + length) with the content. A mark starting at the range and reaching its
// end or beyond, and a mark covering the character before it, are put back over the new text; a
// mark that covered the range exactly covers exactly the new text. newLength (may be null) gets the
// inserted length; what the content names and the document lacks goes to the error handler (may be
// null).
[[nodiscard]] int32_t ReplaceStoryTextKeepingMarks(const IxUIDRef &story, int32_t start, int32_t length,
                                                   const IxStory &content, IxLayObjReplaceHandler *handler,
                                                   int32_t *newLength = nullptr, IxLayObjErrHandler *errors = nullptr);
