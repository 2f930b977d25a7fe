// The text of a document: stories, their threads, owned items, the frames they run through and the
// composer that lays their text out.
//
// A story (kStoryClass) holds UTF-16 text made of threads, each ending in a terminator (a
// carriage return); the primary thread comes first and its terminator is the end-of-story
// character, further threads (table cells, footnotes) follow it. Positions count UTF-16 units. A
// text frame is a frame (0x6201) whose text content child (0x263) carries the story (0xCA12), its
// column count and gutter (0x256) and one child of kTextColumnClass per column: the story's frame
// list is the columns of its frames in thread order.
//
// The composer is greedy and uses fixed metrics: every character is kCharWidth wide except the
// line-ending ones (carriage return, line feed, the soft hyphen), every line kLeading high, the
// first baseline kLeading below the column's top. A line breaks after white space; a word wider
// than the column is broken where it stops fitting. Each word with its trailing white space is one
// run. Only the primary thread is composed; what does not fit is overset. A table anchored in the
// primary thread (HostTables) is a line of its own as high as the table, and its cells' threads
// are composed in their parcels after the primary thread's lines. A session that chooses the real
// fonts (HostRuntime::TextMetrics) composes the primary thread with them instead (HostRealMetrics).
//
// The text commands: 0x21A inserts the text of 0x236 at the start of the range 0x1015; 0x217
// deletes the range (start, end one past the last) of one thread, keeping the thread's terminator
// and taking the owned items of the range with it; 0x23D sets the workspace text preference 0x244
// of the object 0x1004 names to the value of 0x1003; 0x267 sets the column count and gutter (0x2F0)
// of the frames of its item list. A command that cannot do what it was given fails.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/UIDRef.h"

namespace hostsim {

class ImplementationTable;

inline constexpr ClassID kStoryClass = hostid::kClass_7F0720;
inline constexpr ClassID kTextColumnClass = hostid::kClass_7F0721;
// An owned item that anchors a page item (its child 0) in the text.
inline constexpr ClassID kInlineAnchorClass = hostid::kClass_7F00D0;
inline constexpr char16_t kThreadTerminator = u'\r';
inline constexpr double kCharWidth = 6.0;
inline constexpr double kLeading = 12.0;
// The point size of every composed run.
inline constexpr double kPointSize = 10.0;

// What a column shows as last composed: its first position and its number of characters.
struct ColumnSpan {
    UID column = kInvalidUID;
    int32_t start = 0;
    int32_t span = 0;
};

// One composed line, in its column's frame coordinates.
struct ComposedRunData {
    int32_t start = 0;
    int32_t count = 0;
    double left = 0; // in the frame's inner coordinates
    std::vector<double> widths;
    // The point size of its first character (the fixed metrics' size without the real fonts).
    double pointSize = kPointSize;
};
struct ComposedLineData {
    UID column = kInvalidUID;
    UID frame = kInvalidUID; // the page item (0x6201)
    int32_t start = 0;
    int32_t count = 0;
    double baseline = 0; // in the frame's inner coordinates
    std::vector<ComposedRunData> runs;
    // A table's anchor line is as high as the table; a table cell's line lies in its parcel, whose
    // key it carries (0 for a column's lines) and whose coordinates toFrame takes to the frame's.
    double height = kLeading;
    uint32_t parcel = 0;
    PMMatrix toFrame;
};

class HostText {
public:
    // Gives a new text frame's content (0x263) a story of its own and one column (part of the
    // creating command's step).
    static void SetUpTextContent(IDataBase *db, UID content);

    // The document's stories in the order made.
    static std::vector<UID> GetStories(IDataBase *document);
    // The story of a text frame (the frame or its 0x263 child); kInvalidUID when none.
    static UID StoryOfFrame(IDataBase *db, UID frame);
    // The frame's 0x263 child; kInvalidUID for a frame without text.
    static UID ContentOfFrame(IDataBase *db, UID frame);
    // The text frame contents (0x263) that still show the story, in thread order.
    static std::vector<UID> GetStoryFrames(IDataBase *db, UID story);
    // Deletes a story no frame shows any more, with the items it owns (part of the calling
    // command's step, so that its undo brings them back); false for a story still shown.
    static bool DeleteOrphanStory(IDataBase *db, UID story);
    // The items the story owns, in text order.
    static std::vector<UID> GetOwnedItems(IDataBase *db, UID story);
    // A story copied into the database with its frames joins the database's stories.
    static void AddCopiedStory(IDataBase *db, UID story);
    // The whole text of the story, every thread with its terminator.
    static std::u16string GetText(IDataBase *db, UID story);
    // The story's threads: (start, length), the terminator counted.
    static std::vector<std::pair<int32_t, int32_t>> GetThreads(IDataBase *db, UID story);

    // The builder's edits, outside any command (no undo step): the primary thread's text (its
    // terminator is added), a further thread, an owned item of the class at a position (an object
    // of that class, made in the database), the text frame threaded after another (the second
    // frame's story must be empty and goes), columns, gutter and inset of a text frame.
    static bool SetPrimaryText(IDataBase *db, UID story, const std::u16string &text);
    static bool AddThread(IDataBase *db, UID story, const std::u16string &text);
    // Inserts text into a thread before the position; owned items from there on move with it.
    static bool InsertText(IDataBase *db, UID story, int32_t position, const std::u16string &text);
    static UID AddOwnedItem(IDataBase *db, UID story, int32_t position, ClassID cls);
    // Inside a command: [start, end) of one thread with its owned items; whole threads after the
    // primary one, later ones moving up.
    static bool DeleteText(IDataBase *db, UID story, int32_t start, int32_t end);
    static bool RemoveThreads(IDataBase *db, UID story, int32_t first, int32_t count);
    static bool ThreadFrames(IDataBase *db, UID previousFrame, UID nextFrame);
    // Breaks the thread after the frame: the frames after it go to a new empty story.
    static bool UnthreadAfter(IDataBase *db, UID frame);
    static bool SetColumns(IDataBase *db, UID frame, int32_t count, double gutter);
    static bool SetInset(IDataBase *db, UID frame, double inset);
    static int32_t GetColumnCount(IDataBase *db, UID frame);
    static double GetGutter(IDataBase *db, UID frame);

    // The composition: each column of the story's frames with its text, and the composed lines.
    static std::vector<ColumnSpan> GetColumnSpans(IDataBase *db, UID story);
    static std::vector<ComposedLineData> GetLines(IDataBase *db, UID story);
    // One line's runs of the text from start (before end) in a width from left; the position after
    // the line. The composer's rules; isBreak stops a line before a position it answers true for.
    static int32_t ComposeRuns(const std::u16string &text, int32_t start, int32_t end, double left, double width,
                               std::vector<ComposedRunData> &runs,
                               const std::function<bool(int32_t)> &isBreak = nullptr);

    // What the tests look at: the workspace preference each insert command ran with, and the calls
    // of the document text update (3 and 8 in call order).
    static std::vector<bool> &InsertPreferences();
    // Called as each text command starts its work, so that a test sees the state it runs in;
    // empty for none.
    static std::function<void(ClassID)> &CommandProbe();
    static std::vector<int32_t> &TextUpdateCalls();

    // The stories of the document as text, one a line: UID, frames and text (control characters
    // written as \r, \n, \xNNNN).
    static std::string Dump(IDataBase *document);
};

// Adds the text model's implementations to the table.
void RegisterTextImplementations(ImplementationTable &table);

} // namespace hostsim
