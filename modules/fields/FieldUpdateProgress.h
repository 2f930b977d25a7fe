// The progress an update of many stories reports: started once with its text, told before each
// story how far it is, ended once. The caller owns it; the update only calls it.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <string>

class FieldUpdateProgress {
public:
    virtual ~FieldUpdateProgress() = default;
    virtual void Start(const ZTWString &text) = 0;
    virtual void Step(int32_t percent, const ZTWString &text) = 0;
    virtual void End() = 0;
};

// The application's progress display as the update's progress: one level begun and ended around
// the update, each story's text and percent shown on it.
class NotifiedFieldUpdateProgress : public FieldUpdateProgress {
public:
    explicit NotifiedFieldUpdateProgress(ZTNotify &notify) : m_notify(notify) {}
    void Start(const ZTWString &) override { m_notify.Begin(0); }
    void Step(int32_t percent, const ZTWString &text) override {
        // The texts are plain ASCII; the display takes narrow text.
        const std::string narrow(text.GetText(), text.GetText() + text.GetLength());
        ZTDiscard(m_notify.Notify(narrow.c_str(), static_cast<int16_t>(percent)),
                  "the placeholder update is not cancelled from its progress");
    }
    void End() override { m_notify.End(); }

private:
    ZTNotify &m_notify;
};
