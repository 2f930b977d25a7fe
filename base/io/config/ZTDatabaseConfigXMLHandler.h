// Reader of the database configuration documents "vesk-db-config.xml" (fetched from the
// configuration server) and "vesk-user-config.xml" (the user's own):
//   <vesk-db-config version="1">
//     <datasource type="T" name="N" version="V">
//       <service url=".."/> <auth url=".." sso=".."/> <user name=".." password="scrambled"/>
//       <db-access type="oci" name="A" driver=".." url=".." display-name=".." client-visible="true">
//         <auth .../> <user .../>
//       </db-access>
//       <vfs-access name=".." cache-path=".." display-name=".."> <user .../> </vfs-access>
//     </datasource>
//   </vesk-db-config>
// Every pair of a database access and a file-store access of a data source becomes one
// configuration of the target list. An access's own user and authorization take precedence over
// the data source's. Documents of a format version above 1 are ignored.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/IZTXmlElement.h"
#include "base/io/xml/ZTXmlEleParserHandler.h"

#include <cstdint>

class ZTDatabaseConfig;

class ZTDatabaseConfigXMLHandler : public ZTXmlEleParserHandler {
public:
    // The list is not owned; without one the document is read and nothing is kept.
    explicit ZTDatabaseConfigXMLHandler(ZTDatabaseConfig *target);

    using ZTXmlEleParserHandler::StartElement;
    // Creates the root element for "vesk-db-config"; any other root is unknown (0x700B8).
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override;

    // Reads "zentavia\<file name>" of the user's roaming application data folder into the list
    // and numbers the list's configurations again in order. 0, the folder's error, or the parse's
    // error (a missing file leaves the list unchanged).
    int32_t Load(const ZTWString &fileName);

    ZTDatabaseConfig *GetTarget() const { return m_target; }

private:
    ZTDatabaseConfig *m_target;
};

// The elements of the format. Each is created by its parent and deleted at its end tag; unknown
// children are skipped silently.

class XmlDatabaseConfig : public IZTXmlElement {
public:
    XmlDatabaseConfig(ZTWString name, ZTDatabaseConfigXMLHandler *handler, ZTDatabaseConfig *target);
    // Reads "version" (a missing one counts as 0).
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    // "datasource", unless the version is above 1.
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    int32_t GetVersion() const { return m_version; }

private:
    ZTDatabaseConfig *m_target;
    int32_t m_version = 1;
};

// The database accesses of a data source, one entry per db-access in document order.
struct XmlDBAccessLists {
    ZTWStrArr type, name, driver, url, userName, userPassword, authUrl, sso, displayName, clientVisible;

    // Appends an empty entry to every list: all of them or none (0x70019).
    int32_t AppendEntry();
    int32_t GetCount() const { return type.GetCount(); }
};

// The file-store accesses of a data source, one entry per vfs-access in document order.
struct XmlVFSAccessLists {
    ZTWStrArr name, cachePath, userName, userPassword, displayName;

    int32_t AppendEntry();
    int32_t GetCount() const { return name.GetCount(); }
};

class XmlDataSource : public IZTXmlElement {
public:
    XmlDataSource(ZTWString name, ZTDatabaseConfigXMLHandler *handler, ZTDatabaseConfig *target);
    // Reads "type", "name" and "version".
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    // "service", "auth", "user", "db-access" and "vfs-access".
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    // Builds one configuration per pair of a visible database access and a file-store access.
    int32_t OnEnd() override;

private:
    // The configuration name of the pair: the access's display name, or the non-empty texts of
    // the source's type, name and version and the access's name joined by "/"; then ", " and the
    // store's display name.
    ZTWString PairName(int32_t db, int32_t vfs) const;
    int32_t FillPair(int32_t db, int32_t vfs);

    ZTDatabaseConfig *m_target;
    ZTWString m_type, m_name, m_version, m_serviceUrl;
    ZTWString m_userName, m_userPassword, m_authUrl, m_sso;
    XmlDBAccessLists m_db;
    XmlVFSAccessLists m_vfs;
};

class XmlService : public IZTXmlElement {
public:
    XmlService(ZTWString name, ZTDatabaseConfigXMLHandler *handler, ZTWString *url);
    // Reads "url".
    int32_t OnStart(ZTXmlAttributes &attributes) override;

    // Children are skipped.
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    ZTWString *m_url;
};

class XmlAuth : public IZTXmlElement {
public:
    XmlAuth(ZTWString name, ZTDatabaseConfigXMLHandler *handler, ZTWString *url, ZTWString *sso);
    // Reads "url" and "sso".
    int32_t OnStart(ZTXmlAttributes &attributes) override;

    // Children are skipped.
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    ZTWString *m_url;
    ZTWString *m_sso;
};

class XmlUser : public IZTXmlElement {
public:
    XmlUser(ZTWString name, ZTDatabaseConfigXMLHandler *handler, ZTWString *userName, ZTWString *password);
    // Reads "name" and the scrambled "password"; a password that does not decode is returned
    // as the error and nothing of the element is stored. A missing or empty password attribute
    // is the empty password.
    int32_t OnStart(ZTXmlAttributes &attributes) override;

    // Children are skipped.
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    ZTWString *m_userName;
    ZTWString *m_password;
};

class XmlDBAccess : public IZTXmlElement {
public:
    // Fills the newest entry of the lists.
    XmlDBAccess(ZTWString name, ZTDatabaseConfigXMLHandler *handler, XmlDBAccessLists *lists);
    // Reads the access's attributes; the type "rdb" (exact letters) becomes "HTTP".
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    // The access's own "auth" and "user".
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    XmlDBAccessLists *m_lists;
};

class XmlVFSAccess : public IZTXmlElement {
public:
    // Fills the newest entry of the lists.
    XmlVFSAccess(ZTWString name, ZTDatabaseConfigXMLHandler *handler, XmlVFSAccessLists *lists);
    // Reads "name", "cache-path" and "display-name".
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    // The store's own "user".
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    XmlVFSAccessLists *m_lists;
};
