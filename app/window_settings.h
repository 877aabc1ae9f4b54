// What the window keeps between runs, in a QSettings store that its owner
// hands it (the program passes the user's; tests pass a file of their own,
// so that no test reads or writes the user's settings):
//
//   window/geometry, window/gridBeside, window/gridAndPath, window/pathShown,
//   window/play
//   folders/<dialog>          the folder of the file last chosen in each dialog
//   recentFiles               File > Recent files, the last first
//   generate/level            Generate puzzle's level choice
//   techniques/<control>      the Difficulty group's switches of the techniques
//
// The specified controls are not kept: they start with their designed values.
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace quillion {

class TForm1;

namespace settings_keys {
inline constexpr char kGeometry[] = "window/geometry";
// The divider beside the grid pane, once the user has moved it.
inline constexpr char kPanes[] = "window/gridBeside";
inline constexpr char kGridAndPath[] = "window/gridAndPath";
inline constexpr char kPathShown[] = "window/pathShown";
inline constexpr char kPlaying[] = "window/play";
inline constexpr char kRecentFiles[] = "recentFiles";
inline constexpr char kLevel[] = "generate/level";
inline constexpr char kFolders[] = "folders/";
inline constexpr char kTechniques[] = "techniques/";
}  // namespace settings_keys

// Puts what the store holds into the window; what it lacks stays as built.
void RestoreWindowSettings(TForm1& window, const QSettings& store);
// Writes what the window shows into the store.
void SaveWindowSettings(const TForm1& window, QSettings& store);

}  // namespace quillion
