/*
 * Copies the settings member by member beside the path in the base class. A field added later has
 * to go into both copy operations: the constructor would otherwise leave its default, the
 * assignment its old value.
 */
#include "ix/core/IxPdfExportSettings.h"

IxPdfExportSettings::IxPdfExportSettings() : ZTWPath(PLATFORM_PATH_TYPE) {}

IxPdfExportSettings::IxPdfExportSettings(const IxPdfExportSettings &other)
    : ZTWPath(other), m_styleName(other.m_styleName), m_spreads(other.m_spreads), m_first(other.m_first),
      m_last(other.m_last), m_tolerateErrors(other.m_tolerateErrors) {}

IxPdfExportSettings &IxPdfExportSettings::operator=(const IxPdfExportSettings &other) {
    if (this == &other)
        return *this;
    ZTWPath::operator=(other);
    m_styleName = other.m_styleName;
    m_spreads = other.m_spreads;
    m_first = other.m_first;
    m_last = other.m_last;
    m_tolerateErrors = other.m_tolerateErrors;
    return *this;
}

IxPdfExportSettings::~IxPdfExportSettings() = default;
