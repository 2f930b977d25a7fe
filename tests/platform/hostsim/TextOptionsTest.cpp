/*
 * Checks that a text frame's options, baseline grid, inset and text on a path come back from a
 * saved document, and that the commands setting them refuse items they don't fit. Options and grid
 * belong to the content item that HostText::ContentOfFrame gives for a frame, while the inset goes
 * to the frame itself; Dump, asked with the frame, puts them all in one line. The first test
 * compares that line before saving and after reopening in a second HostDriver. The second runs the
 * commands on mixed and partly flagged input and reads the values back from the item.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/text/HostPathText.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/text/HostTextOptions.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace TextOptionsTest {

using hostsim::HostPathText;
using hostsim::HostText;
using hostsim::HostTextOptions;
using testsupport::HostDriver;

// The values are set on a data interface of the command itself, so they must be there before
// Process. The sides rectangle is passed by address and outlives the call to Process.
ErrorCode RunInset(IDataBase *db, UID frame, double inset, const PMRect &sides) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kCommand_370E));
    InterfacePtr<IFrameInsetValues> data(cmd.get(), IFrameInsetValues::kDefaultIID);
    if (!cmd || !data)
        return kFailure;
    data->SetInset(inset);
    data->SetInsetRect(&sides);
    cmd->SetItemList(UIDList(UIDRef(db, frame)));
    return hostsim::CommandProcessor::Get().Process(cmd.get());
}

TEST(HostTextOptions, OptionsAndTextOnPathSurviveSavingAndReopening) {
    testsupport::TempFolder folder("textoptions");
    const std::string path = folder.Local("options.vdoc");
    std::string options;
    // These outlive the first host because the reopened document is searched with the same UIDs.
    UID text = kInvalidUID, graphic = kInvalidUID;
    {
        HostDriver host;
        IDataBase *doc = host.NewDocument("Options");
        const UID layer = host.LayerOf(doc);
        text = host.TextFrame(doc, layer, PMRect(10, 10, 200, 100));
        graphic = host.Frame(doc, layer, PMRect(300, 10, 400, 100));
        const UID item = HostText::ContentOfFrame(doc, text);
        // The numbers differ from the defaults and mostly from each other, so a value saved into
        // the wrong field shows up in the dump.
        hostsim::TextItemOptionValues values;
        values.firstLineOffsetMethod = 2;
        values.minFirstLineOffset = 1.25;
        values.verticalJustification = 3;
        values.maxVJSpacing = 4.5;
        values.ignoreWrap = 1;
        values.fixedColumn = true;
        values.fixedWidth = 33;
        ASSERT_TRUE(HostTextOptions::SetOptions(doc, item, values));
        hostsim::BaselineGridValues grid;
        grid.useGrid = 1;
        grid.startOffset = 7;
        grid.reference = 2;
        grid.increment = 13;
        ASSERT_TRUE(HostTextOptions::SetGrid(doc, item, grid));
        ASSERT_EQ(RunInset(doc, text, 3, PMRect(1, 2, 3, 4)), kSuccess);
        const UID pathText = HostPathText::Create(doc, graphic);
        ASSERT_NE(pathText, kInvalidUID);
        hostsim::PathTextValues onPath;
        onPath.start = 5;
        onPath.end = 95;
        onPath.first = 1;
        onPath.fifth = 6;
        ASSERT_TRUE(HostPathText::SetValues(doc, pathText, onPath));
        options = HostTextOptions::Dump(doc, text);
        ASSERT_TRUE(host.SaveAs(doc, path));
        ASSERT_TRUE(host.Close(doc));
    }
    HostDriver host;
    IDataBase *doc = host.Open(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(HostTextOptions::Dump(doc, text), options);
    // The literal keeps two equally wrong dumps from passing as equal. Columns 1, gutter 12 and
    // color 0 were not set above and are the defaults; "grid 1 7 2 13" is use, start offset,
    // reference and increment in that order.
    EXPECT_EQ(options, "flom 2 minflo 1.25 vjust 3 maxvjustps 4.5 iwrap 1 columns 1 gutter 12 fixed 1 width 33 "
                       "inset 3 (1 2 3 4) grid 1 7 2 13 color 0");
    // The text on the path is looked up again from the frame holding it, which also checks that
    // the link between the two was saved.
    const UID pathText = HostPathText::PathTextOf(doc, graphic);
    ASSERT_NE(pathText, kInvalidUID);
    const hostsim::PathTextValues onPath = HostPathText::GetValues(doc, pathText);
    EXPECT_EQ(onPath.start, 5);
    EXPECT_EQ(onPath.end, 95);
    EXPECT_EQ(onPath.first, 1);
    EXPECT_EQ(onPath.fifth, 6);
}

TEST(HostTextOptions, CommandsRefuseItemsWithoutTheOptionAndTheGridTakesOnlyFlaggedValues) {
    HostDriver host;
    IDataBase *doc = host.NewDocument("Commands");
    const UID layer = host.LayerOf(doc);
    const UID text = host.TextFrame(doc, layer, PMRect(10, 10, 200, 100));
    const UID graphic = host.Frame(doc, layer, PMRect(300, 10, 400, 100));
    const UID item = HostText::ContentOfFrame(doc, text);

    // One item without the option refuses the whole list: the text item is left as it was.
    InterfacePtr<ICommand> method(CmdUtils::CreateCommand(hostid::kCommand_28F));
    InterfacePtr<IInt32Value> value(method.get(), IInt32Value::kDefaultIID);
    ASSERT_TRUE(method && value);
    value->Set(5);
    UIDList both(UIDRef(doc, item));
    both.Append(graphic);
    method->SetItemList(both);
    EXPECT_NE(hostsim::CommandProcessor::Get().Process(method.get()), kSuccess);
    EXPECT_EQ(HostTextOptions::GetOptions(doc, item).firstLineOffsetMethod, 0);
    // The same helper succeeds with the frame in the test above; here it gets the frame's content
    // item instead.
    EXPECT_NE(RunInset(doc, item, 2, PMRect(2, 2, 2, 2)), kSuccess) << "the inset takes frames";

    hostsim::BaselineGridValues start;
    start.useGrid = 1;
    start.startOffset = 1;
    start.reference = 1;
    start.increment = 1;
    ASSERT_TRUE(HostTextOptions::SetGrid(doc, item, start));
    InterfacePtr<ICommand> gridCmd(CmdUtils::CreateCommand(hostid::kCommand_CA0F));
    InterfacePtr<IFrameBaselineGrid> grid(gridCmd.get(), IFrameBaselineGrid::kDefaultIID);
    ASSERT_TRUE(gridCmd && grid);
    const int16_t use = 0;
    const double offset = 9, increment = 18;
    // The flags choose which of the four values are taken: start offset goes from 1 to 9 and
    // increment from 1 to 18, while use stays 1 although 0 is given and reference stays 1 although
    // 4 is given.
    const int32_t reference = 4, flags = 0x2 | 0x8;
    grid->SetUseGrid(&use);
    grid->SetStartOffset(&offset);
    grid->SetReference(&reference);
    grid->SetIncrement(&increment);
    grid->SetValidFlags(&flags);
    gridCmd->SetItemList(UIDList(UIDRef(doc, item)));
    ASSERT_EQ(hostsim::CommandProcessor::Get().Process(gridCmd.get()), kSuccess);
    hostsim::BaselineGridValues now = HostTextOptions::GetGrid(doc, item);
    EXPECT_EQ(now.useGrid, 1);
    EXPECT_EQ(now.startOffset, 9);
    EXPECT_EQ(now.reference, 1);
    EXPECT_EQ(now.increment, 18);
    // One undo takes back the command alone, so the values of the earlier SetGrid return and not
    // the defaults.
    ASSERT_TRUE(host.Undo(doc));
    now = HostTextOptions::GetGrid(doc, item);
    EXPECT_EQ(now.startOffset, 1);
    EXPECT_EQ(now.increment, 1);
}

} // namespace TextOptionsTest
