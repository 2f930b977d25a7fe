// The assigned assets palette over a stand-in source and writer: the keys it is given and when
// it loads them, the cell size, the drop that assigns images after the item under the point,
// numbering, and the delete question's boxes and what they delete.
#include "modules/picturesui/assign/PalAssignImages.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "modules/picturesui/ModPictMsgEventReceiverUI.h"
#include "modules/picturesui/ModPictUI.h"
#include "modules/picturesui/assign/AssignImagesViewResources.h"
#include "platform/hostsim/ui/ViewResource.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"
#include "tests/modules/picturesui/AssignedImagesFakes.h"
#include "tests/modules/support/FactoryApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pal_assign_images_test {

using namespace vesk::modPict;
using namespace assigned_images_fakes;

// One recorded insert call. The object is an element or article key, the position is the image
// after which the new ones go, with 0 for no position, and the images keep the order they were
// handed in.
struct Insert {
    int32_t object;
    int32_t position;
    std::vector<int32_t> images;
    int16_t type;
};

// Records what the palette asks of its writer without touching the source's data, so an image
// stays assigned after a recorded delete and a later step of the same test can delete it again.
class Writer : public AssignmentWriter {
public:
    // Element and article inserts end in the same list; the object key and the assignment type (1
    // for the element, 2 for the article in the tests below) tell them apart.
    int32_t InsertElementAssignments(const proKeyObj &element, const bozKeyObj &position,
                                     const ZTObjArr &assignments) override {
        return Record(element.prokeyi, position, assignments);
    }
    int32_t InsertArticleAssignments(const artKeyObj &article, const bozKeyObj &position,
                                     const ZTObjArr &assignments) override {
        return Record(article.artkeyi, position, assignments);
    }
    // Renumbering succeeds whatever the answer field holds; that field acts on inserts and deletes
    // alone.
    int32_t RenumberElementAssignments(const proKeyObj &element, int32_t reset) override {
        renumbered.push_back({element.prokeyi, reset});
        return 0;
    }
    int32_t RenumberArticleAssignments(const artKeyObj &article, int32_t reset) override {
        renumbered.push_back({article.artkeyi, reset});
        return 0;
    }
    // Both kinds of delete share one list, where the second number of a pair shows whether the
    // element's or the article's assignment went.
    int32_t DeleteElementAssignments(const ZTObjArr &assignments) override { return Delete(assignments); }
    int32_t DeleteArticleAssignments(const ZTObjArr &assignments) override { return Delete(assignments); }
    void MarkFrontDocumentModified() override { ++modified; }

    std::vector<Insert> inserts;
    std::vector<std::pair<int32_t, int32_t>> deleted; // image, object
    std::vector<std::pair<int32_t, int32_t>> renumbered;
    // Handed back by inserts and deletes after the call was recorded, so a test that sets an error
    // still sees what was asked for.
    int32_t answer = 0;
    // A count rather than a flag, so a test can tell a document marked once from one marked twice,
    // or not at all.
    int32_t modified = 0;

private:
    // The object comes from the key the palette passed, while every assignment in the array
    // carries an object key of its own; the loop checks that the two agree. EXPECT is used because
    // a fatal ASSERT needs a function that returns void.
    int32_t Record(int32_t object, const bozKeyObj &position, const ZTObjArr &assignments) {
        Insert insert{object, position.bozbldkeyi, {}, 0};
        for (int32_t i = 0; i < assignments.GetCount(); ++i) {
            // The array hands out base objects and the cast is unchecked, so this relies on the
            // palette filling it with bozKeyObj entries.
            const auto &key = static_cast<const bozKeyObj &>(*assignments.GetAt(i));
            insert.images.push_back(key.bozbldkeyi);
            // Overwritten on each round, so the last assignment's type is kept, and an empty array
            // leaves the 0 set above.
            insert.type = key.boztyps;
            EXPECT_EQ(key.bozobjkeyi, object);
        }
        inserts.push_back(insert);
        return answer;
    }
    // Appends to what earlier calls left, image first and object second; tests clear the list
    // before they check a new step.
    int32_t Delete(const ZTObjArr &assignments) {
        for (int32_t i = 0; i < assignments.GetCount(); ++i) {
            const auto &key = static_cast<const bozKeyObj &>(*assignments.GetAt(i));
            deleted.push_back({key.bozbldkeyi, key.bozobjkeyi});
        }
        return answer;
    }
};

// A palette whose panel is shown without a host.
class ShownPalette : public PalAssignImages {
public:
    using PalAssignImages::PalAssignImages;
    // Replaces the panel's real state with a flag, since whether the palette loads its list or
    // just stores the keys depends on being shown.
    int32_t IsShown() override { return shown; }
    int32_t shown = 1;
};

// The palette owns the source and the writer, and the tests reach both through plain pointers. The
// palette is declared last so that it is destroyed first, while the app and the view it was given
// still exist.
class PalAssignImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto ownSource = std::make_unique<Source>();
        auto ownWriter = std::make_unique<Writer>();
        // The plain pointers must be taken before the moves below, which leave the two unique
        // pointers empty.
        source = ownSource.get();
        writer = ownWriter.get();
        FillDemo(*source);
        palette = std::make_unique<ShownPalette>(app, std::move(ownSource), std::move(ownWriter));
        palette->GetModel().SetView(&view);
    }
    // Turns a plain list into the key array the palette takes, keeping order and duplicates.
    ZTKeyArr Keys(const std::vector<int32_t> &keys) {
        ZTKeyArr out;
        for (const int32_t key : keys)
            ZTDiscard(out.Add(key), "a test list");
        return out;
    }

    modtest::FactoryApp app{nullptr};
    // Borrowed from the palette, so this and the writer pointer are valid just as long as the
    // palette lives.
    Source *source = nullptr;
    Writer *writer = nullptr;
    FakeView view;
    std::unique_ptr<ShownPalette> palette;
};

TEST_F(PalAssignImagesTest, KeysAreLoadedWhileShownAndOnlyStoredWhileHidden) {
    // The second argument is the reload flag. With 0 the list is read because the key is new,
    // which the collect count of 1 shows.
    ASSERT_EQ(palette->SetElement(proKeyObj(kElement, kVariant), 0), 0);
    EXPECT_EQ(source->collects, 1);
    EXPECT_EQ(palette->GetModel().GetCount(), 6);
    // The same element again without reload loads nothing.
    ASSERT_EQ(palette->SetElement(proKeyObj(kElement, kVariant), 0), 0);
    EXPECT_EQ(source->collects, 1);

    // An article replaces the element; hidden, the keys wait for the next reload.
    palette->shown = 0;
    // Setting the article clears the element key to 0, but the collect count stays at 1 because
    // the palette is hidden.
    ASSERT_EQ(palette->SetArticle(artKeyObj(kArticle, kVariant), 0), 0);
    EXPECT_EQ(source->collects, 1);
    EXPECT_EQ(palette->GetElementKey().prokeyi, 0);
    // A reload while hidden reports success without reading; the same call after the flag is set
    // back to 1 raises the count to 2 and lists the article's two images.
    ASSERT_EQ(palette->Reload(1), 0);
    EXPECT_EQ(source->collects, 1);
    palette->shown = 1;
    ASSERT_EQ(palette->Reload(1), 0);
    EXPECT_EQ(source->collects, 2);
    EXPECT_EQ(palette->GetModel().GetCount(), 2);

    // Logged out, a reload empties the list though the keys stay.
    source->loggedIn = false;
    // The reload still returns 0: being logged out is no error, it just leaves nothing to list.
    ASSERT_EQ(palette->Reload(1), 0);
    EXPECT_EQ(palette->GetModel().GetCount(), 0);
    EXPECT_EQ(palette->GetArticleKey().artkeyi, kArticle);
}

TEST_F(PalAssignImagesTest, WithoutThePicturesModuleTheCellHasNoInformationLines) {
    palette->SetThumbSize(90);
    // The height equals the width of 90, so nothing is added below the picture when no module
    // tells how many information lines there are.
    EXPECT_EQ(palette->GetModel().GetItemWidth(), 90);
    EXPECT_EQ(palette->GetModel().GetItemHeight(), 90);
}

TEST_F(PalAssignImagesTest, DroppedImagesAreAssignedAfterTheItemUnderThePointAndOnlySuccessMarksTheDocument) {
    ASSERT_EQ(palette->SetElement(proKeyObj(kElement, kVariant), 0), 0);
    // Item 3 is the element's own image 104; item 0 is an article's, no position for the element.
    struct Case {
        // The list index under the drop point, with -1 for a drop that hits no item.
        int32_t index;
        int32_t position;
        int32_t answer;
    };
    // Index 3 gives position 104. Index 0 hits an item of the article and -1 hits nothing, so both
    // give 0. The last row repeats the first with a failing writer.
    for (const Case &c : std::vector<Case>{{3, 104, 0}, {0, 0, 0}, {-1, 0, 0}, {3, 104, ZTErr::ALLOCERR}}) {
        // The writer lives through all rounds, so its records and its mark count are reset before
        // each drop.
        writer->inserts.clear();
        writer->modified = 0;
        writer->answer = c.answer;
        EXPECT_EQ(palette->AssignDropped(Keys({201, 202}), c.index), c.answer) << "index " << c.index;
        // Both dropped images travel in a single insert call, in the order they were dropped.
        ASSERT_EQ(writer->inserts.size(), 1u);
        EXPECT_EQ(writer->inserts[0].object, kElement);
        EXPECT_EQ(writer->inserts[0].position, c.position);
        EXPECT_EQ(writer->inserts[0].images, (std::vector<int32_t>{201, 202}));
        EXPECT_EQ(writer->inserts[0].type, 1);
        // The failing round still records its insert and returns the writer's error, but leaves
        // the document unmarked.
        EXPECT_EQ(writer->modified, c.answer == 0 ? 1 : 0) << "index " << c.index;
    }

    // With element and article set the drop assigns to the article; an article alone takes none.
    writer->inserts.clear();
    writer->answer = 0;
    // With both keys set, the article is the target, so the article's image 101 at index 0, which
    // gave no position for the element above, now is a valid one.
    ASSERT_EQ(palette->SetKeys(proKeyObj(kElement, kVariant), artKeyObj(kArticle, kVariant), 0), 0);
    ASSERT_EQ(palette->AssignDropped(Keys({201}), 0), 0);
    ASSERT_EQ(writer->inserts.size(), 1u);
    EXPECT_EQ(writer->inserts[0].object, kArticle);
    EXPECT_EQ(writer->inserts[0].position, 101);
    EXPECT_EQ(writer->inserts[0].type, 2);
    // Setting the article alone clears the element, and the drop then returns 0 without calling
    // the writer. The list is not cleared before this step, so the unchanged size of 1 proves it.
    ASSERT_EQ(palette->SetArticle(artKeyObj(kArticle, kVariant), 0), 0);
    ASSERT_EQ(palette->AssignDropped(Keys({201}), 0), 0);
    EXPECT_EQ(writer->inserts.size(), 1u);
}

TEST_F(PalAssignImagesTest, NumberingGoesToTheShownObject) {
    ASSERT_EQ(palette->SetElement(proKeyObj(kElement, kVariant), 0), 0);
    // The argument reaches the writer unchanged as its reset flag: 0 for the element here, 1 for
    // the article below.
    ASSERT_EQ(palette->Renumber(0), 0);
    ASSERT_EQ(palette->SetArticle(artKeyObj(kArticle, kVariant), 0), 0);
    ASSERT_EQ(palette->Renumber(1), 0);
    EXPECT_EQ(writer->renumbered,
              (std::vector<std::pair<int32_t, int32_t>>{{kElement, 0}, {kArticle, 1}}));
    // Only the element's numbers are part of the document.
    EXPECT_EQ(writer->modified, 1);
}

// Read anew at every call of the session's lambda, so a test can fill the session slot first and
// bring in a module manager later. It must be null again before the manager it points to goes out
// of scope.
IxModuleManager *g_assignModules = nullptr;

// Starts from the session data in place and replaces just the module manager, so the other entries
// stay as they were.
IxSessionData AssignSession() {
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_assignModules; };
    return data;
}

class LightTablePictures : public IxModule, public testsupport::LightTableRecorder {
public:
    // CheckinPictures uses the number 1010 as well, because both stand for the pictures
    // user-interface module; a test registers one or the other.
    LightTablePictures() : IxModule(1010) {}
};

// The pictures UI module as the check-in button reaches it: the keys it is handed, the new
// variants and the code it answers.
class CheckinPictures : public IxModule, public testsupport::PictUIModuleDouble {
public:
    CheckinPictures() : IxModule(1010) {}
    // Records the keys, then replaces the caller's list with the variants, even when the answer is
    // an error, so a test can combine new variants with a failure.
    int32_t CheckinImages(const ZTKeyArr &keys, ZTKeyArr &newKeys) override {
        std::vector<int32_t> got;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            got.push_back(keys.GetAt(i));
        calls.push_back(got);
        newKeys.FreeBlock();
        for (const int32_t key : variants)
            ZTDiscard(newKeys.Add(key), "a test list");
        return answer;
    }
    // One entry for each call, in call order, with the keys as they were handed over.
    std::vector<std::vector<int32_t>> calls;
    std::vector<int32_t> variants;
    int32_t answer = 0;
};

// "Check in assets" hands the selected images; the new variants join the selection. One
// image's cancel is the user's answer and not told; with two it is.
TEST_F(PalAssignImagesTest, CheckInHandsTheSelectedImagesAndSelectsTheNewVariants) {
    // Filled while the global manager pointer is still null, which is what makes the first
    // check-in below find no module.
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, AssignSession()};
    ASSERT_EQ(palette->SetElement(proKeyObj(kElement, kVariant), 0), 0);
    ASSERT_EQ(palette->SelectImages(Keys({104})), 0);
    EXPECT_EQ(palette->CheckIn(), 0) << "no module";
    IxModuleManager modules;
    CheckinPictures pictures;
    modules.Add(&pictures);
    g_assignModules = &modules;
    pictures.variants = {105};
    EXPECT_EQ(palette->CheckIn(), 0);
    ZTKeyArr selected;
    ASSERT_EQ(palette->GetSelectedImageKeys(selected), 0);
    std::vector<int32_t> got;
    for (int32_t i = 0; i < selected.GetCount(); ++i)
        got.push_back(selected.GetAt(i));
    // Sorted first, so the check does not depend on the order in which the selection is returned.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int32_t>{104, 105}));
    // Without variants the two cancelled calls add nothing to the selection, and their results
    // depend on the number of selected images alone.
    pictures.variants.clear();
    pictures.answer = ZTErr::CMDCANC;
    ASSERT_EQ(palette->SelectImages(Keys({101})), 0);
    // The module answers the cancel code, but with one selected image the palette turns it into 0;
    // with two, below, the code comes through.
    EXPECT_EQ(palette->CheckIn(), 0) << "one image cancelled";
    ASSERT_EQ(palette->SelectImages(Keys({101, 103})), 0);
    EXPECT_EQ(palette->CheckIn(), ZTErr::CMDCANC);
    // The session slot outlives the local manager, so the pointer is cleared first; otherwise the
    // lambda would hand out a destroyed object.
    g_assignModules = nullptr;
    modules.Remove(&pictures);
    // One call that succeeded and two that were cancelled; the attempt before the module was
    // registered reached nobody.
    ASSERT_EQ(pictures.calls.size(), 3u);
    EXPECT_EQ(pictures.calls[0], std::vector<int32_t>{104});
    std::sort(pictures.calls[2].begin(), pictures.calls[2].end());
    EXPECT_EQ(pictures.calls[2], (std::vector<int32_t>{101, 103}));
}

// "Show on light table" hands the selected images, replacing what the light table lists; its
// failure is told; without the pictures user-interface module nothing happens.
TEST_F(PalAssignImagesTest, TheLightTableButtonHandsTheSelectedImages) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, AssignSession()};
    ASSERT_EQ(palette->SetElement(proKeyObj(kElement, kVariant), 0), 0);
    ASSERT_EQ(palette->SelectImages(Keys({104, 101})), 0);
    EXPECT_EQ(palette->ShowOnLightTable(), 0) << "no module";
    IxModuleManager modules;
    LightTablePictures pictures;
    modules.Add(&pictures);
    g_assignModules = &modules;
    // Presses the button through the event handler, so the recorded call proves that the control
    // id leads to the same action as the direct call below.
    palette->OnControlEvent(view_pal_assign_images::kLightTableId, 0);
    pictures.answer = ZTErr::ALLOCERR;
    EXPECT_EQ(palette->ShowOnLightTable(), ZTErr::ALLOCERR);
    g_assignModules = nullptr;
    modules.Remove(&pictures);
    // The button's call and the failing direct one; the attempt without a module is not among
    // them.
    ASSERT_EQ(pictures.calls.size(), 2u);
    std::vector<int32_t> shown = pictures.calls[0].first;
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int32_t>{101, 104}));
    // The second half of the pair is the replace flag, and 1 means that the handed images take the
    // place of what was listed.
    EXPECT_EQ(pictures.calls[0].second, 1);
}

TEST_F(PalAssignImagesTest, TheDeleteQuestionOffersTheKindsOfTheSelectedAssignments) {
    struct Case {
        bool element, article;
        // The remembered settings for the two boxes, which count only when both kinds are
        // selected.
        int32_t delEle, delArt;
        DeleteAssignmentsChoice expected;
    };
    // With one kind selected, its box is ticked whatever was remembered: the first row remembers 0
    // and 1 and still gets 1 and 0. With both kinds the remembered values come through, and with
    // neither all is off despite a remembered 1 and 1.
    const std::vector<Case> cases = {
        {true, false, 0, 1, {1, 0, 1, 0}},
        {false, true, 1, 0, {0, 1, 0, 1}},
        {true, true, 0, 1, {1, 1, 0, 1}},
        {true, true, 1, 0, {1, 1, 1, 0}},
        {false, false, 1, 1, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        const DeleteAssignmentsChoice choice = DeleteChoiceFor(c.element, c.article, c.delEle, c.delArt);
        EXPECT_EQ(choice.firstEnabled, c.expected.firstEnabled);
        EXPECT_EQ(choice.secondEnabled, c.expected.secondEnabled);
        // The four inputs print as digits without gaps, so a failure in the first row shows 1001.
        EXPECT_EQ(choice.firstValue, c.expected.firstValue) << c.element << c.article << c.delEle << c.delArt;
        EXPECT_EQ(choice.secondValue, c.expected.secondValue) << c.element << c.article << c.delEle << c.delArt;
    }
}

TEST_F(PalAssignImagesTest, DeletingRemovesTheChosenKindsAndRemembersTheChoiceOnlyWhenBothWereOffered) {
    ASSERT_EQ(palette->SetElement(proKeyObj(kElement, kVariant), 0), 0);
    // Image 104 has only an element assignment: the remembered settings stay.
    ASSERT_EQ(palette->SelectImages(Keys({104})), 0);
    // The arguments are the confirmation, then the element box and the article box. Both boxes are
    // ticked, yet one pair is deleted because 104 has no article assignment.
    ASSERT_EQ(palette->DeleteAssignments(1, 1, 1), 0);
    EXPECT_EQ(writer->deleted, (std::vector<std::pair<int32_t, int32_t>>{{104, kElement}}));
    // Had this choice been remembered, both settings would now be 1.
    EXPECT_EQ(palette->GetDeleteElementSetting(), 0);
    EXPECT_EQ(palette->GetDeleteArticleSetting(), 0);
    EXPECT_EQ(writer->modified, 1);

    // Image 101 is assigned to the element and to its article: the article's only, remembered.
    writer->deleted.clear();
    ASSERT_EQ(palette->SelectImages(Keys({101})), 0);
    // The element box is off, so the element's assignment of 101 stays, and the choice of 0 and 1
    // is kept because both kinds were on offer.
    ASSERT_EQ(palette->DeleteAssignments(1, 0, 1), 0);
    EXPECT_EQ(writer->deleted, (std::vector<std::pair<int32_t, int32_t>>{{101, kArticle}}));
    EXPECT_EQ(palette->GetDeleteElementSetting(), 0);
    EXPECT_EQ(palette->GetDeleteArticleSetting(), 1);

    // Cancelled, or a failing manager: nothing marked.
    writer->deleted.clear();
    writer->modified = 0;
    // A confirmation of 0 cancels: the call returns 0 and the writer is not asked, although both
    // boxes are ticked.
    ASSERT_EQ(palette->DeleteAssignments(0, 1, 1), 0);
    EXPECT_TRUE(writer->deleted.empty());
    writer->answer = ZTErr::ALLOCERR;
    // Image 101 is still selected, so the writer is really called, and its error is returned
    // without marking the document.
    EXPECT_EQ(palette->DeleteAssignments(1, 1, 0), ZTErr::ALLOCERR);
    EXPECT_EQ(writer->modified, 0);
}

// Image keys are taken over the list while an element is shown; a file list is not the
// palette's, and an article alone takes no drop.
TEST_F(PalAssignImagesTest, OnlyImageKeysOverTheListAreTakenWhileAnElementIsShown) {
    EXPECT_EQ(palette->AcceptsDrag(PalAssignImages::kImageDrag, true), 0) << "no element yet";
    ASSERT_EQ(palette->SetElement(proKeyObj(kElement, kVariant), 0), 0);
    struct Case {
        int32_t type;
        bool overList;
        int32_t taken;
    };
    // Types 5 and 6 are taken over the list. Types 7 and 24 are refused there, and 5 is refused
    // beside the list, so type and place must both fit.
    for (const Case &c : std::vector<Case>{{5, true, 1}, {6, true, 1}, {7, true, 0}, {24, true, 0}, {5, false, 0}})
        EXPECT_EQ(palette->AcceptsDrag(c.type, c.overList), c.taken) << "type " << c.type << " over " << c.overList;
    // Clears the element, so a type that was taken a moment ago is now refused over the same list.
    ASSERT_EQ(palette->SetArticle(artKeyObj(kArticle, kVariant), 0), 0);
    EXPECT_EQ(palette->AcceptsDrag(PalAssignImages::kImagesDrag, true), 0);
}

// Dragged images go into the front database document's layout: without one no drag starts,
// however many images are selected (the drag in a database document is the host test's).
TEST_F(PalAssignImagesTest, NoDragOfSelectedImagesStartsWithoutAFrontDatabaseDocument) {
    ASSERT_EQ(palette->SetElement(proKeyObj(kElement, kVariant), 0), 0);
    for (const std::vector<int32_t> &keys : {std::vector<int32_t>{104}, std::vector<int32_t>{101, 104}}) {
        ASSERT_EQ(palette->SelectImages(Keys(keys)), 0);
        ZTBuffer buffer;
        // Hides the fixture's member of the same name; inside the loop this is the stream the drag
        // data would go to.
        IxStorageWriter writer(&buffer);
        EXPECT_EQ(palette->GetDragData(view_pal_assign_images::kListId, writer), 0) << keys.size() << " selected";
    }
}

TEST(AssignButtonsForTest, TheButtonsFollowTheSelectionAndTheNumberingFeature) {
    struct Case {
        int32_t selected;
        bool numbering, feature;
        bool lightTable, preview, numberingOn, deleteOn;
    };
    // With nothing selected just numbering can be on, and it also needs the feature. The rows with
    // 10 and 11 images mark the preview's limit: 10 can still be previewed, 11 cannot, while the
    // light table and delete stay on.
    const std::vector<Case> cases = {
        {0, true, true, false, false, true, false},  {0, true, false, false, false, false, false},
        {1, false, true, true, true, false, true},   {10, false, true, true, true, false, true},
        {11, false, true, true, false, false, true},
    };
    for (const Case &c : cases) {
        const AssignButtonStates states = AssignButtonsFor(c.selected, c.numbering, c.feature);
        EXPECT_EQ(states.lightTable, c.lightTable) << c.selected;
        EXPECT_EQ(states.preview, c.preview) << c.selected;
        EXPECT_EQ(states.numbering, c.numberingOn) << c.selected << " feature " << c.feature;
        EXPECT_EQ(states.deleteAssignments, c.deleteOn) << c.selected;
    }
}

TEST(AssignActionsForTest, TheDocumentActionsFollowTheFrameTheDocumentAndTheRights) {
    struct Case {
        const char *name;
        AssignSelectionFacts facts;
        bool component, box, checkOut, deleteAllowed;
    };
    // Sets the facts by position, which keeps the table short; the connector and component-use
    // facts keep their defaults.
    const auto facts = [](int32_t n, bool context, bool frame, bool section, bool may, bool expired, bool check) {
        AssignSelectionFacts f;
        f.selected = n;
        f.documentContext = context;
        f.graphicFrame = frame;
        f.sectionDocument = section;
        f.mayModifyImage = may;
        f.expired = expired;
        f.checkOut = check;
        return f;
    };
    // Most rows change one fact of the row for a database document that allows everything, so a
    // differing result points to that fact. The vector is not const because one more case is added
    // below.
    std::vector<Case> cases = {
        {"nothing selected", facts(0, true, true, false, true, false, true), false, false, false, false},
        {"one image, a frame of a free document", facts(1, false, true, false, false, false, false), false, true,
         false, true},
        {"one image, a database document that allows", facts(1, true, true, false, true, false, true), true, true,
         true, true},
        {"a database document that refuses the image content", facts(1, true, true, false, false, false, false),
         true, false, false, true},
        {"no graphic frame", facts(1, true, false, false, true, false, false), true, false, false, true},
        {"a section document", facts(1, true, true, true, true, false, false), true, false, false, false},
        {"an expired image", facts(1, true, true, false, true, true, true), false, false, false, true},
        {"two images", facts(2, true, true, false, true, false, true), false, false, true, true},
    };
    // An image a component of the element uses keeps its assignments.
    AssignSelectionFacts used = facts(1, true, true, false, true, false, true);
    // The facts are otherwise those of the database document that allows everything, and just the
    // delete permission drops.
    used.usedByComponent = true;
    cases.push_back({"used by a component", used, true, true, true, false});
    for (const Case &c : cases) {
        const AssignActionStates states = AssignActionsFor(c.facts);
        // No connector in these cases: check-in then follows the selection only.
        EXPECT_EQ(states.checkIn, c.facts.selected > 0) << c.name;
        // Needs exactly one image that is not expired and a database document; the frame and the
        // right to modify the image do not matter.
        EXPECT_EQ(states.createComponent, c.component) << c.name;
        // Needs one unexpired image, a graphic frame and no section document. The right to modify
        // is asked in a database document only: the free document's row lacks it and still allows
        // the box.
        EXPECT_EQ(states.putIntoBox, c.box) << c.name;
        // Follows the check-out fact for one image or several, but nothing selected turns it off
        // even when the fact is set.
        EXPECT_EQ(states.checkOut, c.checkOut) << c.name;
        // Refused without a selection, in a section document and for an image a component uses; an
        // expired image or a missing right does not prevent it.
        EXPECT_EQ(states.deleteAllowed, c.deleteAllowed) << c.name;
    }
}

// With a connector, check-in needs the check-out condition, no expired image and every
// selected image checked out to this workstation.
TEST(AssignActionsForTest, CheckInNeedsEverySelectedImageCheckedOutWhenAConnectorTellsThem) {
    const struct {
        const char *name;
        int32_t selected;
        bool checkOut, expired, allCheckedOut, checkIn;
    } cases[] = {
        {"all checked out", 2, true, false, true, true},
        {"one not checked out", 2, true, false, false, false},
        {"no check-out right or feature", 1, false, false, true, false},
        {"an expired image", 1, true, true, true, false},
        {"nothing selected", 0, true, false, true, false},
    };
    for (const auto &c : cases) {
        AssignSelectionFacts f;
        f.selected = c.selected;
        // Switches check-in from following the selection alone to asking the other facts; each
        // refusing row below breaks one condition.
        f.connector = true;
        f.checkOut = c.checkOut;
        f.expired = c.expired;
        f.allCheckedOut = c.allCheckedOut;
        EXPECT_EQ(AssignActionsFor(f).checkIn, c.checkIn) << c.name;
    }
}

// Made by the pictures user-interface module through its hook, found again by its window id,
// and driven through the hook's routines.
TEST(PalAssignImagesModuleTest, TheModuleMakesThePaletteThroughItsHook) {
    // The hook must be in place before the palettes are created, as that is when the module asks
    // it for the maker.
    testsupport::ScopedSlot<ModPictUIAssign> slot{ModPictUIAssignSlot, AssignImagesRoutines};
    modtest::FactoryApp app{nullptr};
    ModPictUI module;
    module.SetApp(&app);
    ASSERT_EQ(module.CreatePalettes(), 0);
    IxPallete *made = module.GetAssignImages();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(testsupport::Narrow(made->GetClassName()), "PalAssignImages");
    EXPECT_EQ(made->GetConfigId(), PalAssignImages::kConfigId);
    // Creating again must find the existing palette; the pointer comparison below would fail if a
    // second one had replaced it.
    ASSERT_EQ(module.CreatePalettes(), 0);
    EXPECT_EQ(module.GetAssignImages(), made) << "one palette";
    // Hidden, the palette keeps the element for its next showing.
    ASSERT_EQ(ModPictUIAssignSlot.Get().setElement(*made, proKeyObj(kElement, kVariant), 0), 0);
    // The cast to a reference throws if the hook made another type, so this checks the palette's
    // class as well.
    EXPECT_EQ(dynamic_cast<PalAssignImages &>(*made).GetElementKey().prokeyi, kElement);
    EXPECT_EQ(ModPictUIAssignSlot.Get().reload(*made, 1), 0);

    // The module's message receiver hands it the one current element, a cleared key for more
    // than one, and the element whose images are to be shown again.
    ModPictMsgEventReceiverUI receiver(module);
    // Sends a message the way the receiver gets it, written to a buffer and read back, with the id
    // passed beside it. A failed ASSERT leaves just this lambda, not the whole test.
    const auto deliver = [&](int32_t id, IxStorageData &message) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        ASSERT_EQ(writer.Write(message), 0);
        IxStorageReader reader(&buffer);
        EXPECT_EQ(receiver.OnMessage(id, reader), 0) << "delivery goes on";
    };
    // Refers to the same palette as the pointer above, so each check sees what the last message
    // changed.
    const auto &shown = dynamic_cast<PalAssignImages &>(*made);
    ZTObjArr two;
    ASSERT_EQ(two.Add(proKeyObj(kElement + 1, kVariant)), 0);
    DataSetArrMessage one(MessageIds::kCurrentElements, two);
    deliver(MessageIds::kCurrentElements, one);
    // The element set through the hook was kElement, so the higher key can only have come from the
    // message.
    EXPECT_EQ(shown.GetElementKey().prokeyi, kElement + 1);
    EXPECT_EQ(shown.GetElementKey().prokavkeyi, kVariant);
    // The list now holds two elements, and the second message must clear the key rather than pick
    // one of them.
    ASSERT_EQ(two.Add(proKeyObj(kElement + 2, kVariant)), 0);
    DataSetArrMessage both(MessageIds::kCurrentElements, two);
    deliver(MessageIds::kCurrentElements, both);
    EXPECT_EQ(shown.GetElementKey().prokeyi, 0) << "no single current element";
    KeyMessage again(MessageIds::kElementImagesChanged, kElement, kVariant);
    deliver(MessageIds::kElementImagesChanged, again);
    // The key was 0 before this message, so finding the element again proves that it was taken
    // from the message.
    EXPECT_EQ(shown.GetElementKey().prokeyi, kElement);
    EXPECT_EQ(shown.GetElementKey().prokavkeyi, kVariant);
}

TEST(PalAssignImagesModuleTest, TheViewResourceHoldsEveryControlOfThePalette) {
    hostsim::ViewResourceSet views;
    std::string error;
    ASSERT_TRUE(views.Parse(AssignImagesViewResources(), error)) << error;
    const hostsim::ViewResource *view = views.Find(PalAssignImages::kResourceId, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->root.id, static_cast<WidgetID>(PalAssignImages::kWindowId));
    std::map<int32_t, std::string> kinds;
    // Starts out invalid, so a resource without the list control fails the class check below.
    ClassID listClass = kInvalidClass;
    for (const hostsim::ViewWidget &child : view->root.children) {
        // For a repeated id, emplace keeps the first kind and ignores the later one.
        kinds.emplace(static_cast<int32_t>(child.id), child.kind);
        if (child.id == static_cast<WidgetID>(view_pal_assign_images::kListId))
            listClass = child.cls;
    }
    // The host's thumbnail list, which draws the model's cells.
    EXPECT_EQ(listClass, ClassID(0xAD0FB));
    // Relies on the button ids running without a gap from the light table to the reset of the
    // numbering. A missing control reads as an empty string from the map and fails the comparison.
    for (int32_t id = view_pal_assign_images::kLightTableId; id <= view_pal_assign_images::kResetNumberingId; ++id)
        EXPECT_EQ(kinds[id], "imagebutton") << std::hex << id;
    EXPECT_EQ(kinds[view_pal_assign_images::kShowAllTypesId], "checkbox");
    EXPECT_EQ(kinds[view_pal_assign_images::kListId], "panel");
}

} // namespace pal_assign_images_test
