// Takes every URL the game asks the desktop to open, instead of a browser or a file manager.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace hk::test {

class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void Open(const QUrl& url) { urls << url; }
};

}  // namespace hk::test
