// The placeholder buffer on the headless host with a session on a copy of the demo database: a
// story of the weekly flyer inside the fruit stand's component mark holds the placeholders of the
// pears; the run is read into the buffer and put in again for the apples as one undoable command,
// its marks pointed at the apples and filled from their rows. The refusals (edges inside a
// placeholder, runs of two articles or members or of none, the same article, logout) and the
// placing command on its own are looked at. Core text on the same story: its state at the
// selection, marking (table edges snapping) and unmarking with the context record following.
// Placeholders of a range turned into plain text.
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModuleMakerSlots.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModBatch.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxSessionData.h"
#include "plugin/VeskStartup.h"
#include "base/core/container/ZTObjArr.h"
#include "app/contracts/InternetTextContext.h"
#include "datamodel/artData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/values/records/InternetMark.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/PlhMark.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/TableErrors.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/domain/rights/DocumentRightsMgrImpl.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "datamodel/dokData.h"
#include "modules/context/ModContext.h"
#include "modules/fields/CmdPutStoryIntoDoc.h"
#include "modules/fields/ModField.h"
#include "modules/fieldsui/CoreText.h"
#include "modules/fieldsui/ModFieldUI.h"
#include "modules/fieldsui/PlaceholderRenewal.h"
#include "modules/fieldsui/PlaceholderSheets.h"
#include "base/core/container/LBArray64.h"
#include "base/core/object/ZTErrors.h"
#include "app/contracts/IModFieldUI.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/PlhFormatSlug.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/storage/IxSlugUtils.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "modules/fieldsui/ModFieldLayoutEventReceiver.h"
#include "modules/fieldsui/ModPlhBuffer.h"
#include "modules/fieldsui/ModFieldDocDragReceiver.h"
#include "managers/objects/plhData.h"
#include "modules/fieldsui/PalPlace.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/sys/Clock.h"
#include "platform/hostsim/ui/HostTools.h"
#include "tests/app/host/MarkedStorySession.h"
#include "tests/support/BatchModuleDouble.h"
#include "tests/support/DemoSession.h"
#include "tests/support/FieldUIModuleDouble.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace plh_buffer_test {

using markhost::MarkHost;

constexpr int32_t kTemplate = 7700001;
constexpr int32_t kVariant = 18900200;
constexpr int32_t kFruitStand = 18901000;
constexpr int32_t kComponent = 18905001;
constexpr int32_t kCoxApples = 18902001, kPears = 18902002;
constexpr ClassID kToolKind = 0x1D010, kSelectionTool = 0x1D010, kTextTool = 0x1D303;

struct Placed {
    std::string text;
    char kind;
    int32_t article;
    bool operator==(const Placed &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Placed &p) {
    return out << "'" << p.text << "' " << p.kind << " " << p.article;
}

Document *g_document = nullptr;
Document *TheDocument(DataModelFactory *, const IxUIDRef &) {
    return g_document;
}
// The element of the selection's component: the test's.
int32_t g_selectedElement = 0;
int32_t SelectedComponent(DataModelFactory *, const IxUIDRef &, proKeyObj &element, komKeyObj &component) {
    element = proKeyObj(g_selectedElement, 18900200);
    component = komKeyObj();
    return g_selectedElement != 0 ? 1 : 0;
}
FrontDocumentRoutines BufferRoutines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = TheDocument;
    routines.getSelectionComponent = SelectedComponent;
    return routines;
}

PlhMark Keyed(char kind, char field, int32_t article, int32_t price = 0) {
    PlhMark mark(kind, field);
    mark.artkeyi = article;
    mark.prsnums = price;
    return mark;
}

PlhMark Member(int16_t index) {
    PlhMark mark('+', 'C');
    mark.progrp = index;
    return mark;
}

// The editor's rights with the placeholders of every document open to updates: the demo's
// placeholder project has no workflow rows, so the stored rights grant none.
class UpdatingRights : public DocumentRightsMgrImpl {
public:
    using DocumentRightsMgrImpl::DocumentRightsMgrImpl;
    ZTObject *Clone() const override { return new UpdatingRights(Registry()); }
    int32_t MayUpdatePlaceHolders(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = 1;
        return 1;
    }
    // Changing the document: as the test says.
    int32_t MayChangeDocuments(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = mayChange;
        return mayChange;
    }
    static inline int32_t mayChange = 1;
};

class PlhBufferTest : public hosttest::MarkedStorySession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(
            domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, new UpdatingRights(ObjectModel())),
            0);
        fields = std::make_unique<ModField>(factory);
        ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kFruitStand, kVariant),
                                                           nullptr, &flyer, 2, 63),
                  0)
            << log.All();
        ASSERT_NE(flyer, nullptr);
        g_document = flyer;
        buffer = std::make_unique<ModPlhBuffer>(fields.get(), &context);
        hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    }
    void TearDown() override {
        g_document = nullptr;
        g_selectedElement = 0;
        buffer.reset();
        fields.reset();
        EditorSession::TearDown();
    }

    // A frame whose story is the segments' text, each segment with a mark under a placeholder,
    // the whole (or its first componentLength characters) inside the stand's component mark.
    void MakeStory(const std::vector<std::pair<std::u16string, PlhMark>> &segments, int32_t componentLength = -1) {
        MakeMarkedStory(segments, KomMark(kComponent, componentElement, kVariant), componentLength);
    }
    void Select(int32_t start, int32_t end) { hostsim::ui::SelectText(UIDRef(db, story), start, end); }
    std::vector<Placed> Placeholders() {
        std::vector<Placed> out;
        for (const auto &[text, mark] : MarkedRuns())
            out.push_back({text, mark.plhtype, mark.artkeyi});
        return out;
    }
    void SetArticle(int32_t article) {
        ZTObjArr keys;
        if (article)
            EXPECT_EQ(keys.Add(artKeyObj(article, kVariant)), 0);
        context.SetArticles(keys, 1);
    }

    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, BufferRoutines()};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxTextUtilsHost> textUtils{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    ModContext context;
    // The element the component mark of the story names.
    int32_t componentElement = kFruitStand;
    std::unique_ptr<ModField> fields;
    std::unique_ptr<ModPlhBuffer> buffer;
    Document *flyer = nullptr;
};

// "Goods " [0,6) name [6,14) ", " [14,16) price [16,20) " | end" [20,26)
std::vector<std::pair<std::u16string, PlhMark>> PearsRun() {
    return {{u"Goods ", PlhMark()},
            {u"old name", Keyed('3', 'C', kPears)},
            {u", ", PlhMark()},
            {u"0,00", Keyed('4', 'A', kPears, 1)},
            {u" | end", PlhMark()}};
}

TEST(PlhBufferStartupTest, StartUpMakesTheBufferModuleWithItsContract) {
    VeskStartup();
    ModuleMaker maker = ModPlhBufferMakerSlot.Get();
    VeskShutdown();
    ASSERT_NE(maker, nullptr);
    std::unique_ptr<ModVeskLayoutBase> made(maker());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetModuleId(), 1036);
    EXPECT_NE(dynamic_cast<IModPlhBuffer *>(made.get()), nullptr);
}

// The pears' run read and put in at the end for the apples: a copy whose marks name the apples,
// filled with their name and price, the caret's story grown by it; one undo takes it all back.
// The buffer keeps the run, and the component mark of the source stays out of it.
TEST_F(PlhBufferTest, ARunOfOneArticleGoesInAgainForAnother) {
    MakeStory(PearsRun());
    ASSERT_FALSE(HasFatalFailure());
    Select(6, 20);
    ASSERT_TRUE(buffer->CanReadTablePart());
    ASSERT_EQ(buffer->ReadTablePart(), 0) << log.All();
    EXPECT_TRUE(buffer->IsFilled());
    EXPECT_EQ(buffer->GetBufferedArticle(), kPears);
    EXPECT_EQ(buffer->GetBufferedPart(), -1);
    ASSERT_NE(buffer->GetBufferedStory(), nullptr);
    EXPECT_EQ(buffer->GetBufferedStory()->GetLength(), 14);
    KomMark component;
    int32_t start = 0, length = 0;
    EXPECT_EQ(buffer->GetBufferedStory()->FindNextMark(0, start, length, component), 0);
    PlhMark placeholder;
    EXPECT_NE(buffer->GetBufferedStory()->FindNextMark(0, start, length, placeholder), 0);
    const std::string before = Text();

    SetArticle(kCoxApples);
    Select(26, 26);
    ASSERT_TRUE(buffer->CanInsertTablePart());
    ASSERT_EQ(buffer->InsertTablePart(Doc()), 0) << log.All();
    // The whole frame is brought up to date, the source run too.
    EXPECT_EQ(Text(), "Goods Williams pears, 2,99 | endCox apples, 3,99");
    const std::vector<Placed> expected = {{"Williams pears", '3', kPears},
                                          {"2,99", '4', kPears},
                                          {"Cox apples", '3', kCoxApples},
                                          {"3,99", '4', kCoxApples}};
    EXPECT_EQ(Placeholders(), expected);
    EXPECT_TRUE(buffer->IsFilled());

    ASSERT_TRUE(marks.host.driver.Undo(db));
    EXPECT_EQ(Text(), before);
}

// A non-empty selection is replaced by the copy (a run that ends in plain text).
TEST_F(PlhBufferTest, ASelectedRangeIsReplaced) {
    MakeStory(PearsRun());
    ASSERT_FALSE(HasFatalFailure());
    Select(6, 23);
    ASSERT_EQ(buffer->ReadTablePart(), 0) << log.All();
    SetArticle(kCoxApples);
    Select(23, 26);
    ASSERT_TRUE(buffer->CanInsertTablePart());
    ASSERT_EQ(buffer->InsertTablePart(Doc()), 0) << log.All();
    EXPECT_EQ(Text(), "Goods Williams pears, 2,99 | Cox apples, 3,99 | ");
    const std::vector<Placed> expected = {{"Williams pears", '3', kPears},
                                          {"2,99", '4', kPears},
                                          {"Cox apples", '3', kCoxApples},
                                          {"3,99", '4', kCoxApples}};
    EXPECT_EQ(Placeholders(), expected);
}

// Which selections may be read and what reading them gives; a failed read leaves the buffer
// empty even after a good one.
TEST_F(PlhBufferTest, ReadingRefusesEdgesInsidePlaceholdersAndMixedRuns) {
    PlhMark element('0', 'C');
    MakeStory({{u"A ", PlhMark()},
               {u"pears", Keyed('3', 'C', kPears)},
               {u" ", PlhMark()},
               {u"apples", Keyed('3', 'C', kCoxApples)},
               {u" ", PlhMark()},
               {u"stand", element},
               {u" ", PlhMark()},
               {u"m0", Member(0)},
               {u" ", PlhMark()},
               {u"m1", Member(1)},
               {u" z", PlhMark()}});
    ASSERT_FALSE(HasFatalFailure());
    // "A " [0,2) pears [2,7) " " apples [8,14) " " stand [15,20) " " m0 [21,23) " " m1 [24,26) " z"
    const struct {
        int32_t start, end;
        bool readable;
        int32_t result;
        int32_t article, part;
    } cases[] = {
        {2, 7, true, 0, kPears, -1}, // one placeholder exactly
        {0, 8, true, 0, kPears, -1}, // with plain text around it
        // Starting inside it: refused, and a read keeps no part of it.
        {3, 8, false, TableErr::NO_ARTICLES, -1, -1},
        {2, 5, false, 0, kPears, -1}, // starts at it, ends inside it
        // From inside it up to its end: allowed, and again no part of it is kept.
        {4, 7, true, TableErr::NO_ARTICLES, -1, -1},
        {2, 14, true, TableErr::MANY_ARTICLES, -1, -1},  // two articles
        {15, 20, true, TableErr::NO_ARTICLES, -1, -1},   // an element placeholder only
        {0, 2, true, TableErr::NO_ARTICLES, -1, -1},     // plain text only
        {21, 23, true, 0, -1, 0},                        // one group member
        {21, 26, true, TableErr::MANY_ELEMENTS, -1, -1}, // two members
        {5, 5, false, TableErr::NO_ARTICLES, -1, -1},    // a caret
    };
    for (const auto &c : cases) {
        const std::string label = std::to_string(c.start) + "-" + std::to_string(c.end);
        Select(2, 7);
        ASSERT_EQ(buffer->ReadTablePart(), 0) << label;
        Select(c.start, c.end);
        EXPECT_EQ(buffer->CanReadTablePart(), c.readable) << label;
        EXPECT_EQ(buffer->ReadTablePart(), c.result) << label;
        EXPECT_EQ(buffer->IsFilled(), c.result == 0) << label;
        EXPECT_EQ(buffer->GetBufferedArticle(), c.article) << label;
        EXPECT_EQ(buffer->GetBufferedPart(), c.part) << label;
    }
    // Without the text tool nothing may be read.
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kSelectionTool);
    Select(2, 7);
    EXPECT_FALSE(buffer->CanReadTablePart());
}

// A run of one group member's placeholders goes in again for the context element's place among
// the members of the group at the selection; the same member, an element outside the group or a
// selection outside any group is refused.
TEST_F(PlhBufferTest, ARunOfOneMemberGoesInAgainForAnother) {
    constexpr int32_t kBreakfastSet = 18901300, kCoffeeBeans = 18901301, kCroissants = 18901302;
    componentElement = kBreakfastSet;
    MakeStory({{u"Set ", PlhMark()}, {u"m0", Member(0)}, {u" | end", PlhMark()}});
    ASSERT_FALSE(HasFatalFailure());
    // The group held by the managers, as an open document holding it does.
    Document *groupDocument = nullptr;
    ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kBreakfastSet, kVariant),
                                                       nullptr, &groupDocument, 2, 63),
              0)
        << log.All();
    Select(4, 6);
    ASSERT_EQ(buffer->ReadTablePart(), 0) << log.All();
    EXPECT_EQ(buffer->GetBufferedArticle(), -1);
    EXPECT_EQ(buffer->GetBufferedPart(), 0);
    // The palette's tree filter takes the same place of the context element.
    testsupport::FieldUIModuleDouble noPuts;
    VeskLayoutAppImpl app;
    PalPlace palette(app, noPuts, fields.get(), &context);
    const struct {
        int32_t group, element;
        int32_t index;
    } cases[] = {
        {kBreakfastSet, kCroissants, 1},
        {kBreakfastSet, kCoffeeBeans, 0},
        {kBreakfastSet, kFruitStand, -1},
        {kFruitStand, kCroissants, -1},
        {0, kCroissants, -1},
    };
    for (const auto &c : cases) {
        g_selectedElement = c.group;
        ZTObjArr products;
        ASSERT_EQ(products.Add(proKeyObj(c.element, kVariant)), 0);
        context.SetProducts(products);
        Select(12, 12);
        EXPECT_EQ(buffer->GetCurrentPartIndex(), c.index) << c.group << " " << c.element;
        EXPECT_EQ(buffer->CanInsertTablePart(), c.index > 0) << c.group << " " << c.element;
        EXPECT_EQ(palette.SetElement(c.element), 0) << log.All();
        EXPECT_EQ(palette.GetFilter().groupMemberIndex, c.index) << c.group << " " << c.element;
    }
    // A palette entry dragged into the group's text is accepted for the group and its members as
    // the context's element; an element field of a member becomes the member's field there.
    ModFieldDocDragReceiver drops(noPuts, fields.get(), &context);
    const struct {
        int32_t element;
        bool accepted;
        int32_t index;
    } drags[] = {{kCroissants, true, 1}, {kCoffeeBeans, true, 0}, {kBreakfastSet, true, -1}, {kFruitStand, false, -1}};
    for (const auto &d : drags) {
        ZTObjArr products;
        ASSERT_EQ(products.Add(proKeyObj(d.element, kVariant)), 0);
        context.SetProducts(products);
        EXPECT_EQ(drops.IsContextElementsText(Story(), 4), d.accepted) << d.element;
        EXPECT_EQ(drops.MemberIndexAt(Story(), 4, d.element), d.index) << d.element;
    }
    EXPECT_EQ(ModFieldDocDragReceiver::MemberIdentity(MakePlhFieldId('0', 'C', 0)), MakePlhFieldId('+', 'C', 0));
    EXPECT_NE(MakePlhFieldId('+', 'C', 0), 0u);
    EXPECT_EQ(ModFieldDocDragReceiver::MemberIdentity(MakePlhFieldId('3', 'C', 0)), MakePlhFieldId('3', 'C', 0));
    g_selectedElement = kBreakfastSet;
    ZTObjArr croissants;
    ASSERT_EQ(croissants.Add(proKeyObj(kCroissants, kVariant)), 0);
    context.SetProducts(croissants);
    Select(12, 12);
    ASSERT_TRUE(buffer->CanInsertTablePart());
    ASSERT_EQ(buffer->InsertTablePart(Doc()), 0) << log.All();
    std::vector<int16_t> members;
    for (int32_t position = 0;;) {
        PlhMark mark;
        int32_t start = 0, end = 0, error = 0;
        if (!IxMarkTextUtils::FindNextMark(Story(), position, start, end, mark, error) || start < position)
            break;
        EXPECT_EQ(mark.plhtype, '+');
        members.push_back(mark.progrp);
        position = end > start ? end : start + 1;
    }
    EXPECT_EQ(members, (std::vector<int16_t>{0, 1})) << Text();
    // Each member placeholder shows its member's name with the template's prefix.
    EXPECT_EQ(Text(), "Set Stand: Coffee beans | endStand: Croissants");
}

// Putting the run in again: refused for the article it came from, without a single current
// article, at an edge inside a placeholder, and after logout; allowed at a placeholder's start.
TEST_F(PlhBufferTest, InsertingNeedsAnotherArticleAndCleanEdges) {
    MakeStory(PearsRun());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(buffer->CanInsertTablePart());
    Select(6, 20);
    ASSERT_EQ(buffer->ReadTablePart(), 0) << log.All();
    const struct {
        int32_t article;
        int32_t start, end;
        bool insertable;
    } cases[] = {
        {kCoxApples, 26, 26, true}, {kPears, 26, 26, false},     {0, 26, 26, false},         {kCoxApples, 8, 8, false},
        {kCoxApples, 6, 6, true},   {kCoxApples, 15, 18, false}, {kCoxApples, 14, 16, true}, {kCoxApples, 21, 21, true},
    };
    for (const auto &c : cases) {
        SetArticle(c.article);
        Select(c.start, c.end);
        EXPECT_EQ(buffer->CanInsertTablePart(), c.insertable) << c.article << " " << c.start << "-" << c.end;
    }
    SetArticle(kCoxApples);
    Select(26, 26);
    ASSERT_TRUE(buffer->CanInsertTablePart());
    buffer->Logout();
    EXPECT_FALSE(buffer->IsFilled());
    EXPECT_FALSE(buffer->CanInsertTablePart());
}

// The placing command on its own: nothing without the document object or with an unset range;
// with them an empty story at a caret changes nothing and the placeholders of the frame are
// brought up to date.
TEST_F(PlhBufferTest, ThePlacingCommandUpdatesTheFrame) {
    MakeStory(PearsRun());
    ASSERT_FALSE(HasFatalFailure());
    IxStory content;
    ASSERT_EQ(content.AppendText(ZTWString(u"; ")), 0);

    auto *without = new CmdPutStoryIntoDoc(ZTWString(u"Insert table part"), fields.get());
    ASSERT_EQ(without->SetTarget(Frame(), Story(), 26, 26, content), 0);
    EXPECT_EQ(IxCmdUtils::ProcessCommand(Doc(), without), 0);
    EXPECT_EQ(Text(), "Goods old name, 0,00 | end");

    auto *unset = new CmdPutStoryIntoDoc(ZTWString(u"Insert table part"), fields.get());
    ASSERT_EQ(unset->SetTarget(Frame(), Story(), -1, -1, content), 0);
    unset->SetDocumentObject(flyer);
    EXPECT_EQ(IxCmdUtils::ProcessCommand(Doc(), unset), 0);
    EXPECT_EQ(Text(), "Goods old name, 0,00 | end");

    auto *placing = new CmdPutStoryIntoDoc(ZTWString(u"Insert table part"), fields.get());
    ASSERT_EQ(placing->SetTarget(Frame(), Story(), 5, 6, content), 0);
    placing->SetDocumentObject(flyer);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Doc(), placing), 0) << log.All();
    EXPECT_EQ(Text(), "Goods; Williams pears, 2,99 | end");
}

// What the placed content cannot put as it is goes to the document's error handler, which asks
// whether to go on: a placeholder put inside another one.
TEST_F(PlhBufferTest, ThePlacingCommandAsksTheDocumentsErrorHandlerToGoOn) {
    MakeStory(PearsRun());
    ASSERT_FALSE(HasFatalFailure());
    IxStory content;
    ASSERT_EQ(content.AppendText(ZTWString(u"new")), 0);
    PlhMark inner = Keyed('3', 'C', kCoxApples);
    ASSERT_EQ(content.SetMark(0, 3, inner), 0);
    // The plug-in object holds the documents' error handlers.
    IxPlugin plugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS"));
    alerts.Questions().clear();
    alerts.Answer() = IxAlertYes;
    auto *placing = new CmdPutStoryIntoDoc(ZTWString(u"Insert table part"), fields.get());
    ASSERT_EQ(placing->SetTarget(Frame(), Story(), 8, 8, content), 0);
    placing->SetDocumentObject(flyer);
    EXPECT_EQ(IxCmdUtils::ProcessCommand(Doc(), placing), 0) << log.All();
    EXPECT_EQ(alerts.Questions().size(), 1u);
}

} // namespace plh_buffer_test

namespace plh_buffer_test {

class CoreTextTest : public PlhBufferTest {
protected:
    // "Intro core body | other text": the first component over [0,17), a second over [17,27), core
    // text over [6,10).
    void MakeCoreStory() {
        MakeStory({{u"Intro core body | other text", PlhMark()}}, 17);
        ASSERT_FALSE(HasFatalFailure());
        KomMark second(kComponent + 1, kFruitStand, kVariant);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 17, 10, second), 0);
        InternetMark core(1);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 6, 4, core), 0);
    }
    // The internet marks of the story as [start, end) pairs.
    std::vector<std::pair<int32_t, int32_t>> Cores() {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int32_t position = 0;;) {
            InternetMark mark;
            int32_t start = 0, end = 0;
            if (!IxMarkTextUtils::GetNextMark(Story(), position, start, end, mark) || end <= position)
                break;
            out.push_back({start, end});
            position = end;
        }
        return out;
    }
    std::pair<int32_t, int32_t> Context() {
        InternetTextContext record;
        context.GetInternetTextContext(record);
        return {record.m_marked, record.m_markable};
    }
};

TEST_F(CoreTextTest, TheStateFollowsTheSelection) {
    MakeCoreStory();
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        int32_t start, end;
        int32_t marked, markable;
    } cases[] = {
        {6, 10, 1, 0},  // the core text itself
        {8, 12, 1, 0},  // overlapping it
        {2, 6, 0, 1},   // touching it at its start only
        {10, 14, 0, 1}, // touching it at its end only
        {8, 8, 1, 0},   // a caret inside it
        {3, 3, 0, 0},   // a caret is never markable
        {12, 20, 0, 0}, // from one component into the other
        {18, 24, 0, 1}, // inside the second component
    };
    for (const auto &c : cases) {
        Select(c.start, c.end);
        int32_t markable = -1;
        EXPECT_EQ(GetCoreTextState(markable), c.marked) << c.start << "-" << c.end;
        EXPECT_EQ(markable, c.markable) << c.start << "-" << c.end;
        // The selection change keeps the context's record in step.
        NoteCoreTextState(&context);
        EXPECT_EQ(Context(), std::make_pair(c.marked, c.markable)) << c.start << "-" << c.end;
    }
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kSelectionTool);
    Select(6, 10);
    int32_t markable = -1;
    EXPECT_EQ(GetCoreTextState(markable), 0);
    EXPECT_EQ(markable, 0);
}

// Marking at the selection makes it core text and the context (1, 0); unmarking a selection
// inside it removes the whole run and gives (0, 1); with nothing to unmark the context stays.
TEST_F(CoreTextTest, MarkingAndUnmarkingAtTheSelection) {
    MakeCoreStory();
    ASSERT_FALSE(HasFatalFailure());
    Select(18, 23);
    ASSERT_EQ(MarkCoreTextAtSelection(&context), 0);
    using Ranges = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(Cores(), (Ranges{{6, 10}, {18, 23}}));
    EXPECT_EQ(Context(), std::make_pair(1, 0));
    int32_t markable = -1;
    EXPECT_EQ(GetCoreTextState(markable), 1);

    Select(7, 8);
    ASSERT_EQ(UnmarkCoreTextAtSelection(&context), 0);
    EXPECT_EQ(Cores(), (Ranges{{18, 23}}));
    EXPECT_EQ(Context(), std::make_pair(0, 1));

    Select(0, 3);
    EXPECT_EQ(MarkCoreTextAtSelection(&context), 0);
    Select(12, 14);
    ASSERT_EQ(UnmarkCoreTextAtSelection(&context), 0);
    EXPECT_EQ(Cores(), (Ranges{{0, 3}, {18, 23}}));
    EXPECT_EQ(Context(), std::make_pair(1, 0));

    // The button toggles: core text is unmarked, other text marked.
    Select(1, 2);
    ASSERT_EQ(ToggleCoreText(&context), 0);
    EXPECT_EQ(Cores(), (Ranges{{18, 23}}));
    EXPECT_EQ(Context(), std::make_pair(0, 1));
    ASSERT_EQ(ToggleCoreText(&context), 0);
    EXPECT_EQ(Cores(), (Ranges{{1, 2}, {18, 23}}));
    EXPECT_EQ(Context(), std::make_pair(1, 0));
    Select(1, 2);
    ASSERT_EQ(ToggleCoreText(&context), 0);
    Select(0, 3);
    ASSERT_EQ(MarkCoreTextAtSelection(&context), 0);

    // An empty selection marks nothing; unmarking takes the core text around the caret.
    Select(20, 20);
    EXPECT_EQ(MarkCoreTextAtSelection(&context), 0);
    EXPECT_EQ(Cores(), (Ranges{{0, 3}, {18, 23}}));
    EXPECT_EQ(UnmarkCoreTextAtSelection(&context), 0);
    EXPECT_EQ(Cores(), (Ranges{{0, 3}}));
}

// An edge inside a table's text goes to the nearer table edge, to its start at equal distance.
TEST_F(CoreTextTest, EdgesInsideATableSnapToItsEdges) {
    const struct {
        int32_t start, end;
        int32_t markedStart, markedEnd;
    } cases[] = {
        {12, 19, 10, 20}, // both edges inside
        {15, 25, 10, 25}, // equal distance: the start
        {5, 18, 5, 20},   // the end nearer the table's end
        {5, 12, 5, 10},   // the end nearer the table's start
        {2, 8, 2, 8},     // outside the table
    };
    for (const auto &c : cases) {
        MakeStory({{u"0123456789abcdefghijklmnopqrst", PlhMark()}});
        ASSERT_FALSE(HasFatalFailure());
        TableMark table(0, 1, 2);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 10, 10, table), 0);
        ASSERT_EQ(MarkCoreText(Frame(), Story(), c.start, c.end - c.start, &context), 0);
        using Ranges = std::vector<std::pair<int32_t, int32_t>>;
        EXPECT_EQ(Cores(), (Ranges{{c.markedStart, c.markedEnd}})) << c.start << "-" << c.end;
    }
}

} // namespace plh_buffer_test

namespace plh_buffer_test {

// The placeholders that begin inside the range lose their marks, a placeholder reaching past its
// end too; the text and the component mark stay, later placeholders keep theirs.
TEST_F(PlhBufferTest, PlaceholdersOfARangeBecomePlainText) {
    MakeStory({{u"A ", PlhMark()},
               {u"pears", Keyed('3', 'C', kPears)},
               {u" ", PlhMark()},
               {u"apples", Keyed('3', 'C', kCoxApples)},
               {u" ", PlhMark()},
               {u"0,00", Keyed('4', 'A', kPears, 1)}});
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = Text();
    ModFieldUI ui(fields.get());
    ASSERT_EQ(ui.ConvertToPlainText(Doc(), Story(), 0, 10), 0);
    EXPECT_EQ(Text(), before);
    const std::vector<Placed> expected = {{"0,00", '4', kPears}};
    EXPECT_EQ(Placeholders(), expected);
    KomMark component;
    int32_t start = -1, end = -1;
    ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), 3, start, end, component), 1);
    EXPECT_EQ(component.komkey, kComponent);

    ASSERT_EQ(ui.ConvertToPlainText(Doc(), Story(), 20, 20), 0);
    EXPECT_EQ(Placeholders(), expected);
}

} // namespace plh_buffer_test

namespace plh_buffer_test {

// Frames noted after a text edit wait until their due time has passed, then their placeholders
// are renewed once and the list and due time are cleared; with nothing noted nothing happens.
TEST_F(PlhBufferTest, TheDeferredUpdateWaitsForItsDueTime) {
    MakeStory(PearsRun());
    ASSERT_FALSE(HasFatalFailure());
    constexpr int64_t kNow = 1800000000;
    struct PinnedClock {
        ~PinnedClock() { psys::ClearWallClockOverride(); }
    } pinned;
    psys::SetWallClockOverride(kNow, 0);
    ModFieldUI ui(fields.get());
    EXPECT_EQ(ui.RunDeferredUpdate(), 0);
    EXPECT_EQ(Text(), "Goods old name, 0,00 | end");

    ASSERT_EQ(fields->AddTextFrame(Frame()), 0);
    fields->SetDueTime(static_cast<int32_t>(kNow + 5));
    for (const int64_t seconds : {kNow, kNow + 5}) {
        psys::SetWallClockOverride(seconds, 0);
        EXPECT_EQ(ui.RunDeferredUpdate(), 0) << seconds;
        EXPECT_EQ(Text(), "Goods old name, 0,00 | end") << seconds;
        EXPECT_EQ(fields->GetFramesAwaitingUpdate().GetCount(), 1) << seconds;
    }
    psys::SetWallClockOverride(kNow + 6, 0);
    EXPECT_EQ(ui.RunDeferredUpdate(), 0) << log.All();
    EXPECT_EQ(Text(), "Goods Williams pears, 2,99 | end");
    EXPECT_EQ(fields->GetFramesAwaitingUpdate().GetCount(), 0);
    EXPECT_EQ(fields->GetDueTime(), 0);
}

// Typing next to a placeholder of a database document the user may change notes the frame and
// makes the update due five seconds later: until the clock has passed that, the placeholders stay
// as they are, then they are renewed. An edit before the story's first placeholder, or without the
// right to change the document, schedules nothing.
TEST_F(PlhBufferTest, AnEditNextToAPlaceholderSchedulesItsUpdateFiveSecondsLater) {
    MakeStory(PearsRun());
    ASSERT_FALSE(HasFatalFailure());
    constexpr int64_t kNow = 1800000100;
    struct PinnedClock {
        ~PinnedClock() {
            psys::ClearWallClockOverride();
            UpdatingRights::mayChange = 1;
        }
    } pinned;
    psys::SetWallClockOverride(kNow, 0);
    ModFieldLayoutEventReceiver receiver(fields.get());
    IxUIDRefList frames;
    ASSERT_EQ(frames.Add(Frame()), 0);
    struct Case {
        const char *name;
        int32_t start, length, mayChange;
        bool scheduled;
    };
    const Case cases[] = {
        {"before the first placeholder", 0, 2, 1, false},
        {"without the right to change", 14, 1, 0, false},
        {"right after the name", 14, 1, 1, true},
    };
    for (const Case &c : cases) {
        UpdatingRights::mayChange = c.mayChange;
        bool scheduled = !c.scheduled;
        EXPECT_EQ(receiver.TextEdited(Doc(), frames, Story(), c.start, c.length, scheduled), 0) << c.name;
        EXPECT_EQ(scheduled, c.scheduled) << c.name;
        EXPECT_EQ(fields->GetFramesAwaitingUpdate().GetCount(), c.scheduled ? 1 : 0) << c.name;
    }
    EXPECT_EQ(fields->GetDueTime(), kNow + ModFieldLayoutEventReceiver::kDelaySeconds);

    ModFieldUI ui(fields.get());
    psys::SetWallClockOverride(kNow + 5, 0);
    EXPECT_EQ(ui.RunDeferredUpdate(), 0);
    EXPECT_EQ(Text(), "Goods old name, 0,00 | end") << "not due before five seconds have passed";
    psys::SetWallClockOverride(kNow + 6, 0);
    EXPECT_EQ(ui.RunDeferredUpdate(), 0) << log.All();
    EXPECT_EQ(Text(), "Goods Williams pears, 2,99 | end");
    EXPECT_EQ(fields->GetFramesAwaitingUpdate().GetCount(), 0);

    // With CharUppercase on, text pasted at or after a placeholder and page items put into the
    // document are noted too, for an update that is due at once; off, or pasted before the first
    // placeholder, nothing is noted.
    MakeStory(PearsRun());
    ASSERT_FALSE(HasFatalFailure());
    IxUIDRefList stale;
    ASSERT_EQ(stale.Add(Frame()), 0);
    ZTWConfig *central = nullptr;
    ASSERT_EQ(ClientCentralConfigMgr(factory).GetSection("VESK", central, 0), 0);
    ASSERT_NE(central, nullptr);
    const auto setUppercase = [central](const char16_t *value) {
        ASSERT_EQ(central->SetSectionA("Placeholder", 0), 0);
        central->SetString(ZTWString(u"CharUppercase"), ZTWString(value));
    };
    struct UppercaseCase {
        const char *name;
        const char16_t *uppercase;
        bool pasted;
        int32_t start, length;
        bool noted;
    };
    const IxUIDRef pastedInto = Story();
    const UppercaseCase uppercaseCases[] = {
        {"pasted with CharUppercase off", u"0", true, 14, 1, false},
        {"items put with CharUppercase off", u"0", false, 0, 0, false},
        {"pasted before the first placeholder", u"Y", true, 0, 2, false},
        {"pasted after the name", u"Y", true, 14, 2, true},
        {"items put", u"Y", false, 0, 0, true},
    };
    for (const UppercaseCase &c : uppercaseCases) {
        fields->GetFramesAwaitingUpdate().SetSize(0);
        setUppercase(c.uppercase);
        ASSERT_EQ(fields->ReadFieldSettingsFrom(central), 0) << c.name;
        bool noted = !c.noted;
        EXPECT_EQ(receiver.NoteChangedItems(stale, c.pasted ? &pastedInto : nullptr, c.start, c.length, noted), 0)
            << c.name;
        EXPECT_EQ(noted, c.noted) << c.name;
        EXPECT_EQ(fields->GetFramesAwaitingUpdate().GetCount(), c.noted ? 1 : 0) << c.name;
        EXPECT_EQ(fields->GetDueTime(), 0) << c.name << ": no delay";
    }
    EXPECT_EQ(ui.RunDeferredUpdate(), 0) << log.All();
    EXPECT_EQ(Text(), "Goods Williams pears, 2,99 | end") << "renewed at once";
    EXPECT_EQ(fields->GetFramesAwaitingUpdate().GetCount(), 0);
    setUppercase(u"0");
}

// "Update selected placeholder" renews the placeholder at the caret and every other one that shows
// the same value, here the pears' name twice; the apples' name stays as it was, and the caret goes
// back where it was. Without a placeholder at the caret nothing happens.
TEST_F(PlhBufferTest, UpdatingTheSelectedPlaceholderRenewsThoseShowingTheSameValue) {
    MakeStory({{u"Goods ", PlhMark()},
               {u"old name", Keyed('3', 'C', kPears)},
               {u", ", PlhMark()},
               {u"other", Keyed('3', 'C', kCoxApples)},
               {u" and ", PlhMark()},
               {u"older", Keyed('3', 'C', kPears)},
               {u" end", PlhMark()}});
    ASSERT_FALSE(HasFatalFailure());
    int32_t renewed = -1;
    EXPECT_EQ(
        RenewPlaceholdersShowingTheSameValue(*fields, Doc(), flyer, flyer->GetTemplate(), Frame(), Story(), 2, renewed),
        0);
    EXPECT_EQ(renewed, 0);
    EXPECT_EQ(Text(), "Goods old name, other and older end");

    Select(8, 8);
    ASSERT_EQ(
        RenewPlaceholdersShowingTheSameValue(*fields, Doc(), flyer, flyer->GetTemplate(), Frame(), Story(), 8, renewed),
        0)
        << log.All();
    EXPECT_EQ(renewed, 2);
    EXPECT_EQ(Text(), "Goods Williams pears, other and Williams pears end");
    EXPECT_EQ(Placeholders(),
              (std::vector<Placed>{
                  {"Williams pears", '3', kPears}, {"other", '3', kCoxApples}, {"Williams pears", '3', kPears}}));
    IxUIDRef frameOut, storyOut;
    int32_t start = -1, end = -1, length = 0;
    ASSERT_EQ(IxTextUtils::GetTextSelection(frameOut, storyOut, start, end, length), 1);
    EXPECT_EQ(start, 8);
}

// A placeholder showing the same article in another element is renewed with its own value, not a
// copy of the selected one's: the pears are second in the stand and fifth in the apple crate.
TEST_F(PlhBufferTest, ARenewedPlaceholderInAnotherElementShowsItsOwnValue) {
    Sql("INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aeznums) VALUES (18901001, 18900200, 18902002, 5)");
    MakeStory(
        {{u"Goods ", PlhMark()}, {u"x", Keyed('3', 'D', kPears)}, {u" | ", PlhMark()}, {u"y", Keyed('3', 'D', kPears)}},
        10);
    ASSERT_FALSE(HasFatalFailure());
    KomMark crate(kComponent + 1, 18901001, kVariant);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 10, 1, crate), 0);
    Select(6, 6);
    int32_t renewed = -1;
    ASSERT_EQ(
        RenewPlaceholdersShowingTheSameValue(*fields, Doc(), flyer, flyer->GetTemplate(), Frame(), Story(), 6, renewed),
        0)
        << log.All();
    EXPECT_EQ(renewed, 2);
    EXPECT_EQ(Text(), "Goods 2 | 5");
}

// A page field is renewed in every frame on the selected frame's page and nowhere else: the
// element document's pages have no records, so a renewed motto shows the empty text "-". The marks stay on the
// renewed texts.
TEST_F(PlhBufferTest, UpdatingAPageFieldRenewsItOnTheSelectedFramesPageOnly) {
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    MakeStory({{u"Cover", PlhMark()}});
    ASSERT_FALSE(HasFatalFailure());
    auto &driver = marks.host.driver;
    ASSERT_NE(driver.AddSpread(db, 1), kInvalidUID);
    ASSERT_NE(driver.AddSpread(db, 1), kInvalidUID);
    // A frame with a page-field mark over its whole text, on the spread of the index.
    const PlhMark motto('E', 'K');
    auto markedFrame = [&](int32_t spread, double left, const std::u16string &text) {
        const double top = spread * (hostsim::kPageHeight + hostsim::kSpreadGap) + 20;
        const UID item = driver.TextFrame(db, driver.LayerOf(db, spread), PMRect(left, top, left + 200, top + 60));
        const UID itemStory = driver.StoryOf(db, item);
        EXPECT_TRUE(driver.SetStoryText(db, itemStory, text));
        PlhMark mark(motto);
        EXPECT_EQ(IxMarkTextUtils::CreateMark(UIDRefToIxUIDRef(UIDRef(db, itemStory)), 0,
                                              static_cast<int32_t>(text.size()), mark),
                  0);
        return std::pair{item, itemStory};
    };
    const auto [selectedFrame, selectedStory] = markedFrame(2, 20, u"old");
    const auto [neighbour, neighbourStory] = markedFrame(2, 300, u"stale");
    const auto [elsewhere, elsewhereStory] = markedFrame(1, 20, u"kept");
    ASSERT_FALSE(HasFatalFailure());
    auto ref = [&](UID uid) { return UIDRefToIxUIDRef(UIDRef(db, uid)); };
    ASSERT_EQ(IxPageUtils::GetFirstPageNumber(ref(selectedFrame), 0), 3);
    ASSERT_EQ(IxPageUtils::GetFirstPageNumber(ref(neighbour), 0), 3);
    ASSERT_EQ(IxPageUtils::GetFirstPageNumber(ref(elsewhere), 0), 2);

    hostsim::ui::SelectText(UIDRef(db, selectedStory), 1, 1);
    int32_t renewed = -1;
    ASSERT_EQ(RenewPlaceholdersShowingTheSameValue(*fields, Doc(), flyer, flyer->GetTemplate(), ref(selectedFrame),
                                                   ref(selectedStory), 1, renewed),
              0)
        << log.All();
    EXPECT_EQ(renewed, 2);
    struct Expected {
        UID story;
        std::u16string text;
    };
    for (const Expected &e :
         {Expected{selectedStory, u"-"}, Expected{neighbourStory, u"-"}, Expected{elsewhereStory, u"kept"}}) {
        std::u16string text = markhost::MarkHost::Text(db, e.story);
        if (!text.empty() && text.back() == u'\r')
            text.pop_back();
        EXPECT_EQ(demosession::S(ZTWString(text.c_str())), demosession::S(ZTWString(e.text.c_str())));
        PlhMark kept;
        int32_t start = -1, end = -1, error = 0;
        ASSERT_TRUE(IxMarkTextUtils::FindNextMark(ref(e.story), 0, start, end, kept, error))
            << demosession::S(ZTWString(e.text.c_str()));
        EXPECT_EQ(kept.plhtype, 'E');
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, static_cast<int32_t>(e.text.size()));
    }
}

// The variant popup of a template document: a catalogue type with clusters offers the variant
// types of the template's cluster, or "<all>" alone for a template outside every cluster; one
// without clusters offers all its variant types, whatever cluster the template names.
TEST_F(PlhBufferTest, ATemplatesVariantsFollowItsCatalogueTypesClusters) {
    testsupport::GlobalTextApp texts{nullptr};
    const struct {
        int32_t catalogType, cluster;
        std::vector<std::pair<int32_t, std::string>> offered;
    } cases[] = {
        {10000005, 10000006, {{10000007, "Cluster east"}, {10000008, "Cluster west"}}},
        {10000005, 0, {{0, "<all>"}}},
        {7700001, 0, {{19100010, "Market north"}, {19100011, "Market south"}}},
        {7700001, 10000006, {{19100010, "Market north"}, {19100011, "Market south"}}},
    };
    for (const auto &c : cases) {
        LBArray2 list;
        ASSERT_EQ(ListTemplateVariantTypes(*factory, c.catalogType, c.cluster, 0, list), 0) << log.All();
        ASSERT_EQ(list.SortByText(1), 0);
        std::vector<std::pair<int32_t, std::string>> offered;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            offered.emplace_back(list.GetKeyAt(i), demosession::S(*list.GetTextAt(i)));
        EXPECT_EQ(offered, c.offered) << c.catalogType << " cluster " << c.cluster;
    }
}

// The sheet's pieces: the heading per type, names without their ", ... Context" tail and the
// listing's flag words per edition.
TEST(PlaceholderSheetTest, HeadingNamesAndFlags) {
    using namespace placeholder_sheets;
    EXPECT_EQ(demosession::S(SheetHeading(kTemplateSheet)), "Placeholder template / Template\r");
    EXPECT_EQ(demosession::S(SheetHeading(kProjectTypeSheet)), "Placeholder template / Project type\r");
    struct Case {
        const char16_t *in;
        const char *out;
    };
    const Case cases[] = {
        {u"Article name", "Article name"},
        {u"Price of the article, for Context", "Price of the article"},
        {u"Price, net, Context article", "Price article"}, // the comma right before the word is passed over
        {u"Name, Context", "Name, Context"},
        {u"Name (Context)", "Name (Context)"},
        {u",Context", ",Context"}, // the comma must lie three characters before the word
        {u"Context, a", "Context, a"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(demosession::S(SheetFieldName(ZTWString(c.in))), c.out) << c.out;
    EXPECT_EQ(SheetListFlags(false), 0x01A20047u);
    EXPECT_EQ(SheetListFlags(true), 0x01A201C3u);
}

// Puts a stand-in text for each field at the caret and leaves the caret after it, as a put does;
// notes whether the document's layout errors would be shown meanwhile.
class CaretPuts : public testsupport::FieldUIModuleDouble {
public:
    int32_t PutField(const IxUIDRef &document, uint64_t identity, int32_t key, int32_t second, int32_t page,
                     const ZTWString *) override {
        EXPECT_EQ(key | second | page, 0) << "the sheet puts fields without keys";
        const IxLayObjErrHandler *errors = GetLayObjErrHandler(document);
        shown.push_back(errors ? errors->IsInteractive() : -1);
        if (stopAtFirst)
            return ZTErr::CMDCANC;
        IxUIDRef frame, story;
        int32_t start = 0, end = 0, length = 0;
        if (!IxTextUtils::GetTextSelection(frame, story, start, end, length))
            return ZTErr::CMDCANC;
        const ZTWString shown(u"[p]");
        if (const int32_t rc = IxTextUtils::InsertText(story, start, shown))
            return rc;
        identities.push_back(identity);
        return IxTextUtils::SetTextSelection(story, start + 3, start + 3);
    }
    std::vector<uint64_t> identities;
    std::vector<int32_t> shown;
    bool stopAtFirst = false;
};

// A batch print holding jobs is unattended work.
class HeldJobs : public IxModule, public testsupport::BatchModuleDouble {
public:
    HeldJobs() : IxModule(1028) { jobs = 2; }
};

IxModuleManager *g_sheetModules = nullptr;
IxSessionData SheetSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_sheetModules; };
    return data;
}

// The insert-all sheet of a template: a frame of 400 by 700 points with the template sheet's
// placeholder-format slug, the heading, then for every listed field a line with its name, a tab,
// the placeholder and a blank, in the listing's order.
TEST_F(PlhBufferTest, TheInsertAllSheetListsEveryFieldWithItsPlaceholder) {
    MakeStory({{u"x", PlhMark()}});
    ASSERT_FALSE(HasFatalFailure());
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    CaretPuts puts;
    IxUIDRef sheet;
    ASSERT_EQ(
        placeholder_sheets::PutSheet(puts, *fields, Doc(), placeholder_sheets::kTemplateSheet, 0, 0, false, &sheet), 0)
        << log.All();
    ASSERT_FALSE(sheet.IsNull());
    PlhFormatSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(sheet, slug), 1);
    EXPECT_EQ(slug.plfmtype, placeholder_sheets::kTemplateSheet);
    const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(db, IxUIDRefToUIDRef(sheet).GetUID());
    EXPECT_NEAR(bounds.Width(), 400.0, 0.01);
    EXPECT_NEAR(bounds.Height(), 700.0, 0.01);

    LBArray64 listed;
    ASSERT_EQ(fields->ListFields(Doc(), listed, placeholder_sheets::SheetListFlags(false), 1, 0, 0, 0, 0, 0, 0), 0);
    ASSERT_GE(listed.GetCount(), 3);
    std::string want = "Placeholder template / Template\r";
    for (int32_t i = 0; i < listed.GetCount(); ++i)
        want += "\r" + demosession::S(placeholder_sheets::SheetFieldName(*listed.GetTextAt(i))) + "\t[p] ";
    ASSERT_EQ(int32_t(puts.identities.size()), listed.GetCount());
    for (int32_t i = 0; i < listed.GetCount(); ++i)
        EXPECT_EQ(puts.identities[size_t(i)], uint64_t(listed.GetKeyAt(i))) << i;
    IxUIDRef sheetStory;
    int32_t start = 0, end = 0, length = 0;
    ASSERT_EQ(IxTextUtils::GetStoryOfFrame(sheet, sheetStory, start, end, length), 0);
    story = IxUIDRefToUIDRef(sheetStory).GetUID();
    EXPECT_EQ(Text(), want);
    EXPECT_EQ(puts.shown, std::vector<int32_t>(puts.identities.size(), -1)) << "no plug-in object, no handler";

    // While a batch print runs nobody answers the sheet's layout alerts; the document's handler
    // shows them again afterwards, also after a failed put.
    IxPlugin plugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS"));
    IxModuleManager modules;
    g_sheetModules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, SheetSession};
    for (const bool batch : {false, true}) {
        if (batch)
            new HeldJobs; // the module manager owns it
        CaretPuts quiet;
        quiet.stopAtFirst = true;
        EXPECT_EQ(placeholder_sheets::PutSheet(quiet, *fields, Doc(), placeholder_sheets::kTemplateSheet, 0, 0, false,
                                               nullptr),
                  int32_t(ZTErr::CMDCANC))
            << log.All();
        EXPECT_EQ(quiet.shown, std::vector<int32_t>{batch ? 0 : 1}) << batch;
        ASSERT_NE(GetLayObjErrHandler(Doc()), nullptr);
        EXPECT_EQ(GetLayObjErrHandler(Doc())->IsInteractive(), 1) << batch;
    }
    g_sheetModules = nullptr;
}

} // namespace plh_buffer_test
