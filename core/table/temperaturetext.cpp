/*
 * Reads a typed temperature and sorts the elements by their state at a given one. parse takes the
 * text apart in one pass (sign, number, unit), refuses what is malformed or ambiguous, converts to
 * kelvin and only then checks the range; ok is set at the very end. The two at functions both ask
 * phaseOf for the state, but differ in which elements they cover and which states they list.
 */
#include "core/table/temperaturetext.h"

#include "core/base/conversions.h"
#include "core/table/physicalstate.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace {

enum class Unit { Kelvin, Celsius, Fahrenheit };

QString badText()
{
    return QCoreApplication::translate("TemperatureText", "Type a temperature such as 310, 310 K, 37 °C or 98.6 F.");
}

// The unit text after the number (blanks already removed); false for anything else.
bool unitOf(QString unit, Unit &result)
{
    // Upper case makes "c" and "C" the same unit.
    unit = unit.toUpper();
    // No unit at all means kelvin.
    if (unit.isEmpty() || unit == u"K" || unit == u"\u00b0K") {
        result = Unit::Kelvin;
    } else if (unit == u"C" || unit == u"\u00b0C" || unit == u"\u2103") {
        result = Unit::Celsius;
    } else if (unit == u"F" || unit == u"\u00b0F" || unit == u"\u2109") {
        result = Unit::Fahrenheit;
    } else {
        return false;
    }
    return true;
}

} // namespace

TemperatureText TemperatureText::parse(const QString &text)
{
    TemperatureText result;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        result.error = badText();
        return result;
    }

    // Sign, digits, one decimal separator.
    qsizetype i = 0;
    bool negative = false;
    if (trimmed.at(0) == u'-' || trimmed.at(0) == u'+' || trimmed.at(0) == QChar(0x2212)) {
        // Both the hyphen and U+2212 count as minus.
        negative = trimmed.at(0) != u'+';
        ++i;
    }
    QString number;
    // Leading zeros say nothing: only the digits from the first other one count to the limit.
    qsizetype significantDigits = 0;
    qsizetype digits = 0;
    qsizetype wholeDigits = 0;
    qsizetype separatorAt = -1;
    for (; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        // Only the ASCII digits count; a digit of another script ends the number and is then
        // refused as a unit.
        if (c >= u'0' && c <= u'9') {
            number += c;
            ++digits;
            if (separatorAt < 0)
                ++wholeDigits;
            // "0.05" counts one significant digit and "100.0" four: zeros count once another digit
            // has come before them.
            if (significantDigits > 0 || c != u'0')
                ++significantDigits;
        } else if ((c == u'.' || c == u',') && separatorAt < 0) {
            number += u'.';
            separatorAt = i;
        } else {
            break;
        }
    }
    Unit unit = Unit::Kelvin;
    QString unitText = trimmed.mid(i);
    // Blanks inside the unit go too, so "37 ° C" is accepted.
    unitText.removeIf([](QChar c) { return c.isSpace(); });
    if (digits == 0 || significantDigits > 12 || !unitOf(unitText, unit)) {
        result.error = badText();
        return result;
    }
    // "1,000" is a thousand where a comma groups thousands and one where it is the decimal point:
    // neither reading is taken on a guess.
    const qsizetype fractionDigits = digits - wholeDigits;
    // number holds no sign, so its first wholeDigits characters are the whole part. "0,500" passes
    // as one half, since no grouped thousand starts with 0; "1,0005" and "37,5" pass because three
    // digits do not follow the comma.
    if (separatorAt >= 0 && trimmed.at(separatorAt) == u',' && fractionDigits == 3 && wholeDigits >= 1 &&
        wholeDigits <= 3 && number.left(wholeDigits).toInt() != 0) {
        const QString quoted = trimmed.simplified();
        // Both readings are made from the typed text, so sign and unit stay: "1,000 K" offers
        // "1000 K" and "1.000 K".
        QString grouped = trimmed;
        grouped.remove(separatorAt, 1);
        QString decimal = trimmed;
        decimal[separatorAt] = u'.';
        result.error =
            QCoreApplication::translate("TemperatureText", "%1 could mean %2 or %3: write the number without the "
                                                           "comma, or with a decimal point.")
                .arg(quoted, grouped.simplified(), decimal.simplified());
        return result;
    }
    // At most 12 digits besides leading zeros: always a finite number that QString reads.
    double value = number.toDouble();
    if (negative)
        value = -value;
    switch (unit) {
    case Unit::Kelvin:
        result.kelvin = value;
        break;
    case Unit::Celsius:
        result.kelvin = value + 273.15;
        break;
    case Unit::Fahrenheit:
        // 98.6 F gives 66.6 / 1.8 + 273.15 = 310.15.
        result.kelvin = (value - 32) / 1.8 + 273.15;
        break;
    }
    // Conversions leave tiny errors (98.6 F is 310.15 K); they must not decide a half.
    result.kelvin = std::round(result.kelvin * 1e6) / 1e6;
    // Only the blanks between number and unit can be many: the message quotes one.
    const QString quoted = trimmed.simplified();
    // The range is tested on the rounded value, so that -459.67 F, absolute zero itself, is not
    // refused for a tiny error in the conversion.
    if (result.kelvin < MinimumKelvin) {
        result.error = QCoreApplication::translate("TemperatureText", "%1 is below absolute zero (0 K).").arg(quoted);
        return result;
    }
    if (result.kelvin > MaximumKelvin) {
        result.error =
            QCoreApplication::translate("TemperatureText", "%1 is above 6000 K, the highest temperature of the scale.")
                .arg(quoted);
        return result;
    }
    result.ok = true;
    // The range check above keeps this within the slider's 0 to 6000. 310.5 gives 310 and 311.5
    // gives 312.
    result.sliderKelvin = static_cast<int>(Conversions::roundHalfEven(result.kelvin));
    return result;
}

StatesNear StatesNear::at(double kelvin, const ElementDataTable &data)
{
    StatesNear near;
    for (int z = 1; z <= LastElementWithState; ++z) {
        const int melting = data.MeltingPoint[z];
        const int boiling = data.BoilingPoint[z];
        if (melting == 0 && boiling == 0)
            continue;
        switch (phaseOf(z, kelvin, data)) {
        case Phase::Liquid:
            near.liquids.append(z);
            break;
        case Phase::Gas:
            near.gases.append(z);
            break;
        // Solids get no list, but the loop goes on: a solid near its melting point still belongs
        // in changing.
        case Phase::Solid:
        case Phase::Unknown:
            break;
        }
        const auto within = [kelvin](int point) {
            // Without the test for 0, an unknown point would count as near at any temperature up
            // to 50 K.
            return point != 0 && std::abs(point - kelvin) <= Window;
        };
        // One condition for both points keeps an element from being listed twice.
        if (within(melting) || within(boiling))
            near.changing.append(z);
    }
    return near;
}

StatesAt StatesAt::at(double kelvin, const ElementDataTable &data)
{
    StatesAt states;
    // Runs over all elements, past LastElementWithState, and puts each into exactly one list.
    for (int z = 1; z <= ElementCount; ++z) {
        switch (phaseOf(z, kelvin, data)) {
        case Phase::Solid:
            states.solids.append(z);
            break;
        case Phase::Liquid:
            states.liquids.append(z);
            break;
        case Phase::Gas:
            states.gases.append(z);
            break;
        case Phase::Unknown:
            states.unknown.append(z);
            break;
        }
    }
    return states;
}
