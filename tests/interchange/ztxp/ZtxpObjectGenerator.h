// A seeded generator of boxes, tables, table objects and layout objects, made by driving the
// builders: boxes with nested members, three geometries, properties of every kind and slugs;
// tables with grid lines, merged cells, cell attributes and slugs; short stories. Doubles have
// five decimals, so that they survive the text form exactly.
#pragma once

#include "base/core/container/ZTKey64Arr.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/boxes/XpPath.h"
#include "interchange/xp/boxes/XpPathGeometry.h"
#include "interchange/xp/boxes/XpPathPoint.h"
#include "interchange/ztxp/boxes/XpBoxPropRows.h"
#include "interchange/ztxp/drivers/IXpBoxDriver.h"
#include "interchange/ztxp/drivers/IXpLayObjDriver.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "interchange/ztxp/drivers/IXpTabObjDriver.h"
#include "interchange/ztxp/drivers/IXpTableDriver.h"
#include "interchange/ztxp/objects/XpLayObjWriteDriver.h"
#include "interchange/ztxp/objects/XpTabObjWriteDriver.h"
#include "ix/objects/IxAttributeChar.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxStorageData.h"
#include "tests/interchange/ztxp/ZtxpTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace ztxptest {

// All draws come from one engine, so any added, removed or moved draw changes everything generated
// after it for the same seed. A seed repeats its objects within one build; the order in which
// arguments are evaluated and the way std::shuffle draws are left to the compiler and the library.
class ObjectGenerator {
public:
    explicit ObjectGenerator(uint32_t seed) : m_random(seed) {}

    // Gives 0 to n - 1, and n must be above 0. The modulo is taken on unsigned values, so the
    // result cannot be negative.
    int32_t Pick(int32_t n) { return static_cast<int32_t>(m_random() % static_cast<uint32_t>(n)); }
    // Runs from -10.0 to 9.99999 in steps of 0.00001; a draw of 1234567 gives 2.34567.
    double Real() { return (static_cast<double>(Pick(2000000)) - 1000000.0) / 100000.0; }
    // The list holds characters that markup has to escape, a letter outside ASCII and an empty
    // name, so these cases come up often.
    ZTWString Name() {
        static const char16_t *const kNames[] = {u"Black", u"Cyan & Co", u"\"quoted\"", u"<tag>", u"Gr\u00fcn", u""};
        return ZTWString(kNames[Pick(6)]);
    }

    // One layout object: boxes (some groups), stories.
    void BuildLayObj(IxLayObjXpImpl &object) {
        XpLayObjWriteDriver b;
        // The target must be set before the first call, and the calls below have to keep their
        // nesting. An ASSERT_EQ that fails in a Drive method leaves only that method, so building
        // goes on here with the next call.
        b.SetTarget(&object);
        ASSERT_EQ(b.BeginDocument(1), 0);
        ASSERT_EQ(b.BeginLayObj(), 0);
        ASSERT_EQ(b.BeginBoxList(), 0);
        // n is drawn once in the loop head. A draw in the condition would change the limit on each
        // pass.
        for (int32_t i = 0, n = 1 + Pick(3); i < n; ++i) {
            IXpBoxDriver *box = nullptr;
            ASSERT_EQ(b.GetBoxDriver(box), 0);
            // Depth 2 allows two levels of members below this box, at most 1 + 2 + 4 = 7 boxes.
            // The driver is used only until ReleaseBoxDriver, before the next one is fetched.
            DriveBox(*box, 2);
            ASSERT_EQ(b.ReleaseBoxDriver(), 0);
        }
        ASSERT_EQ(b.EndBoxList(), 0);
        ASSERT_EQ(b.BeginStoryList(), 0);
        for (int32_t i = 0, n = Pick(3); i < n; ++i) {
            IXpStoryDriver *story = nullptr;
            ASSERT_EQ(b.GetStoryDriver(story), 0);
            // No frame id is given here, so these stories carry no frame list.
            DriveStory(*story);
            ASSERT_EQ(b.ReleaseStoryDriver(), 0);
        }
        ASSERT_EQ(b.EndStoryList(), 0);
        ASSERT_EQ(b.EndLayObj(), 0);
        ASSERT_EQ(b.EndDocument(1), 0);
    }

    // One table object: its table, slugs and one story per cell.
    void BuildTabObj(IxTabObjXpImpl &object) {
        XpTabObjWriteDriver b;
        b.SetTarget(&object);
        ASSERT_EQ(b.BeginDocument(1), 0);
        ASSERT_EQ(b.BeginTabObj(), 0);
        IXpTableDriver *table = nullptr;
        ASSERT_EQ(b.GetTableDriver(table), 0);
        // DriveTable puts the id of each cell in here, and the story loop below gives each story
        // one of them as its frame, which ties the text to its cell.
        std::vector<int64_t> ids;
        DriveTable(*table, &ids);
        ASSERT_EQ(b.ReleaseTableDriver(), 0);
        IxStorageData generic = Generic(77);
        ASSERT_EQ(b.AddSlug(generic), 0);
        IxBoxNameSlug named(Name(), static_cast<int16_t>(Pick(50)));
        IxStorageData written = Written(named);
        ASSERT_EQ(b.AddSlug(written), 0);
        ASSERT_EQ(b.BeginStoryList(), 0);
        for (int64_t id : ids) {
            IXpStoryDriver *story = nullptr;
            ASSERT_EQ(b.GetStoryDriver(story), 0);
            DriveStory(*story, id);
            ASSERT_EQ(b.ReleaseStoryDriver(), 0);
        }
        ASSERT_EQ(b.EndStoryList(), 0);
        ASSERT_EQ(b.EndTabObj(), 0);
        ASSERT_EQ(b.EndDocument(1), 0);
    }

    // A record of a type no translator knows, with a few bytes after the type.
    IxStorageData Generic(int32_t type) {
        // The object starts with type 0 and its real type stands only in the bytes, four of them
        // with the highest first, so the bytes must be in the buffer before Read. The type has to
        // fit into one byte: 77 gives 00 00 00 4D.
        IxStorageData data(0);
        const uint8_t bytes[] = {0, 0, 0, static_cast<uint8_t>(type), static_cast<uint8_t>(Pick(256)), 0xAB, 0};
        data.GetBuffer().SetData(bytes, static_cast<int32_t>(sizeof bytes));
        (void)data.Read();
        return data;
    }

    // A group and its members share one page: a group goes out with its members' smallest page.
    void DriveBox(IXpBoxDriver &box, int32_t depth, int32_t page = -1) {
        // -1 marks an outermost box, which draws a page from 0 to 19. Members are given the page
        // of their group and skip the draw.
        if (page < 0)
            page = Pick(20);
        ASSERT_EQ(box.BeginDocument(0), 0);
        // The upper half is 0 to 999 and the lower half 1 to 100000, so the id is never 0 and
        // mostly needs more than 32 bits. Code that cuts ids to 32 bits would show up. Draws of 5
        // and 7 give (5 << 32) + 8.
        const int64_t id = (static_cast<int64_t>(Pick(1000)) << 32) | (1 + Pick(100000));
        ASSERT_EQ(box.BeginBox(id, static_cast<uint8_t>(Pick(256)), static_cast<uint8_t>(Pick(9)), Real(), Real(), page,
                               Pick(100), Name()),
                  0);
        // Three boxes in four get a path; the two other geometries come in every second box on
        // average. Boxes without a geometry are thus covered too.
        if (Pick(4)) {
            ASSERT_EQ(box.SetPathGeometry(Geometry()), 0);
        }
        if (Pick(2)) {
            ASSERT_EQ(box.SetRunaroundGeometry(Geometry()), 0);
        }
        if (Pick(2)) {
            ASSERT_EQ(box.SetClippingGeometry(Geometry()), 0);
        }
        if (Pick(2)) {
            IxStorageData generic = Generic(60 + Pick(3));
            ASSERT_EQ(box.AddSlug(generic), 0);
        }
        if (Pick(2)) {
            IxBoxNameSlug named(Name(), static_cast<int16_t>(Pick(9)));
            IxStorageData written = Written(named);
            ASSERT_EQ(box.AddSlug(written), 0);
        }
        if (depth > 0 && Pick(3) == 0) {
            IXpTableDriver *table = nullptr;
            ASSERT_EQ(box.GetTableDriver(table), 0);
            // The cells of a table inside a box get no stories, so their ids are not collected.
            // DriveTable makes no boxes with members, so it adds nothing to the nesting depth.
            DriveTable(*table, nullptr);
            ASSERT_EQ(box.ReleaseTableDriver(), 0);
        }
        // One box in three sends up to 144 properties, the others a random 12, so both nearly full
        // and sparse boxes occur.
        DriveProperties(box, Pick(3) == 0 ? 144 : 12);
        if (depth > 0 && Pick(2)) {
            for (int32_t i = 0, n = 1 + Pick(2); i < n; ++i) {
                IXpBoxDriver *member = nullptr;
                ASSERT_EQ(box.GetBoxDriver(member), 0);
                // Each level passes on one less, and at depth 0 neither tables nor members are
                // made, which ends the recursion.
                DriveBox(*member, depth - 1, page);
                ASSERT_EQ(box.ReleaseBoxDriver(), 0);
            }
        }
        ASSERT_EQ(box.EndBox(), 0);
        ASSERT_EQ(box.EndDocument(0), 0);
    }

    // Properties in random order, the rectangles last (where the walker sends them).
    void DriveProperties(IXpBoxDriver &box, int32_t count) {
        int32_t rowCount = 0;
        const XpBoxPropRow *rows = XpGetBoxPropRows(rowCount);
        std::vector<int32_t> order;
        // Only the row numbers are collected. Rectangles are left out because CallRow does not
        // send them; they have their own setters below.
        for (int32_t i = 0; i < rowCount; ++i)
            if (rows[i].kind != XpBoxPropRect)
                order.push_back(i);
        // Shuffling before cutting gives a random choice in random order without repeats. Cutting
        // first would send the first rows of the table each time.
        std::shuffle(order.begin(), order.end(), m_random);
        if (count < static_cast<int32_t>(order.size()))
            order.resize(static_cast<size_t>(count));
        for (int32_t i : order)
            ASSERT_EQ(CallRow(box, rows[i]), 0);
        if (Pick(2)) {
            ASSERT_EQ(box.SetRunaroundOutset(Rect()), 0);
        }
        if (Pick(2)) {
            ASSERT_EQ(box.SetInset(Rect()), 0);
        }
        // With a count above 12 the clipping outset is sent without a draw, since || does not
        // evaluate Pick then. The short form leaves it to chance.
        if (count > 12 || Pick(2)) {
            ASSERT_EQ(box.SetClippingOutset(Rect()), 0);
        }
    }

    // Builds an attribute of the class that fits the row's kind, under the first of the row's ids,
    // and lets the row's walk function turn it into a call on the box driver. The attribute lives
    // on the stack, so it exists only during that call.
    int32_t CallRow(IXpBoxDriver &box, const XpBoxPropRow &row) {
        const int32_t id = row.ids[0];
        switch (row.kind) {
        case XpBoxPropByte: {
            IxAttributeChar a(id);
            a.SetValue(static_cast<uint8_t>(Pick(256)));
            return row.walk(box, a);
        }
        case XpBoxPropShort: {
            IxAttributeShort a(id);
            // Covers the whole range of int16_t, from -32768 to 32767.
            a.SetValue(static_cast<int16_t>(Pick(65536) - 32768));
            return row.walk(box, a);
        }
        case XpBoxPropLong: {
            IxAttributeLong a(id);
            // Takes the engine's 32 bits directly, because Pick takes an int32_t limit and cannot
            // reach the full range; the cast also yields negative values.
            a.SetValue(static_cast<int32_t>(m_random()));
            return row.walk(box, a);
        }
        case XpBoxPropDouble: {
            IxAttributeDouble a(id);
            a.SetValue(Real());
            return row.walk(box, a);
        }
        case XpBoxPropText: {
            IxAttributeIdName a(id);
            a.SetName(Name());
            return row.walk(box, a);
        }
        case XpBoxPropPoint: {
            IxAttributePoint a(id);
            a.SetPoint(Real(), Real());
            return row.walk(box, a);
        }
        // Kinds without a case, such as XpBoxPropRect, send nothing and count as success.
        default:
            return 0;
        }
    }

    // Four independent draws, so the edges are in no order and the rectangle may be inverted.
    ZTRealRect Rect() { return ZTRealRect(Real(), Real(), Real(), Real()); }

    // Makes one or two paths of 0 to 3 points each, so a path without points is among the cases.
    // The checks are EXPECT_EQ because the function returns a value, which ASSERT_EQ does not
    // allow.
    XpPathGeometry Geometry() {
        XpPathGeometry g;
        g.SetFlags(Pick(1000));
        g.GetMatrix().SetType(static_cast<int16_t>(Pick(5)));
        for (int32_t n = 0; n < 6; ++n)
            g.GetMatrix().SetValue(n, Real());
        for (int32_t p = 0, paths = 1 + Pick(2); p < paths; ++p) {
            XpPath path;
            path.SetFlags(Pick(16));
            for (int32_t q = 0, points = Pick(4); q < points; ++q) {
                XpPathPoint point(Pick(8), ZTRealPoint(Real(), Real()));
                point.SetLeftDirection(ZTRealPoint(Real(), Real()));
                point.SetRightDirection(ZTRealPoint(Real(), Real()));
                EXPECT_EQ(path.AddPoint(point), 0);
            }
            EXPECT_EQ(g.AddPath(path), 0);
        }
        return g;
    }

    // A table with rows, columns, grid attributes, a merged area, cell attributes and slugs;
    // the cells' ids go to ids when given.
    void DriveTable(IXpTableDriver &t, std::vector<int64_t> *ids) {
        const int32_t cols = 1 + Pick(3);
        const int32_t rows = 1 + Pick(3);
        ASSERT_EQ(t.BeginDocument(0), 0);
        ASSERT_EQ(t.BeginTable(cols, rows, ZTRealPoint(Real(), Real()), static_cast<uint8_t>(Pick(2)),
                               static_cast<uint8_t>(Pick(2)), static_cast<uint8_t>(Pick(2))),
                  0);
        ASSERT_EQ(t.BeginTableAttr(), 0);
        IXpBoxDriver *attrs = nullptr;
        ASSERT_EQ(t.GetBoxDriver(attrs), 0);
        // The table lends out a box driver for its own attributes, so the box properties serve
        // here as well: four of them, plus up to three rectangles.
        DriveProperties(*attrs, 4);
        ASSERT_EQ(t.ReleaseBoxDriver(), 0);
        ASSERT_EQ(t.EndTableAttr(), 0);
        for (int32_t i = 0; i < rows; ++i) {
            ASSERT_EQ(t.BeginRow(i), 0);
            // Sizes are whole numbers from 10 to 59, so unlike Real they are positive.
            ASSERT_EQ(t.SetRowHeight(10.0 + Pick(50)), 0);
            ASSERT_EQ(t.SetRowType(static_cast<uint8_t>(Pick(256))), 0);
            ASSERT_EQ(t.SetRowAutoFit(static_cast<uint8_t>(Pick(2))), 0);
            ASSERT_EQ(t.EndRow(), 0);
        }
        for (int32_t j = 0; j < cols; ++j) {
            ASSERT_EQ(t.BeginCol(j), 0);
            ASSERT_EQ(t.SetColWidth(10.0 + Pick(50)), 0);
            ASSERT_EQ(t.SetColAutoFit(static_cast<uint8_t>(Pick(2))), 0);
            ASSERT_EQ(t.EndCol(), 0);
        }
        for (uint8_t kind = 0; kind < 2; ++kind) {
            for (int32_t i = 0, n = (kind ? cols : rows) + 1; i < n; ++i) {
                ASSERT_EQ(t.BeginGrid(i, kind), 0);
                ASSERT_EQ(t.SetGridWidth(Real()), 0);
                // Shade and gap colour are sometimes left out, so that grids with missing
                // attributes are generated next to full ones.
                if (Pick(2)) {
                    ASSERT_EQ(t.SetGridShade(Real()), 0);
                }
                ASSERT_EQ(t.SetGridOpacity(Real()), 0);
                ASSERT_EQ(t.SetGridGapShade(Real()), 0);
                ASSERT_EQ(t.SetGridGapOpacity(Real()), 0);
                ASSERT_EQ(t.SetGridStyle(Name()), 0);
                ASSERT_EQ(t.SetGridColor(Name()), 0);
                if (Pick(2)) {
                    ASSERT_EQ(t.SetGridGapColor(Name()), 0);
                }
                ASSERT_EQ(t.EndGrid(), 0);
            }
        }
        // The first row is merged across the table when it has more than one column.
        for (int32_t i = 0; i < rows; ++i) {
            for (int32_t j = 0; j < cols; ++j) {
                // The lower part differs for each cell: column 2 of row 1 gives 2002. The added
                // multiple of 2^33 cannot make two ids equal and takes some of them beyond 32
                // bits. No id is 0, which DriveStory would read as no frame.
                const int64_t id = 1000 * (i + 1) + j + (static_cast<int64_t>(Pick(4)) << 33);
                if (ids)
                    ids->push_back(id);
                // The cells under the merged area are still sent, each with width 1, and their ids
                // are collected like the others.
                const int32_t width = i == 0 && j == 0 ? cols : 1;
                ASSERT_EQ(t.BeginCell(id, j, i, width, 1, static_cast<int16_t>(1 + Pick(2))), 0);
                if (Pick(2)) {
                    ASSERT_EQ(t.BeginCellAttr(), 0);
                    IXpBoxDriver *cell = nullptr;
                    ASSERT_EQ(t.GetBoxDriver(cell), 0);
                    DriveProperties(*cell, 3);
                    ASSERT_EQ(t.ReleaseBoxDriver(), 0);
                    ASSERT_EQ(t.EndCellAttr(), 0);
                }
                if (Pick(2)) {
                    IxStorageData slug = Generic(90);
                    ASSERT_EQ(t.AddSlug(slug), 0);
                }
                ASSERT_EQ(t.EndCell(), 0);
            }
        }
        ASSERT_EQ(t.EndTable(), 0);
        ASSERT_EQ(t.EndDocument(0), 0);
    }

    void DriveStory(IXpStoryDriver &s, int64_t frameId = 0) {
        ASSERT_EQ(s.BeginDocument(0), 0);
        // 0 stands for no frame, and then the list is not written at all, not even an empty one.
        if (frameId) {
            ZTKey64Arr frames;
            ASSERT_EQ(frames.Add(frameId), 0);
            ASSERT_EQ(s.WriteFrameIdList(frames), 0);
        }
        ASSERT_EQ(s.WriteText(ZTWString(u"Cell ")), 0);
        // The size, 6 to 35, holds only for the second text, which gives the story a plain and a
        // sized piece. One of the two texts has an "&" that markup must escape.
        ASSERT_EQ(s.BeginCharSize(6.0 + Pick(30)), 0);
        ASSERT_EQ(s.WriteText(Pick(2) ? ZTWString(u"text") : ZTWString(u"a & b")), 0);
        ASSERT_EQ(s.EndCharSize(), 0);
        ASSERT_EQ(s.EndDocument(0), 0);
    }

private:
    std::mt19937 m_random;
};

} // namespace ztxptest
