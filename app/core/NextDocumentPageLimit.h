// The page limit of a database document: the page before the next document of its project
// (the document manager's PageBeforeNextDocument), so that a document never grows into the pages
// of the one after it; -1 when no document follows.
#pragma once

#include "app/core/DocumentPageLimit.h"

#include <cstdint>

class VeskLayoutApp;

class NextDocumentPageLimit : public DocumentPageLimit {
public:
    // The application is not owned; its session is asked at every read.
    explicit NextDocumentPageLimit(VeskLayoutApp *application) : m_application(application) {}

    // 0 and the limit (-1 when no document follows), the manager's error, or 0x70019 without a
    // session.
    [[nodiscard]] int32_t GetPageLimit(const dokKeyObj &document, int32_t &limit) override;

private:
    VeskLayoutApp *m_application;
};
