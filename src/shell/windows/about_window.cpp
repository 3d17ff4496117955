// The about window: title picture, version line and the home-page link.
#include "shell/windows/about_window.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "state/game_state.h"
#include "shell/help_pages.h"
#include "widgets/hand_link.h"

namespace hk {

AboutWindow::AboutWindow(GameState& gs, QWidget* parent) : GameDialog(gs, parent) {
  setObjectName("fMainAbout");
  setWindowTitle(Q(gs.run.GameTitleText));
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(12, 12, 12, 10);
  col->setSpacing(6);
  auto* picture = new QLabel(this);
  picture->setObjectName("AboutPicture");
  const QPixmap title = LoadProgramPicture("Graphic/Title.bmp");
  if (!title.isNull()) {  // at half its size, and whole (pixel for pixel) on a doubled screen
    const qreal dpr = devicePixelRatioF();
    QPixmap shown = title.scaled(QSize(kPictureW, kPictureH) * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(dpr);
    picture->setPixmap(shown);
  }
  picture->setFixedSize(kPictureW, kPictureH);
  picture->setAlignment(Qt::AlignCenter);
  col->addWidget(picture, 0, Qt::AlignHCenter);
  // A loaded save names the version: its text is shown as written, never read as markup.
  auto* version = new QLabel(Q("ミドリ電算 Version " + gs.run.VersionText), this);
  version->setObjectName("AboutVersion");
  version->setTextFormat(Qt::PlainText);
  col->addWidget(version, 0, Qt::AlignHCenter);
  link_ = new HandLink(kHomePageAddress, ":/art/help/link_hand.png", QPoint(5, 1), ":/art/help/link_down.png",
                       QPoint(5, 3), this);
  link_->setObjectName("AboutLink");
  link_->setStyleSheet("color: #3a62b2; text-decoration: underline;");
  link_->OnClick([] { QDesktopServices::openUrl(QUrl(kHomePageAddress)); });
  col->addWidget(link_, 0, Qt::AlignHCenter);
  close_ = new QPushButton("閉じる", this);
  close_->setFixedWidth(90);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  col->addSpacing(4);
  col->addWidget(close_, 0, Qt::AlignHCenter);
}

void RunAboutCommand(GameState& gs) {
  AboutWindow w(gs);
  w.exec();
}

}  // namespace hk
