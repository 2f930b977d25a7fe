#include "base/io/config/ZTDatabaseConfigXMLHandler.h"

#include "base/core/misc/PwCrypt.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTXmlParser.h"
#include "base/io/xml/ZTXmlParserHandler.h"

#include <climits>
#include <cstdlib>
#include <new>

namespace {

// Scrambled texts are 40 characters long.
constexpr int32_t kScrambledLength = 40;

// The number the text starts with, as the C runtime's atoi reads it; out-of-range numbers
// saturate.
int32_t ReadVersion(ZTXmlAttributes &attributes) {
    ZTString text;
    attributes.GetValue("version", text);
    const long long value = std::strtoll(text.GetText(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Appends an empty entry to each list; on a failure the lists that grew are cut back, so that
// the lists stay parallel.
int32_t AppendEntries(ZTWStrArr *const *lists, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (const int32_t rc = lists[i]->Add(ZTWString())) {
            for (int32_t k = 0; k < i; ++k)
                lists[k]->RemoveAt(lists[k]->GetCount() - 1);
            return rc;
        }
    }
    return 0;
}

ZTWString &Newest(ZTWStrArr &list) {
    return list.GetAt(list.GetCount() - 1);
}

int32_t SetValue(ZTDatabaseConfigSection &section, const char16_t *key, const ZTWString &value) {
    // A key text that could not be made is empty; storing under it would mix values up.
    const ZTWString keyText(key);
    if (keyText.IsEmpty())
        return ZTErr::ALLOCERR;
    return section.GetValues().Set(keyText, value);
}

int32_t SetIfNotEmpty(ZTDatabaseConfigSection &section, const char16_t *key, const ZTWString &value) {
    return value.IsEmpty() ? 0 : SetValue(section, key, value);
}

void AppendNamePart(ZTWString &name, const ZTWString &part) {
    if (part.IsEmpty())
        return;
    if (!name.IsEmpty())
        name.Append(u"/");
    name.Append(part);
}

} // namespace

// --- Handler ---

ZTDatabaseConfigXMLHandler::ZTDatabaseConfigXMLHandler(ZTDatabaseConfig *target) : m_target(target) {}

int32_t ZTDatabaseConfigXMLHandler::StartElement(ZTWString name, ZTXmlAttributes &attributes) {
    if (GetCurrent() || !name.EqualsText(u"vesk-db-config"))
        return ZTXmlEleParserHandler::StartElement(name, attributes);
    auto *root = new (std::nothrow) XmlDatabaseConfig(name, this, m_target);
    if (!root)
        return ZTErr::ALLOCERR;
    return root->OnStart(attributes);
}

int32_t ZTDatabaseConfigXMLHandler::Load(const ZTWString &fileName) {
    ZTWPath path(ZTWPath::PLATFORM_PATH_TYPE);
    if (const int32_t rc = path.SetAppDataFolder(0))
        return rc;
    path.InsertPart(ZTWString(u"zentavia"), INT_MAX);
    path.InsertPart(fileName, INT_MAX);
    ZTXmlParser parser(this);
    if (const int32_t rc = parser.ParseFile(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText()))
        return rc;
    if (m_target) {
        for (int32_t i = 0; i < m_target->GetSectionCount(); ++i)
            m_target->SetSectionNumber(i, i + 1);
    }
    return 0;
}

// --- Root ---

XmlDatabaseConfig::XmlDatabaseConfig(ZTWString name, ZTDatabaseConfigXMLHandler *handler, ZTDatabaseConfig *target)
    : IZTXmlElement(name, handler, 1), m_target(target) {}

int32_t XmlDatabaseConfig::OnStart(ZTXmlAttributes &attributes) {
    m_version = ReadVersion(attributes);
    return 0;
}

int32_t XmlDatabaseConfig::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    // A newer format is left to the clients that know it.
    if (m_version > 1 || !name.EqualsText(u"datasource"))
        return 0;
    auto *source =
        new (std::nothrow) XmlDataSource(name, static_cast<ZTDatabaseConfigXMLHandler *>(GetHandler()), m_target);
    if (!source)
        return ZTErr::ALLOCERR;
    return source->OnStart(attributes);
}

// --- Access lists ---

int32_t XmlDBAccessLists::AppendEntry() {
    ZTWStrArr *const lists[] = {&type,         &name,    &driver, &url,         &userName,
                                &userPassword, &authUrl, &sso,    &displayName, &clientVisible};
    return AppendEntries(lists, static_cast<int32_t>(sizeof(lists) / sizeof(lists[0])));
}

int32_t XmlVFSAccessLists::AppendEntry() {
    ZTWStrArr *const lists[] = {&name, &cachePath, &userName, &userPassword, &displayName};
    return AppendEntries(lists, static_cast<int32_t>(sizeof(lists) / sizeof(lists[0])));
}

// --- Data source ---

XmlDataSource::XmlDataSource(ZTWString name, ZTDatabaseConfigXMLHandler *handler, ZTDatabaseConfig *target)
    : IZTXmlElement(name, handler, 1), m_target(target) {}

int32_t XmlDataSource::OnStart(ZTXmlAttributes &attributes) {
    attributes.GetValue("type", m_type);
    attributes.GetValue("name", m_name);
    attributes.GetValue("version", m_version);
    return 0;
}

int32_t XmlDataSource::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    auto *handler = static_cast<ZTDatabaseConfigXMLHandler *>(GetHandler());
    IZTXmlElement *child = nullptr;
    if (name.EqualsText(u"service")) {
        child = new (std::nothrow) XmlService(name, handler, &m_serviceUrl);
    } else if (name.EqualsText(u"auth")) {
        child = new (std::nothrow) XmlAuth(name, handler, &m_authUrl, &m_sso);
    } else if (name.EqualsText(u"user")) {
        child = new (std::nothrow) XmlUser(name, handler, &m_userName, &m_userPassword);
    } else if (name.EqualsText(u"db-access")) {
        if (const int32_t rc = m_db.AppendEntry())
            return rc;
        child = new (std::nothrow) XmlDBAccess(name, handler, &m_db);
    } else if (name.EqualsText(u"vfs-access")) {
        if (const int32_t rc = m_vfs.AppendEntry())
            return rc;
        child = new (std::nothrow) XmlVFSAccess(name, handler, &m_vfs);
    } else {
        return 0;
    }
    if (!child)
        return ZTErr::ALLOCERR;
    return child->OnStart(attributes);
}

ZTWString XmlDataSource::PairName(int32_t db, int32_t vfs) const {
    ZTWString name = m_db.displayName.GetAt(db);
    if (name.IsEmpty()) {
        AppendNamePart(name, m_type);
        AppendNamePart(name, m_name);
        AppendNamePart(name, m_version);
        AppendNamePart(name, m_db.name.GetAt(db));
    }
    const ZTWString &store = m_vfs.displayName.GetAt(vfs);
    if (!store.IsEmpty()) {
        if (!name.IsEmpty())
            name.Append(u", ");
        name.Append(store);
    }
    return name;
}

int32_t XmlDataSource::FillPair(int32_t db, int32_t vfs) {
    const ZTWString name = PairName(db, vfs);
    ZTDatabaseConfigSection *section = m_target->FindSection(name);
    if (!section)
        section = m_target->AddSection(name, 0);
    if (!section)
        return ZTErr::ALLOCERR;
    ZTDatabaseConfigSection &s = *section;

    int32_t rc = SetIfNotEmpty(s, u"vfs-name", m_vfs.name.GetAt(vfs));
    if (!rc)
        rc = SetIfNotEmpty(s, u"vsf-cache-path", m_vfs.cachePath.GetAt(vfs));
    if (!m_vfs.userName.GetAt(vfs).IsEmpty()) {
        // The store's own user replaces the source's, its password even when empty.
        if (!rc)
            rc = SetValue(s, u"vfs-user-name", m_vfs.userName.GetAt(vfs));
        if (!rc)
            rc = SetValue(s, u"vfs-user-password", m_vfs.userPassword.GetAt(vfs));
    } else {
        if (!rc)
            rc = SetIfNotEmpty(s, u"vfs-user-name", m_userName);
        if (!rc)
            rc = SetIfNotEmpty(s, u"vfs-user-password", m_userPassword);
    }
    if (!rc)
        rc = SetIfNotEmpty(s, u"db-service-url", m_serviceUrl);
    if (!rc)
        rc = SetIfNotEmpty(s, u"db-type", m_db.type.GetAt(db));
    if (!rc)
        rc = SetIfNotEmpty(s, u"db-driver", m_db.driver.GetAt(db));
    if (!rc)
        rc = SetIfNotEmpty(s, u"db-url", m_db.url.GetAt(db));
    if (!m_db.userName.GetAt(db).IsEmpty()) {
        if (!rc)
            rc = SetValue(s, u"db-user-name", m_db.userName.GetAt(db));
        if (!rc)
            rc = SetValue(s, u"db-user-password", m_db.userPassword.GetAt(db));
    } else {
        if (!rc)
            rc = SetIfNotEmpty(s, u"db-user-name", m_userName);
        if (!rc)
            rc = SetIfNotEmpty(s, u"db-user-password", m_userPassword);
    }
    if (!m_db.authUrl.GetAt(db).IsEmpty()) {
        if (!rc)
            rc = SetIfNotEmpty(s, u"db-auth-url", m_db.authUrl.GetAt(db));
        if (!rc)
            rc = SetIfNotEmpty(s, u"db-auth-sso", m_db.sso.GetAt(db));
    } else {
        if (!rc)
            rc = SetIfNotEmpty(s, u"db-auth-url", m_authUrl);
        if (!rc)
            rc = SetIfNotEmpty(s, u"db-auth-sso", m_sso);
    }
    return rc;
}

int32_t XmlDataSource::OnEnd() {
    if (!m_target)
        return 0;
    for (int32_t i = 0; i < m_db.GetCount(); ++i) {
        ZTWString &type = m_db.type.GetAt(i);
        ZTWString &visible = m_db.clientVisible.GetAt(i);
        type.MakeLower();
        visible.MakeLower();
        // Accesses for the server side only.
        if (type.EqualsText(u"jdbc") || visible.EqualsText(u"false"))
            continue;
        for (int32_t j = 0; j < m_vfs.GetCount(); ++j) {
            if (const int32_t rc = FillPair(i, j))
                return rc;
        }
    }
    return 0;
}

// --- Leaf elements ---

XmlService::XmlService(ZTWString name, ZTDatabaseConfigXMLHandler *handler, ZTWString *url)
    : IZTXmlElement(name, handler, 1), m_url(url) {}

int32_t XmlService::OnStart(ZTXmlAttributes &attributes) {
    attributes.GetValue("url", *m_url);
    return 0;
}

XmlAuth::XmlAuth(ZTWString name, ZTDatabaseConfigXMLHandler *handler, ZTWString *url, ZTWString *sso)
    : IZTXmlElement(name, handler, 1), m_url(url), m_sso(sso) {}

int32_t XmlAuth::OnStart(ZTXmlAttributes &attributes) {
    attributes.GetValue("url", *m_url);
    attributes.GetValue("sso", *m_sso);
    return 0;
}

XmlUser::XmlUser(ZTWString name, ZTDatabaseConfigXMLHandler *handler, ZTWString *userName, ZTWString *password)
    : IZTXmlElement(name, handler, 1), m_userName(userName), m_password(password) {}

int32_t XmlUser::OnStart(ZTXmlAttributes &attributes) {
    ZTWString name;
    attributes.GetValue("name", name);
    ZTString scrambled;
    attributes.GetValue("password", scrambled);
    ZTWString password;
    // The attribute is optional: without one there is no password to decode.
    if (!scrambled.IsEmpty()) {
        PwCrypt crypt(kScrambledLength);
        ZTString plain;
        if (const int32_t rc = crypt.Decrypt(scrambled, plain))
            return rc;
        password = ZTStringToWide(plain, ZTCodePageWestern);
    }
    *m_userName = name;
    *m_password = password;
    return 0;
}

int32_t XmlService::OnChild(ZTWString, ZTXmlAttributes &) {
    return 0;
}

int32_t XmlAuth::OnChild(ZTWString, ZTXmlAttributes &) {
    return 0;
}

int32_t XmlUser::OnChild(ZTWString, ZTXmlAttributes &) {
    return 0;
}

// --- Accesses ---

XmlDBAccess::XmlDBAccess(ZTWString name, ZTDatabaseConfigXMLHandler *handler, XmlDBAccessLists *lists)
    : IZTXmlElement(name, handler, 1), m_lists(lists) {}

int32_t XmlDBAccess::OnStart(ZTXmlAttributes &attributes) {
    ZTWString &type = Newest(m_lists->type);
    attributes.GetValue("type", type);
    // The remote database gateway is reached over HTTP.
    if (type.EqualsText(u"rdb"))
        type = u"HTTP";
    attributes.GetValue("name", Newest(m_lists->name));
    attributes.GetValue("driver", Newest(m_lists->driver));
    attributes.GetValue("url", Newest(m_lists->url));
    attributes.GetValue("display-name", Newest(m_lists->displayName));
    attributes.GetValue("client-visible", Newest(m_lists->clientVisible));
    return 0;
}

int32_t XmlDBAccess::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    auto *handler = static_cast<ZTDatabaseConfigXMLHandler *>(GetHandler());
    IZTXmlElement *child = nullptr;
    if (name.EqualsText(u"auth"))
        child = new (std::nothrow) XmlAuth(name, handler, &Newest(m_lists->authUrl), &Newest(m_lists->sso));
    else if (name.EqualsText(u"user"))
        child = new (std::nothrow) XmlUser(name, handler, &Newest(m_lists->userName), &Newest(m_lists->userPassword));
    else
        return 0;
    if (!child)
        return ZTErr::ALLOCERR;
    return child->OnStart(attributes);
}

XmlVFSAccess::XmlVFSAccess(ZTWString name, ZTDatabaseConfigXMLHandler *handler, XmlVFSAccessLists *lists)
    : IZTXmlElement(name, handler, 1), m_lists(lists) {}

int32_t XmlVFSAccess::OnStart(ZTXmlAttributes &attributes) {
    attributes.GetValue("name", Newest(m_lists->name));
    attributes.GetValue("cache-path", Newest(m_lists->cachePath));
    attributes.GetValue("display-name", Newest(m_lists->displayName));
    return 0;
}

int32_t XmlVFSAccess::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!name.EqualsText(u"user"))
        return 0;
    auto *child = new (std::nothrow) XmlUser(name, static_cast<ZTDatabaseConfigXMLHandler *>(GetHandler()),
                                             &Newest(m_lists->userName), &Newest(m_lists->userPassword));
    if (!child)
        return ZTErr::ALLOCERR;
    return child->OnStart(attributes);
}
