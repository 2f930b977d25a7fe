// A logged-in demo session for the row collectors of a template copy: the source template's
// objects are put into the read-only caches and the target's into the editing caches, as the
// copy finds them after loading the one and opening the other for editing. The raster and
// hierarchy managers are not built yet: stand-ins answer their lookups from the same caches.
// Keys 12300000 on.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/hirData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/ohzData.h"
#include "datamodel/plfData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rozData.h"
#include "datamodel/thiData.h"
#include "datamodel/thnData.h"
#include "managers/domain/templates/CopyDocTemplateRows.h"
#include "managers/impl/IHierarchyMgr.h"
#include "managers/impl/IPlhFormatMgr.h"
#include "managers/impl/IRasterMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/objects/RasterComponentSelector.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/objects/LImageUse.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/RasterPageFieldSelector.h"
#include "tests/managers/domain/CompTemplateVariantsSupport.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace templatecopyrows {

// The document template key and the edit flag are separate arguments of the fixture's helpers, and
// nothing ties them together: a source object needs kSource with edit 0 and a target object
// kTarget with a nonzero edit, as the caches are chosen by edit alone.
constexpr int32_t kSource = 12300001, kTarget = 12300002;
constexpr int32_t kRed = 12300011, kGreen = 12300012, kBlue = 12300013;

// The raster manager's lookups over the raster caches (0 read-only, else editing).
class StoreRasters : public domaindoubles::Double<IRasterMgr> {
public:
    using Double::Double;
    // Null stands for three cases alike: no object under the key, an object of another class, and
    // an object in state 4. The lookups that go through here therefore treat a state 4 object as
    // absent although it still lies in the cache.
    template <class T> T *Live(int32_t store, const ZTObject &key) {
        auto *found = dynamic_cast<T *>(ObjectMgr(context, store).Find(key));
        return found && found->GetState() != 4 ? found : nullptr;
    }
    RasterElement *GetRasterElement(const rafKeyObj &key, int32_t edit) override {
        return Live<RasterElement>(edit ? RasterElement::kEditingStore : RasterElement::kReadOnlyStore, key);
    }
    RasterComponent *GetRasterComponent(const rkpKeyObj &key, int32_t edit) override {
        return Live<RasterComponent>(edit ? RasterComponent::kEditingStore : RasterComponent::kReadOnlyStore, key);
    }
    // The selector alone decides which keys come back; the state check of Live is not applied here
    // but when a key is resolved through GetRasterComponent, so a caller has to be ready for null
    // there.
    int32_t SelectComponentsOfElement(const rafKeyObj &key, ZTObjArr &keys, int32_t edit) override {
        return ObjectMgr(context, edit ? RasterComponent::kEditingStore : RasterComponent::kReadOnlyStore)
            .Select(RasterComponentSelector(key), keys, 1);
    }
    LRasterPage *GetRasterPage(const rasKeyObj &key, int32_t edit) override {
        return Live<LRasterPage>(edit ? LRasterPage::kEditingStore : LRasterPage::kReadOnlyStore, key);
    }
    LRasterPageField *GetRasterPageField(const rfpKeyObj &key, int32_t edit) override {
        return Live<LRasterPageField>(edit ? LRasterPageField::kEditingStore : LRasterPageField::kReadOnlyStore, key);
    }
    int32_t SelectFieldsOfPage(const rasKeyObj &key, ZTObjArr &keys, int32_t edit, int32_t byNumber) override {
        RasterPageFieldSelector fields(key);
        // The order is part of the selector, so it has to be set before Select runs.
        fields.orderFlag = byNumber;
        return ObjectMgr(context, edit ? LRasterPageField::kEditingStore : LRasterPageField::kReadOnlyStore)
            .Select(fields, keys, 1);
    }
};

// The hierarchy manager's lookups over the hierarchy caches.
class StoreHierarchies : public domaindoubles::Double<IHierarchyMgr> {
public:
    using Double::Double;
    // Public and static so that the fixture's Node puts its objects into the very cache these
    // lookups read.
    static int32_t Nodes(int32_t edit) { return edit ? HierarchyTree::kEditingNodeStore : HierarchyTree::kNodeStore; }
    static int32_t Assignments(int32_t edit) {
        return edit ? HierarchyAssignment::kEditingStore : HierarchyAssignment::kReadOnlyStore;
    }
    HierarchyTree *FindHierarchy(const hirKeyObj &key, int32_t edit) override {
        auto *found = dynamic_cast<HierarchyTree *>(ObjectMgr(context, Nodes(edit)).Find(key));
        // The same state 4 rule as for the raster objects; Placement relies on it to pass over
        // assignments whose node is in that state.
        return found && found->GetState() != 4 ? found : nullptr;
    }
    // The selector finds the assignments of an object whatever the template, and an assignment row
    // names only its node, so the template has to be read from the node. With an object placed
    // under nodes of 12300001 and 12300002, a call for master 12300002 skips the first and returns
    // the second. The first match wins; a failed Select, a missing node and no match all give
    // null.
    HierarchyAssignment *Placement(const HierarchyAssignSelector &selector, int32_t master, int32_t edit) {
        ObjectMgr store(context, Assignments(edit));
        ZTObjArr keys;
        if (store.Select(selector, keys, 1) != 0)
            return nullptr;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            auto *assignment = dynamic_cast<HierarchyAssignment *>(store.Find(*keys.GetAt(i)));
            // The node is looked up in the same set as the assignment, so an editing assignment
            // whose node is only in the read-only cache does not match.
            const HierarchyTree *node =
                assignment ? FindHierarchy(hirKeyObj(assignment->GetRow().ohzhirkeyi, 0), edit) : nullptr;
            if (node && node->GetData().hirmaskeyi == master)
                return assignment;
        }
        return nullptr;
    }
    // The number in the method name is expressed only by the class of the key: a raster element
    // key here, a raster page key for type 10.
    HierarchyAssignment *FindObjectAssignmentOfType4(int32_t master, int32_t object, int32_t edit) override {
        return Placement(HierarchyAssignSelector(rafKeyObj(object)), master, edit);
    }
    HierarchyAssignment *FindObjectAssignmentOfType10(int32_t master, int32_t object, int32_t edit) override {
        return Placement(HierarchyAssignSelector(rasKeyObj(object)), master, edit);
    }
    // The list is emptied first, so earlier entries are gone even when Select fails. The first
    // nonzero code from Select or Add ends the loop and is returned, with the entries added so far
    // left in the list. A key that leads to no node is skipped without an error, and the state is
    // not checked here, in contrast to FindHierarchy.
    int32_t Entries(const HierarchySelector &selector, int32_t edit, LBObjArr &out) {
        out.DeleteAll();
        ObjectMgr store(context, Nodes(edit));
        ZTObjArr keys;
        int32_t rc = store.Select(selector, keys, 1);
        for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
            if (const auto *node = dynamic_cast<const HierarchyTree *>(store.Find(*keys.GetAt(i))))
                rc = out.Add(node->GetData().hirbezc, node->GetKey());
        return rc;
    }
    // The last argument is ignored, here and in GetChildEntries, so its value cannot change the
    // answer.
    int32_t GetType2RootEntries(int32_t master, int32_t edit, int16_t detailType, LBObjArr &out, int32_t) override {
        return Entries(HierarchySelector(vgbKeyObj(master), detailType, 0), edit, out);
    }
    int32_t GetChildEntries(const hirKeyObj &key, int32_t edit, LBObjArr &out, int32_t) override {
        return Entries(HierarchySelector(key), edit, out);
    }
};

using testsupport::W;

// A key as text, for comparing rows as lists of texts.
inline std::string T(int32_t key) {
    return std::to_string(key);
}

inline kvtKeyObj VariantType(int32_t key) {
    return kvtKeyObj(key);
}

// The scope holds the addresses of the fixture's own lists, so a test can fill sourceTypes,
// targetTypes or notCopied after SetUp and the scope sees the change without being set again.
class TemplateCopySession : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // code below would go on with a session that is not complete.
        if (HasFatalFailure())
            return;
        model = doubles->model;
        // Only the first entry spells out the pair type; the others are converted to it, which
        // brings three unrelated manager classes to one ZTUnknown pointer type.
        for (auto [id, manager] : {std::pair<int32_t, ZTUnknown *>{IRasterMgr::kInterfaceId, new StoreRasters(model)},
                                   {IHierarchyMgr::kInterfaceId, new StoreHierarchies(model)},
                                   {IPlhFormatMgr::kInterfaceId, new comp_template_variants::PlhFormats(model)}})
            ASSERT_EQ(domaindoubles::ReplaceManager(factory, id, manager), 0);

        scope.context = model;
        scope.source = kSource;
        scope.target = kTarget;
        scope.sourceVariantTypes = &sourceTypes;
        scope.targetVariantTypes = &targetTypes;
        scope.notCopied = &notCopied;
        // Makes a map on the first request for a key class and gives out the same one afterwards,
        // so keys entered under a class by one step are found by the next. The pointer is
        // borrowed: the fixture's maps member stays the owner.
        scope.keyMap = [this](int32_t keyClass, ZTKeyValueMap *&map) {
            std::unique_ptr<ZTKeyValueMap> &held = maps[keyClass];
            if (!held)
                held = std::make_unique<ZTKeyValueMap>();
            map = held.get();
            return 0;
        };
    }

    // Puts an object into a cache; the cache owns it.
    template <class T> T *Put(int32_t store, T *object) {
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. A refused Add fails the test, yet the pointer is still returned.
        EXPECT_EQ(ObjectMgr(model, store).Add(object->GetKey(), object), 0);
        return object;
    }
    CompTemplateTree *Folder(int32_t edit, int32_t key, int32_t docTemplate, int32_t parent, const char *name) {
        thiData row;
        row.thikeyi = key;
        row.thivgbkeyi = docTemplate;
        row.thithikeyi = parent;
        row.thibezc = W(name);
        return Put(edit ? CompTemplateTree::kEditingStore : CompTemplateTree::kReadOnlyStore,
                   new CompTemplateTree(model, row, edit));
    }
    // The master type is fixed at 2, and docTemplate becomes the hirmaskeyi that Placement
    // compares with its master.
    HierarchyTree *Node(int32_t edit, int32_t key, int32_t docTemplate, int32_t parent, int16_t kind,
                        const char *name) {
        hirData row;
        row.hirkeyi = key;
        row.hirhirkeyi = parent;
        row.hirmaskeyi = docTemplate;
        row.hirmtys = 2;
        row.hirdtys = kind;
        row.hirbezc = W(name);
        return Put(StoreHierarchies::Nodes(edit), new HierarchyTree(model, row, edit));
    }
    // Without the last two arguments the row gets folder key 0 and version 0.
    CompTemplate *Template(int32_t edit, int32_t key, int32_t variantType, int32_t docTemplate, const char *name,
                           int32_t folder = 0, int16_t version = 0) {
        kypData row;
        row.kypkeyi = key;
        row.kypkvtkeyi = variantType;
        row.kypvgbkeyi = docTemplate;
        row.kypthikeyi = folder;
        row.kypbezc = W(name);
        row.kypvnrs = version;
        row.kyptyps = 1;
        return Put(edit ? CompTemplate::kEditingCache : CompTemplate::kReadOnlyCache,
                   new CompTemplate(model, row, edit));
    }
    // Takes no edit flag because image uses of both sets share cache 4701.
    void ImageUse(int32_t compTemplate, int32_t variantType, int32_t image) {
        bvwData row;
        row.bvwobjkeyi = compTemplate;
        row.bvwtyps = 1;
        row.bvwkavkeyi = variantType;
        row.bvwbldkeyi = image;
        Put(4701, new LImageUse(model, row));
    }
    void Format(int32_t edit, int32_t compTemplate, int16_t type, const char *font) {
        plfData row;
        // Master type 3 goes with a component template's key; formats of the document template
        // itself have type 1, as the conditions in TemplateCaches::Load show.
        row.plfmtys = 3;
        row.plfmaskeyi = compTemplate;
        row.plftyps = type;
        row.plffntc = W(font);
        Put(edit ? PlhFormat::kEditingCache : PlhFormat::kReadOnlyCache, new PlhFormat(model, row, edit));
    }
    // Asks through the scope instead of reading maps directly, so a test gets the same map as the
    // code under test, made on the spot if nobody asked before. Usable only after SetUp has set
    // keyMap.
    ZTKeyValueMap &Map(int32_t keyClass) {
        ZTKeyValueMap *map = nullptr;
        scope.keyMap(keyClass, map);
        return *map;
    }

    // The rows of one class in a list, as "key columns" texts via a formatter.
    template <class Row, class Text> std::vector<std::string> Rows(const ZTObjArr &list, Text text) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            if (const auto *row = dynamic_cast<const Row *>(list.GetAt(i)))
                out.push_back(text(*row));
        return out;
    }
    template <class Key, class Text> std::vector<std::string> Keys(const ZTObjArr &list, Text text) {
        return Rows<Key>(list, text);
    }

    ZTUnknown *model = nullptr;
    ZTObjArr sourceTypes;
    ZTObjArr targetTypes;
    ZTObjArr notCopied;
    std::map<int32_t, std::unique_ptr<ZTKeyValueMap>> maps;
    // Declared after the lists and maps it points to, so it is destroyed before them.
    templatecopy::CopyScope scope;
    // Empty at the start of each test, as GoogleTest builds a new fixture object for every one.
    ZTObjArr inserts, updates, deletes;
};

} // namespace templatecopyrows
