#include "platform/sys/Clipboard.h"

#include <cstring>
#include <dlfcn.h>
#include <mutex>

namespace {

struct ClipboardStore {
    std::mutex lock;
    std::string text;
    // What the clipboard held when it was opened: a refused text puts it back at the close, so
    // that an emptied clipboard is not left behind by a copy that failed.
    std::string before;
    bool refused = false;
    bool open = false;
    bool failOpen = false;
    bool failSet = false;
};

} // namespace

// The one store of the process: every copy of this layer (the host's and a plug-in's) finds the
// executable's entry point first, so what the plug-in copies the host reads back.
extern "C" __attribute__((visibility("default"))) void *VeskClipboardStore() {
    static ClipboardStore store;
    return &store;
}

namespace {

ClipboardStore &Store() {
    static ClipboardStore *const store = [] {
        using Entry = void *(*)();
        auto entry = reinterpret_cast<Entry>(dlsym(RTLD_DEFAULT, "VeskClipboardStore"));
        return static_cast<ClipboardStore *>(entry ? entry() : VeskClipboardStore());
    }();
    return *store;
}

} // namespace

namespace psys {

bool OpenClipboard() {
    ClipboardStore &store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    if (store.failOpen) {
        store.failOpen = false;
        return false;
    }
    if (store.open)
        return false;
    store.open = true;
    store.before = store.text;
    store.refused = false;
    return true;
}

bool EmptyClipboard() {
    ClipboardStore &store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    if (!store.open)
        return false;
    store.text.clear();
    return true;
}

bool SetClipboardText(const std::string &text) {
    ClipboardStore &store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    if (!store.open)
        return false;
    if (store.failSet) {
        store.failSet = false;
        store.refused = true;
        return false;
    }
    store.text.assign(text.c_str(), std::strlen(text.c_str()));
    return true;
}

void CloseClipboard() {
    ClipboardStore &store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    if (store.open && store.refused)
        store.text = store.before;
    store.open = false;
    store.refused = false;
}

std::string ClipboardText() {
    ClipboardStore &store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    return store.text;
}

void FailNextClipboardOpen() {
    ClipboardStore &store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    store.failOpen = true;
}

void FailNextClipboardSet() {
    ClipboardStore &store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    store.failSet = true;
}

void ResetClipboard() {
    ClipboardStore &store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    store.text.clear();
    store.open = false;
    store.failOpen = store.failSet = false;
}

} // namespace psys
