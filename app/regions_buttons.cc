#include "regions_buttons.h"

#include <QHBoxLayout>

#include "generate/regions_command.h"

namespace quillion {

RegionsButtons::RegionsButtons(Workbench& wb, QWidget* parent)
    : QWidget(parent),
      random_(new QPushButton(QStringLiteral("Random regions"))),
      boxes_(new QPushButton(QStringLiteral("Boxes"))) {
  random_->setObjectName(QStringLiteral("BRandomRegions"));
  boxes_->setObjectName(QStringLiteral("BBoxes"));
  random_->setToolTip(QStringLiteral(
      "Irregular regions in place of the boxes: a random layout of connected regions for the box size, for which a "
      "grid exists under the rules switched on; the grid starts empty"));
  boxes_->setToolTip(QStringLiteral("The boxes again in place of irregular regions; the grid starts empty"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(random_);
  row->addWidget(boxes_);
  connect(random_, &QPushButton::clicked, this, [&wb] { RandomRegionsClick(wb); });
  connect(boxes_, &QPushButton::clicked, this, [&wb] { BoxesClick(wb); });
}

}  // namespace quillion
