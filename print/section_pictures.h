// Small sketches of the section types for the printed page.
#pragma once

#include <QPointF>

#include "print/page_texts.h"

class QPainter;

namespace tolver {

// The sketch with its top left corner at `at` (page units), about 120 × 160.
void DrawSectionPicture(QPainter& painter, SectionPicture picture, QPointF at);

}  // namespace tolver
