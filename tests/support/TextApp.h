#pragma once

#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTTextHandler.h"

#include <gtest/gtest.h>

namespace testsupport {

// An application that answers the factory and the loaded texts.
class TextApp : public VeskLayoutAppImpl {
public:
    explicit TextApp(DataModelFactory *factory) : m_factory(factory) { EXPECT_EQ(m_texts.LoadTextResources(), 0); }
    DataModelFactory *GetDataModelFactory() override { return m_factory; }
    AppTxtHand *GetTextHandler() override { return &m_texts; }

private:
    DataModelFactory *m_factory;
    AppTxtHand m_texts;
};

// The same, also the texts the whole process looks up while it lives.
class GlobalTextApp : public TextApp {
public:
    explicit GlobalTextApp(DataModelFactory *factory) : TextApp(factory) { ZTSetApplicationTextHandler(GetTextHandler()); }
    ~GlobalTextApp() override { ZTSetApplicationTextHandler(nullptr); }
};

} // namespace testsupport
