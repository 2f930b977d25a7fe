// Gives one of the session's settings another value for the length of a test and puts back what
// it held: tests set the switches and limits that start-up, the configuration or a batch run set
// in the running system.
#pragma once

#include <atomic>

namespace testsupport {

template <class T> struct SettingValue {
    using Type = T;
    static T Load(const T &setting) { return setting; }
    static void Store(T &setting, const T &value) { setting = value; }
};

template <class T> struct SettingValue<std::atomic<T>> {
    using Type = T;
    static T Load(const std::atomic<T> &setting) { return setting.load(); }
    static void Store(std::atomic<T> &setting, const T &value) { setting.store(value); }
};

template <class T> class ScopedSetting {
public:
    using Value = typename SettingValue<T>::Type;

    // Keeps the value for the scope; the test sets it as it goes.
    explicit ScopedSetting(T &setting) : m_setting(setting), m_saved(SettingValue<T>::Load(setting)) {}
    // Sets it for the scope.
    ScopedSetting(T &setting, Value value) : ScopedSetting(setting) { Set(value); }
    ScopedSetting(const ScopedSetting &) = delete;
    ScopedSetting &operator=(const ScopedSetting &) = delete;
    ~ScopedSetting() { SettingValue<T>::Store(m_setting, m_saved); }

    void Set(Value value) { SettingValue<T>::Store(m_setting, value); }
    // What the setting held when the scope began.
    const Value &Saved() const { return m_saved; }

private:
    T &m_setting;
    Value m_saved;
};

template <class T> ScopedSetting(T &) -> ScopedSetting<T>;
template <class T, class V> ScopedSetting(T &, V) -> ScopedSetting<T>;

} // namespace testsupport
