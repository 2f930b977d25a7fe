// The layout of a document and the host's editing commands.
//
// A document's root lists its spreads (0x501), pages (0x52C) and document layers (0x301); its
// hierarchy's children are the spreads. A spread's children are its spread layers (one per document
// layer, in layer order) and then its pages; a spread layer's children are the page items and guides
// on that layer. A group's children are its members, a frame's its content (a text frame holds one
// child of class 0x263). Spreads lie below each other on the pasteboard, each page of a spread beside
// the last; every object keeps its bounds and a matrix to its parent's coordinates (0x16C8).
//
// Every edit below is a host command: it sends the change of its class to the document's subject on
// protocols 0x2C2A and 0x2C04, with the command in state 0 before it runs and in state 2 after, and
// is one undo step (objects made and deleted included) unless it runs inside another command.
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/UIDRef.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace hostsim {

inline constexpr ClassID kSpreadClass = hostid::kClass_7F0007;
inline constexpr ClassID kPageClass = hostid::kClass_7F0008;
inline constexpr ClassID kSpreadLayerClass = hostid::kClass_1046B;
inline constexpr ClassID kDocumentLayerClass = hostid::kClass_7F000A;
inline constexpr ClassID kScrapClass = hostid::kClass_7F000C;
inline constexpr ClassID kGuideClass = hostid::kClass_7F000D;
inline constexpr ClassID kGroupClass = hostid::kClass_401;
inline constexpr ClassID kFrameClass = hostid::kClass_6201;
inline constexpr ClassID kTextContentClass = hostid::kClass_263;

// The content kinds of a frame (0x16201).
inline constexpr int32_t kUnassignedContent = 0;
inline constexpr int32_t kGraphicContent = 1;
inline constexpr int32_t kTextContent = 3;

// A new page's size in points (A4) unless the document is given another, and the gap between
// spreads on the pasteboard.
inline constexpr double kPageWidth = 595.0;
inline constexpr double kPageHeight = 842.0;
inline constexpr double kSpreadGap = 36.0;

// The seven values of a new guide (0x3302).
struct GuideValues {
    UID parentLayer = kInvalidUID; // kInvalidUID: the first spread layer of the owner's spread
    bool horizontal = true;
    double position = 0;
    UID owner = kInvalidUID; // a page or a spread
    bool fitToPage = true;
    double viewThreshold = 5.0;
    int32_t colorIndex = 0;
};

class HostLayout {
public:
    // Gives a new document its first layer and a spread of one page (no command, no history).
    static void SetUpNewDocument(IDataBase *document);
    // The size of the document's pages: its first page's, A4 while it has none.
    static PMPoint GetPageSize(IDataBase *document);
    // Every page of the document takes the size; pages and spreads are laid out again.
    static bool SetPageSize(IDataBase *document, double width, double height);

    // Reading the layout.
    static std::vector<UID> GetSpreads(IDataBase *document);
    static std::vector<UID> GetPages(IDataBase *document, UID spread);
    static std::vector<UID> GetSpreadLayers(IDataBase *document, UID spread);
    static std::vector<UID> GetChildren(IDataBase *db, UID uid);
    static UID GetParent(IDataBase *db, UID uid);
    // Bounds in pasteboard coordinates.
    static PMRect GetPasteboardBounds(IDataBase *db, UID uid);

    // The commands. Each answers kInvalidUID or false when it failed (the global error says why).
    // Pages added to (count > 0) or removed from (count < 0) a spread at a page index; command 0x508.
    static bool ChangePages(IDataBase *document, UID spread, int32_t position, int32_t count);
    // A new spread with the pages at the end of the document (command 0x508 on the new spread).
    static UID AddSpread(IDataBase *document, int32_t pages);
    // A new spread of that many pages at the position (-1: after the last), one undo step; the
    // spreads after it move down. kInvalidUID past the end.
    static UID InsertSpread(IDataBase *document, int32_t position, int32_t pages);
    // The spread goes with its pages and items and the spreads after it move up, within the step
    // of the command that runs it; a document keeps one spread.
    static bool DeleteSpread(IDataBase *document, UID spread);
    // A frame under the parent (a spread layer or a group), bounds in pasteboard coordinates; 0x2C19.
    static UID CreateFrame(IDataBase *db, UID parent, const PMRect &bounds, int32_t contentKind);
    // Deletes the items with their descendants and dependents (their 0x2C0A lists); 0xF03.
    static bool Delete(const UIDList &items);
    // Copies of the items in the same parents, moved by (dx, dy); 0xF06. Answers the copies.
    static UIDList Duplicate(const UIDList &items, double dx, double dy);
    // Moves the items (children of one parent) into a new group in their place; 0x405.
    static UID Group(const UIDList &items);
    // Puts the group's members in its place and deletes it; 0x404. Answers the members.
    static UIDList Ungroup(IDataBase *db, UID group);
    // Moves the items under the new parent, keeping their pasteboard position; 0x2C02.
    static bool Restructure(IDataBase *db, UID newParent, const UIDList &items);
    // A ruler guide on the owner's spread; 0x3303. Answers the guide.
    static UID NewGuide(IDataBase *document, const GuideValues &values);

    // Copy and paste. Copying replaces the scrap's content with copies of the items (their
    // dependents with them); pasting copies the scrap's top-level items onto the layer (command
    // 0xF06 in the destination); pasted into a frame, they become its content in place of the placed
    // graphic it showed. Every copy into another database calls the source's IScrapItem
    // hook (slot 4) once the copy exists, then the database observers of the destination (and of the
    // session database) hear of each new object. Answers the pasted items.
    static bool Copy(const UIDList &items);
    static UIDList Paste(IDataBase *document, UID spreadLayer);
    static IDataBase *GetScrap();

    // The document as text, one object a line, indented by hierarchy: class name, UID, bounds,
    // then each implementation's data as hex (for assertions in tests).
    static std::string Dump(IDataBase *document);
};

} // namespace hostsim
