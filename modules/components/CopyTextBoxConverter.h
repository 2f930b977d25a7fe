// The copy-text-box conversion of the edition that has it, run by the document update: made at
// login, deleted at logout; its only member is the application.
#pragma once

class VeskLayoutAppImpl;

class CopyTextBoxConverter {
public:
    explicit CopyTextBoxConverter(VeskLayoutAppImpl *app) : m_app(app) {}
    CopyTextBoxConverter(const CopyTextBoxConverter &) = delete;
    CopyTextBoxConverter &operator=(const CopyTextBoxConverter &) = delete;

    VeskLayoutAppImpl *GetApp() const { return m_app; }

private:
    VeskLayoutAppImpl *m_app; // not owned
};
