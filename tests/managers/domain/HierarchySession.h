// The hierarchy manager the login made, on the demo trees of keys 14400000 on: master 14400900
// (a document template) with its element-layout folders (detail 4: Layouts > beverages > Cold
// > Juice, Layouts > Bakery in two variants, and the root archive) and page-layout folders
// (detail 10: Pages > Spreads), a second template 14400901, a catalogue type 14400950 (master
// type 3, detail 7), a catalogue 14400960 (master type 1, detail 3) and the global tree
// (Global > Shared).
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "managers/domain/catalogues/HierarchyMgrImpl.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/ValueSelectors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace hierarchysession {

constexpr int32_t kTemplate = 14400900, kOtherTemplate = 14400901, kCatalogType = 14400950, kCatalog = 14400960;
constexpr int32_t kLayouts = 14400001, kBeverages = 14400002, kBakery = 14400003, kCold = 14400004, kJuice = 14400005,
                  kArchive = 14400006;
constexpr int32_t kPages = 14400010, kSpreads = 14400011, kOtherRoot = 14400020;
constexpr int32_t kTypeFolder = 14400030, kTypeSubfolder = 14400031, kCatalogFolder = 14400040;
constexpr int32_t kGlobal = 14400050, kShared = 14400051;
constexpr int32_t kNorth = 14400099; // the variant of the second Bakery node
// Filed objects: element layouts in Juice, Bakery and Layouts, a page layout in Spreads, an
// element layout of the other template, objects in the global tree (the second in two folders).
constexpr int32_t kInJuice = 14400500, kInBakery = 14400501, kInLayouts = 14400502, kInSpreads = 14400510;
constexpr int32_t kInOther = 14400530, kInGlobal = 14400520, kInTwoFolders = 14400521;

constexpr int16_t kElementLayouts = 4, kPageLayouts = 10;

using Keys = std::vector<int32_t>;
using Names = std::vector<std::pair<std::string, int32_t>>;

// The first key column of each entry: node keys, then the object's number in a path.
inline Keys KeysOf(const ZTObjArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(FirstKeyValue(*static_cast<const ZTDataSet2 *>(keys.GetAt(i))));
    return out;
}

inline Names NamesOf(const LBArray2 &names) {
    Names out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.emplace_back(demosession::S(*names.GetTextAt(i)), names.GetKeyAt(i));
    return out;
}

inline Names NamesOf(const LBObjArr &entries) {
    Names out;
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        out.emplace_back(demosession::S(entries.GetName(i)), FirstKeyValue(*entries.GetDataSet(i)));
    return out;
}

class HierarchySession : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        hierarchies = MadeManager<HierarchyMgrImpl>(IHierarchyMgr::kInterfaceId);
        ASSERT_NE(hierarchies, nullptr);
    }

    // The template's element-layout and page-layout trees, read into the pair of the flag.
    void LoadTemplate(int32_t edit) {
        HierarchyMgr proxy(model);
        ASSERT_EQ(proxy.LoadHierarchiesOfMaster(kTemplate, 2, kElementLayouts, edit), 0) << log.All();
        ASSERT_EQ(proxy.LoadHierarchiesOfMaster(kTemplate, 2, kPageLayouts, edit), 0) << log.All();
    }

    // Whatever the store holds under the key, deleted or not.
    HierarchyTree *Node(int32_t key, int32_t variant = 0, int32_t edit = 1) {
        ObjectMgr store(model, edit ? HierarchyTree::kEditingNodeStore : HierarchyTree::kNodeStore);
        return dynamic_cast<HierarchyTree *>(store.Find(hirKeyObj(key, variant)));
    }
    HierarchyAssignment *Assignment(int32_t node, int32_t object, int16_t type, int32_t edit = 1) {
        ObjectMgr store(model, edit ? HierarchyAssignment::kEditingStore : HierarchyAssignment::kReadOnlyStore);
        return dynamic_cast<HierarchyAssignment *>(store.Find(ohzKeyObj(node, 0, object, type)));
    }
    static int32_t StateOf(const HierarchyAssignment *assignment) {
        return assignment ? assignment->GetState().GetState() : -1;
    }
    static int32_t StateOf(const HierarchyTree *node) { return node ? node->GetState() : -1; }

    Keys Ancestors(int32_t key, int32_t variant = 0, int32_t edit = 1) {
        ZTObjArr out;
        EXPECT_EQ(hierarchies->GetAncestorKeys(edit, hirKeyObj(key, variant), out), 0);
        return KeysOf(out);
    }

    ZTUnknown *model = nullptr;
    HierarchyMgrImpl *hierarchies = nullptr;
};

// The template's trees loaded into the editing pair, as an editor opens them.
class EditingHierarchySession : public HierarchySession {
protected:
    void SetUp() override {
        HierarchySession::SetUp();
        if (HasFatalFailure())
            return;
        LoadTemplate(1);
    }
};

} // namespace hierarchysession
