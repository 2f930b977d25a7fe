// What the tests of the mobile files share: local times in Europe/Berlin, small model nodes, and
// the bytes of a written file.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/mobile/VeskMobileAsset.h"
#include "datamodel/mobile/VeskMobileProperty.h"
#include "tests/support/PinnedTimeZone.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <string>

namespace mobiletest {

// The declaration every mobile file starts with, and its line feed.
inline const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Pins the time zone for one test: UTC+1, and UTC+2 from the last Sunday of March to the last
// Sunday of October.
class BerlinTime : public testsupport::PinnedTimeZone {
public:
    BerlinTime() : PinnedTimeZone("Europe/Berlin") {}
};

// A local date and time; month 1-12.
inline ZTDatum Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    ZTDatum d;
    EXPECT_EQ(d.SetFromTm(year - 1900, month - 1, day, hour, minute, second), 0);
    return d;
}

inline VeskMobileAsset Asset(int32_t uid, const char16_t *url, int32_t thumbnail, int32_t background) {
    VeskMobileAsset a;
    a.nUID = uid;
    a.bldkeyi = uid;
    a.bldfilc = url;
    a.bThumbnail = thumbnail;
    a.bBackground = background;
    return a;
}

inline VeskMobileProperty Property(const char16_t *name, const char16_t *value) {
    VeskMobileProperty p;
    p.name = name;
    p.value = value;
    return p;
}

// A file in a temporary folder, as the system names it, and its bytes once written.
struct OutputFile {
    testsupport::TempFolder folder{"mobile-writer"};
    std::string name = "out.xml";
    ZTWPath Path() const { return testsupport::PathOf(folder.Local(name)); }
    std::string Bytes() const { return folder.Read(name); }
};

// The bytes one of the mobile file writers writes for the model; the write must succeed.
template <class Model> std::string WrittenBy(int32_t (*write)(const Model &, const ZTWPath &), const Model &model) {
    OutputFile file;
    EXPECT_EQ(write(model, file.Path()), 0);
    return file.Bytes();
}

} // namespace mobiletest
