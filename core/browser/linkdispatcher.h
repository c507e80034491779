#pragma once

#include <QString>

class LinkCommand;
class LinkCommandTarget;

// Carries out the link commands of the pages ("electron:26", "graph:02-07", ...) on a target.
class LinkDispatcher
{
public:
    explicit LinkDispatcher(LinkCommandTarget &target) : m_target(target) {}

    // Carries out the command in url, if it holds one, and returns whether it did: a command is
    // never loaded as a page. An argument that does not convert or is out of range is shown
    // through the error reporter and ends the command at its step; the steps before it stay done.
    // A path inside programFolder is a command only by what stands below that folder.
    bool dispatch(const QString &url, const QString &programFolder = QString());

    // The same for a parsed command, raising AppError at the failing step.
    void run(const LinkCommand &command);

private:
    LinkCommandTarget &m_target;
};
