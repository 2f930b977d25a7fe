// The page limits of database documents, kept in the central configuration: section "VESK",
// group "PageLimit", one entry per catalogue document named by its document key in decimal,
// whose value is the highest page number the document may reach. A document without an entry
// has no limit. The server's databases hold no such column, so keeping the limit there leaves
// their tables and every other client as they are.
#pragma once

#include "app/core/DocumentPageLimit.h"

#include <cstdint>

class VeskLayoutApp;
class ZTWString;

class CentralConfigPageLimit : public DocumentPageLimit {
public:
    static constexpr const char *kGroup = "PageLimit";

    // The application is not owned; its session is asked at every read.
    explicit CentralConfigPageLimit(VeskLayoutApp *application) : m_application(application) {}

    // 0 and the limit (-1 when no entry names the document); the central configuration's error,
    // 0x70022 for a value that is no whole number, or 0x70019 without a session.
    [[nodiscard]] int32_t GetPageLimit(const dokKeyObj &document, int32_t &limit) override;

    // An entry's text as a limit: a whole number of at most nine digits, or -1; else 0x70022.
    [[nodiscard]] static int32_t ParseLimit(const ZTWString &text, int32_t &limit);

private:
    VeskLayoutApp *m_application;
};
