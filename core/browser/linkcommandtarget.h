#pragma once

// What link commands act on: the tab pages and the verbs of the panes. The main window implements
// it by forwarding to its panes; tests implement it with a recorder.
class LinkCommandTarget
{
public:
    // Tab pages as the commands select them.
    enum Page {
        TablePage = 0,
        GraphPage = 1,
        SearchPage = 2,
        AtomicRadiusPage = 3,
        AtomicStructurePage = 4,
        IsotopesPage = 5,
        MolarMassPage = 6
    };

    virtual ~LinkCommandTarget() = default;

    // Shows tab page index from code: the user's tab-change handling does not run.
    virtual void showPage(int index) = 0;
    // The table.
    virtual void flash(int z) = 0;
    virtual void setDisplayMode(int mode) = 0;
    // Opens the temperature view as its button does; then sets the temperature (opening the view
    // too, where it is not open).
    virtual void showTemperatureView() = 0;
    virtual void setTemperature(int kelvin) = 0;
    // The atomic structure: selects z, shows it and starts the animation even when paused.
    virtual void showShells(int z) = 0;
    // The atomic radius: takes z as element A and redraws.
    virtual void setFirstElement(int z) = 0;
    // The graph: chooses a property without charting; charts a property over a group; charts
    // the ionisation energies of z.
    virtual void selectGraphProperty(int property) = 0;
    virtual void chartProperty(int property, int group) = 0;
    virtual void chartIonisation(int z) = 0;
    // Opens the version check window.
    virtual void checkForNewVersion() = 0;

protected:
    LinkCommandTarget() = default;
    LinkCommandTarget(const LinkCommandTarget &) = default;
    LinkCommandTarget &operator=(const LinkCommandTarget &) = default;
};
