// The engine on a copy of the demo database with the stand-in file server: the app's texts,
// error handler and stores wired in, the log under the test's own folder. App has the factory,
// errors and files members; Automat is the engine a test runs.
#pragma once

#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "tests/support/DemoSession.h"
#include "tests/support/FileServerSession.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace automattest {

template <class App, class Automat>
class AutomatFileServerTest : public fileserversession::FileServerSession<demosession::EditorSession> {
protected:
    void SetUp() override {
        FileServerSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        errors = std::make_unique<AppErrHand>(&texts);
        app.factory = factory;
        app.errors = errors.get();
        app.files = &files;
        data.emplace("XDG_DATA_HOME", m_dir + "/data");
        automat = std::make_unique<Automat>();
        automat->SetApp(&app);
    }
    void TearDown() override {
        automat.reset();
        errors.reset();
        FileServerSession::TearDown();
    }

    AppTxtHand texts;
    std::unique_ptr<AppErrHand> errors;
    std::optional<testsupport::ScopedEnv> data;
    App app;
    std::unique_ptr<Automat> automat;
};

} // namespace automattest
