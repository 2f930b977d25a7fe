// The element details' thumbnails on a copy of the demo database: a component's own picture, an
// asset without one showing its image's, and the selection as component keys.
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDrawPrimitive.h"
#include "base/core/misc/ZTImageList.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/komData.h"
#include "ix/window/IxImageListItem.h"
#include "modules/browser/EleDetailsCompThumbsData.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace comp_thumbs_test {

using ThumbsApp = testsupport::TextApp;

// A control that draws nothing and keeps its selection as row indexes in a plain vector, so a test
// can read back what the data asked it to select.
class Thumbnails : public ZTImageList {
public:
    int32_t IsSelected(int32_t index) override { return std::count(selection.begin(), selection.end(), index) > 0; }
    void GetSelection(ZTKeyArr &keys) override {
        for (int32_t i : selection)
            EXPECT_EQ(keys.Add(i), 0);
    }
    void SelectOnly(int32_t key) override { selection = {key}; }
    void SetSelection(const ZTKeyArr &keys) override {
        selection.clear();
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            selection.push_back(keys.GetAt(i));
    }
    void Reserved1(int32_t) override {}
    void Reserved2(int32_t) override {}
    void Reserved3(int32_t) override {}
    void Reserved4(int32_t) override {}
    // Counting the calls lets a test see that SetComponents clears the view once. As the selection
    // is emptied here, SetComponents has to select its rows after this call.
    void ClearSelection(int32_t) override {
        selection.clear();
        ++reloaded;
    }
    void Refresh() override {}
    std::vector<int32_t> selection;
    int32_t reloaded = 0;
};

komData Row(int32_t key, const char16_t *name, int16_t kind, int32_t image) {
    komData row;
    row.komkeyi = key;
    row.kombezc = ZTWString(name);
    row.komtyps = kind;
    row.komlf1i = image;
    return row;
}

class EleDetailsCompThumbsDataTest : public demosession::EditorSession {};

TEST_F(EleDetailsCompThumbsDataTest, ComponentsShowTheirOwnPictureOrTheirImagesAndSelectByKey) {
    // The image of an asset without its own picture has the blue 4 x 4 one.
    Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) SELECT 13490200, 6, 0, thnthnb FROM thn "
        "WHERE thnobjkeyi = 7600002");
    ThumbsApp app(factory);
    EleDetailsCompThumbsData thumbs(app);
    Thumbnails view;
    view.SetData(&thumbs);
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(Row(7600001, u"Red part", 2, 0)), 0);
    ASSERT_EQ(rows.Add(Row(13490201, u"Blue asset", 3, 13490200)), 0);
    ZTKeyArr wanted;
    ASSERT_EQ(wanted.Add(13490201), 0);
    // No row has key 55, so it must not select anything: just 13490201 is found, as the second
    // row, which is index 1.
    ASSERT_EQ(wanted.Add(55), 0);
    ASSERT_EQ(thumbs.SetComponents(rows, wanted, 1), 0);
    EXPECT_EQ(view.reloaded, 1);
    EXPECT_EQ(view.selection, (std::vector<int32_t>{1}));
    ASSERT_EQ(thumbs.GetCount(), 2);
    int32_t width = 0, height = 0;
    // The sizes tell the pictures apart: 3 x 2 is the red one, 4 x 4 the blue one that the asset
    // gets through its image key 13490200.
    thumbs.GetBitmap(0).GetSize(width, height);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    thumbs.GetBitmap(1).GetSize(width, height);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 4);
    EXPECT_EQ(thumbs.IsLocked(1), 0);
    ZTKeyArr keys;
    EXPECT_EQ(thumbs.GetSelectedKeys(keys), 1);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(keys.GetAt(0), 13490201);
    // The view is declared after thumbs and so destroyed first; the link is cut while both still
    // exist.
    view.SetData(nullptr);
}

// The cell as the item hands it to the drawing.
struct Cell : ZTDrawPrimitive {
    void Draw(InCustomGraphicsPort &) override {}
    void Reset() override {}
    int32_t IsDefault() const override { return 0; }
    ZTDrawPrimitive *Clone() const override { return nullptr; }
    const ZTBitMap *bitmap = nullptr;
    ZTWString caption;
    // -1 is neither of the values that a test expects, so a cell whose selected state was not set
    // stands out.
    int32_t selected = -1;
};

// The cast is unchecked and holds just for primitives made by CellHost's create.
Cell &CellOf(ZTDrawPrimitive *p) {
    return *static_cast<Cell *>(p);
}

IxImageListItemHost CellHost() {
    IxImageListItemHost h;
    h.create = []() -> ZTDrawPrimitive * { return new Cell; };
    h.destroy = [](ZTDrawPrimitive *p) { delete p; };
    h.setSelected = [](ZTDrawPrimitive *p, int32_t v) { CellOf(p).selected = v; };
    // Keeps the bare address and no reference of its own, so it can be compared but does not keep
    // the bitmap alive.
    h.setBitmap = [](ZTDrawPrimitive *p, const ZTBitMapRef &b) { CellOf(p).bitmap = b.GetBitMap(); };
    h.setCaption = [](ZTDrawPrimitive *p, const ZTWString &c) { CellOf(p).caption = c; };
    return h;
}

TEST_F(EleDetailsCompThumbsDataTest, EveryCellShowsItsOwnPictureNotThePreviousCells) {
    // Declared first and thus destroyed last, so the host is still in place when thumbs goes.
    testsupport::ScopedSlot<IxImageListItemHost> slot{IxImageListItemHostSlot, CellHost};
    ThumbsApp app(factory);
    EleDetailsCompThumbsData thumbs(app);
    Thumbnails view;
    view.SetData(&thumbs);
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(Row(7600001, u"Red part", 2, 0)), 0);
    ASSERT_EQ(rows.Add(Row(13490299, u"No picture", 2, 0)), 0);
    ASSERT_EQ(thumbs.SetComponents(rows, ZTKeyArr(), 1), 0);
    // Rules out that the comparison below passes with two null pointers.
    ASSERT_FALSE(thumbs.GetBitmap(0).IsEmpty());
    const Cell &first = CellOf(thumbs.GetItem(0));
    EXPECT_EQ(first.bitmap, thumbs.GetBitmap(0).GetBitMap());
    EXPECT_EQ(first.caption.Compare(ZTWString(u"Red part")), 0);
    // Fetched after the checks on first, which therefore hold even if GetItem fills the same cell
    // again.
    const Cell &second = CellOf(thumbs.GetItem(1));
    EXPECT_EQ(second.bitmap, thumbs.GetBitmap(1).GetBitMap()) << "the default picture or none, never the red one";
    EXPECT_EQ(second.caption.Compare(ZTWString(u"No picture")), 0);
    // Row 0 is selected so that the cell last handed out carries a 1; index 2 is past the two rows
    // and must give 0 again, with no bitmap or caption.
    view.SelectOnly(0);
    ASSERT_EQ(CellOf(thumbs.GetItem(0)).selected, 1);
    const Cell &beyond = CellOf(thumbs.GetItem(2));
    EXPECT_EQ(beyond.bitmap, nullptr);
    EXPECT_TRUE(beyond.caption.IsEmpty());
    EXPECT_EQ(beyond.selected, 0);
    view.SetData(nullptr);
}

} // namespace comp_thumbs_test
