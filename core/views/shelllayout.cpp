#include "core/views/shelllayout.h"

#include "core/base/conversions.h"

#include <QString>

void layoutElectronShells(ElectronShellState &state, int z, const QByteArray &shellText)
{
    state.ElectronShellElement = z;
    QByteArray number;
    int shell = 0;
    int electron = 1;
    for (const char c : shellText) {
        if (c != ',') {
            number.append(c);
            continue;
        }
        const int count = Conversions::strToInt(QString::fromLatin1(number));
        for (int k = 1; k <= count && electron <= ElectronCapacity; ++k) {
            ElectronOrbit &orbit = state.ElectronOrbits[electron];
            orbit.OrbitAngle = int(Conversions::roundHalfEven(360.0 / count * (k - 1)));
            orbit.OrbitRadius = shellRadius(shell);
            ++electron;
        }
        ++shell;
        number.clear();
    }
    state.LastShellIndex = shell - 1;
    state.ElectronCount = electron - 1;
}

void advanceElectrons(ElectronShellState &state)
{
    for (int e = 1; e <= state.ElectronCount; ++e) {
        int &angle = state.ElectronOrbits[e].OrbitAngle;
        angle = angle >= 359 ? 0 : angle + 1;
    }
}
