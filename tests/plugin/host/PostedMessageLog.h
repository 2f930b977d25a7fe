// The ids of the module messages the plug-in posts while the log lives, in order, and apart those
// it sends (delivers at once): the plug-in's session message manager appends to the lists kept here.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/document/startup/IInLibServiceData.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgEventReceiver.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

namespace plugintest {

class PostedMessageLog {
public:
    // The manager is the plug-in's object: its type information is not this program's.
    __attribute__((no_sanitize("vptr"))) PostedMessageLog() {
        if (IxMsgEventManager *messages = Manager()) {
            messages->SetPostLog(&m_ids);
            messages->SetSendLog(&m_sent);
        }
    }
    __attribute__((no_sanitize("vptr"))) ~PostedMessageLog() {
        if (IxMsgEventManager *messages = Manager()) {
            messages->SetPostLog(nullptr);
            messages->SetSendLog(nullptr);
        }
    }
    PostedMessageLog(const PostedMessageLog &) = delete;
    PostedMessageLog &operator=(const PostedMessageLog &) = delete;

    // False without the plug-in's session manager: nothing would be logged.
    __attribute__((no_sanitize("vptr"))) bool Watching() const { return Manager() != nullptr; }
    // How many of the plug-in's receivers are subscribed to the message; -1 without its manager.
    __attribute__((no_sanitize("vptr"))) static int32_t Subscribers(int32_t id) {
        IxMsgEventManager *messages = Manager();
        if (!messages)
            return -1;
        int32_t count = 0;
        for (int32_t i = 0; i < messages->GetCount(); ++i)
            count += messages->GetAt(i) && messages->GetAt(i)->IsSubscribed(id) ? 1 : 0;
        return count;
    }
    int32_t Count(int32_t id) const { return int32_t(std::count(m_ids.begin(), m_ids.end(), id)); }
    const std::vector<int32_t> &Ids() const { return m_ids; }
    int32_t CountSent(int32_t id) const { return int32_t(std::count(m_sent.begin(), m_sent.end(), id)); }
    void Clear() {
        m_ids.clear();
        m_sent.clear();
    }

private:
    __attribute__((no_sanitize("vptr"))) static IxMsgEventManager *Manager() {
        IPMUnknown *session = GetExecutionContextSession();
        InterfacePtr<IInLibServiceData> services(
            session ? static_cast<IInLibServiceData *>(session->QueryInterface(IInLibServiceData::kDefaultIID))
                    : nullptr);
        return services ? services->GetMsgEventManager() : nullptr;
    }

    std::vector<int32_t> m_ids;
    std::vector<int32_t> m_sent;
};

} // namespace plugintest
