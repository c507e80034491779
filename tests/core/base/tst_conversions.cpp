#include "core/base/conversions.h"
#include "core/base/errors.h"

#include <QTest>

class TestConversions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void integers_data();
    void integers();
    void floats_data();
    void floats();
    void halfToEven_data();
    void halfToEven();
};

void TestConversions::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "26" << true << 26;
    QTest::newRow("leading blanks") << "   7" << true << 7;
    QTest::newRow("plus sign") << "+5" << true << 5;
    QTest::newRow("minus sign") << "-12" << true << -12;
    QTest::newRow("dollar hex") << "$1A" << true << 26;
    QTest::newRow("x hex") << "x10" << true << 16;
    QTest::newRow("0x hex") << "0x10" << true << 16;
    QTest::newRow("0X hex upper") << "0XfF" << true << 255;
    QTest::newRow("negative hex") << "-$10" << true << -16;
    QTest::newRow("hex bit pattern") << "$FFFFFFFF" << true << -1;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("overflow") << "2147483648" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blank only") << "  " << false << 0;
    QTest::newRow("trailing blank") << "5 " << false << 0;
    QTest::newRow("trailing text") << "12abc" << false << 0;
    QTest::newRow("two signs") << "--1" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("hex prefix only") << "$" << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("tab before") << "\t5" << false << 0;
}

void TestConversions::integers()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    if (valid) {
        QCOMPARE(Conversions::strToInt(text), value);
        return;
    }
    try {
        Conversions::strToInt(text);
        QFAIL("no error raised");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

void TestConversions::floats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "1811" << true << 1811.0;
    QTest::newRow("fraction") << "13.8" << true << 13.8;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("exponent") << "1.5e3" << true << 1500.0;
    QTest::newRow("negative exponent") << "25E-1" << true << 2.5;
    QTest::newRow("signs") << "-0.25" << true << -0.25;
    QTest::newRow("blanks around") << " 2.5 " << true << 2.5;
    QTest::newRow("comma separator") << "13,8" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("unit attached") << "1811K" << false << 0.0;
    QTest::newRow("Unknown word") << "Unknown" << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    QTest::newRow("infinity word") << "inf" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    QTest::newRow("huge overflow") << "1e999" << false << 0.0;
}

void TestConversions::floats()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    if (valid) {
        QCOMPARE(Conversions::strToFloat(text), value);
        return;
    }
    try {
        Conversions::strToFloat(text);
        QFAIL("no error raised");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

void TestConversions::halfToEven_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rounded");
    QTest::newRow("2.5") << "2.5" << 2;
    QTest::newRow("3.5") << "3.5" << 4;
    QTest::newRow("1234.5") << "1234.5" << 1234;
    QTest::newRow("288.5") << "288.5" << 288;
    QTest::newRow("289.5") << "289.5" << 290;
    QTest::newRow("-2.5") << "-2.5" << -2;
    QTest::newRow("0.0899") << "0.0899" << 0;
    QTest::newRow("22.59") << "22.59" << 23;
}

void TestConversions::halfToEven()
{
    QFETCH(QString, text);
    QFETCH(int, rounded);
    QCOMPARE(Conversions::floatTextToInt(text), rounded);
}

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
