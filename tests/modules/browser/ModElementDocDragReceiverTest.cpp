// The element browser's drop receiver: which drags it measures, the frame size from the drag
// bounds the browser set, and the frame centred on the drop point.
#include "modules/browser/ModElementDocDragReceiver.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyPointMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "managers/objects/Document.h"
#include "modules/browser/EleCompButtonRules.h"
#include "modules/browser/ModElement.h"
#include "modules/context/ModContext.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>

namespace element_drop_test {

// The session's lambda captures nothing and reaches the test's module manager through this
// pointer. The fixtures set it in SetUp and clear it in TearDown.
IxModuleManager *g_dropModules = nullptr;

// Copies what the slot holds at the moment of the call and replaces just the module manager, so
// the other entries go on working. The lambda reads the pointer when it is called, so the session
// may be built before the pointer is set.
IxSessionData DropSession() {
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_dropModules; };
    return data;
}

// Has no data model factory, so tests with this app cover just the answers that need no database.
class DropApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return nullptr; }
};

// Writes the message a drag carries and returns its stream. For kElement the message holds the one
// element key; for other types, an unknown one included, it holds a key for each component, with
// 110 as second part. The argument that does not fit the type is ignored.
ZTBuffer Dragged(int32_t type, const proKeyObj &element = proKeyObj(21300010, 110),
                 std::initializer_list<int32_t> components = {5}) {
    DataSetArrMessage message(type);
    if (type == ModElementDocDragReceiver::kElement)
        EXPECT_EQ(message.m_keys.Add(element), 0);
    else
        for (int32_t component : components)
            EXPECT_EQ(message.m_keys.Add(komKeyObj(component, 110)), 0);
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    EXPECT_EQ(writer.Write(message), 0);
    return buffer;
}

// For the answers that need no open document. The receiver is given the app alone, so the drag
// bounds set on the module have to reach it through the session's module manager.
class ModElementDocDragReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the module is made, so that a lookup through the session finds this manager
        // from the start. TearDown goes the other way round: first the module, then the pointer.
        g_dropModules = &modules;
        module = new ModElement;
        module->SetApp(&app);
    }
    void TearDown() override {
        delete module;
        g_dropModules = nullptr;
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, DropSession()};
    IxModuleManager modules;
    DropApp app;
    ModElement *module = nullptr;
};

TEST_F(ModElementDocDragReceiverTest, TheFrameTakesTheDragBoundsOrAHundredPoints) {
    ModElementDocDragReceiver receiver(&app);
    // Empty bounds fall back to 100 by 100. Bounds from (10, 20) to (70, 60) give 70 - 10 = 60
    // wide and 60 - 20 = 40 high, whichever corner comes first. For copy texts and the unknown
    // type 17 the answer is 0 even though bounds are set.
    const struct {
        ZTRealRect bounds;
        int32_t type, answered;
        double width, height;
    } cases[] = {
        {ZTRealRect(), ModElementDocDragReceiver::kComponents, 1, 100, 100},
        {ZTRealRect(), ModElementDocDragReceiver::kElement, 1, 100, 100},
        {ZTRealRect(10, 20, 70, 60), ModElementDocDragReceiver::kElement, 1, 60, 40},
        // Bounds given the other way round measure the same.
        {ZTRealRect(70, 60, 10, 20), ModElementDocDragReceiver::kComponents, 1, 60, 40},
        {ZTRealRect(10, 20, 70, 60), ModElementDocDragReceiver::kCopyText, 0, -1, -1},
        {ZTRealRect(10, 20, 70, 60), 17, 0, -1, -1},
    };
    for (const auto &c : cases) {
        // Set anew for each case, because the module keeps the bounds of the case before.
        module->SetDragBounds(c.bounds);
        const ZTBuffer dragged = Dragged(c.type);
        IxStorageReader reader(&dragged);
        // The start value of -1 shows whether the size was written: a drag that is not measured
        // must leave it as it was.
        ZTRealPoint size(-1, -1);
        EXPECT_EQ(receiver.GetDropSize(reader, size), c.answered) << c.type;
        EXPECT_DOUBLE_EQ(size.x, c.width) << c.type;
        EXPECT_DOUBLE_EQ(size.y, c.height) << c.type;
    }
}

// The three known drag types are refused alike when no document is in front, and a refusal is the
// answer 0, not an error.
TEST_F(ModElementDocDragReceiverTest, WithoutAFrontDocumentNothingIsTaken) {
    ModElementDocDragReceiver receiver(&app);
    for (int32_t type : {ModElementDocDragReceiver::kComponents, ModElementDocDragReceiver::kCopyText,
                         ModElementDocDragReceiver::kElement}) {
        const ZTBuffer dragged = Dragged(type);
        IxStorageReader reader(&dragged);
        EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), reader), 0) << type;
        // A second reader over the same buffer, so that the second question reads the message from
        // its start again.
        IxStorageReader again(&dragged);
        int32_t cursor = -7;
        EXPECT_EQ(receiver.CanDropAt(ZTRealPoint(), again, cursor), 0) << type;
        // A refused drop leaves the caller's cursor untouched; -7 is merely a value that would be
        // noticed if it changed.
        EXPECT_EQ(cursor, -7);
    }
}

TEST(ElementDropOriginTest, TheFrameIsCentredOnThePoint) {
    // Just the size of the bounds counts, not their position: 60 by 40 around (100, 100) starts at
    // 100 - 30 = 70 and 100 - 20 = 80. Empty bounds give the point itself, without the hundred
    // points that GetDropSize falls back to.
    const ZTRealPoint origin = CentredOrigin(ZTRealPoint(100, 100), ZTRealRect(10, 20, 70, 60));
    EXPECT_DOUBLE_EQ(origin.x, 70);
    EXPECT_DOUBLE_EQ(origin.y, 80);
    const ZTRealPoint same = CentredOrigin(ZTRealPoint(100, 100), ZTRealRect());
    EXPECT_DOUBLE_EQ(same.x, 100);
    EXPECT_DOUBLE_EQ(same.y, 100);
}

Document *g_dropFront = nullptr;
// Ignores both arguments, so whichever host document is in front counts as the database document
// in g_dropFront.
Document *DropFront(DataModelFactory *, const IxUIDRef &) {
    return g_dropFront;
}

// A found element dragged onto the front database document: a graphic frame for an element of
// its own, none for one made of sub-elements, and message 1113 with the frame's corner.
class ElementDropOnDocumentTest : public opendocuments::OpenDocumentSession {
protected:
    // Two documents are needed: the database document opened by its key, and a host document put
    // in front. DropFront ties them together by answering with the first when the receiver asks
    // about the second.
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        flyer = Open(610);
        ASSERT_NE(flyer, nullptr);
        IDataBase *document = ui.host.NewDocument("Autumn flyer");
        ASSERT_NE(document, nullptr);
        ui.host.FrontDocument(document);
        IxUIDRef front;
        // Makes sure that the host reports a front document at all; otherwise a refused drop in
        // the tests could come from the setup.
        ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
        g_dropFront = flyer;
        FrontDocumentRoutines routines{};
        routines.getDocDbContextByDokSlug = &DropFront;
        frontSlot.Fill(routines);
    }
    // Runs after a SetUp that stopped early too, so the document may still be null. The global
    // pointer is cleared before the release, and the release comes before the session it was
    // opened in ends.
    void TearDown() override {
        g_dropFront = nullptr;
        if (flyer)
            flyer->Release();
        OpenDocumentSession::TearDown();
    }

    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docs{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> frontSlot{FrontDocumentRoutinesSlot};
    Document *flyer = nullptr;
};

TEST_F(ElementDropOnDocumentTest, AFoundElementIsPostedForPlacingAtThePoint) {
    ModElementDocDragReceiver receiver(&ui.app);
    const ZTBuffer dragged = Dragged(ModElementDocDragReceiver::kElement);
    {
        IxStorageReader reader(&dragged);
        EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), reader), 1);
        IxStorageReader again(&dragged);
        int32_t cursor = -7;
        EXPECT_EQ(receiver.CanDropAt(ZTRealPoint(), again, cursor), 1);
        // Box class 2 is the graphic frame, which is what an element of its own gets.
        EXPECT_EQ(cursor, IxLayObjUtils::GetBoxClassId(2));
    }
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    ASSERT_NE(messages, nullptr);
    // The browser's drag bounds: a frame 60 wide and 40 high.
    ModElement module;
    // Both questions above were answered before this module existed. It is made for the drop,
    // which needs the drag bounds to find the frame's corner.
    module.SetApp(&ui.app);
    module.SetDragBounds(ZTRealRect(0, 0, 60, 40));
    // Messages may be waiting already. The count from before the drop is also the index of the
    // message the drop adds, and before + 1 afterwards shows that it added exactly one.
    const int32_t before = messages->GetQueuedCount();
    {
        IxStorageReader reader(&dragged);
        // A return of 0 means that the message was queued. The frame is not made here: the payload
        // tells whoever handles the message which element goes where.
        EXPECT_EQ(receiver.OnDrop(ZTRealPoint(200, 300), reader), 0);
    }
    ASSERT_EQ(messages->GetQueuedCount(), before + 1);
    EXPECT_EQ(messages->GetQueuedId(before), MessageIds::kElementDropped);
    const ZTBuffer *payload = messages->GetQueuedPayload(before);
    ASSERT_NE(payload, nullptr);
    IxStorageReader posted(payload);
    KeyPointMessage place(MessageIds::kElementDropped);
    ASSERT_EQ(posted.Read(place), 0);
    EXPECT_EQ(place.m_key, 21300010);
    EXPECT_EQ(place.m_secondKey, 110);
    // The frame's top-left corner, the frame centred on the point.
    EXPECT_DOUBLE_EQ(place.m_x, 170);
    // Half the frame's size is taken off the drop point (200, 300): 200 - 60 / 2 = 170 and 300 -
    // 40 / 2 = 280.
    EXPECT_DOUBLE_EQ(place.m_y, 280);

    // The bouquet is made of sub-elements: it is not taken.
    const ZTBuffer bouquet = Dragged(ModElementDocDragReceiver::kElement, proKeyObj(2002, 100));
    IxStorageReader group(&bouquet);
    int32_t cursor = -7;
    EXPECT_EQ(receiver.CanDropAt(ZTRealPoint(), group, cursor), 0);
    EXPECT_EQ(cursor, -7);
}

TEST_F(ElementDropOnDocumentTest, DraggedComponentsMustAllExistAndSuitADatabaseDocument) {
    // The pumpkin picture is marked both "not for print" and for the internet.
    Sql("UPDATE kom SET kompfls = 1, komifls = 1 WHERE komkeyi = 21300102");
    ModElementDocDragReceiver receiver(&ui.app);
    const proKeyObj none;
    // The drag is taken as a whole or not at all. Component 21300101 alone is fine, but together
    // with the picture changed above, or with 5, which does not exist, it is refused too.
    const struct {
        std::initializer_list<int32_t> components;
        int32_t taken;
    } cases[] = {
        {{21300101}, 1},
        {{21300101, 21300102}, 0},
        {{21300101, 5}, 0},
    };
    for (const auto &c : cases) {
        const ZTBuffer dragged = Dragged(ModElementDocDragReceiver::kComponents, none, c.components);
        IxStorageReader reader(&dragged);
        int32_t cursor = -7;
        EXPECT_EQ(receiver.CanDropAt(ZTRealPoint(), reader, cursor), c.taken) << c.components.size();
        EXPECT_EQ(cursor, c.taken ? IxLayObjUtils::GetBoxClassId(2) : -7);
    }
}


// A copy text dragged over the one selected text frame: the text tool is switched on and the caret
// put at the end of the frame's text; a text frame is made unless the selected frame belongs to a
// component other than a copy text box. Without a selected frame the drop is taken as it is.
class CopyTextDropTest : public ElementDropOnDocumentTest {
protected:
    // Adds to the base's documents a context module whose current product is element 21300010 in
    // variant 110, the owner of the copy text that is dragged.
    void SetUp() override {
        ElementDropOnDocumentTest::SetUp();
        if (HasFatalFailure())
            return;
        // After the base's session: the context module is found through this one's modules.
        session.emplace(IxSessionDataSlot, DropSession());
        g_dropModules = &modules;
        context.SetApp(&ui.app);
        modules.Add(&context);
        ZTObjArr current;
        ASSERT_EQ(current.Add(proKeyObj(21300010, 110)), 0);
        context.SetProducts(current);
    }
    // Undoes SetUp backwards. The session put in last has to go before the base's TearDown, so
    // that the base finds its own session in the slot again.
    void TearDown() override {
        modules.Remove(&context);
        context.SetApp(nullptr);
        g_dropModules = nullptr;
        session.reset();
        ElementDropOnDocumentTest::TearDown();
    }
    // Asks about a drag with one copy text, component 21300101. The caller gives the cursor its
    // start value and can so tell whether it was written.
    int32_t DropAt(int32_t &cursor) {
        const ZTBuffer dragged = Dragged(ModElementDocDragReceiver::kCopyText, proKeyObj(), {21300101});
        IxStorageReader reader(&dragged);
        ModElementDocDragReceiver receiver(&ui.app);
        return receiver.CanDropAt(ZTRealPoint(), reader, cursor);
    }

    // Optional because DropSession copies the slot's content when it is called. As a plain member
    // it would be built before the base's SetUp and would miss the session made there.
    std::optional<testsupport::ScopedSlot<IxSessionData>> session;
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> tools{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> selection{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines()};
    IxModuleManager modules;
    ModContext context;
};

TEST_F(CopyTextDropTest, OverTheSelectedTextFrameTheCaretGoesToTheEndOfItsText) {
    constexpr ClassID kToolKind = 0x1D010, kPointerTool = 0x1D301;
    IDataBase *db = ui.host.NewDocument("Harvest");
    ASSERT_NE(db, nullptr);
    // This document takes the front place from the one of the base's SetUp. DropFront answers with
    // the same database document for it.
    ui.host.FrontDocument(db);
    const UID frame = ui.host.TextFrame(db, ui.host.LayerOf(db), PMRect(100, 100, 300, 200));
    ASSERT_NE(frame, kInvalidUID);
    const UID story = ui.host.StoryOf(db, frame);
    ASSERT_TRUE(ui.host.SetStoryText(db, story, u"Pumpkins"));
    // Puts the tool back to one that is not the text tool, which is bit 2 of the active kinds, and
    // makes sure of it. Otherwise the check after a drop could pass on a tool left from the case
    // before.
    const auto pointerTool = [&] {
        // False when it was active already.
        static_cast<void>(hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kPointerTool));
        ASSERT_EQ(IxLayoutUtils::GetActiveToolKinds() & 2, 0);
    };
    pointerTool();

    // Nothing selected: taken, no frame kind chosen, the tool left alone.
    int32_t cursor = -7;
    EXPECT_EQ(DropAt(cursor), 1);
    EXPECT_EQ(cursor, -7);
    EXPECT_EQ(IxLayoutUtils::GetActiveToolKinds() & 2, 0);

    ASSERT_TRUE(ui.host.SelectItems(db, {frame}));
    const IxUIDRef frameRef = UIDRefToIxUIDRef(UIDRef(db, frame));
    // The order matters: the slug written for one case stays on the frame, so the plain frame has
    // to come first. A kind of 0 means that no slug is written.
    const struct {
        const char *what;
        int16_t slugKind;
        int32_t taken, cursor;
    } cases[] = {
        {"a plain text frame", 0, 1, IxLayObjUtils::GetBoxClassId(1)},
        {"a copy text box", 4, 1, IxLayObjUtils::GetBoxClassId(1)},
        {"the frame of a text component", 1, 0, -7},
    };
    for (const auto &c : cases) {
        pointerTool();
        if (c.slugKind) {
            KomSlug slug;
            slug.komtype = c.slugKind;
            ASSERT_EQ(IxSlugUtils::SetSlugOnItems(frameRef, slug), 0) << c.what;
        }
        cursor = -7;
        EXPECT_EQ(DropAt(cursor), c.taken) << c.what;
        EXPECT_EQ(cursor, c.cursor) << c.what;
        // Holds for the refused case as well: the tool is switched and the caret placed even where
        // the text cannot be taken.
        EXPECT_NE(IxLayoutUtils::GetActiveToolKinds() & 2, 0) << c.what;
        IxUIDRef selectedFrame, selectedStory;
        int32_t start = -1, end = -1, length = -1;
        ASSERT_EQ(IxTextUtils::GetTextSelection(selectedFrame, selectedStory, start, end, length), 1) << c.what;
        // Start and end are equal, so this is a caret and not a range, and 8 is the length of
        // "Pumpkins".
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(8, 8)) << c.what;
    }
}

// The element details' component buttons look at the page item selected in the front database
// document: one text frame selected with the selection tool takes a text component unless it
// belongs to a component other than a copy text box.
TEST_F(CopyTextDropTest, TheComponentButtonsTakeTheOneSelectedTextFrameAsTarget) {
    constexpr ClassID kToolKind = 0x1D010, kSelectionTool = 0x1D010;
    IDataBase *db = ui.host.NewDocument("Harvest");
    ASSERT_NE(db, nullptr);
    DokSlug documentSlug(610, 61, 610, 110, 1);
    // The slug on the document's root is what marks it as database document 610.
    ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())), documentSlug), 0);
    ui.host.FrontDocument(db);
    const UID frame = ui.host.TextFrame(db, ui.host.LayerOf(db), PMRect(100, 100, 300, 200));
    ASSERT_NE(frame, kInvalidUID);
    static_cast<void>(hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kSelectionTool));
    ASSERT_NE(IxLayoutUtils::GetActiveToolKinds() & 1, 0) << "the selection tool";
    ZTObjArr selected;
    ASSERT_EQ(selected.Add(komKeyObj(21300101, 110)), 0);
    // Fills both ways of finding the front document, where the base's SetUp filled just the one by
    // slug.
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = &DropFront;
    routines.getDocDbContextByDokSlug = &DropFront;
    frontSlot.Fill(routines);
    const EleCompButtonRules rules(ui.app);

    // Asked before anything is selected: the document is found, but there is no target yet. A
    // later 1 must therefore come from the selected frame.
    EleCompButtonFacts facts = rules.Gather(selected);
    ASSERT_EQ(facts.hasDocument, 1) << "the front database document";
    EXPECT_EQ(facts.textTarget, 0) << "nothing selected";

    ASSERT_TRUE(ui.host.SelectItems(db, {frame}));
    const IxUIDRef frameRef = UIDRefToIxUIDRef(UIDRef(db, frame));
    // As above, the slugs stay on the frame from case to case, so the plain frame comes first.
    const struct {
        const char *what;
        int16_t slugKind;
        int32_t target;
    } cases[] = {
        {"a plain text frame", 0, 1},
        {"a copy text box", 4, 1},
        {"the frame of a text component", 1, 0},
    };
    for (const auto &c : cases) {
        if (c.slugKind) {
            KomSlug slug;
            slug.komtype = c.slugKind;
            ASSERT_EQ(IxSlugUtils::SetSlugOnItems(frameRef, slug), 0) << c.what;
        }
        // The facts are a snapshot, so they are gathered again after each change to the frame.
        facts = rules.Gather(selected);
        EXPECT_EQ(facts.textTarget, c.target) << c.what;
    }
}

} // namespace element_drop_test
