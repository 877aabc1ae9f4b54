/*
 * Builds three rich-text windows. Each ends in ShowText, which makes a new dialog on every call,
 * so two of the same kind can be open at once. The guide reaches it as Markdown cut from a README
 * in the program's resources, the shortcut list and About as HTML. The shortcut list is read from
 * the menus at the moment of the call, so it shows what the actions carry then. The grid's keys
 * come from a hand-written table instead, which must be changed along with the keys it describes.
 */
#include "help_dialogs.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quillion {

namespace {

// The grid view's own keys (grid_view.h), which no action carries.
constexpr const char* kGridKeys[][2] = {
    {"Click", "select a cell of the grid"},
    {"1 ... 9",
     "place a given in the selected cell (digits typed quickly form one number: 1 then 2 for 12); "
     "with Play on, your entry"},
    {"Delete, Backspace, 0", "empty the selected cell"},
    {"Arrow keys", "move the selection"},
    {"Ctrl+1 ... Ctrl+9, Ctrl+click on a pencilmark", "strike a candidate of the cell, or give it back"},
    {"Alt+1 ... Alt+4, Alt+0", "give the selected cell a colour, or take it away"},
    {"1 ... 9 with no cell selected", "highlight that digit's cells and candidates (the same key again ends it)"},
    {"Escape", "clear the selection, then the highlight"},
    {"Ctrl+V", "paste a puzzle (in the text pane and the spin edits)"},
};

// A window of rich text with a Close button, deleted when closed.
void ShowText(QWidget* parent, const char* name, const QString& title, const QString& text, bool markdown) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QString::fromUtf8(name));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(title);
  auto* browser = new QTextBrowser;
  browser->setOpenExternalLinks(true);
  if (markdown) {
    browser->setMarkdown(text);
  } else {
    browser->setHtml(text);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  // Close has the reject role, so its click arrives as rejected; close() then sets off the
  // deletion.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  // The browser and the buttons were made without a parent; adding them to the dialog's layout
  // hands them to the dialog, which deletes them with itself.
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(browser);
  layout->addWidget(buttons);
  dialog->resize(720, 600);
  dialog->show();
}

// Goes into submenus first, so a submenu's rows come before any row of the action that opens it.
void AddShortcutRows(const QMenu& menu, QString& rows) {
  for (const QAction* action : menu.actions()) {
    if (action->menu() != nullptr) AddShortcutRows(*action->menu(), rows);
    if (action->shortcut().isEmpty()) continue;
    // The mnemonic's & is removed before the escaping, since the escapes themselves begin with &.
    // "&Load puzzle..." is listed as "Load puzzle..."; text() returns a copy, so the action keeps
    // its mnemonic.
    rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                .arg(action->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped(),
                     action->text().remove(QLatin1Char('&')).toHtmlEscaped());
  }
}

}  // namespace

QString UserGuideMarkdown() {
  QFile file(QStringLiteral(":/guide/README.md"));
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("The user guide is missing from this build.");
  QString text = QString::fromUtf8(file.readAll());
  const qsizetype start = text.indexOf(QStringLiteral("\n## User guide"));
  const qsizetype end = text.indexOf(QStringLiteral("\n## Layout"));
  // Cuts only if both headings are found in this order, else the whole README stays. With start
  // 100 and end 900 the guide is the 800 characters from 100 on.
  if (start >= 0 && end > start) text = text.mid(start, end - start);
  // The pictures are files beside the README, not in the program.
  static const QRegularExpression pictures(QStringLiteral(R"(!\[[^\]]*\]\([^)]*\))"));
  // Takes out the alt text along with the target; an ordinary link has no leading ! and stays.
  return text.remove(pictures);
}

void ShowUserGuide(QWidget* parent) {
  ShowText(parent, "UserGuide", QStringLiteral("Quillion: user guide"), UserGuideMarkdown(), true);
}

void ShowKeyboardShortcuts(QWidget* parent, const QMenuBar& menus) {
  QString rows;
  for (const QAction* action : menus.actions()) {
    if (action->menu() != nullptr) AddShortcutRows(*action->menu(), rows);
  }
  // These texts go into the HTML unescaped, so a table entry must not hold a bare < or &.
  for (const auto& key : kGridKeys) {
    rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(QString::fromUtf8(key[0]), QString::fromUtf8(key[1]));
  }
  ShowText(parent, "KeyboardShortcuts", QStringLiteral("Quillion: keyboard shortcuts"),
           QStringLiteral("<table cellpadding=\"3\">%1</table>").arg(rows), false);
}

void ShowAbout(QWidget* parent) {
  // qVersion() names the Qt library loaded at run time, which can differ from the one compiled
  // against.
  const QString text = QStringLiteral(
                           "<h3>Quillion %1</h3>"
                           "<p>A workbench for generalised Sudoku: box sizes 1x1 to 21x21, human-style techniques, "
                           "a SAT solver for the rest, ratings, reduction and grid creation.</p>"
                           "<p>It is built on these libraries, each under its own licence:</p><ul>"
                           "<li>Qt %2: GNU LGPL version 3</li>"
                           "<li>CaDiCaL (the SAT solver, also in quillion-sat): MIT licence</li>"
                           "<li>nlohmann-json (f-puzzles JSON): MIT licence</li>"
                           "<li>pugixml (the XML collections): MIT licence</li>"
                           "<li>xxHash (the formula's digest): BSD 2-clause licence</li></ul>")
                           .arg(QStringLiteral(QUILLION_VERSION), QString::fromLatin1(qVersion()));
  ShowText(parent, "AboutQuillion", QStringLiteral("About Quillion"), text, false);
}

}  // namespace quillion
