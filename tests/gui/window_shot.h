// Keeps a window's picture for the eye when HK_SHOT_DIR names a folder (one PNG per window).
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

namespace hk::test {

inline void KeepShot(QWidget* w, const QString& name) {
  const QString dir = qEnvironmentVariable("HK_SHOT_DIR");
  if (dir.isEmpty() || !w) return;
  QDir().mkpath(dir);
  const int scale = qRound(w->devicePixelRatioF());
  w->grab().save(dir + "/" + name + QString("_%1x.png").arg(scale));
}

}  // namespace hk::test
