/*
 * Checks version text formatting, the "1"/"0" boolean text convention, and the DPI scaling
 * helpers, which read the display through the Services hooks.
 */
#include <gtest/gtest.h>

#include "shell/Services.h"
#include "support/basStandard.h"
#include "support/clsStringConvert.h"

using namespace kujimate;

TEST(VersionText, MinorHasTwoDigitsAndRevisionOnlyAboveZero) {
    EXPECT_EQ(FormatVersion(1, 5, 0), "1.05");
    EXPECT_EQ(FormatVersion(1, 5, 12), "1.05.12");
    EXPECT_EQ(FormatVersion(1, 0, 0), "1.00");
    EXPECT_EQ(FormatVersion(2, 10, 1), "2.10.1");
    // The built version string never ends in a dot, so no empty revision part is appended.
    EXPECT_EQ(GetVersionString().back() == '.', false);
}

TEST(BooleanText, OnlyOneIsTrue) {
    clsStringConvert c;
    EXPECT_EQ(c.BooleanToString(true), "1");
    EXPECT_EQ(c.BooleanToString(false), "0");
    EXPECT_TRUE(c.StringToBoolean("1"));
    for (const char* s : {"0", "-1", "True", "", " 1"}) EXPECT_FALSE(c.StringToBoolean(s)) << s;
}

TEST(DisplayScaling, FactorsComeFromTheDisplayOnceAndNeverScaleTwice) {
    {
        // Against a 96 DPI base, 120 DPI across and 144 down give 1.25 and 1.5. 70 px × 1.25 is
        // 87.5, and 1440 twips per inch at 120 DPI is 12 twips per pixel.
        const Services services({.logicalDpi = [](bool h) { return h ? 120.0 : 144.0; }});
        EXPECT_FLOAT_EQ(GetDpiRateX(), 1.25f);
        EXPECT_FLOAT_EQ(GetDpiRateY(), 1.5f);
        EXPECT_FLOAT_EQ(DpiPixelX(70), 87.5f);
        EXPECT_FLOAT_EQ(PixelToTwipsX(10), 120.0f);
    }
    // Once services leaves scope the rates fall back to 96 DPI: a rate of 1.0, 15 twips per pixel
    // and 1440 twips to 96 px.
    EXPECT_FLOAT_EQ(GetDpiRateX(), 1.0f);
    EXPECT_FLOAT_EQ(PixelToTwipsY(1), 15.0f);
    EXPECT_FLOAT_EQ(TwipsToPixelX(1440), 96.0f);
}
