// Plain image URLs as the Dunka edition's image connector gives them: "GET /dunka/<name>"
// answers the file <store>/dunka/<name>; a name below "error500/" answers an error page with
// status 500.
#pragma once

#include "platform/server/standin/StandinHttp.h"

#include <string>

namespace pstand {

class DunkaImages {
public:
    explicit DunkaImages(std::string store) : m_store(std::move(store)) {}

    bool Handles(const Request &r) const;
    Response Handle(const Request &r) const;

private:
    std::string m_store;
};

} // namespace pstand
