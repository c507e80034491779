#include "core/browser/linkdispatcher.h"

#include "core/base/errors.h"
#include "core/browser/linkcommand.h"
#include "core/browser/linkcommandtarget.h"

bool LinkDispatcher::dispatch(const QString &url, const QString &programFolder)
{
    const LinkCommand command(url, programFolder);
    if (!command.isCommand())
        return false;
    guarded([&] { run(command); });
    return true;
}

void LinkDispatcher::run(const LinkCommand &command)
{
    switch (command.kind()) {
    case LinkCommand::Kind::None:
        break;
    case LinkCommand::Kind::Electron: {
        const int z = command.atomicNumber();
        m_target.showShells(z);
        m_target.showPage(LinkCommandTarget::AtomicStructurePage);
        break;
    }
    case LinkCommand::Kind::AtomicRadius: {
        const int z = command.atomicNumber();
        m_target.setFirstElement(z);
        m_target.showPage(LinkCommandTarget::AtomicRadiusPage);
        break;
    }
    case LinkCommand::Kind::Flash: {
        // The table is shown before the argument is read.
        m_target.showPage(LinkCommandTarget::TablePage);
        const int z = command.atomicNumber();
        m_target.flash(z);
        break;
    }
    case LinkCommand::Kind::DisplayMode: {
        // The table is shown before the digit is read.
        m_target.showPage(LinkCommandTarget::TablePage);
        const int mode = command.displayMode();
        // Another digit shows the table and changes nothing more.
        if (LinkCommand::isDisplayMode(mode))
            m_target.setDisplayMode(mode);
        break;
    }
    case LinkCommand::Kind::Temperature: {
        // The table and its temperature view are shown before the argument is read.
        m_target.showPage(LinkCommandTarget::TablePage);
        m_target.showTemperatureView();
        const int kelvin = command.temperature();
        m_target.setTemperature(kelvin);
        break;
    }
    case LinkCommand::Kind::Graph: {
        const int property = command.graphProperty();
        command.checkGraphGroupRange();
        // The property is chosen and the graph page shown before the group field is read.
        m_target.selectGraphProperty(property);
        m_target.showPage(LinkCommandTarget::GraphPage);
        m_target.chartProperty(property, command.graphGroup());
        break;
    }
    case LinkCommand::Kind::Ionisation: {
        const int z = command.atomicNumber();
        m_target.chartIonisation(z);
        m_target.showPage(LinkCommandTarget::GraphPage);
        break;
    }
    case LinkCommand::Kind::Check:
        m_target.checkForNewVersion();
        break;
    }
}
