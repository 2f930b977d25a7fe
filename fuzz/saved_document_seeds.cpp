// Seeds for saved_document_fuzz: saves a real document (spreads, pages, a threaded story, a placed
// image with graphic layers, a group, a guide) and writes it into the folder given as the one
// argument in both input forms: the file itself and its rows.
#include <Magick++.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/saved_document_rows.h"
#include "platform/hostsim/io/DocumentLife.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/ui/HostUI.h"

namespace {

using hostsim::HostLayout;

// The form byte goes in front of the content and picks the fuzz target's branch: 0 for the file
// itself, 1 for rows. The flush brings out write errors that the buffer would otherwise hide until
// the stream is destroyed; a failed open also ends as false.
bool WriteSeed(const std::string &path, uint8_t form, const std::vector<uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.put(static_cast<char>(form));
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

// Reads the tables with plain SQL instead of the document reader. The checksums and the meta table
// are left behind, because WriteRows makes its own. The ORDER BY clauses make the row order depend
// on the keys alone.
fuzzsupport::DocumentRows RowsOf(const std::string &path) {
    fuzzsupport::DocumentRows rows;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *q = nullptr;
    sqlite3_prepare_v2(db, "SELECT uid, class FROM objects ORDER BY uid", -1, &q, nullptr);
    while (q && sqlite3_step(q) == SQLITE_ROW)
        rows.objects.push_back(
            {static_cast<uint32_t>(sqlite3_column_int64(q, 0)), static_cast<uint32_t>(sqlite3_column_int64(q, 1))});
    sqlite3_finalize(q);
    // The finalized q is used again; a failed prepare sets it to null, so the loop below is
    // skipped.
    sqlite3_prepare_v2(db, "SELECT uid, impl_id, iid, data FROM impls ORDER BY uid, impl_id, iid", -1, &q, nullptr);
    while (q && sqlite3_step(q) == SQLITE_ROW) {
        // The blob pointer holds only until the next step, so the bytes are copied within this
        // pass. An empty blob comes back as null with 0 bytes, which gives an empty vector.
        const auto *data = static_cast<const uint8_t *>(sqlite3_column_blob(q, 3));
        rows.data.push_back({static_cast<uint32_t>(sqlite3_column_int64(q, 0)),
                             static_cast<uint32_t>(sqlite3_column_int64(q, 1)),
                             static_cast<uint32_t>(sqlite3_column_int64(q, 2)),
                             std::vector<uint8_t>(data, data + sqlite3_column_bytes(q, 3))});
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    return rows;
}

} // namespace

// Builds the document through the host's own calls, saves it, and derives both seeds from that one
// saved file. Returns 2 for wrong usage, 1 when the save or a seed fails, and 0 otherwise.
int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: saved_document_seeds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder);
    Magick::InitializeMagick(nullptr);
    hostsim::UseHostUI();
    hostsim::HostRuntime::Reset();

    IDataBase *doc = hostsim::DocumentLife::New("Seed");
    const UID spread = HostLayout::GetSpreads(doc).front();
    HostLayout::ChangePages(doc, spread, 1, 1);
    const UID layer = HostLayout::GetSpreadLayers(doc, spread).front();
    const UID first = HostLayout::CreateFrame(doc, layer, PMRect(10, 10, 200, 100), hostsim::kTextContent);
    const UID second = HostLayout::CreateFrame(doc, layer, PMRect(10, 120, 200, 220), hostsim::kTextContent);
    const UID story = hostsim::HostText::StoryOfFrame(doc, first);
    hostsim::HostText::SetPrimaryText(doc, story, u"Preisliste\rArtikel 1 kostet 2,50 und Artikel 2 kostet 3,75\r");
    // The story was taken from the first frame and filled before the second frame is threaded to
    // it.
    hostsim::HostText::ThreadFrames(doc, first, second);
    const std::string image = folder + "/seed-image.png";
    Magick::Image picture(Magick::Geometry(8, 8), Magick::Color("orange"));
    // The picture has to be on disk before MakeContent, which is given its path.
    picture.write(image);
    const UID frame = HostLayout::CreateFrame(doc, layer, PMRect(300, 10, 400, 110), hostsim::kGraphicContent);
    std::string why;
    const UID content = hostsim::HostImages::MakeContent(doc, image, frame, why);
    // Without image content the frame stays empty and the run goes on; the final message then says
    // that the image is absent.
    if (content != kInvalidUID)
        hostsim::HostImages::SetGraphicLayerCount(doc, content, 2);
    // Groups the first text frame, which is part of the thread, with the image frame, so the saved
    // group holds both kinds of content.
    UIDList group(doc);
    group.Append(first);
    group.Append(frame);
    HostLayout::Group(group);
    hostsim::GuideValues guide;
    guide.owner = HostLayout::GetPages(doc, spread).front();
    guide.position = 300;
    HostLayout::NewGuide(doc, guide);

    const std::string saved = folder + "/seed.vdoc";
    if (!hostsim::DocumentLife::SaveAs(doc, saved)) {
        std::fprintf(stderr, "the seed document was not saved\n");
        return 1;
    }
    std::ifstream in(saved, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> rows;
    // EncodeRows cuts any stored data above 65535 bytes, so the rows seed can hold less than the
    // file seed.
    fuzzsupport::EncodeRows(RowsOf(saved), rows);
    // If the first seed fails, the second is not written.
    const bool ok = WriteSeed(folder + "/file.seed", 0, file) && WriteSeed(folder + "/rows.seed", 1, rows);
    hostsim::DocumentLife::Close(doc, false, 0);
    // The document and the picture were only needed to make the seeds; they go after the document
    // is closed, and the two .seed files remain.
    std::filesystem::remove(saved);
    std::filesystem::remove(image);
    // Both sizes leave out the form byte, so each seed is one byte longer than printed.
    std::printf("seeds: the file (%zu bytes), its rows (%zu bytes)%s\n", file.size(), rows.size(),
                content == kInvalidUID ? ", without the image" : "");
    hostsim::HostRuntime::Reset();
    return ok ? 0 : 1;
}
