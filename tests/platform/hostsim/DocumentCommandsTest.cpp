// The host's document commands run as a caller runs them: a new document of several pages, whose
// command adds spreads in a command sequence of its own inside the command's undo step, and whose
// step stays the command's; its pages have the size the command was given.
#include <gtest/gtest.h>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/support/HostDriver.h"

namespace document_commands_test {

TEST(DocumentCommandsTest, ANewDocumentCommandWithASequenceInsideKeepsItsStepAndMakesThePages) {
    testsupport::HostDriver host;
    InterfacePtr<IDocLifeRoutines> utils(
        static_cast<IDocLifeRoutines *>(UtilsBoss::QueryUtils(IDocLifeRoutines::kDefaultIID)));
    ASSERT_TRUE(utils);
    for (int32_t pages : {1, 3}) {
        InterfacePtr<ICommand> cmd(utils->CreateNewDocCommand(0, 0, 0));
        InterfacePtr<INewDocCmdSettings> data(cmd.get(), INewDocCmdSettings::kDefaultIID);
        ASSERT_TRUE(data);
        data->SetPageSize(612, 792);
        data->SetPageCount(pages);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess) << pages;
        // A sequence of its own runs again after the command: the command left no step open.
        ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
        ASSERT_NE(sequence, nullptr);
        EXPECT_EQ(CmdUtils::EndCommandSequence(sequence), kSuccess);
        ASSERT_EQ(cmd->GetItemListReference(0).Length(), 1);
        IDataBase *db = cmd->GetItemListReference(0).GetDataBase();
        ASSERT_TRUE(host.IsOpen(db));
        size_t count = 0;
        for (UID spread : host.Spreads(db))
            count += host.Pages(db, spread).size();
        EXPECT_EQ(count, static_cast<size_t>(pages));
        // Every page, a page added later too, has the size asked for; the spreads lie that far apart.
        ASSERT_TRUE(hostsim::HostLayout::ChangePages(db, host.Spreads(db).front(), 1, 1));
        for (UID spread : host.Spreads(db))
            for (UID page : host.Pages(db, spread)) {
                const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(db, page);
                EXPECT_EQ(bounds.Right() - bounds.Left(), 612) << pages;
                EXPECT_EQ(bounds.Bottom() - bounds.Top(), 792) << pages;
            }
        const std::vector<UID> spreads = host.Spreads(db);
        if (spreads.size() > 1)
            EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(db, spreads[1]).Top(), 792 + hostsim::kSpreadGap);
        double width = 0, height = 0;
        InterfacePtr<IDocPageSetup> setup(
            static_cast<IDocPageSetup *>(db->Instantiate(db->GetRootUID(), IDocPageSetup::kDefaultIID)));
        ASSERT_TRUE(setup);
        setup->GetPageSize(width, height);
        EXPECT_EQ(std::make_pair(width, height), std::make_pair(612.0, 792.0));
    }
    InterfacePtr<ICommand> none(utils->CreateNewDocCommand(0, 0, 0));
    EXPECT_NE(CmdUtils::ProcessCommand(none.get()), kSuccess);
}

} // namespace document_commands_test
