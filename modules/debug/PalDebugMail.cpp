// The debug palette's test mail.
#include "modules/debug/PalDebug.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/bnuData.h"
#include "managers/proxies/ClientBnuMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/net/ZTSmtp.h"

namespace pal_debug_mail {

constexpr const char *kSubject = "PalDebug: test mail.";
constexpr int32_t kDefaultPort = 25;

// The address of an entry "name [address]".
ZTWString AddressOf(const ZTWString &entry) {
    ZTWString address = entry;
    const int32_t open = address.FindChar(u'[');
    if (open > 0)
        address = address.Mid(open + 1);
    const int32_t close = address.FindChar(u']');
    if (close >= 0)
        address = address.Mid(0, close);
    return address;
}

} // namespace pal_debug_mail

using namespace pal_debug_mail;

int32_t PalDebug::SendTestMail() {
    if (m_option <= 0 || m_option >= m_options.GetCount())
        return 0;
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return 0;
    // The mail goes out with the company's account: for a user with the right only.
    if (const int32_t refused = CheckWriteRight())
        return refused;
    const int32_t index = m_options.FindKey(m_option);
    const ZTWString *entry = index >= 0 ? m_options.GetTextAt(index) : nullptr;
    if (!entry)
        return 0;
    const ZTString recipient = ZTWideToString(AddressOf(*entry), ZTCodePageWestern);
    // The sender is the logged-in user's own address, not a text anybody may type.
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    bnuData me;
    if (const int32_t rc = ClientBnuMgr(factory).LoadByKey(bnuKeyObj(user), me))
        return rc;
    if (me.bnuemac.IsEmpty())
        return VESKNGERR_FROM_ADR_EMPTY;
    ZTWConfig *config = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", config, 0))
        return rc;
    if (!config)
        return VESKNGERR_SMTP_PARAMS_MISSING;
    ZTString server, login, password;
    config->SetSectionA("SMTP", 0);
    ZTDiscard(config->GetStringA("Server", server, 0, ""), "an absent key reads empty");
    ZTDiscard(config->GetStringA("User", login, 0, ""), "an absent key reads empty");
    ZTDiscard(config->GetStringA("Password", password, 0, ""), "an absent key reads empty");
    int32_t port = kDefaultPort;
    ZTDiscard(config->GetLong("Port", port, kDefaultPort), "the default port");
    if (server.GetLength() == 0 || port <= 0 || port > 0xFFFF)
        return VESKNGERR_SMTP_PARAMS_MISSING;
    ZTSmtp client;
    client.SetPort(static_cast<uint16_t>(port));
    client.SetUserName(login);
    client.SetPassword(password);
    // An unreachable server is a failure to report, not a mail sent.
    if (!client.Connect(server))
        return VESKNGERR_SMTP_NO_CONNECTION;
    const ZTString body = ZTWideToString(ReadOutput(), ZTCodePageWestern);
    const int32_t rc = client.SendMail(ZTWideToString(me.bnuemac, ZTCodePageWestern), recipient, ZTString(),
                                       ZTString(kSubject), body, ZTString("text/plain"), nullptr);
    client.Disconnect();
    return rc;
}
