// The host's SWF export command: the movie it writes to its stream, and when it writes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostOutput.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/StreamUtil.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace swf_export_test {

using hostsim::HostLayout;
using hostsim::HostOutput;
using testsupport::HostDriver;

// Runs the command on the items, into the file when one is named.
ErrorCode ExportSwf(const UIDList &items, const std::string &path) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kCommand_20504));
    cmd->SetItemList(items);
    // Stays empty when no path is given, and the command is then handed a null stream. That is how
    // the tests ask for a run without output.
    InterfacePtr<IPMStream> stream;
    if (!path.empty())
        stream.reset(StreamUtil::CreateFileStreamWriteLazy(IDFile(path), 10, 0x3F3F3F3F, 0x3F3F3F3F));
    InterfacePtr<ISwfOutputStream> target(cmd.get(), ISwfOutputStream::kDefaultIID);
    target->SetStream(stream.get());
    const ErrorCode rc = CmdUtils::ProcessCommand(cmd.get());
    // Takes the stream away from the command before the local pointers go, so the command isn't
    // left with a stream that the caller has finished with.
    target->SetStream(nullptr);
    return rc;
}

// A file that doesn't exist yields an empty vector, just as an empty one does. Tests that expect
// no output rely on this and need not check for the file.
std::vector<uint8_t> Bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The movie as a reader takes it apart: the stage from the bit-packed rectangle, the frame count,
// and the tags in order with their lengths.
struct Movie {
    explicit Movie(const std::vector<uint8_t> &b) : bytes(b) {
        // Too short for the fixed header: the members keep their defaults, and the -1 entries of
        // rect can't be mistaken for a stage that was read.
        if (bytes.size() < 8)
            return;
        signature = std::string(bytes.begin(), bytes.begin() + 3);
        version = bytes[3];
        // Little-endian. The top byte is widened to unsigned before the shift, since shifting it
        // as an int could reach the sign bit.
        length = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | static_cast<uint32_t>(bytes[7]) << 24;
        size_t bit = 64;
        // The rectangle starts at bit 64, right behind the eight header bytes. Its first five bits
        // give the width of the four fields that follow in the order left, right, top, bottom.
        const uint32_t n = Bits(bit, 5);
        for (int32_t &v : rect)
            v = static_cast<int32_t>(Bits(bit, n));
        // The next field starts on a whole byte, so the position is rounded up. With 16-bit fields
        // the rectangle ends at bit 64 + 5 + 64 = 133, and (133 + 7) / 8 gives byte 17.
        size_t at = (bit + 7) / 8;
        rate = static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
        frames = static_cast<uint16_t>(bytes[at + 2] | bytes[at + 3] << 8);
        at += 4;
        while (at + 2 <= bytes.size()) {
            // The upper ten bits are the tag's code and the lower six its length. Code 9 with
            // three bytes is 9 * 64 + 3 = 579, or 0x0243, stored as 43 02.
            const uint16_t header = static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
            at += 2;
            tags.push_back({header >> 6, header & 0x3F});
            if (at + (header & 0x3F) > bytes.size())
                break;
            if ((header >> 6) == 9)
                background.assign(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 3);
            at += header & 0x3F;
            // Stops at the end tag even if bytes follow, so end falls short of the file's size
            // when something was written behind it.
            if ((header >> 6) == 0)
                break;
        }
        end = at;
    }
    // Reads from the highest bit of each byte down and moves the caller's position along, so
    // successive calls continue where the last one stopped. From 0x78, five bits give 01111, which
    // is 15.
    uint32_t Bits(size_t &bit, uint32_t count) const {
        uint32_t v = 0;
        for (uint32_t i = 0; i < count; ++i, ++bit)
            v = (v << 1) | ((bytes[bit / 8] >> (7 - bit % 8)) & 1);
        return v;
    }
    std::vector<uint8_t> bytes;
    std::string signature;
    uint8_t version = 0;
    uint32_t length = 0;
    int32_t rect[4] = {-1, -1, -1, -1};
    uint16_t rate = 0, frames = 0;
    std::vector<std::pair<int, int>> tags;
    std::vector<uint8_t> background;
    size_t end = 0;
};

TEST(SwfExportTest, TheMovieHasAFrameForEachItemOnAStageOfTheLargest) {
    HostDriver host;
    testsupport::TempFolder folder;
    // The runs and faults are reached through static functions, so what an earlier test left there
    // is cleared first.
    HostOutput::Reset();
    IDataBase *doc = host.NewDocument("book");
    // Together with the spread the document starts with, this makes two spreads and three pages,
    // hence two frames in one case and three in the other.
    ASSERT_NE(host.AddSpread(doc, 2), kInvalidUID);
    const std::vector<UID> spreads = HostLayout::GetSpreads(doc);
    ASSERT_EQ(spreads.size(), 2u);
    struct Case {
        bool bySpreads;
        uint16_t frames;
        int32_t width, height; // twips
    };
    // A4 pages: one spread of one page and one of two side by side.
    for (const Case &c : {Case{true, 2, 2 * 595 * 20, 842 * 20}, Case{false, 3, 595 * 20, 842 * 20}}) {
        SCOPED_TRACE(c.bySpreads);
        UIDList items(doc);
        for (UID s : spreads) {
            if (c.bySpreads)
                items.Append(s);
            else
                for (UID p : HostLayout::GetPages(doc, s))
                    items.Append(p);
        }
        const std::string path = folder.Local(c.bySpreads ? "spreads.swf" : "pages.swf");
        ASSERT_EQ(ExportSwf(items, path), kSuccess);
        const Movie movie(Bytes(path));
        EXPECT_EQ(movie.signature, "FWS");
        EXPECT_EQ(movie.version, 9);
        // The length in the header counts the whole file, header included. The next check walks
        // the tags to the same point, so the two agree only if each tag's length is right too.
        EXPECT_EQ(movie.length, movie.bytes.size());
        EXPECT_EQ(movie.end, movie.bytes.size());
        EXPECT_EQ(std::vector<int32_t>(movie.rect, movie.rect + 4),
                  (std::vector<int32_t>{0, c.width, 0, c.height}));
        // The rate is a fixed-point number with eight bits after the point, so 0x0100 means one
        // frame a second.
        EXPECT_EQ(movie.rate, 0x0100);
        EXPECT_EQ(movie.frames, c.frames);
        // White background first, a shown frame per item, the end tag last.
        std::vector<std::pair<int, int>> tags = {{9, 3}};
        // One tag of code 1 without a body for each item. For the spreads the whole list is {9,
        // 3}, {1, 0}, {1, 0}, {0, 0}.
        tags.insert(tags.end(), c.frames, {1, 0});
        tags.push_back({0, 0});
        EXPECT_EQ(movie.tags, tags);
        EXPECT_EQ(movie.background, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF}));
        ASSERT_FALSE(HostOutput::SwfRuns().empty());
        EXPECT_TRUE(HostOutput::SwfRuns().back().written);
        // The run's record gives the stage in twips, twenty to a point: 2 * 595 * 20 = 23800 for
        // the spreads. The wider spread decides, though the other is just one page wide.
        EXPECT_EQ(HostOutput::SwfRuns().back().stageWidth, static_cast<uint32_t>(c.width));
    }
}

TEST(SwfExportTest, WithoutAStreamOrWithAnythingButSpreadsAndPagesNothingIsWritten) {
    HostDriver host;
    testsupport::TempFolder folder;
    HostOutput::Reset();
    IDataBase *doc = host.NewDocument("book");
    const std::vector<UID> spreads = HostLayout::GetSpreads(doc);
    ASSERT_EQ(spreads.size(), 1u);
    UIDList spread(doc);
    spread.Append(spreads[0]);
    UIDList layer(doc);
    // A layer lies inside a spread and has a valid UID, so the command must turn it down for its
    // kind.
    layer.Append(HostLayout::GetSpreadLayers(doc, spreads[0]).at(0));
    UIDList none(doc);
    struct Case {
        const UIDList *items;
        bool withFile;
        const char *name;
    };
    for (const Case &c : {Case{&spread, false, "nostream.swf"}, Case{&layer, true, "layer.swf"},
                          Case{&none, true, "empty.swf"}}) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Local(c.name);
        EXPECT_NE(ExportSwf(*c.items, c.withFile ? path : std::string()), kSuccess);
        EXPECT_NE(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
        // The error code is global and stays set after a failure. Clearing it lets the next case
        // start from success and show its own error.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess, nullptr);
        EXPECT_TRUE(Bytes(path).empty());
        // A refused run is recorded as well, with written left false, so the record tells a
        // refusal from a command that never ran.
        ASSERT_FALSE(HostOutput::SwfRuns().empty());
        EXPECT_FALSE(HostOutput::SwfRuns().back().written);
    }
    // A scripted fault fails the next run before it writes, and only that one.
    const std::string faulted = folder.Local("faulted.swf");
    // The call returns a reference to a counter of runs still to fail. The failing run uses it up,
    // which is why it reads 0 below and the same export to the same path then succeeds.
    HostOutput::SwfFaults() = 1;
    EXPECT_NE(ExportSwf(spread, faulted), kSuccess);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess, nullptr);
    EXPECT_TRUE(Bytes(faulted).empty());
    EXPECT_FALSE(HostOutput::SwfRuns().back().written);
    EXPECT_EQ(HostOutput::SwfFaults(), 0);
    EXPECT_EQ(ExportSwf(spread, faulted), kSuccess);
    EXPECT_FALSE(Bytes(faulted).empty());
}

} // namespace swf_export_test
