#include "managers/session/DataBaseMgrImpl.h"

#include "base/core/container/WTrTable.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "db/SQLAccess.h"
#include "db/ZTDb.h"
#include "managers/session/DBLoginHelper.h"
#include "managers/session/DBTransaction.h"
#include "platform/sys/Memory.h"

#include <cstdint>

namespace {

constexpr int32_t kNoMemory = 0x70019;  // "Insufficient RAM."
constexpr int32_t kNoUnicode = 0x7004F; // "The database does not support Unicode."

ZTWString Wide(const ZTString &text) {
    ZTWString out;
    out.AssignFromString(text, 0);
    return out;
}

ZTString Narrow(const ZTWString &text) {
    return ZTWideToString(text, 0);
}

ZTWString Trimmed(const ZTWString &text) {
    ZTWString out(text);
    out.TrimLeft();
    out.TrimRight();
    return out;
}

} // namespace

DataBaseMgrImpl::DataBaseMgrImpl(ZTUnknown *factory, const ZTWString &moduleName)
    : m_factory(factory), m_moduleName(moduleName) {}

DataBaseMgrImpl::~DataBaseMgrImpl() {
    if (m_connection) {
        if (IsLoggedIn()) {
            Logout();
        } else {
            DBTransaction::ForgetCursor(m_access);
            delete m_access;
            m_access = nullptr;
            delete m_connection;
            m_connection = nullptr;
        }
    }
    delete m_loginHelper;
}

void *DataBaseMgrImpl::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void DataBaseMgrImpl::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t DataBaseMgrImpl::Compare(const ZTObject &other) const {
    const auto self = reinterpret_cast<std::uintptr_t>(this);
    const auto that = reinterpret_cast<std::uintptr_t>(&other);
    return self == that ? 0 : (that < self ? 1 : -1);
}

ZTObject *DataBaseMgrImpl::Clone() const {
    return new DataBaseMgrImpl(m_factory, m_moduleName);
}

ZTUnknown *DataBaseMgrImpl::QueryInterface(int32_t id) {
    return m_factory ? m_factory->QueryInterface(id) : nullptr;
}

SQLAccess *DataBaseMgrImpl::CreateSQLAccess() {
    return m_connection ? m_connection->GetCursor() : nullptr;
}

void DataBaseMgrImpl::GetConnectionUserName(ZTWString &out) {
    out = m_connection ? Wide(m_connection->GetUser()) : ZTWString();
}

// The password the connection logged in with stays on the connection: handing it out would
// give every caller the database account's password.
void DataBaseMgrImpl::GetConnectionPassword(ZTWString &out) {
    out = ZTWString();
}

int32_t DataBaseMgrImpl::GetServerDateTime(ZTDatum &out) {
    out.SetNull();
    if (!m_access)
        return 0;
    return m_access->GetCurrentDate(out);
}

void DataBaseMgrImpl::SetDbUrl(const ZTWString &value) {
    if (m_loginHelper)
        m_loginHelper->dbUrl = value;
}

void DataBaseMgrImpl::GetDbUrl(ZTWString &out) {
    out = m_loginHelper ? m_loginHelper->dbUrl : ZTWString();
}

void DataBaseMgrImpl::SetDbDriver(const ZTWString &value) {
    if (m_loginHelper)
        m_loginHelper->dbDriver = value;
}

void DataBaseMgrImpl::GetDbDriver(ZTWString &out) {
    out = m_loginHelper ? m_loginHelper->dbDriver : ZTWString();
}

void DataBaseMgrImpl::SetDbType(const ZTWString &value) {
    if (m_loginHelper)
        m_loginHelper->dbType = value;
}

void DataBaseMgrImpl::GetDbType(ZTWString &out) {
    out = m_loginHelper ? m_loginHelper->dbType : ZTWString();
}

void DataBaseMgrImpl::SetDbUserName(const ZTWString &value) {
    if (m_loginHelper)
        m_loginHelper->dbUserName = Narrow(value);
}

void DataBaseMgrImpl::SetDbUserPassword(const ZTWString &value) {
    if (m_loginHelper)
        m_loginHelper->dbUserPassword = Narrow(value);
}

int32_t DataBaseMgrImpl::IsLoggedIn() {
    return m_connection && !m_connection->GetUser().IsEmpty() ? 1 : 0;
}

void DataBaseMgrImpl::GetConfigurationNames(LBArray2 &out) {
    out.Clear();
    if (m_loginHelper)
        m_loginHelper->GetConfigurationNames(out);
}

void DataBaseMgrImpl::SelectConfiguration(const ZTWString &name) {
    if (!m_loginHelper || !m_loginHelper->HasConnectionData())
        return;
    m_loginHelper->SelectConfiguration(name);
    m_configurationName = m_loginHelper->GetConfigurationName();
}

DBLoginHelper *DataBaseMgrImpl::NewLoginHelper() {
    return new DBLoginHelper(m_connectionConfig, m_iniConfig, Narrow(m_moduleName), &m_connection, &m_access);
}

int32_t DataBaseMgrImpl::PrepareLogin(ZTDatabaseConfig *connectionConfig, ZTConfig *iniConfig) {
    m_keepHelper = 1;
    m_connectionConfig = nullptr;
    m_iniConfig = nullptr;
    delete m_loginHelper;
    m_loginHelper = new DBLoginHelper(connectionConfig, iniConfig, Narrow(m_moduleName), &m_connection, &m_access);
    if (!m_loginHelper)
        return kNoMemory;
    int32_t rc = 0;
    if (connectionConfig)
        rc = m_loginHelper->ReadDefaultConfiguration();
    m_configurationName = m_loginHelper->GetConfigurationName();
    m_connectionConfig = connectionConfig;
    m_iniConfig = iniConfig;
    return rc;
}

IDataBaseMgr *DataBaseMgrImpl::ReleaseLoginHelper() {
    m_keepHelper = 0;
    delete m_loginHelper;
    m_loginHelper = nullptr;
    m_connectionConfig = nullptr;
    m_iniConfig = nullptr;
    return this;
}

int32_t DataBaseMgrImpl::Login(const ZTWString &user, const ZTWString &password, int32_t wideMode,
                               int32_t skipAuthorization) {
    // Called between PrepareLogin and ReleaseLoginHelper only; without a login object there is
    // nothing to log in with.
    if (!m_loginHelper)
        return 0x70030;
    int32_t rc = m_loginHelper->Login(Narrow(user), Narrow(password), wideMode ? 1 : 0, skipAuthorization);
    if (rc != 0)
        return rc;
    m_wideMode = m_connection ? m_connection->IsWideMode() : 0;
    if (wideMode == 2 && !m_wideMode) {
        Logout();
        return kNoUnicode;
    }
    if (m_connection) {
        ZTString text;
        m_loginHelper->GetUserName(text);
        m_userName = Wide(text);
        m_loginHelper->GetPassword(text);
        m_password = Wide(text);
        m_serviceUrl = m_loginHelper->GetServiceUrl();
        if (m_loginHelper->HasConnectionData())
            m_loginHelper->SaveDefaultConfiguration();
    }
    return 0;
}

int32_t DataBaseMgrImpl::Logout() {
    if (!IsLoggedIn())
        return 0;
    delete m_loginHelper;
    m_loginHelper = NewLoginHelper();
    if (!m_loginHelper)
        return kNoMemory;
    m_loginHelper->Disconnect();
    if (m_connectionConfig)
        m_loginHelper->ReadDefaultConfiguration();
    m_configurationName = m_loginHelper->GetConfigurationName();
    m_userName = ZTWString();
    m_password = ZTWString();
    m_wideMode = 0;
    if (!m_keepHelper) {
        delete m_loginHelper;
        m_loginHelper = nullptr;
    }
    return 0;
}

int32_t DataBaseMgrImpl::ChangePassword(const ZTWString &newPassword) {
    if (!IsLoggedIn() || !m_loginHelper)
        return 0;
    const int32_t rc = m_loginHelper->ChangePassword(Narrow(newPassword));
    if (rc == 0) {
        ZTString text;
        m_loginHelper->GetPassword(text);
        m_password = Wide(text);
    }
    return rc;
}

DBTransaction *DataBaseMgrImpl::NewTransaction() {
    if (!IsLoggedIn() || !m_access)
        return nullptr;
    return new DBTransaction(m_access);
}

// A begin the back end refuses leaves the guard unbegun with the code in GetBeginResult: the
// caller ends it without writing anything.
DBTransaction *DataBaseMgrImpl::BeginTransaction() {
    DBTransaction *guard = NewTransaction();
    if (guard)
        (void)guard->Begin();
    return guard;
}

int32_t DataBaseMgrImpl::EndTransaction(DBTransaction *guard, int32_t rollback) {
    if (!guard)
        return 0;
    const int32_t rc = guard->End(rollback);
    delete guard;
    return rc;
}

int32_t DataBaseMgrImpl::CanChangePassword() {
    return m_loginHelper ? m_loginHelper->CanChangePassword() : 0;
}

int32_t DataBaseMgrImpl::GetConfigurationText(const ZTWString &name, ZTWString &out) {
    if (!m_loginHelper || !m_connectionConfig)
        return 0;
    const ZTDatabaseConfigSection *section = m_connectionConfig->FindSection(name);
    if (!section)
        return 0;
    const WTrTable &values = section->GetValues();
    for (int32_t i = 0; i < values.GetCount(); ++i) {
        const ZTWString key = values.GetFromAt(i);
        out.Append(key);
        out.Append(u"=");
        if (key.CompareNoCase(u"db-user-password") == 0 && !values.GetToAt(i).IsEmpty())
            out.Append(kHiddenPassword);
        else
            out.Append(values.GetToAt(i));
        out.Append(u"\r");
    }
    return 0;
}

int32_t DataBaseMgrImpl::SetConfigurationText(const ZTWString &name, const ZTWString &text) {
    if (!m_loginHelper || !m_connectionConfig)
        return 0;
    ZTDatabaseConfigSection *section = m_connectionConfig->FindSection(name);
    if (!section)
        return 0;
    WTrTable &values = section->GetValues();
    const char16_t *p = text.GetText();
    const int32_t length = text.GetLength();
    int32_t start = 0;
    for (int32_t i = 0; i <= length; ++i) {
        if (i < length && p[i] != u'\r')
            continue;
        const ZTWString line(p + start, i - start);
        start = i + 1;
        const int32_t equals = line.FindChar(u'=');
        if (equals < 0)
            continue;
        const ZTWString key = Trimmed(ZTWString(line.GetText(), equals));
        const ZTWString value = Trimmed(ZTWString(line.GetText() + equals + 1, line.GetLength() - equals - 1));
        if (key.IsEmpty())
            continue;
        // The placeholder shown for the account password leaves the stored one as it is.
        if (key.CompareNoCase(u"db-user-password") == 0 && value.Compare(kHiddenPassword) == 0)
            continue;
        const int32_t at = values.FindFrom(key);
        if (at >= 0)
            values.SetToAt(at, value);
        else
            values.Set(key, value);
    }
    return 0;
}
