#include "services/net/ZTLoginParamCheck.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBase64.h"
#include "platform/sys/Settings.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>
#include <string>

ZTLoginParamCheck::ZTLoginParamCheck(const ZTString &endpoint, int32_t useSystemProxy)
    : m_endpoint(endpoint), m_scrambler(40), m_useSystemProxy(useSystemProxy) {}

ZTLoginParamCheck::~ZTLoginParamCheck() = default;

ZTString ZTLoginParamCheck::Namespace() {
    return ZTString(psys::GetSetting("AUTH_SERVICE_NAMESPACE", "http://auth.services.vesk/xsd").c_str());
}

int32_t ZTLoginParamCheck::Encode(const ZTString &userName, const ZTString &password, ZTString &out) {
    ZTString user, pwd;
    int32_t rc = m_scrambler.Encrypt(userName, user);
    if (rc == 0)
        rc = m_scrambler.Encrypt(password, pwd);
    if (rc)
        return rc;
    ZTString joined(user);
    joined.AppendText(";");
    joined.Append(pwd);
    out = ZTBase64EncodeText(joined);
    return 0;
}

int32_t ZTLoginParamCheck::Decode(const ZTString &text, ZTString &userName, ZTString &password) {
    const ZTString plain = ZTBase64DecodeText(text);
    const std::string s(plain.GetText(), plain.GetLength());
    const size_t semicolon = s.find(';');
    if (semicolon == std::string::npos)
        return ZTErr::SQL_USRPSW;
    int32_t rc = m_scrambler.Decrypt(ZTString(s.substr(0, semicolon).c_str()), userName);
    if (rc == 0)
        rc = m_scrambler.Decrypt(ZTString(s.substr(semicolon + 1).c_str()), password);
    return rc;
}

int32_t ZTLoginParamCheck::Check(const ZTString &userName, const ZTString &password, ZTString &outUserName,
                                 ZTString &outPassword, int32_t flag) {
    outUserName = ZTString();
    outPassword = ZTString();
    if (userName.GetLength() == 0 || password.GetLength() == 0)
        return ZTErr::SQL_USRPSW;
    // The scrambling is no protection on an open line: credentials need https.
    if (!ZTSoapClient::MayCarryCredentials(m_endpoint)) {
        if (SubErrHand *h = SubErrHand::GetInstance())
            h->SetErrorText("credentials are sent over https only", 0x700CA);
        return 0x700CA;
    }
    ZTString login;
    int32_t rc = Encode(userName, password, login);
    ZTString answer;
    if (rc == 0) {
        auto client = std::make_unique<ZTSoapClient>(m_endpoint, Namespace(), m_useSystemProxy, 15);
        client->ClearParams();
        client->AddString("item0", login);
        client->AddBool("item1", flag);
        rc = client->CallString("checkLoginParams", "checkLoginParamsResponse", answer);
    }
    if (rc == 0)
        rc = Decode(answer, outUserName, outPassword);
    if (rc == 0 && outUserName.GetLength() == 0)
        rc = ZTErr::SQL_USRPSW;
    if (rc) {
        outUserName = ZTString();
        outPassword = ZTString();
    }
    return rc;
}
