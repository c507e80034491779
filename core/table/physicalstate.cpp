/*
 * Judges an element's state at a temperature from its melting and boiling points, where 0 means
 * unknown, and supplies the colours and captions that go with it. phaseOf checks the atomic number
 * before it indexes the tables and hands the entries to phaseAt, which holds the whole rule;
 * phaseColour maps the resulting Phase to a colour.
 */
#include "core/table/physicalstate.h"

#include "core/store/elementdata.h"

#include "elementfacts.h"

#include <QCoreApplication>

int StandardStateOf(int z)
{
    // The standard_state column of the facts tables.
    return isAtomicNumber(z) ? ElementFacts::StandardStates[z] : 0;
}

Phase phaseAt(double kelvin, int meltingPoint, int boilingPoint, bool freezesAtStandardPressure)
{
    const bool meltingKnown = meltingPoint != 0;
    const bool boilingKnown = boilingPoint != 0;
    // Exactly at the boiling point is not yet gas. Melting 1090 with boiling 887 makes 900 K gas
    // here, although it is below the melting point.
    if (boilingKnown && kelvin > boilingPoint &&
        (!meltingKnown || kelvin > meltingPoint || boilingPoint < meltingPoint))
        return Phase::Gas;
    // With a known boiling point, only temperatures up to it get here. This must precede the test
    // for a missing melting point, which would make such an element Unknown.
    if (!freezesAtStandardPressure && boilingKnown)
        return Phase::Liquid;
    if (!meltingKnown)
        return Phase::Unknown;
    if (kelvin <= meltingPoint || (boilingKnown && boilingPoint < meltingPoint))
        return Phase::Solid;
    // Above the melting point, liquid and gas cannot be told apart without a boiling point.
    if (!boilingKnown)
        return Phase::Unknown;
    return Phase::Liquid;
}

Phase phaseOf(int z, double kelvin, const ElementDataTable &data)
{
    if (!isAtomicNumber(z))
        return Phase::Unknown;
    return phaseAt(kelvin, data.MeltingPoint[z], data.BoilingPoint[z], ElementFacts::FreezesAtStandardPressure[z]);
}

QColor phaseColour(Phase phase)
{
    switch (phase) {
    case Phase::Solid:
        return SolidColour();
    case Phase::Liquid:
        return LiquidColour();
    case Phase::Unknown:
        return UnknownStateColour();
    case Phase::Gas:
        break;
    }
    return GasColour();
}

QString estimateNote(int z)
{
    if (!isAtomicNumber(z))
        return QString();
    const bool melting = ElementFacts::MeltingPointIsEstimate[z];
    const bool boiling = ElementFacts::BoilingPointIsEstimate[z];
    if (melting && boiling)
        return QCoreApplication::translate("TablePane", "melting and boiling points estimated");
    if (melting)
        return QCoreApplication::translate("TablePane", "melting point estimated");
    if (boiling)
        return QCoreApplication::translate("TablePane", "boiling point estimated");
    return QString();
}

QString kelvinText(int kelvin)
{
    return QString::number(kelvin) + QStringLiteral(" K");
}

QString celsiusText(int kelvin)
{
    // The offset is a whole 273, not 273.15, so the caption stays a whole number: 300 gives 27.
    return QString::number(kelvin - 273) + QStringLiteral(" C");
}

QString fahrenheitText(int kelvin, const QLocale &locale)
{
    // Digits and sign as the C locale writes them; only the decimal separator is the user's.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    const double fahrenheit = (kelvin - 273) * 1.8 + 32;
    // Seven digits leave room for the tenths: 6000 K is 5727 * 1.8 + 32 = 10340.6.
    QString text = c.toString(fahrenheit, 'g', 7);
    text.replace(u'.', locale.decimalPoint());
    return text + QStringLiteral(" F");
}
