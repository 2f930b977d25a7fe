// The component area blob: polygons through the tagged stream and the blob reader and writer,
// short polygons dropped, malformed point sequences refused with what was read before kept.
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/PtrWriter.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/PolygonArr.h"
#include "base/geometry/ZTPolygon.h"
#include "managers/values/ComponentAreaBlob.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace component_area_blob_test {

using Points = std::vector<std::pair<int32_t, int32_t>>;

// Builds the array in the order of the shapes; an empty vector gives an empty array. The caller
// owns the array, and the polygons are left to it once added. Failed additions are reported
// without stopping, as the function has to return a value.
PolygonArr *Polygons(const std::vector<Points> &shapes) {
    auto *list = new PolygonArr;
    for (const Points &shape : shapes) {
        ZTPolygon *p = psys::New<ZTPolygon>();
        for (const auto &[x, y] : shape)
            EXPECT_EQ(p->Add(ZTPair(x, y)), 0);
        EXPECT_EQ(list->Add(p), 0);
    }
    return list;
}

// Turns the polygons into nested vectors, so that one comparison covers their number, their order
// and each point.
std::vector<Points> Shapes(const ComponentAreaBlob &blob) {
    std::vector<Points> out;
    for (int32_t i = 0; i < blob.GetPolygons().GetCount(); ++i) {
        Points points;
        const ZTPolygon *p = blob.GetPolygons().GetAt(i);
        for (int32_t k = 0; k < p->GetCount(); ++k)
            points.emplace_back(p->GetAt(k).x, p->GetAt(k).y);
        out.push_back(points);
    }
    return out;
}

// A member written as (id, value): id 0 as a 16-bit value, any other id as a 32-bit value.
using Member = std::pair<int16_t, int32_t>;

// Writes exactly the members it is given, in that order and without any check of their sense,
// which is what makes broken sequences possible. It also gives the expected bytes for the test of
// the writer.
std::vector<uint8_t> Stream(const std::vector<Member> &members) {
    // The block has a fixed size that must be large enough for the longest list of members; a
    // write that fails for lack of room is reported by the expectations below.
    std::vector<uint8_t> block(1024);
    PtrWriter out(block.data(), static_cast<uint32_t>(block.size()));
    out.Open();
    ZTTagWriter tags(out);
    for (const auto &[id, value] : members)
        EXPECT_EQ(id == 0 ? tags.WriteShort(0, int16_t(value)) : tags.WriteLong(uint16_t(id), value), 0);
    // The end mark closes the members and has to be written before the length is taken.
    EXPECT_EQ(tags.WriteEnd(), 0);
    // Cuts the unused rest off, so that two blocks are equal only if the same bytes were written.
    block.resize(out.GetWritten());
    return block;
}

int32_t ReadStream(const std::vector<Member> &members, ComponentAreaBlob &blob) {
    // The reader works on a pointer into this block, so the block has to live until Read has
    // returned.
    const std::vector<uint8_t> block = Stream(members);
    PtrReader in(block.data(), static_cast<uint32_t>(block.size()));
    in.Open();
    return blob.Read(in);
}

TEST(ComponentAreaBlobTest, PolygonsGoThroughTheBlobAndComeBackInOrder) {
    // The shapes have three and four points and include negative values and both ends of the
    // 32-bit range, so a coordinate that was narrowed or lost its sign on the way would be
    // noticed.
    const std::vector<Points> shapes = {{{0, 0}, {100, 0}, {100, 50}},
                                        {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}},
                                        {{INT32_MIN, 1}, {INT32_MAX, 2}, {7, INT32_MIN}}};
    std::unique_ptr<PolygonArr> source(Polygons(shapes));
    ComponentAreaBlob blob;
    ASSERT_EQ(blob.SetPolygons(*source), 0);
    source.reset(); // the blob holds its own copies
    ZTBinary value;
    // Goes through the general blob functions and not through Write and Read directly, so the path
    // by which an object becomes a stored value is tested as well.
    ASSERT_EQ(WriteObjectToBlob(blob, value), 0);
    ComponentAreaBlob read;
    ASSERT_EQ(ReadObjectFromBlob(value, read), 0);
    EXPECT_EQ(Shapes(read), shapes);
    EXPECT_EQ(read.GetError(), 0);

    // Setting again replaces; an empty list empties, and an empty blob stores nothing.
    std::unique_ptr<PolygonArr> none(Polygons({}));
    // The target already holds three polygons, so this shows that the old ones are removed even
    // when nothing takes their place.
    ASSERT_EQ(read.SetPolygons(*none), 0);
    EXPECT_TRUE(read.IsEmpty());
    ZTBinary empty;
    ASSERT_EQ(WriteObjectToBlob(read, empty), 0);
    // Without polygons the value has length 0, with not even an end mark in it. Reading has to
    // accept that length as an empty blob, which the next lines check.
    EXPECT_EQ(empty.GetLength(), 0);
    ComponentAreaBlob fromEmpty;
    ASSERT_EQ(ReadObjectFromBlob(empty, fromEmpty), 0);
    EXPECT_TRUE(fromEmpty.IsEmpty());
}

// Fixes the stored form byte by byte: changing the ids, their order or the width of a value would
// fail here, even if writer and reader still agreed with each other.
TEST(ComponentAreaBlobTest, TheWrittenMembersAreIndexThenXAndYOfEachPoint) {
    std::unique_ptr<PolygonArr> source(Polygons({{{1, 2}, {3, 4}, {5, 6}}, {{7, 8}, {9, 10}, {11, 12}}}));
    ComponentAreaBlob blob;
    ASSERT_EQ(blob.SetPolygons(*source), 0);
    std::vector<uint8_t> block(256);
    PtrWriter out(block.data(), static_cast<uint32_t>(block.size()));
    out.Open();
    ASSERT_EQ(blob.Write(out), 0);
    block.resize(out.GetWritten());
    // No number of points is written. Member 0 carries the index of the polygon, first 0 and then
    // 1, and its return is what ends the polygon before it; the last one ends with the stream.
    EXPECT_EQ(block, Stream({{0, 0},
                             {1, 1},
                             {2, 2},
                             {1, 3},
                             {2, 4},
                             {1, 5},
                             {2, 6},
                             {0, 1},
                             {1, 7},
                             {2, 8},
                             {1, 9},
                             {2, 10},
                             {1, 11},
                             {2, 12}}));
}

// The reader keeps an x until its y arrives. A second x, a new polygon or a y at the wrong moment
// is an error, while an x still waiting at the end is just dropped. That last rule combines with
// the minimum of three points: two points and a lone x leave a polygon too short to keep, yet the
// result is 0.
TEST(ComponentAreaBlobTest, ReadingCasesOfShortPolygonsStrayMembersAndBrokenPoints) {
    struct Case {
        const char *what;
        std::vector<Member> members;
        int32_t result;
        std::vector<Points> shapes;
    } cases[] = {
        {"a two-point polygon is dropped",
         {{0, 0}, {1, 1}, {2, 1}, {1, 2}, {2, 2}, {0, 1}, {1, 5}, {2, 5}, {1, 6}, {2, 6}, {1, 7}, {2, 7}},
         0,
         {{{5, 5}, {6, 6}, {7, 7}}}},
        {"other members are skipped",
         {{0, 0}, {7, 99}, {1, 1}, {2, 1}, {3, 4}, {1, 2}, {2, 2}, {1, 3}, {2, 3}},
         0,
         {{{1, 1}, {2, 2}, {3, 3}}}},
        {"x twice fails, earlier polygons stay",
         {{0, 0}, {1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}, {0, 1}, {1, 4}, {1, 5}},
         ZTErr::SQL_BLSTRUCT,
         {{{1, 1}, {2, 2}, {3, 3}}}},
        {"y without x fails", {{0, 0}, {2, 1}}, ZTErr::SQL_BLSTRUCT, {}},
        {"x before any polygon fails", {{1, 1}, {2, 1}}, ZTErr::SQL_BLSTRUCT, {}},
        {"a new polygon while a point waits fails", {{0, 0}, {1, 1}, {0, 1}}, ZTErr::SQL_BLSTRUCT, {}},
        {"an x without y at the end is dropped",
         {{0, 0}, {1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}, {1, 4}},
         0,
         {{{1, 1}, {2, 2}, {3, 3}}}},
        {"an x without y at the end of a short polygon", {{0, 0}, {1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}}, 0, {}},
    };
    for (const Case &c : cases) {
        // A new blob for each case, so that neither polygons nor an error carry over from the one
        // before.
        ComponentAreaBlob blob;
        EXPECT_EQ(ReadStream(c.members, blob), c.result) << c.what;
        // The blob remembers the same code that Read returned, so a caller that got only the
        // object can still tell that reading failed.
        EXPECT_EQ(blob.GetError(), c.result) << c.what;
        // Checked for failed reads too: in the case with x twice, the first polygon was complete
        // before the error and stays.
        EXPECT_EQ(Shapes(blob), c.shapes) << c.what;
    }
}

TEST(ComponentAreaBlobTest, AValueOfTheWrongTypeIsRefused) {
    std::vector<uint8_t> block(64);
    PtrWriter out(block.data(), static_cast<uint32_t>(block.size()));
    out.Open();
    ZTTagWriter tags(out);
    ASSERT_EQ(tags.WriteShort(0, 0), 0);
    // The id is that of an x but the value is a string. Its text would convert to the number 12,
    // so the refusal rests on the type and not on the content.
    ASSERT_EQ(tags.WriteString(1, ZTString("12")), 0);
    ASSERT_EQ(tags.WriteEnd(), 0);
    // The block keeps its full 64 bytes here, so the reader is limited to the part that was
    // written.
    PtrReader in(block.data(), out.GetWritten());
    in.Open();
    ComponentAreaBlob blob;
    EXPECT_EQ(blob.Read(in), ZTErr::SQL_BLSTRUCT);
    // Member 0 had already begun a polygon; with no points in it, it must not be left behind in
    // the blob.
    EXPECT_TRUE(blob.IsEmpty());
}

} // namespace component_area_blob_test
