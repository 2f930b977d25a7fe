/*
 * Times the rebuilding of a document's text frames. ReadLayout copies pages, bounds and texts into
 * a plain Layout and closes the source, so the timed runs depend on no open document. BuildOnce
 * then makes a new document from that Layout, saves it and closes it, and the session repeats
 * this. The Layout is read once and shared unchanged by all runs.
 */
#include "platform/hostsim/app/HostBenchFrames.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/hostsim/app/HostApp.h"
#include "platform/hostsim/app/HostBenchSession.h"
#include "platform/hostsim/io/DocumentLife.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/documents/HostDocuments.h"

namespace hostsim::app {

namespace host_bench_frames {

// The spread is an index counted from 0, valid for both Layout::pagesPerSpread and the layers
// BuildOnce collects.
struct Frame {
    size_t spread = 0;
    PMRect bounds;
    std::u16string text;
};

struct Layout {
    std::vector<int32_t> pagesPerSpread;
    std::vector<Frame> frames;
};

// The spreads and the text frames of the saved document; empty with the reason in error.
bool ReadLayout(const std::string &document, Layout &layout, std::string &error) {
    IDataBase *db = DocumentLife::Open(document, error);
    if (!db) {
        error = "cannot open " + document + (error.empty() ? std::string() : ": " + error);
        return false;
    }
    const std::vector<UID> spreads = HostLayout::GetSpreads(db);
    for (size_t s = 0; s < spreads.size(); ++s) {
        layout.pagesPerSpread.push_back(static_cast<int32_t>(HostLayout::GetPages(db, spreads[s]).size()));
        // Walks down from a spread layer to the frames. A frame with a story is recorded and not
        // searched further; anything else is only a container for its children. It is a
        // std::function because it has to call itself.
        std::function<void(UID)> walk = [&](UID uid) {
            const UID story = HostText::StoryOfFrame(db, uid);
            if (story != kInvalidUID) {
                // The bounds are taken in pasteboard coordinates, so a frame nested in a group
                // needs no parent to be placed again.
                layout.frames.push_back({s, HostLayout::GetPasteboardBounds(db, uid), HostText::GetText(db, story)});
                return;
            }
            for (UID child : HostLayout::GetChildren(db, uid))
                walk(child);
        };
        for (UID layer : HostLayout::GetSpreadLayers(db, spreads[s]))
            walk(layer);
    }
    if (!DocumentLife::Close(db, false, 0, 0)) {
        error = "the document did not close";
        return false;
    }
    return true;
}

// One run: the spreads and frames made and the document saved. Empty when it was saved, else why.
std::string BuildOnce(const Layout &layout, const std::string &target) {
    IDataBase *db = DocumentLife::New("bench-frames");
    if (!db)
        return "the host made no document";
    std::string reason;
    // Holds one layer a spread, in spread order. The loop stops at the first failure, so the frame
    // loop below runs only when every spread has its entry.
    std::vector<UID> layers;
    for (size_t s = 0; s < layout.pagesPerSpread.size() && reason.empty(); ++s) {
        const int32_t pages = layout.pagesPerSpread[s];
        UID spread = kInvalidUID;
        // A new document already has a first spread, so that one is reused and only later spreads
        // are added. For a first spread of 3 pages ChangePages is given 2, the page already there
        // being counted.
        if (s == 0) {
            spread = HostLayout::GetSpreads(db).front();
            if (pages > 1 && !HostLayout::ChangePages(db, spread, 1, pages - 1))
                spread = kInvalidUID;
        } else {
            spread = HostLayout::AddSpread(db, pages);
        }
        // A spread that could not be made gets an empty layer list, so it ends in the same reason
        // as a spread without layers.
        const std::vector<UID> spreadLayers =
            spread == kInvalidUID ? std::vector<UID>() : HostLayout::GetSpreadLayers(db, spread);
        if (spreadLayers.empty())
            reason = "spread " + std::to_string(s + 1) + " was not made";
        else
            layers.push_back(spreadLayers.front());
    }
    // All frames of a spread go to its first layer, whichever layer they were read from.
    for (size_t i = 0; i < layout.frames.size() && reason.empty(); ++i) {
        const Frame &f = layout.frames[i];
        const UID frame = HostLayout::CreateFrame(db, layers[f.spread], f.bounds, kTextContent);
        const UID story = frame == kInvalidUID ? kInvalidUID : HostText::StoryOfFrame(db, frame);
        if (story == kInvalidUID || !HostText::SetPrimaryText(db, story, f.text))
            reason = "frame " + std::to_string(i + 1) + " was not made";
    }
    (void)std::remove(target.c_str());
    // The old target is removed even when the build failed, so no file of an earlier run is left
    // to pass for this one's.
    if (reason.empty() && !DocumentLife::SaveAs(db, target))
        reason = "the document was not saved as " + target;
    // Closed after a failure too, so the next document does not start beside a leftover one. The
    // first reason wins.
    if (!DocumentLife::Close(db, false, 0, 0) && reason.empty())
        reason = "the document did not close";
    return reason;
}

} // namespace host_bench_frames

int32_t HostBenchFrames::Run(const HostAppOptions &options, std::ostream &out, std::ostream &err) {
    using namespace host_bench_frames;
    HostBenchSession session(options, err);
    Layout layout;
    std::string error;
    // Reading happens before TimeRuns, and its failure ends the program before any run is printed.
    if (!ReadLayout(HostBenchSession::Absolute(options.benchFrames), layout, error)) {
        err << "layout-host: " << error << std::endl;
        return kExitStartFailed;
    }
    const std::string target = HostBenchSession::Absolute(options.benchOutput) + "/bench-frames.doc";
    bool ok = true;
    // The times are not needed here, since TimeRuns prints each one. The frame count is the
    // detail, so run 1 with 120 frames starts its line with "frames 1 120".
    session.TimeRuns(
        "frames", std::to_string(layout.frames.size()), [&] { return BuildOnce(layout, target); }, out, ok);
    return ok ? kExitQuit : kExitStartFailed;
}

} // namespace hostsim::app
