// Owned items besides marks that take characters in a story's text: anchored page items, footnotes
// and text-variable instances.
//
// An anchored object (kAnchoredObjectClass) sits on one kAnchorChar; its child 0 is the anchored
// page item, whose anchored settings (0x23B) the anchor command 0x20A and the change command 0x2D4
// set. A footnote (kFootnoteClass) sits on one kFootnoteChar of the thread that refers to it; its
// text is a thread of its own in the same story: one kFootnoteChar, the text, the terminator. Its
// 0x271 gives that thread's start and whole length. A text-variable instance (kTextVariableClass)
// sits on one kVariableChar and shows the text of its variable from the document's table (0x2C3).
// Each item answers 0x282 slot 13 with the one character it takes. Deleting the character takes the
// item, and a footnote's thread, with it.
#pragma once

#include <string>

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/UIDRef.h"

namespace hostsim {

class ImplementationTable;

inline constexpr ClassID kAnchoredObjectClass = hostid::kClass_262;
inline constexpr ClassID kFootnoteClass = hostid::kClass_24F;
inline constexpr ClassID kTextVariableClass = hostid::kClass_CA64;
inline constexpr char16_t kAnchorChar = 0xFFFC;
inline constexpr char16_t kFootnoteChar = 0x0004;
inline constexpr char16_t kVariableChar = 0x0018;

class HostOwnedItems {
public:
    // The builder's edits, outside any command: a text variable of the name showing the text in
    // the document's table (replaced when the name is there); false for an empty name.
    static bool DefineTextVariable(IDataBase *document, const std::u16string &name, const std::u16string &text);

    // What tests look at: the anchored page item of an anchor; a footnote's text (its thread
    // without its first unit and terminator); the name an instance shows.
    static UID AnchoredItem(IDataBase *db, UID anchor);
    static std::u16string FootnoteText(IDataBase *db, UID footnote);
    static std::u16string VariableName(IDataBase *db, UID instance);
};

void RegisterOwnedItemImplementations(ImplementationTable &table);

} // namespace hostsim
