// The styles applied to a story's characters on its paragraph and character strands: applied by
// the text model's command, read back with the run's remaining length, moved with the text.
#pragma once

#include <cstdint>

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/IPMUnknown.h"

class AttributeBossList;

namespace hostsim {

class TextStyleStrands {
public:
    // The story's edits: count characters at position came or went (story is its boss). Inserted
    // characters take the attributes at the insertion point: of the character before them, at the
    // start of a paragraph (paragraphStart) of the character after them.
    static void Inserted(IPMUnknown *story, int32_t position, int32_t count, bool paragraphStart);
    static void Deleted(IPMUnknown *story, int32_t start, int32_t count);
    // The story's text was replaced outside a command: no style stays.
    static void Cleared(IPMUnknown *story);
    // A reader of the strand (0x235 character, 0x236 paragraph) as interface 0x20A, counted; null
    // for another class.
    static IPMUnknown *QueryStrand(const IPMUnknown *story, ClassID strand, int32_t textLength);
    // Every attribute of the lists whose object answers 0x1B01 with the UID `from` (a swatch, as a
    // text colour names it) gets a new object of its class naming `to`; the number of lists changed.
    static int32_t ReplaceAttributeUID(AttributeBossList &list, UID from, UID to);
    // The same over the local attributes of every story of the database, each story made dirty
    // first (undone with its command).
    static int32_t ReplaceUIDInStories(IDataBase *db, UID from, UID to);
};

void RegisterTextStyleStrandImplementations(ImplementationTable &table);

} // namespace hostsim
