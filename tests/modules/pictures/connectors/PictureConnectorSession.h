// The standard picture connector on a copy of the demo database, logged in as the demo editor,
// with a picture interface of the test's own: its log is the session's recorder, its INI a file
// in the test's folder, and its texts the few the connector asks for.
#pragma once

#include "base/core/misc/ConfigW.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace picturetest {

// The demo's images.
constexpr int32_t kKettle = 16100001;  // red, high-resolution version 2 (blue version 1 kept)
constexpr int32_t kTeapot = 16100002;  // TIFF of a type placed in high resolution
constexpr int32_t kNoFiles = 16100003; // a row whose files the store does not hold
constexpr int32_t kDeleted = 16100004; // blddels 1
constexpr int32_t kMissing = 16100099; // no row at all

class FakePicIfc : public ZTPicIfc {
public:
    FakePicIfc(SubErrHand *log, const std::string &ini) : m_log(log), m_ini(ini.c_str()) {}

    ZTWString &GetText(ZTWString &out, int32_t code) override {
        const auto own = texts.find(code);
        out = own != texts.end()                      ? ZTWString(own->second.c_str())
              : code == ZentPictCon2::kAssetTypeText ? ZTWString(u"Asset type")
                                                     : ZTWString();
        return out;
    }
    SubErrHand *GetErrorHandler() override { return m_log; }
    bool IsTraceOn() override { return trace; }
    SQLAccess *GetSQLAccess() override { return access; }
    ZTWString &GetUserName(ZTWString &out) override {
        out = ZTWString(u"EDITOR");
        return out;
    }
    ZTWString &GetPassword(ZTWString &out) override {
        out.Empty();
        return out;
    }
    ConfigW *GetIniConfig() override { return &m_ini; }

    bool trace = false;
    // The login's SQL access when a test hands it over.
    SQLAccess *access = nullptr;
    // Texts a test gives by code.
    std::map<int32_t, std::u16string> texts;

private:
    SubErrHand *m_log;
    ConfigW m_ini;
};

class ConnectorSession : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        pictures = std::make_unique<FakePicIfc>(&log, m_dir + "/layout.ini");
    }
    void TearDown() override {
        connector.reset();
        pictures.reset();
        EditorSession::TearDown();
    }

    // A new connector configured from the central configuration's "VESK" section.
    int32_t MakeConnector() {
        connector.reset();
        connector =
            std::make_unique<ZentPictCon2>(pictures.get(), factory, ZTWString(u"6.0"), ZTWPath(), ZTWString(), nullptr,
                                           ZTWPath());
        ZTWConfig *central = nullptr;
        const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
        return rc != 0 ? rc : connector->Configure(central);
    }
    // A new login on the same copy, so that the central configuration is read afresh.
    // Through the stand-in Sybase client, whose statements a test can read back.
    int32_t LoginAgain(bool sybase = false) {
        connector.reset();
        delete factory;
        factory = new DataModelFactory;
        const int32_t rc = factory->CreateManagers(ZTWString(u"VESK CS"));
        if (rc != 0)
            return rc;
        if (!sybase)
            return LoginWith("demo", "EDITOR", "Editor-Pass2");
        if (!m_haveSybase)
            AddConfiguration("sybase", demosession::BackEnd::Sybase);
        m_haveSybase = true;
        return LoginWith("sybase", "EDITOR", "Editor-Pass2");
    }
    // A central setting of the copy; read at the next login's configuration.
    void SetCentral(const char *section, const char *key, const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = '") + section + "' AND cnftagc = '" +
            key + "'");
        if (value)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") + section +
                "', '" + key + "', '" + value + "')");
    }

    std::unique_ptr<FakePicIfc> pictures;
    std::unique_ptr<ZentPictCon2> connector;

private:
    bool m_haveSybase = false;
};

} // namespace picturetest
