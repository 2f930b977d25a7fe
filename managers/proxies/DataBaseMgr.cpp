#include "managers/proxies/DataBaseMgr.h"

#include "base/core/container/LBArray2.h"
#include "base/core/value/ZTDatum.h"
#include "managers/proxies/DataModelAccess.h"
#include "managers/registry/DataModelFactory.h"

DataBaseMgr::DataBaseMgr() : ProxyBase(GetDataModelFactory()) {}

SQLAccess *DataBaseMgr::GetSessionSQLAccess() {
    return Impl() ? Impl()->GetSessionSQLAccess() : nullptr;
}

SQLAccess *DataBaseMgr::CreateSQLAccess() {
    return Impl() ? Impl()->CreateSQLAccess() : nullptr;
}

void DataBaseMgr::GetUserName(ZTWString &out) {
    if (Impl())
        Impl()->GetUserName(out);
    else
        out = ZTWString();
}

void DataBaseMgr::GetPassword(ZTWString &out) {
    if (Impl())
        Impl()->GetPassword(out);
    else
        out = ZTWString();
}

void DataBaseMgr::GetConnectionUserName(ZTWString &out) {
    if (Impl())
        Impl()->GetConnectionUserName(out);
    else
        out = ZTWString();
}

void DataBaseMgr::GetConnectionPassword(ZTWString &out) {
    if (Impl())
        Impl()->GetConnectionPassword(out);
    else
        out = ZTWString();
}

void DataBaseMgr::GetModuleName(ZTWString &out) {
    if (Impl())
        Impl()->GetModuleName(out);
    else
        out = ZTWString();
}

void DataBaseMgr::SetModuleName(const ZTWString &name) {
    if (Impl())
        Impl()->SetModuleName(name);
}

int32_t DataBaseMgr::GetServerDateTime(ZTDatum &out) {
    out.SetNull();
    return Impl() ? Impl()->GetServerDateTime(out) : 0;
}

void DataBaseMgr::SetDbUrl(const ZTWString &value) {
    if (Impl())
        Impl()->SetDbUrl(value);
}

void DataBaseMgr::GetDbUrl(ZTWString &out) {
    if (Impl())
        Impl()->GetDbUrl(out);
    else
        out = ZTWString();
}

void DataBaseMgr::SetDbDriver(const ZTWString &value) {
    if (Impl())
        Impl()->SetDbDriver(value);
}

void DataBaseMgr::GetDbDriver(ZTWString &out) {
    if (Impl())
        Impl()->GetDbDriver(out);
    else
        out = ZTWString();
}

void DataBaseMgr::SetDbType(const ZTWString &value) {
    if (Impl())
        Impl()->SetDbType(value);
}

void DataBaseMgr::GetDbType(ZTWString &out) {
    if (Impl())
        Impl()->GetDbType(out);
    else
        out = ZTWString();
}

void DataBaseMgr::SetDbUserName(const ZTWString &value) {
    if (Impl())
        Impl()->SetDbUserName(value);
}

void DataBaseMgr::SetDbUserPassword(const ZTWString &value) {
    if (Impl())
        Impl()->SetDbUserPassword(value);
}

void DataBaseMgr::GetServiceUrl(ZTString &out) {
    if (Impl())
        Impl()->GetServiceUrl(out);
    else
        out = ZTString();
}

int32_t DataBaseMgr::IsLoggedIn() {
    return Impl() ? Impl()->IsLoggedIn() : 0;
}

int32_t DataBaseMgr::IsWideMode() {
    return Impl() ? Impl()->IsWideMode() : 0;
}

void DataBaseMgr::GetConfigurationNames(LBArray2 &out) {
    if (Impl())
        Impl()->GetConfigurationNames(out);
    else
        out.Clear();
}

void DataBaseMgr::GetConfigurationName(ZTWString &out) {
    if (Impl())
        Impl()->GetConfigurationName(out);
    else
        out = ZTWString();
}

void DataBaseMgr::SelectConfiguration(const ZTWString &name) {
    if (Impl())
        Impl()->SelectConfiguration(name);
}

int32_t DataBaseMgr::PrepareLogin(ZTDatabaseConfig *connectionConfig, ZTConfig *iniConfig) {
    return Impl() ? Impl()->PrepareLogin(connectionConfig, iniConfig) : 0;
}

IDataBaseMgr *DataBaseMgr::ReleaseLoginHelper() {
    return Impl() ? Impl()->ReleaseLoginHelper() : this;
}

int32_t DataBaseMgr::Login(const ZTWString &user, const ZTWString &password, int32_t wideMode, int32_t skipAuthorization) {
    return Impl() ? Impl()->Login(user, password, wideMode, skipAuthorization) : 0;
}

int32_t DataBaseMgr::Logout() {
    return Impl() ? Impl()->Logout() : 0;
}

int32_t DataBaseMgr::ChangePassword(const ZTWString &newPassword) {
    return Impl() ? Impl()->ChangePassword(newPassword) : 0;
}

DBTransaction *DataBaseMgr::NewTransaction() {
    return Impl() ? Impl()->NewTransaction() : nullptr;
}

DBTransaction *DataBaseMgr::BeginTransaction() {
    return Impl() ? Impl()->BeginTransaction() : nullptr;
}

int32_t DataBaseMgr::EndTransaction(DBTransaction *guard, int32_t rollback) {
    return Impl() ? Impl()->EndTransaction(guard, rollback) : 0;
}

int32_t DataBaseMgr::CanChangePassword() {
    return Impl() ? Impl()->CanChangePassword() : 0;
}

int32_t DataBaseMgr::GetConfigurationText(const ZTWString &name, ZTWString &out) {
    return Impl() ? Impl()->GetConfigurationText(name, out) : 0;
}

int32_t DataBaseMgr::SetConfigurationText(const ZTWString &name, const ZTWString &text) {
    return Impl() ? Impl()->SetConfigurationText(name, text) : 0;
}
