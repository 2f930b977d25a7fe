#include "host/ui/observers/InMissingLinkInterceptor.h"

#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/Command.h"
#include "tests/host/OutputHost.h"

namespace in_missing_link_interceptor_test {

constexpr ClassID kMissingLink = hostid::kClass_20610;
constexpr ClassID kOtherCommand = 0x7F11DE;
constexpr ImplementationID kCountingImpl = 0x7F11DF;

int g_runs = 0;

class CountingCommand final : public Command {
public:
    explicit CountingCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override { ++g_runs; }
};

// The plug-in's interceptor on the session, and two host commands that count their runs.
struct Fixture {
    Fixture() {
        g_runs = 0;
        auto &rt = host.driver.Host();
        rt.Implementations().Add(MakeFactoryRecord<CountingCommand, ICommand>(kCountingImpl, "CountingCommand"), 0);
        for (ClassID cls : {kMissingLink, kOtherCommand})
            rt.Classes().Apply({false, cls, "Counting", {{ICommand::kDefaultIID, kCountingImpl}}}, 0);
    }
    InMissingLinkInterceptor *Interceptor() {
        InterfacePtr<ICommandInterceptor> face(host.driver.Session(), ICommandInterceptor::kDefaultIID);
        return static_cast<InMissingLinkInterceptor *>(face.get());
    }
    static int32_t Run(ClassID cls) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
        return CmdUtils::ProcessCommand(command.get());
    }
    hosttest::OutputHost host{hostid::kClass_7F0001};
};

TEST(InMissingLinkInterceptorTest, WhileInstalledTheMissingLinkCommandIsSkippedAndOthersRun) {
    Fixture f;
    InMissingLinkInterceptor *interceptor = f.Interceptor();
    ASSERT_NE(interceptor, nullptr);
    auto &processor = hostsim::CommandProcessor::Get();
    processor.SkippedCommands().clear();

    EXPECT_EQ(Fixture::Run(kMissingLink), kSuccess);
    EXPECT_EQ(g_runs, 1);
    EXPECT_EQ(interceptor->Install(), 0);
    EXPECT_EQ(interceptor->Install(), 0);
    EXPECT_EQ(processor.CountInterceptors(), 1);
    EXPECT_EQ(Fixture::Run(kMissingLink), kSuccess);
    EXPECT_EQ(Fixture::Run(kOtherCommand), kSuccess);
    EXPECT_EQ(g_runs, 2);
    EXPECT_EQ(processor.SkippedCommands(), std::vector<ClassID>{kMissingLink});

    interceptor->Uninstall();
    interceptor->Uninstall();
    EXPECT_EQ(processor.CountInterceptors(), 0);
    EXPECT_EQ(Fixture::Run(kMissingLink), kSuccess);
    EXPECT_EQ(g_runs, 3);
    EXPECT_EQ(processor.SkippedCommands().size(), 1u);
}

TEST(InMissingLinkInterceptorTest, OnlyTheMissingLinkClassIsSkipped) {
    Fixture f;
    for (ClassID cls : {kMissingLink, kOtherCommand, hostid::kClass_304}) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
        ASSERT_TRUE(command);
        EXPECT_EQ(f.Interceptor()->InterceptCommand(command.get()), cls == kMissingLink ? 2 : 0) << cls;
    }
    EXPECT_EQ(f.Interceptor()->InterceptCommand(nullptr), 0);
}

TEST(InMissingLinkInterceptorTest, WithoutACommandProcessorNothingIsInstalledAndTheFailureIsAnswered) {
    Fixture f;
    InMissingLinkInterceptor *interceptor = f.Interceptor();
    auto *session = static_cast<hostsim::HostObject *>(f.host.driver.Session());
    ASSERT_TRUE(session->Strip(ICommandProcessor::kDefaultIID));
    EXPECT_NE(interceptor->Install(), 0);
    EXPECT_EQ(interceptor->IsInstalled(), 0);
    EXPECT_EQ(hostsim::CommandProcessor::Get().CountInterceptors(), 0);
    // Nothing was installed, so the skip would not happen: the command runs.
    EXPECT_EQ(Fixture::Run(kMissingLink), kSuccess);
    EXPECT_EQ(g_runs, 1);
}

} // namespace in_missing_link_interceptor_test
