#include "services/net/RawProofMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTMemo.h"
#include "base/io/config/ZTWConfig.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/bnuData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "managers/proxies/ClientBnuMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientRpdMgr.h"
#include "managers/objects/ZTPlaceholders.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/vfs/FileManager.h"
#include "platform/sys/Utf8.h"
#include "services/net/ZTSmtp.h"
#include "services/net/ZTSmtpAddress.h"
#include "services/net/ZTSmtpMessage.h"

#include <cstdlib>
#include <memory>

namespace {

// Texts of the mails (block 5).
constexpr int32_t kCatalogType = 0x50008;
constexpr int32_t kCatalog = 0x50009;
constexpr int32_t kCatalogVariant = 0x5000A;
constexpr int32_t kWorkingPages = 0x5000C;
constexpr int32_t kDocVariant = 0x5000D;
constexpr int32_t kSubject = 0x500E7;
constexpr int32_t kIntro = 0x500E8;
constexpr int32_t kAllVariants = 0x500E9;

// File type 8 of the file manager: "rawprf".
constexpr int32_t kRawProofFile = 8;

// Token numbers of the placeholder table the subject template may use.
constexpr int32_t kTokenCatalog = 0;
constexpr int32_t kTokenWpFrom = 1;
constexpr int32_t kTokenWpTo = 2;
constexpr int32_t kTokenVariant = 20;
constexpr int32_t kTokenCatFld1 = 35;
constexpr int32_t kTokenCatVarFld1 = 45;

std::string Utf8(const ZTWString &text) {
    return psys::Utf16ToUtf8(std::u16string_view(text.GetText(), static_cast<size_t>(text.GetLength())));
}

std::string Text(int32_t id) {
    return Utf8(GetTextById(id));
}

// A header text from database texts: line breaks would start header fields of their own.
std::string OneLine(std::string text) {
    for (char &c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

// A text no longer than the 8-bit string's limit, cut between UTF-8 characters.
ZTString Bounded(const std::string &utf8) {
    size_t n = std::min<size_t>(utf8.size(), 60000);
    while (n < utf8.size() && n > 0 && (static_cast<uint8_t>(utf8[n]) & 0xC0) == 0x80)
        --n;
    return ZTString(utf8.substr(0, n).c_str());
}

int32_t SettingLong(ZTWConfig &config, const char *key, const char *fallback) {
    ZTString text;
    config.GetStringA(key, text, 0, fallback);
    return std::atoi(text.GetText());
}

} // namespace

int32_t RawProofMgrImpl::SaveRawProof(const dvaKeyObj &docVariant, const kavKeyObj &projectVariant, const aquData &job,
                                      const ZTWPath &pdf, FileManager *files, rpdKeyObj &out) {
    out = rpdKeyObj();
    SQLAccess *access = GetSessionSQLAccess();
    if (!files || !access)
        return 0;
    ZTWPath path(pdf);
    if (!path.Exists() || path.GetKind() != ZTWPath::KIND_FILE)
        return ZTErr::FILE_NOTFOUND;
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    if (rc)
        return rc;
    rpdData row;
    row.rpddvakeyi = docVariant.dvakeyi;
    row.rpdkavkeyi = projectVariant.kavkeyi;
    row.rpddatd = job.aqunxtd;
    row.rpdbnunamc = job.aquwrkc;
    row.rpdbnunamc.MakeUpper();
    row.rpdkfgs = static_cast<int16_t>(job.aquflgi);
    rc = ClientRpdMgr(Registry()).Insert(row);
    if (rc == 0)
        rc = files->Put(row.rpdkeyi, kRawProofFile, path, 0, 1, 0, 0);
    rc = transaction.End(rc);
    if (rc == 0)
        out.rpdkeyi = row.rpdkeyi;
    return rc;
}

int32_t RawProofMgrImpl::LoadMailSettings() {
    if (m_settingsLoaded)
        return 0;
    ZTWConfig *config = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(Registry()).GetSection("VESK", config, 0))
        return rc;
    if (!config)
        return VESKNGERR_SMTP_PARAMS_MISSING;
    config->SetSectionA("SMTP", 0);
    config->GetStringA("Server", m_smtpServer, 0, "");
    if (m_smtpServer.GetLength() == 0)
        return VESKNGERR_SMTP_PARAMS_MISSING;
    // A port outside 1 to 65535 is as good as none.
    const int32_t port = SettingLong(*config, "Port", "25");
    m_smtpPort = port > 0 && port <= 0xFFFF ? static_cast<uint16_t>(port) : 0;
    if (m_smtpPort == 0)
        return VESKNGERR_SMTP_PARAMS_MISSING;
    config->GetStringA("User", m_smtpUser, 0, "");
    config->GetStringA("Password", m_smtpPassword, 0, "");
    config->SetSectionA("RawProof", 0);
    config->GetString("Host", m_servletHost, u"");
    config->GetString("ServletName", m_servletName, u"");
    m_servletPort = SettingLong(*config, "Port", "8080");
    config->GetString("Sender", m_sender, u"");
    if (m_sender.GetLength() == 0)
        return VESKNGERR_FROM_ADR_EMPTY;
    config->GetString("MailHeader", m_mailHeader, u"");
    m_settingsLoaded = 1;
    return 0;
}

int32_t RawProofMgrImpl::LoadUser(const ZTWString &name, bnuData &user) {
    const int32_t rc = ClientBnuMgr(Registry()).LoadByKey(bnuKeyObj(name), user);
    if (rc)
        return rc;
    return user.bnuemac.GetLength() == 0 ? VESKNGERR_TO_ADR_EMPTY : 0;
}

int32_t RawProofMgrImpl::Send(const bnuData &user, const ZTWString &subject, const std::string &body) {
    ZTSmtp client;
    client.SetPort(m_smtpPort);
    client.SetUserName(m_smtpUser);
    client.SetPassword(m_smtpPassword);
    // The login and the mail go under TLS or not at all.
    client.SetAllowPlain(0);
    if (!client.Connect(m_smtpServer))
        return VESKNGERR_SMTP_NO_CONNECTION;
    ZTSmtpMessage message;
    message.headerCharset = ZTString("utf-8");
    message.sender = ZTSmtp::ParseAddress(Bounded(OneLine(Utf8(m_sender))));
    ZTSmtpAddress to;
    to.name = Bounded(OneLine(Utf8(user.bnufnac)));
    to.address = ZTWideToString(user.bnuemac, 0);
    message.to.push_back(to);
    message.subject = Bounded(OneLine(Utf8(subject)));
    ZTMemo text;
    for (size_t at = 0; at < body.size();) {
        const ZTString piece = Bounded(body.substr(at));
        text.Append(piece);
        at += static_cast<size_t>(piece.GetLength());
    }
    message.bodies.emplace_back(ZTString("text/plain"), ZTString("utf-8"), text, 0);
    const int32_t rc = client.Transmit(message);
    client.Disconnect();
    return rc;
}

int32_t RawProofMgrImpl::SendUserMail(const ZTWString &user, const ZTWString &text) {
    int32_t rc = LoadMailSettings();
    bnuData row;
    if (rc == 0)
        rc = LoadUser(user, row);
    if (rc == 0)
        rc = Send(row, GetTextById(kSubject), Utf8(text));
    return rc;
}

int32_t RawProofMgrImpl::SendRawProofMail(const ZTObjArr &keys) {
    if (keys.GetCount() == 0)
        return 0;
    int32_t rc = LoadMailSettings();
    if (rc)
        return rc;
    ClientRpdMgr proofs(Registry());
    const auto *firstKey = dynamic_cast<const rpdKeyObj *>(keys.GetAt(0));
    if (!firstKey)
        return ZTErr::DB_KEYNOTINIT;
    rpdData first;
    rc = proofs.LoadByKey(*firstKey, first);
    bnuData user;
    if (rc == 0)
        rc = LoadUser(first.rpdbnunamc, user);
    ZTObjArr ordered;
    ZTKeyArr documents, variants;
    if (rc == 0)
        rc = proofs.LoadKeysInDocumentOrder(keys, ordered, documents, variants);
    ZTWString subject;
    if (rc == 0)
        rc = BuildMailSubject(first, documents.GetCount() > 1, variants.GetCount() > 1, subject);
    std::string body;
    if (rc == 0)
        rc = BuildMailBody(ordered, body);
    if (rc == 0)
        rc = Send(user, subject, body);
    return rc;
}

int32_t RawProofMgrImpl::BuildMailSubject(const rpdData &first, bool severalDocuments, bool severalVariants,
                                          ZTWString &subject) {
    subject = ZTWString();
    ZTObjArr documents;
    int32_t rc = ClientDokMgr(Registry()).LoadByDocVariant(dvaKeyObj(first.rpddvakeyi), documents);
    if (rc)
        return rc;
    const auto *document = documents.GetCount() > 0 ? dynamic_cast<const dokData *>(documents.GetAt(0)) : nullptr;
    if (!document)
        return VESKNGERR_DOK_NOT_IN_DB;
    katData catalog;
    rc = ClientKatMgr(Registry()).LoadByKey(katKeyObj(document->dokkatkeyi), catalog, 0);
    kavData variant;
    if (rc == 0 && first.rpdkavkeyi != 0)
        rc = ClientKavMgr(Registry()).LoadByKey(kavKeyObj(first.rpdkavkeyi), variant);
    if (rc)
        return rc;

    const ZTWString *catalogFields[] = {&catalog.katvf1c, &catalog.katvf2c, &catalog.katvf3c};
    const ZTWString *variantFields[] = {&variant.kavvf1c, &variant.kavvf2c, &variant.kavvf3c, &variant.kavvf4c,
                                        &variant.kavvf5c, &variant.kavvf6c, &variant.kavvf7c, &variant.kavvf8c,
                                        &variant.kavvf9c, &variant.kavvf10c};
    // The value of a token of the table; the tokens the mail does not fill stay empty.
    auto value = [&](int32_t token) -> ZTWString {
        if (token == kTokenCatalog)
            return catalog.katbezc;
        if (token == kTokenWpFrom && !severalDocuments)
            return ZTWStringFromLong(document->doksnei);
        if (token == kTokenWpTo && !severalDocuments)
            return ZTWStringFromLong(document->doksnli);
        if (token == kTokenVariant && !severalVariants)
            return first.rpdkavkeyi != 0 ? variant.kavbezc : GetTextById(kAllVariants);
        if (token >= kTokenCatFld1 && token < kTokenCatFld1 + 3)
            return *catalogFields[token - kTokenCatFld1];
        if (token >= kTokenCatVarFld1 && token < kTokenCatVarFld1 + 10 && first.rpdkavkeyi != 0)
            return *variantFields[token - kTokenCatVarFld1];
        return ZTWString();
    };
    ZTWStrArr parts;
    ZTKeyArr tokens;
    ZTPlaceholders::Split(m_mailHeader, parts, tokens);
    for (int32_t i = 0; i < parts.GetCount(); ++i)
        subject.Append(tokens.GetAt(i) < 0 ? parts.GetAt(i) : value(tokens.GetAt(i)));
    return 0;
}

int32_t RawProofMgrImpl::BuildMailBody(const ZTObjArr &ordered, std::string &body) {
    body.clear();
    const auto *firstKey = ordered.GetCount() > 0 ? dynamic_cast<const rpdKeyObj *>(ordered.GetAt(0)) : nullptr;
    if (!firstKey)
        return 0;
    ClientRpdMgr proofs(Registry());
    ClientDokMgr documents(Registry());
    ClientKavMgr variants(Registry());
    rpdData first;
    int32_t rc = proofs.LoadByKey(*firstKey, first);
    ZTObjArr docs;
    if (rc == 0)
        rc = documents.LoadByDocVariant(dvaKeyObj(first.rpddvakeyi), docs);
    const auto *document = docs.GetCount() > 0 ? dynamic_cast<const dokData *>(docs.GetAt(0)) : nullptr;
    if (rc == 0 && !document)
        rc = VESKNGERR_DOK_NOT_IN_DB;
    katData catalog;
    if (rc == 0)
        rc = ClientKatMgr(Registry()).LoadByKey(katKeyObj(document->dokkatkeyi), catalog, 0);
    ktyData type;
    if (rc == 0)
        rc = ClientKtyMgr(Registry()).LoadByKey(ktyKeyObj(catalog.katktykeyi), type);
    if (rc)
        return rc;

    const std::string crlf = "\r\n";
    body = Text(kIntro) + crlf;
    body += Text(kCatalogType) + " " + Utf8(type.ktybezc) + crlf;
    body += Text(kCatalog) + " " + Utf8(catalog.katbezc) + crlf;
    int32_t previous = 0;
    for (int32_t i = 0; i < ordered.GetCount() && rc == 0; ++i) {
        const auto *key = dynamic_cast<const rpdKeyObj *>(ordered.GetAt(i));
        if (!key)
            continue;
        rpdData proof;
        rc = proofs.LoadByKey(*key, proof);
        if (rc)
            break;
        if (i == 0 || proof.rpddvakeyi != previous) {
            dvaData layout;
            rc = ClientDvaMgr(Registry()).LoadByKey(dvaKeyObj(proof.rpddvakeyi), layout);
            if (rc == 0)
                rc = documents.LoadByDocVariant(dvaKeyObj(proof.rpddvakeyi), docs);
            const auto *doc = docs.GetCount() > 0 ? dynamic_cast<const dokData *>(docs.GetAt(0)) : nullptr;
            if (rc == 0 && !doc)
                rc = VESKNGERR_DOK_NOT_IN_DB;
            if (rc)
                break;
            body += crlf;
            body += Text(kDocVariant) + " " + Utf8(layout.dvabezc) + crlf;
            body +=
                Text(kWorkingPages) + " " + std::to_string(doc->doksnei) + "-" + std::to_string(doc->doksnli) + crlf;
        }
        previous = proof.rpddvakeyi;
        std::string variantName = Text(kAllVariants);
        if (proof.rpdkavkeyi != 0) {
            kavData variant;
            rc = variants.LoadByKey(kavKeyObj(proof.rpdkavkeyi), variant);
            if (rc)
                break;
            variantName = Utf8(variant.kavbezc);
        }
        body += Text(kCatalogVariant) + " " + variantName + crlf;
        body += ServletAddress() + "/servlet?action=getRawProofDoc&rawProofDocKey=" + std::to_string(proof.rpdkeyi) +
                crlf + crlf;
    }
    if (rc)
        body.clear();
    return rc;
}

std::string RawProofMgrImpl::ServletAddress() const {
    // A host written with its scheme ("https://...") keeps it, so that the links can go over TLS.
    std::string host = Utf8(m_servletHost);
    if (host.find("://") == std::string::npos)
        host = "http://" + host;
    return host + ":" + std::to_string(m_servletPort) + "/" + Utf8(m_servletName);
}

int32_t RegisterRawProofManager(DataModelFactory &factory) {
    std::unique_ptr<RawProofMgrImpl> manager(new RawProofMgrImpl(&factory));
    if (!manager)
        return ZTErr::ALLOCERR;
    const int32_t rc = factory.RegisterManager(IRawProofMgr::kInterfaceId, manager.get());
    if (rc == 0)
        manager.release();
    return rc;
}
