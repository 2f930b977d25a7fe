// The pinboard mark in the configured column of the demo reference catalogue's elements, the
// pinboard lists of the catalogue and of its shop entry (the database corrected by unsaved changes
// of cached elements), and the split marks of cached elements by prospli or by a key field.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Element.h"
#include "tests/managers/domain/CentralValues.h"
#include "tests/managers/domain/ElementMgrSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace element_pinboard_test {

using demosession::S;
using demosession::W;
using Row = std::pair<int32_t, int32_t>;

constexpr int32_t kCatalog = 14500300, kNorth = 14500320, kSouth = 14500321, kWeb = 14500322;
constexpr int32_t kEntry = 14500600;
constexpr int32_t kPinned = 14500501, kUnpinned = 14500502, kStool = 14500503, kBench = 14500504;
constexpr int32_t kShopChair = 14500505, kMember = 14500506;
constexpr int32_t kSplitLamp = 14500701, kSplitSouth = 14500702, kSingle = 14500703, kFieldLamp = 14500704,
                  kFieldWeb = 14500705;

class ElementPinboardTest : public elementmgrsession::ElementMgrSession {
protected:
    void SetUp() override {
        ElementMgrSession::SetUp();
        if (HasFatalFailure())
            return;
        SetSwitch("VeskMobile", "ElementPinboardField", "provf9c");
    }

    void SetSwitch(const char *group, const char *key, const char *value) {
        ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", group, key, value), 0) << log.All();
    }

    Element *Register(int32_t element, int32_t variant) {
        proData row;
        EXPECT_EQ(ClientProMgr(factory).LoadByKey(proKeyObj(element, variant), row), 0) << log.All();
        EXPECT_EQ(impl->RegisterElement(row), 0);
        return impl->FindElement(proKeyObj(element, variant), 0);
    }
    // Changes the cached row's pinboard value without saving it.
    void SetPinboardValue(Element &element, const char *value) {
        proData row = element.GetData();
        row.provf9c = W(value);
        ASSERT_EQ(element.SetData(row), 2);
    }

    static ZTObjArr Variants(std::initializer_list<int32_t> keys) {
        ZTObjArr out;
        for (int32_t key : keys)
            EXPECT_EQ(out.Add(kavKeyObj(key)), 0);
        return out;
    }
    static std::vector<Row> Sorted(const ZTObjArr &keys) {
        std::vector<Row> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = dynamic_cast<const proKeyObj *>(keys.GetAt(i));
            out.emplace_back(key ? key->prokeyi : -1, key ? key->prokavkeyi : -1);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<Row> CatalogPinboard(const ZTObjArr &variants) {
        ZTObjArr out;
        EXPECT_EQ(out.Add(proKeyObj(1, 1)), 0);
        EXPECT_EQ(impl->SelectPinboardElements(katKeyObj(kCatalog), variants, out), 0) << log.All();
        return Sorted(out);
    }
    std::vector<Row> EntryPinboard(const ZTObjArr &variants) {
        ZTObjArr out;
        EXPECT_EQ(out.Add(proKeyObj(1, 1)), 0);
        EXPECT_EQ(impl->SelectShopPinboardElements(kEntry, variants, out), 0) << log.All();
        return Sorted(out);
    }
};

TEST_F(ElementPinboardTest, TheConfiguredColumnBeginningWithYOrJMarksThePinboard) {
    struct Case {
        const char *value;
        int expected;
    };
    const Case cases[] = {{"ja", 1}, {"Yes", 1}, {"j", 1}, {"y", 1}, {"nein", 0}, {"", 0}, {" ja", 0}, {"x", 0}};
    proData row;
    for (const Case &c : cases) {
        row.provf9c = W(c.value);
        EXPECT_EQ(impl->IsPinboardElement(row), c.expected) << c.value;
    }
    row.provf9c = W("ja");
    // A column that is not named, names no pro column or lacks "pro" switches the feature off.
    for (const char *field : {"", "provf99c", "katbezc", "bezc"}) {
        SetSwitch("VeskMobile", "ElementPinboardField", field);
        EXPECT_EQ(impl->IsPinboardElement(row), 0) << field;
        ZTObjArr out;
        ASSERT_EQ(out.Add(proKeyObj(1, 1)), 0);
        EXPECT_EQ(impl->SelectPinboardElements(katKeyObj(kCatalog), Variants({kNorth}), out), 0);
        EXPECT_EQ(out.GetCount(), 0) << field;
    }
}

TEST_F(ElementPinboardTest, TheDatabaseListIsCorrectedByTheCachedElements) {
    // The catalogue's elements outside any shop entry; the shop entry's own elements.
    EXPECT_EQ(CatalogPinboard(Variants({kNorth})), (std::vector<Row>{{kPinned, kNorth}, {kStool, kNorth}}));
    EXPECT_EQ(CatalogPinboard(Variants({kNorth, kSouth})),
              (std::vector<Row>{{kPinned, kNorth}, {kStool, kNorth}, {kBench, kSouth}}));
    EXPECT_EQ(EntryPinboard(Variants({kNorth})), (std::vector<Row>{{kShopChair, kNorth}}));
    EXPECT_TRUE(EntryPinboard(Variants({kSouth})).empty());

    // Unsaved changes: the pinned chair was taken off, the unpinned one put on, the bench in
    // south unchanged; the database still lists the old values.
    SetPinboardValue(*Register(kPinned, kNorth), "");
    SetPinboardValue(*Register(kUnpinned, kNorth), "Ja");
    Register(kBench, kSouth);
    EXPECT_EQ(CatalogPinboard(Variants({kNorth, kSouth})),
              (std::vector<Row>{{kUnpinned, kNorth}, {kStool, kNorth}, {kBench, kSouth}}));
    // A cached element of another variant does not count.
    EXPECT_EQ(CatalogPinboard(Variants({kSouth})), (std::vector<Row>{{kBench, kSouth}}));

    // The entry's cached member of kind 3 put on, its plain element taken off.
    SetPinboardValue(*Register(kMember, kNorth), "yes");
    EXPECT_EQ(EntryPinboard(Variants({kNorth})), (std::vector<Row>{{kShopChair, kNorth}, {kMember, kNorth}}));
    ASSERT_EQ(Text("SELECT provf9c FROM pro WHERE prokeyi = " + std::to_string(kMember)), "n");

    // No catalogue, no entry: an empty list.
    ZTObjArr out;
    ASSERT_EQ(out.Add(proKeyObj(1, 1)), 0);
    EXPECT_EQ(impl->SelectPinboardElements(katKeyObj(0), Variants({kNorth}), out), 0);
    EXPECT_EQ(out.GetCount(), 0);
    ASSERT_EQ(out.Add(proKeyObj(1, 1)), 0);
    EXPECT_EQ(impl->SelectShopPinboardElements(0, Variants({kNorth}), out), 0);
    EXPECT_EQ(out.GetCount(), 0);
}

TEST_F(ElementPinboardTest, SplitMarksNamePartnersByProspliOrByTheKeyField) {
    SetSwitch("Elements", "ElementSplitEnabled", "Y");
    Element *lamp = Register(kSplitLamp, kNorth);
    Element *south = Register(kSplitSouth, kSouth);
    Element *single = Register(kSingle, kNorth);
    Element *field = Register(kFieldLamp, kNorth);
    Element *web = Register(kFieldWeb, kWeb);
    ASSERT_TRUE(lamp && south && single && field && web);
    single->SetSplitInfo(1, W("stale"));
    const auto mark = [](const Element *e) {
        ZTWString text;
        const int32_t flag = e->GetSplitInfo(&text);
        return std::to_string(flag) + ":" + S(text);
    };

    // Without a field name the element that names its partner in prospli is marked.
    ASSERT_EQ(impl->MarkSplitElements(katKeyObj(kCatalog), 3, 4, Variants({kNorth, kSouth, kWeb})), 0) << log.All();
    EXPECT_EQ(mark(south), "1:Print north");
    EXPECT_EQ(mark(lamp), "0:");
    EXPECT_EQ(mark(single), "0:");
    EXPECT_EQ(mark(field), "0:");
    // Marks leave the change state alone.
    EXPECT_EQ(south->GetState(), 1);

    // With the field: rows of the same value in other variants. Only the cached elements of the
    // listed variants on the pages are marked; the others keep their marks.
    SetSwitch("Elements", "ElementSplitPrimaryKeyFieldName", "provf8c");
    ASSERT_EQ(impl->MarkSplitElements(katKeyObj(kCatalog), 3, 3, Variants({kNorth, kSouth})), 0) << log.All();
    EXPECT_EQ(mark(field), "1:Web");
    EXPECT_EQ(mark(lamp), "0:");
    EXPECT_EQ(mark(web), "0:");
    EXPECT_EQ(mark(south), "1:Print north");

    // Switched off, no catalogue or a reversed range: nothing changes.
    SetSwitch("Elements", "ElementSplitEnabled", "N");
    EXPECT_EQ(impl->MarkSplitElements(katKeyObj(kCatalog), 3, 4, Variants({kNorth})), 0);
    SetSwitch("Elements", "ElementSplitEnabled", "Y");
    EXPECT_EQ(impl->MarkSplitElements(katKeyObj(0), 3, 4, Variants({kNorth})), 0);
    EXPECT_EQ(impl->MarkSplitElements(katKeyObj(kCatalog), 4, 3, Variants({kNorth})), 0);
    EXPECT_EQ(mark(field), "1:Web");
}

} // namespace element_pinboard_test
