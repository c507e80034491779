#pragma once

#include "core/store/elementdata.h"

#include <QList>
#include <QString>

// A temperature typed by the user: "310", "310 K", "310K", "37 °C", "37 C", "98.6 F", "-40 °C".
// Kelvin is the default unit; "C" and "F" (either case, with or without "°", or the single
// characters "℃" and "℉") name Celsius and Fahrenheit, "K" or "°K" kelvin. Blanks (spaces, tabs)
// may stand between number and unit and around the whole text. The number has an optional sign
// ("+", "-" or the minus sign U+2212), digits and an optional fraction after "." or ",". A comma
// followed by exactly three digits after one to three others ("1,000") could group thousands as
// well as mark the fraction: it is refused with a message that names both readings.
struct TemperatureText
{
    // The lowest and highest temperature of the temperature slider.
    static constexpr int MinimumKelvin = 0;
    static constexpr int MaximumKelvin = 6000;

    bool ok = false;
    double kelvin = 0;
    // The slider position: kelvin rounded to the nearest whole number, halves to even.
    int sliderKelvin = 0;
    // For !ok: one sentence saying what is wrong, for the line under the entry.
    QString error;

    // Converts text; Celsius is kelvin - 273.15, Fahrenheit (F - 32) / 1.8 + 273.15. Values below
    // 0 K or above 6000 K are errors, whose message quotes the text with its blanks simplified.
    static TemperatureText parse(const QString &text);
};

// The elements whose state is worth naming at a temperature in kelvin (typed or from the
// slider), by the state rule of the temperature view (phaseAt), among the elements that view
// colours by state (1 to LastElementWithState). Elements with neither point known are left out of
// every list: no state of theirs could be judged.
struct StatesNear
{
    static constexpr int Window = 50;

    QList<int> liquids;
    QList<int> gases;
    // Elements whose known melting or boiling point lies within Window kelvin of the
    // temperature (both ends included), each once, in order of atomic number.
    QList<int> changing;

    bool operator==(const StatesNear &other) const = default;

    static StatesNear at(double kelvin, const ElementDataTable &data);
};

// Every element 1 to 118 by its state at kelvin, for the command line: elements whose state
// cannot be judged (phaseAt) are "unknown".
struct StatesAt
{
    QList<int> solids;
    QList<int> liquids;
    QList<int> gases;
    QList<int> unknown;

    static StatesAt at(double kelvin, const ElementDataTable &data);
};
