#include "tests/support/StandinClient.h"

#include <dlfcn.h>

namespace testsupport {

namespace {

template <class Fn> Fn Lookup(void *handle, const char *name) {
    return reinterpret_cast<Fn>(dlsym(handle, name));
}

} // namespace

StandinClient::StandinClient(const std::string &path) {
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = dlerror();
        loadError = why ? why : path;
        return;
    }
    create = Lookup<CreateFn>(handle, "VeskStandinCreateDatabase");
    rehashPassword = Lookup<CreateFn>(handle, "VeskStandinRehashPassword");
    option = Lookup<OptionFn>(handle, "VeskStandinSetOption");
    inject = Lookup<InjectFn>(handle, "VeskStandinInjectError");
    reset = Lookup<ResetFn>(handle, "VeskStandinReset");
    count = Lookup<CountFn>(handle, "VeskStandinStatementCount");
    statement = Lookup<StatementFn>(handle, "VeskStandinStatement");
}

std::vector<std::string> StandinClient::Statements() const {
    std::vector<std::string> out;
    if (!count || !statement)
        return out;
    for (int32_t i = 0; i < count(); ++i)
        out.emplace_back(statement(i));
    return out;
}

std::string StandinClient::Last() const {
    const int32_t n = count ? count() : 0;
    return n > 0 && statement ? statement(n - 1) : "";
}

int StandinClient::Sent(const std::string &text) const {
    int n = 0;
    for (const std::string &s : Statements())
        n += s == text;
    return n;
}

} // namespace testsupport
