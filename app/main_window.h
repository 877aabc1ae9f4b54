// TForm1, the main window: the text pane with the grid pane beside it, every
// control of the workbench, the panel over those widgets, and the routing of
// each event to its core command. The window holds no puzzle logic of its own.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "busy_controls.h"
#include "form_layout.h"
#include "main_menu.h"
#include "shell/panel.h"
#include "shell/stop_bell.h"
#include "shell/workbench.h"

class QAbstractButton;
class QMenu;
class QPlainTextEdit;
class QSettings;
class QSplitter;

namespace quillion {

class GridPane;
class PaneWriter;
class PastePopup;
class SpinEdit;

class TForm1 : public QWidget, public Panel {
  Q_OBJECT

 public:
  // Asks the user for a puzzle file; an empty result means cancelled.
  // initialDir is empty when the dialog should pick its own directory.
  using FileChooser = std::function<QString(QWidget* parent, const QString& initialDir)>;

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Panel
  bool IsChecked(Control control) const override;
  void SetChecked(Control control, bool checked) override;
  int SpinValue(Control control) const override;
  void SetSpinValue(Control control, int value) override;
  int SpinMaximum(Control control) const override;
  void SetSpinMaximum(Control control, int maximum) override;
  int ChoiceIndex(Control control) const override;
  void SetChoiceIndex(Control control, int index) override;
  std::string Caption(Control control) const override;
  void SetCaption(Control control, std::string_view caption) override;
  bool IsEnabled(Control control) const override;
  void SetEnabled(Control control, bool enabled) override;
  void AppendLine(std::string_view line) override;
  void ProcessEvents() override;
  void PuzzleChanged() override;

  // The handlers of the window's own events.
  void BLoadClick();
  void Paste1Click();

  // Loads the puzzle file at path as Load does with the file its dialog
  // returns: the program's argument at start.
  void LoadFile(const QString& path);

  // Replaces the file-open dialog of Load (tests pass a chooser that answers
  // at once).
  void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

  // The menu bar's own items (the grid pane holds the others).
  QAction* LoadAction() const { return menu_.load; }
  QAction* PasteAction() const;
  QMenu* RecentFilesMenu() const { return menu_.recentFiles; }
  QAction* GuideAction() const { return menu_.guide; }
  QAction* ShortcutsAction() const { return menu_.shortcuts; }
  QAction* AboutAction() const { return menu_.about; }

  // Keeps the window's layout, folders, recent files and the switches of
  // this project's own between runs in store (window_settings.h): what it
  // holds is shown now, and the window writes it back when it closes.
  void UseSettings(std::unique_ptr<QSettings> store);
  void SaveSettings();
  QSplitter* Panes() const { return form_.panes; }
  // The divider between the text pane with the controls and the grid pane
  // follows the window's size (FitPanes) until the user moves it, or a
  // state restored here sets it.
  bool PanesMoved() const { return panesMoved_; }
  void RestorePanes(const QByteArray& state);
  const QStringList& RecentFiles() const { return recentFiles_; }
  void SetRecentFiles(const QStringList& files);
  const QHash<QString, QString>& Folders() const;
  void SetFolder(const QString& dialog, const QString& folder);

  QWidget* ControlWidget(Control control) const { return form_[control]; }
  QPlainTextEdit* Memo1() const { return form_.memo1; }
  QMenu* PopupMenu1() const;
  GridPane* Grid() const { return gridPane_; }
  Workbench& Bench() { return workbench_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing the window while a command runs stops that command as Stop
  // Reduce would, so that the program ends at once.
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ConnectHandlers();
  void ConnectMenu();
  // The files read, the last first, for File > Recent files.
  void RememberFile(const QString& path);
  void FillRecentFiles();
  QAbstractButton* Button(Control control) const;
  SpinEdit* Spin(Control control) const;

  FormWidgets form_;
  PaneWriter* paneWriter_;
  PastePopup* popupMenu1_;
  BusyControls busyControls_;
  // Long commands let events run whenever it rings, every 100 ms.
  StopBell bell_;
  BellTicker ticker_{bell_, kBellTick};
  Workbench workbench_;
  FileChooser chooseFile_;
  GridPane* gridPane_ = nullptr;
  MainMenu menu_;
  QStringList recentFiles_;
  bool firstLoad_ = true;
  bool panesMoved_ = false;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace quillion
