#pragma once

#include <QColor>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

// Whether a palette is a dark one: its window colour is darker than middle grey. Where the
// design gives a fixed colour for the light desktop, a dark desktop gets the palette's own.
inline bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

// WCAG's relative luminance of a colour, 0 (black) to 1 (white).
inline double relativeLuminance(const QColor &colour)
{
    // The linear light of each 8-bit channel value, worked out once: tiles ask for it on every
    // repaint.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            table[i] = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear[rgb.red()] + 0.7152 * linear[rgb.green()] + 0.0722 * linear[rgb.blue()];
}

// WCAG's contrast ratio of two colours, 1 to 21; text wants at least 4.5.
inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black (WindowText) or white (BrightText) text, whichever stands out more on a fill of colour.
// Black wins where (L + 0.05) / 0.05 >= 1.05 / (L + 0.05), that is from L = sqrt(0.0525) - 0.05 on.
inline QPalette::ColorRole readableTextRole(const QColor &colour)
{
    constexpr double EvenLuminance = 0.179128784747792;
    return relativeLuminance(colour) >= EvenLuminance ? QPalette::WindowText : QPalette::BrightText;
}

// colour, made darker or lighter (away from the backgrounds) until it reaches minimum contrast
// against every one of backgrounds; its hue is kept. A colour that reads already is returned
// as it is.
inline QColor readableOn(const QColor &colour, std::initializer_list<QColor> backgrounds, double minimum = 4.5)
{
    const auto worst = [&backgrounds](const QColor &c) {
        double ratio = 21;
        for (const QColor &background : backgrounds)
            ratio = std::min(ratio, contrastRatio(c, background));
        return ratio;
    };
    if (worst(colour) >= minimum)
        return colour;
    double darkest = 1;
    for (const QColor &background : backgrounds)
        darkest = std::min(darkest, relativeLuminance(background));
    // Towards black on light backgrounds, towards white on dark ones.
    const bool darken = darkest >= 0.179128784747792;
    const QColor hsl = colour.toHsl();
    QColor best = darken ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 1; step <= 20; ++step) {
        const double lightness =
            darken ? hsl.lightnessF() * (1 - step / 20.0) : hsl.lightnessF() + (1 - hsl.lightnessF()) * step / 20.0;
        const QColor tried = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness).toRgb();
        if (worst(tried) >= minimum) {
            best = tried;
            break;
        }
    }
    return best;
}

// The usual dark palette for the Fusion style, as dark desktops set it: what the screenshot tool
// and the contrast test render the program with to see it as such a desktop shows it.
inline QPalette darkFusionPalette()
{
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2A, 0x2A, 0x2A);
    const QColor disabledText(0x7F, 0x7F, 0x7F);
    const QColor highlight(0x2A, 0x82, 0xDA);
    QPalette dark;
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Light, QColor(0x5A, 0x5A, 0x5A));
    dark.setColor(QPalette::Midlight, QColor(0x48, 0x48, 0x48));
    dark.setColor(QPalette::Mid, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Dark, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Link, QColor(0x5E, 0xA8, 0xFF));
    dark.setColor(QPalette::LinkVisited, QColor(0xC0, 0x90, 0xFF));
    dark.setColor(QPalette::Highlight, highlight);
    dark.setColor(QPalette::HighlightedText, Qt::white);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        dark.setColor(QPalette::Disabled, role, disabledText);
    dark.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    return dark;
}
