#include "host/ui/observers/InMissingLinkInterceptor.h"

#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_missing_link_interceptor {

InterfacePtr<ICommandProcessor> QueryProcessor() {
    InterfacePtr<ISession> session(GetExecutionContextSession(), ISession::kDefaultIID);
    return InterfacePtr<ICommandProcessor>(session ? session->QueryCommandProcessor() : nullptr);
}

} // namespace in_missing_link_interceptor

int32_t InMissingLinkInterceptor::InterceptCommand(ICommand *command) {
    return command && GetClass(command) == kMissingLinkCommand ? kSkip : 0;
}

int32_t InMissingLinkInterceptor::Install() {
    if (m_installed)
        return 0;
    InterfacePtr<ICommandProcessor> processor = in_missing_link_interceptor::QueryProcessor();
    if (!processor)
        return InErr::COMMAND_FAILED;
    processor->InstallInterceptor(this);
    m_installed = 1;
    return 0;
}

void InMissingLinkInterceptor::Uninstall() {
    if (!m_installed)
        return;
    if (InterfacePtr<ICommandProcessor> processor = in_missing_link_interceptor::QueryProcessor())
        processor->RemoveInterceptor(this);
    m_installed = 0;
}
