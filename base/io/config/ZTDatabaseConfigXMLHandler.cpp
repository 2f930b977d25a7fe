// The irregular parts of the database configuration reader; the rest is generated from
// ZTDatabaseConfigXMLHandler.xmlelements.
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

namespace {

// Scrambled texts are 40 characters long.
constexpr int32_t kScrambledLength = 40;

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
