// A busy office composed from the background and the sheet, for looking at the art.
#pragma once

#include <QImage>

namespace art::office {
QImage PreviewOffice(const QImage& background, const QImage& sheet);
}  // namespace art::office
