// The control calls of a stand-in database client library (a database file per test, options,
// injected errors, the statements it was sent), taken from the very library a back end loads:
// the loader hands out the same object for the same file, so both see one state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class StandinClient {
public:
    using CreateFn = int32_t (*)(const char *, const char *, const char *);
    using OptionFn = int32_t (*)(const char *, const char *);
    using InjectFn = int32_t (*)(const char *, const char *, int32_t);
    using ResetFn = void (*)();
    using CountFn = int32_t (*)();
    using StatementFn = const char *(*)(int32_t);

    // Loads the library at `path`; it stays loaded for the whole test run, as a back end keeps
    // it. A call the library lacks stays null.
    explicit StandinClient(const std::string &path);

    StandinClient(const StandinClient &) = delete;
    StandinClient &operator=(const StandinClient &) = delete;

    // Every statement sent since the last reset, the last one, and how often `text` was sent.
    std::vector<std::string> Statements() const;
    std::string Last() const;
    int Sent(const std::string &text) const;

    void *handle = nullptr;
    std::string loadError; // why the library did not load
    CreateFn create = nullptr;
    // (database, name as stored, password): the account's own password stored again at the
    // current hash count.
    CreateFn rehashPassword = nullptr;
    OptionFn option = nullptr;
    InjectFn inject = nullptr;
    ResetFn reset = nullptr;
    CountFn count = nullptr;
    StatementFn statement = nullptr;
};

} // namespace testsupport
