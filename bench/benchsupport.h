#pragma once

#include <QString>

// The build folder, whose data folder (generated from content/) the benchmarks run on.
inline QString benchProgramFolder()
{
    return QStringLiteral(PT_PROGRAM_DIR "/");
}
