/*
 * Builds swatches and dash styles in a fresh host document, changes them through the host's
 * commands and checks what the document holds afterwards. Objects are named by UID throughout, and
 * a typed interface is fetched from the database whenever a value is read, so the same UID can be
 * checked after a command, an undo or a reopening. One test goes through save, close and open,
 * another changes a colour, and the last deletes a swatch in use and follows its replacement
 * through page items, text and a paragraph style.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/model/text/TextStyleReader.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace SwatchesTest {

using testsupport::HostDriver;

// Asks for the interface under the Face's own default ID, which is what makes the static cast
// right. The result may be empty when the object lacks that interface, so callers that can't be
// sure test it first.
template <class Face> InterfacePtr<Face> At(IDataBase *db, UID uid) {
    return InterfacePtr<Face>(static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID)));
}

InterfacePtr<ISwatchRoutines> SwatchUtils() {
    return InterfacePtr<ISwatchRoutines>(
        static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
}

// A new dash style of the document, made and named by the host's commands; kInvalidUID on failure.
UID MakeDashStyle(IDataBase *db, const std::u16string &name, const std::vector<double> &values) {
    InterfacePtr<ICommand> create(CmdUtils::CreateCommand(hostid::kClass_5A53));
    InterfacePtr<IDashStyleSettings> dash(create.get(), IDashStyleSettings::kDefaultIID);
    dash->SetDashSettings(2, 3);
    dash->SetDashValues(values);
    // The list goes in holding the document's root, since the style doesn't exist yet. After the
    // command has run, the same list names what was made.
    create->SetItemList(UIDList(UIDRef(db, db->GetRootUID())));
    // Exactly one new item is required before it is taken from the list. The process call stands
    // first, because the list holds the result only after the command has run.
    if (CmdUtils::ProcessCommand(create.get()) != kSuccess || create->GetItemListReference(0).Length() != 1)
        return kInvalidUID;
    const UIDList made = create->GetItemListReference(0);
    // Naming is a second command on the style just made. If it fails, the function returns
    // kInvalidUID although the unnamed style is already in the document.
    InterfacePtr<ICommand> naming(CmdUtils::CreateCommand(hostid::kClass_5A49));
    InterfacePtr<IStringData> text(naming.get(), IStringData::kDefaultIID);
    text->Set(PMString(name, PMString::kNoTranslate));
    naming->SetItemList(made);
    return CmdUtils::ProcessCommand(naming.get()) == kSuccess ? made.At(0) : kInvalidUID;
}

// UIDs taken before the save are used again after reopening, so the test covers the identity of
// the objects as well as their values.
TEST(SwatchesTest, TintsGradientOptionsAndDashStylesComeBackFromTheSavedDocument) {
    HostDriver host;
    testsupport::TempFolder folder("hostswatches");
    IDataBase *db = host.NewDocument("Swatches");
    auto utils = SwatchUtils();
    const UID olive =
        utils->CreateSpotLab(At<IStyleTablesHolder>(db, db->GetRootUID()).get(), PMString(u"Olive"), 50, -10, 40);
    const UID tint = utils->CreateTintSwatch(UIDRef(db, olive), 30);
    ASSERT_NE(tint, kInvalidUID);
    EXPECT_EQ(utils->CreateTintSwatch(UIDRef(db, olive), 30), tint);       // one tint per base and value
    EXPECT_EQ(utils->CreateTintSwatch(UIDRef(db, tint), 10), kInvalidUID); // no tint of a tint
    const UID fade = hostsim::Swatches::AddGradient(db, u"Fade", 1, {{0, 50, 5, {1, 0, 0}}, {100, 50, 5, {0, 0, 1}}});
    // Five different numbers, so that two options swapped while saving or loading would show.
    At<ISwatchGradientOptions>(db, fade)->SetGradientOptions(1, 2, 3, 4, 5);
    const UID dots = MakeDashStyle(db, u"Dots", {1, 2, 3});
    ASSERT_NE(dots, kInvalidUID);
    const std::string path = folder.Local("swatches.vdoc");
    ASSERT_TRUE(host.SaveAs(db, path));
    // From here on db is a closed document. The checks below go through back, with the UIDs kept
    // from before.
    ASSERT_TRUE(host.Close(db));

    std::string error;
    IDataBase *back = host.Open(path, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(utils->GetBaseSwatch(back, tint), olive);
    EXPECT_EQ(utils->GetTintSwatch(UIDRef(back, olive), 30), tint);
    EXPECT_EQ(At<ISwatchTintValues>(back, tint)->GetTintValue(), 30);
    EXPECT_EQ(At<ISwatchColorModel>(back, olive)->GetColorModel(), 1);
    // The tint carries its base's components unscaled. The 30 percent is kept apart as the tint
    // value checked above, so a reader of the colour has to combine the two.
    EXPECT_EQ(At<ISwatchColorValues>(back, tint)->GetComponents(), (std::vector<double>{50, -10, 40}));
    // The getter fills variables of two widths through references, so the types must match its
    // parameters. They are widened into one vector to be compared at once.
    int16_t a = 0, b = 0, e = 0;
    int32_t c = 0, d = 0;
    At<ISwatchGradientOptions>(back, fade)->GetGradientOptions(a, b, c, d, e);
    EXPECT_EQ((std::vector<int32_t>{a, b, c, d, e}), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    auto dash = At<IDashStyleSettings>(back, dots);
    ASSERT_TRUE(dash);
    EXPECT_EQ(dash->GetDashShortSetting(), 2);
    EXPECT_EQ(dash->GetDashLongSetting(), 3);
    // The count is asserted first because the next line reads index 2, the last of the three
    // values.
    ASSERT_EQ(dash->CountDashValues(), 3);
    EXPECT_EQ(dash->GetDashValue(2), 3);
    EXPECT_EQ(back->GetClass(dots), hostid::kClass_5A43);
}

TEST(SwatchesTest, TheChangeColourCommandIsUndoneAndRefusesWhatIsNoColour) {
    HostDriver host;
    IDataBase *db = host.NewDocument("Swatches");
    const UID red = hostsim::Swatches::AddColor(db, u"Red", 5, {1, 0, 0});
    InterfacePtr<ICommand> change(CmdUtils::CreateCommand(hostid::kClass_1F0E));
    InterfacePtr<ISwatchColorValues> color(change.get(), ISwatchColorValues::kDefaultIID);
    InterfacePtr<ISwatchTintValues> tint(change.get(), ISwatchTintValues::kDefaultIID);
    // Both data interfaces belong to the command itself. They are the command's input and must be
    // filled before it is processed.
    ASSERT_TRUE(color && tint);
    // The new colour differs from the old in its space and in its number of components, four
    // instead of three, so the undo has to bring back more than changed numbers.
    color->SetColor(6, {0, 1, 1, 0});
    tint->SetTintValue(-1);
    change->SetItemList(UIDList(UIDRef(db, red)));
    ASSERT_EQ(CmdUtils::ProcessCommand(change.get()), kSuccess);
    EXPECT_EQ(At<ISwatchColorValues>(db, red)->GetColorSpace(), 6);
    EXPECT_EQ(At<ISwatchColorModel>(db, red)->GetColorModel(), 0); // no model given: kept
    // One undo must restore the three old components, which shows that the command recorded the
    // earlier state and not just the new one.
    ASSERT_TRUE(host.Undo(db));
    EXPECT_EQ(At<ISwatchColorValues>(db, red)->GetComponents(), (std::vector<double>{1, 0, 0}));

    // A gradient is a swatch too but has no single colour, so the command has to look at the kind
    // of its target and not just at whether the UID exists.
    const UID fade = hostsim::Swatches::AddGradient(db, u"Fade", 1, {});
    InterfacePtr<ICommand> wrong(CmdUtils::CreateCommand(hostid::kClass_1F0E));
    wrong->SetItemList(UIDList(UIDRef(db, fade)));
    EXPECT_NE(CmdUtils::ProcessCommand(wrong.get()), kSuccess);
}

// The host's delete of a swatch: the page items that were filled with it, the text coloured with
// it and the styles that name it take the replacement, the list loses it, one undo brings all back; a built-in swatch or no replacement is refused.
TEST(SwatchesTest, ADeletedSwatchsItemsTakeTheReplacementAndOneUndoBringsItBack) {
    HostDriver host;
    IDataBase *db = host.NewDocument("Swatches");
    const UID red = hostsim::Swatches::AddColor(db, u"Red", 5, {1, 0, 0});
    const UID blue = hostsim::Swatches::AddColor(db, u"Blue", 5, {0, 0, 1});
    const UID filled = host.Frame(db, host.LayerOf(db), PMRect(0, 0, 50, 50));
    // The second frame is blue from the start. It tells an undo that restores what was changed
    // from one that turns everything blue back to red.
    const UID other = host.Frame(db, host.LayerOf(db), PMRect(60, 0, 110, 50));
    SwatchUtils()->ApplySwatchToItems(UIDList(UIDRef(db, filled)), red);
    SwatchUtils()->ApplySwatchToItems(UIDList(UIDRef(db, other)), blue);
    auto list = At<IDocSwatchRoster>(db, db->GetRootUID());
    const int32_t before = list->CountSwatches();
    // Reads the item's own fill attribute. An item without one gives kInvalidUID, which matches
    // neither red nor blue, so a lost fill fails the checks.
    const auto fill = [&](UID item) {
        hostsim::GraphicValue value;
        return hostsim::ReadGraphicValue(db, item, 0x6E68, value) ? value.uid : kInvalidUID;
    };
    ASSERT_EQ(fill(filled), red);
    // A story whose first word is red by its own attributes and whose rest is red by its
    // paragraph style.
    const UID story = host.StoryOf(db, host.TextFrame(db, host.LayerOf(db), PMRect(0, 100, 200, 200)));
    ASSERT_TRUE(host.SetStoryText(db, story, u"Red text"));
    AttributeBossList reds;
    InterfacePtr<IAttrResourceUIDValue> colour(
        static_cast<IAttrResourceUIDValue *>(::CreateObject(0x1B01, IAttrResourceUIDValue::kDefaultIID)));
    ASSERT_TRUE(colour);
    colour->SetUIDValue(red);
    reds.ApplyAttribute(colour.get(), 0x1B01);
    InterfacePtr<ITextStyleRoutines> styles(static_cast<ITextStyleRoutines *>(UtilsBoss::QueryUtils(0xCA15)));
    UID redStyle = kInvalidUID;
    ASSERT_EQ(styles->CreateParagraphStyle(&reds, At<IStyleTablesHolder>(db, db->GetRootUID()).get(),
                                           PMString(std::u16string(u"Red body")), kInvalidUID, kInvalidUID, 0, 0, 0,
                                           0, kInvalidUID, redStyle, -1),
              0);
    auto commands = At<ITextCommandMaker>(db, story);
    // The range covers the eight characters of the story. The style goes on before the local
    // colour, so the attributes set next lie on top of it for the first word.
    InterfacePtr<ICommand> styled(commands->CreateApplyStyleCommand(0, 8, redStyle, hostid::kClass_236, 0, 0, 0));
    ASSERT_EQ(CmdUtils::ProcessCommand(styled.get()), kSuccess);
    // Characters 0 to 2, the word Red, now carry the colour themselves, while the rest still gets
    // it through the style.
    InterfacePtr<ICommand> local(commands->CreateApplyAttributesCommand(RangeData(0, 3), reds, hostid::kClass_235));
    ASSERT_EQ(CmdUtils::ProcessCommand(local.get()), kSuccess);
    // Gives three colours: character 0 with its local attribute, character 5 (the e of the second
    // word) which relies on the style, and the attribute stored in the style. A replacement that
    // missed one of these places shows up as one wrong entry.
    const auto textColours = [&] {
        const hostsim::TextStyleReader reader(db, story);
        InterfacePtr<IPMUnknown> own(At<ITextStyleAttributeSet>(db, redStyle)
                                         ->GetAttributeList()
                                         .QueryByClassID(0x1B01, IAttrResourceUIDValue::kDefaultIID));
        const UID inStyle = own ? static_cast<IAttrResourceUIDValue *>(own.get())->GetUIDValue() : kInvalidUID;
        return std::vector<UID>{reader.Character(0).color, reader.Character(5).color, inStyle};
    };
    // Confirms the starting point: if one of the colours were not red already, the checks after
    // the delete would prove nothing about it.
    ASSERT_EQ(textColours(), (std::vector<UID>{red, red, red}));
    // Builds a new command for each attempt and returns its result code, so the same steps serve
    // the delete that works and those that must be refused.
    const auto remove = [&](UID swatch, UIDRef replacement) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_7F00B6));
        InterfacePtr<ICmdItemRefData> data(command.get(), ICmdItemRefData::kDefaultIID);
        data->Set(replacement);
        command->SetItemList(UIDList(UIDRef(db, swatch)));
        return CmdUtils::ProcessCommand(command.get());
    };
    ASSERT_EQ(remove(red, UIDRef(db, blue)), kSuccess);
    EXPECT_EQ(list->FindSwatch(PMString(u"Red")), kInvalidUID);
    EXPECT_EQ(list->CountSwatches(), before - 1);
    EXPECT_EQ(fill(filled), blue);
    // Already blue before the delete, so it has to look the same here and after the undo.
    EXPECT_EQ(fill(other), blue);
    EXPECT_EQ(textColours(), (std::vector<UID>{blue, blue, blue})) << "the text's own colour and its style's";
    // A single undo covers the list, the frame, the story and the style, so the delete has to
    // reach the undo history as one step.
    ASSERT_TRUE(host.Undo(db));
    EXPECT_EQ(list->FindSwatch(PMString(u"Red")), red);
    EXPECT_EQ(list->CountSwatches(), before);
    EXPECT_EQ(fill(filled), red);
    EXPECT_EQ(fill(other), blue);
    EXPECT_EQ(textColours(), (std::vector<UID>{red, red, red}));

    EXPECT_NE(remove(list->GetPaperSwatch(), UIDRef(db, blue)), kSuccess) << "a built-in swatch stays";
    EXPECT_NE(remove(red, UIDRef()), kSuccess) << "no replacement";
    EXPECT_NE(remove(red, UIDRef(db, red)), kSuccess) << "itself as replacement";
    // After the refusals the swatch is still found under its name with its old UID, so a refused
    // delete has not taken it off the list first.
    EXPECT_EQ(list->FindSwatch(PMString(u"Red")), red);
}

} // namespace SwatchesTest
