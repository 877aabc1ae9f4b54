// The Help menu's windows, each opened beside the main window (not modal):
// the user guide (the README's guide, built into the program), the keyboard
// shortcuts (those of the menus' actions, then the grid's own keys), and
// About (the version and the licences of the libraries the program uses).
#pragma once

#include <QString>

class QMenuBar;
class QWidget;

namespace quillion {

// The guide's text: the README from its "User guide" heading up to its
// "Layout" heading, without its pictures.
QString UserGuideMarkdown();

void ShowUserGuide(QWidget* parent);
void ShowKeyboardShortcuts(QWidget* parent, const QMenuBar& menus);
void ShowAbout(QWidget* parent);

}  // namespace quillion
