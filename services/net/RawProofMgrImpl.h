// The raw-proof manager: raw proofs recorded as rpd rows with their PDF on the file server, and
// the mails of the raw-proof workflow through the SMTP client. It lives with the mail client,
// above the manager registry, so the application registers it at login.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "managers/impl/IRawProofMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>
#include <string>

class DataModelFactory;
class bnuData;

class RawProofMgrImpl : public MgrImplFactoryOnly<IRawProofMgr, RawProofMgrImpl> {
public:
    using MgrImplFactoryOnly::MgrImplFactoryOnly;

    int32_t SaveRawProof(const dvaKeyObj &docVariant, const kavKeyObj &projectVariant, const aquData &job,
                         const ZTWPath &pdf, FileManager *files, rpdKeyObj &out) override;
    int32_t SendUserMail(const ZTWString &user, const ZTWString &text) override;
    int32_t SendRawProofMail(const ZTObjArr &keys) override;

private:
    // Reads the mail settings of the central configuration until they are complete once.
    int32_t LoadMailSettings();
    int32_t LoadUser(const ZTWString &name, bnuData &user);
    int32_t BuildMailSubject(const rpdData &first, bool severalDocuments, bool severalVariants, ZTWString &subject);
    // UTF-8 text; lines end with CR LF.
    int32_t BuildMailBody(const ZTObjArr &ordered, std::string &body);
    // Only under TLS; the full name and the address go to the client apart, so that no
    // character of the name can split or add a recipient.
    int32_t Send(const bnuData &user, const ZTWString &subject, const std::string &body);
    // "http://host:port/name" of the download links.
    std::string ServletAddress() const;

    int32_t m_settingsLoaded = 0;
    uint16_t m_smtpPort = 0;
    ZTString m_smtpServer;
    ZTString m_smtpUser;
    ZTString m_smtpPassword; // handed only to the mail client's login
    ZTWString m_servletHost;
    ZTWString m_servletName;
    int32_t m_servletPort = 0;
    ZTWString m_sender;
    ZTWString m_mailHeader;
};

// Makes the raw-proof manager (4837) on the registry and registers it; the registry owns it.
int32_t RegisterRawProofManager(DataModelFactory &factory);
