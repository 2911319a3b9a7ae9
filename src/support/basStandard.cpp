/*
 * Gives DPI scale factors and twip conversions from an installable DPI source, plus the version
 * text. The X and Y rates are cached in file statics, worked out on first use and reset when a
 * source is installed. Without a source the DPI is 96, so the rates are 1 and a pixel is 15 twips.
 * The twip conversions ask the source on every call instead of using the cache.
 */
#include "support/basStandard.h"

#include "VersionInfo.h"
#include "support/NumberText.h"

namespace kujimate {
namespace {
LogicalDpiSource g_dpiSource;
float g_rateX = 0.0f;
float g_rateY = 0.0f;

// An empty source counts as 96 dpi.
float Dpi(bool horizontal) { return g_dpiSource ? static_cast<float>(g_dpiSource(horizontal)) : 96.0f; }
// 1440 twips to the inch.
float TwipsPerPixel(bool horizontal) { return 1440.0f / Dpi(horizontal); }
}  // namespace

void SetLogicalDpiSource(LogicalDpiSource source) {
    g_dpiSource = std::move(source);
    // Clearing the rates makes the next GetDpiRateX or GetDpiRateY ask the new source.
    g_rateX = g_rateY = 0.0f;
}
const LogicalDpiSource& GetLogicalDpiSource() { return g_dpiSource; }

float GetDpiRateX() {
    // 0 marks "not yet worked out". Example: a source reporting 144 dpi gives 1.5, so
    // DpiPixelX(10) is 15.
    if (g_rateX == 0.0f) g_rateX = Dpi(true) / 96.0f;
    return g_rateX;
}
float GetDpiRateY() {
    if (g_rateY == 0.0f) g_rateY = Dpi(false) / 96.0f;
    return g_rateY;
}
float DpiPixelX(int n) { return static_cast<float>(n) * GetDpiRateX(); }
float DpiPixelY(int n) { return static_cast<float>(n) * GetDpiRateY(); }
// At 96 dpi a pixel is 1440 / 96 = 15 twips, so PixelToTwipsX(2) is 30 and TwipsToPixelX(150) is
// 10.
float PixelToTwipsX(int n) { return static_cast<float>(n) * TwipsPerPixel(true); }
float PixelToTwipsY(int n) { return static_cast<float>(n) * TwipsPerPixel(false); }
float TwipsToPixelX(int n) { return static_cast<float>(n) / TwipsPerPixel(true); }
float TwipsToPixelY(int n) { return static_cast<float>(n) / TwipsPerPixel(false); }

std::string FormatVersion(int major, int minor, int revision) {
    // Example: (1, 5, 0) gives "1.05" and (1, 5, 12) gives "1.05.12". The revision is added only
    // when it is above 0.
    std::string s = std::to_string(major) + "." + FormatNumber(static_cast<int64_t>(minor), "00");
    if (revision > 0) s += "." + std::to_string(revision);
    return s;
}

std::string GetVersionString() { return FormatVersion(version::Major, version::Minor, version::Revision); }

std::string GetLegalNotice() { return "Copyright (C) 2026 Kasumiworks. All rights reserved."; }

}  // namespace kujimate
