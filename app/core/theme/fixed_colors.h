#pragma once

// Colours that are the same in the light and the dark theme.

#include <QColor>
#include <array>

namespace orvane::app::fixed {

inline constexpr QRgb accent = 0xFF19D3A2; // seed and primary colour; selection, success
inline constexpr QRgb sky = 0xFF0EA5E9;    // secondary accent, size bars
inline constexpr QRgb mint = 0xFF5EF2C6;   // highlights, slider thumb, success icon
inline constexpr QRgb violet = 0xFF8B7CF6;
inline constexpr QRgb amber = 0xFFFFB454;
inline constexpr QRgb danger = 0xFFFF5C7A; // errors and destructive actions
inline constexpr QRgb ink = 0xFF06101B;    // text and icons drawn on accent fills
inline constexpr QRgb redStart = 0xFFFF7A93;

// Top-left to bottom-right.
inline constexpr std::array<QRgb, 3> accentGradient{mint, accent, sky};
inline constexpr std::array<QRgb, 2> redGradient{redStart, danger};

// Junk categories and treemap tiles take entry i mod 14.
inline constexpr std::array<QRgb, 14> categoryPalette{
    0xFF19D3A2, 0xFF0EA5E9, 0xFF8B7CF6, 0xFFFFB454, 0xFFFF5C7A, 0xFF34D399, 0xFF60A5FA,
    0xFFF472B6, 0xFFFBBF24, 0xFFA78BFA, 0xFF2DD4BF, 0xFFFB923C, 0xFF93C5FD, 0xFFC084FC,
};

inline QColor color(QRgb value) {
    return QColor::fromRgba(value);
}

inline QColor withAlpha(QRgb value, double alpha) {
    QColor c = QColor::fromRgba(value);
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

} // namespace orvane::app::fixed
