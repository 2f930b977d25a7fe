#include "managers/session/DBLoginHelper.h"
#include "managers/session/LoginAuthorization.h"

#include "base/core/misc/PwCrypt.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "datamodel/bnuData.h"
#include "db/CreateDbByType.h"
#include "db/SQLAccess.h"
#include "db/ZTDb.h"
#include "db/ZTKeyMgr.h"
#include "db/cnfData.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/GenericDBMgr.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"

namespace {

constexpr int32_t kBadLogin = 0x70030;     // "Unknown user name or incorrect password."
constexpr int32_t kNoPermission = 0xF0002; // "You do not have permission to carry out this function."
constexpr int32_t kAuthMissing = 0x700C5;  // "Local configuration of authorization service is missing."
constexpr int32_t kNoPwChange = 0xF0003;   // "The password could not be changed."
constexpr int32_t kBadPwChars = 0x7001A;   // "Password may not contain special characters or blanks."
constexpr int32_t kRowGone = 0x7002F;      // "Record to be updated is not available"


ZTWString Wide(const ZTString &text) {
    ZTWString out;
    out.AssignFromString(text, 0);
    return out;
}

ZTString Narrow(const ZTWString &text) {
    return ZTWideToString(text, 0);
}

// Statements that carry a password run with the statement trace off, so that neither the plain
// nor the scrambled password reaches the log.
class QuietStatements {
public:
    QuietStatements() : m_level(ZTDb::GetTraceLevel()) {
        ZTDb::SetTraceLevel(static_cast<uint16_t>((m_level & ~ZTDb::kTraceSql) | ZTDb::kTraceNoBinds));
    }
    ~QuietStatements() { ZTDb::SetTraceLevel(m_level); }
    QuietStatements(const QuietStatements &) = delete;
    QuietStatements &operator=(const QuietStatements &) = delete;

private:
    uint16_t m_level;
};

bool IsTrueFlag(const ZTWString &value) {
    if (value.IsEmpty())
        return false;
    const char16_t c = value.GetText()[0];
    return c == u'1' || c == u'y' || c == u'Y' || c == u'j' || c == u'J';
}

// The user row under the name as typed, else under the name in upper case.
int32_t ReadUser(SQLAccess *cursor, const ZTString &name, bnuData &row) {
    GenericDBMgr sql(cursor, nullptr);
    for (const ZTString &candidate : {name, name.Upper()}) {
        const bnuKeyObj key(Wide(candidate));
        row.Clear();
        if (sql.LoadByKey(key, row) == 0 && !row.bnunamc.IsEmpty())
            return 0;
    }
    return kBadLogin;
}

} // namespace

constinit ZTHookSlot<LoginAuthorization *> LoginAuthorizationSlot("LoginAuthorizationSlot");

ZTString DBLoginHelper::ReservedAccount() {
    return ZTString(psys::GetSetting("RESERVED_ACCOUNT", "bexun").c_str());
}

DBLoginHelper::DBLoginHelper(ZTDatabaseConfig *connectionConfig, ZTConfig *iniConfig, const ZTString &moduleName,
                             ZTDb **connectionSlot, SQLAccess **accessSlot)
    : m_connectionSlot(connectionSlot), m_accessSlot(accessSlot), m_iniConfig(iniConfig),
      m_connectionConfig(connectionConfig), m_moduleName(moduleName) {}

DBLoginHelper::~DBLoginHelper() = default;

void *DBLoginHelper::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void DBLoginHelper::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t DBLoginHelper::IsWideMode() const {
    return *m_connectionSlot ? (*m_connectionSlot)->IsWideMode() : 0;
}

ZTWString DBLoginHelper::GetConfigurationName() const {
    return m_connectionConfig ? m_connectionConfig->GetCurrentName() : ZTWString();
}

void DBLoginHelper::SelectConfiguration(const ZTWString &name) {
    dbDriver = ZTWString();
    dbUrl = ZTWString();
    dbType = ZTWString();
    m_authUrl = ZTString();
    ZTDatabaseConfigSection *section = m_connectionConfig ? m_connectionConfig->FindSection(name) : nullptr;
    if (!section)
        return;
    m_connectionConfig->SetCurrentName(name);
    section->GetString(ZTWString(u"db-driver"), dbDriver);
    section->GetString(ZTWString(u"db-url"), dbUrl);
    section->GetString(ZTWString(u"db-type"), dbType);
    section->GetStringA(ZTWString(u"db-service-url"), m_serviceUrl);
    section->GetStringA(ZTWString(u"db-auth-url"), m_authUrl);
    section->GetStringA(ZTWString(u"db-user-name"), dbUserName);
    section->GetStringA(ZTWString(u"db-user-password"), dbUserPassword);
}

int32_t DBLoginHelper::ReadDefaultConfiguration() {
    m_configurationNames.Clear();
    if (m_connectionConfig)
        m_connectionConfig->GetNames(m_configurationNames);
    if (m_iniConfig) {
        ZTString name;
        m_iniConfig->m_section = "General";
        m_iniConfig->GetString("DefaultConfiguration", name, nullptr);
        if (!name.IsEmpty())
            SelectConfiguration(Wide(name));
    }
    return 0;
}

int32_t DBLoginHelper::SaveDefaultConfiguration() {
    const ZTWString name = GetConfigurationName();
    if (!name.IsEmpty() && m_iniConfig) {
        m_iniConfig->m_section = "General";
        m_iniConfig->SetString("DefaultConfiguration", Narrow(name).GetText());
        m_iniConfig->Save();
    }
    return 0;
}

int32_t DBLoginHelper::HasConnectionData() const {
    if (m_configurationNames.GetCount() > 0)
        return 1;
    if (dbDriver.IsEmpty() || dbType.IsEmpty())
        return 0;
    return (dbType.Compare(u"HTTP") != 0 || !dbUrl.IsEmpty()) ? 1 : 0;
}

void DBLoginHelper::GetConfigurationNames(LBArray2 &out) const {
    out.Clear();
    if (m_configurationNames.GetCount() > 0 && m_connectionConfig)
        m_connectionConfig->GetNames(out);
}

int32_t DBLoginHelper::Login(const ZTString &user, const ZTString &password, int32_t wideMode,
                             int32_t skipAuthorization) {
    m_userName = user;
    m_password = password;
    if (user.IsEmpty() || password.IsEmpty())
        return kBadLogin;
    int32_t rc = 0;
    const ZTString reserved = ReservedAccount();
    if (user.CompareNoCase(reserved) == 0 && password.CompareNoCase(reserved) == 0)
        rc = kNoPermission;
    if (rc == 0 && !*m_connectionSlot) {
        if (!HasConnectionData())
            ReadDefaultConfiguration();
        rc = CreateDbByType(*m_connectionSlot, Narrow(dbType).GetText());
    }
    // The service answers the database account; when it is skipped, the stored password is
    // checked below instead of taking any password for a user found in the table.
    bool serviceChecked = false;
    if (rc == 0 && !skipAuthorization && !m_authUrl.IsEmpty()) {
        ZTString answeredUser, answeredPassword;
        rc = LoginAuthorizationSlot.Get() ? LoginAuthorizationSlot.Get()->CheckLoginParams(m_authUrl, user, password, answeredUser, answeredPassword)
                             : kBadLogin;
        if (rc == 0) {
            serviceChecked = true;
            if (answeredUser.CompareNoCase(user) != 0 || answeredPassword.CompareNoCase(password) != 0) {
                dbUserName = answeredUser;
                dbUserPassword = answeredPassword;
            } else {
                dbUserName = ZTString();
                dbUserPassword = ZTString();
            }
        }
    }
    ZTDb *db = *m_connectionSlot;
    if (rc == 0) {
        db->SetModule(m_moduleName, nullptr);
        if (wideMode)
            db->SetWideMode(1);
        rc = Connect(user, password);
    }
    if (rc == 0)
        rc = SetupSessionKeyMgr(db, nullptr);
    if (rc == 0 && db->IsConnected() && !*m_accessSlot) {
        *m_accessSlot = db->GetCursor();
        if (!*m_accessSlot)
            rc = db->GetLastError() ? db->GetLastError() : kBadLogin;
    }
    if (rc == 0 && db->IsConnected())
        rc = CheckAuthorizationRequired();
    if (rc == 0 && db->IsConnected()) {
        if (!dbUserName.IsEmpty()) {
            rc = CheckUser(user, password, serviceChecked ? 0 : 1);
        } else {
            m_userName = db->GetUser();
            m_password = password;
            // A user locked in the user table is refused also with an own server account.
            bnuData row;
            if (ReadUser(*m_accessSlot, user, row) == 0 && row.bnulcks != 0)
                rc = kBadLogin;
        }
    }
    if (rc == 0 && *m_accessSlot)
        (void)db->SetUser(Wide(m_userName), *m_accessSlot); // the session procedures are optional
    if (rc != 0 || !*m_accessSlot)
        Disconnect();
    return rc;
}

int32_t DBLoginHelper::Connect(const ZTString &user, const ZTString &password) {
    ZTDb *db = *m_connectionSlot;
    const ZTString driver = Narrow(dbDriver);
    const ZTString url = Narrow(dbUrl);
    const char *server = url.IsEmpty() ? nullptr : url.GetText();
    if (!dbUserName.IsEmpty()) {
        db->SetReadPWCrypt(0);
        return db->Login(driver.GetText(), dbUserName.GetText(), dbUserPassword.GetText(), server);
    }
    return db->Login(driver.GetText(), user.GetText(), password.GetText(), server);
}

// The central configuration may demand the service; that holds whatever the caller's flag.
int32_t DBLoginHelper::CheckAuthorizationRequired() {
    if (!m_authUrl.IsEmpty())
        return 0;
    const cnfKeyObj key(ZTWString(u"VESK"), ZTWString(u"Admin"), ZTWString(u"UseAuthorization"));
    cnfData row;
    GenericDBMgr sql(*m_accessSlot, nullptr);
    const int32_t rc = sql.LoadByKey(key, row);
    if (rc != 0)
        return rc;
    return IsTrueFlag(row.cnfvalc) ? kAuthMissing : 0;
}

int32_t DBLoginHelper::CheckUser(const ZTString &user, const ZTString &password, int32_t checkPassword) {
    bnuData row;
    if (ReadUser(*m_accessSlot, user, row) != 0)
        return kBadLogin;
    if (row.bnulcks != 0)
        return kBadLogin;
    if (checkPassword) {
        ZTString stored;
        PwCrypt crypt(40);
        const int32_t rc = crypt.Decrypt(Narrow(row.bnupswc), stored);
        if (rc != 0)
            return rc;
        if (!(stored == password))
            return kBadLogin;
    }
    m_userName = Narrow(row.bnunamc);
    m_password = password;
    return 0;
}

int32_t DBLoginHelper::Disconnect() {
    if (*m_accessSlot) {
        ReleaseSessionKeyMgr(*m_connectionSlot);
        DBTransaction::ForgetCursor(*m_accessSlot);
        delete *m_accessSlot;
        *m_accessSlot = nullptr;
    }
    if (*m_connectionSlot) {
        (*m_connectionSlot)->Logout();
        delete *m_connectionSlot;
        *m_connectionSlot = nullptr;
    }
    m_userName = ZTString();
    m_password = ZTString();
    return 0;
}

int32_t DBLoginHelper::ChangePassword(const ZTString &newPassword) {
    if (!m_authUrl.IsEmpty())
        return kNoPwChange;
    SQLAccess *cursor = *m_accessSlot;
    if (!cursor)
        return 0;
    for (int32_t i = 0; i < newPassword.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(newPassword.GetText()[i]);
        if (c < '!' || c > '~')
            return kBadPwChars;
    }
    // The row is found as at the login; the session's user name keeps its case.
    bnuData row;
    if (ReadUser(cursor, m_userName, row) != 0)
        return kBadLogin;
    ZTString scrambled;
    PwCrypt crypt(40);
    int32_t rc = crypt.Encrypt(newPassword, scrambled);
    if (rc != 0)
        return rc;
    QuietStatements quiet;
    // Both passwords change together or not at all: the row first, in a transaction that is
    // rolled back when the server refuses the account's new password.
    DBTransaction transaction(cursor);
    rc = transaction.Begin();
    if (rc == 0) {
        rc = cursor->Compile("UPDATE bnu SET bnupswc = :1 WHERE bnunamc = :2");
        if (rc == 0)
            rc = cursor->SetBindCount(2);
        if (rc == 0)
            rc = cursor->BindWString(0, Wide(scrambled));
        if (rc == 0)
            rc = cursor->BindWString(1, row.bnunamc);
        if (rc == 0)
            rc = cursor->Execute();
        if (rc == 0 && cursor->RowsAffected() == 0)
            rc = kRowGone;
        cursor->ClearBinds();
    }
    if (rc == 0 && dbUserName.IsEmpty())
        rc = cursor->ChangePasswd(newPassword.GetText());
    const int32_t end = transaction.End(rc != 0);
    if (rc == 0)
        rc = end;
    if (rc == 0)
        m_password = newPassword;
    return rc;
}
