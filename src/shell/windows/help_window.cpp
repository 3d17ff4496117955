// The help window: topic menu, scrolling pages and the back line.
#include "shell/windows/help_window.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "state/game_state.h"
#include "widgets/display_services.h"
#include "widgets/hand_link.h"
#include "shell/windows/main_window.h"
#include "widgets/child_place.h"

namespace hk {

namespace {
// Builds the topic pages once, hidden inside one frame, and then shows either the topic menu or
// one page. open_ holds the page number, with 0 for the menu, and the scroll bar slides the open
// page up behind the fixed frame. ShowPage and Back switch between the two states and reset the
// bar. ShowHelpWindow keeps one help window in the MDI area, found again by its object name.
const char* const kHelpName = "fGMHelp";
constexpr int kMargin = 10, kScrollW = 16, kLineH = 22;
const QPoint kTopicHot(14, 6);

HandLink* NewTopicLink(const QString& text, QWidget* parent) {
  auto* link = new HandLink(text, ":/art/help/topic_move.png", kTopicHot, ":/art/help/topic_down.png", kTopicHot, parent);
  link->setStyleSheet("color: #26386c;");
  return link;
}

// A page's text as rich text: bold sub-headings over their paragraphs.
QString PageHtml(const HelpTopic& topic) {
  // Headings and texts are escaped before they enter the markup, so a character such as < shows as
  // itself and cannot break the page.
  QString html = "<p style='font-size:large'><b>" + Q(topic.heading).toHtmlEscaped() + "</b></p>";
  for (const HelpBlock& b : topic.blocks) {
    html += "<p style='margin-top:6px'>";
    if (!b.heading.empty()) html += "<b>" + Q(b.heading).toHtmlEscaped() + "</b>";
    if (!b.heading.empty() && !b.text.empty()) html += "<br>";
    html += Q(b.text).toHtmlEscaped() + "</p>";
  }
  return html;
}
}  // namespace

HelpWindow::HelpWindow(MainWindow& main, QWidget* parent) : QWidget(parent) {
  const GameState& gs = main.State();
  auto* heading = new QLabel(this);
  heading->setText("<b style='font-size:large'>" + Q(gs.run.GameTitleText).toHtmlEscaped() + "</b>");
  heading->setGeometry(kMargin, 6, kFrameW, 24);
  // A loaded save names the version: its text is shown as written, never read as markup.
  auto* version = new QLabel(Q("Version " + gs.run.VersionText), this);
  version->setObjectName("HelpVersion");
  version->setTextFormat(Qt::PlainText);
  version->setGeometry(kMargin, 30, kFrameW, 18);

  frame_ = new QWidget(this);
  frame_->setObjectName("HelpPageFrame");
  frame_->setGeometry(kMargin, 52, kFrameW, kFrameH);
  frame_->setAutoFillBackground(true);
  frame_->setStyleSheet("#HelpPageFrame { background: white; border: 1px solid #8a8896; }");
  scroll_ = new QScrollBar(Qt::Vertical, this);
  scroll_->setGeometry(kMargin + kFrameW, 52, kScrollW, kFrameH);
  scroll_->setRange(0, 0);
  scroll_->setSingleStep(12);
  scroll_->setPageStep(kFrameH / 2);
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
    // Page numbers start at 1 and the array at 0. While the menu shows, open_ is 0 and the bar
    // must move nothing, as the index would be out of range.
    if (open_ > 0) pages_[static_cast<size_t>(open_ - 1)]->move(0, -v);
  });

  menu_ = new QWidget(frame_);
  menu_->setGeometry(0, 0, kFrameW, kFrameH);
  const auto& topics = HelpTopics();
  for (size_t i = 0; i < topics.size(); ++i) {
    HandLink* link = NewTopicLink(Q(topics[i].line), menu_);
    link->setGeometry(16, 14 + static_cast<int>(i) * (kLineH + 8), kFrameW - 32, kLineH);
    const HelpPage page = topics[i].page;
    link->OnClick([this, page] { ShowPage(page); });
    topics_[i] = link;
    // Links are stored by menu row but pages by page number, so the menu's order can change
    // without ShowPage opening the wrong page. Each topic needs its own page number from 1 to 5.
    pages_[static_cast<size_t>(page) - 1] = BuildPage(topics[i]);
  }
  back_ = NewTopicLink("<<戻る", this);
  back_->setGeometry(kMargin, 52 + kFrameH + 6, 80, kLineH);
  back_->OnClick([this] { Back(); });
  back_->hide();
  setFixedSize(kMargin * 2 + kFrameW + kScrollW, 52 + kFrameH + kLineH + 12);
}

QWidget* HelpWindow::BuildPage(const HelpTopic& topic) {
  auto* page = new QWidget(frame_);
  auto* col = new QVBoxLayout(page);
  col->setContentsMargins(12, 8, 12, 12);
  auto* text = new QLabel(PageHtml(topic), page);
  text->setWordWrap(true);
  text->setTextFormat(Qt::RichText);
  col->addWidget(text);
  if (topic.page == HelpPage::Maker) {
    auto* address = new QLineEdit(kHomePageAddress, page);
    address->setObjectName("HomePageAddress");
    address->setReadOnly(true);
    col->addWidget(address);
  }
  col->addStretch(1);
  page->setFixedWidth(kFrameW);
  // The wrapped text's height depends on the width, so it is asked for at the frame's width. A
  // short page is stretched to fill the frame, which leaves it a scroll range of 0.
  page->setFixedHeight(std::max(kFrameH, page->heightForWidth(kFrameW)));
  page->hide();
  return page;
}

void HelpWindow::ShowPage(HelpPage page) {
  menu_->hide();
  for (QWidget* p : pages_) p->hide();
  open_ = static_cast<int>(page);
  QWidget* shown = pages_[static_cast<size_t>(open_ - 1)];
  // A page left through Back keeps its scrolled position, and setValue sends no signal when the
  // bar is already at 0, so the page is moved to the top directly.
  shown->move(0, 0);
  scroll_->setValue(0);
  // The range is the part that does not fit: a page 400 pixels high in the 260 pixel frame scrolls
  // from 0 to 140.
  scroll_->setRange(0, std::max(0, shown->height() - kFrameH));
  shown->show();
  back_->show();
}

void HelpWindow::Back() {
  for (QWidget* p : pages_) p->hide();
  // Cleared before the bar is reset, so the bar's signal finds no open page to move.
  open_ = 0;
  scroll_->setValue(0);
  scroll_->setRange(0, 0);
  back_->hide();
  menu_->show();
}

QMdiSubWindow* ShowHelpWindow(MainWindow& main) {
  for (QMdiSubWindow* w : main.Mdi()->subWindowList())
    if (w->objectName() == kHelpName) {
      // Activating alone would leave a minimized window minimized.
      if (w->isMinimized()) w->showNormal();
      main.Mdi()->setActiveSubWindow(w);
      return w;
    }
  auto* sub = new QMdiSubWindow;
  sub->setObjectName(kHelpName);
  sub->setWidget(new HelpWindow(main));
  // Closing deletes the window and its pages, so the next call finds none by name and builds a new
  // one.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle("ヘルプ");
  sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
  main.Mdi()->addSubWindow(sub);
  sub->show();
  sub->adjustSize();
  PlaceInClientArea(main, sub, sub->pos());
  main.Mdi()->setActiveSubWindow(sub);
  return sub;
}

}  // namespace hk
