// Copy and paste of story text with its owned items, through the items' mementos.
//
// Copying [D, D + N) of a story makes a memento of each owned item in the range (IOwnedItem's
// CreateMemento), calls PrepareCopy (the copied range), RecordMarkLength (the story) and
// CopyOwnedItem (into the scrap's story) on each in strand order, maps the partner references
// among the items copied together, and places each copy at its offset in the scrap's text.
// Pasting at P inserts the scrap's text (the insert command, with its pre- and post-processing),
// makes a memento of each owned item of the scrap, calls PrepareCopy and CopyOwnedItem into the
// target story, maps the references again, asks each memento for BuildSettleCommands (target
// story, P + the item's offset, the rest of the pasted length) and runs the commands in order,
// then tells the post-processors AfterTextPaste (P, the pasted range of the scrap). The paste
// is one undo step.
#pragma once

#include <string>

#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class TextScrap {
public:
    // False when the range is not text of the story's primary thread (its terminator excluded).
    static bool Copy(IDataBase *db, UID story, int32_t start, int32_t length);
    // False when the scrap is empty, the position lies outside the primary thread or the insert
    // fails (a pre-processor's veto among them).
    static bool Paste(IDataBase *db, UID story, int32_t position);
    // The scrap's database and story; null and kInvalidUID before the first copy.
    static IDataBase *GetScrap();
    static UID GetScrapStory();
};

} // namespace hostsim
