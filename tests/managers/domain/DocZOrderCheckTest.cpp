// The z-order check of a document on the demo garden catalogue, with the document, element and
// component managers of the login: the lists of every variant are loaded from the cached
// components, a component that only one other variant shows is placed by its neighbours, the
// other variants follow the edited one with as few changes as possible, contradicting votes are
// logged without failing, a component that left inheritance keeps its place, and the results
// reach the components and their stacking orders, also in the variant that takes the document.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dveData.h"
#include "datamodel/dvfData.h"
#include "datamodel/gkoData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/documents/_DocZOrderCheck.h"
#include "managers/domain/documents/_VarZOrder.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientGkoMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/CompZOrder.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace doc_zorder_check_test {

constexpr int32_t kNorth = 10900011; // the edited variant
constexpr int32_t kSouth = 10900012;
constexpr int32_t kEast = 10900013;
constexpr int32_t kWest = 10900014; // takes the document of the north
constexpr int32_t kDocument = 10900300;
constexpr int32_t kFile = 10900321;

constexpr int32_t kLamps = 10900101;
constexpr int32_t kLampFrame = 10900201;
constexpr int32_t kLampPicture = 10900202;
constexpr int32_t kLampText = 10900203;
constexpr int32_t kLampBadge = 10900204; // east only
constexpr int32_t kBenches = 10900102;
constexpr int32_t kBenchFrame = 10900211;
constexpr int32_t kBenchPicture = 10900212;
constexpr int32_t kBenchText = 10900213;
constexpr int32_t kBenchBadge = 10900215; // south and east, on contradicting sides
constexpr int32_t kFences = 10900103;
constexpr int32_t kFenceFrame = 10900221;
constexpr int32_t kFencePicture = 10900222;
constexpr int32_t kFenceText = 10900223;
constexpr int32_t kFenceOffer = 10900229; // south only, out of inheritance

using Pairs = std::vector<std::pair<int32_t, int32_t>>; // (component, z-order) in list order
using Keys = std::vector<int32_t>;

Pairs Contents(const _VarZOrder *list) {
    Pairs out;
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        out.emplace_back(list->GetAt(i)->key, list->GetAt(i)->zOrder);
    return out;
}

Keys KeysOf(const _VarZOrder *list) {
    Keys out;
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        out.push_back(list->GetAt(i)->key);
    return out;
}

Keys ChangedOf(const _VarZOrder *list) {
    Keys out;
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        if (list->GetAt(i)->IsChanged())
            out.push_back(list->GetAt(i)->key);
    return out;
}

Keys Variants(const _DocZOrderCheck &check) {
    Keys out;
    for (int32_t i = 0; i < check.GetVariants().GetCount(); ++i)
        out.push_back(check.GetVariants().GetAt(i));
    return out;
}

// The document open in the north variant, its catalogue documents in the caches, and the
// elements and components a test asks for, cached from their stored rows.
class DocZOrderCheckTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        elements = dynamic_cast<ElementMgrImpl *>(Registered(IElementMgr::kInterfaceId));
        components = dynamic_cast<ComponentMgrImpl *>(Registered(IComponentMgr::kInterfaceId));
        ASSERT_NE(elements, nullptr);
        ASSERT_NE(components, nullptr);
        OpenDocument();
    }

    ZTUnknown *Registered(int32_t id) {
        ZTUnknown *found = factory->GetManager(id);
        if (found)
            found->Release();
        return found;
    }

    void OpenDocument() {
        ZTObjArr rows;
        ASSERT_EQ(ClientDokMgr(model).LoadByDocumentKey(kDocument, rows), 0) << log.All();
        ASSERT_EQ(rows.GetCount(), 3);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            auto *document = new CatalogDocument(model, *static_cast<const dokData *>(rows.GetAt(i)));
            ASSERT_EQ(ObjectMgr(model, 4642).Add(document->GetKey(), document), 0);
        }
        dvaData variantRow;
        ASSERT_EQ(ClientDvaMgr(model).LoadByKey(dvaKeyObj(10900310), variantRow), 0) << log.All();
        auto *variant = new DocumentVariant(model, variantRow);
        ASSERT_EQ(ObjectMgr(model, 4641).Add(variant->GetKey(), variant), 0);
        ASSERT_EQ(ClientDvfMgr(model).LoadByDocVariant(dvaKeyObj(10900310), 0, rows), 0) << log.All();
        ASSERT_EQ(rows.GetCount(), 1);
        auto *file = new DocVarFile(model, *static_cast<const dvfData *>(rows.GetAt(0)));
        ASSERT_EQ(ObjectMgr(model, 4640).Add(file->GetKey(), file), 0);
        auto *open = new Document(model, dvfKeyObj(kFile), kavKeyObj(kNorth), kavKeyObj(kNorth));
        ASSERT_EQ(ObjectMgr(model, 4636).Add(dvfKeyObj(kFile), open), 0);
    }

    // The west variant takes the north's document, as its level-0 equivalence says.
    void LinkWest() {
        auto *north = dynamic_cast<CatalogDocument *>(ObjectMgr(model, 4642).Find(dokKeyObj(kDocument, kNorth)));
        ASSERT_NE(north, nullptr);
        dveData row;
        row.dvedokkeyi = kDocument;
        row.dvekavkeyi = kNorth;
        row.dvekvekeyi = kWest;
        row.dvelvls = 0;
        ASSERT_EQ(north->AddEquivalent(row), 0);
    }

    // The element in the variants with its components there and their stored stacking orders.
    void Cache(int32_t element, const Keys &variants, const Keys &componentKeys) {
        for (int32_t variant : variants) {
            proData row;
            ASSERT_EQ(ClientProMgr(model).LoadByKey(proKeyObj(element, variant), row), 0) << log.All();
            ASSERT_EQ(elements->RegisterElement(row), 0);
            for (int32_t component : componentKeys) {
                gkoData order;
                if (ClientGkoMgr(model).LoadByKey(gkoKeyObj(component, variant), order) != 0 ||
                    order.gkokomkeyi != component)
                    continue; // not shown in this variant
                ZTObjArr entries;
                ASSERT_EQ(entries.Add(komKeyObj(component, variant)), 0);
                ASSERT_EQ(ClientComponentMgr(factory).RegisterComponentObjects(entries), 0) << log.All();
                ASSERT_EQ(components->AddComponentZOrder(order), 0);
            }
        }
    }
    // The lamps without stacking orders in the west: the components are there, the orders not.
    void CacheWestLamps() {
        proData row;
        ASSERT_EQ(ClientProMgr(model).LoadByKey(proKeyObj(kLamps, kWest), row), 0) << log.All();
        ASSERT_EQ(elements->RegisterElement(row), 0);
        ZTObjArr entries;
        for (int32_t component : {kLampFrame, kLampPicture, kLampText})
            ASSERT_EQ(entries.Add(komKeyObj(component, kWest)), 0);
        ASSERT_EQ(ClientComponentMgr(factory).RegisterComponentObjects(entries), 0) << log.All();
    }

    int32_t Order(int32_t component, int32_t variant) {
        const CompZOrder *order = components->FindComponentZOrder(component, variant);
        return order ? order->GetOrder() : -1;
    }
    int32_t OrderState(int32_t component, int32_t variant) {
        const CompZOrder *order = components->FindComponentZOrder(component, variant);
        return order ? order->GetState() : -1;
    }
    const LComponent *Component(int32_t component, int32_t variant) {
        return ClientComponentMgr(factory).FindComponent(komKeyObj(component, variant), 0);
    }
    int InconsistencyLines() { return log.Count("Inconsistent component z-order for komkeyi = "); }

    ZTUnknown *model = nullptr;
    ElementMgrImpl *elements = nullptr;
    ComponentMgrImpl *components = nullptr;
};

TEST_F(DocZOrderCheckTest, OtherVariantsFollowTheEditedOneAndReachTheComponents) {
    const Keys lamps = {kLampFrame, kLampPicture, kLampText, kLampBadge};
    Cache(kLamps, {kNorth, kSouth, kEast}, lamps);
    CacheWestLamps();
    LinkWest();

    _DocZOrderCheck check(model, 0);
    ASSERT_EQ(check.Check(dvfKeyObj(kFile)), 0) << log.All();
    EXPECT_EQ(check.GetDocument(), kDocument);
    EXPECT_EQ(check.GetOwnVariant(), kNorth);
    EXPECT_EQ(Variants(check), (Keys{kNorth, kSouth, kEast}));
    // The badge that only the east shows goes between the frame and the picture, as there.
    EXPECT_EQ(KeysOf(check.FindList(0)), (Keys{kLampFrame, kLampBadge, kLampPicture, kLampText}));
    EXPECT_EQ(Contents(check.FindList(kNorth)), (Pairs{{kLampFrame, 1}, {kLampPicture, 2}, {kLampText, 3}}));
    // The south had text and picture the other way round: both change, the frame keeps its value.
    EXPECT_EQ(Contents(check.FindList(kSouth)), (Pairs{{kLampFrame, 1}, {kLampPicture, 2}, {kLampText, 3}}));
    EXPECT_EQ(ChangedOf(check.FindList(kSouth)), (Keys{kLampPicture, kLampText}));
    // The east agrees already.
    EXPECT_EQ(Contents(check.FindList(kEast)),
              (Pairs{{kLampFrame, 1}, {kLampBadge, 2}, {kLampPicture, 3}, {kLampText, 4}}));
    EXPECT_TRUE(ChangedOf(check.FindList(kEast)).empty());
    EXPECT_EQ(InconsistencyLines(), 0);

    // Nothing is written before the write-back.
    EXPECT_EQ(Order(kLampPicture, kSouth), 3);
    EXPECT_EQ(OrderState(kLampPicture, kSouth), 1);

    int32_t count = -1;
    ASSERT_EQ(check.WriteBack(&count), 0) << log.All();
    // Two changed orders in the south; the north's three to the west, which takes its document.
    EXPECT_EQ(count, 5);
    struct Expected {
        int32_t component, variant, order, orderState;
    };
    const Expected expected[] = {
        {kLampPicture, kSouth, 2, 2}, {kLampText, kSouth, 3, 2},   {kLampFrame, kSouth, 1, 1},
        {kLampFrame, kWest, 1, 3},    {kLampPicture, kWest, 2, 3}, {kLampText, kWest, 3, 3},
        {kLampPicture, kNorth, 2, 1}, {kLampBadge, kEast, 2, 1},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(std::to_string(e.component) + " in " + std::to_string(e.variant));
        EXPECT_EQ(Order(e.component, e.variant), e.order);
        EXPECT_EQ(OrderState(e.component, e.variant), e.orderState);
    }
    // The own variant's rows carry the order too, and are then modified.
    const LComponent *picture = Component(kLampPicture, kSouth);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetData().komordi, 2);
    EXPECT_EQ(picture->GetState(), 2);
    const LComponent *frame = Component(kLampFrame, kSouth);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetState(), 1);
    const LComponent *west = Component(kLampText, kWest);
    ASSERT_NE(west, nullptr);
    EXPECT_EQ(west->GetData().komordi, 3);
}

TEST_F(DocZOrderCheckTest, ContradictingVotesAreLoggedOnceAndDoNotFail) {
    const Keys benches = {kBenchFrame, kBenchPicture, kBenchText, kBenchBadge};
    Cache(kBenches, {kNorth, kSouth, kEast}, benches);

    _DocZOrderCheck check(model, 0);
    ASSERT_EQ(check.Check(dvfKeyObj(kFile)), 0) << log.All();
    // The south puts the badge before the picture, the east after the text: one line for it.
    ASSERT_EQ(InconsistencyLines(), 1) << log.All();
    EXPECT_NE(log.All().find("komkeyi = " + std::to_string(kBenchBadge)), std::string::npos);
    // The higher neighbour wins the tie of votes: the badge goes after the text.
    EXPECT_EQ(KeysOf(check.FindList(0)), (Keys{kBenchFrame, kBenchPicture, kBenchText, kBenchBadge}));
    EXPECT_EQ(Contents(check.FindList(kSouth)),
              (Pairs{{kBenchFrame, 1}, {kBenchPicture, 2}, {kBenchText, 3}, {kBenchBadge, 4}}));
    EXPECT_EQ(ChangedOf(check.FindList(kSouth)), (Keys{kBenchPicture, kBenchText, kBenchBadge}));
    EXPECT_TRUE(ChangedOf(check.FindList(kEast)).empty());

    int32_t count = 0;
    ASSERT_EQ(check.WriteBack(&count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Order(kBenchBadge, kSouth), 4);
    EXPECT_EQ(Order(kBenchBadge, kEast), 4);
}

TEST_F(DocZOrderCheckTest, ComponentOutOfInheritanceKeepsItsPlaceOnlyWithInheritance) {
    struct Case {
        int32_t inherit;
        bool marked;
        Keys reference;
        int logLines;
    };
    const Case cases[] = {
        {1, true, {kFenceFrame, kFencePicture, kFenceText}, 0},
        {0, false, {kFenceFrame, kFencePicture, kFenceText, kFenceOffer}, 1},
    };
    Cache(kFences, {kNorth, kSouth}, {kFenceFrame, kFencePicture, kFenceText, kFenceOffer});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.inherit);
        log.ClearLines();
        _DocZOrderCheck check(model, c.inherit);
        ASSERT_EQ(check.Check(dvfKeyObj(kFile)), 0) << log.All();
        const _VarZOrder *south = check.FindList(kSouth);
        ASSERT_NE(south, nullptr);
        EXPECT_EQ(south->IsMarked(kFenceOffer), c.marked);
        EXPECT_EQ(KeysOf(check.FindList(0)), c.reference);
        EXPECT_EQ(InconsistencyLines(), c.logLines);
        // Either way the offer ends right after the text, its predecessor in the south.
        EXPECT_EQ(Contents(south), (Pairs{{kFenceFrame, 1}, {kFencePicture, 2}, {kFenceText, 3}, {kFenceOffer, 4}}));
    }
}

TEST_F(DocZOrderCheckTest, WithoutOwnListOnlyTheOthersAreLoaded) {
    // The lamps cached in the south and east only: the north has nothing to set the order with.
    Cache(kLamps, {kSouth, kEast}, {kLampFrame, kLampPicture, kLampText, kLampBadge});
    _DocZOrderCheck check(model, 0);
    ASSERT_EQ(check.Check(dvfKeyObj(kFile)), 0) << log.All();
    EXPECT_EQ(Variants(check), (Keys{kSouth, kEast}));
    EXPECT_EQ(check.FindList(kNorth), nullptr);
    EXPECT_EQ(check.FindList(0), nullptr);
    EXPECT_EQ(KeysOf(check.FindList(kSouth)), (Keys{kLampFrame, kLampText, kLampPicture}));
    int32_t count = -1;
    ASSERT_EQ(check.WriteBack(&count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Order(kLampText, kSouth), 2);
}

TEST_F(DocZOrderCheckTest, AGivenVariantTakesPartWithTheOwnOnly) {
    Cache(kLamps, {kNorth, kSouth, kEast}, {kLampFrame, kLampPicture, kLampText, kLampBadge});
    _DocZOrderCheck check(model, 0);
    ASSERT_EQ(check.Check(dvfKeyObj(kFile), kEast), 0) << log.All();
    EXPECT_EQ(Variants(check), (Keys{kEast, kNorth}));
    EXPECT_EQ(check.FindList(kSouth), nullptr);
    EXPECT_EQ(KeysOf(check.FindList(0)), (Keys{kLampFrame, kLampBadge, kLampPicture, kLampText}));
    // Asked for the own variant, it takes part once.
    ASSERT_EQ(check.Check(dvfKeyObj(kFile), kNorth), 0);
    EXPECT_EQ(Variants(check), (Keys{kNorth}));
    EXPECT_EQ(check.FindList(kEast), nullptr);
}

TEST_F(DocZOrderCheckTest, DocumentThatIsNotOpenIsNotFound) {
    _DocZOrderCheck check(model, 0);
    int32_t count = -1;
    EXPECT_EQ(check.Check(dvfKeyObj(kFile + 1)), VESKNGERR_DOK_NOTFOUND);
    EXPECT_TRUE(Variants(check).empty());
    ASSERT_EQ(check.WriteBack(&count), 0);
    EXPECT_EQ(count, 0);
}

} // namespace doc_zorder_check_test
