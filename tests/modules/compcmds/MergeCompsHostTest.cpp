// The merge on a host document: the save preparation runs first with the options unchanged and
// its error ends the command; then only the placed components of the chosen kinds go through the
// forced update, which takes them out to be laid out again (this document has no variant file
// loaded, so nothing is placed back and a chosen component is seen gone).
#include "app/contracts/IModDoku.h"
#include "app/core/CompCommandSeam.h"
#include "base/core/container/ZTObjHashTable.h"
#include "ix/core/IxModule.h"
#include "modules/compcmds/CmdMergeComps.h"
#include "modules/compcmds/ComponentCommandMakers.h"
#include "tests/modules/compcmds/PlacedComponentHost.h"
#include "tests/support/DokuModuleDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace merge_comps_host_test {

using placedcomponenthost::kElement;
using placedcomponenthost::kNorth;

using Options = int32_t[CmdMergeComps::kOptionCount];

// The documents module as far as the merge asks it: the save preparation, recorded.
class SavePreparation : public IxModule, public testsupport::DokuModuleDouble {
public:
    SavePreparation() : IxModule(IModDoku::kModuleId) {}
    int32_t PrepareSave(const IxUIDRef &document, Document *loaded, const int32_t (&options)[9], ZTNotify *) override {
        std::string line = loaded ? std::to_string(loaded->GetDokKeyValue()) : "none";
        for (int32_t word : options)
            line += " " + std::to_string(word);
        calls.push_back(line + (document.IsNull() ? " untargeted" : ""));
        return result;
    }
    std::vector<std::string> calls;
    int32_t result = 0;
};

class MergeCompsHostTest : public placedcomponenthost::PlacedComponentHost {
protected:
    IxUIDRef Add(int32_t key, int16_t kind, int32_t ownText) {
        komData row;
        row.komkeyi = key;
        row.komkavkeyi = kNorth;
        row.komprokeyi = kElement;
        row.komtyps = kind;
        row.komlf1i = ownText;
        row.komvnrs = 2;
        row.kombezc = ZTWString(u"Merged");
        doubles->components->components.emplace(std::make_pair(key, kNorth), new LComponent(model, row));
        const IxUIDRef item = Place(komKeyObj(key, kNorth), 40.0 * (key % 10));
        EXPECT_FALSE(item.IsNull());
        // The placement as the document's load records it.
        LComponent *component = doubles->components->FindComponent(komKeyObj(key, kNorth), 1);
        komData placed = component->GetData();
        placed.komplas = 1;
        placed.komdokkeyi = cover->GetDokKeyValue();
        EXPECT_EQ(component->SetData(placed, 1), 0);
        return item;
    }
    // The placed components' keys, each with whether its page items still include the given one.
    std::set<std::string> Placed(const std::vector<IxUIDRef> &items) {
        ZTObjHashTable table(31);
        EXPECT_EQ(components.CollectDocComponents(Target(), table), 0);
        std::set<std::string> placed;
        ZTObject *key = nullptr;
        for (ZTObject *entry = table.FirstEntry(&key); entry; entry = table.NextEntry(&key))
            if (auto *found = dynamic_cast<DocComponent *>(entry)) {
                bool same = false;
                for (int32_t i = 0; i < found->PageItems.GetCount(); ++i)
                    for (const IxUIDRef &item : items)
                        same = same || *found->PageItems.GetAt(i) == item;
                placed.insert(std::to_string(found->ComponentKey.komkeyi) + (same ? " as placed" : " laid out again"));
            }
        return placed;
    }
    int32_t Merge(const Options &options, Document *document) {
        CmdMergeComps merge(app.get());
        merge.SetDocument(document);
        merge.SetSaveOptions(options);
        merge.SetTarget(Target());
        return merge.Do();
    }
    // The update takes a component out through the components module's command makers.
    testsupport::ScopedSlot<CompCommandMakers> makers{CompCommandMakersSlot, ComponentCommandMakers};
};

// Words 1 to 7 choose the kinds; 8 and 9 (the save's own) choose none.
TEST(MergeCompsKinds, TheSaveOptionsChooseTheKindsToUpdate) {
    struct Row {
        int16_t kind;
        int32_t ownText;
    };
    const Row copyText{1, 0}, ownBox{1, 5}, layout{2, 0}, asset{3, 9}, copyTextBox{4, 0}, logo{5, 0}, table{7, 0};
    const struct {
        int32_t word; // 1-based, 0: none set
        std::vector<const Row *> chosen;
    } cases[] = {
        {0, {}},
        {1, {&copyText, &copyTextBox}},
        {2, {&copyText, &ownBox}},
        {3, {&layout}},
        {4, {&asset}},
        {5, {&copyTextBox}},
        {6, {&logo}},
        {7, {&table}},
        {8, {}},
        {9, {}},
    };
    for (const auto &c : cases) {
        Options options = {};
        if (c.word > 0)
            options[c.word - 1] = 1;
        for (const Row *row : {&copyText, &ownBox, &layout, &asset, &copyTextBox, &logo, &table}) {
            komData data;
            data.komtyps = row->kind;
            data.komlf1i = row->ownText;
            const int32_t expected = std::find(c.chosen.begin(), c.chosen.end(), row) != c.chosen.end() ? 1 : 0;
            EXPECT_EQ(CmdMergeComps::IsChosen(data, options), expected)
                << "word " << c.word << ", kind " << row->kind << " komlf1i " << row->ownText;
        }
    }
}

TEST_F(MergeCompsHostTest, OnlyTheChosenKindsAreUpdatedAfterTheSavePreparation) {
    const std::vector<IxUIDRef> items = {Add(3201, 2, 0), Add(3202, 7, 0)};
    const std::set<std::string> untouched = {"3201 as placed", "3202 as placed"};
    ASSERT_EQ(Placed(items), untouched);
    const std::string document = std::to_string(cover->GetDokKeyValue());

    SavePreparation saving;
    // Without a document nothing runs.
    Options tables = {0, 0, 0, 0, 0, 0, 1, 4, 2};
    EXPECT_EQ(Merge(tables, nullptr), 0);
    EXPECT_TRUE(saving.calls.empty());

    // A failing save ends the command before any update.
    saving.result = 0x7001B;
    EXPECT_EQ(Merge(tables, cover.get()), 0x7001B);
    EXPECT_EQ(saving.calls, (std::vector<std::string>{document + " 0 0 0 0 0 0 1 4 2"}));
    EXPECT_EQ(Placed(items), untouched);

    // No kind chosen: the save only.
    saving.result = 0;
    saving.calls.clear();
    Options none = {0, 0, 0, 0, 0, 0, 0, 3, 1};
    EXPECT_EQ(Merge(none, cover.get()), 0);
    EXPECT_EQ(saving.calls.size(), 1u);
    EXPECT_EQ(Placed(items), untouched);

    // Tables chosen: the table component is updated, the layout one keeps the document's state.
    EXPECT_EQ(Merge(tables, cover.get()), 0);
    EXPECT_EQ(saving.calls.size(), 2u);
    EXPECT_EQ(Placed(items), (std::set<std::string>{"3201 as placed"}));
}

TEST_F(MergeCompsHostTest, WithoutTheDocumentsModuleTheSaveCannotBeMade) {
    const IxUIDRef item = Add(3201, 2, 0);
    Options layouts = {0, 0, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Merge(layouts, cover.get()), ZTErr::ALLOCERR);
    EXPECT_EQ(Placed({item}), (std::set<std::string>{"3201 as placed"})) << "nothing is updated without the save";
}

} // namespace merge_comps_host_test
