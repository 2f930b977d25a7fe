// A placed component given another type: the slug of its one top-level page item and its row
// change together, Undo and Redo swap back and forth, and a component that is not one top-level
// item changes nothing and loses the command's key.
#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTRealPoint.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/InLayObjUtilsRoutines.h"
#include "host/document/documents/InStoryReaderRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/ui/snapshots/InSnapShotRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/KomSlug.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "modules/compcmds/CmdChangeCompType.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"
#include "modules/components/ModComp.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace change_comp_type_host_test {

// The north variant's file 600 of the cover; component 3003 is local to it.
constexpr int32_t kFile = 600, kNorth = 101, kComponent = 3003, kElement = 2001;

class TypeApp : public VeskLayoutAppImpl {
public:
    explicit TypeApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

class ChangeCompTypeHostTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        DocumentModel::SetUp();
        IxSettings().hostKind = IxHostKind::Host;
        app = std::make_unique<TypeApp>(factory);
        cover = std::make_unique<Document>(model, dvfKeyObj(kFile), kavKeyObj(kNorth), kavKeyObj(kNorth));
        UID story = kInvalidUID;
        db = marks.Document(u"Story", &story);
        ASSERT_EQ(static_cast<IxLayObjInImpl *>(layout.GetImpl())
                      ->pageItems.AddCopy(pageitemfixtures::Frame(1, 0, 0, 30, 30)),
                  0);
        page = UIDRefToIxUIDRef(UIDRef(db, marks.host.driver.Pages(db, marks.host.driver.Spreads(db)[0])[0]));
        ASSERT_EQ(InLayoutUtils::GetPageOrigin(page, origin), 0);
    }
    void TearDown() override {
        cover.reset();
        DocumentModel::TearDown();
    }
    IxUIDRef Target() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    LComponent &North() { return *doubles->components->FindComponent(komKeyObj(kComponent, kNorth), 1); }
    IxUIDRef Place(double x) {
        CmdPutCompIntoDoc put(app.get());
        put.SetDocument(cover.get());
        put.SetComponent(komKeyObj(kComponent, kNorth));
        EXPECT_EQ(put.SetLayout(layout), 0);
        put.SetPosition(ZTRealPoint(origin.x + x, origin.y + 60));
        put.SetWriteBack(0);
        put.SetTarget(Target());
        EXPECT_EQ(put.Do(), 0);
        return put.GetNewItems().GetCount() > 0 ? *put.GetNewItems().GetAt(0) : IxUIDRef();
    }
    int16_t SlugType(const IxUIDRef &item) {
        KomSlug slug;
        EXPECT_EQ(IxSlugUtils::GetSlug(item, slug), 1);
        EXPECT_EQ(slug.komkey, kComponent) << "the slug keeps its component";
        return slug.komtype;
    }
    // "name/type/raster/template/links" of the row.
    static std::string Columns(const komData &row) {
        return testsupport::Narrow(row.kombezc) + "/" + std::to_string(row.komtyps) + "/" +
               std::to_string(row.komrakkeyi) + "/" + std::to_string(row.komkypkeyi) + "/" +
               std::to_string(row.komlf1i) + "," + std::to_string(row.komlf2i) + "," + std::to_string(row.komlf3i) +
               "," + std::to_string(row.komlf4i);
    }
    int32_t Changed() {
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        int32_t count = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            count += m.id == AppMsgPlacedComponentsChanged ? 1 : 0;
        messages->RemoveQueued(AppMsgPlacedComponentsChanged);
        return count;
    }
    // The command as the components module builds it from the confirmed row.
    std::unique_ptr<CmdChangeCompType> Command(const komData &edited) {
        auto command = std::make_unique<CmdChangeCompType>(app.get());
        command->SetComponent(komKeyObj(kComponent, kNorth));
        command->SetFromRow(edited);
        command->SetTarget(Target());
        return command;
    }

    markhost::MarkHost marks;
    hosttest::SessionSlots session;
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxLayObjUtilsHost> placing{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxSnapShotHost> snapshots{IxSnapShotHostSlot, InSnapShotUtilsRoutines};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storyFacades{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layoutFacade{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    ModComp components;
    std::unique_ptr<TypeApp> app;
    std::unique_ptr<Document> cover;
    IxLayObj layout{1};
    IDataBase *db = nullptr;
    IxUIDRef page;
    ZTRealPoint origin;
};

// The component turned into a layout component of another raster category: slug and row take the
// new values, the row is marked modified; Undo brings both back, Redo makes the change again.
TEST_F(ChangeCompTypeHostTest, TheSlugAndTheRowChangeTogetherAndUndoSwapsBack) {
    const IxUIDRef item = Place(40);
    ASSERT_FALSE(item.IsNull());
    const komData before = North().GetData();
    const int16_t oldSlugType = SlugType(item);
    komData edited = before;
    edited.kombezc = ZTWString(u"Rose layout");
    edited.komtyps = 2;
    edited.komrakkeyi = 0;
    edited.komkypkeyi = 77;
    edited.komlf1i = 5;
    edited.komlf4i = 9;
    edited.komordi = before.komordi + 3; // not a type column: stays as the row has it
    auto command = Command(edited);
    (void)Changed();

    ASSERT_EQ(command->Do(), 0);
    EXPECT_EQ(SlugType(item), 2);
    EXPECT_EQ(Columns(North().GetData()), "Rose layout/2/0/77/5,0,0,9");
    EXPECT_EQ(North().GetData().komordi, before.komordi);
    EXPECT_EQ(North().GetState(), 2) << "modified, for the next save";
    EXPECT_EQ(Changed(), 1);
    EXPECT_EQ(command->GetLogDetails(), ZTString("komkeyi: 3003, komkavkeyi: 101"));

    ASSERT_EQ(command->Undo(), 0);
    EXPECT_EQ(SlugType(item), oldSlugType);
    EXPECT_EQ(Columns(North().GetData()), Columns(before));
    EXPECT_EQ(Changed(), 1);

    ASSERT_EQ(command->Redo(), 0);
    EXPECT_EQ(SlugType(item), 2);
    EXPECT_EQ(Columns(North().GetData()), "Rose layout/2/0/77/5,0,0,9");
}

// Not placed, or placed as two top-level items: neither slug nor row changes and the key is
// cleared, so the command does nothing on its next runs either.
TEST_F(ChangeCompTypeHostTest, AComponentThatIsNotOneTopLevelItemKeepsItsTypeAndClearsTheKey) {
    for (const int32_t placedItems : {0, 2}) {
        SCOPED_TRACE(placedItems);
        IxUIDRefList placed;
        for (int32_t i = 0; i < placedItems; ++i)
            ASSERT_EQ(placed.Add(Place(40 + 50 * i)), 0);
        const komData before = North().GetData();
        komData edited = before;
        edited.komtyps = 3;
        auto command = Command(edited);
        ASSERT_EQ(command->Do(), 0);
        EXPECT_EQ(command->GetComponent().komkeyi, 0);
        EXPECT_EQ(Columns(North().GetData()), Columns(before));
        for (int32_t i = 0; i < placed.GetCount(); ++i)
            EXPECT_EQ(SlugType(*placed.GetAt(i)), before.komtyps);
        ASSERT_EQ(command->Undo(), 0);
        EXPECT_EQ(Columns(North().GetData()), Columns(before));
    }
}

// Placed as a group, the one top-level item is the group, and a group answers no component slug
// of its own: nothing changes, not on the members either.
TEST_F(ChangeCompTypeHostTest, AGroupedComponentKeepsItsTypeOnTheGroupAndItsMembers) {
    const IxUIDRef first = Place(40);
    const IxUIDRef second = Place(90);
    ASSERT_FALSE(first.IsNull());
    ASSERT_FALSE(second.IsNull());
    const UID group = marks.host.driver.Group(db, {IxUIDRefToUIDRef(first).GetUID(), IxUIDRefToUIDRef(second).GetUID()});
    ASSERT_NE(group, kInvalidUID);
    const IxUIDRef groupItem = UIDRefToIxUIDRef(UIDRef(db, group));
    const int16_t type = North().GetData().komtyps;
    KomSlug slug(kComponent, kElement, kNorth, 0, type, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(groupItem, slug), 0);
    komData edited = North().GetData();
    edited.komtyps = 2;
    auto command = Command(edited);
    ASSERT_EQ(command->Do(), 0);
    EXPECT_EQ(command->GetComponent().komkeyi, 0);
    EXPECT_EQ(North().GetData().komtyps, type);
    KomSlug onGroup;
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(groupItem, onGroup), 1);
    EXPECT_EQ(onGroup.komtype, type);
    for (const IxUIDRef &item : {first, second})
        EXPECT_EQ(SlugType(item), type);
}

} // namespace change_comp_type_host_test
