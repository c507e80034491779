/*
 * Checks how LinkCommand turns the text of a link into a kind and its argument texts, and how
 * those texts become numbers. The two stages are tested apart: the cut compares raw text, while
 * the conversions go through the getter that fits the kind and expect either a number or the
 * message of an AppError. A third table covers the optional program folder, whose own name must
 * not be taken for a command.
 */
#include "core/base/errors.h"
#include "core/browser/linkcommand.h"

#include <QTest>

using Kind = LinkCommand::Kind;
// Qt Test stores the cells of a table as meta types, so addColumn and QFETCH need Kind to be
// declared as one.
Q_DECLARE_METATYPE(LinkCommand::Kind)

namespace {

// Gives the message of the AppError that body raises, or an empty string when it returns normally.
// Other exceptions pass through and fail the test.
QString errorOf(const std::function<void()> &body)
{
    try {
        body();
    } catch (const AppError &error) {
        return error.message();
    }
    return {};
}

} // namespace

class TestLinkCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void prefixAndArgumentCut_data();
    void prefixAndArgumentCut();
    void conversionsAndRanges_data();
    void conversionsAndRanges();
    void programFolderNameHoldsAPrefix_data();
    void programFolderNameHoldsAPrefix();
};

void TestLinkCommand::prefixAndArgumentCut_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("second");
    QTest::newRow("electron") << "electron:26" << Kind::Electron << "26"
                              << "";
    QTest::newRow("atomic radius") << "atomicradius:104" << Kind::AtomicRadius << "104"
                                   << "";
    QTest::newRow("flash") << "flash:8" << Kind::Flash << "8"
                           << "";
    // A display mode is one character, so the text after the "1" is dropped here and does not
    // reach the conversion.
    QTest::newRow("dm with trailing text") << "dm:1xyz" << Kind::DisplayMode << "1"
                                           << "";
    QTest::newRow("dm empty") << "dm:" << Kind::DisplayMode << ""
                              << "";
    QTest::newRow("temp") << "temp:6500" << Kind::Temperature << "6500"
                          << "";
    QTest::newRow("graph") << "graph:02-07" << Kind::Graph << "02"
                           << "07";
    // The fields of a graph link stand at fixed places: two characters, one skipped, two more. The
    // skipped one may be any character, here "x", and "zz" lies beyond the second field.
    QTest::newRow("graph tail not read") << "graph:02x07zz" << Kind::Graph << "02"
                                         << "07";
    // With a one-digit property the fields slip: "2-" is the first, "0" is skipped as the
    // separator, and only "7" is left for the second.
    QTest::newRow("graph one short") << "graph:2-07" << Kind::Graph << "2-"
                                     << "7";
    QTest::newRow("ion") << "ion:3" << Kind::Ionisation << "3"
                         << "";
    QTest::newRow("check with text") << "check:now please" << Kind::Check << ""
                                     << "";
    QTest::newRow("ordinary page") << "/opt/pt/data/elements/26.htm" << Kind::None << ""
                                   << "";
    QTest::newRow("case matters") << "Electron:26" << Kind::None << ""
                                  << "";
    // The argument is read from fixed positions even when the prefix stands further in.
    QTest::newRow("prefix further in") << "see electron:26" << Kind::Electron << "ron:26"
                                       << "";
    // "dm:" has three characters, so the argument is the character at index 3 of the whole text,
    // which is "2" and not what follows the colon.
    QTest::newRow("dm further in") << "abc2dm:" << Kind::DisplayMode << "2"
                                   << "";
    // "graph:" is looked for before "ion:", "electron:" before everything else.
    QTest::newRow("ion inside graph") << "graph:01-03 ion:5" << Kind::Graph << "01"
                                      << "03";
    // "electron:" wins although it stands later. Its nine characters are counted from the start of
    // the text, past "flash:3 e", which leaves "lectron:4".
    QTest::newRow("first in order wins") << "flash:3 electron:4" << Kind::Electron << "lectron:4"
                                         << "";
    QTest::newRow("temp before graph") << "graph:temp:1" << Kind::Temperature << ":temp:1"
                                       << "";
}

void TestLinkCommand::prefixAndArgumentCut()
{
    QFETCH(QString, url);
    QFETCH(Kind, kind);
    QFETCH(QString, argument);
    QFETCH(QString, second);
    const LinkCommand command(url);
    QCOMPARE(command.kind(), kind);
    QCOMPARE(command.isCommand(), kind != Kind::None);
    QCOMPARE(command.argumentText(), argument);
    QCOMPARE(command.secondArgumentText(), second);
}

void TestLinkCommand::programFolderNameHoldsAPrefix_data()
{
    // A program installed under a folder whose name holds a prefix: its pages are pages, and what
    // stands below the folder still follows the rule of the links.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("url");
    QTest::addColumn<Kind>("kind");
    // The folder name itself contains "ion:", so without the folder argument each page below it
    // would be read as an ionisation link.
    const QString folder = QStringLiteral("/opt/my:elements-ion:x/");
    QTest::newRow("page below the folder") << folder << folder + "data\\idx_main_mini.htm" << Kind::None;
    QTest::newRow("page with slashes") << folder << folder + "data/elements/26.htm" << Kind::None;
    QTest::newRow("page as a file URL") << folder << "file://" + folder + "data/b.htm" << Kind::None;
    // The folder and the link may differ in the direction of their slashes and still match.
    QTest::newRow("folder written with backslashes")
        << QStringLiteral("C:\\my:elements-ion:x\\") << QStringLiteral("C:/my:elements-ion:x/data/a.htm") << Kind::None;
    QTest::newRow("prefix below the folder") << folder << folder + "data\\electron:26" << Kind::Electron;
    QTest::newRow("command link") << folder << QStringLiteral("electron:26") << Kind::Electron;
    // Only the folder that was passed is exempt; the same prefix in another path still counts.
    QTest::newRow("another folder holding the prefix")
        << folder << QStringLiteral("/opt/other-ion:x/data/a.htm") << Kind::Ionisation;
    // The text agrees with the folder up to "x", but "y" follows where the separator should be.
    // The match must include that separator, or a sibling folder would be taken for the program's
    // own.
    QTest::newRow("folder without its separator")
        << folder << QStringLiteral("/opt/my:elements-ion:xy/a.htm") << Kind::Ionisation;
}

void TestLinkCommand::programFolderNameHoldsAPrefix()
{
    QFETCH(QString, folder);
    QFETCH(QString, url);
    QFETCH(Kind, kind);
    QCOMPARE(LinkCommand(url, folder).kind(), kind);
}

void TestLinkCommand::conversionsAndRanges_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("error");
    // The chained arg calls fill %1 with the prefix and then %2 with the rejected number.
    const QString atomic = QStringLiteral("The link command \"%1\" needs an atomic number from 1 to 118, not %2.");
    QTest::newRow("decimal") << "electron:26" << 26 << "";
    // Hexadecimal is accepted after "$", "x" or "0x": $1A is 1 * 16 + 10 = 26, and 0x76 is 7 * 16
    // + 6 = 118, the highest number allowed.
    QTest::newRow("dollar hex") << "electron:$1A" << 26 << "";
    QTest::newRow("x hex") << "ion:x1a" << 26 << "";
    QTest::newRow("0x hex") << "flash:0x76" << 118 << "";
    QTest::newRow("blank and sign") << "atomicradius: +7" << 7 << "";
    QTest::newRow("trailing text") << "electron:26abc" << 0 << "'26abc' is not a valid integer value";
    QTest::newRow("empty") << "electron:" << 0 << "'' is not a valid integer value";
    QTest::newRow("zero") << "electron:0" << 0 << atomic.arg("electron:").arg(0);
    QTest::newRow("above 118") << "flash:119" << 0 << atomic.arg("flash:").arg(119);
    QTest::newRow("negative") << "ion:-3" << 0 << atomic.arg("ion:").arg(-3);
    // The range is checked after the conversion, so the message shows the decimal value 255 and
    // not the text "$FF".
    QTest::newRow("hex out of range") << "atomicradius:$FF" << 0 << atomic.arg("atomicradius:").arg(255);
    QTest::newRow("temp inside") << "temp:300" << 300 << "";
    // Temperatures are limited to 0 to 6000 instead of being refused: 7000 becomes 6000 and -40
    // becomes 0, both without an error.
    QTest::newRow("temp above") << "temp:7000" << 6000 << "";
    QTest::newRow("temp below") << "temp:-40" << 0 << "";
    QTest::newRow("temp hex") << "temp:$10" << 16 << "";
    QTest::newRow("temp bad") << "temp:300K" << 0 << "'300K' is not a valid integer value";
    // displayMode has no range check of its own; a digit such as 9 comes back unchanged.
    QTest::newRow("dm any number") << "dm:9" << 9 << "";
    QTest::newRow("dm not a digit") << "dm:x" << 0 << "'x' is not a valid integer value";
    QTest::newRow("graph property") << "graph:05-10" << 5 << "";
    QTest::newRow("graph last property") << "graph:09-21" << 9 << "";
    QTest::newRow("graph property too big")
        << "graph:10-01" << 0 << "The link command \"graph:\" needs a property number from 0 to 9, not 10.";
    QTest::newRow("graph one short") << "graph:2-07" << 0 << "'2-' is not a valid integer value";
}

void TestLinkCommand::conversionsAndRanges()
{
    QFETCH(QString, url);
    QFETCH(int, value);
    QFETCH(QString, error);
    // Built outside errorOf, so the constructor must not raise for a bad argument; the error may
    // come only when a getter converts the text.
    const LinkCommand command(url);
    int result = 0;
    const QString message = errorOf([&] {
        switch (command.kind()) {
        case Kind::Temperature:
            result = command.temperature();
            break;
        case Kind::DisplayMode:
            result = command.displayMode();
            break;
        case Kind::Graph:
            result = command.graphProperty();
            break;
        // The electron, atomic radius, flash and ionisation links share one getter, which puts the
        // prefix of the link into its message.
        default:
            result = command.atomicNumber();
        }
    });
    QCOMPARE(message, error);
    // Rows that expect an error carry a placeholder 0 as their value, so the number is compared
    // only when no error is expected.
    if (error.isEmpty())
        QCOMPARE(result, value);
}

QTEST_APPLESS_MAIN(TestLinkCommand)
#include "tst_linkcommand.moc"
