// The image browser's usage list over stand-in usage queries: the texts of each usage kind, the
// order of the kinds, templates that no longer use the image, and a failing query.
#include "app/core/AppTxtHand.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "managers/objects/ImageUsage.h"
#include "managers/objects/ImageUsageArr.h"
#include "modules/pictures/PictErrors.h"
#include "modules/picturesui/models/ImageUsageData.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace image_usage_data_test {

using namespace vesk::modPict;
using testsupport::Narrow;

// Fills the usage list from canned usages and reads it back as the texts a user would see. This
// helper builds a complete component usage; the other kinds set only the few fields their columns
// need, so that unused columns can be checked for the dash. The fake source returns the four kinds
// from separate vectors and can fail at a chosen query, while the fake list box remembers the
// selection. Together they show what a fill reads, keeps, sorts and selects again.
ImageUsage Component(int16_t componentType, int32_t placed, int32_t documentKey, int16_t elementType, int16_t status) {
    ImageUsage u;
    u.kind = 0;
    u.imageKey = 5;
    u.imageName = ZTWString(u"kettle");
    u.componentName = ZTWString(u"Kettle box");
    u.componentType = componentType;
    u.placed = placed;
    u.documentKey = documentKey;
    u.elementType = elementType;
    u.elementName = ZTWString(u"Kettle 2000");
    u.elementDeleted = status;
    u.firstPage = 4;
    u.lastPage = 5;
    u.pageNumber = static_cast<int16_t>(-3);
    u.catalogName = ZTWString(u"[Spring]");
    u.variantName = ZTWString(u"North");
    u.pageLabel = ZTWString(u"S4");
    return u;
}

// The four queries are numbered 0 to 3 in the order a fill makes them, the same numbers the usages
// carry as their kind.
class FakeUsages : public ImageUsageSource {
public:
    // The only query that counts. It comes first in a fill, so the counter gives the number of
    // fills started, including those that fail later.
    int32_t GetComponentUsages(const ZTKeyArr &, ImageUsageArr &out) override {
        ++queries;
        return Copy(components, out, 0);
    }
    int32_t GetLogoVariantUsages(const ZTKeyArr &, ImageUsageArr &out) override { return Copy(logos, out, 1); }
    int32_t GetComponentTemplateUsages(const ZTKeyArr &, ImageUsageArr &out) override {
        return Copy(templates, out, 2);
    }
    int32_t GetTemplateDocumentUsages(const ZTKeyArr &, ImageUsageArr &out) override { return Copy(documents, out, 3); }
    // Key 66 plays the template that is still reported by the query but no longer uses the image.
    bool TemplateUsesImage(int32_t templateKey, int32_t) override { return templateKey != 66; }

    std::vector<ImageUsage> components, logos, templates, documents;
    // Number of the query that is to fail; -1 matches none.
    int32_t failAt = -1;
    int32_t queries = 0;

private:
    // A failing query returns before copying, so it adds no usages of its own kind.
    int32_t Copy(const std::vector<ImageUsage> &from, ImageUsageArr &out, int32_t query) {
        if (query == failAt)
            return PictErr::ASSET_KEY_INVALID;
        for (const ImageUsage &u : from)
            if (const int32_t rc = out.Add(u))
                return rc;
        return 0;
    }
};

// The list box showing the usage list, as far as the refill reads and sets its selection.
class UsageListBox : public MCListBas2 {
public:
    int32_t GetSelectedCount() override { return static_cast<int32_t>(selected.size()); }
    int32_t GetSelection(ZTKeyArr &indexes) override {
        for (const int32_t i : selected)
            if (const int32_t rc = indexes.Add(i))
                return rc;
        return 0;
    }
    // Tells no selection (-1) from several rows (-2), so a caller can choose again only when
    // exactly one row was selected.
    int32_t GetSingleSelection() override {
        return selected.empty() ? -1 : selected.size() == 1 ? selected.front() : -2;
    }
    int32_t SetSelection(const ZTKeyArr &indexes) override {
        selected.clear();
        for (int32_t i = 0; i < indexes.GetCount(); ++i)
            selected.push_back(indexes.GetAt(i));
        return 0;
    }
    // Counting here separates a row chosen again by the refill from a selection a test has set
    // directly.
    void SelectRow(int32_t index) override {
        selected = {index};
        ++rowsSelected;
    }
    // Drops the selection, so whoever refills the list must read the selected row before reloading
    // and set it afterwards.
    void Reload() override { selected.clear(); }
    void Redraw() override {}

    std::vector<int32_t> selected;
    int32_t rowsSelected = 0;
};

class ImageUsageDataTest : public ::testing::Test {
protected:
    // The expected titles and cell texts are the loaded resources, so the handler has to be in
    // place before a test body runs. A failed load ends the test here.
    void SetUp() override {
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTSetApplicationTextHandler(&texts);
    }
    // Unregisters the handler while it still exists; the texts member is destroyed with the
    // fixture right after.
    void TearDown() override { ZTSetApplicationTextHandler(nullptr); }
    std::string Cell(ImageUsageData &list, int32_t column, int32_t row) {
        return Narrow(list.GetCellText(column, row));
    }
    AppTxtHand texts;
};

// Rows are added one by one and without a source, so this checks only how one usage turns into
// texts. A cell is addressed by column id and row number, not by its position on the screen.
TEST_F(ImageUsageDataTest, EachKindFillsItsColumnsAndTheRestShowADash) {
    ImageUsageData list("UsageList", nullptr);
    ASSERT_EQ(list.DefineColumns(), 0);
    EXPECT_EQ(list.GetColumnCount(), 17);
    EXPECT_EQ(list.GetColumnIdAt(0), ImageUsageData::kAssetName);
    EXPECT_EQ(Narrow(GetTextById(list.GetColumnTitleId(ImageUsageData::kPlaced))), "Placed");
    EXPECT_EQ(Narrow(GetTextById(list.GetColumnTitleId(ImageUsageData::kUsageType))), "Usage type");

    struct Case {
        ImageUsage usage;
        // Lists only the columns that matter for the case; the others are not checked.
        std::vector<std::pair<int32_t, std::string>> cells;
    };
    ImageUsage logo;
    logo.kind = 1;
    logo.imageName = ZTWString(u"logo.png");
    logo.logoName = ZTWString(u"Brand");
    logo.logoVariantName = ZTWString(u"Dark");
    ImageUsage tpl;
    tpl.kind = 2;
    tpl.imageName = ZTWString(u"t.png");
    tpl.templateName = ZTWString(u"Teaser");
    tpl.docTemplateName = ZTWString(u"Master A");
    ImageUsage doc;
    doc.kind = 3;
    doc.imageName = ZTWString(u"d.png");
    doc.docTemplateName = ZTWString(u"Master B");
    using C = ImageUsageData;
    // The element status runs 0 Active, 1 Deleted, 2 Inactive. A component type without a text,
    // such as 9, shows a question mark. Element type 2 shows the fixed text "Page element"
    // although the usage carries the name "Kettle 2000". A template usage fills both the template
    // and the document column, a master page only the latter.
    const std::vector<Case> cases = {
        {Component(3, 1, 9, 1, 0),
         {{C::kComponent, "Kettle box"},
          {C::kUsageType, "Component"},
          {C::kAssetName, "kettle"},
          {C::kComponentType, "Asset"},
          {C::kPlaced, "Yes"},
          {C::kElement, "Kettle 2000"},
          {C::kPageFrom, "4"},
          {C::kPageTo, "5"},
          {C::kPositionNumber, "-3"},
          {C::kProject, "[Spring]"},
          {C::kProjectVariant, "North"},
          {C::kElementStatus, "Active"},
          {C::kFolio, "S4"},
          {C::kLogo, "-"},
          {C::kTemplateDocument, "-"}}},
        // Placed without a document is not placed.
        {Component(1, 1, 0, 2, 2),
         {{C::kComponentType, "Text"},
          {C::kPlaced, "No"},
          {C::kElement, "Page element"},
          {C::kElementStatus, "Inactive"}}},
        {Component(9, 0, 9, 1, 1), {{C::kComponentType, "?"}, {C::kPlaced, "No"}, {C::kElementStatus, "Deleted"}}},
        {logo,
         {{C::kUsageType, "Logo variant"},
          {C::kComponent, "-"},
          {C::kElement, "-"},
          {C::kPlaced, "-"},
          {C::kLogoVariant, "Dark"},
          {C::kLogo, "Brand"},
          {C::kComponentTemplate, "-"}}},
        {tpl, {{C::kUsageType, "Template"}, {C::kComponentTemplate, "Teaser"}, {C::kTemplateDocument, "Master A"}}},
        {doc, {{C::kUsageType, "Master page"}, {C::kComponentTemplate, "-"}, {C::kTemplateDocument, "Master B"}}},
    };
    // Row numbers start at 1 and serve as the key by which the cells are read back.
    int32_t row = 1;
    for (const Case &c : cases) {
        ASSERT_EQ(list.AddUsageRow(c.usage, row), 0);
        for (const auto &[column, text] : c.cells)
            EXPECT_EQ(Cell(list, column, row), text) << "row " << row << " column " << column;
        ++row;
    }
}

// Covers the three ways a fill can come out shorter or not run at all: a template skipped, a query
// failing half way, and an update that finds nothing to do.
TEST_F(ImageUsageDataTest, KindsInOrderUnusedTemplatesLeftOutAndAFailingQueryKeepsTheRowsBefore) {
    FakeUsages source;
    source.components = {Component(3, 1, 9, 1, 0)};
    ImageUsage logo;
    logo.kind = 1;
    logo.imageName = ZTWString(u"logo");
    source.logos = {logo};
    ImageUsage used;
    used.kind = 2;
    used.templateKey = 1;
    used.imageName = ZTWString(u"used");
    // Copied from the used one and given key 66, so the two differ only in key and name; it comes
    // first so that the skip leaves a gap before a kept row.
    ImageUsage dropped = used;
    dropped.templateKey = 66;
    dropped.imageName = ZTWString(u"dropped");
    source.templates = {dropped, used};
    ImageUsage doc;
    doc.kind = 3;
    doc.imageName = ZTWString(u"doc");
    source.documents = {doc};

    ImageUsageData list("UsageList", nullptr);
    ASSERT_EQ(list.DefineColumns(), 0);
    ZTKeyArr images;
    ASSERT_EQ(images.Add(5), 0);
    ASSERT_EQ(list.Fill(images, source), 0);
    // Pairs the row number with the asset name. Number 3 belongs to the dropped template, so the
    // numbers run 1, 2, 4, 5, and a row's number must not be taken for its position.
    std::vector<std::pair<int32_t, std::string>> rows;
    for (int32_t i = 0; i < list.GetRowCount(); ++i)
        rows.emplace_back(list.GetRowKey(i), Cell(list, ImageUsageData::kAssetName, list.GetRowKey(i)));
    // The left-out template still takes its row number.
    EXPECT_EQ(rows,
              (std::vector<std::pair<int32_t, std::string>>{{1, "kettle"}, {2, "logo"}, {4, "used"}, {5, "doc"}}));

    source.failAt = 2;
    EXPECT_EQ(list.Fill(images, source), PictErr::ASSET_KEY_INVALID);
    // Query 2 is the template query: the component and the logo row are already in, and the
    // document query adds nothing after the failure.
    EXPECT_EQ(list.GetRowCount(), 2);

    // Updates query only for a shown list and changed images, or when forced; a failed fill
    // is tried again.
    source.failAt = -1;
    source.queries = 0;
    ZTKeyArr two;
    ASSERT_EQ(two.Add(6), 0);
    ASSERT_EQ(two.Add(5), 0);
    ZTKeyArr swapped;
    ASSERT_EQ(swapped.Add(5), 0);
    ASSERT_EQ(swapped.Add(6), 0);
    struct Step {
        const ZTKeyArr *keys;
        bool shown, force, fails;
        int32_t queries;
    };
    // Traced by the counter: hidden 0, shown 1, the same images in another order still 1, forced
    // 2. The change to one image fails and makes 3, the same image again is retried for 4, and
    // after that success nothing is left to do, so it stays 4.
    const Step steps[] = {{&two, false, false, false, 0},    {&two, true, false, false, 1},
                          {&swapped, true, false, false, 1}, {&swapped, true, true, false, 2},
                          {&images, true, false, true, 3},   {&images, true, false, false, 4},
                          {&images, true, false, false, 4}};
    for (const Step &step : steps) {
        // Fails at the logo query, after the component query has been counted, which is why the
        // failed step still raises the counter.
        source.failAt = step.fails ? 1 : -1;
        const int32_t rc = list.Update(*step.keys, step.shown, step.force, source);
        EXPECT_EQ(rc, step.fails ? PictErr::ASSET_KEY_INVALID : 0);
        EXPECT_EQ(source.queries, step.queries);
    }
}

// A refill sorts the rows by the list's sort column and selects the row number the user had
// selected again when the list still has that many rows; several rows selected, or a fill that
// failed, select nothing again.
TEST_F(ImageUsageDataTest, ARefillSortsByTheSortColumnAndSelectsTheSameRowNumberAgain) {
    FakeUsages source;
    // Kind 0 starts from the full component usage, the rest from an empty one. The template key is
    // set to 1 for all, so that no template is left out.
    const auto named = [](int32_t kind, const char16_t *name) {
        ImageUsage u = kind == 0 ? Component(3, 1, 9, 1, 0) : ImageUsage();
        u.kind = kind;
        u.templateKey = 1;
        u.imageName = ZTWString(name);
        return u;
    };
    source.components = {named(0, u"beta")};
    source.logos = {named(1, u"delta")};
    source.templates = {named(2, u"alpha")};
    source.documents = {named(3, u"gamma")};
    ImageUsageData list("UsageList", nullptr);
    ASSERT_EQ(list.DefineColumns(), 0);
    UsageListBox box;
    list.SetListControl(&box);
    ZTKeyArr images;
    ASSERT_EQ(images.Add(5), 0);
    // Joins the asset names in shown order, going from position to row key, so one string
    // comparison checks the sorting.
    const auto names = [&] {
        std::string out;
        for (int32_t i = 0; i < list.GetRowCount(); ++i)
            out += Cell(list, ImageUsageData::kAssetName, list.GetRowKey(i)) + " ";
        return out;
    };
    // Without a sort column the kinds stay in the order they were read.
    ASSERT_EQ(list.Fill(images, source), 0);
    EXPECT_EQ(names(), "beta delta alpha gamma ");
    EXPECT_TRUE(box.selected.empty());
    EXPECT_EQ(box.rowsSelected, 0) << "nothing was selected before";
    // Sorted by the asset name, descending; the second row selected stays the second row.
    list.SetSortColumn(list.GetColumnPosition(ImageUsageData::kAssetName));
    // Changes the direction only for the next fill; the rows get their new order in the forced
    // update below.
    list.m_sortDescending = 1;
    // Positions count from 0, so this is the second row.
    box.selected = {1};
    ASSERT_EQ(list.Update(images, true, true, source), 0);
    EXPECT_EQ(names(), "gamma delta beta alpha ");
    EXPECT_EQ(box.selected, std::vector<int32_t>{1});
    // The fourth row selected, and the refill brings only two rows: nothing is selected again.
    box.selected = {3};
    // Reset, because the refill above has already counted one selected row.
    box.rowsSelected = 0;
    source.logos.clear();
    source.documents.clear();
    ASSERT_EQ(list.Update(images, true, true, source), 0);
    EXPECT_EQ(names(), "beta alpha ");
    // Position 3 lies beyond the last of the two rows, so no row is selected in its place.
    EXPECT_EQ(box.rowsSelected, 0);
    // Two rows selected: none is chosen again.
    box.selected = {0, 1};
    // Both positions still exist in the new list; it is the number of selected rows that prevents
    // a new selection.
    ASSERT_EQ(list.Update(images, true, true, source), 0);
    EXPECT_EQ(box.rowsSelected, 0);
    // A failing query leaves the rows it read unsorted and selects nothing.
    source.logos = {named(1, u"zeta")};
    source.templates = {named(2, u"omega")};
    // The failure comes at the templates, so beta and zeta are read and omega is not.
    source.failAt = 2;
    box.selected = {0};
    EXPECT_EQ(list.Update(images, true, true, source), PictErr::ASSET_KEY_INVALID);
    // Sorting by name, descending, would have put zeta first, so this order shows that the sort
    // was skipped. Position 0 exists, yet it is not selected again either.
    EXPECT_EQ(names(), "beta zeta ");
    EXPECT_EQ(box.rowsSelected, 0);
    // The box is declared after the list and is destroyed before it, so the list must let go of
    // the pointer first.
    list.SetListControl(nullptr);
}

} // namespace image_usage_data_test
