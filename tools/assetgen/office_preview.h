// A busy office composed from the background and the sheet, for looking at the art.
#pragma once

#include <QImage>

namespace art::office {
QImage PreviewOffice(const QImage& background, const QImage& sheet);
// The busy office with the mouse areas, waypoints and standing points drawn over it.
QImage PreviewAreas(const QImage& busy);
}  // namespace art::office
