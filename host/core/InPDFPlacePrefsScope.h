// Keeps the session's PDF place preferences for the length of one placement: what was saved is
// set back on destruction when the owner set the restore flag after changing them.
#pragma once

#include <cstdint>

#include "host/values/scheme/InPDFPlacePrefs.h"

class InPDFPlacePrefsScope {
public:
    // A non-zero flag saves the current preferences at once.
    explicit InPDFPlacePrefsScope(int16_t save);
    ~InPDFPlacePrefsScope();
    InPDFPlacePrefsScope(const InPDFPlacePrefsScope &) = delete;
    InPDFPlacePrefsScope &operator=(const InPDFPlacePrefsScope &) = delete;

    // Saves the current preferences and sets the saved flag.
    void Save();
    const InPDFPlacePrefs &GetSaved() const { return m_saved; }
    void SetRestore(int16_t restore) { m_restore = restore; }
    int16_t GetRestore() const { return m_restore; }
    int16_t IsSaved() const { return m_isSaved; }

private:
    int16_t m_restore = 0;
    int16_t m_isSaved = 0;
    InPDFPlacePrefs m_saved;
};
