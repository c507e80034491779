#pragma once

#include "support/testsupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class MainWindow;

namespace Robustness {

// The files the program reads from its data folder, as the data formats name them.
inline const char *const GlossaryTitlesFile = "data\\language\\glossarytext.txt";
inline const char *const BiographyTitlesFile = "data\\language\\biographytext.txt";
inline const char *const NamesFile = "data\\language\\language_uk.txt";
inline const char *const CaptionsFile = "data\\language\\text_uk.txt";
inline const char *const ElementDataFile = "data\\system\\elementdata.data";
inline const char *const IonisationFile = "data\\system\\ionenergies.data";
inline const char *const StartPage = "data\\idx_main_mini.htm";
inline const char *const WordIndexFile = "data\\index\\idx001.idx";

// The shipped data folder, with a small valid stand-in for every file the program reads that the
// source tree does not ship (yet): the window opens on it without a message.
void writeCompleteData(const FixtureFolder &fixture);

// Replaces the element pages with small ones (a heading and a command link each): a click on a
// tile then costs little more than its handler, which keeps long click sequences fast.
void writeSmallElementPages(const FixtureFolder &fixture);

// Whether message is one of the texts the program shows for bad outside input: a missing or
// unreadable file, a number that does not convert, a link command argument out of range.
bool isDocumentedError(const QString &message);
// The first message of messages that is not documented, or empty.
QString undocumentedError(const QStringList &messages);

// Drives every part of the window a user can reach without leaving it: every tile and symbol,
// every display-mode and state button, the temperature slider, every tab, the graph lists, the
// element lists, the search with a few queries and its result tree, the page buttons, and lets
// the timers tick. Shows the window first.
void exerciseWindow(MainWindow &window);

// The path of the per-user config folder set for this process.
QString configFolder();

// Closes every modal window that opens while the object lives (the version check of "check:").
class ModalCloser
{
public:
    ModalCloser();
    ~ModalCloser();
    int closed() const;

private:
    struct Private;
    Private *d;
};

} // namespace Robustness
