#include "puzzle_file_formats.h"

#include <QFileInfo>

#include "textio/formats/format_detection.h"

namespace quillion {

namespace {

QString SaveFilter(const FormatSpec& spec) {
  return QStringLiteral("%1 (*.%2)").arg(QString::fromUtf8(spec.title), QString::fromUtf8(spec.extension));
}

}  // namespace

QStringList LoadFilters() {
  QStringList patterns = {QStringLiteral("*.txt")};
  QStringList own;
  for (const FormatSpec& spec : AllFormats()) {
    const QString pattern = QStringLiteral("*.") + QString::fromUtf8(spec.extension);
    if (!patterns.contains(pattern)) patterns << pattern;
    if (pattern != QStringLiteral("*.txt") && pattern != QStringLiteral("*.json")) {
      own << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(spec.title), pattern);
    }
  }
  QStringList filters = {QStringLiteral("Puzzle files (%1)").arg(patterns.join(' ')),
                         QStringLiteral("Text files (*.txt)")};
  filters << own << QStringLiteral("f-puzzles JSON (*.json)") << QStringLiteral("All files (*)");
  return filters;
}

QStringList SaveFilters() {
  QStringList filters;
  for (const FormatSpec& spec : AllFormats()) filters << SaveFilter(spec);
  return filters;
}

QStringList SaveFiltersFor(const PuzzleRecord& record) {
  QStringList filters;
  for (const FormatSpec& spec : AllFormats()) {
    if (WriteFormat(spec.id, {record}, Layout::Document).refusal.empty()) filters << SaveFilter(spec);
  }
  return filters.isEmpty() ? SaveFilters() : filters;
}

std::optional<FormatId> FormatOfSaveFilter(const QString& filter) {
  for (const FormatSpec& spec : AllFormats()) {
    if (SaveFilter(spec) == filter) return spec.id;
  }
  return std::nullopt;
}

QString WithExtension(const QString& path, FormatId format) {
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  return path + QStringLiteral(".") + QString::fromUtf8(FormatSpecOf(format).extension);
}

}  // namespace quillion
