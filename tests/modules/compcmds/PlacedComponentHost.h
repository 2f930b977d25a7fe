// A component of the cover's north variant placed on the first page of a host document, with
// the demo documents' object model and the components module behind the commands.
#pragma once

#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/MessageIds.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTRealPoint.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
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

namespace placedcomponenthost {

// The north variant's file 600 of the cover; component 3003 is local to it.
constexpr int32_t kFile = 600, kNorth = 101, kComponent = 3003, kElement = 2001;

// Stands in for the application object when a command is built: the commands in this fixture get
// their data model from the factory passed here, so they work on the same rows the test reads
// back.
class PlacedApp : public VeskLayoutAppImpl {
public:
    explicit PlacedApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    // Borrowed: this class never deletes it.
    DataModelFactory *m_factory;
};

// Fixture that joins two sides: the cover document of file 600 in the north variant, and a host
// document whose first page receives the items. Place runs the put command between them; North,
// SlugType, Columns and Changed then read back what the placement left in the row, on the page
// item and in the message queue. The slots and the module are members, so they are in place before
// SetUp runs.
class PlacedComponentHost : public documentmodel::DocumentModel {
public:
    void SetUp() override {
        DocumentModel::SetUp();
        IxSettings().hostKind = IxHostKind::Host;
        app = std::make_unique<PlacedApp>(factory);
        // Built from the base fixture's model, so the base SetUp has to come first.
        cover = std::make_unique<Document>(model, dvfKeyObj(kFile), kavKeyObj(kNorth), kavKeyObj(kNorth));
        UID story = kInvalidUID;
        db = marks.Document(u"Story", &story);
        // The unchecked cast relies on the layObjs slot supplying IxLayObjInImpl objects. The
        // single 30 by 30 frame is why a placement of this layout yields one page item. If this
        // assertion fails, page and origin stay unset and googletest skips the test body, but
        // TearDown still runs.
        ASSERT_EQ(static_cast<IxLayObjInImpl *>(layout.GetImpl())
                      ->pageItems.AddCopy(pageitemfixtures::Frame(1, 0, 0, 30, 30)),
                  0);
        // First page of the first spread; its origin is what the shorter Place overloads measure
        // from.
        page = UIDRefToIxUIDRef(UIDRef(db, marks.host.driver.Pages(db, marks.host.driver.Spreads(db)[0])[0]));
        ASSERT_EQ(InLayoutUtils::GetPageOrigin(page, origin), 0);
    }
    void TearDown() override {
        // The cover was built on the model, so it goes before the base fixture takes that model
        // down.
        cover.reset();
        DocumentModel::TearDown();
    }
    IxUIDRef Target() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    // Returns the stored row itself, not a copy, so changes made by a command show up in it. The
    // result is dereferenced unchecked: component 3003 must exist for the north variant.
    LComponent &North() { return *doubles->components->FindComponent(komKeyObj(kComponent, kNorth), 1); }
    IxUIDRef Place(double x) { return Place(komKeyObj(kComponent, kNorth), x); }
    IxUIDRef Place(const komKeyObj &key, double x) { return Place(key, x, Target(), origin); }
    // Put x points right of and 60 below the page origin at, in the target document.
    // The placement is recorded in the document given, the cover's without one.
    IxUIDRef Place(const komKeyObj &key, double x, const IxUIDRef &target, const ZTRealPoint &at,
                   Document *document = nullptr) {
        // The command is local and gone on return, so a test cannot undo the placement through it.
        CmdPutCompIntoDoc put(app.get());
        put.SetDocument(document ? document : cover.get());
        put.SetComponent(key);
        EXPECT_EQ(put.SetLayout(layout), 0);
        // With the page origin at (10, 20) and x = 40, the position becomes (50, 80).
        put.SetPosition(ZTRealPoint(at.x + x, at.y + 60));
        // Without write-back the layout blob and checksum stay as stored, while the placement and
        // the stacking order are still recorded.
        put.SetWriteBack(0);
        put.SetTarget(target);
        EXPECT_EQ(put.Do(), 0);
        // Only the first new item is returned. Do also succeeds when the component is unknown and
        // nothing is placed; the caller then gets a default reference.
        return put.GetNewItems().GetCount() > 0 ? *put.GetNewItems().GetAt(0) : IxUIDRef();
    }
    int16_t SlugType(const IxUIDRef &item) {
        KomSlug slug;
        // A missing slug fails the test but does not stop it, so the type returned then is that of
        // a default slug. Items placed from a key other than 3003 fail the next check.
        EXPECT_EQ(IxSlugUtils::GetSlug(item, slug), 1);
        EXPECT_EQ(slug.komkey, kComponent) << "the slug keeps its component";
        return slug.komtype;
    }
    // "name/type/raster/template/links" of the row.
    static std::string Columns(const komData &row) {
        // A row named Rose of type 3, raster 0, template 12 and links 5, 0, 1, 0 gives
        // "Rose/3/0/12/5,0,1,0".
        return testsupport::Narrow(row.kombezc) + "/" + std::to_string(row.komtyps) + "/" +
               std::to_string(row.komrakkeyi) + "/" + std::to_string(row.komkypkeyi) + "/" +
               std::to_string(row.komlf1i) + "," + std::to_string(row.komlf2i) + "," + std::to_string(row.komlf3i) +
               "," + std::to_string(row.komlf4i);
    }
    int32_t Changed() {
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        int32_t count = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            count += m.id == MessageIds::kPlacedComponentsChanged ? 1 : 0;
        // Clearing the counted messages makes each call report only what came since the last one:
        // with two queued, the first call returns 2 and an immediate second call 0. Messages with
        // other ids stay queued.
        messages->RemoveQueued(MessageIds::kPlacedComponentsChanged);
        return count;
    }
    markhost::MarkHost marks;
    hosttest::SessionSlots session;
    // The slots are declared ahead of layout, so they are filled before it is constructed and
    // outlast it on destruction.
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
    // Constructed with the fixture, before app exists; SetUp does not hand app to it.
    ModComp components;
    std::unique_ptr<PlacedApp> app;
    std::unique_ptr<Document> cover;
    IxLayObj layout{1};
    // Database of the host document made by marks; null until SetUp, so Target must not be called
    // earlier.
    IDataBase *db = nullptr;
    IxUIDRef page;
    ZTRealPoint origin;
};

} // namespace placedcomponenthost
