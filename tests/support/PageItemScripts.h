// The values the page-item driver scripts of the interchange tests send: a grey colour, a
// gradient of it, a slug of a type. Both the host drivers and the aic round trip drive them, so
// that one script's calls compare with what another format reads back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InGradientData.h"
#include "ix/storage/IxStorageData.h"

namespace pageitemscripts {

// Grey: one component, 0.75, in colour space 6.
inline InColorData Color() {
    InColorData color;
    color.SetColorSpace(6);
    EXPECT_EQ(color.AddValue(0.75), 0);
    return color;
}

// One stop of the grey at 50 percent.
inline InGradientData Gradient() {
    InGradientData gradient;
    gradient.SetGradientType(1);
    EXPECT_EQ(gradient.GetLocations().Add(50.0), 0);
    EXPECT_EQ(gradient.GetColors().AddCopy(Color()), 0);
    return gradient;
}

// Six bytes; the stored form starts with the type.
inline IxStorageData Slug(int32_t type) {
    IxStorageData slug(type);
    EXPECT_EQ(slug.GetBuffer().SetSize(6), 0);
    const uint8_t bytes[] = {0, 0, 0, static_cast<uint8_t>(type), 1, 2};
    for (int i = 0; i < 6; ++i)
        slug.GetBuffer().GetData()[i] = bytes[i];
    return slug;
}

} // namespace pageitemscripts
