// What a PDF export is asked to do: the file (the path itself, Windows form), the host's export
// style by name (empty: the session's current settings), spreads or pages, the index range and
// whether an error is only recorded when the file was written all the same.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

class IxPdfExportSettings : public ZTWPath {
public:
    IxPdfExportSettings();
    IxPdfExportSettings(const IxPdfExportSettings &other);
    IxPdfExportSettings &operator=(const IxPdfExportSettings &other);
    ~IxPdfExportSettings() override;

    const ZTWString &GetStyleName() const { return m_styleName; }
    void SetStyleName(const ZTWString &name) { m_styleName = name; }
    // Nonzero: spreads; zero: pages.
    int32_t GetSpreads() const { return m_spreads; }
    void SetSpreads(int32_t spreads) { m_spreads = spreads; }
    // The first and last spread or page exported, 0-based, both included.
    int32_t GetFirst() const { return m_first; }
    void SetFirst(int32_t first) { m_first = first; }
    int32_t GetLast() const { return m_last; }
    void SetLast(int32_t last) { m_last = last; }
    int32_t GetTolerateErrors() const { return m_tolerateErrors; }
    void SetTolerateErrors(int32_t tolerate) { m_tolerateErrors = tolerate; }

private:
    ZTWString m_styleName;
    int32_t m_spreads = 1;
    int32_t m_first = 0;
    int32_t m_last = 9999;
    int32_t m_tolerateErrors = 0;
};
