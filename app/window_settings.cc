#include "window_settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QSettings>
#include <QSplitter>

#include "grid_pane.h"
#include "main_window.h"
#include "qt_text.h"
#include "shell/controls.h"

namespace quillion {

namespace {

QString TechniqueKey(const ControlSpec& spec) {
  return QString::fromLatin1(settings_keys::kTechniques) + ToQString(spec.name);
}

}  // namespace

void RestoreWindowSettings(TForm1& window, const QSettings& store) {
  using namespace settings_keys;
  if (store.contains(kGeometry)) window.restoreGeometry(store.value(kGeometry).toByteArray());
  if (store.contains(kPanes)) window.RestorePanes(store.value(kPanes).toByteArray());
  if (store.contains(kGridAndPath)) window.Grid()->GridAndPath()->restoreState(store.value(kGridAndPath).toByteArray());
  window.Grid()->SolutionPathAction()->setChecked(store.value(kPathShown, false).toBool());
  window.Grid()->PlayAction()->setChecked(store.value(kPlaying, false).toBool());
  window.SetRecentFiles(store.value(kRecentFiles).toStringList());
  for (const QString& key : store.allKeys()) {
    if (key.startsWith(QLatin1String(kFolders))) {
      window.SetFolder(key.mid(static_cast<qsizetype>(qstrlen(kFolders))), store.value(key).toString());
    }
  }
  if (store.contains(kLevel)) window.SetChoiceIndex(Control::ComboGenerateLevel, store.value(kLevel).toInt());
  for (const ControlSpec& spec : DifficultyControls()) {
    if (spec.kind == ControlKind::CheckBox && store.contains(TechniqueKey(spec))) {
      window.SetChecked(spec.id, store.value(TechniqueKey(spec)).toBool());
    }
  }
}

void SaveWindowSettings(const TForm1& window, QSettings& store) {
  using namespace settings_keys;
  store.setValue(kGeometry, window.saveGeometry());
  // A divider the user never moved keeps following the window's size.
  if (window.PanesMoved()) {
    store.setValue(kPanes, window.Panes()->saveState());
  } else {
    store.remove(kPanes);
  }
  store.setValue(kGridAndPath, window.Grid()->GridAndPath()->saveState());
  store.setValue(kPathShown, window.Grid()->SolutionPathAction()->isChecked());
  store.setValue(kPlaying, window.Grid()->PlayAction()->isChecked());
  store.setValue(kRecentFiles, window.RecentFiles());
  for (const auto& [dialog, folder] : window.Folders().asKeyValueRange()) {
    store.setValue(QString::fromLatin1(kFolders) + dialog, folder);
  }
  store.setValue(kLevel, window.ChoiceIndex(Control::ComboGenerateLevel));
  for (const ControlSpec& spec : DifficultyControls()) {
    if (spec.kind == ControlKind::CheckBox) store.setValue(TechniqueKey(spec), window.IsChecked(spec.id));
  }
  store.sync();
}

}  // namespace quillion
