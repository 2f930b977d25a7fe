// The copy-text-box conversion of the edition that has it, run by the document update: a copy
// text box (component type 4) whose frame holds text of its own, with no component mark in its
// story, becomes a text component with box (type 1, komlf1i 1). Made at login, deleted at
// logout; it keeps nothing between runs.
#pragma once

#include <cstdint>

class DataModelFactory;
class IxUIDRef;
class IModuleApp;

class CopyTextBoxConverter {
public:
    // The factory is the one to use while the application has none (tests of the module).
    explicit CopyTextBoxConverter(IModuleApp *app, DataModelFactory *factory = nullptr)
        : m_app(app), m_factory(factory) {}
    CopyTextBoxConverter(const CopyTextBoxConverter &) = delete;
    CopyTextBoxConverter &operator=(const CopyTextBoxConverter &) = delete;

    IModuleApp *GetApp() const { return m_app; }

    // Converts every such component placed in the host document; the first error ends the run,
    // and the components converted before it stay converted.
    [[nodiscard]] int32_t Run(const IxUIDRef &document);

private:
    DataModelFactory *Factory() const;

    IModuleApp *m_app;           // not owned
    DataModelFactory *m_factory; // not owned
};
