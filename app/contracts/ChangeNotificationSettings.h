// Which changes of elements, articles, prices and attribute types the layout artist is told
// about, and the short texts that stand for them: six lists of (text, key), in this order. The
// change-notification module keeps the central settings; the settings record keeps the user's
// local selection of them. An empty object is a valid, empty selection.
#pragma once

#include "base/core/container/LBArray2.h"

#include <cstdint>

// The reads and the write of the settings: the change-notification module.
class ZTConfig;
class IModuleApp;
class ZTWConfig;

class ChangeNotificationSettings {
public:
    static constexpr int32_t kListCount = 6;
    // The lists: (display text, column index) of aez, pro, art and prs; (display text,
    // attribute-type key); (attribute-type name, attribute-type key).
    enum List : int32_t {
        kElementArticles = 0,
        kElements = 1,
        kArticles = 2,
        kPrices = 3,
        kAttributeTexts = 4,
        kAttributeNames = 5
    };

    ChangeNotificationSettings() = default;
    ChangeNotificationSettings(const ChangeNotificationSettings &) = delete;
    ChangeNotificationSettings &operator=(const ChangeNotificationSettings &) = delete;
    virtual ~ChangeNotificationSettings() = default;

    void Clear() {
        for (LBArray2 &list : m_lists)
            list.Clear();
    }
    // The six lists in order; stops at the first failure and returns it.
    [[nodiscard]] int32_t CopyFrom(const ChangeNotificationSettings &other) {
        if (&other == this)
            return 0;
        for (int32_t i = 0; i < kListCount; ++i)
            if (const int32_t rc = m_lists[i].CopyFrom(other.m_lists[i]); rc != 0)
                return rc;
        return 0;
    }
    // The reads and the write of the settings, in the change-notification module. The section
    // of the central configuration and of the INI.
    static constexpr const char *kSection = "ChangeNotification";
    // From the central section the caller has positioned on the root "VESK". The attribute types
    // are read only while logged in; the result is that of their load, else 0.
    [[nodiscard]] int32_t ReadCentral(ZTWConfig &section, IModuleApp *app);
    // Asks the central configuration for the root "VESK" and reads it; the first error.
    [[nodiscard]] int32_t ReadFromCentralConfig(IModuleApp *app);
    // The same from the INI's 8-bit texts; nothing with a null INI.
    [[nodiscard]] int32_t ReadIni(ZTConfig *ini, IModuleApp *app);
    // Every column key of the four tables (an unwatched one written empty, which the INI drops),
    // then the attribute types whose name is known; nothing with a null INI.
    [[nodiscard]] int32_t WriteIni(ZTConfig *ini) const;

    LBArray2 &Get(List list) { return m_lists[list]; }
    const LBArray2 &Get(List list) const { return m_lists[list]; }

private:
    LBArray2 m_lists[kListCount];
};
