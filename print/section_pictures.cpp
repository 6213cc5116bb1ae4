#include "print/section_pictures.h"

#include <QPainter>

namespace tolver {
namespace {

constexpr double kW = 100, kH = 160;

void Rectangle(QPainter& p, QPointF at, double w, double h) {
  p.drawRect(QRectF(at.x() + (kW - w) / 2, at.y(), w, h));
}

// Sawn timber: a rectangle with the diagonals of a sawn section.
void SawnTimber(QPainter& p, QPointF at) {
  Rectangle(p, at, 60, kH);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(at.x() + 20, at.y()), QPointF(at.x() + 80, at.y() + kH));
  p.drawLine(QPointF(at.x() + 80, at.y()), QPointF(at.x() + 20, at.y() + kH));
}

// Glulam: lamellas.
void Glulam(QPainter& p, QPointF at) {
  Rectangle(p, at, 60, kH);
  for (double y = 20; y < kH; y += 20)
    p.drawLine(QPointF(at.x() + 20, at.y() + y), QPointF(at.x() + 80, at.y() + y));
}

// LVL: thin veneers standing on edge.
void Lvl(QPainter& p, QPointF at) {
  Rectangle(p, at, 40, kH);
  p.setPen(QPen(Qt::black, 1));
  for (double x = 35; x < 70; x += 6)
    p.drawLine(QPointF(at.x() + x, at.y()), QPointF(at.x() + x, at.y() + kH));
}

void ISection(QPainter& p, QPointF at) {
  p.setBrush(Qt::black);
  p.drawRect(QRectF(at.x(), at.y(), kW, 16));
  p.drawRect(QRectF(at.x(), at.y() + kH - 16, kW, 16));
  p.drawRect(QRectF(at.x() + kW / 2 - 5, at.y(), 10, kH));
  p.setBrush(Qt::NoBrush);
}

void RectangularTube(QPainter& p, QPointF at) {
  p.setPen(QPen(Qt::black, 10));
  p.drawRoundedRect(QRectF(at.x() + 10, at.y() + 5, kW - 20, kH - 10), 12, 12);
}

void CircularTube(QPainter& p, QPointF at) {
  p.setPen(QPen(Qt::black, 10));
  p.drawEllipse(QPointF(at.x() + kW / 2, at.y() + kW / 2 + 20), kW / 2 - 5, kW / 2 - 5);
}

}  // namespace

void DrawSectionPicture(QPainter& p, SectionPicture picture, QPointF at) {
  p.save();
  p.setPen(QPen(Qt::black, 3));
  p.setBrush(Qt::NoBrush);
  switch (picture) {
    case SectionPicture::SawnTimber: SawnTimber(p, at); break;
    case SectionPicture::Glulam: Glulam(p, at); break;
    case SectionPicture::Lvl: Lvl(p, at); break;
    case SectionPicture::ISection: ISection(p, at); break;
    case SectionPicture::RectangularTube: RectangularTube(p, at); break;
    case SectionPicture::CircularTube: CircularTube(p, at); break;
    case SectionPicture::None: break;
  }
  p.restore();
}

}  // namespace tolver
