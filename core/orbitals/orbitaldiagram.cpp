/*
 * Builds the orbital box diagram of an element and puts into words where it leaves the Madelung
 * filling. orbitalDiagram() checks the number, parses the configuration text and then walks
 * fillingOrder(), setting real and expected counts side by side. If either check fails, element
 * stays 0 and isValid() is false. exceptionExplanation() works from the finished diagram alone and
 * picks its sentence by which subshells lost and gained electrons.
 */
#include "core/orbitals/orbitaldiagram.h"

#include "core/store/elementdata.h"

#include "elementfacts.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// From this element on the facts tables give predicted configurations.
constexpr int FirstPredicted = 104;

} // namespace

// A diagram that could not be built has no subshells and so is no exception.
bool OrbitalDiagram::isException() const
{
    return std::any_of(subshells.begin(), subshells.end(), [](const DiagramSubshell &s) { return s.differs(); });
}

QList<OrbitalBox> hundBoxes(const Subshell &subshell)
{
    QList<OrbitalBox> boxes(subshell.boxes());
    // Clamping makes a count out of range draw an empty or a full subshell.
    const int electrons = std::clamp(subshell.electrons, 0, subshell.capacity());
    for (int i = 0; i < boxes.size(); ++i) {
        // For 3d7 with its 5 boxes, all 5 get an up arrow and the first 7 - 5 = 2 also a down
        // arrow.
        boxes[i].up = i < electrons;
        boxes[i].down = i < electrons - boxes.size();
    }
    return boxes;
}

OrbitalDiagram orbitalDiagram(int z, const QString &configurationText)
{
    OrbitalDiagram diagram;
    if (!isAtomicNumber(z))
        return diagram;
    const std::optional<Configuration> configuration = parseConfiguration(configurationText);
    if (!configuration)
        return diagram;
    // Set only after both checks, because isValid() rests on it.
    diagram.element = z;
    diagram.configuration = *configuration;
    diagram.expected = madelungConfiguration(z);
    // Taken from the real configuration, not from z, so the core shown is one the element really
    // holds. With core 0 the list below is empty and no subshell is marked as core.
    diagram.core = nobleGasCore(diagram.configuration);
    diagram.predicted = z >= FirstPredicted;
    const Configuration core = madelungConfiguration(diagram.core);
    for (const Subshell &slot : fillingOrder()) {
        const int electrons = electronsIn(diagram.configuration, slot.n, slot.l);
        const int expected = electronsIn(diagram.expected, slot.n, slot.l);
        // A subshell stays if either side occupies it. For z = 46 and "[Kr] 4d10", 5s is shown
        // with 0 electrons against 2 expected, which the explanation needs to name the giver.
        if (electrons == 0 && expected == 0)
            continue;
        DiagramSubshell shown;
        shown.subshell = Subshell{slot.n, slot.l, electrons};
        shown.expected = expected;
        shown.inCore = electronsIn(core, slot.n, slot.l) > 0;
        shown.boxes = hundBoxes(shown.subshell);
        diagram.subshells.append(shown);
    }
    return diagram;
}

OrbitalDiagram orbitalDiagram(int z)
{
    // The number indexes the table directly, so it has to be checked before the other overload
    // does so.
    if (!isAtomicNumber(z))
        return {};
    return orbitalDiagram(z, QLatin1String(ElementFacts::Configurations[z]));
}

QString exceptionExplanation(const OrbitalDiagram &diagram)
{
    if (!diagram.isException())
        return QString();
    // The pointers refer into diagram.subshells, which does not change while this function runs.
    QList<const DiagramSubshell *> gave;
    QList<const DiagramSubshell *> took;
    int moved = 0;
    for (const DiagramSubshell &shown : diagram.subshells) {
        if (shown.subshell.electrons < shown.expected)
            gave.append(&shown);
        else if (shown.subshell.electrons > shown.expected) {
            took.append(&shown);
            // Only gains are summed. When the configuration holds z electrons, the losses come to
            // the same number.
            moved += shown.subshell.electrons - shown.expected;
        }
    }
    const QString expected = configurationText(diagram.expected, nobleGasCore(diagram.expected));
    QString line =
        QCoreApplication::translate("OrbitalDiagram", "The filling order would give %1.").arg(expected) + u' ';
    // A sentence about electrons moving from one subshell to another needs exactly one giver and
    // one taker. Otherwise all differing subshells are listed.
    if (gave.size() != 1 || took.size() != 1) {
        QStringList names;
        for (const DiagramSubshell &shown : diagram.subshells) {
            if (shown.differs())
                names.append(shown.subshell.name());
        }
        return line +
               QCoreApplication::translate(
                   "OrbitalDiagram", "The subshells %1 lie close in energy, and the ground state fills them otherwise.")
                   .arg(names.join(QStringLiteral(", ")));
    }
    const Subshell &from = gave.first()->subshell;
    const Subshell &to = took.first()->subshell;
    line +=
        moved == 1
            ? QCoreApplication::translate("OrbitalDiagram", "One %1 electron moves to %2.").arg(from.name(), to.name())
            : QCoreApplication::translate("OrbitalDiagram", "%1 electrons move from %2 to %3.")
                  .arg(QString::number(moved), from.name(), to.name());
    line += u' ';
    // The first reason that fits wins, with the receiving subshell tested before the giving one.
    // For z = 24 and "[Ar] 3d5 4s1", 3d has 5 of 10 and ends here. The test l > 0 keeps a single s
    // electron from counting as half-filled.
    if (to.l > 0 && to.electrons * 2 == to.capacity())
        return line + QCoreApplication::translate("OrbitalDiagram", "A half-filled %1 subshell is more stable.")
                          .arg(to.name());
    if (to.electrons == to.capacity())
        return line +
               QCoreApplication::translate("OrbitalDiagram", "A filled %1 subshell is more stable.").arg(to.name());
    // Reached for z = 96 with "[Rn] 5f7 6d1 7s2": 6d1 is neither half-filled nor full, but 5f
    // keeps 7 of 14.
    if (from.electrons * 2 == from.capacity() && from.l > 0)
        return line + QCoreApplication::translate("OrbitalDiagram", "This leaves %1 half-filled, which is more stable.")
                          .arg(from.name());
    return line + QCoreApplication::translate(
                      "OrbitalDiagram",
                      "The two subshells lie so close in energy that the ground state departs from the filling order.");
}
