#include "base/core/misc/ZTHostQuery.h"

namespace {

ZTHostQuery *g_host = nullptr;

} // namespace

ZTHostQuery::~ZTHostQuery() {
    if (g_host == this)
        g_host = nullptr;
}

void ZTHostQuery::Register(ZTHostQuery *host) {
    g_host = host;
}

ZTHostQuery *ZTHostQuery::Get() {
    return g_host;
}
