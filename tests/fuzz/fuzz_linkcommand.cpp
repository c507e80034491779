// The link commands of the pages: which command a navigation target is, and every argument cut
// from it. Each value lies within its list or range, and every error is a conversion message or
// the range message of a command. The input is read as UTF-8 and as single bytes.
#include "fuzzsupport.h"

#include "core/browser/linkcommand.h"
#include "core/store/elementdata.h"

#include <QRegularExpression>

namespace {

const char *const Prefixes[] = {"electron:", "atomicradius:", "flash:", "dm:", "temp:", "graph:", "ion:", "check:"};

bool isDocumentedCommandError(const QString &message)
{
    static const QRegularExpression range(
        QStringLiteral("^The link command \"[a-z]+:\" needs an? [a-z ]+ from -?\\d+ to -?\\d+, not -?\\d+\\.$"));
    return isDocumentedConversionError(message) || range.match(withoutLoneSurrogates(message)).hasMatch();
}

template <typename F> void expectValueOrDocumentedError(F &&read)
{
    try {
        read();
    } catch (const AppError &error) {
        FUZZ_CHECK(isDocumentedCommandError(error.message()));
    }
}

void checkCommand(const QString &url)
{
    const LinkCommand command(url);

    // The first prefix found anywhere, in the fixed order, names the command.
    auto expected = LinkCommand::Kind::None;
    for (int i = 0; i < 8; ++i) {
        if (url.contains(QLatin1String(Prefixes[i]))) {
            expected = static_cast<LinkCommand::Kind>(i + 1);
            break;
        }
    }
    FUZZ_CHECK(command.kind() == expected);
    FUZZ_CHECK(command.isCommand() == (expected != LinkCommand::Kind::None));
    const QString prefix = LinkCommand::prefix(command.kind());
    FUZZ_CHECK(command.isCommand() ? url.contains(prefix) : prefix.isEmpty());

    const QString argument = command.argumentText();
    switch (command.kind()) {
    case LinkCommand::Kind::None:
    case LinkCommand::Kind::Check:
        FUZZ_CHECK(argument.isEmpty());
        break;
    case LinkCommand::Kind::DisplayMode:
        FUZZ_CHECK(argument == url.mid(prefix.size(), 1));
        expectValueOrDocumentedError([&] { command.displayMode(); });
        break;
    case LinkCommand::Kind::Temperature:
        FUZZ_CHECK(argument == url.mid(prefix.size()));
        expectValueOrDocumentedError([&] {
            const int kelvin = command.temperature();
            FUZZ_CHECK(kelvin >= LinkCommand::MinimumTemperature && kelvin <= LinkCommand::MaximumTemperature);
        });
        break;
    case LinkCommand::Kind::Graph:
        FUZZ_CHECK(argument == url.mid(prefix.size(), 2));
        FUZZ_CHECK(command.secondArgumentText() == url.mid(prefix.size() + 3, 2));
        expectValueOrDocumentedError([&] {
            const int property = command.graphProperty();
            FUZZ_CHECK(property >= 0 && property < LinkCommand::PropertyCount);
        });
        expectValueOrDocumentedError([&] { command.checkGraphGroupRange(); });
        expectValueOrDocumentedError([&] {
            const int group = command.graphGroup();
            FUZZ_CHECK(group >= 0 && group < LinkCommand::GroupCount);
        });
        break;
    case LinkCommand::Kind::Electron:
    case LinkCommand::Kind::AtomicRadius:
    case LinkCommand::Kind::Flash:
    case LinkCommand::Kind::Ionisation:
        FUZZ_CHECK(argument == url.mid(prefix.size()));
        expectValueOrDocumentedError([&] { FUZZ_CHECK(isAtomicNumber(command.atomicNumber())); });
        break;
    }
    if (command.kind() != LinkCommand::Kind::Graph)
        FUZZ_CHECK(command.secondArgumentText().isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    checkCommand(QString::fromUtf8(bytes));
    checkCommand(QString::fromLatin1(bytes));
    return 0;
}
