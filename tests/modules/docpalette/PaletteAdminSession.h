// The administrator on a copy of the demo with the palette types in work and further rows of the
// test's own, the rights loaded and the dialogs' application on the session.
#pragma once

#include "datamodel/bnuData.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/PaletteDemoRows.h"

#include <gtest/gtest.h>

#include <string>

class PaletteAdminSession : public demosession::DemoSession {
protected:
    // In place of DemoSession::SetUp; the caller stops on a fatal failure.
    void StartAdminSession(const std::string &rows) {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        Sql(std::string(palettedemo::kTypesInWork) + rows);
        ASSERT_EQ(LoginWith("demo", "ADMIN", "Admin-Pass1"), 0) << log.All();
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"ADMIN"))), 0) << log.All();
        ui.app.factory = &factory;
    }
    uidialoghost::AppDialogHost ui;
};
