#pragma once

#include "core/browser/linkcommandtarget.h"

#include <QList>
#include <QString>

#include <array>
#include <utility>

class HtmlView;
class InterfaceScaler;
class PageControl;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

// The main window's frame: the page control with its six sheets on the left, the header bar and
// the page view on the right. Built in design coordinates, laid out at the scale the window's
// size and zoom give; the window wires it.
struct MainWindowFrame
{
    static constexpr int PageCount = LinkCommandTarget::MolarMassPage + 1;

    PageControl *pages = nullptr;              // pcMain
    std::array<QWidget *, PageCount> sheets{}; // tsMain, tsGraph, ... by page
    QWidget *pageSide = nullptr;               // Panel2: the header bar above the page view
    QWidget *headerBar = nullptr;              // Panel3
    HtmlView *pageView = nullptr;              // wbMain
    QToolButton *back = nullptr;               // sbWebPrevious
    QToolButton *forward = nullptr;            // sbWebNext
    QPushButton *about = nullptr;              // bAbout
    QToolButton *language = nullptr;           // sbLanguage
    QMenu *languageMenu = nullptr;             // puLanguage, its items added by the window
    // The index buttons and the page each opens (a data path).
    QList<std::pair<QPushButton *, QString>> indexButtons;
    InterfaceScaler *paneScaler = nullptr;
    InterfaceScaler *headerScaler = nullptr;

    // Builds every control of the frame in window, at the design size.
    void build(QWidget &window);
    // The texts of the frame that come from the built-in translations, in the language in force.
    void retranslate();
    // The left pane at scale, the page view taking the rest of window's width and the header
    // bar's buttons spread over it.
    void layout(const QWidget &window, double scale);

private:
    void buildHeaderBar(QWidget &window);
};
